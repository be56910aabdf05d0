// The conservatory block: members, pins, image record with its three
// differential pairs checked, project element, copies and documentation.
#include "Rgl700/FunkWintergarten/FunkWintergarten.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkWintergarten, r700Funktion);

const char* const r700WintergFreigAus::Labels[3] = {"Öffnen", "Schließen", "Unverändert"};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;
using WgF = r700FunkWintergarten;

// Inputs 1 to 12; the enable input "Fg" is the base's.
const EingangDef WgEingaenge[WgF::AnzEingaenge - 1] = {
    {"FgAuto", "Freigabe Autobetrieb", "Freigabe Autobetr.", "16", 1, 2, true},
    {"FenAuf", "Fenster auf", "Fenster auf", "16", 1, 1, true},
    {"FenZu", "Fenster zu", "Fenster zu", "16", 1, 1, true},
    {"FenKAuf", "Fenster komplett auf", "Fenster kompl. auf", "16", 1, 1, true},
    {"FenKZu", "Fenster komplett zu", "Fenster kompl. zu", "16", 1, 1, true},
    {"TrAuto", "Trigger Autobetrieb", "Trigger Autobetr.", "16", 1, 1, true},
    {"Temp", "Winterg. Temperatur", "Temperatur", "20", 2, 0, true, true},
    {"Sollt", "Winterg. Solltemperatur", "Solltemperatur", "20", 2, 3, true},
    {"Regens", "Regensensor", "Regensensor", "20", 2, 1, true},
    {"Winds", "Windgeschwindigkeit", "Windgeschw.", "20", 2, 1, true},
    {"OffSTemp", "Offset Winterg. Solltemperatur", "Offset Solltemp.", "20", 2, 1, false},
    {"UmschA", "Umschalten auf Autobetrieb um", "Umsch. Autobetr. um", "20", 2, 3, true},
};

Wert WgVorlage(int32_t index)
{
    switch (index) {
    case WgF::FgAuto:
        return WertAusEin("FgAuto", 1, S32);
    case WgF::Temp:
        return r700WertNull();
    case WgF::Sollt:
        return Wert("Sollt", 200, Einheit(1), {-2732, 20000}, S32);
    case WgF::UmschA:
        return Wert("UmschA", 0, Einheit(Einheit::Uhr), {0, 1440}, S32);
    default:
        return r700WertEgal();
    }
}

const AusgangDef WgAusgaenge[WgF::AnzAusgaenge] = {
    {"FADig", "Fenster Auf/Zu", "Fenster Auf/Zu", r700AusVarTyp::Paar, true},
    {"FAAna", "Fenster 0 - 100%", "Fenster 0 - 100%", r700AusVarTyp::Modulierend, true},
    {"EffSollt", "Effektive Winterg. Solltemperatur", "Eff. Solltemp.", r700AusVarTyp::KeinAusgang, true},
    {"StatA", "Status Autobetrieb", "Status Autobetr.", r700AusVarTyp::KeinAusgang, true},
    {"Rlzz", "Restlaufzeit", "Restlaufzeit", r700AusVarTyp::KeinAusgang, false},
    {"Intvzz", "Intervallzeitzähler", "Intervallzeitz.", r700AusVarTyp::KeinAusgang, false},
    {"Foff", "Fenster offen", "Fenster offen", r700AusVarTyp::KeinAusgang, false},
    {"Fgeschl", "Fenster geschlossen", "Fenster geschl.", r700AusVarTyp::KeinAusgang, false},
    {"keinRe", "Kein Regen", "Kein Regen", r700AusVarTyp::KeinAusgang, false},
    {"RBlockZ", "Regenblockadezähler", "Regenblockadez.", r700AusVarTyp::KeinAusgang, false},
    {"WgKlMax", "Windgeschw. < Max.", "Wind < Max", r700AusVarTyp::KeinAusgang, false},
    {"WblockZ", "Windblockadezähler", "Windblockadez.", r700AusVarTyp::KeinAusgang, false},
};

} // namespace

// ------------------------------------------------------------ construction

r700FunkWintergarten::r700FunkWintergarten(bool pinsNow)
    : r700FunkVariablen(WgEingaenge, WgVorlage, WgAusgaenge, Typ)
{
    if (pinsNow)
        SetPins();
}

r700FunkWintergarten::r700FunkWintergarten(const r700FunkWintergarten& src, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : r700FunkVariablen(src, options, refs), m_RaumDE(src.m_RaumDE), m_RaumDA(src.m_RaumDA),
      m_RegSchw(src.m_RegSchw), m_RegDE(src.m_RegDE), m_RegDA(src.m_RegDA), m_RegBlZt(src.m_RegBlZt),
      m_Windschw(src.m_Windschw), m_WindDE(src.m_WindDE), m_WindDA(src.m_WindDA), m_WindBlZt(src.m_WindBlZt),
      m_FrgAus(src.m_FrgAus), m_MotorLfz(src.m_MotorLfz), m_IntvZt(src.m_IntvZt), m_EKlDa(src.m_EKlDa),
      m_DKlDa(src.m_DKlDa), m_FrgAAus(src.m_FrgAAus)
{
    SetPins();
}

r700FunkWintergarten::~r700FunkWintergarten() = default;

d2aObject* r700FunkWintergarten::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700FunkWintergarten(*this, options, refs);
}

void r700FunkWintergarten::Registriere()
{
    r700FunkRahmen::RegistriereBlock<r700FunkWintergarten>();
}

r700FunkGlieder r700FunkWintergarten::Glieder() const
{
    using r700FunkRahmen::Feld;
    auto& f = const_cast<r700FunkWintergarten&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&f.m_RaumDE,   &f.m_RaumDA, &f.m_RegSchw, &f.m_RegDE,    &f.m_RegDA,  &f.m_RegBlZt,
               &f.m_Windschw, &f.m_WindDE, &f.m_WindDA,  &f.m_WindBlZt, &f.m_FrgAus, &f.m_MotorLfz,
               &f.m_IntvZt,   &f.m_EKlDa,  &f.m_DKlDa,   &f.m_FrgAAus};
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    g.satz.insert(g.satz.end(),
                  {Feld(f.m_RegSchw), Feld(f.m_RegDE), Feld(f.m_RegDA), Feld(f.m_Windschw), Feld(f.m_RegBlZt),
                   Feld(f.m_WindDE), Feld(f.m_WindDA), Feld(f.m_WindBlZt), Feld(f.m_FrgAus),
                   Feld(f.m_MotorLfz), Feld(f.m_IntvZt), Feld(f.m_RaumDE), Feld(f.m_RaumDA), Feld(f.m_EKlDa),
                   Feld(f.m_DKlDa), Feld(f.m_FrgAAus), Feld(f.m_Av[0]), Feld(f.m_Av[1])});
    return g;
}

// ------------------------------------------------------------- variables

void r700FunkWintergarten::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip = {{0, "Freigabe Funktion", "16"}}, fop;
    for (int32_t i = 1; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, WgEingaenge[i - 1]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, WgAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700FunkWintergarten::AssignFunk(const r700Funktion& src)
{
    r700FunkRahmen::AssignBlock(*this, src);
}

bool r700FunkWintergarten::GetRam(int& a, int& b) const
{
    a += 8;
    b += 18;
    return true;
}

// ------------------------------------------------------------------ image

void r700FunkWintergarten::SchreibEeprom(char*& pos) const
{
    r700FunkRahmen::SchreibSatz(Glieder(), pos, "r700FunkWintergarten::SchreibEeprom");
}

void r700FunkWintergarten::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    const char* const text = "Diff. Ein nicht größer oder gleich Diff. Aus";
    r700FunkRahmen::LiesSatzGeprueft(
        ctx, *this, Glieder().satz, pos,
        {{&m_RegDE, &m_RegDA, true, &m_RegDA, "Differenz Regen", text},
         {&m_WindDE, &m_WindDA, true, &m_WindDA, "Differenz Wind", text},
         {&m_RaumDE, &m_RaumDA, true, &m_RaumDA, "Differenz Wintergartentemp.", text}});
    r700FunkRahmen::EepromEnde(start, pos, "r700FunkWintergarten::LiesEeprom");
}

// ----------------------------------------------------------- project file

void r700FunkWintergarten::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                       d2aObjectList* towrite)
{
    r700Funktion::SaveMembers(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        r700FunkRahmen::SaveGlieder(out, Glieder());
}

void r700FunkWintergarten::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700Funktion::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    r700FunkRahmen::LoadGlieder(in, Glieder());
    Relayout();
}

// ----------------------------------------------------------- documentation

void r700FunkWintergarten::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    doku.AddHeading(0, ZOTr("Wintergartentemperatur"), true);
    if (!GetEingang(Sollt).IsBenutzt())
        zeile("Solltemperatur", GetEingang(Sollt).GetWert());
    zeile("Diff. Ein", m_RaumDE);
    zeile("Diff. Aus", m_RaumDA);
    doku.AddHeading(0, ZOTr("Autobetrieb"), true);
    zeile("Motorlaufzeit pro Aktion", m_MotorLfz);
    zeile("Intervallzeit", m_IntvZt);
    if (!GetEingang(UmschA).IsBenutzt())
        zeile("Umschalten auf Autobetrieb um", GetEingang(UmschA).GetWert());
    doku.AddHeading(0, ZOTr("Handbetrieb"), true);
    zeile("Langklickzeit", m_EKlDa);
    zeile("Doppelklickzeit", m_DKlDa);
    doku.AddHeading(0, ZOTr("Schließbedingungen"), true);
    doku.AddValue(1, ZOTr("wenn Freigabe = Aus"), m_FrgAus.GetText());
    doku.AddValue(1, ZOTr("wenn Freigabe Autobetrieb = Aus"), m_FrgAAus.GetText());
    if (GetEingang(Regens).IsBenutzt()) {
        doku.AddHeading(0, ZOTr("Regensensor"), true);
        zeile("Regenschwelle", m_RegSchw);
        zeile("Diff. Ein", m_RegDE);
        zeile("Diff. Aus", m_RegDA);
        zeile("Blockierzeit", m_RegBlZt);
    }
    if (GetEingang(Winds).IsBenutzt()) {
        doku.AddHeading(0, ZOTr("Windsensor"), true);
        zeile("Max Windgeschw.", m_Windschw);
        zeile("Diff. Ein", m_WindDE);
        zeile("Diff. Aus", m_WindDA);
        zeile("Blockierzeit", m_WindBlZt);
    }
}

// ------------------------------------------------------------------- edit

bool r700FunkWintergarten::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkWintergarten, r700DlgWintergarten,
                                        &r700DlgWintergarten::FunkToDlg, &r700DlgWintergarten::DlgToFunk>(
        *this, 350);
}
