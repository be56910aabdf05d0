// What the three meter blocks (heat meter, counter, energy counter) keep
// alike: the date and time from which their readings run, the total, year
// and previous-year readings and the same three amounts, under the same
// keys, in the same record layout, with the same dialog rows and the
// simulation's reset button.
#pragma once

#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/values/DataWert.h"

#include <functional>

class DokuTextFile;
class WertProperty;
class r700ZeilenBau;

class r700Zaehlerstand
{
public:
    // The data-format version that brought the date and time.
    static constexpr int32_t VersionDatum = 16;
    // 1 January 1900 and 31 December 2200, packed as year, month, day.
    static constexpr int32_t DatumMin = 0x076C0101;
    static constexpr int32_t DatumMax = 0x08980C1F;

    // The readings in unit eh from min up; the amounts have two decimals.
    r700Zaehlerstand(Einheit eh, int32_t min);

    // The values in the order of the project element: date, time, the
    // readings total, year, previous year, then the amounts alike.
    void Werte(r700FunkGlieder::WertListe& werte);
    // The readings' part of the record: total reading, 24 zero bytes,
    // previous-year and year readings, total amount, 24 zero bytes,
    // previous-year and year amounts.
    void Felder(r700FunkGlieder::SatzListe& satz);
    // Date and time, which images before VersionDatum lack.
    void DatumFelder(r700FunkGlieder::SatzListe& satz);
    // Unit and range of the total reading; the year readings take its.
    // Raw integers stay: only how they show changes.
    void SetEhRange(Einheit eh, const WertRange& range);
    // "Gesamtzählerstand" and "Gesamtbetrag", in column 0.
    void ZuText(DokuTextFile& doku) const;

    Wert m_ZsDt{"ZsDt", DatumMin, Einheit(Einheit::Datum), {DatumMin, DatumMax}, U32};
    Wert m_ZsZt{"ZsZt", 0, Einheit(Einheit::Uhr), {0, 1439}, U16};
    Wert m_ZsG;
    Wert m_ZsJ;
    Wert m_ZsVj;
    Wert m_BtrG{"BtrG", 0, Einheit(24), {INT32_MIN, INT32_MAX}, S32};
    Wert m_BtrJ{"BtrJ", 0, Einheit(24), {INT32_MIN, INT32_MAX}, S32};
    Wert m_BtrVj{"BtrVj", 0, Einheit(24), {INT32_MIN, INT32_MAX}, S32};
};

// The inputs the meters have alike: the counter reset and the price (all
// three), the external reading and its maximum step (the counters), and
// the own values of price and maximum step.
extern const r700FunkRahmen::EingangDef r700ZsReset;
extern const r700FunkRahmen::EingangDef r700ZsPreis;
extern const r700FunkRahmen::EingangDef r700ZsExtZ;
extern const r700FunkRahmen::EingangDef r700ZsMaxZS;
Wert r700ZsPreisWert();
Wert r700ZsMaxZSWert();

// The output variables all three meters have alike: the readings of the
// day to the previous year (then each meter its total), and the nine
// amounts of the day to the total.
extern const r700FunkRahmen::AusgangDef r700ZsAusgaenge[8];
extern const r700FunkRahmen::AusgangDef r700BtrAusgaenge[9];
// Output index of a meter whose readings start at index erste, its total
// at erste + 8 (gesamt) and its amounts after it.
const r700FunkRahmen::AusgangDef& r700ZaehlerAusgang(int32_t index, int32_t erste,
                                                     const r700FunkRahmen::AusgangDef* eigene,
                                                     const r700FunkRahmen::AusgangDef& gesamt);

// The meters' one simulation button, "Zähler rücksetzen".
r700SimButtonListe r700ZaehlerSimButtons();

// The dialog rows of the readings: the category "Zählerstand", the date
// with the time under it, then the year, previous-year and total readings
// and the amounts in the same order.
class r700ZaehlerstandZeilen
{
public:
    using Zugriff = std::function<r700Zaehlerstand&(r700Funktion&)>;

    void Baue(r700ZeilenBau& bau, const Zugriff& zugriff);
    // The three reading rows into the readings of zs, and back with their
    // new units; false when a row cannot be read.
    bool Lies(r700Zaehlerstand& zs) const;
    void Setze(const r700Zaehlerstand& zs) const;

    WertProperty* Gesamt() const { return m_Gesamt; }
    WertProperty* Jahr() const { return m_Jahr; }
    WertProperty* Vorjahr() const { return m_Vorjahr; }

private:
    WertProperty* m_Gesamt = nullptr;
    WertProperty* m_Jahr = nullptr;
    WertProperty* m_Vorjahr = nullptr;
};
