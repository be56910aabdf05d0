// The pump group: members, pins, record (the image order differs from the
// element's), project element, documentation and dialog.
#include "Rgl700/devices/VexaGePgk.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

// Models a pump group with a mixer: four inputs, nine outputs and the settings for pump, mixer and
// blocking protection. Glieder lists the members in element order and in image order, and the
// loaders, the text and the dialog take them from there. The speed quantity decides unit and range
// of the speed input and the scaling values, so each loader reads and applies it before those. In
// the dialog the same adaptation runs through a scratch device whenever the quantity row changes.
wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGePgk, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGePgk, r700DlgVexaGeraet);

using r700FunkRahmen::Feld;

// Automatic is 0 here but 2 in r700PgkPuBetr, which is why IsInBetrieb tests the two against
// different numbers.
const char* const r700PgkMiBetr::Labels[4] = {PTR_("Automatik"), PTR_("Hand/Auf"), PTR_("Hand/Zu"),
                                              PTR_("Hand/Aus")};
// Shared wording for what the mixer does; the value is the index, so the order must stay.
const char* const r700PgkMisch::Labels[4] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"),
                                             PTR_("Unverändert"), PTR_("Regeln")};
const char* const r700PgkPuBetr::Labels[3] = {PTR_("Hand/Aus"), PTR_("Hand/Ein"), PTR_("Automatik")};
const char* const r700PgkPuStaBed::Labels[2] = {PTR_("Ist > Schwelle"), PTR_("Ist < Schwelle")};

namespace
{

using r700VexaGeRahmen::AusVarDef;
using r700VexaGeRahmen::EinVarDef;

// Each pin shows the variable's label.
const EinVarDef PgkEingaenge[r700VexaGePgk::AnzEV] = {
    {"Soll", PTRNCC_("20", "22", "Solltemperatur"), PTRNCC_("20", "22", "Solltemperatur"), "20", 2, 3, true},
    {PTRNCC_("16", "22", "Pumpe"), PTRNCC_("16", "22", "Pumpe"), PTRNCC_("16", "22", "Pumpe"), "16", 1, 2,
     true},
    {"Drehz", PTRNC_("20", "Drehzahl"), PTRNC_("20", "Drehzahl"), "20", 2, 3, false},
    {"Kuehl", PTRNC_("16", "Kühlen"), PTRNC_("16", "Kühlen"), "16", 1, 2, true},
};

// Soll and Drehz need a number with unit and range; the two remaining inputs are on/off values
// that start at 0 and take their key from the table.
Wert PgkEvVorlage(size_t i)
{
    switch (i) {
    case r700VexaGePgk::Soll:
        return Wert(L"Soll", 400, Einheit(1), {-2732, 20000}, S32);
    case r700VexaGePgk::Drehz:
        // Starts without a unit and with a wide range; SetDrzGr later gives it those of the chosen
        // quantity.
        return Wert(L"Drehz", 50, Einheit::dimlos, {-999999999, 1000000000}, S32);
    default:
        return WertAusEin(wxString::FromUTF8(PgkEingaenge[i].key), 0, S32);
    }
}

constexpr WertRange PgkTemp{-2732, 20000};
constexpr WertRange PgkProzent{-10000, 10000};
constexpr WertRange PgkAusEin{0, 1};

// Outputs 1 to 9; a value kind of 2 ("Aus / Ein") keeps an on/off value.
const AusVarDef PgkAusgaenge[r700VexaGePgk::AnzAV - 1] = {
    {"VL", PTR_("Vorlauftemperatur"), PTRCC_("16", "20", "Vorlauftemp."), true, 1, Einheit(1), PgkTemp},
    {"RL", PTRNC_("16", "Temperatur %d"), PTRNC_("16", "Temperatur %d"), true, 1, Einheit(1), PgkTemp, "16",
     2},
    r700VexaGeRahmen::DurchflussAus,
    {"Stb", PTRNC_("16", "STB aktiv"), PTRNC_("16", "STB aktiv"), false, 2, Einheit::dimlos, PgkAusEin},
    {"PuSta", PTRNCC_("16", "20", "Status Pumpe"), PTRNCC_("16", "20", "Status Pumpe"), false, 2,
     Einheit::dimlos, PgkAusEin},
    {"PuDrz", PTR_("Stellgröße Pumpe"), PTRC_("16", "Stellgr. Pumpe"), false, 1, Einheit(8), PgkProzent},
    {"MiP", PTRNC_("16", "Mischer 0 - 100%"), PTRNC_("16", "Mischer 0 - 100%"), false, 1, Einheit(8),
     PgkProzent},
    {"MiO", PTRNC_("16", "Mischer offen"), PTRNC_("16", "Mischer offen"), false, 2, Einheit::dimlos,
     PgkAusEin},
    {"MiG", PTR_("Mischer geschlossen"), PTRC_("16", "Mischer geschl."), false, 2, Einheit::dimlos,
     PgkAusEin},
};

r700VexaGePgk& Pgk(r700VexaGeraet& g)
{
    return static_cast<r700VexaGePgk&>(g);
}

} // namespace

// Inputs and outputs are created from the tables with this device as their owner. Row i of the
// input table becomes input i, so the table has to follow the order of the input constants.
r700VexaGePgk::r700VexaGePgk(bool pinsNow)
    : Modell(Typ), m_EV(r700FunkRahmen::Reihe<AnzEV>([this](size_t i) {
          return r700VexaGeRahmen::NeueEinVar(this, int32_t(i), PgkEingaenge[i], PgkEvVorlage(i));
      })),
      m_AV(r700VexaGeRahmen::NeueAusVars(this, PgkAusgaenge))
{
    if (pinsNow)
        SetPins();
    // Lists automatic first, then Hand/Aus and Hand/Ein. An entry's position therefore differs
    // from its value, which matters wherever a row's selection is read.
    m_PuBetr.SetMask({2, 0, 1});
}

// Members are copied one by one; speed quantity, scaling, threshold and manual speed come with
// r700VexaGePumpe(src). A member added to the class must be added here, or copies lose its value.
// The pins are set at the end, when the copied variables exist.
r700VexaGePgk::r700VexaGePgk(const r700VexaGePgk& src, d2aCloneOptions options, d2aRefMap* refs)
    : Modell(src, options, refs), r700VexaGePumpe(src), m_EV(r700VexaGeRahmen::KopieVars(this, src.m_EV)),
      m_VlsTyp(src.m_VlsTyp), m_MiMod(src.m_MiMod), m_MiGe(src.m_MiGe), m_MiLz(src.m_MiLz),
      m_MiLzBg(src.m_MiLzBg), m_MiStb(src.m_MiStb), m_MiPuAus(src.m_MiPuAus), m_BsPu(src.m_BsPu),
      m_BsMi(src.m_BsMi), m_BsIv(src.m_BsIv), m_PuStaBed(src.m_PuStaBed), m_PuBetr(src.m_PuBetr),
      m_MiBetr(src.m_MiBetr), m_AV(r700VexaGeRahmen::KopieVars(this, src.m_AV))
{
    SetPins();
}

r700VexaGePgk::~r700VexaGePgk() = default;

r700FunkGlieder r700VexaGePgk::Glieder() const
{
    // The lists need writable pointers, because the loaders fill the members through them. Callers
    // that hold a const device must only read.
    auto& g = const_cast<r700VexaGePgk&>(*this);
    r700FunkGlieder glieder = KanalGlieder();
    // The order of the project element, with the quantity first. LoadMembers reads that one ahead
    // and names it to LoadWerte as done.
    glieder.werte = {&g.m_DrzGr,    &g.m_VlsTyp,    &g.m_MiMod,   &g.m_MiGe,   &g.m_MiLz,
                     &g.m_MiLzBg,   &g.m_MiStb,     &g.m_MiPuAus, &g.m_BsPu,   &g.m_BsMi,
                     &g.m_BsIv,     &g.m_DrzS1,     &g.m_DrzS2,   &g.m_PwmS1,  &g.m_PwmS2,
                     &g.m_PuStaBed, &g.m_PuStaSchw, &g.m_PuBetr,  &g.m_HndDrz, &g.m_MiBetr};
    // The record: the pump status before the quantity, each scaling input
    // value followed by its target value.
    glieder.satz = {Feld(g.m_VlsTyp), Feld(g.m_MiMod),  Feld(g.m_MiGe),     Feld(g.m_MiLz),
                    Feld(g.m_MiLzBg), Feld(g.m_MiStb),  Feld(g.m_MiPuAus),  Feld(g.m_BsPu),
                    Feld(g.m_BsMi),   Feld(g.m_BsIv),   Feld(g.m_PuStaBed), Feld(g.m_PuStaSchw),
                    Feld(g.m_DrzGr),  Feld(g.m_DrzS1),  Feld(g.m_PwmS1),    Feld(g.m_DrzS2),
                    Feld(g.m_PwmS2),  Feld(g.m_PuBetr), Feld(g.m_HndDrz),   Feld(g.m_MiBetr)};
    // The variables follow the 20 settings: inputs at positions 20 to 23, then the outputs. No
    // field names a first version, unlike in the heating rod's record.
    for (r700EinVarVexaGe& ev : g.m_EV)
        glieder.satz.push_back(Feld(ev));
    for (r700AusVarVexaGe& av : g.m_AV)
        glieder.satz.push_back(Feld(av));
    return glieder;
}

void r700VexaGePgk::SetPins()
{
    r700VexaGeRahmen::TabellenPins(*this, PgkEingaenge, PgkAusgaenge);
}

// Besides the two scaling values, the fixed value of the speed input follows the quantity, because
// it is given in the same unit.
void r700VexaGePgk::SetDrzGr(const r700WertFktGr& fktGr)
{
    r700VexaGeRahmen::SetzeDrzGr(m_DrzGr, fktGr, {&m_EV[Drehz].GetWert(), &m_DrzS1, &m_DrzS2});
}

// True when the pump or the mixer is off automatic. Pump 2 with mixer 0 gives false; pump 2 with
// mixer 3 (Hand/Aus) gives true.
bool r700VexaGePgk::IsInBetrieb() const
{
    return m_PuBetr.GetWert() != 2 || m_MiBetr.GetWert() != 0;
}

// Reads the link, then the record in two parts, moving pos along. Glieder points into this object,
// so reading the fields sets the members.
void r700VexaGePgk::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    const r700FunkGlieder glieder = Glieder();
    // The quantity brings the unit and range its scaling values are read in.
    constexpr size_t nachDrzGr = 13;
    LiesEepromAnb(ctx, pos);
    // Positions 0 to 12, the last being m_DrzGr. A field inserted before it in the record would
    // need nachDrzGr raised by one.
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, 0, nachDrzGr, pos);
    // The call with its own value adapts the dependent values. Besides the scaling, the speed
    // input at position 22 is read after this.
    SetDrzGr(m_DrzGr);
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, nachDrzGr, glieder.satz.size(), pos);
    r700VexaGeRahmen::EepromEnde(start, pos, "r700VexaGePgk::LiesEeprom");
}

// Skips its own part during the attribute pass. Afterwards the order is link, quantity, remaining
// values, variables, because the later steps rely on units set by the earlier ones.
void r700VexaGePgk::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700VexaGeraet::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    const r700FunkGlieder glieder = Glieder();
    r700VexaGeRahmen::LoadKopf(in, *this);
    // The quantity follows the link in its place and gives the scaling
    // values their unit and range before they are read.
    r700FunkRahmen::LoadErst(in, m_DrzGr);
    SetDrzGr(m_DrzGr);
    r700VexaGeRahmen::LoadWerte(in, glieder, {&m_DrzGr});
    // The fixed value of the speed input comes with the variables, so it too is read after
    // SetDrzGr.
    r700VexaGeRahmen::LoadVariablen(in, glieder);
    // Runs last, once the variables are loaded.
    Relayout();
}

void r700VexaGePgk::ZuText(DokuTextFile& doc) const
{
    // Translates the label when it is called, so callers pass the untranslated text; value texts
    // go out as they are.
    const auto zeile = [&doc](int spalte, const char* label, const wxString& text) {
        doc.AddValue(spalte, ZOTr(label), text);
    };
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    doc.SetAlign(true, false);
    zeile(0, PTR_("Durchflusssensor"), m_VlsTyp.GetText());
    doc.AddHeading(0, _("Mischerregelung"), true);
    // A connected setpoint input overrules the fixed value, so that value is printed only for an
    // unused input. The speed input value below is treated the same way.
    if (!m_EV[Soll].IsBenutzt())
        zeile(1, PTRNCC_("20", "22", "Solltemperatur"), m_EV[Soll].GetWert().GetTextZahlEh());
    zeile(1, "Modus", m_MiMod.GetText());
    zeile(1, PTR_("Regelgeschwindigkeit"), m_MiGe.GetTextZahlEh());
    zeile(1, "Laufzeit", m_MiLz.GetTextZahlEh());
    zeile(1, "Laufzeitbegrenzung", m_MiLzBg.GetText());
    doc.AddHeading(0, _("wenn STB aktiv"), true);
    zeile(1, PTRNCC_("16", "22", "Mischer"), m_MiStb.GetText());
    doc.AddHeading(0, _("wenn Pumpe = Aus"), true);
    zeile(1, PTRNCC_("16", "22", "Mischer"), m_MiPuAus.GetText());
    doc.AddHeading(0, _("Blockierschutz"), true);
    zeile(1, PTRNCC_("16", "22", "Pumpe"), m_BsPu.GetText());
    zeile(1, PTRNCC_("16", "22", "Mischer"), m_BsMi.GetText());
    zeile(1, "Intervallzeit", m_BsIv.GetTextZahlEh());
    doc.AddHeading(0, ZOTr("PWM") + " / " + ZOTr("Drehzahl"), true);
    zeile(1, "Eingangsgröße", m_DrzGr.GetText());
    if (!m_EV[Drehz].IsBenutzt())
        zeile(1, PTR_("Eingangswert"), m_EV[Drehz].GetWert().GetTextZahlEh());
    zeile(1, "Skalierung", m_DrzS1.GetTextZahlEh() + " : " + m_PwmS1.GetTextZahlEh());
    // Second scaling point, printed under the first without a label of its own.
    doc.AddValue(1, wxString(), m_DrzS2.GetTextZahlEh() + " : " + m_PwmS2.GetTextZahlEh());
    doc.AddHeading(0, _("Status Pumpe"), true);
    zeile(1, "EIN wenn", m_PuStaBed.GetText());
    zeile(1, "Schwelle", m_PuStaSchw.GetTextZahlEh());
    wxString pumpe = m_PuBetr.GetText();
    // Value 1 is Hand/Ein, the only mode in which the manual speed applies.
    if (m_PuBetr.GetWert() == 1)
        pumpe << " (" << m_HndDrz.GetTextZahlEh() << ")";
    zeile(0, "Betrieb Pumpe", pumpe);
    zeile(0, PTR_("Betrieb Mischer"), m_MiBetr.GetText());
    // Resets the alignment for whatever is added to doc next.
    doc.SetAlign(false, false);
}

// ---------------------------------------------------------------- dialog

r700DlgVexaGePgk::r700DlgVexaGePgk() = default;

r700DlgVexaGePgk::r700DlgVexaGePgk(wxWindow* parent) : Dialog(parent)
{
    CreatePropGrid();
    // Ahead of the base's handler, which sees the event after it.
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700DlgVexaGePgk::OnPropertyChanged, this);
}

// Builds the rows from a template device that lives only during this call. The lambdas take the
// device as an argument, so they don't refer to the template. The row names are lookup keys for
// UpdatePropStates and OnPropertyChanged and must match there.
void r700DlgVexaGePgk::CreatePropGrid()
{
    using G = r700VexaGeraet;
    const d2aSmrtPtr<r700VexaGePgk> vorlage(new r700VexaGePgk);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700VexaGeRahmen::NeueEinVarGruppen(*this, glieder.ev);

    // The first row has no heading, so it is placed under a category with an empty label; the
    // heating rod passes null here.
    r700GeraetZeilenBau bau(*this, m_Zeilen, m_Nr,
                            m_PGParam->Append(new wxPropertyCategory(wxString(), "WPgk")));
    bau.Wahl(PTR_("Durchflusssensor"), "WVlsTyp", [](G& g) -> WertEnum& { return Pgk(g).GetVlsTyp(); });
    bau.Kategorie(PTRNC_("22", "Mischerregelung"));
    bau.Zahl(
        PTRNCC_("20", "22", "Solltemperatur"), "WSolltemp",
        [](G& g) -> Wert& { return Pgk(g).GetEingang(r700VexaGePgk::Soll).GetWert(); }, true);
    bau.Wahl("Modus", "WMischModus", [](G& g) -> WertEnum& { return Pgk(g).GetMiMod(); });
    bau.Zahl(PTR_("Regelgeschw."), "WMiRegGeschw", [](G& g) -> Wert& { return Pgk(g).GetMiGe(); });
    bau.Zahl("Laufzeit", "WMischLaufz", [](G& g) -> Wert& { return Pgk(g).GetMiLz(); });
    bau.Wahl("Laufzeitbegrenzung", "WMischLfzBegr", [](G& g) -> WertEnum& { return Pgk(g).GetMiLzBg(); });
    bau.Kategorie("wenn STB aktiv");
    bau.Wahl(PTRNCC_("16", "22", "Mischer"), "WMischStb",
             [](G& g) -> WertEnum& { return Pgk(g).GetMiStb(); });
    bau.Kategorie("wenn Pumpe = Aus");
    bau.Wahl(PTRNCC_("16", "22", "Mischer"), "WMischPumpAus",
             [](G& g) -> WertEnum& { return Pgk(g).GetMiPuAus(); });
    bau.Kategorie("Blockierschutz");
    bau.Wahl(PTRNCC_("16", "22", "Pumpe"), "WBsPumpe", [](G& g) -> WertEnum& { return Pgk(g).GetBsPu(); });
    bau.Wahl(PTRNCC_("16", "22", "Mischer"), "WBsMisch", [](G& g) -> WertEnum& { return Pgk(g).GetBsMi(); });
    bau.Zahl("Intervallzeit", "WBsInterv", [](G& g) -> Wert& { return Pgk(g).GetBsIv(); });
    const wxString pwm = ZOTr("PWM") + " / " + ZOTr("Drehzahl");
    // The category is kept because the scaling rows are added with it as an argument.
    wxPGProperty* drehzahl = bau.Kategorie(pwm, pwm);
    bau.Wahl("Eingangsgröße", "WFktGrDrz", [](G& g) -> WertEnum& { return Pgk(g).GetDrzGr(); });
    bau.Zahl(
        PTR_("Eingangswert"), "WDrzWert",
        [](G& g) -> Wert& { return Pgk(g).GetEingang(r700VexaGePgk::Drehz).GetWert(); }, true);
    r700VexaGeRahmen::PumpenSkalierung<r700VexaGePgk>(bau, drehzahl);
    bau.Kategorie(PTRNCC_("16", "20", "Status Pumpe"));
    r700VexaGeRahmen::PumpenStatus<r700VexaGePgk>(bau);
    bau.Kategorie("Handbetrieb");
    bau.Wahl("Betrieb Pumpe", "WBetrPumpe", [](G& g) -> WertEnum& { return Pgk(g).GetPuBetr(); });
    bau.Zahl(PTR_("Stellgröße Pumpe"), "WHandDrehz", [](G& g) -> Wert& { return Pgk(g).GetHndDrz(); });
    bau.Wahl(PTR_("Betrieb Mischer"), "WBetrMisch", [](G& g) -> WertEnum& { return Pgk(g).GetMiBetr(); });
    bau.Ende();

    r700VexaGeRahmen::NeueAusVarGruppen(*this, glieder.av);
}

// The states are updated after the base has filled the rows, since they depend on what the rows
// show. Unlike in the heating rod's dialog, no category is hidden.
bool r700DlgVexaGePgk::Fuellen(const r700VexaGePgk& geraet)
{
    const bool ok = Dialog::Fuellen(geraet);
    UpdatePropStates();
    return ok;
}

void r700DlgVexaGePgk::UpdatePropStates()
{
    // The row lookups below are used without a null check, so the rows must have been built.
    if (!m_Nr.Gebaut())
        return;
    using r700VexaGeRahmen::GruppeGespeist;
    // A fed input supplies the setpoint, which leaves the fixed value without effect, so its row
    // is locked. The speed value follows the same rule.
    GetWertZeile("WSolltemp")->EnableContent(!GruppeGespeist(*this, r700VexaGePgk::Soll));
    GetWertZeile("WDrzWert")->EnableContent(!GruppeGespeist(*this, r700VexaGePgk::Drehz));
    // Only "Hand/Ein" runs the pump at the manual value.
    const d2aSmrtPtr<r700VexaGePgk> vorlage(new r700VexaGePgk);
    // GetWertAt translates the selected entry into the enum's value by the template's mask {2, 0,
    // 1}. Hand/Ein is the third entry but has value 1; testing the position for 1 would pick
    // Hand/Aus.
    GetWertZeile("WHandDrehz")
        ->EnableContent(GetEnumZeile("WBetrPumpe")->GetWertAt(vorlage->GetPuBetr()) == 1);
}

void r700DlgVexaGePgk::OnPropertyChanged(wxPropertyGridEvent& event)
{
    // Done ahead of the return below, so the base's handler is reached even for events ignored
    // here.
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (!row || !m_Nr.Gebaut())
        return;
    if (row->GetName() == "WFktGrDrz") {
        // Converts on a scratch device, so the edited device stays as it is. The new quantity and
        // the three values now in the rows go in, SetDrzGr gives the values the new unit and
        // range, and they are shown again.
        const d2aSmrtPtr<r700VexaGePgk> temp(new r700VexaGePgk);
        WertProperty* wert = GetWertZeile("WDrzWert");
        WertProperty* s1 = GetWertZeile("WDrzSkal1");
        WertProperty* s2 = GetWertZeile("WDrzSkal2");
        GetEnumZeile("WFktGrDrz")->GetWert(temp->GetDrzGr());
        // Read before SetDrzGr runs; otherwise the template's defaults would be adapted and would
        // replace what the user typed.
        wert->GetWert(temp->GetEingang(r700VexaGePgk::Drehz).GetWert());
        s1->GetWert(temp->GetDrzS1());
        s2->GetWert(temp->GetDrzS2());
        // The row has already stored the quantity in temp, so this call serves only to adapt the
        // three dependent values.
        temp->SetDrzGr(temp->GetDrzGr());
        wert->SetWert(temp->GetEingang(r700VexaGePgk::Drehz).GetWert());
        s1->SetWert(temp->GetDrzS1());
        s2->SetWert(temp->GetDrzS2());
    } else if (row->GetName() == "WBetrPumpe") {
        // Only this choice changes which rows are open, as it decides whether the manual speed can
        // be edited.
        UpdatePropStates();
    }
}
