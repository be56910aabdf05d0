// The function quantities: which unit, range and offset a value takes from
// the quantity its owner holds, and the label tables of the value model's
// own enumerations.
#include "Rgl700/values/DataWert.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

// In these tables the position is the stored number, so 1 means "Ein", "Ja" or "Offen". Reordering
// entries would change the meaning of saved values.
const char* const WertAusEin::Labels[2] = {PTRNC_("Pin", "Aus"), PTRNC_("Pin", "Ein")};
const char* const WertNeinJa::Labels[2] = {PTR_("Nein"), PTR_("Ja")};
const char* const WertGeschlOffen::Labels[2] = {PTR_("Geschlossen"), PTR_("Offen")};
const char* const WertNormInv::Labels[2] = {"Normal", "Invers"};
const char* const WertRmfModus::Labels[4] = {PTR_("Zeit/Auto"), PTR_("Normal"), PTR_("Abgesenkt"),
                                             PTR_("Standby")};
const char* const r700VlsTyp::Labels[6] = {PTR_("VLS 1-15 (DN8)"),   PTR_("VLS 2-32 (DN10)"),
                                           PTR_("VLS 4-50 (DN15)"),  PTR_("VLS 5-85 (DN20)"),
                                           PTR_("VLS 9-150 (DN25)"), PTR_("VLS 14-240 (DN32)")};
// Runs in step with WertFktGrFktGrTabelle below: entry 4, "Temperatur °C", belongs to row 4 with
// unit 1. A new quantity needs the same position in both.
const char* const r700WertFktGr::Labels[52] = {
    PTR_("dimensionslos"),
    PTR_("dimensionslos(,1)"),
    PTRNC_("22", "Arbeitszahl"),
    PTR_("dimensionslos(,5)"),
    PTR_("Temperatur °C"),
    PTRNCC_("20", "22", "Solarstrahlung"),
    PTR_("Prozent"),
    PTRNC_("22", "Absolute Feuchte"),
    PTR_("Druck bar"),
    PTR_("Sekunden"),
    PTR_("Minuten"),
    PTR_("Stunden"),
    PTR_("Tage"),
    PTR_("Liter"),
    PTR_("Kubikmeter"),
    PTR_("Durchfluss l/min"),
    PTR_("Durchfluss l/h"),
    PTR_("Durchfluss l/d"),
    PTR_("Durchfluss m³/min"),
    PTR_("Durchfluss m³/h"),
    PTR_("Durchfluss m³/d"),
    PTR_("Leistung kW"),
    PTR_("Energie kWh"),
    PTR_("Energie MWh"),
    PTRNC_("16", "Spannung"),
    PTR_("Stromstärke mA"),
    PTR_("Widerstand"),
    PTR_("Anzahl Impulse"),
    PTR_("Geschwindigkeit km/h"),
    PTR_("Geschwindigkeit m/s"),
    PTR_("Euro"),
    PTR_("Dollar"),
    PTR_("Grad (Winkel)"),
    PTR_("Stromstärke A"),
    PTR_("Druck mbar"),
    PTR_("Druck Pa"),
    PTR_("CO2-Gehalt ppm"),
    PTRNC_("30", "Uhrzeit"),
    PTR_("Frequenz"),
    PTR_("Leistung W"),
    PTR_("Länge m"),
    PTR_("Länge cm"),
    PTR_("Länge mm"),
    PTR_("Gewicht t"),
    PTR_("Gewicht kg"),
    PTR_("Gewicht g"),
    PTR_("Farbtemperatur"),
    PTR_("Beleuchtungsstärke"),
    PTR_("RMF"),
    PTR_("Radonkonzentration"),
    PTR_("Preis ct/kWh"),
    PTR_("Konzentration ppb"),
};
// The inverted form lies two entries on for the first two pairs but right behind its partner for
// the third, so no arithmetic finds it; the switches on this quantity name both numbers.
const char* const r700FktGrDigital::Labels[6] = {
    PTR_("Aus / Ein"),          PTR_("Nein / Ja"),           PTR_("Aus / Ein (invers)"),
    PTR_("Nein / Ja (invers)"), PTR_("Geschlossen / Offen"), PTR_("Geschlossen / Offen (invers)")};

namespace
{

// One quantity's unit number and limits. The limits count the unit's smallest steps: -2732 to
// 20000 in unit 1, which has one decimal, is -273.2 to 2000.0.
struct FktGrEintrag {
    int32_t eh;
    WertRange range;
    WertRange offset;
};

// A row of the quantity table, not a unit: that row's unit is 60, while unit 37 is a volume flow
// per minute.
constexpr int32_t Uhrzeit = 37;
// Leaves 0 as the sole value allowed; it also stands in as the range of an unknown quantity.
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
    // The single bounds check for the table lookups below. The row is static, so the pointer stays
    // valid; a null must be tested for by the caller.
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
    // After the report an unknown quantity counts as dimensionless, so callers get a usable unit.
    return zeile ? Einheit(zeile->eh) : Einheit(Einheit::dimlos);
}

WertRange r700GetFktGrRange(const r700WertFktGr& fktGr)
{
    // As an example, row 9 ends at 86399 seconds, which a value with that maximum shows as
    // 23:59:59.
    const FktGrEintrag* zeile = FktGrZeile(fktGr);
    return zeile ? zeile->range : OhneOffset;
}

Einheit r700GetFktGrOffsetEinh(const r700WertFktGr& fktGr)
{
    const int32_t i = fktGr.GetWert();
    // 20.0 °C plus an offset is still a temperature, but the offset itself is a difference, here
    // in unit 7. That unit has one decimal like °C, so row 4's limit of 2000 means 200.0 K.
    // Numbers outside the table fall through and are reported by the call below.
    if (i == 4 || i == 48)
        return Einheit(7);
    return r700GetFktGrEinh(fktGr);
}

WertRange r700GetFktGrOffsetRange(const r700WertFktGr& fktGr)
{
    const FktGrEintrag* zeile = FktGrZeile(fktGr);
    if (!zeile)
        return OhneOffset;
    // Asking for the offset of a time is reported, yet the answer stays well defined: the row
    // holds 0 to 0.
    if (fktGr.GetWert() == Uhrzeit)
        wxFAIL_COND_MSG("fktGr != 37", "r700GetFktGrOffsetRange: a time of day has no offset");
    return zeile->offset;
}

Einheit r700GetFktGrDigitalEinh(const r700FktGrDigital& fktGr)
{
    // The cases group the quantities as WertDigitalAny::CreateWertDigital does, and the default
    // matches too: unit 43 goes with WertAusEin. Change both together. The three units are the
    // ones Einheit::IsDigital accepts.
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
