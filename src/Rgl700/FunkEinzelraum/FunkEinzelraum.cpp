// The single-room control block: members, pins (the frost output's pin
// named "Frost"), image record in its own order with the checks of the
// difference pairs, project element with the conversions of older files,
// copies and documentation.
#include "Rgl700/FunkEinzelraum/FunkEinzelraum.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

// Implements a room controller with eleven inputs and eighteen outputs described by two tables,
// plus a set of parameters kept in m_P. The constructor and SetPins read the tables by index, and
// Glieder lists everything for loading, storing and documentation. The parameters have one order
// for general use and another in the image record. Reading an image also checks that the on and
// off differences do not contradict each other. Both readers finish with UpdateEinVarStates,
// because the state of one input depends on whether another is in use.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkEinzelraum, r700Funktion);
template class r700FunkBlock<r700FunkEinzelraum, r700FunkSatz<34, 186, 8, 18>, r700FunkVariablen<11, 18>>;

const char* const r700WertEinzelrBetrieb::Labels[4] = {PTR_("Zeit/Auto"), PTRNC_("16", "Heizen"),
                                                       PTRNC_("16", "Kühlen"), PTR_("Standby/Frostschutz")};

namespace
{

// The own value of an input: an on/off switch (on), none possible, none
// used, or a set temperature of 20.0 °C.
enum class ErWert { AusEin, Null, Egal, Soll };

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

// Joins an input's names and pin data with the kind of own value it gets, so that ErVorlage needs
// no switch over input numbers.
struct ErEingang {
    EingangDef def;
    ErWert wert;
};

// The position is the input index, so the order must not change on its own. Entry 0 is used for
// its pin only, since the base creates that variable.
const ErEingang ErEingaenge[r700FunkEinzelraum::AnzEingaenge] = {
    {{"Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true},
     ErWert::AusEin},
    {{"FgHeiz", PTRNC_("16", "Freigabe Heizen"), PTRNC_("16", "Freigabe Heizen"), "16", 1, 2, true},
     ErWert::AusEin},
    {{"FgKuehl", PTRNC_("16", "Freigabe Kühlen"), PTRNC_("16", "Freigabe Kühlen"), "16", 1, 2, true},
     ErWert::AusEin},
    {{"RTemp", PTR_("Raumtemperatur"), PTRC_("20", "Raumtemp."), "20", 2, 0, true, true}, ErWert::Null},
    {{"ATemp", PTR_("Außentemperatur"), PTRNC_("20", "Außentemp."), "20", 2, 1, true}, ErWert::Egal},
    {{"BTemp", PTR_("Bodentemperatur"), PTRC_("20", "Bodentemp."), "20", 2, 1, false}, ErWert::Egal},
    {{"StatZb", PTR_("Status Zeitbedingung"), PTRC_("16", "Status Zeitbed."), "16", 1, 2, true},
     ErWert::AusEin},
    {{"RSTemp", PTR_("Raumsolltemperatur"), PTRC_("20", "Raumsolltemp."), "20", 2, 3, true}, ErWert::Soll},
    {{"BSTemp", PTR_("Bodensolltemperatur"), PTRC_("20", "Bodensolltemp."), "20", 2, 3, false}, ErWert::Soll},
    {{"OffRSTemp", PTRNC_("20", "Offset Raumsolltemp."), PTRC_("20", "Offset Raumsollt."), "20", 2, 1, false},
     ErWert::Egal},
    {{"Fenst", PTRNC_("16", "Fensterkontakt"), PTRNC_("16", "Fensterkontakt"), "16", 1, 1, true},
     ErWert::Egal},
};

// The default of pinName lets most rows of the table leave it out.
struct ErAusgang {
    AusgangDef def;
    // The pin's name where it is not the key.
    const char* pinName = nullptr;
};

constexpr r700AusVarTyp ErWertAus = r700AusVarTyp::KeinAusgang;
constexpr r700AusVarTyp ErSchalt = r700AusVarTyp::Schaltend;

// The position is the output index. Heating, cooling and the two valve outputs are the switching
// ones; the others only provide values for use elsewhere.
const ErAusgang ErAusgaenge[r700FunkEinzelraum::AnzAusgaenge] = {
    {{"EffRS", PTR_("Effektive Raumsolltemperatur"), PTRC_("16", "Eff. Raumsolltemp."), ErWertAus, true}},
    {{"Heiz", PTRNC_("16", "Heizen"), PTRNC_("16", "Heizen"), ErSchalt, true}},
    {{"Kuehl", PTRNC_("16", "Kühlen"), PTRNC_("16", "Kühlen"), ErSchalt, true}},
    {{"VentO", PTRNC_("16", "Ventil öffnen"), PTRNC_("16", "Ventil öffnen"), ErSchalt, true}},
    {{"VentS", PTRNC_("16", "Ventil schließen"), PTRNC_("16", "Ventil schließen"), ErSchalt, true}},
    {{"Frostsch", PTR_("Frostschutzbetrieb"), PTRNC_("16", "Frostschutzbetr."), ErWertAus, true}, "Frost"},
    {{"TRKlTRSoll", PTR_("T.Raum < T.Raum Soll (Heizen)"), PTRC_("16", "Raum < Soll Heiz."), ErWertAus,
      false}},
    {{"TRGrTRSoll", PTR_("T.Raum > T.Raum Soll (Kühlen)"), PTRC_("16", "Raum > Soll Kühl."), ErWertAus,
      false}},
    {{"TBKlSollMax", PTR_("T.Boden < T.Boden Soll Max (Heizen)"), PTRC_("16", "Boden < Max Heiz."), ErWertAus,
      false}},
    {{"TBKlSollMin", PTR_("T.Boden < T.Boden Soll Min (Heizen)"), PTRC_("16", "Boden < Min Heiz."), ErWertAus,
      false}},
    {{"TBGrSollMax", PTR_("T.Boden > T.Boden Soll Max (Kühlen)"), PTRC_("16", "Boden > Max Kühl."), ErWertAus,
      false}},
    {{"TBGrSollMin", PTR_("T.Boden > T.Boden Soll Min (Kühlen)"), PTRC_("16", "Boden > Min Kühl."), ErWertAus,
      false}},
    {{"MWaKlMax", PTR_("MWa < Max Heizen"), PTRC_("16", "MWa < Max Heiz."), ErWertAus, false}},
    {{"MWaGrMin", PTR_("MWa > Min Kühlen"), PTRC_("16", "MWa > Min Kühl."), ErWertAus, false}},
    {{"MWATAbsch", PTR_("Mittelw. AT Abschaltung"), PTRC_("16", "MW AT Absch."), ErWertAus, false}},
    {{"VerzHeiz", PTR_("Verzögerungszeit Heizen"), PTRC_("16", "Verz.zeit Heizen"), ErWertAus, false}},
    {{"VerzKuehl", PTR_("Verzögerungszeit Kühlen"), PTRC_("16", "Verz.zeit Kühlen"), ErWertAus, false}},
    {{"Betr", PTRNC_("16", "Betriebsart"), PTRNC_("16", "Betriebsart"), ErWertAus, false}},
};

Wert ErVorlage(const ErEingang& e)
{
    switch (e.wert) {
    case ErWert::AusEin:
        return WertAusEin(e.def.key, 1, S32);
    case ErWert::Null:
        return r700WertNull();
    case ErWert::Soll:
        // The value counts tenths of a degree: 200 is 20.0 °C, and the limits -2732 and 20000 are
        // -273.2 °C, about absolute zero, and 2000.0 °C.
        return Wert(e.def.key, 200, Einheit(1), {-2732, 20000}, S32);
    default:
        return r700WertEgal();
    }
}

} // namespace

r700FunkEinzelraum::r700FunkEinzelraum(bool pinsNow)
    : r700FunkBlock(
          [](ZocoAccess* self, size_t i) {
              // Element 0 of the variables is input 1, FgHeiz, hence the shift. The outputs below
              // have no such shift, as all of them are created here.
              const ErEingang& e = ErEingaenge[i + 1];
              return r700FunkRahmen::NeueEinVar(self, int32_t(i) + 1, e.def, ErVorlage(e));
          },
          [](ZocoAccess* self, size_t i) {
              return r700FunkRahmen::NeueAusVar(self, int32_t(i), ErAusgaenge[i].def);
          },
          Typ)
{
    if (pinsNow)
        SetPins();
}

// The parameters are copied as a whole, and the pins are built anew for the copy.
r700FunkEinzelraum::r700FunkEinzelraum(const r700FunkEinzelraum& src, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_P(src.m_P)
{
    SetPins();
}

r700FunkGlieder r700FunkEinzelraum::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkEinzelraum&>(*this);
    r700ErParameter& p = f.m_P;
    r700FunkGlieder g;
    VariablenIn(g);
    // This order serves the project file and general access and is independent of the record
    // below. A new parameter has to be entered in both lists, or it would be missing from one of
    // the two formats.
    g.werte = {&p.Betrieb,      &p.HeizDE,     &p.HeizDA,    &p.KuehlDE,   &p.KuehlDA,       &p.BMinDE,
               &p.BMinDA,       &p.BMaxDE,     &p.BMaxDA,    &p.VerzKH,    &p.VerzHK,        &p.AusFZ,
               &p.MWaGrMaxHeiz, &p.AusMaxHeiz, &p.AusHeizDE, &p.AusHeizDA, &p.MWaKlMinKuehl, &p.AusMinKuehl,
               &p.AusKuehlDE,   &p.AusKuehlDA, &p.RaumFrost};
    // The record: the cooling differences first, the operating mode last
    // of the parameters.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    // The sequence is the layout of the stored record. Swapping two entries would put stored
    // numbers into the wrong parameters without any error in the types.
    for (WertBase* wert : std::initializer_list<WertBase*>{
             &p.KuehlDE,   &p.KuehlDA,   &p.HeizDE,      &p.HeizDA,       &p.AusMaxHeiz,
             &p.AusHeizDE, &p.AusHeizDA, &p.AusMinKuehl, &p.AusKuehlDE,   &p.AusKuehlDA,
             &p.AusFZ,     &p.VerzHK,    &p.VerzKH,      &p.MWaGrMaxHeiz, &p.MWaKlMinKuehl,
             &p.RaumFrost, &p.BMaxDE,    &p.BMaxDA,      &p.BMinDE,       &p.BMinDA})
        g.satz.push_back(Feld(*wert));
    // Carries the version that introduced it, so the fields after it move up in older images.
    g.satz.push_back(Feld(p.Betrieb, VersionBetrieb));
    // Only outputs that can switch something have a field in the record; pure value outputs are
    // passed over.
    for (r700AusVar& av : f.m_Av)
        if (SchaltetAusgaenge(av))
            g.satz.push_back(Feld(av));
    return g;
}

void r700FunkEinzelraum::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop;
    // Uses the raw table entries, including input 0, because pins are needed for the base's enable
    // input as well.
    for (int32_t i = 0; i < AnzEingaenge; ++i)
        fip.push_back({i, ErEingaenge[i].def.pin, ErEingaenge[i].def.kontext});
    // The last entry is null for outputs whose pin is named by the key; it replaces the name for
    // the frost output.
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back({i, ErAusgaenge[i].def.pin, "16", 0, ErAusgaenge[i].pinName});
    r700FunkRahmen::SetPins(*this, fip, fop);
}

// The floor set temperature is of use only when a floor temperature is connected, so its type
// follows the BTemp input. It has to run again whenever the inputs have been read.
void r700FunkEinzelraum::UpdateEinVarStates()
{
    GetEingang(BSTemp).SetBenTyp(GetEingang(BTemp).IsBenutzt() ? 3 : 1);
}

void r700FunkEinzelraum::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    // The checks below receive pointers to the members, not copies, so they see the values as they
    // are after reading.
    const r700ErParameter& p = m_P;
    // Heating differences have to rise from on to off and cooling differences to fall, so there is
    // one message for each direction.
    const char* const kleiner = "Diff. Ein nicht kleiner oder gleich Diff. Aus";
    const char* const groesser = "Diff. Ein nicht größer oder gleich Diff. Aus";
    // In the table true demands first >= second and false first <= second. For the room this gives
    // HeizDE <= HeizDA <= KuehlDA <= KuehlDE, so heating and cooling ranges do not overlap: -5, 0,
    // 5, 10 passes, but KuehlDA = -2 with HeizDA = 0 does not. For the floor it gives BMinDE <=
    // BMinDA <= BMaxDE <= BMaxDA.
    r700FunkRahmen::LiesSatzGeprueft(
        ctx, *this, Glieder().satz, pos,
        {{&p.KuehlDE, &p.KuehlDA, true, &p.KuehlDA, PTR_("Raumtemp. Kühlen"), groesser},
         {&p.HeizDE, &p.HeizDA, false, &p.HeizDA, PTR_("Raumtemp. Heizen"), kleiner},
         {&p.KuehlDA, &p.HeizDA, true, &p.HeizDA, PTR_("Raumtemperatur"),
          PTR_("Kühlen Diff. Aus nicht größer oder gleich Heizen Diff. Aus")},
         {&p.AusHeizDE, &p.AusHeizDA, false, &p.AusHeizDA, PTR_("Abschaltbed. Heizen"), kleiner},
         {&p.AusKuehlDE, &p.AusKuehlDA, true, &p.AusKuehlDA, PTR_("Abschaltbed. Kühlen"), groesser},
         {&p.BMaxDE, &p.BMaxDA, false, &p.BMaxDA, PTR_("Bodentemp. Max."), kleiner},
         {&p.BMinDE, &p.BMinDA, false, &p.BMinDA, PTR_("Bodentemp. Min."), kleiner},
         {&p.BMaxDE, &p.BMinDA, true, &p.BMinDA, PTR_("Bodentemperatur"),
          PTR_("Max. Diff. Ein nicht größer oder gleich Min. Diff. Aus")}});
    // Images before the operating mode run on time and automatic.
    if (ctx.GetDataFormatVersion() < VersionBetrieb)
        m_P.Betrieb = 0;
    // Comes last, because the record decides whether BTemp is in use.
    UpdateEinVarStates();
}

void r700FunkEinzelraum::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadGlieder(in, Glieder());
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // Older files hold no operating mode, so it is set to 0, as for older images. This follows the
    // loading so that it is not overwritten.
    if (!(version >= d2aVersion(1, 0, 17)))
        m_P.Betrieb = 0;
    // The operating mode output came one version later than the parameter, hence the separate
    // test.
    if (!(version >= d2aVersion(1, 0, 18)))
        GetAusgang(Betr).SetShowPin(false);
    UpdateEinVarStates();
}

void r700FunkEinzelraum::ZuText(DokuTextFile& doku) const
{
    const r700ErParameter& p = m_P;
    // Shared by the set temperatures and parameter lines, so that label translation and number
    // format are the same throughout.
    const auto zeile = [&doku](int32_t spalte, const char* label, const Wert& wert) {
        doku.AddValue(spalte, ZOTr(label), wert.GetTextZahlEh());
    };
    // The set temperature an input does not supply, then the lines.
    const auto gruppe = [&](const char* titel, int32_t soll,
                            std::initializer_list<std::pair<const char*, const Wert*>> werte) {
        // A soll of -1 marks a group without a set temperature. Otherwise it is an input index,
        // and the own value is listed only while that input is not in use.
        doku.AddHeading(0, ZOTr(titel), true);
        if (soll >= 0 && !GetEingang(soll).IsBenutzt())
            zeile(1, PTRNCC_("20", "22", "Solltemperatur"), GetEingang(soll).GetWert());
        // The pairs keep the order in which they are given, which is the order of the printed
        // lines.
        for (const auto& [label, wert] : werte)
            zeile(1, label, *wert);
    };
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, _("Betrieb"), p.Betrieb.GetText());
    // The values are passed as addresses, so p has to outlive the call, which it does as a
    // reference to a member.
    gruppe("Raumtemperatur", RSTemp,
           {{PTR_("Heizen Diff. Ein"), &p.HeizDE},
            {PTR_("Heizen Diff. Aus"), &p.HeizDA},
            {PTR_("Kühlen Diff. Ein"), &p.KuehlDE},
            {PTR_("Kühlen Diff. Aus"), &p.KuehlDA}});
    gruppe(PTR_("Bodentemperatur"), BSTemp,
           {{PTR_("Max. Diff. Ein"), &p.BMaxDE},
            {PTR_("Max. Diff. Aus"), &p.BMaxDA},
            {PTR_("Min. Diff. Ein"), &p.BMinDE},
            {PTR_("Min. Diff. Aus"), &p.BMinDA}});
    gruppe("Verzögerung", -1, {{PTR_("Kühlen -> Heizen"), &p.VerzKH}, {PTR_("Heizen -> Kühlen"), &p.VerzHK}});
    gruppe(PTR_("Mittelwert - Außentemperatur"), -1, {{PTR_("für Abschaltung"), &p.AusFZ}});
    doku.AddHeading(0, _("Abschaltbedingungen"), true);
    // The shutdown conditions have a switch and three dependent values, so they go through a
    // helper of their own instead of gruppe.
    r700FunkRahmen::ZuTextSchalter(
        doku, PTR_("Heizen - wenn T.Außen"), PTR_("MWa > Max"), p.MWaGrMaxHeiz,
        {{PTR_("T.Außen Max"), &p.AusMaxHeiz}, {"Diff. Ein", &p.AusHeizDE}, {"Diff. Aus", &p.AusHeizDA}});
    r700FunkRahmen::ZuTextSchalter(
        doku, PTR_("Kühlen - wenn T.Außen"), PTR_("MWa < Min"), p.MWaKlMinKuehl,
        {{PTR_("T.Außen Min"), &p.AusMinKuehl}, {"Diff. Ein", &p.AusKuehlDE}, {"Diff. Aus", &p.AusKuehlDA}});
    gruppe("Frostschutz", -1, {{PTR_("T.Raum Frost"), &p.RaumFrost}});
}

bool r700FunkEinzelraum::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // Editing goes through the dialog's two transfer functions: FunkToDlg fills the dialog and
    // DlgToFunk takes the values back.
    return r700FunkDlgRahmen::StartEdit<r700FunkEinzelraum, r700DlgEinzelraum, &r700DlgEinzelraum::FunkToDlg,
                                        &r700DlgEinzelraum::DlgToFunk>(*this, 410);
}
