#include "Rgl700/functions/DataFunktion.h"

#include "Rgl700/controller/ZahlText.h"
#include "Rgl700/designations/BezTexteScope.h"
#include "codec/DatEeprom.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>
#include <wx/translation.h>

const char* const r700FunkTyp::Labels[46] = {PTRNC_("22", "unbenutzt"),
                                             PTRNC_("22", "Heizkreisregelung"),
                                             PTRNC_("22", "Anforderung Heizung"),
                                             PTRNC_("22", "Anforderung Warmwasser"),
                                             PTRNCC_("16", "22", "Ladepumpe"),
                                             PTRNC_("22", "Zirkulation"),
                                             PTRNC_("22", "Solarregelung"),
                                             PTRNC_("22", "Solarvorrang"),
                                             PTRNC_("22", "PID-Regelung"),
                                             PTRNC_("22", "Vergleichsfunktion"),
                                             PTRNC_("22", "Logikfunktion"),
                                             PTRNC_("22", "Analogfunktion"),
                                             PTRNC_("22", "Wärmemengenzähler"),
                                             PTRNC_("22", "Wartungsfunktion"),
                                             PTRNC_("22", "Timerfunktion"),
                                             PTRNC_("22", "Schaltuhr"),
                                             PTRNC_("22", "Solarstart / Drainback"),
                                             PTRNC_("22", "Zähler"),
                                             PTRNC_("22", "Solarkühlung"),
                                             PTRNC_("22", "Mischerregelung"),
                                             PTRNC_("22", "Kontrollfunktion"),
                                             PTRNC_("22", "Synchronisation"),
                                             PTRNC_("22", "Profilfunktion"),
                                             PTRNC_("22", "Kaskade"),
                                             PTRNC_("22", "Meldung"),
                                             PTRNC_("22", "Kalender"),
                                             PTRNC_("22", "Energiezähler"),
                                             PTRNC_("22", "Kennlinie 3D"),
                                             PTRNC_("22", "Kühlkreisregelung"),
                                             PTRNC_("22", "Anforderung Kühlung"),
                                             PTRNC_("22", "Start-Stop"),
                                             PTRNC_("22", "Skalierfunktion"),
                                             PTRNC_("22", "Mathematikfunktion"),
                                             PTRNC_("22", "Bereichsfunktion"),
                                             PTRNC_("22", "Einzelraumregelung"),
                                             PTRNC_("22", "Wintergartenfunktion"),
                                             PTRNC_("22", "Legionellenschutzfunktion"),
                                             PTRNC_("22", "Sample & Hold"),
                                             PTRNC_("22", "Gradientenerkennung"),
                                             PTRNC_("22", "Beschattungsfunktion"),
                                             PTRNC_("22", "Jalousiesteuerung"),
                                             PTRNC_("22", "Stichtagspeicher"),
                                             PTRNC_("22", "Energiemanager"),
                                             PTRNC_("22", "Leistungsregelung"),
                                             PTRNC_("22", "Kennlinie 2D"),
                                             PTRNC_("22", "Stufenschalter")};

namespace
{

// The standard designations of each type from entry 1 on; entry 0 of every
// list is the empty designation.
const char* const Leer = PTRC_("22", "------------");

const std::vector<std::vector<const char*>>& FunkStdBez()
{
    static const std::vector<std::vector<const char*>> bez = {
        {},
        {PTRC_("22", "Heizkreis"), PTRC_("22", "Fußbodenheizung"), PTRC_("22", "Wandheizung")},
        {PTRNC_("22", "Anforderung Heizung")},
        {PTRNC_("22", "Anforderung Warmwasser")},
        {PTRNCC_("16", "22", "Ladepumpe"), PTRC_("22", "Ladepumpe-Speicher"),
         PTRC_("22", "Ladepumpe-Warmwasser")},
        {PTRNC_("22", "Zirkulation"), PTRC_("22", "Warmwasser Bereitung"), PTRC_("22", "Warmwasser Zapfung")},
        {PTRC_("22", "Solar"), PTRC_("22", "Solar Südost"), PTRC_("22", "Solar Südwest")},
        {PTRNC_("22", "Solarvorrang")},
        {PTRNC_("22", "PID-Regelung"), PTRC_("22", "Drehzahl-Regelung"),
         PTRC_("22", "Hygienische WW-Bereitung"), PTRC_("22", "PID Brennermodulation"),
         PTRC_("22", "PID Solar"), PTRC_("22", "PID Erzeugermodulation")},
        {PTRC_("22", "Vergleich"), PTRC_("22", "MAX Funktion"), PTRC_("22", "MIN Funktion"),
         PTRC_("22", "DIFF Funktion"), PTRC_("22", "Maximalthermostat"), PTRC_("22", "Minimalthermostat")},
        {PTRC_("22", "Logik"), PTRNC_("22", "Oder"), PTRNC_("22", "Und"), PTRNC_("22", "Flip Flop"),
         PTRNC_("22", "Exklusiv Oder")},
        {PTRNC_("22", "Analog"), PTRNCC_("20", "22", "Minimum"), PTRNCC_("20", "22", "Maximum"),
         PTRNC_("22", "Mittelwert"), PTRNC_("22", "Summe"), PTRNC_("22", "Filter"),
         PTRNC_("22", "Multiplexer"), PTRNC_("22", "Demultiplexer"), PTRNC_("22", "Rampe")},
        {PTRNC_("22", "Wärmemengenzähler"), PTRC_("22", "WMZ Solar"), PTRC_("22", "WMZ Heizkreis"),
         PTRC_("22", "WMZ Kühlkreis")},
        {PTRC_("22", "Schornsteinfeger"), PTRC_("22", "Wartung")},
        {PTRC_("22", "Timer"), PTRNC_("22", "Nachlaufzeit"), PTRNC_("22", "Verzögerungszeit"),
         PTRNC_("22", "Mindestlaufzeit"), PTRNC_("22", "Blockadezeit"), PTRNC_("22", "Astabil"),
         PTRNC_("22", "Impuls")},
        {PTRNC_("22", "Zeit"), PTRNC_("22", "Schaltuhr"), PTRC_("22", "Zeitprogramm"),
         PTRC_("22", "Zeitprogramm Heizkreis"), PTRC_("22", "Zeitprogramm Kühlkreis"),
         PTRC_("22", "Zeitprogramm Warmwasser"), PTRC_("22", "Zeitprogramm Zirkulation"),
         PTRC_("22", "Zeitprogramm Beschattung"), PTRC_("22", "Zeitprogramm Raum")},
        {PTRNC_("22", "Solarstart"), PTRNC_("22", "Drainback")},
        {PTRNC_("22", "Zähler"), PTRNC_("22", "Betriebsstundenzähler"), PTRNC_("22", "Impulszähler"),
         PTRC_("22", "Brennerstarts"), PTRC_("22", "Betriebsstd. Brenner"), PTRC_("22", "Betriebsstd. Solar"),
         PTRC_("22", "Betriebsstd. Heizkreis"), PTRC_("22", "Betriebsstd. Zirkulation"),
         PTRC_("22", "Erzeugerstarts"), PTRC_("22", "Betriebsstd. Erzeuger")},
        {PTRNC_("22", "Solarkühlung")},
        {PTRNC_("22", "Mischerregelung"), PTRNC_("22", "Rücklaufanhebung")},
        {PTRNC_("22", "Kontrollfunktion"), PTRC_("22", "Kontr.Solar"), PTRC_("22", "Kontr.Heizung")},
        {PTRNC_("22", "Synchronisation"), PTRNC_("22", "Urlaub"), PTRC_("22", "Abwesend")},
        {PTRC_("22", "Profil"), PTRC_("22", "Temperaturprofil"), PTRC_("22", "Fußboden Trocknung"),
         PTRC_("22", "Estrichausheizung")},
        {PTRNC_("22", "Kaskade"), PTRC_("22", "Kesselkaskade"), PTRC_("22", "Kühlkaskade")},
        {PTRNC_("22", "Zirkulation"), PTRC_("22", "Übertemperatur"), PTRNC_("22", "Mindesttemperatur"),
         PTRNC_("22", "Sensor"), PTRNCC_("16", "22", "Ausgang"), PTRNC_("22", "Brenner"),
         PTRNC_("22", "Netzwerk"), PTRNC_("22", "Erzeuger")},
        {PTRNC_("22", "Kalender")},
        {PTRNC_("22", "Energiezähler"), PTRC_("22", "Ertragszähler"), PTRC_("22", "Verbrauchszähler"),
         PTRC_("22", "Wasserzähler"), PTRC_("22", "Kaltwasserzähler"), PTRC_("22", "Warmwasserzähler"),
         PTRC_("22", "Abwasserzähler")},
        {PTRC_("22", "Kennlinie")},
        {PTRC_("22", "Kühlkreis"), PTRC_("22", "Fußbodenkühlung"), PTRC_("22", "Wandkühlung"),
         PTRC_("22", "Deckenkühlung")},
        {PTRNC_("22", "Anforderung Kühlung")},
        {PTRC_("22", "Start Stop"), PTRC_("22", "Stromstoß-Schaltung")},
        {PTRNC_("22", "Skalierfunktion")},
        {PTRC_("22", "Mathematik"), PTRNC_("22", "Formel"), PTRC_("22", "Addition"),
         PTRC_("22", "Subtraktion"), PTRC_("22", "Multiplikation"), PTRC_("22", "Division"),
         PTRC_("22", "Aktuelle Arbeitszahl")},
        {PTRNC_("22", "Bereichsfunktion")},
        {PTRNC_("22", "Einzelraumregelung")},
        {PTRNC_("22", "Wintergartenfunktion")},
        {PTRC_("22", "Legionellenschutz")},
        {PTRNC_("22", "Sample & Hold")},
        {PTRNC_("22", "Flankenerkennung"), PTRNC_("22", "Gradientenerkennung"),
         PTRC_("22", "Spitzenerkennung")},
        {PTRNC_("22", "Beschattungsfunktion")},
        {PTRNC_("22", "Jalousiesteuerung")},
        {PTRNC_("22", "Stichtagspeicher"), PTRNC_("22", "Arbeitszahl"), PTRC_("22", "Ertrag Solar")},
        {PTRNC_("22", "Energiemanager"), PTRC_("22", "Energiemanager Verbrauch"),
         PTRC_("22", "Energiemanager Erzeugung")},
        {PTRNC_("22", "Leistungsregelung")},
        {PTRC_("22", "Kennlinie")},
        {PTRNC_("22", "Stufenschalter"), PTRC_("22", "Werteschalter")},
    };
    return bez;
}

// Designations share their German words with other texts that translate
// differently, so they have a context of their own.
wxString BezUebersetzt(const char* text)
{
    static const wxString kontext = wxString::FromUTF8("22");
    return wxGetTranslation(wxString::FromUTF8(text), wxString(), kontext);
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

namespace
{

bool IstFunkStdBez(int32_t typ, int32_t nr)
{
    return FunkIstTyp(typ) && nr >= 0 && nr <= FMBezAnz[typ];
}

wxString FunkStdBezText(int32_t typ, int32_t nr)
{
    return BezUebersetzt(nr == 0 ? Leer : FunkStdBez()[size_t(typ)][size_t(nr - 1)]);
}

} // namespace

wxString r700FunkStdBez(int32_t typ, int32_t nr, int32_t index)
{
    if (!IstFunkStdBez(typ, nr)) {
        wxFAIL_COND_MSG("m_BezNr <= FMBezAnz[m_Typ]", "m_BezNr <= FMBezAnz[m_Typ]");
        return wxString();
    }
    const wxString text = r700BezTexteScope::Text(r700BezTexteScope::FunkStd, std::uint16_t(typ),
                                                  std::uint8_t(nr), [&] { return FunkStdBezText(typ, nr); });
    return index != 0 ? text + L' ' + r700ZahlText(index) : text;
}

const wxString* r700FunkStdBezGehalten(int32_t typ, int32_t nr)
{
    if (!IstFunkStdBez(typ, nr))
        return nullptr;
    return r700BezTexteScope::Gehalten(r700BezTexteScope::FunkStd, std::uint16_t(typ), std::uint8_t(nr),
                                       [&] { return FunkStdBezText(typ, nr); });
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
