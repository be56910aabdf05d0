// The meter blocks' readings, their record fields, documentation and rows.
#include "Rgl700/functions/FunkZaehlerstand.h"

#include "Rgl700/functions/FunkDlgRahmen.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <wx/propgrid/propgrid.h>

namespace
{

// The gaps of the record the controller keeps for itself, written empty.
const uint8_t ZsNullen[24] = {};

} // namespace

r700Zaehlerstand::r700Zaehlerstand(Einheit eh, int32_t min)
    : m_ZsG("ZsG", 0, eh, {min, INT32_MAX}, S32), m_ZsJ("ZsJ", 0, eh, {min, INT32_MAX}, S32),
      m_ZsVj("ZsVj", 0, eh, {min, INT32_MAX}, S32)
{
}

void r700Zaehlerstand::Werte(r700FunkGlieder::WertListe& werte)
{
    for (WertBase* wert : {&m_ZsDt, &m_ZsZt, &m_ZsG, &m_ZsJ, &m_ZsVj, &m_BtrG, &m_BtrJ, &m_BtrVj})
        werte.push_back(wert);
}

void r700Zaehlerstand::Felder(r700FunkGlieder::SatzListe& satz)
{
    using r700FunkRahmen::Feld;
    using r700FunkRahmen::Fest;
    satz.insert(satz.end(), {Feld(m_ZsG), Fest(ZsNullen, 24), Feld(m_ZsVj), Feld(m_ZsJ), Feld(m_BtrG),
                             Fest(ZsNullen, 24), Feld(m_BtrVj), Feld(m_BtrJ)});
}

void r700Zaehlerstand::DatumFelder(r700FunkGlieder::SatzListe& satz)
{
    satz.push_back(r700FunkRahmen::Feld(m_ZsDt, VersionDatum));
    satz.push_back(r700FunkRahmen::Feld(m_ZsZt, VersionDatum));
}

void r700Zaehlerstand::SetEhRange(Einheit eh, const WertRange& range)
{
    m_ZsG.SetEhRange(eh, range);
    m_ZsJ.SetEhRange(m_ZsG);
    m_ZsVj.SetEhRange(m_ZsG);
}

void r700Zaehlerstand::ZuText(DokuTextFile& doku) const
{
    doku.AddValue(0, ZOTr("Gesamtzählerstand"), m_ZsG.GetTextZahlEh());
    doku.AddValue(0, ZOTr("Gesamtbetrag"), m_BtrG.GetTextZahlEh());
}

namespace
{
constexpr r700AusVarTyp ZsWert = r700AusVarTyp::KeinAusgang;
} // namespace

const r700FunkRahmen::EingangDef r700ZsReset = {PTRNCC_("16", "22", "Reset"),
                                                PTRNC_("16", "Zählerrücksetzung"),
                                                PTRNC_("16", "Zählerrücksetzung"),
                                                "16",
                                                1,
                                                1,
                                                true};
const r700FunkRahmen::EingangDef r700ZsPreis = {
    "Preis", PTRNC_("20", "Preis / Einheit"), PTRNC_("20", "Preis / Einheit"), "20", 2, 3, true};
const r700FunkRahmen::EingangDef r700ZsExtZ = {
    "ExtZ", PTR_("Externer Zählerstand"), PTRC_("16", "Ext. Zählerstand"), "16", 2, 1, false};
const r700FunkRahmen::EingangDef r700ZsMaxZS = {
    "MaxZS", "Maximaler Zählschritt", PTRC_("16", "Max. Zählschritt"), "16", 2, 3, false};

Wert r700ZsPreisWert()
{
    return Wert("Preis", 20000, Einheit(53), {-999999999, 1000000000}, S32);
}

Wert r700ZsMaxZSWert()
{
    return Wert("MaxZS", 0, Einheit(0), {-999999999, 1000000000}, S32);
}

const r700FunkRahmen::AusgangDef r700ZsAusgaenge[8] = {
    {"TagZS", PTR_("Tageszählerstand"), PTRC_("16", "Tages ZS"), ZsWert, true},
    {"VTagZS", PTR_("Vortageszählerstand"), PTRC_("16", "Vortages ZS"), ZsWert, false},
    {"WocheZS", PTR_("Wochenzählerstand"), PTRC_("16", "Wochen ZS"), ZsWert, true},
    {"VWocheZS", PTR_("Vorwochenzählerstand"), PTRC_("16", "Vorwochen ZS"), ZsWert, false},
    {"MonatZS", PTR_("Monatszählerstand"), PTRC_("16", "Monats ZS"), ZsWert, true},
    {"VMonatZS", PTR_("Vormonatszählerstand"), PTRC_("16", "Vormonats ZS"), ZsWert, false},
    {"JahrZS", PTR_("Jahreszählerstand"), PTRC_("16", "Jahres ZS"), ZsWert, true},
    {"VJahrZS", PTR_("Vorjahreszählerstand"), PTRC_("16", "Vorjahres ZS"), ZsWert, false},
};

const r700FunkRahmen::AusgangDef r700BtrAusgaenge[9] = {
    {"TagBetr", PTRNC_("16", "Tagesbetrag"), PTRNC_("16", "Tagesbetrag"), ZsWert, false},
    {"VTagBetr", PTRNC_("16", "Vortagesbetrag"), PTRNC_("16", "Vortagesbetrag"), ZsWert, false},
    {"WocheBetr", PTRNC_("16", "Wochenbetrag"), PTRNC_("16", "Wochenbetrag"), ZsWert, false},
    {"VWocheBetr", PTRNC_("16", "Vorwochenbetrag"), PTRNC_("16", "Vorwochenbetrag"), ZsWert, false},
    {"MonatBetr", PTRNC_("16", "Monatsbetrag"), PTRNC_("16", "Monatsbetrag"), ZsWert, false},
    {"VMonatBetr", PTRNC_("16", "Vormonatsbetrag"), PTRNC_("16", "Vormonatsbetrag"), ZsWert, false},
    {"JahrBetr", PTRNC_("16", "Jahresbetrag"), PTRNC_("16", "Jahresbetrag"), ZsWert, false},
    {"VJahrBetr", PTRNC_("16", "Vorjahresbetrag"), PTRNC_("16", "Vorjahresbetrag"), ZsWert, false},
    {"GesamtBetr", PTRNC_("16", "Gesamtbetrag"), PTRNC_("16", "Gesamtbetrag"), ZsWert, false},
};

const r700FunkRahmen::AusgangDef& r700ZaehlerAusgang(int32_t index, int32_t erste,
                                                     const r700FunkRahmen::AusgangDef* eigene,
                                                     const r700FunkRahmen::AusgangDef& gesamt)
{
    if (index < erste)
        return eigene[index];
    if (index < erste + 8)
        return r700ZsAusgaenge[index - erste];
    if (index == erste + 8)
        return gesamt;
    return r700BtrAusgaenge[index - erste - 9];
}

r700SimButtonListe r700ZaehlerSimButtons()
{
    r700SimButtonListe liste;
    AddSimButton(liste, std::make_shared<r700SimWertButtonImpuls>(ZOTr("Zähler rücksetzen")));
    return liste;
}

// ------------------------------------------------------------------- rows

void r700ZaehlerstandZeilen::Baue(r700ZeilenBau& bau, const Zugriff& zugriff)
{
    using Glied = Wert r700Zaehlerstand::*;
    const auto zahl = [&bau, &zugriff](const char* label, const char* name, Glied glied,
                                       wxPGProperty* unter = nullptr) {
        return bau.Zahl(
            label, name, [zugriff, glied](r700Funktion& f) -> Wert& { return zugriff(f).*glied; }, false,
            unter);
    };
    bau.Kategorie(PTRNC_("16", "Zählerstand"));
    WertProperty* datum = zahl(PTR_("seit TT.MM.JJJJ"), "WZaehlstDatum", &r700Zaehlerstand::m_ZsDt);
    zahl(PTRNC_("30", "Uhrzeit"), "WZaehlstDatum", &r700Zaehlerstand::m_ZsZt, datum);
    m_Jahr = zahl(PTR_("Jahreszählerstand"), "WZaehlstJahr", &r700Zaehlerstand::m_ZsJ);
    m_Vorjahr = zahl(PTR_("Vorjahreszählerstand"), "WZaehlstVorjahr", &r700Zaehlerstand::m_ZsVj);
    m_Gesamt = zahl("Gesamtzählerstand", "WZaehlstGesamt", &r700Zaehlerstand::m_ZsG);
    zahl(PTRNC_("16", "Jahresbetrag"), "WBetragJahr", &r700Zaehlerstand::m_BtrJ);
    zahl(PTRNC_("16", "Vorjahresbetrag"), "WBetragVorjahr", &r700Zaehlerstand::m_BtrVj);
    zahl(PTRNC_("16", "Gesamtbetrag"), "WBetragGesamt", &r700Zaehlerstand::m_BtrG);
}

bool r700ZaehlerstandZeilen::Lies(r700Zaehlerstand& zs) const
{
    return m_Gesamt && m_Gesamt->GetWert(zs.m_ZsG) && m_Jahr->GetWert(zs.m_ZsJ) &&
           m_Vorjahr->GetWert(zs.m_ZsVj);
}

void r700ZaehlerstandZeilen::Setze(const r700Zaehlerstand& zs) const
{
    m_Gesamt->SetWert(zs.m_ZsG);
    m_Jahr->SetWert(zs.m_ZsJ);
    m_Vorjahr->SetWert(zs.m_ZsVj);
}
