/*
 * Holds the parameters of one controller output and moves them between the EEPROM image, the
 * project file, the printed documentation and other outputs. SetTyp is the hub: the type decides
 * which operating modes are allowed and the range of the manual value, so both readers call it
 * before they read the mode. An output behind one of type Ausgangspaar becomes that pair's second
 * half, marked by m_PaarTeil, and takes its designation from the first. Designation texts come
 * from one static table set that InitTexte rebuilds. Outputs therefore have to be read in
 * ascending order of number.
 */
#include "Rgl700/io/DataAusgang.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/values/DataAusVar.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "common/ZoSprachSetup.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

#include <algorithm>
#include <cstring>

// The label arrays are indexed by the stored value, so the order of the texts is part of the data
// format: a text moved here renames values already stored.
const char* const r700AusTyp::Labels[2] = {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Digital")};
// Indexed by the type number that m_Typ holds and that the type mask uses as bit position, for
// example text 3 and bit 3 for "Ausgangspaar".
const char* const r700AusDigTyp::Labels[6] = {
    PTRNC_("22", "unbenutzt"), PTR_("Schaltausgang"), PTR_("Drehzahlregelung"),
    PTR_("Ausgangspaar"),      PTR_("0-10V"),         PTR_("PWM")};
const char* const r700AusDigWellePhase::Labels[2] = {PTR_("Wellenpaket"), PTR_("Phasenansch.")};
const char* const r700AusAnaStatBed::Labels[2] = {PTR_("Ist > Schwelle"), PTR_("Ist < Schwelle")};
const char* const r700AusBedienbarDurch::Labels[3] = {PTR_("Anwender"), PTR_("Fachmann"), PTR_("Experte")};
const char* const r700AusBetrieb::Labels[7] = {PTR_("Hand/Aus"), PTR_("Hand/Ein"), PTR_("Automatik"), "",
                                               PTR_("Hand"),     PTR_("Hand/Auf"), PTR_("Hand/Zu")};
const char* const r700AusGruppe::Labels[3] = {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Normal"),
                                              PTRNC_("22", "Ausgangspaar")};

namespace
{

using Paar = r700BezList::Paar;

constexpr const char* AusStrich = BezTrenner;

// Each row pairs a short text with a full one. The row position is the designation number kept in
// an output, so a row inserted in the middle would give stored outputs another name.
const Paar AusAllgemein[] = {
    {AusStrich, AusStrich},
    {PTRNCC_("16", "22", "Heizkreispumpe"), PTRNCC_("16", "22", "Heizkreispumpe")},
    {PTRNC_("22", "Solarpumpe"), PTRNC_("22", "Solarpumpe")},
    {PTRNCC_("16", "22", "Ladepumpe"), PTRNCC_("16", "22", "Ladepumpe")},
    {PTRC_("22", "Ladepumpe-Speicher"), PTR_("Speicherladepumpe")},
    {PTRC_("22", "Ladepumpe-Warmwasser"), PTR_("Warmwasserladepumpe")},
    {PTRNC_("22", "Ventil"), PTRNC_("22", "Ventil")},
    {PTRC_("22", "Ventil-Solar"), PTR_("Solarventil")},
    {PTRC_("22", "Ventil-HzRL"), PTR_("Heizkreisrücklaufventil")},
    {PTRC_("22", "Ventil-Warmwasser"), PTR_("Warmwasserventil")},
    {PTRNC_("22", "Anforderung Kessel"), PTR_("Kesselanforderung")},
    {PTRC_("22", "Anforderung Brenner"), PTR_("Brenneranforderung")},
    {PTRC_("22", "Anforderung Wärmepumpe"), PTR_("Wärmepumpenanforderung")},
    {PTRNC_("22", "Zirkulationspumpe"), PTRNC_("22", "Zirkulationspumpe")},
    {PTRNC_("22", "Schichtventil"), PTRNC_("22", "Schichtventil")},
    {PTRNC_("22", "Rücklaufanhebung"), PTRNC_("22", "Rücklaufanhebung")},
    {PTRNC_("22", "Filterpumpe"), PTRNC_("22", "Filterpumpe")},
    {PTRNCC_("16", "22", "Pumpe"), PTRNCC_("16", "22", "Pumpe")},
    {PTRNC_("22", "Warmwasserpumpe"), PTRNC_("22", "Warmwasserpumpe")},
    {PTRC_("22", "Mischer-Heizkreis"), PTR_("Heizkreismischer")},
    {PTRC_("22", "Mischer-RL-Anhebung"), PTR_("Rücklaufanhebungsmischer")},
    {PTRC_("22", "Mischer-Kühlkreis"), PTR_("Kühlkreismischer")},
    {PTRNC_("22", "Wintergartenfenster"), PTRNC_("22", "Wintergartenfenster")},
    {PTRNC_("22", "Jalousie"), PTRNC_("22", "Jalousie")},
    {PTRNC_("22", "Raffstore"), PTRNC_("22", "Raffstore")},
    {PTRNC_("22", "Rollladen"), PTRNC_("22", "Rollladen")},
    {PTRNC_("22", "Rollo"), PTRNC_("22", "Rollo")},
    {PTRNC_("22", "Markise"), PTRNC_("22", "Markise")},
    {PTRNC_("22", "Dachrollo"), PTRNC_("22", "Dachrollo")},
    {PTRNC_("22", "Fernwärmepumpe primär"), PTRNC_("22", "Fernwärmepumpe primär")},
    {PTRNC_("22", "Fernwärmepumpe sekundär"), PTRNC_("22", "Fernwärmepumpe sekundär")},
    {PTRC_("22", "Ventil-Fernwärme"), PTR_("Fernwärmeventil")},
};

const Paar AusKlima[] = {
    {AusStrich, AusStrich},
    {PTRNC_("22", "Ventilator"), PTRNC_("22", "Ventilator")},
    {PTRNC_("22", "Klappe"), PTRNC_("22", "Klappe")},
    {PTRNC_("22", "Zuluftventilator"), PTRNC_("22", "Zuluftventilator")},
    {PTRNC_("22", "Abluftventilator"), PTRNC_("22", "Abluftventilator")},
};

// Some texts of the general table return here under other numbers: "Mischer-Heizkreis" is row 19
// there and row 1 here. A designation number therefore has no meaning without its group and the
// output's type.
const Paar AusPaar[] = {
    {AusStrich, AusStrich},
    {PTRC_("22", "Mischer-Heizkreis"), PTR_("Heizkreismischer")},
    {PTRC_("22", "Mischer-RL-Anhebung"), PTR_("Rücklaufanhebungsmischer")},
    {PTRC_("22", "Mischer-Kühlkreis"), PTR_("Kühlkreismischer")},
    {PTRNC_("22", "Wintergartenfenster"), PTRNC_("22", "Wintergartenfenster")},
    {PTRNC_("22", "Jalousie"), PTRNC_("22", "Jalousie")},
    {PTRNC_("22", "Raffstore"), PTRNC_("22", "Raffstore")},
    {PTRNC_("22", "Rollladen"), PTRNC_("22", "Rollladen")},
    {PTRNC_("22", "Rollo"), PTRNC_("22", "Rollo")},
    {PTRNC_("22", "Markise"), PTRNC_("22", "Markise")},
    {PTRNC_("22", "Dachrollo"), PTRNC_("22", "Dachrollo")},
    {PTRC_("22", "Ventil-Fernwärme"), PTR_("Fernwärmeventil")},
};

// Rows 0 to 11 stand in the same order as in the PWM table, so a control signal number below 12
// names the same device in both. Rows 12 to 18, from the heating circuit mixer to the exhaust fan,
// exist for 0-10V alone.
const Paar Aus010V[] = {
    {AusStrich, AusStrich},
    {PTRNC_("22", "0-10V Heizkreispumpe"), PTRNC_("22", "0-10V Heizkreispumpe")},
    {PTRNC_("22", "0-10V Solarpumpe"), PTRNC_("22", "0-10V Solarpumpe")},
    {PTRNC_("22", "0-10V Ladepumpe"), PTRNC_("22", "0-10V Ladepumpe")},
    {PTRC_("22", "0-10V Ladep.-Speicher"), PTR_("0-10V Speicherladepumpe")},
    {PTRC_("22", "0-10V Ladep.-Warmw."), PTR_("0-10V Warmwasserladepumpe")},
    {PTRNC_("22", "0-10V Kessel"), PTRNC_("22", "0-10V Kessel")},
    {PTRNC_("22", "0-10V Brenner"), PTRNC_("22", "0-10V Brenner")},
    {PTRNC_("22", "0-10V Wärmepumpe"), PTRNC_("22", "0-10V Wärmepumpe")},
    {PTRNC_("22", "0-10V Rücklaufanhebung"), PTRNC_("22", "0-10V Rücklaufanhebung")},
    {PTRNC_("22", "0-10V Pumpe"), PTRNC_("22", "0-10V Pumpe")},
    {PTRNC_("22", "0-10V Warmwasserpumpe"), PTRNC_("22", "0-10V Warmwasserpumpe")},
    {PTRC_("22", "0-10V Mischer-Heizkreis"), PTR_("0-10V Heizkreismischer")},
    {PTRC_("22", "0-10V Mischer-RL-Anh."), PTR_("0-10V Rücklaufanhebungsmischer")},
    {PTRC_("22", "0-10V Mischer-Kühlkreis"), PTR_("0-10V Kühlkreismischer")},
    {PTRNC_("22", "0-10V Klappe"), PTRNC_("22", "0-10V Klappe")},
    {PTRNC_("22", "0-10V Ventilator"), PTRNC_("22", "0-10V Ventilator")},
    {PTRNC_("22", "0-10V Zuluftventilator"), PTRNC_("22", "0-10V Zuluftventilator")},
    {PTRNC_("22", "0-10V Abluftventilator"), PTRNC_("22", "0-10V Abluftventilator")},
};

// Ends at row 11. The type change in the output dialog relies on this length, so a row added here
// needs the limit of 12 there changed too.
const Paar AusPWM[] = {
    {AusStrich, AusStrich},
    {PTRNC_("22", "PWM Heizkreispumpe"), PTRNC_("22", "PWM Heizkreispumpe")},
    {PTRNC_("22", "PWM Solarpumpe"), PTRNC_("22", "PWM Solarpumpe")},
    {PTRNC_("22", "PWM Ladepumpe"), PTRNC_("22", "PWM Ladepumpe")},
    {PTRC_("22", "PWM Ladep.-Speicher"), PTR_("PWM Speicherladepumpe")},
    {PTRC_("22", "PWM Ladep.-Warmw."), PTR_("PWM Warmwasserladepumpe")},
    {PTRNC_("22", "PWM Kessel"), PTRNC_("22", "PWM Kessel")},
    {PTRNC_("22", "PWM Brenner"), PTRNC_("22", "PWM Brenner")},
    {PTRNC_("22", "PWM Wärmepumpe"), PTRNC_("22", "PWM Wärmepumpe")},
    {PTRNC_("22", "PWM Rücklaufanhebung"), PTRNC_("22", "PWM Rücklaufanhebung")},
    {PTRNCC_("20", "22", "PWM Pumpe"), PTRNCC_("20", "22", "PWM Pumpe")},
    {PTRNC_("22", "PWM Warmwasserpumpe"), PTRNC_("22", "PWM Warmwasserpumpe")},
};

const Paar AusUnbenutzt[] = {{PTRNC_("22", "unbenutzt"), ""}};
const Paar AusLeer[] = {{"", ""}};

// N is deduced from the array, so the length handed on follows the table when rows are added or
// removed.
template <size_t N> r700BezList AusListe(const Paar (&tabelle)[N])
{
    return r700BezList(tabelle, N, "22");
}

wxArrayString AusGruppen(std::initializer_list<const char*> namen)
{
    wxArrayString result;
    for (const char* name : namen)
        result.Add(*name ? ZOTr(name) : wxString());
    return result;
}

// The translated tables of outputs, built by the language set-up.
struct AusTexte {
    // The designation lists handed out elsewhere are pointers to these members, so the object has
    // to stay at its address; Baue assigns new contents in place instead of making a new object.
    r700BezList allgemein, klima, paar, v010, pwm, unbenutzt, leer;
    wxArrayString grpSchalt, grpPaar, grpAnalog, grpLeer;
    bool gebaut = false;

    // Overwrites each list and group array, so it can run again whenever the texts are needed in
    // another language. The order inside the group arrays has to match the list order in
    // StandardListenVon.
    void Baue()
    {
        allgemein = AusListe(AusAllgemein);
        klima = AusListe(AusKlima);
        paar = AusListe(AusPaar);
        v010 = AusListe(Aus010V);
        pwm = AusListe(AusPWM);
        unbenutzt = AusListe(AusUnbenutzt);
        leer = AusListe(AusLeer);
        grpSchalt = AusGruppen({PTR_("Allgemein"), PTR_("Klima"), PTR_("Benutzerdef.")});
        grpPaar = AusGruppen({"Allgemein", "Benutzerdef."});
        grpAnalog =
            AusGruppen({PTR_("Allgemein"), PTR_("Klima"), PTR_("Steuersignal"), PTR_("Benutzerdef.")});
        grpLeer = AusGruppen({""});
        gebaut = true;
    }
};

// Builds the texts on first use, so a caller that comes before the language set-up still finds
// filled lists. Later calls return the same object without building.
AusTexte& AusTexteTabelle()
{
    static AusTexte texte;
    if (!texte.gebaut)
        texte.Baue();
    return texte;
}

// Registers the output tables with the language set-up at start-up.
ZO_SPRACH_SCHRITT_MODULE(r700AusgangModule, ZoSprachSetup::RangAusgaenge, "r700Ausgang",
                         r700Ausgang::InitTexte);

// The image record's fixed bytes at offset 68.
constexpr uint32_t AusgKennung = 0x076C0101;
// Data format version from which the image record holds m_Asb and m_Ass.
constexpr int32_t VersionAsb = 4;
// Data format version from which the record holds m_Lzbgr; it also marks the point from which
// group numbers need no shift by KorrigiereAlteGruppe.
constexpr int32_t VersionLzbgr = 6;
constexpr WertRange Bereich1000{0, 1000};
constexpr WertRange BereichSek{0, 1859};

// Advances the caller's pointer as well, so the next write follows directly behind the zeros.
void SchreibNullen(char*& pos, size_t n)
{
    std::memset(pos, 0, n);
    pos += n;
}

} // namespace

// ---------------------------------------------------------------- r700Ausgang

r700Ausgang::r700Ausgang(ReglerQ9Access* regler, int32_t nr, int32_t typMaske)
    : m_Regler(regler), m_AusTyp("", 1), m_Nr(static_cast<int16_t>(nr)), m_MgrS1("mgrs1", S32),
      m_MgrS2("mgrs2", S32), m_PgrS1("pgrs1", S32), m_PgrS2("pgrs2", S32), m_Awa("awa", U16),
      m_Awe("awe", U16), m_Asb("asb", 0, U8), m_Ass("ass", U16), m_TypMaske(typMaske), m_Typ("typ", 0, U8),
      m_Wp("wp", 0, U8), m_Verz("verz", U32), m_Nl("nl", U32), m_Lz("lz", U32), m_Lzbgr("lzbgr", 1, U8),
      m_Bed("bed", 0, U8), m_Betr("betr", Automatik, U8), m_Hw("hw", U16)
{
    // Turns the type bits into the list of choices: a mask of 7 has bits 0, 1 and 2 set and allows
    // unused, switching and speed control, but no pair, 0-10V or PWM.
    std::vector<int32_t> erlaubt;
    for (int32_t t = 0; t < r700AusDigTyp::Anz; ++t)
        if (typMaske & (1 << t))
            erlaubt.push_back(t);
    m_Typ.SetMask(WertEnumMask(erlaubt.data(), int32_t(erlaubt.size())));
    // The two input values of the scaling have ranges shifted by one, 0 to 999 and 1 to 1000, so
    // there is room for the first to be smaller than the second at both ends.
    m_MgrS1.SetEhRange(Einheit::dimlos, {0, 999});
    m_MgrS2.SetEhRange(Einheit::dimlos, {1, 1000});
    m_Verz.SetEhRange(4, BereichSek);
    m_Nl.SetEhRange(4, BereichSek);
    m_Lz.SetEhRange(4, BereichSek);
    // Has to come after SetMask, because Reset goes through SetTyp, which checks the type against
    // that mask.
    Reset();
}

r700Ausgang::~r700Ausgang() = default;

void r700Ausgang::Assign(const RglEinAus& src)
{
    RglAssignGleich(*this, src);
}

// Brings the parameters to their defaults but leaves m_PaarTeil as it is; that flag belongs to
// PruefePaarTeil, which sets it after calling Reset.
void r700Ausgang::Reset()
{
    // The type goes first, so that the mode mask and the range of the manual value already fit an
    // unused output when the values below are assigned.
    SetTyp(TypUnbenutzt);
    m_PgrS1.SetEhRange(13, Bereich1000);
    m_Awa.SetEhRange(13, Bereich1000);
    m_Ass.SetEhRange(13, Bereich1000);
    // The second scaling point and the on value take unit and range from their partners, which is
    // why those are set first.
    m_PgrS2.SetEhRange(m_PgrS1);
    m_Awe.SetEhRange(m_Awa);
    SkalierungStandard(m_MgrS1, m_MgrS2, m_PgrS1, m_PgrS2, m_Awa, m_Awe);
    m_Asb = 0;
    m_Ass = 0;
    m_Wp = 0;
    m_Verz = 0;
    m_Nl = 0;
    m_Lz = 150;
    m_Lzbgr = 1;
    m_Bed = 0;
    m_Betr = Automatik;
    m_Hw = 0;
    ClearBez();
}

// Changes the type together with all that depends on it. Assigning m_Typ directly would leave the
// mode mask and the range of m_Hw of the former type in force.
void r700Ausgang::SetTyp(int32_t typ)
{
    if (!m_Typ.ImBereich(typ))
        wxFAIL_COND_MSG("m_Typ.ImBereich( typ )", "r700Ausgang::SetTyp");
    m_Typ = typ;
    // A number outside the known types falls back to unused. The call to itself ends after one
    // step, since TypUnbenutzt passes this test.
    if (m_Typ < TypUnbenutzt || m_Typ > PWM) {
        wxFAIL_COND_MSG("m_Typ == r700AusDigTyp::Unbenutzt", "r700Ausgang::SetTyp");
        SetTyp(TypUnbenutzt);
        return;
    }
    SetHwBereich(m_Hw, m_Typ);
    const WertEnumMask* modi = GetBetriebMaske(m_Typ);
    // An unused output has no operating modes: the mask becomes empty and m_Betr keeps its number.
    if (!modi) {
        m_Betr.SetMask(WertEnumMask());
        return;
    }
    // A mode the new type does not know becomes Automatik, which is in all four masks. From
    // HandAuf on a pair to a switching output, for example, the result is Automatik; HandAus on a
    // 0-10V output survives that change.
    if (!modi->HasWert(m_Betr))
        m_Betr = Automatik;
    m_Betr.SetMask(*modi);
}

// The manual value is a step from 0 to 30 for speed control and runs from 0 to 1000 for 0-10V and
// PWM, which differ in the unit alone. For the other types the range shrinks to 0.
void r700Ausgang::SetHwBereich(Wert& hw, int32_t typ)
{
    switch (typ) {
    case Drehzahlregelung:
        hw.SetEhRange(Einheit::dimlos, {0, 30});
        break;
    case Analog010:
    case PWM:
        hw.SetEhRange(typ == PWM ? 8 : 13, Bereich1000);
        break;
    default:
        hw.SetEhRange(Einheit::dimlos, {0, 0});
        break;
    }
}

// Returns pointers to static masks, so the caller neither copies nor frees them. A null result
// means the type has no modes, and callers must test for it.
const WertEnumMask* r700Ausgang::GetBetriebMaske(int32_t typ)
{
    // The fallback first; built once, so that reading an image builds no
    // list.
    static const WertEnumMask ModiSchalt{Automatik, HandAus, HandEin};
    static const WertEnumMask ModiDrehzahl{Automatik, Hand};
    static const WertEnumMask ModiPaar{Automatik, Hand, HandAuf, HandZu};
    static const WertEnumMask ModiAnalog{Automatik, Hand, HandAus, HandEin};
    switch (typ) {
    case Schaltausgang:
        return &ModiSchalt;
    case Drehzahlregelung:
        return &ModiDrehzahl;
    case Ausgangspaar:
        return &ModiPaar;
    case Analog010:
    case PWM:
        return &ModiAnalog;
    default:
        return nullptr;
    }
}

// Gives the output values and the switching threshold the unit of the analog type, 8 for PWM and
// 13 for 0-10V.
void r700Ausgang::SetAnalogBereiche(int32_t typ)
{
    if (typ == Analog010 || typ == PWM) {
        const Einheit eh = typ == PWM ? 8 : 13;
        m_PgrS1.SetEhRange(eh, Bereich1000);
        m_Awa.SetEhRange(eh, Bereich1000);
        m_Ass.SetEhRange(eh, Bereich1000);
    }
    // Runs for the other types too, so both points of the scaling and both fixed values share unit
    // and range whatever the type.
    m_PgrS2.SetEhRange(m_PgrS1);
    m_Awe.SetEhRange(m_Awa);
}

// Looks in the controller, not in a copied list of outputs. Output 1, output 0 and an output
// without a controller have no predecessor and yield null.
const r700Ausgang* r700Ausgang::GetVorgaenger() const
{
    return m_Regler && m_Nr > 1 ? m_Regler->GetAusgang(m_Nr - 1) : nullptr;
}

bool r700Ausgang::PruefePaarTeil()
{
    return PruefePaarTeil(GetVorgaenger());
}

// Decides whether this output is the second half of a pair, judged by the type of vor. With a pair
// on output 3, output 4 becomes a part and is reset to unused; output 5 then sees the unused
// output 4 and stays independent. This works when outputs are checked in ascending order. The
// dialog passes its own copy as vor.
bool r700Ausgang::PruefePaarTeil(const r700Ausgang* vor)
{
    if (m_Nr != 0 && vor && vor->m_Typ == Ausgangspaar) {
        // Resets on the change to a part alone, so checking an output that is a part already does
        // not reset it again.
        if (!m_PaarTeil)
            Reset();
        m_PaarTeil = true;
        return true;
    }
    m_PaarTeil = false;
    return false;
}

// ---------------------------------------------------------------- image

void r700Ausgang::SchreibEeprom(char*& pos) const
{
    // The order of the values here is the layout of the record, and LiesEeprom reads them in the
    // same order. Changing it would make existing images unreadable.
    char* const start = pos;
    SchreibBezEeprom(pos);
    for (const WertBase* w : std::initializer_list<const WertBase*>{
             &m_Typ, &m_Betr, &m_Wp, &m_Hw, &m_Verz, &m_Nl, &m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2, &m_Awe,
             &m_Awa, &m_Lz, &m_Bed, &m_Asb, &m_Ass})
        w->WertBase::SchreibEeprom(pos);
    // With the widths given in the constructor the values take 41 bytes behind the 3 of the
    // designation. These 24 zeros bring the position to 68, where the fixed bytes are expected.
    SchreibNullen(pos, 24);
    // Written lowest byte first by shifting, so the result does not depend on the byte order of
    // the machine: 01, 01, 6C, 07.
    for (int i = 0; i < 4; ++i)
        *pos++ = static_cast<char>((AusgKennung >> (8 * i)) & 0xFF);
    // Behind the fixed bytes, at 72, three zeros lead to offset 75, the place from which
    // LiesEeprom fetches m_Lzbgr.
    SchreibNullen(pos, 3);
    m_Lzbgr.WertBase::SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= AusgEepromSize, "pos - start <= AusgEepromSize");
    // Moves to the fixed end of the record whatever was written, so the next output starts at the
    // right place. Bytes in between stay as the buffer had them.
    pos = start + AusgEepromSize;
}

// Reads through the copy p and moves pos by the whole record at the end, so values that are
// skipped for a type or version cannot shift the next output.
void r700Ausgang::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* p = pos;
    LiesBezEeprom(p);
    m_Typ.LiesEeprom(ctx, p);
    // Sets the mode mask and the range of m_Hw for the type just read, before m_Betr and m_Hw are
    // read against them.
    SetTyp(m_Typ);
    m_Betr.LiesEeprom(ctx, p);
    m_Wp.LiesEeprom(ctx, p);
    // The other types have no manual value and a range of 0 to 0, so its two bytes are passed
    // over; without that step the values behind would be read two bytes too early.
    if (m_Typ == Drehzahlregelung || m_Typ == Analog010 || m_Typ == PWM)
        m_Hw.LiesEeprom(ctx, p);
    else
        p += 2;
    for (Wert* w : {&m_Verz, &m_Nl, &m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2, &m_Awe, &m_Awa, &m_Lz})
        w->LiesEeprom(ctx, p);
    m_Bed.LiesEeprom(ctx, p);
    // For an older image both values keep what they held before the call.
    if (ctx.GetDataFormatVersion() >= VersionAsb) {
        m_Asb.LiesEeprom(ctx, p);
        m_Ass.LiesEeprom(ctx, p);
    }
    if (ctx.GetDataFormatVersion() >= VersionLzbgr) {
        // Jumps over the zeros and the fixed bytes, counted from the start of the record and not
        // from the last value read.
        p = pos + 75;
        m_Lzbgr.LiesEeprom(ctx, p);
    } else {
        KorrigiereAlteGruppe();
    }
    PruefeBez();
    SetAnalogBereiche(m_Typ);
    // Asks the controller for the output before this one, whose type must have been read by then.
    PruefePaarTeil();
    pos += AusgEepromSize;
}

// For 0-10V and PWM, group 2 is now the control signals and group 3 the user-defined texts. Older
// data carry the user-defined group as 2, so it becomes 3 here; other types have no such extra
// group and stay unchanged.
void r700Ausgang::KorrigiereAlteGruppe()
{
    if ((m_Typ == Analog010 || m_Typ == PWM) && m_BezGrp == 2)
        m_BezGrp = 3;
}

void r700Ausgang::PruefeBez()
{
    CheckBezNachLesen();
}

// ---------------------------------------------------------------- project file

std::vector<WertBase*> r700Ausgang::GetWerte()
{
    // The output dialog addresses these entries by position through its enum AusWert. A value
    // added or moved here has to be added or moved there as well, since the dialog casts the
    // entries without a check.
    return {&m_Typ, &m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2, &m_Awa, &m_Awe,  &m_Asb, &m_Ass,
            &m_Wp,  &m_Verz,  &m_Nl,    &m_Lz,    &m_Lzbgr, &m_Bed, &m_Betr, &m_Hw};
}

void r700Ausgang::Save(d2aIOHandlerXMLWrite& writer) const
{
    // An unused output leaves no element in the file, and Load turns its absence into defaults.
    // The second half of a pair is unused by type too, but it is written.
    if (m_Typ == TypUnbenutzt && !m_PaarTeil)
        return;
    writer.WriteStartElementAttributes("aus");
    writer.WriteAttribute("nr", int32_t(m_Nr));
    SaveBez(writer);
    // The const_cast is needed because GetWerte hands out changeable pointers; here they are used
    // for saving alone.
    for (const WertBase* w : const_cast<r700Ausgang*>(this)->GetWerte())
        w->SaveAttr(writer);
    writer.WriteEndAttributes(true);
}

void r700Ausgang::Load(d2aIOHandlerXMLPull& reader)
{
    // Comes before the test of the element, so an output missing from the file ends up with
    // defaults and not with its former values.
    Reset();
    // An element for another output is left unread. If output 3 meets the element with number 5,
    // it returns and the reader still stands on that element for output 5. A missing number counts
    // as -1.
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "aus" ||
        reader.GetAttributeValueNumber<int32_t>("nr", -1) != m_Nr)
        return;
    LoadBez(reader);
    LoadWertAttr(reader, m_Typ);
    // Has to precede the values below, because the mode and the manual value depend on the type.
    SetTyp(m_Typ);
    // The counterpart of the version test in LiesEeprom: files before version 1.0.6 get the same
    // shift of the user-defined group.
    if (!(ZoProjektDatei::GetDateiVersion(reader) >= d2aVersion(1, 0, 6)))
        KorrigiereAlteGruppe();
    for (WertBase* w : std::initializer_list<WertBase*>{&m_MgrS1, &m_MgrS2, &m_PgrS1, &m_PgrS2, &m_Awa,
                                                        &m_Awe, &m_Asb, &m_Ass})
        LoadWertAttr(reader, *w);
    SetAnalogBereiche(m_Typ);
    for (WertBase* w :
         std::initializer_list<WertBase*>{&m_Wp, &m_Verz, &m_Nl, &m_Lz, &m_Lzbgr, &m_Bed, &m_Betr, &m_Hw})
        LoadWertAttr(reader, *w);
    // May reset the output and clear its designation, so the designation is checked afterwards.
    PruefePaarTeil();
    PruefeBez();
    // Leaves the start tag, insists on the end tag and steps behind it, so the reader stands at
    // whatever follows this output.
    reader.Next();
    reader.Require(END_TAG, "aus");
    reader.Next();
}

// ---------------------------------------------------------------- designation

void r700Ausgang::InitTexte()
{
    // Builds again even when the tables exist, as the texts depend on the language.
    AusTexteTabelle().Baue();
}

// Any other table number yields the empty list, so the reference returned is valid in every case.
const r700BezList& r700Ausgang::GetStandardListe(r700AusBezTabelle tabelle)
{
    const AusTexte& t = AusTexteTabelle();
    switch (tabelle) {
    case AusBezAll:
        return t.allgemein;
    case AusBezKlima:
        return t.klima;
    case AusBezPaar:
        return t.paar;
    case AusBez010V:
        return t.v010;
    case AusBezPWM:
        return t.pwm;
    }
    return t.leer;
}

// Asks for the pair part first, because its own type is unused and would otherwise give
// Art::Unbenutzt.
r700Ausgang::Art r700Ausgang::GetArt() const
{
    if (m_PaarTeil)
        return Art::Paar;
    switch (m_Typ.GetWert()) {
    case Schaltausgang:
    case Drehzahlregelung:
        return Art::Schalt;
    case Ausgangspaar:
        return Art::Paar;
    case Analog010:
        return Art::Analog010;
    case PWM:
        return Art::PWM;
    default:
        return Art::Unbenutzt;
    }
}

namespace
{

// The standard lists of a kind in group order with the group names (the
// user-defined list follows them for every used kind).
r700BezStandardListen StandardListenVon(int art)
{
    const AusTexte& t = AusTexteTabelle();
    r700BezStandardListen s;
    // A used kind gets the user-defined group behind its standard lists, so that group's number
    // equals anz: 2 for switching outputs, 1 for pairs and 3 for 0-10V and PWM.
    s.mitBenDef = art != 0;
    // The numbers are those of Art: 1 switching, 2 pair, 3 for 0-10V and 4 for PWM. Reordering
    // that enum would pick the wrong lists.
    switch (art) {
    case 1:
        s.listen[0] = &t.allgemein;
        s.listen[1] = &t.klima;
        s.anz = 2;
        s.gruppen = &t.grpSchalt;
        break;
    case 2:
        s.listen[0] = &t.paar;
        s.anz = 1;
        s.gruppen = &t.grpPaar;
        break;
    case 3:
    case 4:
        // The list positions have to agree with the names in grpAnalog, where the control signals
        // come third.
        s.listen[0] = &t.allgemein;
        s.listen[1] = &t.klima;
        s.listen[2] = art == 3 ? &t.v010 : &t.pwm;
        s.anz = 3;
        s.gruppen = &t.grpAnalog;
        break;
    default:
        s.listen[0] = &t.leer;
        s.anz = 1;
        s.gruppen = &t.grpLeer;
        break;
    }
    return s;
}

} // namespace

// Works from a type number without an output and so knows nothing of pair parts; StandardListen
// goes through GetArt and gives a part the lists of a pair.
r700BezStandardListen r700Ausgang::GetBezStandardListen(int32_t typ)
{
    switch (typ) {
    case Schaltausgang:
    case Drehzahlregelung:
        return StandardListenVon(int(Art::Schalt));
    case Ausgangspaar:
        return StandardListenVon(int(Art::Paar));
    case Analog010:
        return StandardListenVon(int(Art::Analog010));
    case PWM:
        return StandardListenVon(int(Art::PWM));
    default:
        return StandardListenVon(int(Art::Unbenutzt));
    }
}

r700BezStandardListen r700Ausgang::StandardListen() const
{
    return StandardListenVon(int(GetArt()));
}

const wxString* r700Ausgang::GetBenDefText(int nr) const
{
    return r700GetBenDefText(m_Regler, nr);
}

// Returns the text and index of the designation without composing a string. A pair part answers
// with the parts of the first output, so both halves bear the same name.
r700Bezeichnung::Teile r700Ausgang::GetBezTeile() const
{
    if (m_PaarTeil) {
        const r700Ausgang* vor = GetVorgaenger();
        // The test for the predecessor's own flag limits the delegation to one step. Otherwise a
        // row of outputs marked as parts would be followed further back.
        if (vor && !vor->m_PaarTeil)
            return vor->r700Ausgang::GetBezTeile();
        // Without a usable predecessor the part's own number is looked up in the pair list, and a
        // number past its end gives the error parts instead of reading beyond the array.
        const wxArrayString& paar = AusTexteTabelle().paar.GetBezShortList();
        return m_BezNr < paar.size() ? Teile{&paar[m_BezNr], m_BezIdx} : FehlerTeile(m_BezIdx);
    }
    if (GetArt() == Art::Unbenutzt)
        return {&AusTexteTabelle().unbenutzt.GetBezShortList()[0], 0};
    return BezTeile();
}

// Composes the text from GetBezTeile and falls back to the lambda where that offers none. The
// fallback follows the same rule for a pair part: first the first output's name, then its own
// number.
wxString r700Ausgang::GetBez() const
{
    // Without a kept text the designation, or the pair's first output's,
    // lies past its list, outside a check.
    return BezAusTeilen(r700Ausgang::GetBezTeile(), [this] {
        if (!m_PaarTeil)
            return BezText();
        const r700Ausgang* vor = GetVorgaenger();
        return vor && !vor->m_PaarTeil ? vor->r700Ausgang::GetBez()
                                       : ComposeBez(wxArrayString(), m_BezNr, m_BezIdx);
    });
}

// Position in the list of user-defined designations, or -1 when a standard text is used. A pair
// part reports the position of its first output.
int r700Ausgang::GetBezListIdx() const
{
    if (m_PaarTeil) {
        const r700Ausgang* vor = GetVorgaenger();
        return vor && !vor->m_PaarTeil ? vor->GetBezListIdx() : -1;
    }
    return IstBenDefGruppe() ? m_BezNr : -1;
}

// ---------------------------------------------------------------- texts

wxString r700Ausgang::GetText() const
{
    // A pair names both its outputs: for output 3 the text begins with "A3/A4", for a single
    // output 3 with "A3".
    if (m_Typ == Ausgangspaar)
        return wxString::Format(ZOTr("A%d/A%d - %s"), int(m_Nr), m_Nr + 1, GetBez());
    return wxString::Format(ZOTr("A%d - %s"), int(m_Nr), GetBez());
}

// Prints the values that have an effect for the type; an unused output ends after its heading and
// type.
void r700Ausgang::ZuText(DokuTextFile& doc) const
{
    const wxString titel = m_Typ == Ausgangspaar ? wxString::Format(" %d, %d", int(m_Nr), m_Nr + 1)
                                                 : wxString::Format(" %d", int(m_Nr));
    doc.AddHeading(0, ZOTr("Ausgang") + titel, true);
    doc.AddValue(0, ZOTr("Typ"), m_Typ.GetText());
    if (m_Typ == TypUnbenutzt)
        return;
    ZuTextBez(doc);
    if (m_Typ == Drehzahlregelung)
        doc.AddValue(0, ZOTr("Modus"), m_Wp.GetText());
    if (m_Typ == Schaltausgang || m_Typ == Drehzahlregelung) {
        doc.AddValue(0, ZOTr("Verzögerung"), m_Verz.GetTextZahlEh());
        doc.AddValue(0, ZOTr("Nachlauf"), m_Nl.GetTextZahlEh());
    }
    if (m_Typ == Ausgangspaar) {
        doc.AddValue(0, ZOTr("Laufzeit"), m_Lz.GetTextZahlEh());
        doc.AddValue(0, ZOTr("Laufzeitbegrenzung"), m_Lzbgr.GetText());
    }
    if (m_Typ == Analog010 || m_Typ == PWM) {
        ZuTextSkalierung(doc, 0, m_Awa, m_Awe, m_MgrS1, m_PgrS1, m_MgrS2, m_PgrS2);
        doc.AddValue(0, ZOTr("EIN wenn"), m_Asb.GetText());
        doc.AddValue(0, ZOTr("Schwelle"), m_Ass.GetTextZahlEh());
    }
    doc.AddValue(0, ZOTr("Handbetrieb"), m_Bed.GetText());
    wxString betr = m_Betr.GetText();
    // A manual value follows the mode where the type has one, joined by a slash. A pair knows the
    // mode Hand too, but has no such value.
    if (m_Betr == Hand && m_Typ != Ausgangspaar)
        betr += "/" + m_Hw.GetTextZahlEh();
    doc.AddValue(0, ZOTr("Betrieb"), betr);
}

void r700Ausgang::SkalierungStandard(Wert& mgrS1, Wert& mgrS2, Wert& pgrS1, Wert& pgrS2, Wert& awa, Wert& awe)
{
    // Maps inputs 0 to 100 onto outputs 0 to 1000, with 0 and 1000 as the fixed off and on values.
    // The units and ranges must have been set before.
    mgrS1 = 0;
    mgrS2 = 100;
    pgrS1 = 0;
    pgrS2 = 1000;
    awa = 0;
    awe = 1000;
}

void r700Ausgang::ZuTextSkalierung(DokuTextFile& doc, int32_t spalte, const Wert& awa, const Wert& awe,
                                   const Wert& mgrS1, const Wert& pgrS1, const Wert& mgrS2, const Wert& pgrS2)
{
    doc.AddValue(spalte, ZOTr("Dominant Aus"), awa.GetTextZahlEh());
    doc.AddValue(spalte, ZOTr("Digital Ein"), awe.GetTextZahlEh());
    doc.AddValue(spalte, ZOTr("Skalierung"), mgrS1.GetTextZahlEh() + " : " + pgrS1.GetTextZahlEh());
    doc.AddValue(spalte, wxString(), mgrS2.GetTextZahlEh() + " : " + pgrS2.GetTextZahlEh());
}

// ---------------------------------------------------------------- copying

bool r700Ausgang::KannTypUebernehmen(const r700Ausgang& other) const
{
    // Tells whether this output could take over the type of other. It changes nothing, so it can
    // be asked before UebernimmParameter.
    const int32_t typ = other.m_Typ;
    // Unused and switching are accepted without a look at the type mask.
    if (typ <= Schaltausgang)
        return true;
    // Tests the bit of the type: a pair has number 3, so a mask of 7 refuses it, while 15 accepts
    // it.
    if (!(m_TypMaske & (1 << typ)))
        return false;
    // A pair drives the next output too: the last output has none.
    return typ != Ausgangspaar || !m_Regler || m_Nr < m_Regler->GetAnzAusgaenge();
}

void r700Ausgang::UebernimmParameter(const r700Ausgang& src)
{
    m_BezGrp = src.m_BezGrp;
    m_BezNr = src.m_BezNr;
    m_BezIdx = src.m_BezIdx;
    // Takes the number alone, so the mask of types allowed for this output stays its own.
    m_Typ = src.m_Typ.GetWert();
    // A pair part needs an output before it.
    m_PaarTeil = src.m_PaarTeil && m_Nr > 1;
    for (auto [ziel, quelle] : std::initializer_list<std::pair<Wert*, const Wert*>>{{&m_MgrS1, &src.m_MgrS1},
                                                                                    {&m_MgrS2, &src.m_MgrS2},
                                                                                    {&m_PgrS1, &src.m_PgrS1},
                                                                                    {&m_PgrS2, &src.m_PgrS2},
                                                                                    {&m_Awa, &src.m_Awa},
                                                                                    {&m_Awe, &src.m_Awe},
                                                                                    {&m_Ass, &src.m_Ass},
                                                                                    {&m_Verz, &src.m_Verz},
                                                                                    {&m_Nl, &src.m_Nl},
                                                                                    {&m_Lz, &src.m_Lz},
                                                                                    {&m_Hw, &src.m_Hw}})
        *ziel = *quelle;
    m_Asb = src.m_Asb;
    m_Wp = src.m_Wp;
    m_Lzbgr = src.m_Lzbgr;
    m_Bed = src.m_Bed;
    m_Betr = src.m_Betr;
    // The source's designation may point into its own controller's lists.
    PruefeBez();
}

// Compares what takes effect for the type and ignores the rest, so two switching outputs with
// different scaling values still count as equal.
bool r700Ausgang::IstGleich(const r700Ausgang& o) const
{
    if (m_BezGrp != o.m_BezGrp || m_BezIdx != o.m_BezIdx || m_Typ != o.m_Typ)
        return false;
    // User-defined texts are compared by wording, since the same text may have number 4 in one
    // controller and number 9 in the other. If either text is missing, the outputs count as
    // different.
    if (IstBenDefGruppe()) {
        const wxString* a = GetBenDefText(m_BezNr);
        const wxString* b = o.GetBenDefText(o.m_BezNr);
        if (!a || !b || *a != *b)
            return false;
    } else if (m_BezNr != o.m_BezNr) {
        return false;
    }
    // Compares the pairs by plain value and stops at the first difference; units and ranges play
    // no part.
    auto gleich = [](std::initializer_list<std::pair<const WertBase*, const WertBase*>> paare) {
        for (auto [a, b] : paare)
            if (a->GetWert() != b->GetWert())
                return false;
        return true;
    };
    switch (m_Typ.GetWert()) {
    case TypUnbenutzt:
        return true;
    case Schaltausgang:
        if (!gleich({{&m_Verz, &o.m_Verz}, {&m_Nl, &o.m_Nl}}))
            return false;
        break;
    case Drehzahlregelung:
        if (!gleich({{&m_Wp, &o.m_Wp}, {&m_Verz, &o.m_Verz}, {&m_Nl, &o.m_Nl}}))
            return false;
        break;
    case Ausgangspaar:
        if (m_PaarTeil != o.m_PaarTeil || !gleich({{&m_Lz, &o.m_Lz}, {&m_Lzbgr, &o.m_Lzbgr}}))
            return false;
        break;
    default:
        if (!gleich({{&m_Awa, &o.m_Awa},
                     {&m_Awe, &o.m_Awe},
                     {&m_MgrS1, &o.m_MgrS1},
                     {&m_MgrS2, &o.m_MgrS2},
                     {&m_PgrS1, &o.m_PgrS1},
                     {&m_PgrS2, &o.m_PgrS2},
                     {&m_Asb, &o.m_Asb},
                     {&m_Ass, &o.m_Ass}}))
            return false;
    }
    if (!gleich({{&m_Bed, &o.m_Bed}, {&m_Betr, &o.m_Betr}}))
        return false;
    // The manual value counts in mode Hand alone. Two speed outputs on Automatik are equal even if
    // one holds 10 and the other 20.
    const bool mitHw = m_Typ == Drehzahlregelung || m_Typ == Analog010 || m_Typ == PWM;
    return !(m_Betr == Hand && mitHw) || m_Hw.GetWert() == o.m_Hw.GetWert();
}

bool r700Ausgang::IstVerwendet(const std::vector<const r700AusVar*>& vars) const
{
    // Variables refer to a pair by its first output, so output 4 as second half searches for 3.
    const int ausgang = m_PaarTeil ? m_Nr - 1 : m_Nr;
    return std::any_of(vars.begin(), vars.end(),
                       [ausgang](const r700AusVar* v) { return v && v->HatAusgang(ausgang); });
}

// ---------------------------------------------------------------- simulation

void r700Ausgang::AddSimAnfragen(r700SimPollListe& liste) const
{
    if (Unbenutzt())
        return;
    // Sub-indexes count from 0 while outputs count from 1; SetSimWert adds the one again when the
    // answer arrives.
    const uint8_t sub = static_cast<uint8_t>(m_Nr - 1);
    // The switching state of switching outputs and of both outputs of a
    // pair; the analog value of the modulating kinds and of a pair's first
    // output.
    if (m_PaarTeil || m_Typ == Schaltausgang || m_Typ == Ausgangspaar)
        liste.emplace_back(SimObjZustand, sub);
    if (!m_PaarTeil && m_Typ != Schaltausgang)
        liste.emplace_back(SimObjAnalog, sub);
}

void r700Ausgang::SetSimWert(const r700SimCanObject& objekt)
{
    // Answers for other outputs are ignored, so the same object can be offered to each output in
    // turn.
    if (objekt.subIndex + 1 != m_Nr)
        return;
    // The first output of a pair receives both kinds of answer: the state goes to m_SimWert1 and
    // the analog value to m_SimWert2. For the other types the analog value goes to m_SimWert1.
    if (objekt.index == SimObjZustand)
        m_SimWert1.GetCanValue().SetValue(objekt.value, objekt.unit);
    else if (objekt.index == SimObjAnalog)
        (m_Typ == Ausgangspaar ? m_SimWert2 : m_SimWert1).GetCanValue().SetValue(objekt.value, objekt.unit);
}
