// The blind block: members, pins, image record by data-format version,
// project element, copies, documentation and its simulation buttons.
#include "Rgl700/FunkJalousie/FunkJalousie.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "Rgl700/simulation/DataSimulation.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <memory>
#include <vector>

// Defines the blind block: its input and output tables, its settings and the ways they are stored,
// copied, shown and documented. The tables feed the base constructor and SetPins, while Glieder
// gathers variables and settings into one description that loading and documentation walk through.
// Table position is the variable's index, and the order in Glieder's record list is the order of
// the image record, so neither may be rearranged freely. A new setting has to be added to the copy
// constructor and to both lists in Glieder, and to ZuText if it is to be documented.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkJalousie, r700Funktion);
// Instantiates the block template here, where its implementation header is included. The 13 inputs
// are the enable input plus the twelve in the table, and the 7 outputs match the output table.
template class r700FunkBlock<r700FunkJalousie, r700FunkSatz<40, 167>, r700FunkVariablen<13, 7>>;

const char* const r700WertSchaltbJalousie::Labels[3] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"),
                                                        PTR_("Unverändert")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;
using JaF = r700FunkJalousie;

// Inputs 1 to 12; the enable input "Fg" is the base's.
const EingangDef JaEingaenge[JaF::AnzEingaenge - 1] = {
    {"FgAuto", PTR_("Freigabe Autobetrieb"), PTRC_("16", "Freigabe Autobetr."), "16", 1, 2, true},
    {"JalAuf", PTRNC_("16", "Jalousie auf"), PTRNC_("16", "Jalousie auf"), "16", 1, 1, true},
    {"JalZu", PTRNC_("16", "Jalousie zu"), PTRNC_("16", "Jalousie zu"), "16", 1, 1, true},
    {"JalKAuf", PTR_("Jalousie komplett auf"), PTRC_("16", "Jalousie kompl. auf"), "16", 1, 1, true},
    {"JalKZu", PTR_("Jalousie komplett zu"), PTRC_("16", "Jalousie kompl. zu"), "16", 1, 1, true},
    {"TrAuto", PTR_("Trigger Autobetrieb"), PTRC_("16", "Trigger Autobetr."), "16", 1, 1, true},
    {"SichAS", PTR_("Sicherheitsabschaltung"), PTRC_("16", "Sicherheitsabsch."), "16", 1, 1, true},
    {"SollpA", PTR_("Sollposition Autobetrieb"), PTRCC_("16", "20", "Sollpos. Autobetr."), "20", 2, 1, true},
    {"Tuerk", PTRNC_("16", "Türkontakt"), PTRNC_("16", "Türkontakt"), "16", 1, 1, true},
    {"UmschA", PTR_("Umschalten auf Autobetrieb um"), PTRC_("20", "Umsch. Autobetr. um"), "20", 2, 3, true},
    {"WaSt", PTRNC_("16", "Waagrecht stellen"), PTRNC_("16", "Waagrecht stellen"), "16", 1, 1, false},
    {"JalAZS", PTRNC_("16", "Jalousie Auf/Zu"), PTRNC_("16", "Jalousie Auf/Zu"), "16", 1, 1, false},
};

// Supplies the initial value for an input by its index. FgAuto starts at 1 and UmschA as a clock
// value of 0 within 0 to 1440; the other inputs get the neutral value.
Wert JaVorlage(int32_t index)
{
    switch (index) {
    case JaF::FgAuto:
        return WertAusEin("FgAuto", 1, S32);
    case JaF::UmschA:
        return Wert("UmschA", 0, Einheit(Einheit::Uhr), {0, 1440}, S32);
    default:
        return r700WertEgal();
    }
}

// Position counts: LadeGlieder reaches the last two entries as m_Av[5] and m_Av[6]. Only the first
// entry is a real output pair, and it is the only output that Glieder puts into the record.
const AusgangDef JaAusgaenge[JaF::AnzAusgaenge] = {
    {"JalAZ", PTRNC_("16", "Jalousie Auf/Zu"), PTRNC_("16", "Jalousie Auf/Zu"), r700AusVarTyp::Paar, true},
    {"Sollp", PTRNCC_("16", "20", "Sollposition"), PTRNCC_("16", "20", "Sollposition"),
     r700AusVarTyp::KeinAusgang, true},
    {"Istp", PTRNC_("16", "Istposition"), PTRNC_("16", "Istposition"), r700AusVarTyp::KeinAusgang, true},
    {"StatA", PTR_("Status Autobetrieb"), PTRC_("16", "Status Autobetr."), r700AusVarTyp::KeinAusgang, true},
    {"VerzZZ", PTR_("Verzögerungszeitzähler"), PTRC_("16", "Verzög.zeitz."), r700AusVarTyp::KeinAusgang,
     true},
    {"SollpJ", PTR_("Sollposition Jalousie"), PTRC_("16", "Sollpos. Jalousie"), r700AusVarTyp::KeinAusgang,
     false},
    {"SollpL", PTR_("Sollposition Lamelle"), PTRC_("16", "Sollpos. Lamelle"), r700AusVarTyp::KeinAusgang,
     false},
};

// The record's reserved byte, written as zero.
const uint8_t JaNull[1] = {};

} // namespace

// ------------------------------------------------------------ construction

r700FunkJalousie::r700FunkJalousie(bool pinsNow) : r700FunkBlock(JaEingaenge, JaVorlage, JaAusgaenge, Typ)
{
    // With pinsNow false the pins are left out, and SetPins has to be called later.
    if (pinsNow)
        SetPins();
}

// The base copies the variables; the thirteen settings are listed one by one, so one left out here
// would silently keep its default in the copy.
r700FunkJalousie::r700FunkJalousie(const r700FunkJalousie& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_FGAus(src.m_FGAus), m_FrgAAus(src.m_FrgAAus), m_WSich(src.m_WSich),
      m_EKlDa(src.m_EKlDa), m_DKlDa(src.m_DKlDa), m_HandHo(src.m_HandHo), m_HandNe(src.m_HandNe),
      m_Lam(src.m_Lam), m_LamZt(src.m_LamZt), m_TZLam(src.m_TZLam), m_LWb(src.m_LWb), m_VerzRw(src.m_VerzRw),
      m_VerzZt(src.m_VerzZt)
{
    // Pins are set up in every copy, whether or not the source had them.
    SetPins();
}

r700FunkGlieder r700FunkJalousie::Glieder() const
{
    using r700FunkRahmen::Feld;
    // One list serves both reading and writing, so constness is cast away here. The list holds
    // addresses inside this block: it must not outlive the block, and callers holding a const
    // block must only read through it.
    auto& f = const_cast<r700FunkJalousie&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    // This order differs from that of the record below; the two lists are independent, but both
    // need every setting.
    g.werte = {&f.m_FGAus, &f.m_FrgAAus, &f.m_WSich, &f.m_EKlDa, &f.m_DKlDa,  &f.m_HandHo, &f.m_HandNe,
               &f.m_Lam,   &f.m_LamZt,   &f.m_TZLam, &f.m_LWb,   &f.m_VerzRw, &f.m_VerzZt};
    for (r700EinVar* ev : g.ev) {
        const int32_t index = ev->GetIndex();
        // The second argument is the data-format version from which the field belongs to the
        // record. WaSt and JalAZS came with later versions; the other inputs carry 0.
        g.satz.push_back(Feld(*ev, index == WaSt ? VersionLamellen : index == JalAZS ? VersionAufZu : 0));
    }
    // The settings follow the inputs in record order. Moving an entry would shift the fields
    // behind it, so records already written would be read wrongly. The fixed byte holds its place
    // between m_HandNe and m_VerzRw for the same reason.
    g.satz.insert(g.satz.end(),
                  {Feld(f.m_EKlDa), Feld(f.m_DKlDa), Feld(f.m_LamZt), Feld(f.m_TZLam), Feld(f.m_WSich),
                   Feld(f.m_FGAus), Feld(f.m_VerzZt), Feld(f.m_FrgAAus), Feld(f.m_HandHo), Feld(f.m_HandNe),
                   r700FunkRahmen::Fest(JaNull, 1), Feld(f.m_VerzRw, VersionVerzRw),
                   Feld(f.m_Lam, VersionLamellen), Feld(f.m_LWb, VersionLamellen), Feld(f.m_Av[0])});
    return g;
}

// ------------------------------------------------------------- variables

void r700FunkJalousie::SetPins()
{
    // Pin 0, the enable input, is entered by hand because the table does not contain it.
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"}}, fop;
    // The table starts at input 1, hence the offset: input 12, JalAZS, is read from entry 11.
    for (int32_t i = 1; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, JaEingaenge[i - 1]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, JaAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

r700SimButtonListe r700FunkJalousie::GetSimButtons() const
{
    // Each call creates new button objects with labels in the current language, so no button state
    // carries over from an earlier list. Only plain up and down are of the Taster kind; the other
    // four are of the Impuls kind.
    r700SimButtonListe liste;
    AddSimButton(liste, std::make_shared<r700SimWertButtonImpuls>(ZOTr("Auf Automatikbetrieb umschalten")));
    AddSimButton(liste, std::make_shared<r700SimWertButtonTaster>(ZOTr("Jalousie auf")));
    AddSimButton(liste, std::make_shared<r700SimWertButtonTaster>(ZOTr("Jalousie zu")));
    AddSimButton(liste, std::make_shared<r700SimWertButtonImpuls>(ZOTr("Jalousie komplett auf")));
    AddSimButton(liste, std::make_shared<r700SimWertButtonImpuls>(ZOTr("Jalousie komplett zu")));
    AddSimButton(liste, std::make_shared<r700SimWertButtonImpuls>(ZOTr("Jalousie waagrecht stellen")));
    return liste;
}

// The blind asks for no memory of its own; it answers, so that the resource
// check does not meet the base's assertion.
// ------------------------------------------------------------------ image

// ----------------------------------------------------------- project file

void r700FunkJalousie::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // Loading comes first, so that the pin visibility set below has the last word over what
    // loading left behind.
    r700FunkRahmen::LoadGlieder(in, Glieder());
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // Hides the pins that older project files do not know. A file of version 1.0.7 loses WaSt,
    // both outputs and JalAZS; from 1.0.8 to 1.0.17 only JalAZS is hidden, and from 1.0.18 on
    // nothing is.
    if (!(version >= d2aVersion(1, 0, 8))) {
        GetEingang(WaSt).SetShowPin(false);
        m_Av[5].SetShowPin(false);
        m_Av[6].SetShowPin(false);
    }
    if (!(version >= d2aVersion(1, 0, 18)))
        GetEingang(JalAZS).SetShowPin(false);
}

// ----------------------------------------------------------- documentation

void r700FunkJalousie::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    const auto wahl = [&doku](const char* label, const WertEnum& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetText());
    };
    doku.AddHeading(0, ZOTr("Jalousieeinstellungen"), true);
    wahl(PTR_("Lamellen"), m_Lam);
    // The slat settings are printed only with the selection at 1, though the record keeps their
    // place either way.
    if (m_Lam.GetWert() == 1) {
        zeile(PTR_("Lamellenzeit"), m_LamZt);
        zeile(PTR_("Totzeit Lamelle"), m_TZLam);
        zeile(PTR_("Lamellen waagrecht bei"), m_LWb);
    }
    zeile(PTR_("Verzögerung Richtungswechsel"), m_VerzRw);
    zeile(PTRNC_("22", "Verzögerungszeit"), m_VerzZt);
    // The block's own switching time matters only while nothing is connected to the input;
    // otherwise the whole section with its heading is dropped.
    if (!GetEingang(UmschA).IsBenutzt()) {
        doku.AddHeading(0, ZOTr("Autobetrieb"), true);
        zeile(PTR_("Umschalten auf Autobetrieb um"), GetEingang(UmschA).GetWert());
    }
    doku.AddHeading(0, ZOTr("Handbetrieb"), true);
    zeile(PTR_("Langklickzeit"), m_EKlDa);
    zeile(PTR_("Doppelklickzeit"), m_DKlDa);
    zeile(PTR_("Handstellung Höhe"), m_HandHo);
    zeile(PTR_("Handstellung Neigung"), m_HandNe);
    doku.AddHeading(0, ZOTr("Schließbedingungen"), true);
    wahl("wenn Freigabe = Aus", m_FGAus);
    wahl("wenn Freigabe Autobetrieb = Aus", m_FrgAAus);
    wahl(PTR_("wenn Sicherheitsabsch."), m_WSich);
}

// ------------------------------------------------------------------- edit

bool r700FunkJalousie::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The shared frame runs the dialog and is given the two methods that carry the values in and
    // back out. Both arguments of this method are ignored.
    return r700FunkDlgRahmen::StartEdit<r700FunkJalousie, r700DlgJalousie, &r700DlgJalousie::FunkToDlg,
                                        &r700DlgJalousie::DlgToFunk>(*this, 280);
}
