// The function quantities: which unit, range and offset a value takes from
// the quantity its owner holds, and the label tables of the value model's
// own enumerations.
#include "Rgl700/values/DataWert.h"

#include <wx/debug.h>

const char* const WertAusEin::Labels[2] = {"Aus", "Ein"};
const char* const WertNeinJa::Labels[2] = {"Nein", "Ja"};
const char* const WertGeschlOffen::Labels[2] = {"Geschlossen", "Offen"};
const char* const WertNormInv::Labels[2] = {"Normal", "Invers"};
const char* const WertRmfModus::Labels[4] = {"Zeit/Auto", "Normal", "Abgesenkt", "Standby"};
const char* const r700VlsTyp::Labels[6] = {"VLS 1-15 (DN8)",  "VLS 2-32 (DN10)",  "VLS 4-50 (DN15)",
                                           "VLS 5-85 (DN20)", "VLS 9-150 (DN25)", "VLS 14-240 (DN32)"};
const char* const r700WertFktGr::Labels[52] = {
    "dimensionslos",
    "dimensionslos(,1)",
    "Arbeitszahl",
    "dimensionslos(,5)",
    "Temperatur °C",
    "Solarstrahlung",
    "Prozent",
    "Absolute Feuchte",
    "Druck bar",
    "Sekunden",
    "Minuten",
    "Stunden",
    "Tage",
    "Liter",
    "Kubikmeter",
    "Durchfluss l/min",
    "Durchfluss l/h",
    "Durchfluss l/d",
    "Durchfluss m³/min",
    "Durchfluss m³/h",
    "Durchfluss m³/d",
    "Leistung kW",
    "Energie kWh",
    "Energie MWh",
    "Spannung",
    "Stromstärke mA",
    "Widerstand",
    "Anzahl Impulse",
    "Geschwindigkeit km/h",
    "Geschwindigkeit m/s",
    "Euro",
    "Dollar",
    "Grad (Winkel)",
    "Stromstärke A",
    "Druck mbar",
    "Druck Pa",
    "CO2-Gehalt ppm",
    "Uhrzeit",
    "Frequenz",
    "Leistung W",
    "Länge m",
    "Länge cm",
    "Länge mm",
    "Gewicht t",
    "Gewicht kg",
    "Gewicht g",
    "Farbtemperatur",
    "Beleuchtungsstärke",
    "RMF",
    "Radonkonzentration",
    "Preis ct/kWh",
    "Konzentration ppb",
};
const char* const r700FktGrDigital::Labels[6] = {"Aus / Ein",           "Nein / Ja",
                                                 "Aus / Ein (invers)",  "Nein / Ja (invers)",
                                                 "Geschlossen / Offen", "Geschlossen / Offen (invers)"};

namespace
{

struct FktGrEintrag {
    int32_t eh;
    WertRange range;
    WertRange offset;
};

constexpr int32_t Uhrzeit = 37;
constexpr WertRange OhneOffset{0, 0};

// Indexed by the quantity; the offset unit is the quantity's own unit but
// for the temperatures, whose offsets are differences in kelvin.
const FktGrEintrag WertFktGrFktGrTabelle[r700WertFktGr::Anz] = {
    {0, {-999999999, 1000000000}, {-10000, 10000}},
    {58, {-999999999, 1000000000}, {-10000, 10000}},
    {24, {-999999999, 1000000000}, {-30000, 30000}},
    {53, {-999999999, 1000000000}, {-30000, 30000}},
    {1, {-2732, 20000}, {-2000, 2000}},
    {2, {0, 2000}, {-200, 200}},
    {8, {-10000, 10000}, {-1000, 1000}},
    {52, {0, 10000}, {-1000, 1000}},
    {23, {-10000, 10000}, {-10000, 10000}},
    {4, {0, 86399}, {-21599, 21599}},
    {5, {0, 10079}, {-5759, 5759}},
    {15, {0, 10000}, {-1000, 1000}},
    {16, {0, 3660}, {-366, 366}},
    {19, {0, 10000}, {-1000, 1000}},
    {28, {0, 1000}, {-100, 100}},
    {22, {0, 30000}, {-100, 100}},
    {3, {0, 30000}, {-3000, 3000}},
    {35, {0, 10000}, {-1000, 1000}},
    {37, {0, 10000}, {-1000, 1000}},
    {38, {0, 10000}, {-1000, 1000}},
    {39, {0, 10000}, {-1000, 1000}},
    {10, {-30000, 30000}, {-10000, 10000}},
    {11, {-10000, 10000}, {-1000, 1000}},
    {12, {-10000, 10000}, {-1000, 1000}},
    {13, {0, 30000}, {-5000, 5000}},
    {14, {0, 10000}, {-1000, 1000}},
    {18, {0, 10000}, {-1000, 1000}},
    {17, {0, 10000}, {-1000, 1000}},
    {20, {0, 250}, {-100, 100}},
    {36, {0, 10000}, {-1000, 1000}},
    {50, {-1000000, 1000000}, {-10000, 10000}},
    {51, {-1000000, 1000000}, {-10000, 10000}},
    {54, {-3600, 3600}, {-1800, 1800}},
    {63, {0, 10000}, {-100, 100}},
    {65, {-30000, 30000}, {-10000, 10000}},
    {66, {-30000, 30000}, {-10000, 10000}},
    {67, {0, 30000}, {-10000, 10000}},
    {60, {0, 1440}, OhneOffset},
    {21, {0, 25000}, {-2500, 2500}},
    {69, {-30000, 30000}, {-10000, 10000}},
    {26, {0, 30000}, {-1000, 1000}},
    {73, {0, 30000}, {-1000, 1000}},
    {27, {0, 30000}, {-1000, 1000}},
    {70, {0, 30000}, {-10000, 10000}},
    {71, {0, 30000}, {-1000, 1000}},
    {72, {0, 30000}, {-1000, 1000}},
    {74, {0, 30000}, {-1000, 1000}},
    {75, {0, 2000000}, {-30000, 30000}},
    {46, {65086, 197058}, {-50, 50}},
    {76, {0, 30000}, {-1000, 1000}},
    {77, {-100000000, 100000000}, {-30000, 30000}},
    {79, {0, 30000}, {-10000, 10000}},
};

// The quantity's row, or none (after the internal check) for a quantity
// outside the table.
const FktGrEintrag* FktGrZeile(const r700WertFktGr& fktGr)
{
    const int32_t i = fktGr.GetWert();
    if (i < 0 || i >= r700WertFktGr::Anz) {
        wxFAIL_COND_MSG("fktGr < r700WertFktGr::Anz", "unknown function quantity");
        return nullptr;
    }
    return &WertFktGrFktGrTabelle[i];
}

} // namespace

Einheit r700GetFktGrEinh(const r700WertFktGr& fktGr)
{
    const FktGrEintrag* zeile = FktGrZeile(fktGr);
    return zeile ? Einheit(zeile->eh) : Einheit(Einheit::dimlos);
}

WertRange r700GetFktGrRange(const r700WertFktGr& fktGr)
{
    const FktGrEintrag* zeile = FktGrZeile(fktGr);
    return zeile ? zeile->range : OhneOffset;
}

Einheit r700GetFktGrOffsetEinh(const r700WertFktGr& fktGr)
{
    const int32_t i = fktGr.GetWert();
    if (i == 4 || i == 48)
        return Einheit(7);
    return r700GetFktGrEinh(fktGr);
}

WertRange r700GetFktGrOffsetRange(const r700WertFktGr& fktGr)
{
    const FktGrEintrag* zeile = FktGrZeile(fktGr);
    if (!zeile)
        return OhneOffset;
    if (fktGr.GetWert() == Uhrzeit)
        wxFAIL_COND_MSG("fktGr != 37", "r700GetFktGrOffsetRange: a time of day has no offset");
    return zeile->offset;
}

Einheit r700GetFktGrDigitalEinh(const r700FktGrDigital& fktGr)
{
    switch (fktGr.GetWert()) {
    case 0:
    case 2:
        return Einheit(43);
    case 1:
    case 3:
        return Einheit(44);
    case 4:
    case 5:
        return Einheit(78);
    default:
        wxFAIL_COND_MSG("fktGr < 6", "r700GetFktGrDigitalEinh: unknown digital quantity");
        return Einheit(43);
    }
}
