#include "Rgl700/functions/DataFunktion.h"

#include "codec/DatEeprom.h"

#include <wx/debug.h>
#include <wx/translation.h>

const char* const r700FunkTyp::Labels[46] = {"unbenutzt",
                                             "Heizkreisregelung",
                                             "Anforderung Heizung",
                                             "Anforderung Warmwasser",
                                             "Ladepumpe",
                                             "Zirkulation",
                                             "Solarregelung",
                                             "Solarvorrang",
                                             "PID-Regelung",
                                             "Vergleichsfunktion",
                                             "Logikfunktion",
                                             "Analogfunktion",
                                             "Wärmemengenzähler",
                                             "Wartungsfunktion",
                                             "Timerfunktion",
                                             "Schaltuhr",
                                             "Solarstart / Drainback",
                                             "Zähler",
                                             "Solarkühlung",
                                             "Mischerregelung",
                                             "Kontrollfunktion",
                                             "Synchronisation",
                                             "Profilfunktion",
                                             "Kaskade",
                                             "Meldung",
                                             "Kalender",
                                             "Energiezähler",
                                             "Kennlinie 3D",
                                             "Kühlkreisregelung",
                                             "Anforderung Kühlung",
                                             "Start-Stop",
                                             "Skalierfunktion",
                                             "Mathematikfunktion",
                                             "Bereichsfunktion",
                                             "Einzelraumregelung",
                                             "Wintergartenfunktion",
                                             "Legionellenschutzfunktion",
                                             "Sample & Hold",
                                             "Gradientenerkennung",
                                             "Beschattungsfunktion",
                                             "Jalousiesteuerung",
                                             "Stichtagspeicher",
                                             "Energiemanager",
                                             "Leistungsregelung",
                                             "Kennlinie 2D",
                                             "Stufenschalter"};

namespace
{

// The standard designations of each type from entry 1 on; entry 0 of every
// list is the empty designation.
const char* const Leer = "------------";

const std::vector<std::vector<const char*>>& FunkStdBez()
{
    static const std::vector<std::vector<const char*>> bez = {
        {},
        {"Heizkreis", "Fußbodenheizung", "Wandheizung"},
        {"Anforderung Heizung"},
        {"Anforderung Warmwasser"},
        {"Ladepumpe", "Ladepumpe-Speicher", "Ladepumpe-Warmwasser"},
        {"Zirkulation", "Warmwasser Bereitung", "Warmwasser Zapfung"},
        {"Solar", "Solar Südost", "Solar Südwest"},
        {"Solarvorrang"},
        {"PID-Regelung", "Drehzahl-Regelung", "Hygienische WW-Bereitung", "PID Brennermodulation",
         "PID Solar", "PID Erzeugermodulation"},
        {"Vergleich", "MAX Funktion", "MIN Funktion", "DIFF Funktion", "Maximalthermostat",
         "Minimalthermostat"},
        {"Logik", "Oder", "Und", "Flip Flop", "Exklusiv Oder"},
        {"Analog", "Minimum", "Maximum", "Mittelwert", "Summe", "Filter", "Multiplexer", "Demultiplexer",
         "Rampe"},
        {"Wärmemengenzähler", "WMZ Solar", "WMZ Heizkreis", "WMZ Kühlkreis"},
        {"Schornsteinfeger", "Wartung"},
        {"Timer", "Nachlaufzeit", "Verzögerungszeit", "Mindestlaufzeit", "Blockadezeit", "Astabil", "Impuls"},
        {"Zeit", "Schaltuhr", "Zeitprogramm", "Zeitprogramm Heizkreis", "Zeitprogramm Kühlkreis",
         "Zeitprogramm Warmwasser", "Zeitprogramm Zirkulation", "Zeitprogramm Beschattung",
         "Zeitprogramm Raum"},
        {"Solarstart", "Drainback"},
        {"Zähler", "Betriebsstundenzähler", "Impulszähler", "Brennerstarts", "Betriebsstd. Brenner",
         "Betriebsstd. Solar", "Betriebsstd. Heizkreis", "Betriebsstd. Zirkulation", "Erzeugerstarts",
         "Betriebsstd. Erzeuger"},
        {"Solarkühlung"},
        {"Mischerregelung", "Rücklaufanhebung"},
        {"Kontrollfunktion", "Kontr.Solar", "Kontr.Heizung"},
        {"Synchronisation", "Urlaub", "Abwesend"},
        {"Profil", "Temperaturprofil", "Fußboden Trocknung", "Estrichausheizung"},
        {"Kaskade", "Kesselkaskade", "Kühlkaskade"},
        {"Zirkulation", "Übertemperatur", "Mindesttemperatur", "Sensor", "Ausgang", "Brenner", "Netzwerk",
         "Erzeuger"},
        {"Kalender"},
        {"Energiezähler", "Ertragszähler", "Verbrauchszähler", "Wasserzähler", "Kaltwasserzähler",
         "Warmwasserzähler", "Abwasserzähler"},
        {"Kennlinie"},
        {"Kühlkreis", "Fußbodenkühlung", "Wandkühlung", "Deckenkühlung"},
        {"Anforderung Kühlung"},
        {"Start Stop", "Stromstoß-Schaltung"},
        {"Skalierfunktion"},
        {"Mathematik", "Formel", "Addition", "Subtraktion", "Multiplikation", "Division",
         "Aktuelle Arbeitszahl"},
        {"Bereichsfunktion"},
        {"Einzelraumregelung"},
        {"Wintergartenfunktion"},
        {"Legionellenschutz"},
        {"Sample & Hold"},
        {"Flankenerkennung", "Gradientenerkennung", "Spitzenerkennung"},
        {"Beschattungsfunktion"},
        {"Jalousiesteuerung"},
        {"Stichtagspeicher", "Arbeitszahl", "Ertrag Solar"},
        {"Energiemanager", "Energiemanager Verbrauch", "Energiemanager Erzeugung"},
        {"Leistungsregelung"},
        {"Kennlinie"},
        {"Stufenschalter", "Werteschalter"},
    };
    return bez;
}

// Designations share their German words with other texts that translate
// differently, so they have a context of their own.
wxString BezUebersetzt(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text), wxString(), "22");
}

bool FunkIstTyp(int32_t typ)
{
    return typ >= 0 && typ < r700FunkTyp::Anz;
}

} // namespace

const int32_t FMBezAnz[r700FunkTyp::Anz] = {0, 3,  1, 1, 3, 3, 3, 1, 6, 6, 5, 9, 4, 2, 7, 9,
                                            2, 10, 1, 2, 3, 3, 4, 3, 8, 1, 7, 1, 4, 1, 2, 1,
                                            7, 1,  1, 1, 1, 1, 3, 1, 1, 3, 3, 1, 1, 2};

wxArrayString r700FunkStdBezListe(int32_t typ)
{
    wxArrayString liste;
    if (!FunkIstTyp(typ))
        return liste;
    liste.Add(BezUebersetzt(Leer));
    for (const char* text : FunkStdBez()[size_t(typ)])
        liste.Add(BezUebersetzt(text));
    return liste;
}

wxString r700FunkStdBez(int32_t typ, int32_t nr, int32_t index)
{
    if (!FunkIstTyp(typ) || nr < 0 || nr > FMBezAnz[typ]) {
        wxFAIL_COND_MSG("m_BezNr <= FMBezAnz[m_Typ]", "m_BezNr <= FMBezAnz[m_Typ]");
        return wxString();
    }
    const wxString text = BezUebersetzt(nr == 0 ? Leer : FunkStdBez()[size_t(typ)][size_t(nr - 1)]);
    return index != 0 ? wxString::Format("%s %d", text, index) : text;
}

r700FunkTyp r700LiesEepromFunkTyp(DatEeprom& ctx, const char*& pos)
{
    r700FunkTyp typ("typ", 0, S8);
    const char* start = pos;
    typ.LiesEeprom(ctx, pos);
    if (pos - start != 1)
        wxFAIL_COND_MSG("pos - start == 0x01", "pos - start == 0x01");
    return typ;
}
