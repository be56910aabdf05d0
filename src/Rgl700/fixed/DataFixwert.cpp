/*
 * Holds the fixed values of a controller: the standard designation tables, their translated lists,
 * and the record class that keeps, stores, compares and simulates one value. Static tables are
 * turned into translated lists by InitStrings, and the record reaches them through a table index
 * chosen from its type and quantity. The type decides which members count, so image, project file,
 * documentation, comparison and simulation branch on it. Reading code must take the type first,
 * then the quantity, then the numbers, because setting a quantity resets unit, range and bounds.
 */
#include "Rgl700/fixed/DataFixwert.h"

#include "Rgl700/bus/DataNetzwerk.h"
#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/values/DataEinVar.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOArrayString.h"
#include "common/ZOTranslation.h"
#include "common/ZoSprachSetup.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/intl.h>

#include <algorithm>
#include <iterator>

// The index is the type number that r700GetFixBezTabelle switches on: 1 digital, 2 analog, 3
// pulse, with 0 for an unused value. Changing the order here would label records with the wrong
// type.
const char* const r700FixTyp::Labels[4] = {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Digital"),
                                           PTRNC_("22", "Analog"), PTRNC_("22", "Impuls")};
const char* const r700FktGrImpuls::Labels[2] = {PTR_("EIN-Impuls"), PTR_("AUS-Impuls")};
const char* const r700AuswDig::Labels[2] = {PTR_("Auswahlbox"), PTR_("Klick")};
const char* const r700FixBedienbarDurch::Labels[3] = {PTR_("Anwender"), PTR_("Fachmann"), PTR_("Experte")};

namespace
{

// Row 0 of each designation table, so designation number 0 selects a line of dashes and the real
// texts start at 1.
#define FIX_LEER                                                                                             \
    {                                                                                                        \
        "------------", "------------"                                                                       \
    }

// Rows are addressed by position: GetBezTeile uses m_BezNr as the index into the list built from
// the table. Inserting or reordering rows therefore changes the text that an existing number
// shows; a new row belongs at the end.
const r700FixBezEintrag AllgWert[] = {
    FIX_LEER,
    {PTRNCCC_("16", "20", "22", "Sollwert"), PTRNCCC_("16", "20", "22", "Sollwert")},
    {PTRNC_("22", "Mindestwert"), PTRNC_("22", "Mindestwert")},
    {PTRNCC_("20", "22", "Maximalwert"), PTRNCC_("20", "22", "Maximalwert")}};
const r700FixBezEintrag AllgTemp[] = {
    FIX_LEER,
    {PTRNCC_("20", "22", "Solltemperatur"), PTRNCC_("20", "22", "Solltemperatur")},
    {PTRNC_("22", "Mindesttemperatur"), PTRNC_("22", "Mindesttemperatur")},
    {PTRNC_("22", "Maximaltemperatur"), PTRNC_("22", "Maximaltemperatur")}};
const r700FixBezEintrag AllgStrahl[] = {FIX_LEER,
                                        {PTRNC_("22", "Sollstrahlung"), PTRNC_("22", "Sollstrahlung")},
                                        {PTRNC_("22", "Mindeststrahlung"), PTRNC_("22", "Mindeststrahlung")},
                                        {PTRNC_("22", "Maximalstrahlung"), PTRNC_("22", "Maximalstrahlung")}};
const r700FixBezEintrag AllgFeuchte[] = {FIX_LEER,
                                         {PTRNC_("22", "Sollfeuchte"), PTRNC_("22", "Sollfeuchte")},
                                         {PTRNC_("22", "Mindestfeuchte"), PTRNC_("22", "Mindestfeuchte")},
                                         {PTRNC_("22", "Maximalfeuchte"), PTRNC_("22", "Maximalfeuchte")}};
const r700FixBezEintrag AllgDruck[] = {FIX_LEER,
                                       {PTRNC_("22", "Solldruck"), PTRNC_("22", "Solldruck")},
                                       {PTRNC_("22", "Mindestdruck"), PTRNC_("22", "Mindestdruck")},
                                       {PTRNC_("22", "Maximaldruck"), PTRNC_("22", "Maximaldruck")}};
const r700FixBezEintrag AllgZeit[] = {
    FIX_LEER,
    {PTRNC_("22", "Verzögerungszeit"), PTRNC_("22", "Verzögerungszeit")},
    {PTRNCCC_("16", "20", "22", "Vorhaltezeit"), PTRNCCC_("16", "20", "22", "Vorhaltezeit")},
    {PTRNC_("22", "Blockadezeit"), PTRNC_("22", "Blockadezeit")}};
const r700FixBezEintrag AllgDurchfl[] = {
    FIX_LEER,
    {PTRNC_("22", "Solldurchfluss"), PTRNC_("22", "Solldurchfluss")},
    {PTRNC_("22", "Mindestdurchfluss"), PTRNC_("22", "Mindestdurchfluss")},
    {PTRNC_("22", "Maximaldurchfluss"), PTRNC_("22", "Maximaldurchfluss")}};
// The tables differ in length. This one has six rows, so numbers 4 and 5 are valid here, while
// AllgTemp ends at 3. A record with number 5 whose quantity changes from 21 to 4 then points past
// its list, and GetBezTeile answers with FehlerTeile.
const r700FixBezEintrag AllgLeist[] = {
    FIX_LEER,
    {PTRNC_("22", "Sollleistung"), PTRNC_("22", "Sollleistung")},
    {PTRNC_("22", "Minimalleistung"), PTRNC_("22", "Minimalleistung")},
    {PTRNCC_("20", "22", "Maximalleistung"), PTRNCC_("20", "22", "Maximalleistung")},
    {PTRNCCC_("16", "20", "22", "Leistung"), PTRNCCC_("16", "20", "22", "Leistung")},
    {PTRNC_("22", "Momentanleistung"), PTRNC_("22", "Momentanleistung")}};
const r700FixBezEintrag AllgEnergie[] = {FIX_LEER,
                                         {PTRNC_("22", "Sollenergie"), PTRNC_("22", "Sollenergie")},
                                         {PTRNC_("22", "Minimalenergie"), PTRNC_("22", "Minimalenergie")},
                                         {PTRNC_("22", "Maximalenergie"), PTRNC_("22", "Maximalenergie")},
                                         {PTRNC_("22", "Energie"), PTRNC_("22", "Energie")}};
const r700FixBezEintrag AllgSpann[] = {FIX_LEER,
                                       {PTRNC_("22", "Sollspannung"), PTRNC_("22", "Sollspannung")},
                                       {PTRNC_("22", "Minimalspannung"), PTRNC_("22", "Minimalspannung")},
                                       {PTRNC_("22", "Maximalspannung"), PTRNC_("22", "Maximalspannung")}};
const r700FixBezEintrag AllgStrom[] = {FIX_LEER,
                                       {PTRNC_("22", "Sollstrom"), PTRNC_("22", "Sollstrom")},
                                       {PTRNC_("22", "Minimalstrom"), PTRNC_("22", "Minimalstrom")},
                                       {PTRNC_("22", "Maximalstrom"), PTRNC_("22", "Maximalstrom")}};
const r700FixBezEintrag AllgWiderst[] = {
    FIX_LEER,
    {PTRNC_("22", "Sollwiderstand"), PTRNC_("22", "Sollwiderstand")},
    {PTRNC_("22", "Minimalwiderstand"), PTRNC_("22", "Minimalwiderstand")},
    {PTRNC_("22", "Maximalwiderstand"), PTRNC_("22", "Maximalwiderstand")}};
// The rows for minimum and maximum show the two halves of an entry: the abbreviated text comes
// first and the full one second. Where both fit, the tables simply repeat the same text.
const r700FixBezEintrag AllgGeschw[] = {
    FIX_LEER,
    {PTRNC_("22", "Sollgeschwindigkeit"), PTRNC_("22", "Sollgeschwindigkeit")},
    {PTRC_("22", "Minimalgeschw."), PTR_("Minimalgeschwindigkeit")},
    {PTRC_("22", "Maximalgeschw."), PTR_("Maximalgeschwindigkeit")}};
const r700FixBezEintrag AllgZeitp[] = {FIX_LEER,
                                       {PTRNC_("22", "Startzeitpunkt"), PTRNC_("22", "Startzeitpunkt")},
                                       {PTRNC_("22", "Stoppzeitpunkt"), PTRNC_("22", "Stoppzeitpunkt")}};
const r700FixBezEintrag AllgRegen[] = {FIX_LEER,
                                       {PTRNC_("22", "Sollwert Regen"), PTRNC_("22", "Sollwert Regen")},
                                       {PTRC_("22", "Mindestw. Regen"), PTR_("Mindestwert Regen")},
                                       {PTRC_("22", "Maximalw. Regen"), PTR_("Maximalwert Regen")}};
const r700FixBezEintrag AllgDig[] = {FIX_LEER,
                                     {PTRNC_("22", "Freigabe"), PTRNC_("22", "Freigabe")},
                                     {PTRNC_("22", "Autobetrieb"), PTR_("Automatikbetrieb")}};
const r700FixBezEintrag AllgImp[] = {FIX_LEER,
                                     {PTRNCC_("16", "22", "Start"), PTRNCC_("16", "22", "Start")},
                                     {PTRNC_("22", "Stop"), PTRNC_("22", "Stop")},
                                     {PTRNCC_("16", "22", "Reset"), PTRNCC_("16", "22", "Reset")}};

#undef FIX_LEER

// Takes the array by reference so that the compiler deduces N; the row count follows the table by
// itself when a row is added. Only a pointer to the rows is kept, so the array must outlive the
// result, as the tables at namespace scope do.
template <size_t N> constexpr r700FixBezTabelleRoh Roh(const r700FixBezEintrag (&t)[N])
{
    return {t, int32_t(N)};
}

// Indexed directly by r700FixBezTabelle, so the order here must be the order of that enumeration.
// A swap would compile and give quantities the designations of another one.
const r700FixBezTabelleRoh FixwertTabellen[FixBezTabAnz] = {
    Roh(AllgWert),    Roh(AllgTemp),  Roh(AllgStrahl),  Roh(AllgFeuchte), Roh(AllgDruck), Roh(AllgZeit),
    Roh(AllgDurchfl), Roh(AllgLeist), Roh(AllgEnergie), Roh(AllgSpann),   Roh(AllgStrom), Roh(AllgWiderst),
    Roh(AllgGeschw),  Roh(AllgZeitp), Roh(AllgRegen),   Roh(AllgDig),     Roh(AllgImp)};

// The analog quantities whose values have a table of their own; every other
// quantity takes the generic one.
struct FktGrTabelle {
    int32_t fktGr;
    r700FixBezTabelle tabelle;
};
// Searched from the front by r700GetFixBezTabelle; each quantity appears once, so the order of the
// rows does not matter. Several quantities may share a table: 8, 34 and 35 all lead to the
// pressure texts.
const FktGrTabelle AnalogTabellen[] = {
    {4, FixBezTabAllgTemp},     {5, FixBezTabAllgStrahl},   {7, FixBezTabAllgFeuchte},
    {8, FixBezTabAllgDruck},    {34, FixBezTabAllgDruck},   {35, FixBezTabAllgDruck},
    {9, FixBezTabAllgZeit},     {10, FixBezTabAllgZeit},    {11, FixBezTabAllgZeit},
    {15, FixBezTabAllgDurchfl}, {16, FixBezTabAllgDurchfl}, {17, FixBezTabAllgDurchfl},
    {18, FixBezTabAllgDurchfl}, {19, FixBezTabAllgDurchfl}, {20, FixBezTabAllgDurchfl},
    {21, FixBezTabAllgLeist},   {39, FixBezTabAllgLeist},   {22, FixBezTabAllgEnergie},
    {23, FixBezTabAllgEnergie}, {24, FixBezTabAllgSpann},   {25, FixBezTabAllgStrom},
    {33, FixBezTabAllgStrom},   {26, FixBezTabAllgWiderst}, {28, FixBezTabAllgGeschw},
    {29, FixBezTabAllgGeschw},  {37, FixBezTabAllgZeitp}};

} // namespace

// FixBezTabAnz is a regular argument here, since r700GetFixBezTabelle returns it for a type
// without a table. It and other values outside the range give a null pointer with count 0, so
// callers must go by the count before they touch the rows.
r700FixBezTabelleRoh r700GetFixBezTabelleRoh(r700FixBezTabelle tabelle)
{
    if (tabelle < 0 || tabelle >= FixBezTabAnz)
        return {nullptr, 0};
    return FixwertTabellen[tabelle];
}

// The quantity matters for type 2 only; digital and pulse values have one table each, whatever
// fktGr holds. For example, type 2 with quantity 34 finds the pressure table, type 2 with quantity
// 6 has no row in AnalogTabellen and takes the generic table, and type 0 yields FixBezTabAnz,
// which stands for no table.
r700FixBezTabelle r700GetFixBezTabelle(int32_t fixTyp, int32_t fktGr)
{
    switch (fixTyp) {
    case 1:
        return FixBezTabAllgDig;
    case 3:
        return FixBezTabAllgImp;
    case 2:
        for (const FktGrTabelle& t : AnalogTabellen)
            if (t.fktGr == fktGr)
                return t.tabelle;
        return FixBezTabAllgWert;
    default:
        return FixBezTabAnz;
    }
}

namespace
{

// The translated texts shared by all records. InitStrings fills them, and the static getters hand
// out references into them, so a pointer to a single text must not be kept across another run of
// InitStrings.
struct FixTexte {
    r700BezList listen[FixBezTabAnz];
    r700BezList leer;
    wxArrayString unbenutzt, gruppen, gruppenLeer;
    wxString element;
};

FixTexte& FixTexteTabelle()
{
    // Being local to the function, the object is constructed on first use and is thus available to
    // other start-up code whatever the order of static initialisation. Until InitStrings has run,
    // its lists and texts are empty.
    static FixTexte t;
    return t;
}

// Registers the fixed-value tables with the language set-up at start-up.
ZO_SPRACH_SCHRITT_MODULE(r700FixwertModule, ZoSprachSetup::RangFixwerte, "r700Fixwert::InitStrings",
                         r700Fixwert::InitStrings);

} // namespace

// Assigns every member of the shared texts anew instead of appending, so a further run replaces
// the earlier texts and does not duplicate them.
void r700Fixwert::InitStrings()
{
    FixTexte& t = FixTexteTabelle();
    t.element = _("F");
    for (int i = 0; i < FixBezTabAnz; ++i) {
        const r700FixBezTabelleRoh roh = FixwertTabellen[i];
        t.listen[i] = r700BezList(roh.eintraege, size_t(roh.anz), "22");
    }
    const char* const unbenutzt[] = {PTRNC_("22", "unbenutzt")};
    t.unbenutzt = ZOArrayString(1, unbenutzt, "22");
    // The empty text is never looked up: the catalogs keep their header there.
    t.leer = r700BezList(wxArrayString(1, &wxEmptyString));
    // The order gives the group number: 0 is the standard list and 1 the user-defined one, as
    // GetBezListe and IstBenDefGruppe assume.
    const char* const gruppen[] = {"Allgemein", "Benutzerdef."};
    t.gruppen = ZOArrayString(2, gruppen, ZOArrayString::TranslatePlain);
    t.gruppenLeer = wxArrayString(1, &wxEmptyString);
}

const r700BezList& r700Fixwert::GetFixBezListe(r700FixBezTabelle tabelle)
{
    // The function returns a reference, so the fallback needs static lifetime. An index outside
    // the tables, including the FixBezTabAnz of an unused value, yields this empty list.
    static const r700BezList keine;
    return tabelle >= 0 && tabelle < FixBezTabAnz ? FixTexteTabelle().listen[tabelle] : keine;
}

const wxArrayString& r700Fixwert::GetFixBezUnbenutzt()
{
    return FixTexteTabelle().unbenutzt;
}

const r700BezList& r700Fixwert::GetFixBezLeer()
{
    return FixTexteTabelle().leer;
}

const wxArrayString& r700Fixwert::GetFixBezGruppen()
{
    return FixTexteTabelle().gruppen;
}

const wxArrayString& r700Fixwert::GetFixBezGruppenLeer()
{
    return FixTexteTabelle().gruppenLeer;
}

const wxString& r700Fixwert::GetElementText()
{
    return FixTexteTabelle().element;
}

// ---------------------------------------------------------------- the record

namespace
{

// Quantities a digital fixed value offers; the constructor turns the numbers into the selection
// mask of m_FgrDig.
const int32_t FixFgrDig[] = {0, 1, 4};
// The analog quantities a fixed value offers, in the order of the choice: a
// fixed value may be a time of day (start and stop times), unlike a bus
// input, and never a colour temperature, an illuminance or quantity 48.
const int32_t FixFgrAna[] = {0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35, 9,  10, 11, 12,
                             37, 13, 14, 15, 16, 17, 18, 19, 20, 39, 21, 22, 23, 24, 25, 33, 26,
                             38, 27, 28, 29, 30, 31, 32, 40, 41, 42, 43, 44, 45, 49, 50};
// Images before this data-format version hold no pulse kind.
constexpr int32_t VersionImpuls = 4;
// The unit of a pulse's received value.
constexpr int32_t EhImpuls = 43;

} // namespace

// The digital and the analog value are both built with the name "fixw". They do not collide in the
// project file because Save writes only the one that belongs to the type.
r700Fixwert::r700Fixwert(ReglerQ9Access* regler, int32_t nr)
    : m_Typ("typ", 0, U8), m_FgrDig("fgrdig", 0, U8), m_FgrImp("fgrimp", 0, U8), m_FgrAna("fgrana", 4, U8),
      m_FixwDig("fixw", S32), m_FixwAna("fixw", S32), m_Min("min", S32), m_Max("max", S32),
      m_Ausw("ausw", 0, U8), m_Bed("bed", 0, U8), m_Regler(regler), m_Nr(nr),
      m_SimWert(std::make_shared<r700SimWertCanValue>(false))
{
    // The masks are in place before Reset runs, as Reset assigns both quantities and
    // SetFktGrDigital checks its argument with ImBereich.
    m_FgrDig.SetMask(WertEnumMask(FixFgrDig, int32_t(std::size(FixFgrDig))));
    m_FgrAna.SetMask(WertEnumMask(FixFgrAna, int32_t(std::size(FixFgrAna))));
    Reset();
}

r700Fixwert::~r700Fixwert() = default;

void r700Fixwert::Assign(const RglEinAus& src)
{
    RglAssignGleich(*this, src);
}

// Sets the quantities before the values: SetFktGr gives the analog value the unit and range of
// quantity 4 and sets the bounds to the ends of that range, and only then is the value set to 0.
// Number, controller and simulation value stay untouched.
void r700Fixwert::Reset()
{
    m_Typ = TypUnbenutzt;
    SetFktGrDigital(0);
    m_FgrImp = 0;
    SetFktGr(r700WertFktGr(wxString(), 4));
    m_FixwDig.GetWertDigital() = 0;
    m_FixwAna = 0;
    m_Ausw = 0;
    m_Bed = 0;
    ClearBez();
}

// Copies the parameters but not m_Nr, m_Regler or m_SimWert, so the target keeps its identity and
// its simulation state. A user-defined designation is copied as a number and is afterwards looked
// up in the target's own controller.
void r700Fixwert::AssignParams(const r700Fixwert& src)
{
    m_BezGrp = src.m_BezGrp;
    m_BezNr = src.m_BezNr;
    m_BezIdx = src.m_BezIdx;
    m_Typ = src.m_Typ;
    m_FgrDig = src.m_FgrDig;
    m_FgrImp = src.m_FgrImp;
    m_FgrAna = src.m_FgrAna;
    m_FixwDig = src.m_FixwDig;
    m_FixwAna = src.m_FixwAna;
    m_Min = src.m_Min;
    m_Max = src.m_Max;
    m_Ausw = src.m_Ausw;
    m_Bed = src.m_Bed;
}

// Gives value and bounds the unit and range of the new quantity and opens the bounds to the full
// range. Bounds set earlier are lost, so whoever restores stored bounds must call this first and
// assign them afterwards.
void r700Fixwert::SetFktGr(const r700WertFktGr& fktGr)
{
    m_FgrAna = fktGr.GetWert();
    const Einheit eh = r700GetFktGrEinh(m_FgrAna);
    const WertRange range = r700GetFktGrRange(m_FgrAna);
    for (Wert* w : {&m_Min, &m_Max, &m_FixwAna})
        w->SetEhRange(eh, range);
    m_Min = range.Min;
    m_Max = range.Max;
}

void r700Fixwert::SetFktGrDigital(int32_t fgr)
{
    // A quantity that ImBereich rejects becomes 0. The digital value must follow at once, because
    // its choices depend on the quantity.
    m_FgrDig = m_FgrDig.ImBereich(fgr) ? fgr : 0;
    m_FixwDig.AssignFktGr(m_FgrDig);
}

// ---------------------------------------------------------------- image record

void r700Fixwert::SchreibEeprom(char*& pos) const
{
    // The start is kept because the variants differ in length while each record takes up exactly
    // FixwEepromSize bytes. An unused value writes only designation, type, operator level and
    // selection kind, yet the next record still begins at the fixed distance.
    char* const start = pos;
    SchreibBezEeprom(pos);
    for (const WertBase* w : std::initializer_list<const WertBase*>{&m_Typ, &m_Bed, &m_Ausw})
        w->WertBase::SchreibEeprom(pos);
    // The layout after the common head depends on the type, so LiesEeprom has to take the fields
    // in this same order: quantity first, then for an analog value the value, the minimum and the
    // maximum.
    switch (m_Typ.GetWert()) {
    case Digital:
        m_FgrDig.WertBase::SchreibEeprom(pos);
        m_FixwDig.GetWertDigital().WertBase::SchreibEeprom(pos);
        break;
    case Analog:
        m_FgrAna.WertBase::SchreibEeprom(pos);
        for (const Wert* w : {&m_FixwAna, &m_Min, &m_Max})
            w->WertBase::SchreibEeprom(pos);
        break;
    case Impuls:
        m_FgrImp.WertBase::SchreibEeprom(pos);
        // Only the pulse kinds 0 and 1 are followed by a value, which is taken from the kind
        // itself and not from m_FixwAna.
        if (m_FgrImp == 0 || m_FgrImp == 1)
            m_FixwAna.WertBase::SchreibEeprom(pos, m_FgrImp);
        break;
    default:
        break;
    }
    wxASSERT_MSG(pos - start <= FixwEepromSize, "r700Fixwert::SchreibEeprom: pos - start <= FixwEepromSize");
    // Moves to the end of the record whatever was written. Bytes between the last field and this
    // point are not set here.
    pos = start + FixwEepromSize;
}

void r700Fixwert::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    // Reads through a copy, so that pos advances by the full record size at the end, independent
    // of how many fields the type has.
    const char* p = pos;
    LiesBezEeprom(p);
    for (Wert* w : std::initializer_list<Wert*>{&m_Typ, &m_Bed, &m_Ausw})
        w->LiesEeprom(ctx, p);
    switch (m_Typ.GetWert()) {
    case Analog:
        m_FgrAna.LiesEeprom(ctx, p);
        // Has to come between the quantity and the numbers: it sets the range the values are read
        // against, and called later it would overwrite the minimum and maximum just read.
        SetFktGr(m_FgrAna);
        // Each against the quantity's range; the image is taken as it is.
        for (Wert* w : {&m_FixwAna, &m_Min, &m_Max})
            w->LiesEeprom(ctx, p);
        break;
    case Digital:
        m_FgrDig.LiesEeprom(ctx, p);
        m_FixwDig.AssignFktGr(m_FgrDig);
        m_FixwDig.GetWertDigital().LiesEeprom(ctx, p);
        break;
    case Impuls:
        // An image of format version 3, for example, has no pulse kind, so nothing is read and
        // m_FgrImp keeps the value it had before.
        if (ctx.GetDataFormatVersion() >= VersionImpuls)
            m_FgrImp.LiesEeprom(ctx, p);
        break;
    default:
        break;
    }
    CheckBezNachLesen();
    wxASSERT_MSG(p - pos <= FixwEepromSize, "r700Fixwert::LiesEeprom: pos - start <= FixwEepromSize");
    pos += FixwEepromSize;
}

// ---------------------------------------------------------------- project file

void r700Fixwert::Save(d2aIOHandlerXMLWrite& writer) const
{
    // An unused value leaves no element in the file. Loading such a file therefore does not touch
    // this record, which must already be in its reset state to come out as unused.
    if (m_Typ == TypUnbenutzt)
        return;
    writer.WriteStartElementAttributes("fix");
    writer.WriteAttribute("nr", m_Nr);
    SaveBez(writer);
    m_Typ.SaveAttr(writer);
    m_Bed.SaveAttr(writer);
    switch (m_Typ.GetWert()) {
    case Analog:
        for (const WertBase* w :
             std::initializer_list<const WertBase*>{&m_FgrAna, &m_FixwAna, &m_Min, &m_Max})
            w->SaveAttr(writer);
        break;
    case Digital:
        m_FgrDig.SaveAttr(writer);
        m_FixwDig.GetWertDigital().SaveAttr(writer);
        m_Ausw.SaveAttr(writer);
        break;
    // Only pulses get here, since unused values have returned above.
    default:
        m_FgrImp.SaveAttr(writer);
        break;
    }
    writer.WriteEndAttributes(true);
}

void r700Fixwert::Load(d2aIOHandlerXMLPull& reader)
{
    // An element that is not this record's is left unread, so the caller can offer it to another
    // one. A missing number counts as -1. After a match the reader is moved past the end tag.
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "fix" ||
        reader.GetAttributeValueNumber<int32_t>("nr", -1) != m_Nr)
        return;
    LoadBez(reader);
    LoadWertAttr(reader, m_Typ);
    LoadWertAttr(reader, m_Bed);
    switch (m_Typ.GetWert()) {
    case Analog: {
        LoadWertAttr(reader, m_FgrAna);
        // Resets the bounds to the quantity's full range, so it must run before they are loaded.
        // Afterwards the value's range is narrowed to the loaded bounds; std::max keeps that range
        // from being inverted: a minimum of 50 with a maximum of 20 gives the range 50 to 50.
        SetFktGr(m_FgrAna);
        for (Wert* w : {&m_FixwAna, &m_Min, &m_Max})
            LoadWertAttr(reader, *w);
        // The value stays within the bounds the file gives.
        m_FixwAna.SetEhRange(m_FixwAna.GetEinheit(),
                             {m_Min.GetWert(), std::max(m_Min.GetWert(), m_Max.GetWert())});
        break;
    }
    case Digital: {
        // The quantity goes first because it determines the choices of the value, and below it
        // also selects the attribute name for older files.
        SetFktGrDigital(reader.GetAttributeValueNumber<int32_t>("fgrdig", m_FgrDig.GetWert()));
        WertEnum& wert = m_FixwDig.GetWertDigital();
        // Files before 1.0.17 keep the digital value under a name that depends on the quantity:
        // "fixNJ" for quantity 1 and "fixAE" for the others. If that attribute is missing, the
        // value becomes 0.
        if (ZoProjektDatei::GetDateiVersion(reader) >= d2aVersion(1, 0, 17))
            LoadWertAttr(reader, wert);
        else
            wert = reader.GetAttributeValueNumber<int32_t>(m_FgrDig == 1 ? "fixNJ" : "fixAE", 0);
        LoadWertAttr(reader, m_Ausw);
        break;
    }
    case Impuls:
        LoadWertAttr(reader, m_FgrImp);
        break;
    default:
        break;
    }
    CheckBezNachLesen();
    reader.Next();
    reader.Require(END_TAG, "fix");
    reader.Next();
}

// ---------------------------------------------------------------- designation

const r700BezList& r700Fixwert::StandardListe() const
{
    // The analog quantity is passed for every type; r700GetFixBezTabelle ignores it unless the
    // type is analog.
    return GetFixBezListe(r700GetFixBezTabelle(m_Typ, m_FgrAna));
}

const wxArrayString& r700Fixwert::GetBezGruppen() const
{
    return m_Typ == TypUnbenutzt ? GetFixBezGruppenLeer() : GetFixBezGruppen();
}

// Rebuilds the member list on each call, so a reference from an earlier call shows the new content
// and pointers to its elements become invalid. The position in the vector is the group number:
// standard first, user-defined second.
const std::vector<r700BezList>& r700Fixwert::GetBezListe()
{
    m_BezListen.clear();
    if (m_Typ == TypUnbenutzt) {
        m_BezListen.push_back(GetFixBezLeer());
        return m_BezListen;
    }
    m_BezListen.push_back(StandardListe());
    m_BezListen.emplace_back();
    r700GetBenDefBezList(m_Regler, m_BezListen.back());
    return m_BezListen;
}

// Gives the lengths of the lists from GetBezListe without building them. A result of -1 means that
// the group does not exist, while 0 means an existing but empty group, such as the user-defined
// one without a controller.
int r700Fixwert::GetBezListLaenge(int grp) const
{
    if (m_Typ == TypUnbenutzt)
        return grp == 0 ? int(GetFixBezLeer().GetBezShortList().size()) : -1;
    if (grp == 0)
        return int(StandardListe().GetBezShortList().size());
    if (grp == 1) {
        const r700BenDefBezListe* bdb = m_Regler ? m_Regler->GetBenDefBezListe() : nullptr;
        return bdb ? bdb->GetAnz() : 0;
    }
    return -1;
}

bool r700Fixwert::IstBenDefGruppe() const
{
    return m_Typ != TypUnbenutzt && m_BezGrp == 1;
}

// Returns pointers into the shared texts or the controller's user-defined ones instead of copies,
// so the result is for immediate use. A number past the list, an unknown group or a missing
// user-defined text gives FehlerTeile, which keeps the index.
r700Bezeichnung::Teile r700Fixwert::GetBezTeile() const
{
    if (m_Typ == TypUnbenutzt) {
        const wxArrayString& unbenutzt = GetFixBezUnbenutzt();
        // The array is empty before InitStrings has run; an empty result then lets GetBez fall
        // back to translating the word directly.
        return unbenutzt.empty() ? Teile{} : Teile{&unbenutzt[0], 0};
    }
    if (IstBenDefGruppe()) {
        const wxString* text = r700GetBenDefText(m_Regler, m_BezNr);
        return text ? Teile{text, m_BezIdx} : FehlerTeile(m_BezIdx);
    }
    if (m_BezGrp != 0)
        return FehlerTeile(m_BezIdx);
    const wxArrayString& texte = StandardListe().GetBezShortList();
    return m_BezNr < texte.size() ? Teile{&texte[m_BezNr], m_BezIdx} : FehlerTeile(m_BezIdx);
}

wxString r700Fixwert::GetBez() const
{
    // Without a kept text an unused value has no list; any other's
    // designation lies past its list, outside a check.
    return BezAusTeilen(r700Fixwert::GetBezTeile(), [this] {
        return m_Typ == TypUnbenutzt ? wxString(ZOTr("unbenutzt"))
                                     : ComposeBez(wxArrayString(), m_BezNr, m_BezIdx);
    });
}

int r700Fixwert::GetBezListIdx() const
{
    return IstBenDefGruppe() ? m_BezNr : -1;
}

wxString r700Fixwert::GetText() const
{
    return wxString::Format(ZOTr("F%d - %s"), m_Nr, GetBez());
}

// ---------------------------------------------------------------- documentation and comparison

void r700Fixwert::ZuText(DokuTextFile& doc) const
{
    doc.AddHeading(0, ZOTr("Fixwert") + wxString::Format(" %d", m_Nr), true);
    doc.AddValue(0, ZOTr("Typ"), m_Typ.GetText());
    if (m_Typ == TypUnbenutzt)
        return;
    ZuTextBez(doc);
    switch (m_Typ.GetWert()) {
    case Digital:
        doc.AddValue(0, ZOTr("Funktionsgröße"), m_FgrDig.GetText());
        doc.AddValue(0, ZOTr("Umschalten"), m_Ausw.GetText());
        doc.AddValue(0, ZOTr("Wert"), m_FixwDig.GetWertDigital().GetText());
        break;
    case Impuls:
        doc.AddValue(0, ZOTr("Funktionsgröße"), m_FgrImp.GetText());
        break;
    // Stands for the analog type, because unused values have returned after the type line.
    default:
        doc.AddValue(0, ZOTr("Funktionsgröße"), m_FgrAna.GetText());
        doc.AddValue(0, ZOTr("Minimum"), m_Min.GetTextZahlEh());
        doc.AddValue(0, ZOTr("Maximum"), m_Max.GetTextZahlEh());
        doc.AddValue(0, ZOTr("Wert"), m_FixwAna.GetTextZahlEh());
        break;
    }
    doc.AddValue(0, ZOTr("Änderbar durch"), m_Bed.GetText());
}

// Compares only what counts for the type: for an analog value, a differing m_Ausw or m_FgrDig has
// no effect. Number, controller and simulation value are left out, so records of different
// controllers can be equal.
bool r700Fixwert::operator==(const r700Fixwert& o) const
{
    if (m_BezGrp != o.m_BezGrp || m_BezIdx != o.m_BezIdx)
        return false;
    // User-defined designations are compared by text, as their numbers refer to each controller's
    // own list: the same text at number 2 in one and 5 in the other counts as equal. Standard
    // designations are compared by number.
    if (IstBenDefGruppe() ? GetBez() != o.GetBez() : m_BezNr != o.m_BezNr)
        return false;
    if (m_Typ != o.m_Typ || m_Bed != o.m_Bed)
        return false;
    switch (m_Typ.GetWert()) {
    case Digital:
        return m_FgrDig == o.m_FgrDig && m_Ausw == o.m_Ausw &&
               m_FixwDig.GetWertDigital().GetWert() == o.m_FixwDig.GetWertDigital().GetWert();
    case Analog:
        return m_FgrAna == o.m_FgrAna && m_Min == o.m_Min && m_Max == o.m_Max && m_FixwAna == o.m_FixwAna;
    case Impuls:
        return m_FgrImp == o.m_FgrImp;
    default:
        return true;
    }
}

bool r700Fixwert::IsSourceOf(const std::vector<const r700EinVar*>& vars) const
{
    return r700NWEinAus::IsQuelleVon(vars, r700EinVar::QFixwert, m_Nr);
}

// ---------------------------------------------------------------- simulation

void r700Fixwert::GetSimCanObjects(r700SimPollListe& liste) const
{
    // The subindex counts from 0 and the fixed values from 1, so fixed value 1 is polled at
    // subindex 0. InterpretSimCanObject uses the same offset to recognise the answer.
    if (m_Typ != TypUnbenutzt)
        liste.emplace_back(SimObjekt, uint8_t(m_Nr - 1));
}

void r700Fixwert::InterpretSimCanObject(const r700SimCanObject& objekt)
{
    if (objekt.index != SimObjekt || objekt.subIndex != m_Nr - 1)
        return;
    // The unit received is kept for analog values only. For digital values and pulses it is
    // replaced by the one that follows from the record.
    int32_t unit = objekt.unit;
    if (m_Typ == Digital)
        unit = r700GetFktGrDigitalEinh(m_FgrDig);
    else if (m_Typ == Impuls)
        unit = EhImpuls;
    m_SimWert->GetCanValue().SetValue(objekt.value, unit);
}

void r700Fixwert::InitSimValue()
{
    r700SimBenWert& ben = m_SimWert->GetBenWert();
    // Must be read before the unit is set below. Otherwise the old and new units would always
    // match, and a change of quantity would go unnoticed.
    const Einheit alt = ben.GetEinheit();
    switch (m_Typ.GetWert()) {
    case Analog:
        ben.SetEinheitWie(m_FixwAna);
        // Keeps a value entered in the simulation as long as the unit stays the same. When the
        // quantity changes from a temperature to a pressure, the old number has no meaning, and
        // the configured value is taken instead.
        if (!ben.IsInitialisiert() || alt != m_FixwAna.GetEinheit())
            ben.GetWert() = m_FixwAna.GetWert();
        break;
    case Digital: {
        const Einheit eh = r700GetFktGrDigitalEinh(m_FgrDig);
        ben.SetEinheitBereich(eh, {0, 1});
        if (!ben.IsInitialisiert() || alt != eh)
            ben.GetWert() = m_FixwDig.GetWertDigital().GetWert();
        break;
    }
    case Impuls:
        ben.SetEinheitBereich(Einheit::dimlos, {0, 255});
        // Unlike the other types, a pulse is set anew on every call: kind 1 gives 1, any other
        // kind gives 0.
        ben.GetWert() = m_FgrImp == 1 ? 1 : 0;
        break;
    default:
        break;
    }
    // An unused value is marked as not initialised, so that it starts from its configured value
    // when it is given a type again, even if the unit happens to be the same.
    ben.SetInitialisiert(m_Typ != TypUnbenutzt);
}
