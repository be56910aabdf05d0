// The message block: members, pins, image record by data-format version,
// project element, copies, documentation and its buttons.
#include "Rgl700/FunkMeldung/FunkMeldung.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "Rgl700/simulation/DataSimulation.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <memory>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkMeldung, r700Funktion);
template class r700FunkBlock<r700FunkMeldung, r700FunkSatz<24, 114>, r700FunkVariablen<4, 14>>;

const char* const r700MeldungTyp::Labels[4] = {PTRNC_("22", "Meldung"), PTR_("Warnung"),
                                               PTRNC_("22", "Störung"), PTRNC_("16", "Fehler")};
const char* const r700MeldungLED::Labels[7] = {
    PTR_("unverändert"),     PTR_("grün"),        PTR_("orange"), PTR_("rot"), PTR_("grün blinkend"),
    PTR_("orange blinkend"), PTR_("rot blinkend")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

const EingangDef MeldEingaenge[r700FunkMeldung::AnzEingaenge] = {
    {"Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true},
    {"Akt", PTRNC_("16", "Meldung aktivieren"), PTRNC_("16", "Aktivieren"), "16", 1, 2, true},
    {"Loe", PTRNC_("16", "Meldung löschen"), PTRNC_("16", "Löschen"), "16", 1, 2, true},
    {"WarnA", PTRNC_("16", "Warnton aus"), PTRNC_("16", "Warnton aus"), "16", 1, 1, true},
};

constexpr r700AusVarTyp MeldSchaltend = r700AusVarTyp::Schaltend;
constexpr r700AusVarTyp MeldStatus = r700AusVarTyp::KeinAusgang;

const AusgangDef MeldAusgaenge[r700FunkMeldung::AnzAusgaenge] = {
    {"Meld", PTRNC_("16", "Meldung aktiv"), PTRNC_("16", "Meldung aktiv"), MeldSchaltend, true},
    {"DEin", PTRNC_("16", "Dominant Ein"), PTRNC_("16", "Dominant Ein"), MeldSchaltend, true},
    {"DAus", PTRNC_("16", "Dominant Aus"), PTRNC_("16", "Dominant Aus"), MeldSchaltend, true},
    {"DEinE", PTR_("Dominant Ein (Experte)"), PTRC_("16", "Dom. Ein Exp."), MeldSchaltend, true},
    {"DAusE", PTR_("Dominant Aus (Experte)"), PTRC_("16", "Dom. Aus Exp."), MeldSchaltend, true},
    {"DEinF", PTR_("Dominant Ein (Fachmann)"), PTRC_("16", "Dom. Ein Fach."), MeldSchaltend, true},
    {"DAusF", PTR_("Dominant Aus (Fachmann)"), PTRC_("16", "Dom. Aus Fach."), MeldSchaltend, true},
    {"Entr", PTR_("Störung entriegeln"), PTRC_("16", "Störung entr."), MeldSchaltend, true},
    {"AWarn", PTRNC_("16", "Warnton"), PTRNC_("16", "Warnton"), MeldSchaltend, true},
    {"ADat", PTR_("Aktivierungsdatum"), PTRC_("16", "Aktivierdatum"), MeldStatus, false},
    {"AZt", PTR_("Aktivierungszeit"), PTRC_("16", "Aktivierzeit"), MeldStatus, false},
    {"AnzEr", PTR_("Anzahl Ereignisse"), PTRC_("16", "Anz. Ereignisse"), MeldStatus, false},
    {"LDat", PTRNC_("16", "Letztes Datum"), PTRNC_("16", "Letztes Datum"), MeldStatus, false},
    {"LZt", PTRNC_("16", "Letzte Zeit"), PTRNC_("16", "Letzte Zeit"), MeldStatus, false},
};
// The outputs in the image: those that switch controller outputs.
constexpr size_t MeldImSatz = 9;

// The pins of the dominant-on outputs are named apart from their keys.
const char* MeldPinName(int32_t index)
{
    switch (index) {
    case 1:
        return "DEein";
    case 3:
        return "DEeinE";
    case 5:
        return "DEeinF";
    default:
        return nullptr;
    }
}

Wert MeldVorlage(size_t index)
{
    if (index == 3)
        return r700WertEgal();
    return WertAusEin(MeldEingaenge[index].key, 0, S32);
}

// The bytes the controller keeps empty between the fields.
const uint8_t MeldNullen[10] = {};

// Data-format versions that brought fields of the record.
constexpr int32_t MeldVersionPopUp = 3;
constexpr int32_t MeldVersionReserve = 6;
constexpr int32_t MeldVersionKnoten = 7;
constexpr int32_t MeldVersionDisplay = 15;
constexpr int32_t MeldVersionEnde = 20;

} // namespace

// ------------------------------------------------------------ construction

r700FunkMeldung::r700FunkMeldung(bool pinsNow)
    : r700FunkBlock(MeldEingaenge + 1, MeldVorlage, MeldAusgaenge, Typ)
{
    if (pinsNow)
        SetPins();
}

r700FunkMeldung::r700FunkMeldung(const r700FunkMeldung& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Typ(src.m_Typ), m_Prio(src.m_Prio), m_Verz(src.m_Verz),
      m_PopUp(src.m_PopUp), m_DiEin(src.m_DiEin), m_Led(src.m_Led), m_Warn(src.m_Warn), m_DARes(src.m_DARes),
      m_Kn1_31(src.m_Kn1_31), m_Kn32_62(src.m_Kn32_62)
{
    SetPins();
}

r700FunkGlieder r700FunkMeldung::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkMeldung&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&f.m_Typ, &f.m_Prio, &f.m_Verz,  &f.m_PopUp,  &f.m_DiEin,
               &f.m_Led, &f.m_Warn, &f.m_DARes, &f.m_Kn1_31, &f.m_Kn32_62};
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    g.satz.insert(g.satz.end(),
                  {Fest(MeldNullen, 4), Feld(f.m_Typ), Feld(f.m_Warn), Feld(f.m_Prio), Feld(f.m_DARes),
                   Fest(MeldNullen, 1), Feld(f.m_PopUp, MeldVersionPopUp), Feld(f.m_Verz, MeldVersionPopUp),
                   Feld(f.m_Led, MeldVersionPopUp), Fest(MeldNullen, 2, MeldVersionReserve),
                   Feld(f.m_Kn1_31, MeldVersionKnoten), Feld(f.m_Kn32_62, MeldVersionKnoten),
                   Feld(f.m_DiEin, MeldVersionDisplay), Fest(MeldNullen, 10, MeldVersionEnde)});
    for (size_t i = 0; i < MeldImSatz; ++i)
        g.satz.push_back(Feld(f.m_Av[i]));
    return g;
}

// ------------------------------------------------------------- variables

void r700FunkMeldung::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop;
    for (int32_t i = 0; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, MeldEingaenge[i]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i) {
        fop.push_back(r700FunkRahmen::PinVon(i, MeldAusgaenge[i]));
        fop.back().name = MeldPinName(i);
    }
    r700FunkRahmen::SetPins(*this, fip, fop);
}

r700SimButtonListe r700FunkMeldung::GetSimButtons() const
{
    r700SimButtonListe liste;
    for (const char* label :
         {PTRNC_("16", "Warnton aus"), PTRNC_("16", "Meldung löschen"), PTR_("Störung entriegeln")})
        AddSimButton(liste, std::make_shared<r700SimWertButtonImpuls>(ZOTr(label)));
    return liste;
}

bool r700FunkMeldung::HatKnoten(uint32_t kn1_31, uint32_t kn32_62, int n)
{
    if (n >= 1 && n <= 31)
        return (kn1_31 >> (n - 1)) & 1;
    if (n >= 32 && n <= AnzKnoten)
        return (kn32_62 >> (n - 32)) & 1;
    return false;
}

void r700FunkMeldung::SetKnoten(uint32_t& kn1_31, uint32_t& kn32_62, int n, bool an)
{
    uint32_t* wort = n >= 1 && n <= 31 ? &kn1_31 : n >= 32 && n <= AnzKnoten ? &kn32_62 : nullptr;
    if (!wort)
        return;
    const uint32_t bit = uint32_t(1) << (n <= 31 ? n - 1 : n - 32);
    *wort = an ? *wort | bit : *wort & ~bit;
}

// ------------------------------------------------------------------ image

// ----------------------------------------------------------- project file

void r700FunkMeldung::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadGlieder(in, Glieder());
    // Older files did not have the status outputs' pins.
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    if (!(version >= d2aVersion(1, 0, 6)))
        for (size_t i : {9, 10})
            m_Av[i].SetShowPin(false);
    if (!(version >= d2aVersion(1, 0, 19)))
        for (size_t i : {11, 12, 13})
            m_Av[i].SetShowPin(false);
}

// ----------------------------------------------------------- documentation

void r700FunkMeldung::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Typ"), m_Typ.GetText());
    doku.AddValue(0, ZOTr("Priorität"), m_Prio.GetTextZahlEh());
    doku.AddValue(0, ZOTr("Verzögerung"), m_Verz.GetTextZahlEh());
    const std::pair<const char*, const WertEnum*> schalter[] = {{PTR_("Pop-up-Fenster"), &m_PopUp},
                                                                {PTR_("Display Ein"), &m_DiEin},
                                                                {PTR_("Status-LED"), &m_Led},
                                                                {PTRNC_("16", "Warnton"), &m_Warn},
                                                                {PTR_("Dom. autom. rücksetzen"), &m_DARes}};
    for (const auto& [label, wert] : schalter)
        doku.AddValue(0, ZOTr(label), wert->GetText());

    doku.AddHeading(0, ZOTr("Anzeige auf anderen Geräten"), true);
    wxString knoten;
    for (int n = 1; n <= AnzKnoten; ++n)
        if (HatKnoten(uint32_t(m_Kn1_31.GetWert()), uint32_t(m_Kn32_62.GetWert()), n))
            knoten += (knoten.empty() ? wxString() : wxString(", ")) + wxString::Format("%d", n);
    doku.AddValue(1, ZOTr("CAN-Knoten"), knoten.empty() ? ZOTr("Keiner") : knoten);
}

// ------------------------------------------------------------------- edit

bool r700FunkMeldung::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkMeldung, r700DlgMeldung, &r700DlgMeldung::FunkToDlg,
                                        &r700DlgMeldung::DlgToFunk>(*this, 230);
}
