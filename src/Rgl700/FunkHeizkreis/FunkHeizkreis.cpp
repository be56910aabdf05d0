// The heating-circuit block: members, pins (the demand set temperature on
// top of the outputs), image record in its own order with the checks of the
// switch-off pairs, project element with the conversions of older files,
// copies and documentation.
#include "Rgl700/FunkHeizkreis/FunkHeizkreis.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkHeizkreis, r700Funktion);
template class r700FunkBlock<r700FunkHeizkreis, r700FunkSatz<1, 290, 24, 41>, r700FunkVariablen<17, 25>>;

const char* const r700WertHzBetrieb::Labels[4] = {PTR_("Zeit/Auto"), PTR_("Normal"), PTR_("Abgesenkt"),
                                                  PTR_("Standby/Frostschutz")};
const char* const r700WertHzKurve::Labels[2] = {PTRNCC_("16", "20", "Temperatur"), PTR_("Steilheit")};
const char* const r700WertHzRegelung::Labels[2] = {PTRNC_("20", "Fixwert"), PTRNC_("20", "Außentemp.")};
const char* const r700WertHzMisch::Labels[4] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"),
                                                PTR_("Unverändert"), PTR_("Regeln")};
const char* const r700WertMischPos::Labels[3] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"),
                                                 PTR_("Unverändert")};

namespace
{

// The own value of an input: an on/off switch (on), none, or the external
// flow set temperature.
enum class HzWert { AusEin, Egal, TVLExt };

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

struct HzEingang {
    EingangDef def;
    HzWert wert;
};

// Inputs 0 to 16; the enable input "Fg" is the base's.
const HzEingang HzEingaenge[r700FunkHeizkreis::AnzEingaenge] = {
    {{"Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true},
     HzWert::AusEin},
    {{"FgP", PTRNC_("16", "Freigabe Pumpe"), PTRNC_("16", "Freigabe Pumpe"), "16", 1, 2, true},
     HzWert::AusEin},
    {{"FgM", PTRNC_("16", "Freigabe Mischer"), PTRNC_("16", "Freigabe Mischer"), "16", 1, 2, true},
     HzWert::AusEin},
    {{"WWVor", PTR_("Warmwasservorrang"), PTRC_("16", "WW. Vorrang"), "16", 1, 1, true}, HzWert::Egal},
    {{"RT", PTR_("Raumtemperatur"), PTRC_("20", "Raumtemp."), "20", 2, 1, true}, HzWert::Egal},
    {{"VLT", PTR_("Vorlauftemperatur"), PTRCC_("16", "20", "Vorlauftemp."), "20", 2, 1, true}, HzWert::Egal},
    {{"AT", PTR_("Außentemperatur"), PTRNC_("20", "Außentemp."), "20", 2, 1, true}, HzWert::Egal},
    {{"Ext", PTRNC_("16", "Externer Schalter"), PTRC_("16", "Ext. Schalter"), "16", 1, 1, true},
     HzWert::Egal},
    {{"StatZb", PTR_("Status Zeitbedingung"), PTRC_("16", "Status Zeitbed."), "16", 1, 2, true},
     HzWert::AusEin},
    {{"RTSoll", PTR_("Raumsolltemperatur"), PTRC_("20", "Raumsolltemp."), "20", 2, 1, true}, HzWert::Egal},
    {{"KalModus", PTRNC_("20", "Kalenderbetriebsart"), PTRNC_("20", "Kalenderbetriebsart"), "20", 2, 1, true},
     HzWert::Egal},
    {{"KalRTSoll", PTRNC_("20", "Kalenderraumsollt."), PTRNC_("20", "Kalenderraumsollt."), "20", 2, 1, true},
     HzWert::Egal},
    {{"Fenst", PTRNC_("16", "Fensterkontakt"), PTRNC_("16", "Fensterkontakt"), "16", 1, 1, false},
     HzWert::Egal},
    {{"HeizVLExt", PTR_("Heizen mit externer VL.Solltemp."), PTRC_("16", "Heizen VL.Ext."), "16", 1, 1,
      false},
     HzWert::Egal},
    {{"TVLExt", PTR_("Externe VL.Solltemp."), PTRC_("20", "Temp. VL.Ext."), "20", 2, 3, false},
     HzWert::TVLExt},
    {{"OffR", PTRNC_("20", "Offset Raumsolltemp."), PTRNC_("20", "Offset Raumsolltemp."), "20", 2, 1, false},
     HzWert::Egal},
    {{"Off", PTR_("Offset Vorlaufsolltemp."), PTRC_("20", "Offset VL.Solltemp."), "20", 2, 1, false},
     HzWert::Egal},
};

constexpr r700AusVarTyp HzWertAus = r700AusVarTyp::KeinAusgang;

const AusgangDef HzAusgaenge[r700FunkHeizkreis::AnzAusgaenge] = {
    {"VLST", PTR_("Vorlaufsolltemperatur"), PTRNC_("16", "Vorlaufsolltemp."), HzWertAus, true},
    {"EffRST", PTR_("Effektive Raumsolltemperatur"), PTRC_("16", "Eff. Raumsolltemp."), HzWertAus, true},
    {PTRNCC_("16", "22", "Pumpe"), PTRNCC_("16", "22", "Heizkreispumpe"),
     PTRNCC_("16", "22", "Heizkreispumpe"), r700AusVarTyp::Schaltend, true},
    {"Digital", PTRNC_("16", "Mischer Auf/Zu"), PTRNC_("16", "Mischer Auf/Zu"), r700AusVarTyp::Paar, true},
    {PTRNC_("22", "Analog"), PTRNC_("16", "Mischer 0 - 100%"), PTRNC_("16", "Mischer 0 - 100%"),
     r700AusVarTyp::Modulierend, true},
    {"Wart", PTR_("Wartungsbetrieb"), PTRNC_("16", "Wartungsbetr."), HzWertAus, true},
    {"Frost", PTR_("Frostschutzbetrieb"), PTRNC_("16", "Frostschutzbetr."), HzWertAus, true},
    {"Betr", PTRNC_("16", "Betriebsart"), PTRNC_("16", "Betriebsart"), HzWertAus, false},
    {"Stufe", PTRNC_("16", "Betriebsstufe"), PTRNC_("16", "Betriebsstufe"), HzWertAus, false},
    {"VorhalteZ", PTRNCCC_("16", "20", "22", "Vorhaltezeit"), PTRNCCC_("16", "20", "22", "Vorhaltezeit"),
     HzWertAus, true},
    {"RTKlSoll", PTR_("T.Raum < Soll"), PTRC_("16", "Raum < Soll"), HzWertAus, false},
    {"RTKlSollAbsenk", PTR_("T.Raum < Soll (Absenk)"), PTRC_("16", "Raum < Soll Abs."), HzWertAus, false},
    {"VLGrMin", PTR_("T.Vorlauf Soll > Min"), PTRC_("16", "Vorl. Soll > Min"), HzWertAus, false},
    {"ATKlMax", PTR_("T.Außen < Max"), PTRC_("16", "Außen < Max"), HzWertAus, false},
    {"ATKlMaxAbsenk", PTR_("T.Außen < Max (Absenk)"), PTRC_("16", "Außen < Max Abs."), HzWertAus, false},
    {"VLKlMax", PTR_("T.Vorlauf < Max"), PTRC_("16", "Vorlauf < Max"), HzWertAus, false},
    {"Restlaufzz", PTRNC_("16", "Restlaufzeit"), PTRNC_("16", "Restlaufzeit"), HzWertAus, false},
    {"Mischoffen", PTRNC_("16", "Mischer offen"), PTRNC_("16", "Mischer offen"), HzWertAus, false},
    {"Mischzu", PTR_("Mischer geschlossen"), PTRC_("16", "Mischer geschl."), HzWertAus, false},
    {"MWATReg", PTR_("Mittelwert AT Regelung"), PTRC_("16", "MW AT Reg."), HzWertAus, false},
    {"MWATAbsch", PTR_("Mittelwert AT Abschaltung"), PTRC_("16", "MW AT Absch."), HzWertAus, false},
    {"AnfST", PTR_("Anforderungssolltemp."), PTRC_("16", "Anf. Solltemp."), HzWertAus, true},
    {"VzzFrost", PTR_("Vzgzeitzähler Frostschutz"), PTRC_("16", "Vzgzeitz. Frost"), HzWertAus, false},
    {"RaumNorm", PTRNC_("16", "T.Raum Normal"), PTRNC_("16", "T.Raum Normal"), HzWertAus, false},
    {"RaumAbs", PTRNC_("16", "T.Raum Absenk"), PTRNC_("16", "T.Raum Absenk"), HzWertAus, false},
};

Wert HzVorlage(const HzEingang& e)
{
    switch (e.wert) {
    case HzWert::AusEin:
        return WertAusEin(e.def.key, 1, S32);
    case HzWert::TVLExt:
        return Wert(e.def.key, 650, Einheit(1), {-2732, 20000}, S32);
    default:
        return r700WertEgal();
    }
}

// The two reserved bytes before "Betrieb", written as 0.
const uint8_t HzReserviert[2] = {0, 0};

} // namespace

r700FunkHeizkreis::r700FunkHeizkreis(bool pinsNow)
    : r700FunkBlock(
          [](ZocoAccess* self, size_t i) {
              const HzEingang& e = HzEingaenge[i + 1];
              return r700FunkRahmen::NeueEinVar(self, int32_t(i) + 1, e.def, HzVorlage(e));
          },
          [](ZocoAccess* self, size_t i) {
              return r700FunkRahmen::NeueAusVar(self, int32_t(i), HzAusgaenge[i]);
          },
          Typ)
{
    if (pinsNow)
        SetPins();
}

r700FunkHeizkreis::r700FunkHeizkreis(const r700FunkHeizkreis& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_P(src.m_P)
{
    SetPins();
}

r700FunkGlieder r700FunkHeizkreis::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkHeizkreis&>(*this);
    r700HzParameter& p = f.m_P;
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&p.Betrieb,
               &p.RaumAbsenk,
               &p.RaumNormal,
               &p.Vorhaltezeit,
               &p.MWVorlauf,
               &p.MWAbschalt,
               &p.Regelung,
               &p.Heizk,
               &p.Raumeinfl,
               &p.Einschltueh,
               &p.plus10,
               &p.minus20,
               &p.Steilheit,
               &p.Niveau,
               &p.Max,
               &p.Min,
               &p.MinNormal,
               &p.RaumIstGrSoll,
               &p.RaumDEin,
               &p.RaumDAus,
               &p.AbsRaumIstGrSoll,
               &p.AbsRaumDEin,
               &p.AbsRaumDAus,
               &p.VLSollKlMin,
               &p.VLDEin,
               &p.VLDAus,
               &p.AussenMWaGrMax,
               &p.AussenMax,
               &p.AussenDEin,
               &p.AussenDAus,
               &p.AbsAussenIstGrMin,
               &p.AbsAussenMax,
               &p.AbsAussenDEin,
               &p.AbsAussenDAus,
               &p.VLIstGrMax,
               &p.VLMaxDEin,
               &p.VLMaxDAus,
               &p.MischerAus,
               &p.FgMischerAus,
               &p.AussenMWr,
               &p.VorlIst,
               &p.RaumFrost,
               &p.VerzFrost,
               &p.Regelgeschw};
    // The record: the flags and differences in pairs per switch-off
    // condition, the operating mode last of the parameters.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    for (WertBase* wert : std::initializer_list<WertBase*>{&p.RaumAbsenk,
                                                           &p.RaumNormal,
                                                           &p.Vorhaltezeit,
                                                           &p.Regelung,
                                                           &p.Heizk,
                                                           &p.Raumeinfl,
                                                           &p.Einschltueh,
                                                           &p.plus10,
                                                           &p.minus20,
                                                           &p.Max,
                                                           &p.Min,
                                                           &p.MinNormal,
                                                           &p.Steilheit,
                                                           &p.Niveau,
                                                           &p.MWVorlauf,
                                                           &p.MWAbschalt,
                                                           &p.RaumIstGrSoll,
                                                           &p.AbsRaumIstGrSoll,
                                                           &p.VLSollKlMin,
                                                           &p.AussenMWaGrMax,
                                                           &p.RaumDEin,
                                                           &p.RaumDAus,
                                                           &p.AbsRaumDEin,
                                                           &p.AbsRaumDAus,
                                                           &p.VLDEin,
                                                           &p.VLDAus,
                                                           &p.AussenMax,
                                                           &p.AussenDEin,
                                                           &p.AussenDAus,
                                                           &p.AbsAussenMax,
                                                           &p.AbsAussenIstGrMin,
                                                           &p.VLIstGrMax,
                                                           &p.MischerAus,
                                                           &p.FgMischerAus,
                                                           &p.AbsAussenDEin,
                                                           &p.AbsAussenDAus,
                                                           &p.VLMaxDEin,
                                                           &p.VLMaxDAus,
                                                           &p.AussenMWr,
                                                           &p.RaumFrost,
                                                           &p.Regelgeschw})
        g.satz.push_back(Feld(*wert));
    g.satz.push_back(Fest(HzReserviert, 2));
    g.satz.push_back(Feld(p.Betrieb));
    g.satz.push_back(Feld(p.VerzFrost, VersionVerzFrost));
    g.satz.push_back(Feld(p.VorlIst, VersionVorlIst));
    for (r700AusVar& av : f.m_Av)
        if (SchaltetAusgaenge(av))
            g.satz.push_back(Feld(av));
    return g;
}

void r700FunkHeizkreis::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip;
    for (int32_t i = 0; i < AnzEingaenge; ++i)
        fip.push_back({i, HzEingaenge[i].def.pin, HzEingaenge[i].def.kontext});
    // The demand set temperature is the top output pin.
    std::vector<r700FunkRahmen::PinText> fop = {{AnfST, HzAusgaenge[AnfST].pin, "16"}};
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        if (i != AnfST)
            fop.push_back({i, HzAusgaenge[i].pin, "16"});
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700FunkHeizkreis::UpdateEinVarStates()
{
    GetEingang(TVLExt).SetBenTyp(GetEingang(HeizVLExt).IsBenutzt() ? 3 : 1);
}

void r700FunkHeizkreis::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    const r700HzParameter& p = m_P;
    // Each switch-off pair is checked right after its second value; the
    // switch-on difference must not be above the switch-off one (for the
    // flow minimum not below it).
    const char* const kleiner = "Diff. Ein nicht kleiner oder gleich Diff. Aus";
    const char* const groesser = "Diff. Ein nicht größer oder gleich Diff. Aus";
    r700FunkRahmen::LiesSatzGeprueft(
        ctx, *this, Glieder().satz, pos,
        {{&p.RaumDEin, &p.RaumDAus, false, &p.RaumDAus, PTR_("wenn Normalbetrieb und T.Raum"), kleiner},
         {&p.AbsRaumDEin, &p.AbsRaumDAus, false, &p.AbsRaumDAus, PTR_("wenn Absenkbetrieb und T.Raum"),
          kleiner},
         {&p.VLDEin, &p.VLDAus, true, &p.VLDAus, PTR_("wenn T.Vorlauf"), groesser},
         {&p.AussenDEin, &p.AussenDAus, false, &p.AussenDAus, PTR_("wenn T.Außen"), kleiner},
         {&p.AbsAussenDEin, &p.AbsAussenDAus, false, &p.AbsAussenDAus, PTR_("wenn Absenkbetrieb und T.Außen"),
          kleiner},
         {&p.VLMaxDEin, &p.VLMaxDAus, false, &p.VLMaxDAus, PTR_("wenn T.Vorlauf"), kleiner}});
    UpdateEinVarStates();
}

void r700FunkHeizkreis::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadGlieder(in, Glieder());
    // Outputs that older files did not have start hidden.
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    if (!(version >= d2aVersion(1, 0, 2)))
        GetAusgang(AnfST).SetShowPin(false);
    if (!(version >= d2aVersion(1, 0, 10)))
        GetAusgang(VzzFrost).SetShowPin(false);
    if (!(version >= d2aVersion(1, 0, 20))) {
        GetAusgang(RaumNorm).SetShowPin(false);
        GetAusgang(RaumAbs).SetShowPin(false);
    }
    UpdateEinVarStates();
}

void r700FunkHeizkreis::ZuText(DokuTextFile& doku) const
{
    const r700HzParameter& p = m_P;
    const auto zeile = [&doku](int32_t spalte, const char* label, const Wert& wert) {
        doku.AddValue(spalte, ZOTr(label), wert.GetTextZahlEh());
    };
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, _("Betrieb"), p.Betrieb.GetText());
    doku.AddHeading(0, _("Raumtemperatur"), true);
    zeile(1, PTRNC_("16", "T.Raum Absenk"), p.RaumAbsenk);
    zeile(1, PTRNC_("16", "T.Raum Normal"), p.RaumNormal);
    doku.AddHeading(0, ZOTr("Außentemperatur"), true);
    zeile(1, PTRNCCC_("16", "20", "22", "Vorhaltezeit"), p.Vorhaltezeit);
    doku.AddHeading(1, _("Mittelwert-Zeit"), true);
    zeile(2, PTR_("für Vorlaufregelung"), p.MWVorlauf);
    zeile(2, PTR_("für Abschaltung"), p.MWAbschalt);

    doku.AddHeading(0, _("Vorlauftemp. - Heizkurve"), true);
    const bool aussen = p.Regelung.GetWert() == 1;
    doku.AddValue(1, _("Regelung"), p.Regelung.GetText());
    if (aussen)
        doku.AddValue(1, _("Heizkurve"), p.Heizk.GetText());
    zeile(1, PTR_("Raumeinfluss"), p.Raumeinfl);
    zeile(1, PTR_("Einschaltüberhöhung"), p.Einschltueh);
    if (!aussen) {
        zeile(1, "T.Vorlauf Absenk", p.plus10);
        zeile(1, "T.Vorlauf Normal", p.minus20);
    } else if (p.Heizk.GetWert() != 0) {
        zeile(1, PTR_("Steilheit"), p.Steilheit);
    } else {
        zeile(1, "T.Vorlauf +10°C", p.plus10);
        zeile(1, "T.Vorlauf -20°C", p.minus20);
    }
    zeile(1, PTR_("Niveau"), p.Niveau);
    zeile(1, PTR_("T.Vorlauf Max"), p.Max);
    zeile(1, PTR_("T.Vorlauf Min"), p.Min);
    zeile(1, PTR_("T.Vorlauf Min Normal"), p.MinNormal);
    if (GetEingang(HeizVLExt).IsBenutzt() && !GetEingang(TVLExt).IsBenutzt()) {
        doku.AddHeading(0, _("Vorlauftemp. - Extern"), true);
        zeile(1, PTR_("T.Vorlauf Ext"), GetEingang(TVLExt).GetWert());
    }

    doku.AddHeading(0, _("Frostschutz"), true);
    zeile(1, PTR_("T.Außen MwR <"), p.AussenMWr);
    zeile(1, PTR_("T.Vorlauf Ist <"), p.VorlIst);
    zeile(1, PTR_("T.Raum Frost"), p.RaumFrost);
    doku.AddHeading(1, _("Umschalten von Normal- auf Absenkbetrieb"), true);
    zeile(2, PTR_("Verzögerung Frostschutz"), p.VerzFrost);
    doku.AddHeading(0, _("Mischer"), true);
    zeile(1, PTR_("Regelgeschwindigkeit"), p.Regelgeschw);

    doku.AddHeading(0, _("Abschaltbedingungen"), true);
    if (GetEingang(RT).IsBenutzt()) {
        r700FunkRahmen::ZuTextSchalter(doku, PTR_("wenn Normalbetrieb und T.Raum"), PTR_("Ist > Soll"),
                                       p.RaumIstGrSoll,
                                       {{"Diff. Ein", &p.RaumDEin}, {"Diff. Aus", &p.RaumDAus}});
        r700FunkRahmen::ZuTextSchalter(doku, PTR_("wenn Absenkbetrieb und T.Raum"), PTR_("Ist > Soll"),
                                       p.AbsRaumIstGrSoll,
                                       {{"Diff. Ein", &p.AbsRaumDEin}, {"Diff. Aus", &p.AbsRaumDAus}});
    }
    r700FunkRahmen::ZuTextSchalter(doku, PTR_("wenn T.Vorlauf"), PTR_("Soll < Min"), p.VLSollKlMin,
                                   {{"Diff. Ein", &p.VLDEin}, {"Diff. Aus", &p.VLDAus}});
    if (GetEingang(AT).IsBenutzt()) {
        r700FunkRahmen::ZuTextSchalter(doku, PTR_("wenn T.Außen"), PTR_("MWa > Max"), p.AussenMWaGrMax,
                                       {{PTR_("T.Außen Max"), &p.AussenMax},
                                        {"Diff. Ein", &p.AussenDEin},
                                        {"Diff. Aus", &p.AussenDAus}});
        r700FunkRahmen::ZuTextSchalter(doku, PTR_("wenn Absenkbetrieb und T.Außen"), PTR_("MWa > Max"),
                                       p.AbsAussenIstGrMin,
                                       {{PTR_("T.Außen Max"), &p.AbsAussenMax},
                                        {"Diff. Ein", &p.AbsAussenDEin},
                                        {"Diff. Aus", &p.AbsAussenDAus}});
    }
    if (GetEingang(VLT).IsBenutzt())
        r700FunkRahmen::ZuTextSchalter(doku, PTR_("wenn T.Vorlauf"), PTR_("Ist > Max"), p.VLIstGrMax,
                                       {{"Diff. Ein", &p.VLMaxDEin}, {"Diff. Aus", &p.VLMaxDAus}});
    doku.AddHeading(1, _("wenn Heizkreispumpe = Aus"), true);
    doku.AddValue(2, _("Mischer"), p.MischerAus.GetText());
    doku.AddHeading(1, _("wenn Freigabe Mischer = Aus"), true);
    doku.AddValue(2, _("Mischer"), p.FgMischerAus.GetText());
}

bool r700FunkHeizkreis::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkHeizkreis, r700DlgHeizkreis, &r700DlgHeizkreis::FunkToDlg,
                                        &r700DlgHeizkreis::DlgToFunk>(*this, 410, true);
}
