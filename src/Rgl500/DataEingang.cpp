/*
 * Describes one input of the controller: its type, the quantity it measures, sensor or scaling
 * values, and its designation. The settings depend on each other in a chain: SetTyp picks a
 * default quantity, the quantity sets sensor, ranges and process quantity, and SetProzgr sets the
 * ends of the scaling. Each step overwrites what follows it, so copying and loading go through the
 * chain first and fill in the single values last. Type and quantities also select the designation
 * lists, whose group and entry numbers are stored instead of the text. The same data goes to a
 * fixed-size image record and to XML.
 */
#include "Rgl500/DataEingang.h"

#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <array>

// ---------------------------------------------------------------- label tables

namespace
{

// The position is the type number, and these four are the types that SetTyp stores.
const char* const r500EinTypTexte[] = {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Digital"),
                                       PTRNC_("22", "Analog"), PTRNC_("22", "Impuls")};
// The position is the quantity number, which is also the bit number in m_MessgrMaske: 0x0E stands
// for entries 1 to 3.
const char* const r500EinMessgrTexte[] = {PTR_("dim.los"),
                                          PTRNCC_("16", "20", "Temperatur"),
                                          PTR_("Solarstr."),
                                          PTRNC_("16", "Spannung"),
                                          PTRNC_("16", "Strom"),
                                          PTR_("Widerstand"),
                                          PTRNCC_("16", "20", "Durchfluss"),
                                          PTRNC_("22", "Impuls"),
                                          PTRNC_("20", "Windgeschw.")};
// Matches the measured quantities up to entry 6, but entry 7 is pressure here and pulses there, so
// the two numbers are not interchangeable. SetProzgr and GetListenArt rely on this order.
const char* const r500EinProzgrTexte[] = {PTR_("dim.los"),
                                          PTRNCC_("16", "20", "Temperatur"),
                                          PTR_("Solarstr."),
                                          PTRNC_("16", "Spannung"),
                                          PTRNC_("16", "Strom"),
                                          PTR_("Widerstand"),
                                          PTRNCC_("16", "20", "Durchfluss"),
                                          PTRNC_("16", "Druck")};
// The position is the sensor number and the bit number in m_SensorMaske: 0x1E covers entries 1 to
// 4, 0x20 is entry 5.
const char* const r500SensorTypTexte[] = {PTR_("Ohne"), PTR_("KTY10"),  PTR_("Pt1000"),
                                          PTR_("RMF"),  PTR_("RMF PT"), PTR_("SLX02")};

// Standard designation lists of inputs.
const char* const r500EinTempAllgemein[] = {
    PTR_("RIV500:------------"), PTR_("RIV500:T.Kollektor"),  PTR_("RIV500:T.Solar-VL"),
    PTR_("RIV500:T.Solar-RL"),   PTR_("RIV500:T.Kessel-VL"),  PTR_("RIV500:T.Kessel-RL"),
    PTR_("RIV500:T.Heizkr.VL"),  PTR_("RIV500:T.Heizkr.RL"),  PTR_("RIV500:T.Warmwasser"),
    PTR_("RIV500:T.Speicher"),   PTR_("RIV500:T.SP.unten"),   PTR_("RIV500:T.SP.mitte"),
    PTR_("RIV500:T.SP.oben"),    PTR_("RIV500:T.Schwimmbad"), PTR_("RIV500:Temp.Raum"),
    PTR_("RIV500:Temp.Aussen"),  PTR_("RIV500:T.Erdkoll."),   PTR_("RIV500:T.Wärmepumpe"),
    PTR_("RIV500:T.Zirku.RL")};
// Designations are stored by list and position, so moving an entry in one of these lists would
// rename inputs in existing data.
const char* const r500EinTempErzeuger[] = {
    PTR_("RIV500:------------"), PTR_("RIV500:T.Oelkess.VL"), PTR_("RIV500:T.Oelkess.RL"),
    PTR_("RIV500:T.Gaskess.VL"), PTR_("RIV500:T.Gaskess.RL"), PTR_("RIV500:T.Holzk.VL"),
    PTR_("RIV500:T.Holzk.RL"),   PTR_("RIV500:T.Pelletk.VL"), PTR_("RIV500:T.Pelletk.RL"),
    PTR_("RIV500:T.Wärmep.VL"),  PTR_("RIV500:T.Wärmep.RL"),  PTR_("RIV500:T.Kollektor"),
    PTR_("RIV500:T.Kollekt.VL"), PTR_("RIV500:T.Kollekt.RL"), PTR_("RIV500:T.Erdkoll.VL"),
    PTR_("RIV500:T.Erdkoll.RL")};
const char* const r500EinTempVerbraucher[] = {
    PTR_("RIV500:------------"), PTR_("RIV500:T.Puffer"),    PTR_("RIV500:T.Puffer.u"),
    PTR_("RIV500:T.Puffer.m"),   PTR_("RIV500:T.Puffer.o"),  PTR_("RIV500:T.Boiler"),
    PTR_("RIV500:T.Boiler.u"),   PTR_("RIV500:T.Boiler.m"),  PTR_("RIV500:T.Boiler.o"),
    PTR_("RIV500:T.Becken"),     PTR_("RIV500:T.Becken-VL"), PTR_("RIV500:T.Becken-RL"),
    PTR_("RIV500:T.WW.Speich."), PTR_("RIV500:T.WW.Puffer"), PTR_("RIV500:T.Ref.Speich"),
    PTR_("RIV500:T.HP.oben"),    PTR_("RIV500:T.HP.unten")};
const char* const r500EinTempLeitung[] = {
    PTR_("RIV500:------------"), PTR_("RIV500:T.Wärmet.WW"),  PTR_("RIV500:T.Wärmet.PRI"),
    PTR_("RIV500:T.Wärmet.SEK"), PTR_("RIV500:T.Heizkr.VL"),  PTR_("RIV500:T.Heizkr.RL"),
    PTR_("RIV500:T.Verteil.VL"), PTR_("RIV500:T.Verteil.RL"), PTR_("RIV500:T.Zirku.VL"),
    PTR_("RIV500:T.Zirku.RL"),   PTR_("RIV500:T.Solar-VL"),   PTR_("RIV500:T.Solar-RL"),
    PTR_("RIV500:T.RL.WW")};
const char* const r500EinTempKlima[] = {PTR_("RIV500:------------"), PTR_("RIV500:T.Zuluft"),
                                        PTR_("RIV500:T.Abluft"), PTR_("RIV500:T.Raum"),
                                        PTR_("RIV500:T.Aussen")};
const char* const r500EinStrahlung[] = {PTR_("RIV500:------------"), PTR_("RIV500:Solarstr.")};
const char* const r500EinStellglied[] = {PTR_("RIV500:------------"), PTR_("RIV500:Motorposit."),
                                         PTR_("RIV500:Füllstand"), PTR_("RIV500:Drehzahlst."),
                                         PTR_("RIV500:Sollwert")};
const char* const r500EinDigital[] = {PTR_("RIV500:------------"), PTR_("RIV500:Digitaleing."),
                                      PTR_("RIV500:Ström.Schalt"), PTR_("RIV500:Störung"),
                                      PTR_("RIV500:Freigabe")};
const char* const r500EinDurchfluss[] = {PTR_("RIV500:------------"), PTR_("RIV500:Durchfl.Sol."),
                                         PTR_("RIV500:Durchfl.Hkr."), PTR_("RIV500:Durchfl.Lkr."),
                                         PTR_("RIV500:Durchfl. KW"),  PTR_("RIV500:Durchfl. WW"),
                                         PTR_("RIV500:Windgeschw")};
// A single entry, which GetBez fetches as element 0.
const char* const r500EinUnbenutzt[] = {PTR_("RIV500:unbenutzt")};
const char* const r500EinAlle[] = {PTR_("RIV500:alle Eingänge")};
// In the order of the five lists in FesteListen, followed by the user's own designations.
// GetBenDefBezNr takes the length of this table as the number of groups.
const char* const r500EinGruppenTemp[] = {PTR_("Allgemein"),   PTRNC_("22", "Erzeuger"),
                                          PTR_("Verbraucher"), PTR_("Leitung"),
                                          PTR_("Klima"),       PTR_("Benutzerdef.")};
const char* const r500EinGruppenZwei[] = {"Allgemein", "Benutzerdef."};

// Finds the text table that belongs to a key list. The tables are built once, on the first call.
// The lists with a prefix in their keys and the plain group names are set up differently.
const r500TextTabelle& EinTabelle(const char* const* keys)
{
    static const r500TextTabelle tempA(r500EinTempAllgemein, r500TextTabelle::Prefixed);
    static const r500TextTabelle tempE(r500EinTempErzeuger, r500TextTabelle::Prefixed);
    static const r500TextTabelle tempV(r500EinTempVerbraucher, r500TextTabelle::Prefixed);
    static const r500TextTabelle tempL(r500EinTempLeitung, r500TextTabelle::Prefixed);
    static const r500TextTabelle tempK(r500EinTempKlima, r500TextTabelle::Prefixed);
    static const r500TextTabelle strahlung(r500EinStrahlung, r500TextTabelle::Prefixed);
    static const r500TextTabelle stellglied(r500EinStellglied, r500TextTabelle::Prefixed);
    static const r500TextTabelle digital(r500EinDigital, r500TextTabelle::Prefixed);
    static const r500TextTabelle durchfluss(r500EinDurchfluss, r500TextTabelle::Prefixed);
    static const r500TextTabelle unbenutzt(r500EinUnbenutzt, r500TextTabelle::Prefixed);
    static const r500TextTabelle alle(r500EinAlle, r500TextTabelle::Prefixed);
    static const r500TextTabelle gruppenTemp(r500EinGruppenTemp, r500TextTabelle::Plain);
    static const r500TextTabelle gruppenZwei(r500EinGruppenZwei, r500TextTabelle::Plain);
    // Compares addresses, not texts, so callers have to pass the arrays defined above. A new list
    // needs a table and a place in this loop; otherwise the search ends in the assertion and the
    // table for unused inputs is returned.
    for (const r500TextTabelle* t : {&tempA, &tempE, &tempV, &tempL, &tempK, &strahlung, &stellglied,
                                     &digital, &durchfluss, &unbenutzt, &alle, &gruppenTemp, &gruppenZwei})
        if (t->Keys() == keys)
            return *t;
    wxFAIL_MSG("EinTabelle: unknown table");
    return unbenutzt;
}

const wxArrayString& EinListe(const char* const* keys)
{
    return EinTabelle(keys).Get();
}

} // namespace

const r500Labels& r500EinTyp::Labels()
{
    // The count must agree with the table, as must the upper limit 3 in the constructor below.
    static const r500Labels labels{r500EinTypTexte, 4};
    return labels;
}

r500EinTyp::r500EinTyp(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels(), 0, 3) {}

const r500Labels& r500EinMessgr::Labels()
{
    static const r500Labels labels{r500EinMessgrTexte, 9};
    return labels;
}

r500EinMessgr::r500EinMessgr(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

const r500Labels& r500EinProzgr::Labels()
{
    static const r500Labels labels{r500EinProzgrTexte, 8};
    return labels;
}

r500EinProzgr::r500EinProzgr(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

const r500Labels& r500SensorTyp::Labels()
{
    static const r500Labels labels{r500SensorTypTexte, 6};
    return labels;
}

r500SensorTyp::r500SensorTyp(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

// ---------------------------------------------------------------- construction

r500Eingang::r500Eingang(RGL500* regler, int nr, uint8_t typMaske)
    : r500Kanal(regler, nr), m_TypMaske(typMaske), m_Mittelwert("mw", 10, 3, 8, 0, 60),
      m_Quotient("quot", 0, 5, 0, 0, 1), m_Teiler("teil", 1, 5, 0, 1, 250), m_SensorCheck("schk"),
      m_SensorKorr("skorr", r500Wert()), m_Mgrs1("mgrs1", r500Wert()), m_Mgrs2("mgrs2", r500Wert()),
      m_Pgrs1("pgrs1", r500Wert()), m_Pgrs2("pgrs2", r500Wert())
{
    // These are the values whose scale, unit or limits are later replaced through SetTyp when the
    // quantity or process quantity changes.
    for (r500Wert* w : {&m_Quotient, &m_SensorKorr, &m_Mgrs1, &m_Mgrs2, &m_Pgrs1, &m_Pgrs2})
        w->SetVeraenderlich(true);
    m_Mgrs2.SetWert(200);
    // Runs the chain from type to process quantity, which gives the dependent values their first
    // ranges.
    Reset();
}

// Back to an unused input. SetTyp comes first because it sets the dependent values; mean value,
// sensor check and designation follow.
void r500Eingang::Reset()
{
    SetTyp(r500EinTyp::Unbenutzt);
    m_Mittelwert.SetWert(10);
    m_SensorCheck.SetWert(0);
    r500Bezeichnung::Reset();
}

// Takes over the settings of another input but not its number, controller or type mask.
// TypMoeglich can tell beforehand whether type and quantity fit here.
void r500Eingang::AssignParameter(const r500Eingang& other)
{
    SetBez(other.GetBezGrp(), other.GetBezNr(), other.GetBezIdx());
    m_Typ = other.m_Typ;
    // Setting the type again looks redundant but builds the quantity mask from what this input can
    // do, and CanMessgr needs that mask.
    SetTyp(m_Typ.GetWert());
    m_Messgr = other.m_Messgr;
    // An analog quantity kept from a file goes with the paste, as it
    // stands in the input copied.
    if (BleibtMessgr(m_Messgr.GetWert()))
        UebernimmMessgr(m_Messgr.GetWert());
    else
        SetMessgr(m_Messgr.GetWert());
    // From here on values are copied as they are. This has to come after the quantity, which
    // resets the process quantity, the sensor and the ends of the scaling.
    m_Prozgr = other.m_Prozgr;
    m_SensorTyp = other.m_SensorTyp;
    r500Wert* ziele[] = {&m_Mittelwert, &m_Quotient, &m_Teiler, &m_SensorCheck, &m_SensorKorr,
                         &m_Mgrs1,      &m_Mgrs2,    &m_Pgrs1,  &m_Pgrs2};
    const r500Wert* quellen[] = {&other.m_Mittelwert,  &other.m_Quotient,   &other.m_Teiler,
                                 &other.m_SensorCheck, &other.m_SensorKorr, &other.m_Mgrs1,
                                 &other.m_Mgrs2,       &other.m_Pgrs1,      &other.m_Pgrs2};
    // The two arrays are matched by position, so a new value has to be entered in both at the same
    // place.
    for (size_t i = 0; i < std::size(ziele); ++i)
        *ziele[i] = *quellen[i];
}

// ---------------------------------------------------------------- type and quantities

void r500Eingang::SetTyp(uint8_t typ)
{
    // AnaIR and SensorStatus are no types to store: AnaIR is asked through CanTyp as an ability of
    // the input, namely whether an analog input can also measure current and resistance. The check
    // reports a wrong type and then carries on.
    if (!(CanTyp(typ) && typ != r500EinTyp::AnaIR && typ != r500EinTyp::SensorStatus))
        wxFAIL_COND_MSG(
            "CanTyp(typ) && typ != r500EinTyp::AnaIR && typ != r500EinTyp::SensorStatus",
            wxString::Format("r500Eingang::SetTyp: input %d cannot take type %d", m_Nr, int(typ)));
    // Only the four types with labels are ever stored.
    m_Typ.SetWert(typ <= r500EinTyp::Impuls ? typ : uint8_t(r500EinTyp::Unbenutzt));
    // Cleared before the default is set. Temperature still passes, as CanMessgr allows it for
    // types other than pulse without a mask bit.
    m_MessgrMaske = 0;
    if (m_Typ.GetWert() != r500EinTyp::Impuls)
        SetMessgr(r500EinMessgr::Temperatur);
    if (m_Typ.GetWert() == r500EinTyp::Analog) {
        // Bits 1 to 3: temperature, solar radiation and voltage. The 0x30 below adds bits 4 and 5,
        // current and resistance.
        m_MessgrMaske = 0x0E;
        if (CanTyp(r500EinTyp::AnaIR))
            m_MessgrMaske |= 0x30;
    }
    if (m_Typ.GetWert() == r500EinTyp::Impuls) {
        // Bits 6 to 8: flow, pulses and wind speed. The mask has to be set before SetMessgr,
        // because flow is checked against it.
        m_MessgrMaske = 0x1C0;
        SetMessgr(r500EinMessgr::Durchfluss);
    }
}

// With the mask 0x0E, quantity 3 (voltage) is possible and quantity 4 (current) is not. The limit
// of 16 keeps the shift within the bits the mask can use.
bool r500Eingang::CanMessgr(uint8_t mg) const
{
    return (m_Typ.GetWert() != r500EinTyp::Impuls && mg == r500EinMessgr::Temperatur) ||
           (mg < 16 && ((m_MessgrMaske >> mg) & 1));
}

void r500Eingang::SetMessgr(uint8_t mg)
{
    // The check only reports; the quantity is taken over either way.
    if (!CanMessgr(mg))
        wxFAIL_COND_MSG(
            "CanMessgr(mg)",
            wxString::Format("r500Eingang::SetMessgr: input %d cannot measure %d", m_Nr, int(mg)));
    UebernimmMessgr(mg);
}

// An analog input keeps a labelled quantity found in a file or in a copied input even if it cannot
// measure it. Callers use this to choose UebernimmMessgr over the checked SetMessgr.
bool r500Eingang::BleibtMessgr(uint8_t mg) const
{
    return m_Typ.GetWert() == r500EinTyp::Analog && mg <= r500EinMessgr::Windgeschw;
}

// Sets the quantity without a check and resets what depends on it: sensor, correction, scaling,
// process quantity, quotient or divider. Values read or copied before this call would be lost.
void r500Eingang::UebernimmMessgr(uint8_t mg)
{
    // Numbers beyond the label table fall back to temperature.
    if (mg > r500EinMessgr::Windgeschw)
        mg = r500EinMessgr::Temperatur;
    m_Messgr.SetWert(mg);
    const uint8_t typ = m_Typ.GetWert();
    // A sensor is chosen only for analog temperature and solar radiation; other quantities use
    // scaling or pulses.
    m_MitSensor =
        typ == r500EinTyp::Analog && (mg == r500EinMessgr::Temperatur || mg == r500EinMessgr::Solarstr);
    if (mg == r500EinMessgr::Temperatur) {
        m_SensorMaske = 0x1E;
        // An analog temperature input starts with sensor 2, Pt1000. Unused and digital inputs also
        // carry temperature as their quantity and get 1.
        m_SensorTyp.SetWert(m_MitSensor ? 2 : 1);
        // Limits first, then the value: the range that 0 is set into must already be the one of
        // the new quantity.
        m_SensorKorr.SetTyp(13, 3, 0, 127, 129, 255);
        m_SensorKorr.SetWert(0);
    } else if (mg == r500EinMessgr::Solarstr) {
        m_SensorMaske = 0x20;
        m_SensorTyp.SetWert(1);
        m_SensorKorr.SetTyp(11, 13, 0, 99, 157, 255);
        m_SensorKorr.SetWert(0);
    } else {
        m_SensorTyp.SetWert(1);
        m_SensorMaske = 0;
        // Without a sensor there is nothing to check, so an earlier setting is switched off.
        m_SensorCheck.SetWert(0);
    }
    m_MitSkalierung = (typ == r500EinTyp::Analog || typ == r500EinTyp::AnaIR) &&
                      mg >= r500EinMessgr::Spannung && mg <= r500EinMessgr::Widerstand;
    // Resets the process quantity and both process ends, so a stored process quantity has to be
    // applied after this method.
    SetProzgr(0);
    m_Mgrs1.SetWertImBereich(0);
    m_Mgrs2.SetWertImBereich(mg == r500EinMessgr::Spannung ? 100 : 200);
    if (m_MitSkalierung) {
        const int skala = mg == r500EinMessgr::Strom ? 3 : 2;
        const int einheit = mg == r500EinMessgr::Spannung ? 20 : mg == r500EinMessgr::Strom ? 21 : 22;
        // The lower end stops at 249 and the upper end starts at 1, which leaves room for a step
        // between them even at the limits.
        m_Mgrs1.SetTyp(skala, einheit, 0, 249);
        m_Mgrs2.SetTyp(skala, einheit, 1, 250);
    }
    if (mg == r500EinMessgr::Durchfluss) {
        // Flow and wind speed share the quotient but with different scales and limits, so each
        // sets the type before its start value. Pulses use the divider instead.
        m_Quotient.SetTyp(4, 18, 1, 200);
        m_Quotient.SetWert(1);
    } else if (mg == r500EinMessgr::Impuls)
        m_Teiler.SetWert(1);
    else if (mg == r500EinMessgr::Windgeschw) {
        m_Quotient.SetTyp(1, 19, 1, 100);
        m_Quotient.SetWert(5);
    }
}

// Sets the process quantity and gives both process ends its scale and unit. The ends are put back
// to 0 and 10, so stored ends have to be loaded afterwards.
void r500Eingang::SetProzgr(uint8_t pg)
{
    m_Prozgr.SetWert(pg);
    struct Typ {
        int skala, einheit;
        uint8_t max;
    };
    // One row for each process quantity, in the order of the label table. The largest value is 15,
    // because SchreibEeprom gives each end just four bits.
    static const Typ typen[] = {{7, 0, 10}, {7, 2, 10}, {9, 13, 10}, {7, 0, 10},
                                {7, 0, 10}, {7, 0, 10}, {9, 14, 15}, {5, 16, 15}};
    // Guards the table; a number above 7 keeps the scale set before.
    if (pg <= 7)
        m_Pgrs1.SetTyp(typen[pg].skala, typen[pg].einheit, 0, typen[pg].max);
    // Both ends share one scale, so the second takes it from the first.
    m_Pgrs2.SetTyp(m_Pgrs1);
    m_Pgrs1.SetWert(0);
    m_Pgrs2.SetWert(10);
}

// Tells sensor inputs from scaled ones. SchreibEeprom picks the contents of byte 5 by it, and the
// comparison and the documentation pick their values.
bool r500Eingang::IstTemperaturSolar() const
{
    const uint8_t mg = m_Messgr.GetWert();
    return m_Typ.GetWert() == r500EinTyp::Analog &&
           (mg == r500EinMessgr::Temperatur || mg == r500EinMessgr::Solarstr);
}

// Tells whether this input could take over type and quantity of another one. It judges by the type
// mask of this input, not by its present type.
bool r500Eingang::TypMoeglich(const r500Eingang& other) const
{
    const uint8_t typ = other.m_Typ.GetWert();
    const uint8_t mg = other.m_Messgr.GetWert();
    if (!CanTyp(typ))
        return false;
    // An unused input or one without a dimension fits wherever the type itself does.
    if (typ == 0 || mg == 0)
        return true;
    switch (typ) {
    case r500EinTyp::Analog:
        if (mg >= r500EinMessgr::Temperatur && mg <= r500EinMessgr::Spannung)
            return true;
        // Current and resistance need the additional ability that SetTyp also asks for when it
        // builds the quantity mask.
        return (mg == r500EinMessgr::Strom || mg == r500EinMessgr::Widerstand) && CanTyp(r500EinTyp::AnaIR);
    case r500EinTyp::Digital:
        return mg == r500EinMessgr::Temperatur;
    case r500EinTyp::Impuls:
        return mg >= r500EinMessgr::Durchfluss && mg <= r500EinMessgr::Windgeschw;
    default:
        return false;
    }
}

// Compares settings, not identity: the input number is left out. Values that have no effect for
// the present type and quantity are skipped, so leftovers from an earlier setting do not make two
// inputs differ.
bool r500Eingang::operator==(const r500Eingang& other) const
{
    if (GetBezGrp() != other.GetBezGrp() || GetBezIdx() != other.GetBezIdx())
        return false;
    // The number of a user designation is a place in the list of its own controller. Between two
    // controllers the same number can mean different texts, so the texts are compared.
    const bool benDef = GetBenDefBezNr() >= 0;
    if (benDef) {
        if (GetBez() != other.GetBez())
            return false;
    } else if (GetBezNr() != other.GetBezNr())
        return false;
    if (m_Typ != other.m_Typ)
        return false;
    const uint8_t typ = m_Typ.GetWert();
    const uint8_t mg = m_Messgr.GetWert();
    if ((typ == r500EinTyp::Analog || typ == r500EinTyp::Impuls) && m_Messgr != other.m_Messgr)
        return false;
    // The process quantity matters only where the input is scaled, from voltage to resistance.
    if (typ == r500EinTyp::Analog && mg >= r500EinMessgr::Spannung && mg <= r500EinMessgr::Widerstand &&
        m_Prozgr != other.m_Prozgr)
        return false;
    if (typ == r500EinTyp::Impuls) {
        // Pulses are described by the divider alone; flow and wind speed by mean value and
        // quotient.
        if (mg == r500EinMessgr::Impuls)
            return m_Teiler == other.m_Teiler;
        return m_Mittelwert == other.m_Mittelwert && m_Quotient == other.m_Quotient;
    }
    if (typ == r500EinTyp::Analog) {
        if (IstTemperaturSolar())
            return m_SensorTyp == other.m_SensorTyp && m_SensorCheck == other.m_SensorCheck &&
                   m_SensorKorr == other.m_SensorKorr && m_Mittelwert == other.m_Mittelwert;
        return m_Mittelwert == other.m_Mittelwert && m_Mgrs1 == other.m_Mgrs1 && m_Mgrs2 == other.m_Mgrs2 &&
               m_Pgrs1 == other.m_Pgrs1 && m_Pgrs2 == other.m_Pgrs2;
    }
    // Digital and unused inputs have no further settings beyond designation and type.
    return true;
}

// ---------------------------------------------------------------- designation

r500Eingang::ListenArt r500Eingang::GetListenArt() const
{
    // Numbers 0 and 17 are not single inputs: GetBez names 17 as all inputs, and 0 is the unused
    // first element.
    if (m_Nr == 0 || m_Nr == 17)
        return ListenArt::Keine;
    const uint8_t typ = m_Typ.GetWert();
    const uint8_t mg = m_Messgr.GetWert();
    const uint8_t pg = m_Prozgr.GetWert();
    switch (typ) {
    case r500EinTyp::Unbenutzt:
        return ListenArt::Unbenutzt;
    case r500EinTyp::Digital:
        return ListenArt::Digital;
    case r500EinTyp::Impuls:
        return ListenArt::Durchfluss;
    default:
        break;
    }
    if (mg == r500EinMessgr::Temperatur)
        return ListenArt::Temperatur;
    if (mg == r500EinMessgr::Solarstr)
        return ListenArt::Strahlung;
    // For a scaled input the process quantity decides, not the voltage or current measured: a
    // voltage that stands for solar radiation (2) gets the radiation list, one that stands for
    // temperature, flow or pressure (1, 6, 7) the temperature lists.
    if (mg >= r500EinMessgr::Spannung && mg <= r500EinMessgr::Widerstand) {
        if (pg == 2)
            return ListenArt::Strahlung;
        if (pg == 1 || pg == 6 || pg == 7)
            return ListenArt::Temperatur;
        return ListenArt::Stellglied;
    }
    // Reached by an analog input with a quantity outside the range from temperature to resistance,
    // such as a flow kept from a file.
    return ListenArt::Ohne;
}

wxArrayString r500Eingang::GetBezGruppen() const
{
    switch (GetListenArt()) {
    case ListenArt::Keine:
    case ListenArt::Unbenutzt:
        // One group with an empty name instead of no group at all.
        return wxArrayString(1, &wxEmptyString);
    case ListenArt::Temperatur:
        return EinListe(r500EinGruppenTemp);
    default:
        return EinListe(r500EinGruppenZwei);
    }
}

// Fills in the fixed lists and returns their number; the rest of the array keeps its contents. The
// place in the array is the group number, and the group after the last fixed list is the user's
// own.
size_t r500Eingang::FesteListen(std::array<const char* const*, 5>& keys) const
{
    switch (GetListenArt()) {
    case ListenArt::Digital:
        keys[0] = r500EinDigital;
        return 1;
    case ListenArt::Durchfluss:
        keys[0] = r500EinDurchfluss;
        return 1;
    case ListenArt::Temperatur:
        // The order has to agree with the group names in r500EinGruppenTemp and with the counts in
        // GetBezListeAnz.
        keys = {r500EinTempAllgemein, r500EinTempErzeuger, r500EinTempVerbraucher, r500EinTempLeitung,
                r500EinTempKlima};
        return 5;
    case ListenArt::Strahlung:
        keys[0] = r500EinStrahlung;
        return 1;
    case ListenArt::Stellglied:
        keys[0] = r500EinStellglied;
        return 1;
    default:
        return 0;
    }
}

const std::vector<wxArrayString>& r500Eingang::GetBezListen() const
{
    // The member is rebuilt on each call, so a returned reference shows the new contents after the
    // next call and must not be kept.
    m_BezListen.clear();
    switch (GetListenArt()) {
    case ListenArt::Keine:
        m_BezListen.emplace_back(1, &wxEmptyString);
        return m_BezListen;
    case ListenArt::Unbenutzt:
        m_BezListen.push_back(EinListe(r500EinUnbenutzt));
        return m_BezListen;
    default:
        break;
    }
    std::array<const char* const*, 5> keys{};
    const size_t anz = FesteListen(keys);
    for (size_t i = 0; i < anz; ++i)
        m_BezListen.push_back(EinListe(keys[i]));
    // The user's list is added even when it is empty for want of a controller, so the number of
    // lists stays the same.
    m_BezListen.push_back(m_Regler ? m_Regler->GetBenDefBezTexte(true) : wxArrayString());
    return m_BezListen;
}

wxString r500Eingang::GetBez() const
{
    // Tested before the type, since number 17 has its own text whatever type it holds.
    if (m_Nr == 17)
        return EinListe(r500EinAlle)[0];
    if (Unbenutzt())
        return EinListe(r500EinUnbenutzt)[0];
    const ListenArt art = GetListenArt();
    // An unused input has been answered above, so what arrives here is input 0 with its single
    // empty entry.
    if (art == ListenArt::Keine || art == ListenArt::Unbenutzt) {
        const std::vector<wxArrayString>& listen = GetBezListen();
        if (m_BezGrp >= listen.size() || m_BezNr >= listen[m_BezGrp].size())
            return wxGetTranslation("Fehler");
        return BezText(listen[m_BezGrp], m_BezNr, m_BezIdx);
    }
    // Only the list the designation stands in: the designation of every
    // input is asked for often (paste analysis, documentation, dialogs).
    std::array<const char* const*, 5> keys{};
    const size_t anz = FesteListen(keys);
    // Example with five temperature lists: groups 0 to 4 are fixed lists, group 5 is the user's,
    // and group 6 gives the error text.
    if (m_BezGrp < anz) {
        const wxArrayString& liste = EinListe(keys[m_BezGrp]);
        return m_BezNr < liste.size() ? BezText(liste, m_BezNr, m_BezIdx) : wxGetTranslation("Fehler");
    }
    // Without a controller there is no user list to look in. Numbers past its end also give the
    // error text instead of an access outside the list.
    if (m_BezGrp > anz || !m_Regler || m_BezNr >= m_Regler->m_BenDefBez.GetAnz())
        return wxGetTranslation("Fehler");
    return m_Regler->m_BenDefBez.GetBezText(m_BezNr, m_BezIdx);
}

// Returns the place in the user's list, or -1 if the designation comes from a fixed list. A
// temperature input has six groups: with group 5 the result is m_BezNr, with group 4 it is -1.
int r500Eingang::GetBenDefBezNr() const
{
    if (Unbenutzt() || m_Nr == 0 || m_Nr == 17)
        return -1;
    // The count of GetBezGruppen, without building its texts.
    const ListenArt art = GetListenArt();
    const size_t gruppen = art == ListenArt::Keine || art == ListenArt::Unbenutzt ? 1
                           : art == ListenArt::Temperatur ? std::size(r500EinGruppenTemp)
                                                          : std::size(r500EinGruppenZwei);
    return gruppen > 1 && m_BezGrp + 1u == gruppen ? m_BezNr : -1;
}

wxString r500Eingang::GetKurzText() const
{
    return wxString::Format(wxGetTranslation("S%d - %s"), m_Nr, GetBez());
}

// ---------------------------------------------------------------- image

size_t r500Eingang::GetBezListeAnz(size_t grp) const
{
    // The counts of the lists GetBezListen builds, without building them.
    std::array<size_t, 5> anz{};
    size_t n = 0;
    switch (GetListenArt()) {
    case ListenArt::Keine:
    case ListenArt::Unbenutzt:
        return grp == 0 ? 1 : 0;
    case ListenArt::Digital:
        anz[n++] = std::size(r500EinDigital);
        break;
    case ListenArt::Durchfluss:
        anz[n++] = std::size(r500EinDurchfluss);
        break;
    case ListenArt::Temperatur:
        anz = {std::size(r500EinTempAllgemein), std::size(r500EinTempErzeuger),
               std::size(r500EinTempVerbraucher), std::size(r500EinTempLeitung), std::size(r500EinTempKlima)};
        n = 5;
        break;
    case ListenArt::Strahlung:
        anz[n++] = std::size(r500EinStrahlung);
        break;
    case ListenArt::Stellglied:
        anz[n++] = std::size(r500EinStellglied);
        break;
    case ListenArt::Ohne:
        break;
    }
    // Groups below n are fixed lists and group n is the user's. Higher groups, or a missing
    // controller, count 0.
    if (grp < n)
        return anz[grp];
    return grp == n && m_Regler ? size_t(m_Regler->m_BenDefBez.GetAnz()) : 0;
}

// Packs entry number and index into one byte as ten times the number plus the index less 9: number
// 3 with index 4 gives 25. Ten times the number plus the index may reach 255, and the index has to
// stay below 10 for LiesEeprom to separate them again.
uint8_t r500Eingang::BezByte() const
{
    int nr = m_BezNr;
    // Entry 0 of an input in use is written as the length of its list. For the five digital
    // entries with index 0 that is 5 * 10 - 9 = 41.
    if (!Unbenutzt() && nr == 0)
        nr = int(GetBezListeAnz(m_BezGrp));
    return uint8_t(nr * 10 + m_BezIdx - 9);
}

void r500Eingang::SchreibEeprom(char*& pos) const
{
    char* out = pos;
    const uint8_t typ = m_Typ.GetWert();
    const uint8_t mg = m_Messgr.GetWert();
    // Pulse quantities are written as a remainder of three: flow 6 gives 1, pulses 7 give 2 and
    // wind speed 8 gives 0. Adding 3 before the second remainder keeps the result from being
    // negative.
    const uint8_t mgCode = typ == r500EinTyp::Impuls ? uint8_t(((int(mg) - 5) % 3 + 3) % 3) : mg;
    out[0] = char((typ & 0x0F) | ((mgCode & 0x0F) << 4));
    // Byte 1 depends on the type: divider or quotient for pulses, otherwise the sensor in the low
    // five bits and the process quantity in the upper three.
    if (typ == r500EinTyp::Impuls)
        out[1] = char(mg == r500EinMessgr::Impuls ? m_Teiler.GetWert() : m_Quotient.GetWert());
    else
        out[1] = char((m_SensorTyp.GetWert() & 0x1F) | ((m_Prozgr.GetWert() & 7) << 5));
    out[2] = char(m_Mittelwert.GetWert());
    out[3] = char(BezByte());
    // The group takes the low three bits and the sensor check the top bit.
    out[4] = char((m_BezGrp & 7) | (m_SensorCheck.GetWert() ? 0x80 : 0));
    // Correction and lower scaling end share this byte, since an input uses one or the other.
    out[5] = char(IstTemperaturSolar() ? m_SensorKorr.GetWert() : m_Mgrs1.GetWert());
    out[6] = char(m_Mgrs2.GetWert());
    // Both process ends in one byte, four bits each: 0 and 10 give 0xA0.
    out[7] = char((m_Pgrs1.GetWert() & 0x0F) | ((m_Pgrs2.GetWert() & 0x0F) << 4));
    pos = out + Groesse;
}

// Reads the record in the order of the settings chain, so that a default set by one step does not
// overwrite a value already read. pos stays at the start of the record until the end, and the byte
// numbers refer to it.
void r500Eingang::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    // A type this input cannot take (type 4 passes the four bits' check, a
    // pulse type on inputs 1 to 14) is reported like any bad bit field and
    // read as unused.
    uint8_t maxTyp = 0;
    // Climbs while the next type is possible and stops at the first gap. An input that takes types
    // 1 and 2 but not 3 gets the limit 2.
    while (maxTyp < r500EinTyp::Impuls && CanTyp(uint8_t(maxTyp + 1)))
        ++maxTyp;
    SetTyp(r500LiesBits(ctx, pos, 0, 3, 0, maxTyp));
    const uint8_t typ = m_Typ.GetWert();
    const uint8_t bits = uint8_t(uint8_t(pos[0]) >> 4);
    if (typ == r500EinTyp::Analog || typ == r500EinTyp::Impuls) {
        // Reverses the pulse code of SchreibEeprom: 1 becomes 6, 2 becomes 7 and 0 becomes 8.
        const uint8_t mg = typ == r500EinTyp::Analog ? bits : uint8_t((bits + 2) % 3 + 6);
        if (!CanMessgr(mg))
            ctx.AddErrorAt(pos, wxString::Format(ZOTr("Eingang %d hat Messgröße %d"), m_Nr, int(mg)));
        // The type has just set its default quantity; setting it again
        // would change nothing. A quantity the input cannot measure is told
        // and stays all the same, as the controller keeps it; only a code
        // without a quantity keeps the default.
        if (mg != m_Messgr.GetWert() && (CanMessgr(mg) || BleibtMessgr(mg)))
            UebernimmMessgr(mg);
    }
    // LiesEeprom of a value moves the pointer it is given, so copies are used for the single
    // bytes.
    const char* b1 = pos + 1;
    if (typ == r500EinTyp::Impuls) {
        // The quantity has set process quantity 0 already.
        m_SensorTyp.SetWert(0);
        const bool teiler = m_Messgr.GetWert() == r500EinMessgr::Impuls;
        // The byte belongs to the divider for pulses and to the quotient otherwise. That value is
        // read with error reports, and the other one just follows within its own limits.
        r500Wert& gelesen = teiler ? m_Teiler : m_Quotient;
        r500Wert& anderer = teiler ? m_Quotient : m_Teiler;
        gelesen.LiesEeprom(ctx, b1);
        anderer.SetWertImBereich(uint8_t(pos[1]));
    } else if (typ == r500EinTyp::Analog) {
        m_SensorTyp.LiesEepromBits(ctx, b1, 0, 4);
        // The quantity has set process quantity 0 already.
        const uint8_t pg = r500LiesBits(ctx, b1, 5, 7, 0, 7);
        // Only a change needs the call, which would set the scale and both ends once more.
        if (pg != m_Prozgr.GetWert())
            SetProzgr(pg);
        m_Quotient.SetWertImBereich(0);
        m_Teiler.SetWertImBereich(0);
    }
    const char* b2 = pos + 2;
    m_Mittelwert.LiesEeprom(ctx, b2);
    // The byte addition wraps round on purpose of the packing: 25 becomes 34, that is number 3 and
    // index 4, and 247, written for number 0 with index 0, becomes 0 again.
    const uint8_t b = uint8_t(uint8_t(pos[3]) + 9);
    m_BezNr = b / 10;
    m_BezIdx = b % 10;
    m_BezGrp = r500LiesBits(ctx, pos + 4, 0, 3, 0, 6);
    m_SensorCheck.SetWert(uint8_t(pos[4]) >> 7);
    const char* b5 = pos + 5;
    m_Mgrs1.LiesEeprom(ctx, b5);
    // The same byte as m_Mgrs1 above. Both are filled, and type and quantity decide later which of
    // them counts.
    m_SensorKorr.SetWertImBereich(uint8_t(pos[5]));
    const char* b6 = pos + 6;
    m_Mgrs2.LiesEeprom(ctx, b6);
    // The ranges used here come from the process quantity, which has been read from byte 1 by now.
    m_Pgrs1.LiesEepromBits(ctx, pos + 7, 0, 3);
    m_Pgrs2.LiesEepromBits(ctx, pos + 7, 4, 7);
    pos = start + Groesse;
    // Comes last, because the lists that the designation is checked against depend on type,
    // quantity, process quantity and group.
    BezInBereich();
}

// ---------------------------------------------------------------- XML

void r500Eingang::Save(d2aIOHandlerXMLWrite& writer) const
{
    // An unused input leaves no element, so it has to be in its reset state before a file is
    // loaded.
    if (Unbenutzt())
        return;
    writer.WriteStartElementAttributes("ein");
    writer.WriteAttribute("nr", int32_t(m_Nr));
    SaveBez(writer);
    for (const r500Wert* w :
         {static_cast<const r500Wert*>(&m_Typ), static_cast<const r500Wert*>(&m_Messgr),
          static_cast<const r500Wert*>(&m_Prozgr), static_cast<const r500Wert*>(&m_SensorTyp), &m_Quotient,
          &m_Teiler, &m_Mittelwert, static_cast<const r500Wert*>(&m_SensorCheck), &m_SensorKorr, &m_Mgrs1,
          &m_Mgrs2, &m_Pgrs1, &m_Pgrs2})
        w->SaveAttr(writer);
    writer.WriteEndAttributes(true);
}

void r500Eingang::Load(d2aIOHandlerXMLPull& reader)
{
    // An element meant for another input is left unread: the reader stays on its start tag, and
    // this input keeps its present settings.
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "ein" ||
        reader.RequireAttributeValueNumber<int32_t>("nr") != m_Nr)
        return;
    LoadBez(reader);
    // Every value first passes its label table's range; a type or quantity
    // this input cannot take keeps the default with a load warning.
    r500EinTyp typ;
    typ.LoadAttr(reader);
    if (CanTyp(typ.GetWert()) && typ.GetWert() <= r500EinTyp::Impuls)
        SetTyp(typ.GetWert());
    else
        wxLogWarning(ZOTr("Eingang %d: Typ %d ist hier nicht möglich."), m_Nr, int(typ.GetWert()));
    r500EinMessgr mgr;
    // Starts from the default quantity that SetTyp has just chosen for the type.
    mgr.SetWert(m_Messgr.GetWert());
    mgr.LoadAttr(reader);
    if (!CanMessgr(mgr.GetWert()))
        wxLogWarning(ZOTr("Eingang %d hat Messgröße %d"), m_Nr, int(mgr.GetWert()));
    // Goes beyond the warning above: an analog input keeps a labelled quantity that it cannot
    // measure. Otherwise the default of the type stays.
    if (CanMessgr(mgr.GetWert()) || BleibtMessgr(mgr.GetWert()))
        UebernimmMessgr(mgr.GetWert());
    // Process quantity and sensor are loaded after the quantity, which resets both.
    m_Prozgr.LoadAttr(reader);
    m_SensorTyp.LoadAttr(reader);
    // Gives the process ends the scale of the loaded quantity and resets them. It therefore has to
    // stand before the loop that loads their values.
    SetProzgr(m_Prozgr.GetWert());
    for (r500Wert* w : {&m_Quotient, &m_Teiler, &m_Mittelwert, static_cast<r500Wert*>(&m_SensorCheck),
                        &m_SensorKorr, &m_Mgrs1, &m_Mgrs2, &m_Pgrs1, &m_Pgrs2})
        w->LoadAttr(reader);
    // Checked at the end, when type and quantities have settled which lists apply.
    if (BezInBereich())
        wxLogWarning(ZOTr("Eingang %d: Bezeichnung außerhalb der Listen, sie wird zurückgesetzt."), m_Nr);
    reader.Next();
    reader.Require(END_TAG, "ein");
    reader.Next();
}

// ---------------------------------------------------------------- documentation

void r500Eingang::ZuText(DokuTextFile& doku) const
{
    doku.AddHeading(1, wxGetTranslation("Eingang") + wxString::Format(" %d", m_Nr), false);
    doku.AddValue(0, wxGetTranslation("Typ"), m_Typ.GetText());
    const uint8_t typ = m_Typ.GetWert();
    // For an unused input the type says everything there is to say.
    if (typ == r500EinTyp::Unbenutzt)
        return;
    const uint8_t mg = m_Messgr.GetWert();
    if (typ == r500EinTyp::Analog || typ == r500EinTyp::Impuls)
        doku.AddValue(0, wxGetTranslation("Messgr."), m_Messgr.GetText());
    if (mg >= r500EinMessgr::Spannung && mg <= r500EinMessgr::Widerstand)
        doku.AddValue(0, wxGetTranslation("Proz.gr."), m_Prozgr.GetText());
    const wxArrayString gruppen = GetBezGruppen();
    // A group number beyond the names gives an empty text instead of an access outside the array.
    doku.AddValue(0, wxGetTranslation("Bez.-Gruppe"),
                  m_BezGrp < gruppen.size() ? gruppen[m_BezGrp] : wxString());
    doku.AddValue(0, wxGetTranslation("Bezeichnung"), GetBez());
    if (typ == r500EinTyp::Impuls) {
        if (mg == r500EinMessgr::Impuls)
            doku.AddValue(0, wxGetTranslation("Teiler"), m_Teiler.GetText());
        else {
            doku.AddValue(0, wxGetTranslation("Mittelwert"), m_Mittelwert.GetText());
            doku.AddValue(0, wxGetTranslation("Quotient"), m_Quotient.GetText());
        }
    } else if (typ == r500EinTyp::Analog) {
        if (IstTemperaturSolar()) {
            // Solar radiation is printed with the label SLX02 whatever number is stored, because
            // UebernimmMessgr sets the sensor to 1 for it.
            doku.AddValue(0, wxGetTranslation("Sensor"),
                          mg == r500EinMessgr::Solarstr ? m_SensorTyp.GetText(r500SensorTyp::SLX02)
                                                        : m_SensorTyp.GetText());
            doku.AddValue(0, wxGetTranslation("Sensorcheck"), m_SensorCheck.GetText());
            doku.AddValue(0, wxGetTranslation("Sensorkorr."), m_SensorKorr.GetText());
            doku.AddValue(0, wxGetTranslation("Mittelwert"), m_Mittelwert.GetText());
        } else {
            doku.AddValue(0, wxGetTranslation("Mittelwert"), m_Mittelwert.GetText());
            // Each line pairs a measured value with the process value it stands for, first the
            // lower end, then the upper one.
            doku.AddValue(0, wxGetTranslation("Skalierung"), m_Mgrs1.GetText() + " : " + m_Pgrs1.GetText());
            doku.AddValue(0, wxString(), m_Mgrs2.GetText() + " : " + m_Pgrs2.GetText());
        }
    }
}
