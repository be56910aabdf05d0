// Every label table of the enumeration classes of the current controller,
// value by value: a label moved to another value changes what the image
// and the project file mean to the user.
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataNetzwerk.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataWert.h"
#include "Rgl700/values/DataZeitProg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Holds what the loop in the test needs from one enumeration class. The classes are unrelated
// types, so their static functions are reached through plain function pointers; that lets a single
// array hold all of them and a single loop check them. The members are filled by position in Von,
// so a change of their order here has to be repeated in the braces there.
struct Tabelle {
    // Serves the failure messages alone. Nothing ties this text to the template argument given to
    // Von, so a copied entry has to be changed in both places, or a failure is reported under the
    // wrong class.
    const char* klasse;
    // Asked at run time for the number of values the class has. It is compared with the size of
    // the expected list first and then bounds the loop over the values.
    int32_t (*anz)();
    // Gives the text of one value. It can be a plain pointer because the lambda stored here
    // captures nothing.
    wxString (*label)(int32_t);
    // The expected texts, where the index is the value: the first entry belongs to value 0. A
    // value without a text still takes an entry, the empty string, or all later labels would move
    // down by one. In r700AusBetrieb the empty entry at 3 is what keeps "Hand" at 4. The strings
    // are compared as UTF-8 bytes, so the umlauts, "°" and "³" in this source have to reach the
    // compiled program as UTF-8.
    std::vector<std::string> labels;
};

// Builds the table entry for the class T, which has to offer a static GetEnumCount and a static
// GetText that accepts an int32_t. A class lacking either stops the build instead of failing the
// test. The list is taken by value, so the braces at the call become a vector that can be moved
// into the result.
template <class T> Tabelle Von(const char* klasse, std::vector<std::string> labels)
{
    // The address of GetEnumCount is taken directly, so its signature has to match the pointer: no
    // parameters, int32_t as result. GetText goes through a lambda instead, which needs just a
    // call with one int32_t to compile; further parameters with defaults or an overload would not
    // disturb it. T is a template parameter and not a captured variable, so the lambda still
    // converts to a function pointer.
    return {klasse, &T::GetEnumCount, [](int32_t wert) { return T::GetText(wert); }, std::move(labels)};
}

// Compares by position and not by searching for a text, because a text may occur twice in one
// class: "Durchfluss" stands at 6 and at 11 in r700EinMessgr. Two swapped labels therefore show up
// as two failures, one at each value, although the set of texts is unchanged.
TEST(WertLabelTabellen, EveryLabelAtItsValue)
{
    // The array takes its length from the entries, so a further class needs no count to be
    // adjusted. Long runs of empty strings are positions and must not be shortened: in
    // r700EingEinh they put "kW" at 10 and "L" at 19, and in r700ModbusFunktion the eight empty
    // entries from 7 to 14 make the number in "15 - Write multiple coils" agree with its value. In
    // r700WertZFZeitOffset the entry at 0 is empty, which puts "En+" at 2n-1 and "En-" at 2n, so
    // "E10-" is 20. WertRmfModus and r700SimRMFModus differ by the square brackets alone and are
    // listed separately for that reason.
    const Tabelle tabellen[] = {
        Von<r700EinTyp>("r700EinTyp", {"unbenutzt", "Digital", "Analog", "Impuls"}),
        Von<r700SensorTyp>("r700SensorTyp",
                           {"KTY (2kOhm)", "PT 1000", "RMF", "RMF PT", "QTX-8", "KTY (1kOhm)", "PT 100",
                            "PT 500", "Ni1000", "Ni1000 TK5000", "NTC", "PTC"}),
        Von<r700EinMessgr>("r700EinMessgr", {"dimensionslos",
                                             "Temperatur",
                                             "Solarstrahlung",
                                             "Spannung",
                                             "Strom",
                                             "Widerstand",
                                             "Durchfluss",
                                             "Druck",
                                             "Feuchte",
                                             "Regen",
                                             "Windgeschwindigkeit",
                                             "Durchfluss",
                                             "Impuls",
                                             "Benutzerdefiniert",
                                             "Aus / Ein",
                                             "Nein / Ja",
                                             "Aus / Ein (invers)",
                                             "Nein / Ja (invers)",
                                             "Geschlossen / Offen",
                                             "Geschlossen / Offen (invers)"}),
        Von<r700KsUbNutzung>("r700KsUbNutzung", {"Standard", "Benutzerdef."}),
        Von<r700EingEinh>("r700EingEinh",
                          {"", "", "", "",  "", "", "", "", "", "",   "kW", "",   "",   "", "", "",
                           "", "", "", "L", "", "", "", "", "", "km", "m",  "mm", "m³", "", "", "",
                           "", "", "", "",  "", "", "", "", "", "",   "",   "",   "",   "", "", "",
                           "", "", "", "",  "", "", "", "", "", "",   "",   "",   "",   "", ""}),
        Von<r700Zeiteinheit>("r700Zeiteinheit", {"/s", "/min", "/h", "/d"}),
        Von<r700VlsTyp>("r700VlsTyp", {"VLS 1-15 (DN8)", "VLS 2-32 (DN10)", "VLS 4-50 (DN15)",
                                       "VLS 5-85 (DN20)", "VLS 9-150 (DN25)", "VLS 14-240 (DN32)"}),
        Von<r700WertFktGr>("r700WertFktGr", {"dimensionslos",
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
                                             "Konzentration ppb"}),
        Von<r700FktGrDigital>("r700FktGrDigital",
                              {"Aus / Ein", "Nein / Ja", "Aus / Ein (invers)", "Nein / Ja (invers)",
                               "Geschlossen / Offen", "Geschlossen / Offen (invers)"}),
        Von<WertRmfModus>("WertRmfModus", {"Zeit/Auto", "Normal", "Abgesenkt", "Standby"}),
        Von<r700SimRMFModus>("r700SimRMFModus", {"[Zeit/Auto]", "[Normal]", "[Abgesenkt]", "[Standby]"}),
        Von<r700AusTyp>("r700AusTyp", {"unbenutzt", "Digital"}),
        Von<r700AusDigTyp>("r700AusDigTyp", {"unbenutzt", "Schaltausgang", "Drehzahlregelung", "Ausgangspaar",
                                             "0-10V", "PWM"}),
        Von<r700AusDigWellePhase>("r700AusDigWellePhase", {"Wellenpaket", "Phasenansch."}),
        Von<r700AusAnaStatBed>("r700AusAnaStatBed", {"Ist > Schwelle", "Ist < Schwelle"}),
        Von<r700AusBedienbarDurch>("r700AusBedienbarDurch", {"Anwender", "Fachmann", "Experte"}),
        Von<r700AusBetrieb>("r700AusBetrieb",
                            {"Hand/Aus", "Hand/Ein", "Automatik", "", "Hand", "Hand/Auf", "Hand/Zu"}),
        Von<r700VexaGeTimeoutVerh>("r700VexaGeTimeoutVerh", {"Unverändert", "Benutzerdef."}),
        Von<r700FixTyp>("r700FixTyp", {"unbenutzt", "Digital", "Analog", "Impuls"}),
        Von<r700FixBedienbarDurch>("r700FixBedienbarDurch", {"Anwender", "Fachmann", "Experte"}),
        Von<r700AuswDig>("r700AuswDig", {"Auswahlbox", "Klick"}),
        Von<r700FktGrImpuls>("r700FktGrImpuls", {"EIN-Impuls", "AUS-Impuls"}),
        Von<WertAusEin>("WertAusEin", {"Aus", "Ein"}),
        Von<WertNeinJa>("WertNeinJa", {"Nein", "Ja"}),
        Von<WertGeschlOffen>("WertGeschlOffen", {"Geschlossen", "Offen"}),
        Von<r700NWEinAusTyp>("r700NWEinAusTyp",
                             {"SX-Eingang", "SX-Ausgang", "CAN-Eingang", "CAN-Ausgang", "M-Bus Eingang",
                              "Modbus-Eingang", "Modbus-Ausgang", "KNX-Eingang", "KNX-Ausgang"}),
        Von<r700NWTyp>("r700NWTyp", {"unbenutzt", "Digital", "Analog"}),
        Von<r700NWEinheitNutzung>("r700NWEinheitNutzung", {"Automatisch", "Benutzerdef."}),
        Von<r700NWWertTimeoutVerhalten>("r700NWWertTimeoutVerhalten", {"Unverändert", "Benutzerdef."}),
        Von<r700CANBusrate>("r700CANBusrate", {"5 kbit/s", "10 kbit/s", "20 kbit/s", "50 kbit/s (Standard)",
                                               "125 kbit/s", "250 kbit/s", "500 kbit/s"}),
        Von<r700KNXDpt>("r700KNXDpt",
                        {"-", "DPT 1 (1-bit)", "DPT 2", "DPT 3", "DPT 4", "DPT 5 (8-bit unsigned integer)",
                         "DPT 6 (8-bit signed integer)", "DPT 7 (16-bit unsigned integer)",
                         "DPT 8 (16-bit signed integer)", "DPT 9 (16-bit floating point)", "DPT 10", "DPT 11",
                         "DPT 12 (32-bit unsigned integer)", "DPT 13 (32-bit signed integer)",
                         "DPT 14 (32-bit floating point)", "DPT 15", "DPT 16"}),
        Von<r700MBusBaudrate>("r700MBusBaudrate",
                              {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400"}),
        Von<r700MBusAdrTyp>("r700MBusAdrTyp", {"Primäre Adresse", "Sekundäre Adresse"}),
        Von<r700MBusDatentyp>("r700MBusDatentyp", {"Wert", "Geräteinformation"}),
        Von<r700MBusGeraeteinfo>("r700MBusGeraeteinfo",
                                 {"Identifikationsnummer", "Hersteller", "Versionsfeld", "Gerätetyp",
                                  "Zugriffsnummer", "Statusfeld", "Konfigurationsfeld",
                                  "Steuerinformationsfeld"}),
        Von<r700ModbusMasterSlave>("r700ModbusMasterSlave", {"Master", "Slave"}),
        Von<r700ModbusBaudrate>("r700ModbusBaudrate",
                                {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}),
        Von<r700ModbusParity>("r700ModbusParity", {"Gerade", "Ungerade", "Keine"}),
        Von<r700ModbusDatentyp>("r700ModbusDatentyp", {"8-bit signed integer", "8-bit unsigned integer",
                                                       "16-bit signed integer", "16-bit unsigned integer",
                                                       "32-bit signed integer", "32-bit unsigned integer",
                                                       "32-bit floating point", "64-bit floating point"}),
        Von<r700ModbusByteorder>("r700ModbusByteorder",
                                 {"Big-endian", "Little-endian", "BE byte-swapped", "BE word-swapped"}),
        Von<r700ModbusFunktion>("r700ModbusFunktion",
                                {"", "1 - Read coils", "2 - Read discrete inputs",
                                 "3 - Read holding registers", "4 - Read input registers",
                                 "5 - Write single coil", "6 - Write single register", "", "", "", "", "", "",
                                 "", "", "15 - Write multiple coils", "16 - Write multiple registers"}),
        Von<r700ModbusWertTimeoutVerh>("r700ModbusWertTimeoutVerh", {"Unverändert", "Startwert"}),
        Von<r700StatusLedModus>("r700StatusLedModus", {"Immer aktiv", "Autom. ausschalten"}),
        Von<r700WertWaehrung>("r700WertWaehrung", {"Dimensionslos", "Euro", "Dollar"}),
        Von<r700StromwTyp>("r700StromwTyp", {"50 A", "100 A", "400 A"}),
        Von<r700S0Ausgabe>("r700S0Ausgabe", {"unbenutzt", "Netzbezug", "Netzeinspeisung"}),
        Von<r700ZugangMenu>("r700ZugangMenu", {"Anwender", "Fachmann", "Experte"}),
        Von<r700WertZFWertQuelle>("r700WertZFWertQuelle", {"unbenutzt", "benutzerdef.", "E1", "E2", "E3",
                                                           "E4", "E5", "E6", "E7", "E8", "E9", "E10"}),
        Von<r700WertZFZeitOffset>("r700WertZFZeitOffset",
                                  {"",    "E1+", "E1-", "E2+", "E2-", "E3+",  "E3-",
                                   "E4+", "E4-", "E5+", "E5-", "E6+", "E6-",  "E7+",
                                   "E7-", "E8+", "E8-", "E9+", "E9-", "E10+", "E10-"}),
    };
    // Goes through the entries by reference, which avoids copying the list of strings for each
    // class.
    for (const Tabelle& t : tabellen) {
        // Has to be an ASSERT, because the loop below indexes the list with values up to the count
        // of the class. If r700StromwTyp grew to four values, labels[3] would lie behind its three
        // entries; the test stops before that read. It also catches a value appended at the end,
        // which the comparison of the existing labels could not notice. The ASSERT leaves the
        // whole test, so the classes listed after the failing one are not checked in that run.
        ASSERT_EQ(t.anz(), int32_t(t.labels.size())) << t.klasse;
        // The sizes are known to be equal here, so each index is valid, and a class with no values
        // would pass with an empty list. The comparison is an EXPECT, so one run reports all
        // differing labels of a class, each with the class name and the value.
        for (int32_t wert = 0; wert < t.anz(); ++wert)
            EXPECT_EQ(t.label(wert).utf8_string(), t.labels[size_t(wert)]) << t.klasse << " " << wert;
    }
}

} // namespace
