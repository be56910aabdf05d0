// The conservatory block: members, pins, image record with its three
// differential pairs checked, project element, copies and documentation.
#include "Rgl700/FunkWintergarten/FunkWintergarten.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <vector>

// Describes the conservatory block through two constant tables, one for inputs and one for
// outputs, from which both the variables and the pins are made. The settings are separate members,
// and Glieder lists them once for general handling and once in record order. LiesSatz reads the
// record through that second list and has three pairs of differentials checked. ZuText and the
// dialog treat an input's own value as a setting only while the input is not connected, so several
// lines depend on IsBenutzt.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkWintergarten, r700Funktion);
// The instantiation names 13 inputs and 12 outputs, the same sizes the two tables below are made
// for: 12 table rows plus the base's enable input, and 12 output rows.
template class r700FunkBlock<r700FunkWintergarten, r700FunkSatz<35, 185, 8, 18>, r700FunkVariablen<13, 12>>;

// The position of a label is the value it stands for, so the order must not change: 0 shows the
// first text, 2 the last.
const char* const r700WintergFreigAus::Labels[3] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"),
                                                    PTR_("Unverändert")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;
using WgF = r700FunkWintergarten;

// Inputs 1 to 12; the enable input "Fg" is the base's.
const EingangDef WgEingaenge[WgF::AnzEingaenge - 1] = {
    {"FgAuto", PTR_("Freigabe Autobetrieb"), PTRC_("16", "Freigabe Autobetr."), "16", 1, 2, true},
    {"FenAuf", PTRNC_("16", "Fenster auf"), PTRNC_("16", "Fenster auf"), "16", 1, 1, true},
    {"FenZu", PTRNC_("16", "Fenster zu"), PTRNC_("16", "Fenster zu"), "16", 1, 1, true},
    {"FenKAuf", PTR_("Fenster komplett auf"), PTRC_("16", "Fenster kompl. auf"), "16", 1, 1, true},
    {"FenKZu", PTR_("Fenster komplett zu"), PTRC_("16", "Fenster kompl. zu"), "16", 1, 1, true},
    {"TrAuto", PTR_("Trigger Autobetrieb"), PTRC_("16", "Trigger Autobetr."), "16", 1, 1, true},
    {"Temp", PTR_("Winterg. Temperatur"), PTRNCC_("16", "20", "Temperatur"), "20", 2, 0, true, true},
    {"Sollt", PTR_("Winterg. Solltemperatur"), PTRNCC_("20", "22", "Solltemperatur"), "20", 2, 3, true},
    {"Regens", PTRNC_("20", "Regensensor"), PTRNC_("20", "Regensensor"), "20", 2, 1, true},
    {"Winds", PTRNC_("22", "Windgeschwindigkeit"), PTRNC_("20", "Windgeschw."), "20", 2, 1, true},
    {"OffSTemp", PTR_("Offset Winterg. Solltemperatur"), PTRC_("20", "Offset Solltemp."), "20", 2, 1, false},
    {"UmschA", PTR_("Umschalten auf Autobetrieb um"), PTRC_("20", "Umsch. Autobetr. um"), "20", 2, 3, true},
};

// Gives the starting value for an input by its index. The setpoint and the switching time get a
// value with a unit and a range of their own, because they are edited as settings while nothing is
// connected; inputs not named here get the neutral r700WertEgal.
Wert WgVorlage(int32_t index)
{
    switch (index) {
    case WgF::FgAuto:
        return WertAusEin("FgAuto", 1, S32);
    case WgF::Temp:
        return r700WertNull();
    case WgF::Sollt:
        // Starts at 200 and accepts -2732 to 20000, counted in the steps of Einheit(1).
        return Wert("Sollt", 200, Einheit(1), {-2732, 20000}, S32);
    case WgF::UmschA:
        return Wert("UmschA", 0, Einheit(Einheit::Uhr), {0, 1440}, S32);
    default:
        return r700WertEgal();
    }
}

// The row position is the output index. Only the first two rows are real outputs, a pair and a
// modulating one; the others are of type KeinAusgang, and Glieder gives only the first two a
// record field.
const AusgangDef WgAusgaenge[WgF::AnzAusgaenge] = {
    {"FADig", PTRNC_("16", "Fenster Auf/Zu"), PTRNC_("16", "Fenster Auf/Zu"), r700AusVarTyp::Paar, true},
    {"FAAna", PTRNC_("16", "Fenster 0 - 100%"), PTRNC_("16", "Fenster 0 - 100%"), r700AusVarTyp::Modulierend,
     true},
    {"EffSollt", PTR_("Effektive Winterg. Solltemperatur"), PTRC_("16", "Eff. Solltemp."),
     r700AusVarTyp::KeinAusgang, true},
    {"StatA", PTR_("Status Autobetrieb"), PTRC_("16", "Status Autobetr."), r700AusVarTyp::KeinAusgang, true},
    {"Rlzz", PTRNC_("16", "Restlaufzeit"), PTRNC_("16", "Restlaufzeit"), r700AusVarTyp::KeinAusgang, false},
    {"Intvzz", PTR_("Intervallzeitzähler"), PTRC_("16", "Intervallzeitz."), r700AusVarTyp::KeinAusgang,
     false},
    {"Foff", PTRNC_("16", "Fenster offen"), PTRNC_("16", "Fenster offen"), r700AusVarTyp::KeinAusgang, false},
    {"Fgeschl", PTR_("Fenster geschlossen"), PTRC_("16", "Fenster geschl."), r700AusVarTyp::KeinAusgang,
     false},
    {"keinRe", PTRNC_("16", "Kein Regen"), PTRNC_("16", "Kein Regen"), r700AusVarTyp::KeinAusgang, false},
    {"RBlockZ", PTR_("Regenblockadezähler"), PTRC_("16", "Regenblockadez."), r700AusVarTyp::KeinAusgang,
     false},
    {"WgKlMax", PTR_("Windgeschw. < Max."), PTRC_("16", "Wind < Max"), r700AusVarTyp::KeinAusgang, false},
    {"WblockZ", PTR_("Windblockadezähler"), PTRC_("16", "Windblockadez."), r700AusVarTyp::KeinAusgang, false},
};

} // namespace

// ------------------------------------------------------------ construction

r700FunkWintergarten::r700FunkWintergarten(bool pinsNow)
    : r700FunkBlock(WgEingaenge, WgVorlage, WgAusgaenge, Typ)
{
    // With pinsNow false this constructor leaves the pins unset.
    if (pinsNow)
        SetPins();
}

// Each setting is copied by name, so a new member has to be added here as well as in Glieder, or a
// copy would start with its default.
r700FunkWintergarten::r700FunkWintergarten(const r700FunkWintergarten& src, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_RaumDE(src.m_RaumDE), m_RaumDA(src.m_RaumDA),
      m_RegSchw(src.m_RegSchw), m_RegDE(src.m_RegDE), m_RegDA(src.m_RegDA), m_RegBlZt(src.m_RegBlZt),
      m_Windschw(src.m_Windschw), m_WindDE(src.m_WindDE), m_WindDA(src.m_WindDA), m_WindBlZt(src.m_WindBlZt),
      m_FrgAus(src.m_FrgAus), m_MotorLfz(src.m_MotorLfz), m_IntvZt(src.m_IntvZt), m_EKlDa(src.m_EKlDa),
      m_DKlDa(src.m_DKlDa), m_FrgAAus(src.m_FrgAAus)
{
    // Pins are not taken from the source; they are built for the copy from the same tables.
    SetPins();
}

r700FunkGlieder r700FunkWintergarten::Glieder() const
{
    using r700FunkRahmen::Feld;
    auto& f = const_cast<r700FunkWintergarten&>(*this);
    r700FunkGlieder g;
    // This fills the variable lists of g, so it has to run before the loop over g.ev below.
    VariablenIn(g);
    // This order differs from the record's: the room differentials lead here, but follow the
    // interval time in the record.
    g.werte = {&f.m_RaumDE,   &f.m_RaumDA, &f.m_RegSchw, &f.m_RegDE,    &f.m_RegDA,  &f.m_RegBlZt,
               &f.m_Windschw, &f.m_WindDE, &f.m_WindDA,  &f.m_WindBlZt, &f.m_FrgAus, &f.m_MotorLfz,
               &f.m_IntvZt,   &f.m_EKlDa,  &f.m_DKlDa,   &f.m_FrgAAus};
    // The inputs come first in the record, one field each in index order.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    // The order here fixes where each value lies in the record, so it must not be tidied up. The
    // wind threshold, for instance, stands before the rain blocking time, in the middle of the
    // rain values. Moving a line would make existing records read into the wrong members.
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
    // The enable pin is written out by hand because the input table starts at input 1.
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"}}, fop;
    for (int32_t i = 1; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, WgEingaenge[i - 1]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, WgAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

// ------------------------------------------------------------------ image

void r700FunkWintergarten::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    // One text serves all three checks; the label in each row tells the user which pair is meant.
    const char* const text = "Diff. Ein nicht größer oder gleich Diff. Aus";
    // Reads the fields in record order from pos and passes along the pairs to check. Each row
    // names the switch-on differential first and the switch-off differential second; swapping them
    // would turn the comparison round.
    r700FunkRahmen::LiesSatzGeprueft(
        ctx, *this, Glieder().satz, pos,
        {{&m_RegDE, &m_RegDA, true, &m_RegDA, PTR_("Differenz Regen"), text},
         {&m_WindDE, &m_WindDA, true, &m_WindDA, PTR_("Differenz Wind"), text},
         {&m_RaumDE, &m_RaumDA, true, &m_RaumDA, PTR_("Differenz Wintergartentemp."), text}});
}

// ----------------------------------------------------------- project file

// ----------------------------------------------------------- documentation

void r700FunkWintergarten::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    // Writes one line, translating the label at the time of output. The labels in the calls are
    // therefore plain source texts, not yet translated ones.
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    doku.AddHeading(0, ZOTr("Wintergartentemperatur"), true);
    // While the input is connected, its own value is not the one in use, so the setpoint is left
    // out of the text. The switching time below follows the same rule.
    if (!GetEingang(Sollt).IsBenutzt())
        zeile(PTRNCC_("20", "22", "Solltemperatur"), GetEingang(Sollt).GetWert());
    zeile("Diff. Ein", m_RaumDE);
    zeile("Diff. Aus", m_RaumDA);
    doku.AddHeading(0, ZOTr("Autobetrieb"), true);
    zeile(PTR_("Motorlaufzeit pro Aktion"), m_MotorLfz);
    zeile("Intervallzeit", m_IntvZt);
    if (!GetEingang(UmschA).IsBenutzt())
        zeile(PTR_("Umschalten auf Autobetrieb um"), GetEingang(UmschA).GetWert());
    doku.AddHeading(0, ZOTr("Handbetrieb"), true);
    zeile(PTR_("Langklickzeit"), m_EKlDa);
    zeile(PTR_("Doppelklickzeit"), m_DKlDa);
    doku.AddHeading(0, ZOTr("Schließbedingungen"), true);
    doku.AddValue(1, ZOTr("wenn Freigabe = Aus"), m_FrgAus.GetText());
    doku.AddValue(1, ZOTr("wenn Freigabe Autobetrieb = Aus"), m_FrgAAus.GetText());
    // The rain settings are documented only with a rain sensor connected; the same goes for the
    // wind settings below. This matches the dialog, which enables those rows under the same
    // condition.
    if (GetEingang(Regens).IsBenutzt()) {
        doku.AddHeading(0, ZOTr("Regensensor"), true);
        zeile(PTR_("Regenschwelle"), m_RegSchw);
        zeile("Diff. Ein", m_RegDE);
        zeile("Diff. Aus", m_RegDA);
        zeile("Blockierzeit", m_RegBlZt);
    }
    if (GetEingang(Winds).IsBenutzt()) {
        doku.AddHeading(0, ZOTr("Windsensor"), true);
        zeile(PTR_("Max Windgeschw."), m_Windschw);
        zeile("Diff. Ein", m_WindDE);
        zeile("Diff. Aus", m_WindDA);
        zeile("Blockierzeit", m_WindBlZt);
    }
}

// ------------------------------------------------------------------- edit

bool r700FunkWintergarten::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The two member functions passed as template arguments are the ways into and out of the
    // dialog.
    return r700FunkDlgRahmen::StartEdit<r700FunkWintergarten, r700DlgWintergarten,
                                        &r700DlgWintergarten::FunkToDlg, &r700DlgWintergarten::DlgToFunk>(
        *this, 350, true);
}
