/*
 * Models one controller input with its type, measured quantity, scaling, sensor check thresholds
 * and name, and converts it to and from the controller image and the project file; it also
 * documents, compares and simulates it. Settings cascade: SetTyp limits the quantities and calls
 * SetMessgr, which sets units, ranges and defaults and calls SetFktGr for the process quantity.
 * Each step overwrites values that depend on it, so the readers fix type, quantity and process
 * quantity before they read the dependent values. The names on offer come from one static table of
 * translated lists, which InitTexte rebuilds.
 */
#include "Rgl700/io/DataEingang.h"

const char* const r700EinTyp::Labels[4] = {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Digital"),
                                           PTRNC_("22", "Analog"), PTRNC_("22", "Impuls")};
// The index is the measured quantity used throughout: 1 to 9 belong to analog, 10 to 13 to pulse
// and 14 to 19 to digital inputs. The masks in SetTyp and the offsets in GetMessgrOffset depend on
// this order. Entry 7 has a label but is in none of those masks.
const char* const r700EinMessgr::Labels[20] = {PTR_("dimensionslos"),
                                               PTRNCC_("16", "20", "Temperatur"),
                                               PTRNCC_("20", "22", "Solarstrahlung"),
                                               PTRNC_("16", "Spannung"),
                                               PTRNC_("16", "Strom"),
                                               PTR_("Widerstand"),
                                               PTRNCC_("16", "20", "Durchfluss"),
                                               PTRNC_("16", "Druck"),
                                               PTRNC_("22", "Feuchte"),
                                               PTRNC_("22", "Regen"),
                                               PTRNC_("22", "Windgeschwindigkeit"),
                                               PTRNCC_("16", "20", "Durchfluss"),
                                               PTRNC_("22", "Impuls"),
                                               PTR_("Benutzerdefiniert"),
                                               PTR_("Aus / Ein"),
                                               PTR_("Nein / Ja"),
                                               PTR_("Aus / Ein (invers)"),
                                               PTR_("Nein / Ja (invers)"),
                                               PTR_("Geschlossen / Offen"),
                                               PTR_("Geschlossen / Offen (invers)")};
// SensorNTC and SensorPTC below are positions in this list, as are the 2 and 3 tested in
// GetSimEinheit, so a new sensor type may only go at the end.
const char* const r700SensorTyp::Labels[12] = {PTR_("KTY (2kOhm)"),   PTR_("PT 1000"), PTR_("RMF"),
                                               PTR_("RMF PT"),        PTR_("QTX-8"),   PTR_("KTY (1kOhm)"),
                                               PTR_("PT 100"),        PTR_("PT 500"),  PTR_("Ni1000"),
                                               PTR_("Ni1000 TK5000"), PTR_("NTC"),     PTR_("PTC")};
const char* const r700KsUbNutzung::Labels[2] = {"Standard", "Benutzerdef."};
// Only the unit codes that Init allows have a text here: 10, 19 and 25 to 28. The empty entries
// keep each label at the index of its code.
const char* const r700EingEinh::Labels[63] = {
    "", "", "", "",        "", "", "", "", "", "",         PTR_("kW"), "",         "",         "", "", "",
    "", "", "", PTR_("L"), "", "", "", "", "", PTR_("km"), PTR_("m"),  PTR_("mm"), PTR_("m³"), "", "", "",
    "", "", "", "",        "", "", "", "", "", "",         "",         "",         "",         "", "", "",
    "", "", "", "",        "", "", "", "", "", "",         "",         "",         "",         "", ""};
// Positions are the time base codes: SetEinh ties unit 25 to entry 2, which gives km/h, and unit
// 26 to entry 0, which gives m/s.
const char* const r700Zeiteinheit::Labels[4] = {PTR_("/s"), PTR_("/min"), PTR_("/h"), PTR_("/d")};

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/values/DataEinVar.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "common/ZoSprachSetup.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

#include <algorithm>
#include <map>

namespace
{

using Paar = r700BezList::Paar;

// Entry 0 of the selectable name tables is this separator, so position 0 means that no real name
// is chosen; ConvertFromProzgrV101 depends on that when it sets m_BezNr to 0.
constexpr const char* EinStrich = BezTrenner;

// Each pair is a short name and its long form. The five temperature tables become the groups of a
// temperature input, in the order in which Baue stores them.
const Paar TempAllgemein[] = {
    {EinStrich, EinStrich},
    {PTRC_("22", "T.Kollektor"), PTR_("Kollektortemperatur")},
    {PTRC_("22", "T.Solar VL"), PTR_("Solarvorlauftempertur")},
    {PTRC_("22", "T.Solar RL"), PTR_("Solarrücklauftemperatur")},
    {PTRC_("22", "T.Kessel VL"), PTR_("Kesselvorlauftemperatur")},
    {PTRC_("22", "T.Kessel RL"), PTR_("Kesselrücklauftemperatur")},
    {PTRC_("22", "T.Heizkreis VL"), PTR_("Heizkreisvorlauftemperatur")},
    {PTRC_("22", "T.Heizkreis RL"), PTR_("Heizkreisrücklauftemperatur")},
    {PTRC_("22", "T.Warmwasser"), PTR_("Warmwassertemperatur")},
    {PTRC_("22", "T.Speicher"), PTR_("Speichertemperatur")},
    {PTRC_("22", "T.Speicher unten"), PTR_("Speichertemperatur unten")},
    {PTRC_("22", "T.Speicher mitte"), PTR_("Speichertemperatur mitte")},
    {PTRC_("22", "T.Speicher oben"), PTR_("Speichertemperatur oben")},
    {PTRC_("22", "T.Schwimmbad"), PTR_("Schwimmbadtemperatur")},
    {PTRC_("22", "T.Raum"), PTR_("Raumtemperatur")},
    {PTRC_("22", "T.Außen"), PTR_("Außentemperatur")},
    {PTRC_("22", "T.Erdkollektor"), PTR_("Erdkollektortemperatur")},
    {PTRC_("22", "T.Wärmepumpe"), PTR_("Wärmepumpentemperatur")},
    {PTRC_("22", "T.Zirkulation RL"), PTR_("Zirkulationsrücklauftemperatur")},
    {PTRC_("22", "T.Raum + Offset"), PTR_("Raumtemperatur + Offset")},
};

const Paar TempErzeuger[] = {
    {EinStrich, EinStrich},
    {PTRC_("22", "T.Ölkessel VL"), PTR_("Ölkesselvorlauftemperatur")},
    {PTRC_("22", "T.Ölkessel RL"), PTR_("Ölkesselrücklauftemperatur")},
    {PTRC_("22", "T.Gaskessel VL"), PTR_("Gaskesselvorlauftemperatur")},
    {PTRC_("22", "T.Gaskessel RL"), PTR_("Gaskesselrücklauftemperatur")},
    {PTRC_("22", "T.Holzkessel VL"), PTR_("Holzkesselvorlauftemperatur")},
    {PTRC_("22", "T.Holzkessel RL"), PTR_("Holzkesselrücklauftemperatur")},
    {PTRC_("22", "T.Pelletkessel VL"), PTR_("Pelletkesselvorlauftemperatur")},
    {PTRC_("22", "T.Pelletkessel RL"), PTR_("Pelletkesselrücklauftemperatur")},
    {PTRC_("22", "T.Wärmepumpe VL"), PTR_("Wärmepumpenvorlauftemperatur")},
    {PTRC_("22", "T.Wärmepumpe RL"), PTR_("Wärmepumpenrücklauftemperatur")},
    {PTRC_("22", "T.Kollektor VL"), PTR_("Kollektorvorlauftemperatur")},
    {PTRC_("22", "T.Kollektor RL"), PTR_("Kollektorrücklauftemperatur")},
    {PTRC_("22", "T.Erdkollektor VL"), PTR_("Erdkollektorvorlauftemperatur")},
    {PTRC_("22", "T.Erdkollektor RL"), PTR_("Erdkollektorrücklauftemperatur")},
    {PTRC_("22", "T.Kaminofen VL"), PTR_("Kaminofenvorlauftemperatur")},
    {PTRC_("22", "T.Kaminofen RL"), PTR_("Kaminofenrücklauftemperatur")},
};

const Paar TempVerbraucher[] = {
    {EinStrich, EinStrich},
    {PTRC_("22", "T.Puffer"), PTR_("Puffertemperatur")},
    {PTRC_("22", "T.Puffer unten"), PTR_("Puffertemperatur unten")},
    {PTRC_("22", "T.Puffer mitte"), PTR_("Puffertemperatur mitte")},
    {PTRC_("22", "T.Puffer oben"), PTR_("Puffertemperatur oben")},
    {PTRC_("22", "T.Boiler"), PTR_("Boilertemperatur")},
    {PTRC_("22", "T.Boiler unten"), PTR_("Boilertemperatur unten")},
    {PTRC_("22", "T.Boiler mitte"), PTR_("Boilertemperatur mitte")},
    {PTRC_("22", "T.Boiler oben"), PTR_("Boilertemperatur oben")},
    {PTRC_("22", "T.Becken"), PTR_("Beckentemperatur")},
    {PTRC_("22", "T.Becken VL"), PTR_("Beckenvorlauftemperatur")},
    {PTRC_("22", "T.Becken RL"), PTR_("Beckenrücklauftemperatur")},
    {PTRC_("22", "T.Warmw.Speicher"), PTR_("Warmwassertemperatur Speicher")},
    {PTRC_("22", "T.Warmw.Puffer"), PTR_("Warmwassertemperatur Puffer")},
    {PTRC_("22", "T.Ref.Speicher"), PTR_("Referenztemperatur Speicher")},
    {PTRC_("22", "T.Heizungspuffer oben"), PTR_("Heizungspuffertemperatur oben")},
    {PTRC_("22", "T.Heizungspuffer unten"), PTR_("Heizungspuffertemperatur unten")},
};

const Paar TempLeitung[] = {
    {EinStrich, EinStrich},
    {PTRC_("22", "T.Wärmetauscher Warmw."), PTR_("Wärmetauschertemperatur Warmwasser")},
    {PTRC_("22", "T.Wärmetauscher primär"), PTR_("Wärmetauschertemperatur primär")},
    {PTRC_("22", "T.Wärmetauscher sekundär"), PTR_("Wärmetauschertemperatur sekundär")},
    {PTRC_("22", "T.Verteiler VL"), PTR_("Verteilervorlauftemperatur")},
    {PTRC_("22", "T.Verteiler RL"), PTR_("Verteilerrücklauftemperatur")},
    {PTRC_("22", "T.Zirkulation VL"), PTR_("Zirkulationsvorlauftemperatur")},
    {PTRC_("22", "T.Zirkulation RL"), PTR_("Zirkulationsrücklauftemperatur")},
    {PTRC_("22", "T.Warmwasser RL"), PTR_("Warmwasserrücklauftemperatur")},
    {PTRC_("22", "T.Fernwärme primär VL"), PTR_("Fernwärmevorlauftemperatur primär")},
    {PTRC_("22", "T.Fernwärme primär RL"), PTR_("Fernwärmerücklauftemperatur primär")},
    {PTRC_("22", "T.Fernwärme sekundär VL"), PTR_("Fernwärmevorlauftemperatur sekundär")},
    {PTRC_("22", "T.Fernwärme sekundär RL"), PTR_("Fernwärmerücklauftemperatur sekundär")},
};

const Paar TempKlima[] = {
    {EinStrich, EinStrich},
    {PTRC_("22", "T.Zuluft"), PTR_("Zulufttemperatur")},
    {PTRC_("22", "T.Abluft"), PTR_("Ablufttemperatur")},
    {PTRC_("22", "T.Raum"), PTR_("Raumtemperatur")},
    {PTRC_("22", "T.Außen"), PTR_("Außentemperatur")},
    {PTRNCC_("16", "22", "Taupunkt"), PTRNCC_("16", "22", "Taupunkt")},
};

const Paar Solar[] = {{EinStrich, EinStrich},
                      {PTRNCC_("20", "22", "Solarstrahlung"), PTRNCC_("20", "22", "Solarstrahlung")}};
const Paar Allgemein[] = {{EinStrich, EinStrich},
                          {PTRNC_("22", "Motorposition"), PTRNC_("22", "Motorposition")},
                          {PTRNC_("22", "Füllstand"), PTRNC_("22", "Füllstand")},
                          {PTRNC_("22", "Drehzahlstufe"), PTRNC_("22", "Drehzahlstufe")},
                          {PTRNCCC_("16", "20", "22", "Sollwert"), PTRNCCC_("16", "20", "22", "Sollwert")}};
const Paar DigitalTab[] = {{EinStrich, EinStrich},
                           {PTRNC_("22", "Digitaleingang"), PTRNC_("22", "Digitaleingang")},
                           {PTRNC_("22", "Strömungsschalter"), PTRNC_("22", "Strömungsschalter")},
                           {PTRNC_("22", "Störung"), PTRNC_("22", "Störung")},
                           {PTRNC_("22", "Freigabe"), PTRNC_("22", "Freigabe")}};
const Paar Wind[] = {{EinStrich, EinStrich},
                     {PTRNC_("22", "Windgeschwindigkeit"), PTRNC_("22", "Windgeschwindigkeit")}};
const Paar Durchfluss[] = {{EinStrich, EinStrich},
                           {PTRNC_("22", "Durchfluss Solar"), PTRNC_("22", "Durchfluss Solar")},
                           {PTRNC_("22", "Durchfluss Heizkreis"), PTRNC_("22", "Durchfluss Heizkreis")},
                           {PTRNC_("22", "Durchfluss Ladekreis"), PTRNC_("22", "Durchfluss Ladekreis")},
                           {PTRNC_("22", "Durchfluss Kaltwasser"), PTRNC_("22", "Durchfluss Kaltwasser")},
                           {PTRNC_("22", "Durchfluss Warmwasser"), PTRNC_("22", "Durchfluss Warmwasser")}};
const Paar ImpulsTab[] = {{EinStrich, EinStrich}, {PTRNC_("22", "Impuls"), PTRNC_("22", "Impuls")}};
const Paar Feuchte[] = {{EinStrich, EinStrich},
                        {PTRNC_("22", "Feuchte"), PTRNC_("22", "Feuchte")},
                        {PTRNC_("22", "Relative Feuchte"), PTRNC_("22", "Relative Feuchte")},
                        {PTRNC_("22", "Absolute Feuchte"), PTRNC_("22", "Absolute Feuchte")}};
const Paar Regen[] = {{EinStrich, EinStrich}, {PTRNC_("22", "Regen"), PTRNC_("22", "Regen")}};
const Paar Druck[] = {{EinStrich, EinStrich},
                      {PTRNC_("22", "Kesseldruck"), PTRNC_("22", "Kesseldruck")},
                      {PTRNC_("22", "Systemdruck"), PTRNC_("22", "Systemdruck")},
                      {PTRNCC_("16", "22", "Luftdruck"), PTRNCC_("16", "22", "Luftdruck")}};
const Paar Fuellstand[] = {{EinStrich, EinStrich}, {PTRNC_("22", "Füllstand"), PTRNC_("22", "Füllstand")}};
const Paar Fuellstaende[] = {{EinStrich, EinStrich},
                             {PTRNC_("22", "Füllstand"), PTRNC_("22", "Füllstand")},
                             {PTRNC_("22", "Sollfüllstand"), PTRNC_("22", "Sollfüllstand")},
                             {PTRNC_("22", "Minimalfüllstand"), PTRNC_("22", "Minimalfüllstand")},
                             {PTRNC_("22", "Maximalfüllstand"), PTRNC_("22", "Maximalfüllstand")}};
const Paar Leistung[] = {{EinStrich, EinStrich},
                         {PTRNCCC_("16", "20", "22", "Leistung"), PTRNCCC_("16", "20", "22", "Leistung")},
                         {PTRNC_("22", "Momentanleistung"), PTRNC_("22", "Momentanleistung")},
                         {PTRNC_("22", "Sollleistung"), PTRNC_("22", "Sollleistung")},
                         {PTRNC_("22", "Minimalleistung"), PTRNC_("22", "Minimalleistung")},
                         {PTRNCC_("20", "22", "Maximalleistung"), PTRNCC_("20", "22", "Maximalleistung")}};
const Paar Winkel[] = {{EinStrich, EinStrich}, {PTRNC_("22", "Winkel"), PTRNC_("22", "Winkel")}};
const Paar Luft[] = {{EinStrich, EinStrich},
                     {PTRNCC_("16", "22", "CO2-Gehalt"), PTRNCC_("16", "22", "CO2-Gehalt")},
                     {PTRNC_("22", "Ozonkonzentration"), PTRNC_("22", "Ozonkonzentration")}};
const Paar EinUnbenutzt[] = {{PTRNC_("22", "unbenutzt"), ""}};
const Paar EinLeer[] = {{"", ""}};

template <size_t N> r700BezList EinListe(const Paar (&tabelle)[N])
{
    return r700BezList(tabelle, N, "22");
}

// An empty name is added as an empty string without going through ZOTr; grpLeer needs this for its
// one blank group.
wxArrayString EinGruppen(std::initializer_list<const char*> namen)
{
    wxArrayString result;
    for (const char* name : namen)
        result.Add(*name ? ZOTr(name) : wxString());
    return result;
}

// The kinds of standard lists an input can offer.
enum class Art {
    Unbenutzt,
    Temperatur,
    Prozent,
    Solar,
    Feuchte,
    Druck,
    Fuellstaende,
    Durchfluss,
    Leistung,
    Wind,
    Winkel,
    Luft,
    Allgemein,
    Regen,
    Digital,
    Impuls,
    Keine
};

// The translated tables of inputs, built by the language set-up.
struct EinTexte {
    // The position in the array is the group number and has to match the order of the names in
    // grpTemp.
    r700BezList temp[5];
    r700BezList prozent[2];
    r700BezList solar, allgemein, digital, wind, durchfluss, impuls, feuchte, regen, druck, fuellstaende,
        leistung, winkel, luft, unbenutzt, leer;
    // Kinds without a standard list have only the user-defined group, so
    // it is named alone (group 0 keeps meaning the user-defined list).
    wxArrayString grpTemp, grpProzent, grpNormal, grpBenDef, grpLeer;
    wxString elementText;
    // Set by the first Baue and never cleared, so a language change has to call Baue itself.
    bool gebaut = false;

    // Translates with the language active at the call and overwrites the lists in place. Pointers
    // to the lists and group arrays therefore stay valid across a rebuild, while pointers to
    // single texts inside them need not.
    void Baue()
    {
        elementText = ZOTr("S");
        temp[0] = EinListe(TempAllgemein);
        temp[1] = EinListe(TempErzeuger);
        temp[2] = EinListe(TempVerbraucher);
        temp[3] = EinListe(TempLeitung);
        temp[4] = EinListe(TempKlima);
        solar = EinListe(Solar);
        allgemein = EinListe(Allgemein);
        digital = EinListe(DigitalTab);
        wind = EinListe(Wind);
        durchfluss = EinListe(Durchfluss);
        impuls = EinListe(ImpulsTab);
        feuchte = EinListe(Feuchte);
        regen = EinListe(Regen);
        druck = EinListe(Druck);
        fuellstaende = EinListe(Fuellstaende);
        leistung = EinListe(Leistung);
        winkel = EinListe(Winkel);
        luft = EinListe(Luft);
        prozent[0] = EinListe(Fuellstand);
        // A copy of the list built above, so feuchte has to be filled first.
        prozent[1] = feuchte;
        unbenutzt = EinListe(EinUnbenutzt);
        leer = EinListe(EinLeer);
        grpTemp = EinGruppen({PTR_("Allgemein"), PTRNC_("22", "Erzeuger"), PTR_("Verbraucher"),
                              PTR_("Leitung"), PTR_("Klima"), PTR_("Benutzerdef.")});
        grpProzent =
            EinGruppen({PTRNC_("22", "Allgemein"), PTRNC_("22", "Feuchte"), PTRNC_("22", "Benutzerdef.")});
        grpNormal = EinGruppen({"Allgemein", "Benutzerdef."});
        grpBenDef = EinGruppen({"Benutzerdef."});
        grpLeer = EinGruppen({""});
        gebaut = true;
    }
};

// Builds on first use, so a lookup that comes before the language set-up still finds filled lists.
EinTexte& EinTexteTabelle()
{
    static EinTexte texte;
    if (!texte.gebaut)
        texte.Baue();
    return texte;
}

// The standard lists of a kind in group order; the user-defined list
// follows them for every used kind.
struct ListenFolge {
    const r700BezList* listen[5];
    size_t anz;
};

// The order of the pointers is the group number: for Art::Prozent group 0 is the filling level
// list and group 1 the humidity list, matching the names in grpProzent. Art::Keine falls to the
// default and yields no list, which leaves the user-defined names alone.
ListenFolge StandardListenFolge(Art art)
{
    const EinTexte& t = EinTexteTabelle();
    switch (art) {
    case Art::Unbenutzt:
        return {{&t.leer}, 1};
    case Art::Temperatur:
        return {{&t.temp[0], &t.temp[1], &t.temp[2], &t.temp[3], &t.temp[4]}, 5};
    case Art::Prozent:
        return {{&t.prozent[0], &t.prozent[1]}, 2};
    case Art::Solar:
        return {{&t.solar}, 1};
    case Art::Feuchte:
        return {{&t.feuchte}, 1};
    case Art::Druck:
        return {{&t.druck}, 1};
    case Art::Fuellstaende:
        return {{&t.fuellstaende}, 1};
    case Art::Durchfluss:
        return {{&t.durchfluss}, 1};
    case Art::Leistung:
        return {{&t.leistung}, 1};
    case Art::Wind:
        return {{&t.wind}, 1};
    case Art::Winkel:
        return {{&t.winkel}, 1};
    case Art::Luft:
        return {{&t.luft}, 1};
    case Art::Allgemein:
        return {{&t.allgemein}, 1};
    case Art::Regen:
        return {{&t.regen}, 1};
    case Art::Digital:
        return {{&t.digital}, 1};
    case Art::Impuls:
        return {{&t.impuls}, 1};
    default:
        return {{}, 0};
    }
}

// Brings together process quantities that share a list of names. 15 to 20 are flow, and a value
// without a case gets the general list, so a scaled input has at least one standard list.
Art ArtProzessgroesse(int32_t pgr)
{
    switch (pgr) {
    case 4:
        return Art::Temperatur;
    case 6:
        return Art::Prozent;
    case 5:
        return Art::Solar;
    case 7:
        return Art::Feuchte;
    case 8:
    case 34:
    case 35:
        return Art::Druck;
    case 13:
    case 14:
        return Art::Fuellstaende;
    case 21:
    case 39:
        return Art::Leistung;
    case 28:
    case 29:
        return Art::Wind;
    case 32:
        return Art::Winkel;
    case 36:
    case 51:
        return Art::Luft;
    default:
        return pgr >= 15 && pgr <= 20 ? Art::Durchfluss : Art::Allgemein;
    }
}

// Quantities 3, 4 and 5 are scaled signals whose meaning comes from the process quantity, so pgr
// counts only for them. With mg 4 and pgr 8 the result is the pressure list; with mg 1 the same
// pgr is ignored and the temperature lists apply.
Art ArtAnalog(int32_t mg, int32_t pgr)
{
    switch (mg) {
    case 1:
        return Art::Temperatur;
    case 2:
        return Art::Solar;
    case 3:
    case 4:
    case 5:
        return ArtProzessgroesse(pgr);
    case 6:
        return Art::Durchfluss;
    case 8:
        return Art::Feuchte;
    case 9:
        return Art::Regen;
    default:
        return Art::Keine;
    }
}

// The unit decides only for quantity 13: 10 gives power, 19 and 28 give flow, 25 to 27 give wind,
// and any other unit leaves just the user-defined names.
Art ArtImpuls(int32_t mg, int32_t einh)
{
    switch (mg) {
    case 10:
        return Art::Wind;
    case 11:
        return Art::Durchfluss;
    case 12:
        return Art::Impuls;
    case 13:
        if (einh == 10)
            return Art::Leistung;
        if (einh == 19 || einh == 28)
            return Art::Durchfluss;
        return einh >= 25 && einh <= 27 ? Art::Wind : Art::Keine;
    default:
        return Art::Keine;
    }
}

// Registers the input tables with the language set-up at start-up.
ZO_SPRACH_SCHRITT_MODULE(r700EingangModule, ZoSprachSetup::RangEingaenge, "r700Eingang",
                         r700Eingang::InitTexte);

// Thresholds and values are stored in two signed bytes: a range wider than
// that would be cut in the image, so it is narrowed to the storage.
WertRange EinS16Bereich(WertRange r)
{
    // SetMessgr passes -999999999 to 1000000000 for quantity 9, which becomes -32768 to 32767.
    return {std::clamp<int32_t>(r.Min, INT16_MIN, INT16_MAX),
            std::clamp<int32_t>(r.Max, INT16_MIN, INT16_MAX)};
}

// Format versions from which a record holds, in this order, the present process quantity codes,
// the NTC values and the PTC values. LiesEeprom converts or skips these fields in older records.
constexpr int32_t VersionPgr = 2;
constexpr int32_t VersionNtc = 6;
constexpr int32_t VersionPtc = 10;

} // namespace

// ---------------------------------------------------------------- r700Eingang

r700Eingang::r700Eingang(ReglerQ9Access* regler, int32_t nr, int32_t typMaske)
    : m_Regler(regler), m_Nr(nr), m_TypMaske(typMaske), m_Typ("typ", 0, U8), m_Mgr("mgr", 0, U8),
      m_Pgr("pgr", 0, U8), m_Prozgr("pgr", 0, U8), m_Styp("styp", 0, U8), m_Styph("styph", 0, U8),
      m_R25("r25", U16), m_Beta("beta", U16), m_R25PTC("r25PTC", U16), m_APTC("aPTC", U32),
      m_BPTC("bPTC", U32), m_Mw("mw", U32), m_Quot("quot", U32), m_Schk("schk", 0, U8), m_Skorr("skorr", S16),
      m_MgrS1("mgrs1", S32), m_MgrS2("mgrs2", S32), m_PgrS1("pgrs1", S32), m_PgrS2("pgrs2", S32),
      m_Nkss("nkss", 0, U8), m_Kss("kss", S16), m_Nksw("nksw", 0, U8), m_Ksw("ksw", S16),
      m_Nubs("nubs", 0, U8), m_Ubs("ubs", S16), m_Nubw("nubw", 0, U8), m_Ubw("ubw", S16),
      m_Einh("einh", 0, U8), m_Zteh("zteh", 0, U8)
{
    // m_Prozgr shares the key "pgr" with m_Pgr because older files keep the old code under the
    // same attribute; it feeds ConvertFromProzgrV101.
    Init();
}

r700Eingang::~r700Eingang() = default;

// Sets masks and ranges that the later setters leave alone: the allowed types from m_TypMaske, the
// process quantities and the limits of the sensor constants. SetDefaults comes last because it
// assigns values to which these limits apply.
void r700Eingang::Init()
{
    std::vector<int32_t> typen;
    for (int32_t t = 0; t < r700EinTyp::Anz; ++t)
        if (CanTyp(t))
            typen.push_back(t);
    m_Typ.SetMask(WertEnumMask(typen.data(), int32_t(typen.size())));
    m_Pgr.SetMask(GetProzgrMaske());
    m_Einh.SetMask({19, 10, 25, 26, 27, 28});
    m_Einh = 19;
    m_Zteh = 1;
    m_R25.SetEhRange(18, {10, 10000});
    m_R25PTC.SetEhRange(18, {10, 10000});
    m_Beta.SetEhRange(Einheit::dimlos, {1000, 10000});
    m_APTC.SetEhRange(53, {0, 1000000000});
    m_BPTC.SetEhRange(53, {0, 1000000000});
    m_Mw.SetEhRange(57, {0, 71999});
    SetDefaults();
}

void r700Eingang::Assign(const RglEinAus& src)
{
    RglAssignGleich(*this, src);
}

void r700Eingang::SetDefaults()
{
    // Comes first, because it runs the whole cascade and replaces units, ranges and dependent
    // values before the lines below fill in theirs. An input with fixed measurement starts as
    // analog instead of unused.
    SetTyp(IsMessFix() ? Analog : TypUnbenutzt);
    m_R25 = 1000;
    m_Beta = 3800;
    m_R25PTC = 100;
    m_APTC = 795000;
    m_BPTC = 1950000;
    m_Mw = 10;
    m_Schk = 1;
    m_Nkss = 0;
    m_Nksw = 0;
    m_Nubs = 0;
    m_Nubw = 0;
    m_Kss = -1;
    m_Ksw = 0;
    m_Ubs = 1;
    m_Ubw = 0;
    ClearBez();
}

void r700Eingang::Reset()
{
    wxCHECK_RET(CanReset(), "CanReset()");
    SetDefaults();
}

// Distance between the quantity numbers used in memory and the codes in the image, which count
// from a base per type. A digital input with quantity 16 is stored as 2, and reading adds 14
// again; a pulse quantity 12 is also stored as 2, so the type must be known first.
int32_t r700Eingang::GetMessgrOffset(int32_t typ)
{
    switch (typ) {
    case TypUnbenutzt:
    case Analog:
        return 0;
    case Digital:
        return 14;
    case Impuls:
        return 10;
    default:
        wxFAIL_MSG("Assert failure");
        return 0;
    }
}

WertRange r700Eingang::GetMessgrRange(int32_t typ)
{
    switch (typ) {
    case TypUnbenutzt:
    case Analog:
        return {0, 9};
    case Digital:
        return {0, 5};
    case Impuls:
        return {0, 3};
    default:
        wxFAIL_MSG("Assert failure");
        return {0, 0};
    }
}

// Built once and shared by the inputs. ConvertFromProzgrV101 may only produce numbers that are in
// this mask, since it assigns its results to m_Pgr.
const WertEnumMask& r700Eingang::GetProzgrMaske()
{
    static const WertEnumMask maske{0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35,
                                    13, 14, 15, 16, 17, 18, 19, 20, 39, 21, 24, 25, 33,
                                    26, 38, 28, 29, 32, 40, 41, 42, 43, 44, 45, 49};
    return maske;
}

// Quantity 1 passes for every type except pulse, even when its bit is missing: SetTyp uses it as
// the default for an unused input, whose mask is 0. The limits on mg keep the shift within 32
// bits.
bool r700Eingang::CanMessgr(int32_t mg) const
{
    if (m_Typ != Impuls && mg == 1)
        return true;
    return mg >= 0 && mg < 32 && (m_MessgrMaske & (1 << mg));
}

// ---------------------------------------------------------------- setters

void r700Eingang::SetTyp(int32_t typ)
{
    // The check only reports; the assignment below follows in either case, and the switch goes by
    // the value m_Typ then holds.
    if (!(CanTyp(typ) && typ < r700EinTyp::GetEnumCount()))
        wxFAIL_COND_MSG("CanTyp( typ ) && typ < r700EinTyp::GetEnumCount()", "r700Eingang::SetTyp");
    m_Typ = typ;
    int32_t standard = 1;
    switch (m_Typ.GetWert()) {
    case Digital:
        // Bit n allows quantity n: 0xFC000 has bits 14 to 19 set, 0x32E has bits 1, 2, 3, 5, 8 and
        // 9, 0x33E adds bit 4 for KannStrom, 0x40 is quantity 6 alone, 0x1C00 has bits 10 to 12
        // and 0x3C00 adds bit 13. CanZuweisen repeats the analog and pulse masks, so both places
        // must change together.
        m_MessgrMaske = 0xFC000;
        standard = 14;
        break;
    case Analog:
        m_MessgrMaske = (m_TypMaske & NurDurchfluss) ? 0x40 : (m_TypMaske & KannStrom) ? 0x33E : 0x32E;
        standard = (m_TypMaske & NurDurchfluss) ? 6 : 1;
        break;
    case Impuls:
        m_MessgrMaske = (m_TypMaske & KannBenutzerdef) ? 0x3C00 : 0x1C00;
        standard = 10;
        break;
    default:
        m_MessgrMaske = 0;
    }
    // The mask has to be in place before SetMessgr, which assigns the quantity under it and reads
    // the value back.
    m_Mgr.SetMask(MessgrMaske(uint32_t(m_MessgrMaske)));
    SetMessgr(standard);
}

// The returned reference stays valid, as std::map does not move its elements when others are
// added. Empty bits give a default-constructed mask instead of one built from 0.
const WertEnumMask& r700Eingang::MessgrMaske(uint32_t bits)
{
    // The types and capabilities give a handful of masks; each is built
    // once, so that reading an image builds none.
    static std::map<uint32_t, WertEnumMask> masken;
    auto it = masken.find(bits);
    if (it == masken.end())
        it = masken.emplace(bits, bits ? WertEnumMask(bits) : WertEnumMask()).first;
    return it->second;
}

// Sets the two thresholds and the short-circuit value; the value for an interruption takes its
// range from m_Ksw afterwards, in SetMessgr or SetFktGr. Callers let ks end one step below ub, so
// each short-circuit threshold leaves room for a larger interruption threshold.
void r700Eingang::SetSchwellen(Einheit eh, WertRange ks, WertRange ub, WertRange kw)
{
    m_Kss.SetEhRange(eh, EinS16Bereich(ks));
    m_Ubs.SetEhRange(eh, EinS16Bereich(ub));
    m_Ksw.SetEhRange(eh, EinS16Bereich(kw));
}

// Resets units, ranges and several values that depend on the quantity, which is why the readers
// call it before they read those. For a temperature input it selects sensor type 1, sets the
// correction to 0 and limits the thresholds to -2732 to 19999 and -2731 to 20000. Quantities 3 to
// 5 get their thresholds later, from the process quantity in SetFktGr.
void r700Eingang::SetMessgr(int32_t mg)
{
    if (!CanMessgr(mg))
        wxFAIL_COND_MSG("CanMessgr( mg )", "r700Eingang::SetMessgr");
    // The enumeration never holds a quantity its type does not allow.
    m_Mgr = mg;
    mg = m_Mgr;
    m_HatSensortyp = m_Typ == Analog && (mg == 1 || mg == 6);
    switch (mg) {
    case 1:
        m_Styp = 1;
        m_Skorr.SetEhRange(7, {-2000, 2000});
        m_Skorr = 0;
        SetSchwellen(1, {-2732, 19999}, {-2731, 20000}, {-2732, 20000});
        break;
    case 2:
        m_Skorr.SetEhRange(2, {-200, 200});
        m_Skorr = 0;
        SetSchwellen(2, {0, 1999}, {1, 2000}, {0, 2000});
        break;
    case 6:
        m_Styph = 1;
        SetSchwellen(3, {0, 29999}, {1, 30000}, {0, 30000});
        break;
    case 8:
        m_Skorr.SetEhRange(8, {-1000, 1000});
        m_Skorr = 0;
        SetSchwellen(8, {-10000, 9999}, {-9999, 10000}, {-10000, 10000});
        break;
    case 9:
        m_Skorr.SetEhRange(Einheit::dimlos, {-10000, 10000});
        m_Skorr = 0;
        SetSchwellen(Einheit::dimlos, {-10000, 9999}, {-9999, 10000}, {-999999999, 1000000000});
        break;
    default:
        break;
    }
    m_Ubw.SetEhRange(m_Ksw);
    m_HatSkalierung = m_Typ == Analog && mg >= 3 && mg <= 5;
    if (m_HatSkalierung) {
        static constexpr struct {
            int32_t eh;
            WertRange r1, r2;
            int32_t w1, w2;
        } Skalen[3] = {{13, {0, 999}, {1, 1000}, 0, 330},
                       {14, {0, 199}, {1, 200}, 40, 200},
                       {18, {0, 9999}, {1, 10000}, 0, 10000}};
        // Quantity 3, 4 or 5 picks row 0, 1 or 2, and m_HatSkalierung keeps the index within these
        // rows. With quantity 4 the points may lie in 0 to 199 and 1 to 200 and start at 40 and
        // 200.
        const auto& s = Skalen[mg - 3];
        m_MgrS1.SetEhRange(s.eh, s.r1);
        m_MgrS2.SetEhRange(s.eh, s.r2);
        m_MgrS1 = s.w1;
        m_MgrS2 = s.w2;
    }
    // Needs the signal points set above, because SetZielwerte compares their unit and copies their
    // values. It also puts the process quantity back to 0, so one chosen earlier is lost when the
    // measured quantity is set again.
    SetFktGr(0);
    switch (mg) {
    case 10:
        m_Quot.SetEhRange(21, {1, 100});
        m_Quot = 5;
        break;
    case 11:
        m_Quot.SetEhRange(6, {1, 1000});
        m_Quot = 1;
        break;
    case 12:
        m_Quot.SetEhRange(Einheit::dimlos, {1, 250});
        m_Quot = 1;
        break;
    case 13:
        // The quotient's unit depends on the chosen unit here, so SetEinh sets it. Only unit and
        // range of the quotient change, while its number is not assigned as in the cases above.
        SetEinh(19);
        break;
    default:
        break;
    }
}

// Derives the process end points for any quantity, but thresholds, error values and the correction
// only for the scaled quantities 3 to 5; the others have theirs from SetMessgr. The readers call
// this after m_Pgr is known and before they read the end points, because SetZielwerte overwrites
// those.
void r700Eingang::SetFktGr(int32_t pgr)
{
    m_Pgr = pgr;
    const Einheit u = r700GetFktGrEinh(m_Pgr);
    const WertRange r = r700GetFktGrRange(m_Pgr);
    SetZielwerte(m_Pgr, m_MgrS1, m_MgrS2, m_PgrS1, m_PgrS2);
    if (m_Mgr >= 3 && m_Mgr <= 5) {
        // The limits differ by one step at either end: with a range of 0 to 100 the short-circuit
        // threshold may be 0 to 99 and the interruption threshold 1 to 100.
        m_Kss.SetEhRange(u, EinS16Bereich({r.Min, r.Max - 1}));
        m_Ubs.SetEhRange(u, EinS16Bereich({r.Min + 1, r.Max}));
        m_Ksw.SetEhRange(u, EinS16Bereich(m_PgrS1.GetRange()));
        m_Ubw.SetEhRange(m_Ksw);
        m_Skorr.SetEhRange(r700GetFktGrOffsetEinh(m_Pgr), EinS16Bereich(r700GetFktGrOffsetRange(m_Pgr)));
        m_Skorr = 0;
    }
}

// Sets both end points to the unit and range of the process quantity and gives them a starting
// value. With signal points 0 and 330 and the same unit on both sides the result is 0 and 330;
// with different units it is 0 and 1000, whatever the signal points are.
void r700Eingang::SetZielwerte(const r700WertFktGr& pgr, const Wert& mgrs1, const Wert& mgrs2, Wert& pgrs1,
                               Wert& pgrs2)
{
    const Einheit u = r700GetFktGrEinh(pgr);
    const WertRange r = r700GetFktGrRange(pgr);
    pgrs1.SetEhRange(u, r);
    pgrs2.SetEhRange(u, r);
    // A quantity in the signal's own unit starts as the identity.
    if (u == mgrs1.GetEinheit()) {
        pgrs1 = mgrs1.GetWert();
        pgrs2 = mgrs2.GetWert();
    } else {
        pgrs1 = 0;
        pgrs2 = 1000;
    }
}

// Changing the unit also resets the time base, so a stored time base has to be read after this
// call. Unit 10 leaves the time base alone, as it is shown without one. The quotient range is the
// same for each unit, so a quotient read earlier under another unit still fits.
void r700Eingang::SetEinh(int32_t einh)
{
    m_Einh = einh;
    Einheit eh;
    switch (m_Einh.GetWert()) {
    case 10:
        eh = 31;
        break;
    case 19:
    case 27:
    case 28:
        eh = m_Einh == 19 ? 34 : m_Einh == 27 ? 33 : 32;
        m_Zteh.SetMask({1, 2, 3});
        m_Zteh = 1;
        break;
    case 25:
        eh = 29;
        m_Zteh.SetMask({2});
        m_Zteh = 2;
        break;
    case 26:
        eh = 30;
        m_Zteh.SetMask({0});
        m_Zteh = 0;
        break;
    default:
        return;
    }
    m_Quot.SetEhRange(eh, {1, 100000000});
}

// Translates the process quantity codes of older images and files through a table indexed by the
// old code: 1 becomes 4, 7 becomes 8. It also adjusts the name, so the name must have been read
// before. A code outside 0 to 9 leaves m_Pgr and the name as they are.
void r700Eingang::ConvertFromProzgrV101()
{
    static constexpr int32_t Neu[] = {0, 4, 5, 24, 25, 26, 15, 8, 6, 0};
    const int32_t alt = m_Prozgr;
    if (alt < 0 || alt > 9) {
        wxFAIL_MSG("Assert failure");
        return;
    }
    m_Pgr = Neu[alt];
    // Code 8 becomes quantity 6, where the humidity list is group 1 and the user-defined names are
    // group 2, so group 0 moves to 1 and group 1 to 2. For code 9 the first real entry of group 0
    // falls back to the separator at position 0.
    if (alt == 8)
        ++m_BezGrp;
    else if (alt == 9 && m_BezGrp == 0 && m_BezNr == 1)
        m_BezNr = 0;
}

// ---------------------------------------------------------------- image

void r700Eingang::SchreibEeprom(char*& pos) const
{
    // Fields have fixed offsets in the record, so p is set anew before each block: 5 sensor type,
    // 6 sensor check and mean value, 13 process quantity and end points, 30 quotient, 34 threshold
    // use and values, 46 unit, time base and sensor constants. LiesEeprom uses the same offsets,
    // so a changed field width concerns both.
    char* const start = pos;
    char* p = start;
    SchreibBezEeprom(p);
    m_Typ.WertBase::SchreibEeprom(p);
    const int32_t mg = m_Mgr;
    if (m_Typ != TypUnbenutzt)
        m_Mgr.WertBase::SchreibEeprom(p, mg - GetMessgrOffset(m_Typ));
    if (m_Typ == Analog) {
        p = start + 5;
        if (mg == 1)
            m_Styp.WertBase::SchreibEeprom(p);
        else if (mg == 6)
            m_Styph.WertBase::SchreibEeprom(p);
        p = start + 6;
        m_Schk.WertBase::SchreibEeprom(p);
        m_Mw.WertBase::SchreibEeprom(p);
        if ((mg >= 1 && mg <= 5) || mg == 8 || mg == 9)
            m_Skorr.WertBase::SchreibEeprom(p);
        if (m_HatSkalierung) {
            p = start + 13;
            for (const WertBase* w :
                 std::initializer_list<const WertBase*>{&m_Pgr, &m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2})
                w->WertBase::SchreibEeprom(p);
        }
        p = start + 34;
        for (const WertBase* w : std::initializer_list<const WertBase*>{&m_Nkss, &m_Nksw, &m_Nubs, &m_Nubw,
                                                                        &m_Kss, &m_Ksw, &m_Ubs, &m_Ubw})
            w->WertBase::SchreibEeprom(p);
    } else if (m_Typ == Impuls && mg != 12) {
        p = start + 7;
        m_Mw.WertBase::SchreibEeprom(p);
        p = start + 30;
        m_Quot.WertBase::SchreibEeprom(p);
    }
    p = start + 46;
    for (const WertBase* w : std::initializer_list<const WertBase*>{&m_Einh, &m_Zteh, &m_R25, &m_Beta,
                                                                    &m_R25PTC, &m_APTC, &m_BPTC})
        w->WertBase::SchreibEeprom(p);
    wxASSERT_MSG(p - start <= EingEepromSize, "pos - start <= EingEepromSize");
    pos = start + EingEepromSize;
}

void r700Eingang::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    // Reads in the order of dependence rather than of position: type, measured quantity, process
    // quantity, then the values that take unit and range from them. pos stays untouched until the
    // end, so offsets count from start.
    const char* const start = pos;
    const int32_t version = ctx.GetDataFormatVersion();
    const char* p = start;
    LiesBezEeprom(p);
    m_Typ.LiesEeprom(ctx, p);
    SetTyp(m_Typ);
    if (m_Typ != TypUnbenutzt) {
        // One key for every record: a key built from a literal costs a
        // conversion and an allocation each time.
        static const wxString KeyMgr = "mgr";
        // The image holds the code relative to the type, so it is read into a temporary value with
        // the code's own range: code 2 of a pulse input becomes quantity 12.
        Wert code(KeyMgr, 0, Einheit::dimlos, GetMessgrRange(m_Typ), U8);
        code.LiesEeprom(ctx, p);
        m_Mgr = code.GetWert() + GetMessgrOffset(m_Typ);
        SetMessgr(m_Mgr);
    }
    const int32_t mg = m_Mgr;
    if (m_Typ == Analog) {
        p = start + 5;
        if (mg == 1)
            m_Styp.LiesEeprom(ctx, p);
        else if (mg == 6)
            m_Styph.LiesEeprom(ctx, p);
        p = start + 6;
        m_Schk.LiesEeprom(ctx, p);
        m_Mw.LiesEeprom(ctx, p);
        // A scaled input's correction takes its unit from the process
        // quantity: it is read once that is known.
        if (mg == 1 || mg == 2 || mg == 8 || mg == 9)
            m_Skorr.LiesEeprom(ctx, p);
        if (m_HatSkalierung) {
            p = start + 13;
            if (version >= VersionPgr) {
                m_Pgr.LiesEeprom(ctx, p);
            } else {
                m_Prozgr.LiesEeprom(ctx, p);
                ConvertFromProzgrV101();
            }
            // Comes before the end points are read, as it replaces them with starting values. It
            // also gives m_Skorr a new unit and sets it to 0, so the correction is read after it.
            SetFktGr(m_Pgr);
            for (Wert* w : {&m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2})
                w->LiesEeprom(ctx, p);
            // The correction lies ahead of the scaling block: offset 6 plus one byte for the check
            // and four for the mean value gives 11.
            const char* korr = start + 11;
            m_Skorr.LiesEeprom(ctx, korr);
        }
        LiesSchwellen(ctx, start);
    } else if (m_Typ == Impuls && mg != 12) {
        p = start + 7;
        m_Mw.LiesEeprom(ctx, p);
        p = start + 30;
        m_Quot.LiesEeprom(ctx, p);
        // Older records count this quotient in steps ten times as large: a stored 25 becomes 250.
        if (mg == 13 && version < VersionPgr)
            m_Quot = m_Quot * 10;
    }
    p = start + 46;
    m_Einh.LiesEeprom(ctx, p);
    // Resets the time base, so it has to come before m_Zteh is read.
    if (m_Mgr == 13 && m_Typ == Impuls)
        SetEinh(m_Einh);
    m_Zteh.LiesEeprom(ctx, p);
    if (version >= VersionNtc) {
        m_R25.LiesEeprom(ctx, p);
        m_Beta.LiesEeprom(ctx, p);
    }
    if (version >= VersionPtc) {
        p = start + 52;
        for (Wert* w : {&m_R25PTC, &m_APTC, &m_BPTC})
            w->LiesEeprom(ctx, p);
    }
    // Only now are type, quantity, process quantity and unit known, and with them the lists the
    // name may come from.
    PruefeBez();
    wxASSERT_MSG(p - start <= EingEepromSize, "pos - start <= EingEepromSize");
    pos = start + EingEepromSize;
}

// The four use codes come first, followed by four two-byte values. A value whose use is not 1 is
// stepped over rather than read, which keeps the following ones aligned and leaves the current
// value in place.
void r700Eingang::LiesSchwellen(DatEeprom& ctx, const char* start)
{
    const char* p = start + 34;
    for (r700KsUbNutzung* n : {&m_Nkss, &m_Nksw, &m_Nubs, &m_Nubw})
        n->LiesEeprom(ctx, p);
    const std::pair<const r700KsUbNutzung*, Wert*> werte[] = {
        {&m_Nkss, &m_Kss}, {&m_Nksw, &m_Ksw}, {&m_Nubs, &m_Ubs}, {&m_Nubw, &m_Ubw}};
    for (auto [nutzung, wert] : werte) {
        if (*nutzung == 1)
            wert->LiesEeprom(ctx, p);
        else
            p += 2;
    }
    // The order of the thresholds is checked only if both are user-defined, and equal values count
    // as an error as well. The record is still accepted; the error is just added to ctx.
    if (m_Nkss == 1 && m_Nubs == 1 && m_Kss >= m_Ubs)
        ctx.AddErrorAt(start + 43,
                       GetBez() + ", " + ZOTr("Sensorcheck") + ": " +
                           ZOTr("Schwellwert Kurzschluss nicht kleiner Schwellwert Unterbrechung"));
}

// ---------------------------------------------------------------- project file

std::vector<WertBase*> r700Eingang::GetWerte()
{
    // Lists the values that Save writes after the leading ones and that GetWert searches. m_Typ,
    // m_Mgr and m_Pgr are left out because Save writes them itself and would otherwise write them
    // twice; as a result GetWert returns nullptr for their keys.
    return {&m_Styp, &m_Styph, &m_R25,   &m_Beta,  &m_R25PTC, &m_APTC,  &m_BPTC, &m_Mw,  &m_Quot,
            &m_Schk, &m_Skorr, &m_MgrS1, &m_MgrS2, &m_PgrS1,  &m_PgrS2, &m_Nkss, &m_Kss, &m_Nksw,
            &m_Ksw,  &m_Nubs,  &m_Ubs,   &m_Nubw,  &m_Ubw,    &m_Einh,  &m_Zteh};
}

Wert* r700Eingang::GetWert(const wxString& key)
{
    for (WertBase* w : GetWerte())
        if (w->GetXmlName() == key)
            return dynamic_cast<Wert*>(w);
    return nullptr;
}

void r700Eingang::Save(d2aIOHandlerXMLWrite& writer) const
{
    // An unused input has no element in the file, so Load finds nothing for its number and leaves
    // the input as it was.
    if (m_Typ == TypUnbenutzt)
        return;
    writer.WriteStartElementAttributes("ein");
    writer.WriteAttribute("nr", m_Nr);
    SaveBez(writer);
    m_Typ.SaveAttr(writer);
    m_Mgr.SaveAttr(writer);
    m_Pgr.SaveAttr(writer);
    for (const WertBase* w : const_cast<r700Eingang*>(this)->GetWerte())
        w->SaveAttr(writer);
    writer.WriteEndAttributes(true);
}

void r700Eingang::Load(d2aIOHandlerXMLPull& reader)
{
    // An element of another input, or none, leaves reader and input untouched, so the caller can
    // offer the same element to the next input.
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "ein" ||
        reader.GetAttributeValueNumber<int32_t>("nr", -1) != m_Nr)
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(reader);
    const bool vor102 = !(version >= d2aVersion(1, 0, 2));
    LoadBez(reader);
    LoadWertAttr(reader, m_Typ);
    SetTyp(m_Typ);
    LoadWertAttr(reader, m_Mgr);
    SetMessgr(m_Mgr);
    if (vor102) {
        LoadWertAttr(reader, m_Prozgr);
        ConvertFromProzgrV101();
    } else {
        LoadWertAttr(reader, m_Pgr);
    }
    // The sensor types are read after SetMessgr, which resets the one in use to 1.
    LoadWertAttr(reader, m_Styp);
    LoadWertAttr(reader, m_Styph);
    SetFktGr(m_Pgr);
    for (Wert* w : {&m_R25, &m_Beta, &m_R25PTC, &m_APTC, &m_BPTC, &m_Quot})
        LoadWertAttr(reader, *w);
    if (vor102 && m_Mgr == 13)
        m_Quot = m_Quot * 10;
    for (Wert* w : {&m_Mw, static_cast<Wert*>(&m_Schk), &m_Skorr})
        LoadWertAttr(reader, *w);
    // The correction of a scaled input counts only from file version 1.0.13 on; an older file's
    // value is dropped after reading.
    if (!(version >= d2aVersion(1, 0, 13)) && m_HatSkalierung)
        m_Skorr = 0;
    for (Wert* w : {&m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2, static_cast<Wert*>(&m_Nkss), &m_Kss,
                    static_cast<Wert*>(&m_Nksw), &m_Ksw, static_cast<Wert*>(&m_Nubs), &m_Ubs,
                    static_cast<Wert*>(&m_Nubw), &m_Ubw, static_cast<Wert*>(&m_Einh)})
        LoadWertAttr(reader, *w);
    if (m_Typ == Impuls && m_Mgr == 13)
        SetEinh(m_Einh);
    LoadWertAttr(reader, m_Zteh);
    PruefeBez();
    reader.Next();
    reader.Require(END_TAG, "ein");
    reader.Next();
}

// ---------------------------------------------------------------- designation

void r700Eingang::InitTexte()
{
    // Calls Baue even if the table was built before, since gebaut alone would keep the texts of
    // the previous language.
    EinTexteTabelle().Baue();
}

const r700BezList& r700Eingang::GetStandardListe(r700EinBezTabelle tabelle)
{
    const EinTexte& t = EinTexteTabelle();
    switch (tabelle) {
    case EinBezTemp:
        return t.temp[0];
    case EinBezTempErzeuger:
        return t.temp[1];
    case EinBezTempVerbraucher:
        return t.temp[2];
    case EinBezTempLeitung:
        return t.temp[3];
    case EinBezTempKlima:
        return t.temp[4];
    case EinBezSolar:
        return t.solar;
    case EinBezDruck:
        return t.druck;
    case EinBezFeuchte:
        return t.feuchte;
    case EinBezRegen:
        return t.regen;
    case EinBezAllgemein:
        return t.allgemein;
    case EinBezDurchfluss:
        return t.durchfluss;
    case EinBezWind:
        return t.wind;
    case EinBezLeistung:
        return t.leistung;
    case EinBezLuft:
        return t.luft;
    case EinBezDigital:
        return t.digital;
    }
    return t.leer;
}

const wxString& r700Eingang::GetElementText()
{
    return EinTexteTabelle().elementText;
}

namespace
{

Art ArtVon(int32_t typ, int32_t mg, int32_t pgr, int32_t einh)
{
    switch (typ) {
    case r700Eingang::Analog:
        return ArtAnalog(mg, pgr);
    case r700Eingang::Digital:
        return Art::Digital;
    case r700Eingang::Impuls:
        return ArtImpuls(mg, einh);
    default:
        return Art::Unbenutzt;
    }
}

} // namespace

// Works from its arguments alone, so names can be listed for settings that an input does not hold
// yet. An analog input with quantity 1 gets five lists and the six names of grpTemp, the sixth
// being the user-defined group that mitBenDef announces. The pointers lead into the static table,
// so the caller must not free them.
r700BezStandardListen r700Eingang::GetBezStandardListen(int32_t typ, int32_t mg, int32_t pgr, int32_t einh)
{
    const Art art = ArtVon(typ, mg, pgr, einh);
    const ListenFolge folge = StandardListenFolge(art);
    r700BezStandardListen s;
    std::copy(folge.listen, folge.listen + folge.anz, s.listen);
    s.anz = folge.anz;
    s.mitBenDef = typ != TypUnbenutzt;
    const EinTexte& t = EinTexteTabelle();
    switch (art) {
    case Art::Unbenutzt:
        s.gruppen = &t.grpLeer;
        break;
    case Art::Temperatur:
        s.gruppen = &t.grpTemp;
        break;
    case Art::Prozent:
        s.gruppen = &t.grpProzent;
        break;
    case Art::Keine:
        s.gruppen = &t.grpBenDef;
        break;
    default:
        s.gruppen = &t.grpNormal;
        break;
    }
    return s;
}

r700BezStandardListen r700Eingang::StandardListen() const
{
    return GetBezStandardListen(m_Typ, m_Mgr, m_Pgr, m_Einh);
}

r700Bezeichnung::Teile r700Eingang::GetBezTeile() const
{
    // The pointer leads into the translated list, whose contents Baue replaces, so it should not
    // be kept across a language change.
    if (m_Typ == TypUnbenutzt)
        return {&EinTexteTabelle().unbenutzt.GetBezShortList()[0], 0};
    return BezTeile();
}

wxString r700Eingang::GetBez() const
{
    return BezAusTeilen(r700Eingang::GetBezTeile(), [this] { return BezText(); });
}

wxString r700Eingang::GetText() const
{
    return wxString::Format(ZOTr("S%d - %s"), m_Nr, GetBez());
}

// ---------------------------------------------------------------- copying

bool r700Eingang::CanZuweisen(const r700Eingang& src) const
{
    if (IsMessFix())
        return m_Nr == src.m_Nr;
    if (!CanTyp(src.m_Typ))
        return false;
    if (src.m_Typ == TypUnbenutzt || src.m_Mgr == 0 || src.m_Typ == Digital)
        return true;
    // The source's quantity is tested against the masks this input would get from SetTyp, since
    // m_MessgrMaske describes only its current type. A pulse source with quantity 13 needs bit 13,
    // which 0x3C00 has and 0x1C00 lacks, so it is refused without KannBenutzerdef.
    int32_t maske = 0;
    if (src.m_Typ == Analog)
        maske = (m_TypMaske & NurDurchfluss) ? 0x40 : (m_TypMaske & KannStrom) ? 0x33E : 0x32E;
    else
        maske = (m_TypMaske & KannBenutzerdef) ? 0x3C00 : 0x1C00;
    return (maske & (1 << src.m_Mgr)) != 0;
}

// Copies the settings but not m_Nr, m_Regler or m_TypMaske, which belong to the place of the
// target. CanZuweisen should be asked beforehand, as the setters only report a type or quantity
// that does not fit.
void r700Eingang::UebernimmParameter(const r700Eingang& src)
{
    m_BezGrp = src.m_BezGrp;
    m_BezNr = src.m_BezNr;
    m_BezIdx = src.m_BezIdx;
    // The setters run before the values are copied; in the other order the defaults of SetMessgr
    // would overwrite copied values.
    SetTyp(src.m_Typ);
    SetMessgr(src.m_Mgr);
    m_MessgrMaske = src.m_MessgrMaske;
    m_HatSkalierung = src.m_HatSkalierung;
    m_HatSensortyp = src.m_HatSensortyp;
    m_Mgr = src.m_Mgr;
    m_Pgr = src.m_Pgr;
    m_Prozgr = src.m_Prozgr;
    m_Styp = src.m_Styp;
    m_Styph = src.m_Styph;
    m_R25 = src.m_R25;
    m_Beta = src.m_Beta;
    m_R25PTC = src.m_R25PTC;
    m_APTC = src.m_APTC;
    m_BPTC = src.m_BPTC;
    m_Mw = src.m_Mw;
    m_Quot = src.m_Quot;
    m_Schk = src.m_Schk;
    m_Skorr = src.m_Skorr;
    m_MgrS1 = src.m_MgrS1;
    m_MgrS2 = src.m_MgrS2;
    m_PgrS1 = src.m_PgrS1;
    m_PgrS2 = src.m_PgrS2;
    m_Nkss = src.m_Nkss;
    m_Kss = src.m_Kss;
    m_Nksw = src.m_Nksw;
    m_Ksw = src.m_Ksw;
    m_Nubs = src.m_Nubs;
    m_Ubs = src.m_Ubs;
    m_Nubw = src.m_Nubw;
    m_Ubw = src.m_Ubw;
    m_Einh = src.m_Einh;
    m_Zteh = src.m_Zteh;
    // The source's designation may point into its own controller's lists.
    PruefeBez();
}

// ---------------------------------------------------------------- documentation and comparison

namespace
{

bool IstSkaliert(int32_t mg)
{
    return mg >= 3 && mg <= 5;
}

// Quantity 1 is not included: ZuText prints its correction together with the sensor, and IstGleich
// adds it separately.
bool HatKorrektur(int32_t mg)
{
    return (mg >= 2 && mg <= 5) || mg == 8 || mg == 9;
}

bool HatQuotient(int32_t mg)
{
    return mg == 10 || mg == 11 || mg == 13;
}

constexpr int32_t EinheitKW = 10;
constexpr int32_t SensorNTC = 10;
constexpr int32_t SensorPTC = 11;

} // namespace

void r700Eingang::ZuText(DokuTextFile& doc) const
{
    const bool fix = IsMessFix();
    // Rows the device fixes are left out for a fixed input.
    auto zeile = [&doc, fix](bool variabel, const wxString& label, const wxString& wert) {
        // A fixed input thus prints only the rows passed with false, such as correction, mean
        // value and sensor check, besides heading and name.
        if (!variabel || !fix)
            doc.AddValue(0, ZOTr(label), wert);
    };
    doc.AddHeading(0, ZOTr("Eingang") + wxString::Format(" %d", m_Nr), true);
    zeile(true, "Typ", m_Typ.GetText());
    if (m_Typ == TypUnbenutzt)
        return;
    zeile(true, "Messgröße", m_Mgr.GetText());
    const int32_t mg = m_Mgr;
    if (m_Typ == Digital) {
        ZuTextBez(doc);
        return;
    }
    if (IstSkaliert(mg))
        zeile(true, "Prozessgröße", m_Pgr.GetText());
    ZuTextBez(doc);
    if (mg == 1) {
        zeile(true, PTRNC_("22", "Sensor"), m_Styp.GetText());
        zeile(false, "Sensorkorrektur", m_Skorr.GetTextZahlEh());
        if (m_Styp == SensorNTC) {
            zeile(true, PTR_("R25"), m_R25.GetTextZahlEh());
            zeile(true, PTR_("Beta"), m_Beta.GetTextZahlEh());
        } else if (m_Styp == SensorPTC) {
            zeile(true, PTR_("R25"), m_R25PTC.GetTextZahlEh());
            zeile(true, PTR_("Alpha (x10^-3)"), m_APTC.GetTextZahlEh());
            zeile(true, PTR_("Beta (x10^-6)"), m_BPTC.GetTextZahlEh());
        }
    }
    if (HatKorrektur(mg))
        zeile(false, "Sensorkorrektur", m_Skorr.GetTextZahlEh());
    if (mg == 6)
        zeile(true, PTRNC_("22", "Sensor"), m_Styph.GetText());
    if (HatQuotient(mg))
        zeile(true, "Quotient", m_Quot.GetTextZahlEh());
    // kW gets no time base, since it already is a rate; for unit 19 and time base 1 the text is
    // L/min.
    if (mg == 13)
        zeile(true, "Einheit", m_Einh.GetText() + (m_Einh == EinheitKW ? wxString() : m_Zteh.GetText()));
    if (mg != 12)
        zeile(false, PTRNC_("22", "Mittelwert"), m_Mw.GetTextZahlEh());
    if (IstSkaliert(mg)) {
        zeile(true, "Skalierung", m_MgrS1.GetTextZahlEh() + " : " + m_PgrS1.GetTextZahlEh());
        if (!fix)
            doc.AddValue(0, wxString(), m_MgrS2.GetTextZahlEh() + " : " + m_PgrS2.GetTextZahlEh());
    }
    if (m_Typ != Analog)
        return;
    zeile(false, "Sensorcheck", m_Schk.GetText());
    const std::pair<const r700KsUbNutzung*, const Wert*> schwellen[] = {
        {&m_Nkss, &m_Kss}, {&m_Nksw, &m_Ksw}, {&m_Nubs, &m_Ubs}, {&m_Nubw, &m_Ubw}};
    const bool benutzer = std::any_of(std::begin(schwellen), std::end(schwellen),
                                      [](const auto& s) { return s.first->GetWert() == 1; });
    // Thresholds are printed only with m_Schk at 1 and at least one user-defined entry. Then all
    // four rows appear, those in standard use with the text Standard instead of a number.
    if (m_Schk != 1 || !benutzer)
        return;
    const char* const labels[] = {"Kurzschlussschwelle", "Kurzschlusswert", "Unterbrechungsschwelle",
                                  "Unterbrechungswert"};
    for (size_t i = 0; i < std::size(schwellen); ++i) {
        const auto [nutzung, wert] = schwellen[i];
        zeile(false, labels[i], nutzung->GetWert() != 0 ? wert->GetTextZahlEh() : nutzung->GetText());
    }
}

// Compares what applies rather than the raw contents: values without a role for the type or
// quantity are ignored, so leftovers from an earlier setting make no difference. Two temperature
// inputs with sensor PT 1000 can be equal even if their m_R25 differ.
bool r700Eingang::IstGleich(const r700Eingang& b) const
{
    if (m_BezGrp != b.m_BezGrp || m_BezIdx != b.m_BezIdx)
        return false;
    // The number of a user-defined name counts only within its own controller, so the texts are
    // compared. If a text is missing on either side the inputs count as different, even when both
    // are missing.
    if (IstBenDefGruppe()) {
        const wxString* ta = r700GetBenDefText(m_Regler, m_BezNr);
        const wxString* tb = r700GetBenDefText(b.m_Regler, b.m_BezNr);
        if (!ta || !tb || *ta != *tb)
            return false;
    } else if (m_BezNr != b.m_BezNr) {
        return false;
    }
    if (m_Typ != b.m_Typ)
        return false;
    if (m_Typ == TypUnbenutzt)
        return true;
    if (m_Mgr != b.m_Mgr)
        return false;
    if (m_Typ == Digital)
        return true;
    bool gleich = true;
    // Once a difference is found gleich stays false, and later calls change nothing. The parameter
    // is generic because the members passed in have different types.
    auto mit = [&gleich, &b, this](auto r700Eingang::*m) {
        gleich = gleich && (this->*m).GetWert() == (b.*m).GetWert();
    };
    const int32_t mg = m_Mgr;
    if (IstSkaliert(mg))
        mit(&r700Eingang::m_Pgr);
    if (mg == 1) {
        mit(&r700Eingang::m_Styp);
        if (m_Styp == SensorNTC) {
            mit(&r700Eingang::m_R25);
            mit(&r700Eingang::m_Beta);
        } else if (m_Styp == SensorPTC) {
            mit(&r700Eingang::m_R25PTC);
            mit(&r700Eingang::m_APTC);
            mit(&r700Eingang::m_BPTC);
        }
    }
    if (mg == 1 || HatKorrektur(mg))
        mit(&r700Eingang::m_Skorr);
    if (mg == 6)
        mit(&r700Eingang::m_Styph);
    if (HatQuotient(mg))
        mit(&r700Eingang::m_Quot);
    if (mg == 13) {
        mit(&r700Eingang::m_Einh);
        if (m_Einh != EinheitKW)
            mit(&r700Eingang::m_Zteh);
    }
    if (mg != 12)
        mit(&r700Eingang::m_Mw);
    if (IstSkaliert(mg))
        for (Wert r700Eingang::*w :
             {&r700Eingang::m_MgrS1, &r700Eingang::m_MgrS2, &r700Eingang::m_PgrS1, &r700Eingang::m_PgrS2})
            mit(w);
    if (m_Typ == Analog) {
        mit(&r700Eingang::m_Schk);
        using Schwelle = std::pair<r700KsUbNutzung r700Eingang::*, Wert r700Eingang::*>;
        if (m_Schk == 1)
            for (auto [nutzung, wert] : {Schwelle{&r700Eingang::m_Nkss, &r700Eingang::m_Kss},
                                         Schwelle{&r700Eingang::m_Nksw, &r700Eingang::m_Ksw},
                                         Schwelle{&r700Eingang::m_Nubs, &r700Eingang::m_Ubs},
                                         Schwelle{&r700Eingang::m_Nubw, &r700Eingang::m_Ubw}}) {
                mit(nutzung);
                // With standard use the use code says it all; the number behind it is compared
                // only when it is user-defined.
                if ((this->*nutzung).GetWert() == 1)
                    mit(wert);
            }
    }
    return gleich;
}

bool r700Eingang::IstVerwendet(const std::vector<const r700EinVar*>& vars) const
{
    // The source type is tested along with the number, since a number alone does not say that an
    // input is meant. Null entries are skipped.
    return std::any_of(vars.begin(), vars.end(), [this](const r700EinVar* v) {
        return v && v->GetQTyp() == r700EinVar::QEingang && v->GetQEANr() == m_Nr;
    });
}

// ---------------------------------------------------------------- simulation

void r700Eingang::AddSimAnfragen(r700SimPollListe& liste) const
{
    if (m_Typ == TypUnbenutzt)
        return;
    // Sub-index 0 belongs to input 1; SetSimWert adds the 1 back when it looks for its input.
    const uint8_t sub = static_cast<uint8_t>(m_Nr - 1);
    liste.emplace_back(SimObjStatus, sub);
    liste.emplace_back(SimObjWert, sub);
}

void r700Eingang::SetSimWert(const r700SimCanObject& objekt)
{
    // A reply can be offered to each input in turn, as one with another number ignores it. Status
    // and value arrive as separate objects, so each updates only its own part of m_SimWert.
    if (objekt.subIndex + 1 != m_Nr)
        return;
    if (objekt.index == SimObjStatus)
        m_SimWert.GetCanValue().SetStatus(objekt.value != 0);
    else if (objekt.index == SimObjWert)
        m_SimWert.GetCanValue().SetValue(objekt.value, objekt.unit);
}

namespace
{

// The simulator's unit of a user-defined pulse quantity: the counted unit
// per time base (minute, hour, day); 0 where the pair has none.
Einheit ImpulsEinheit(int32_t einh, int32_t zteh)
{
    // Time base 0 is not covered and gives 0; SetEinh allows only 1 to 3 for the units that use
    // this helper.
    auto proZeit = [zteh](Einheit proMin, Einheit proH, Einheit proTag) {
        return zteh == 1 ? proMin : zteh == 2 ? proH : zteh == 3 ? proTag : Einheit(0);
    };
    switch (einh) {
    case 10:
        return 10;
    case 19:
        return proZeit(22, 3, 35);
    case 25:
        return 20;
    case 26:
        return 36;
    case 27:
        return proZeit(40, 41, 42);
    case 28:
        return proZeit(37, 38, 39);
    default:
        return 0;
    }
}

constexpr Einheit RaumfuehlerEinheit = 46;

} // namespace

Einheit r700Eingang::GetSimEinheit() const
{
    const int32_t mg = m_Mgr;
    switch (m_Typ.GetWert()) {
    case Analog:
        // Sensor types 2 and 3, RMF and RMF PT, get a unit of their own; other analog inputs use
        // the one already set by SetFktGr or SetSchwellen.
        if (mg == 1 && (m_Styp == 2 || m_Styp == 3))
            return RaumfuehlerEinheit;
        return mg >= 3 && mg <= 5 ? m_PgrS1.GetEinheit() : m_Ksw.GetEinheit();
    case Impuls:
        switch (mg) {
        case 10:
            return 20;
        case 11:
            return m_Quot.GetWert() <= 100 ? 3 : 22;
        case 12:
            return 17;
        default:
            return ImpulsEinheit(m_Einh, m_Zteh);
        }
    case Digital:
        // Normal and inverted variants share a unit: 14 and 16 give 43, 15 and 17 give 44, and the
        // remaining 18 and 19 give 78.
        return mg == 14 || mg == 16 ? 43 : mg == 15 || mg == 17 ? 44 : 78;
    default:
        return 0;
    }
}

void r700Eingang::InitSimWert()
{
    // Passes on unit and type as they are at this moment, so it has to run after the input is
    // configured and again when type, quantity or unit change.
    m_SimWert.GetBenWert().InitFuerLauf(GetSimEinheit(), true, m_Typ == Impuls && m_Mgr == 12,
                                        m_Typ != TypUnbenutzt);
}
