#include "Rgl700/DataFixwert.h"

#include "ZOArrayString.h"
#include "ZoSprachSetup.h"

#include <wx/intl.h>

#include <iterator>

const char* const r700FixTyp::Labels[4] = {"unbenutzt", "Digital", "Analog", "Impuls"};
const char* const r700FktGrImpuls::Labels[2] = {"EIN-Impuls", "AUS-Impuls"};
const char* const r700AuswDig::Labels[2] = {"Auswahlbox", "Klick"};
const char* const r700FixBedienbarDurch::Labels[3] = {"Anwender", "Fachmann", "Experte"};

namespace
{

#define FIX_LEER                                                                                             \
    {                                                                                                        \
        "------------", "------------"                                                                       \
    }

const r700FixBezEintrag AllgWert[] = {
    FIX_LEER, {"Sollwert", "Sollwert"}, {"Mindestwert", "Mindestwert"}, {"Maximalwert", "Maximalwert"}};
const r700FixBezEintrag AllgTemp[] = {FIX_LEER,
                                      {"Solltemperatur", "Solltemperatur"},
                                      {"Mindesttemperatur", "Mindesttemperatur"},
                                      {"Maximaltemperatur", "Maximaltemperatur"}};
const r700FixBezEintrag AllgStrahl[] = {FIX_LEER,
                                        {"Sollstrahlung", "Sollstrahlung"},
                                        {"Mindeststrahlung", "Mindeststrahlung"},
                                        {"Maximalstrahlung", "Maximalstrahlung"}};
const r700FixBezEintrag AllgFeuchte[] = {FIX_LEER,
                                         {"Sollfeuchte", "Sollfeuchte"},
                                         {"Mindestfeuchte", "Mindestfeuchte"},
                                         {"Maximalfeuchte", "Maximalfeuchte"}};
const r700FixBezEintrag AllgDruck[] = {
    FIX_LEER, {"Solldruck", "Solldruck"}, {"Mindestdruck", "Mindestdruck"}, {"Maximaldruck", "Maximaldruck"}};
const r700FixBezEintrag AllgZeit[] = {FIX_LEER,
                                      {"Verzögerungszeit", "Verzögerungszeit"},
                                      {"Vorhaltezeit", "Vorhaltezeit"},
                                      {"Blockadezeit", "Blockadezeit"}};
const r700FixBezEintrag AllgDurchfl[] = {FIX_LEER,
                                         {"Solldurchfluss", "Solldurchfluss"},
                                         {"Mindestdurchfluss", "Mindestdurchfluss"},
                                         {"Maximaldurchfluss", "Maximaldurchfluss"}};
const r700FixBezEintrag AllgLeist[] = {FIX_LEER,
                                       {"Sollleistung", "Sollleistung"},
                                       {"Minimalleistung", "Minimalleistung"},
                                       {"Maximalleistung", "Maximalleistung"},
                                       {"Leistung", "Leistung"},
                                       {"Momentanleistung", "Momentanleistung"}};
const r700FixBezEintrag AllgEnergie[] = {FIX_LEER,
                                         {"Sollenergie", "Sollenergie"},
                                         {"Minimalenergie", "Minimalenergie"},
                                         {"Maximalenergie", "Maximalenergie"},
                                         {"Energie", "Energie"}};
const r700FixBezEintrag AllgSpann[] = {FIX_LEER,
                                       {"Sollspannung", "Sollspannung"},
                                       {"Minimalspannung", "Minimalspannung"},
                                       {"Maximalspannung", "Maximalspannung"}};
const r700FixBezEintrag AllgStrom[] = {
    FIX_LEER, {"Sollstrom", "Sollstrom"}, {"Minimalstrom", "Minimalstrom"}, {"Maximalstrom", "Maximalstrom"}};
const r700FixBezEintrag AllgWiderst[] = {FIX_LEER,
                                         {"Sollwiderstand", "Sollwiderstand"},
                                         {"Minimalwiderstand", "Minimalwiderstand"},
                                         {"Maximalwiderstand", "Maximalwiderstand"}};
const r700FixBezEintrag AllgGeschw[] = {FIX_LEER,
                                        {"Sollgeschwindigkeit", "Sollgeschwindigkeit"},
                                        {"Minimalgeschw.", "Minimalgeschwindigkeit"},
                                        {"Maximalgeschw.", "Maximalgeschwindigkeit"}};
const r700FixBezEintrag AllgZeitp[] = {
    FIX_LEER, {"Startzeitpunkt", "Startzeitpunkt"}, {"Stoppzeitpunkt", "Stoppzeitpunkt"}};
const r700FixBezEintrag AllgRegen[] = {FIX_LEER,
                                       {"Sollwert Regen", "Sollwert Regen"},
                                       {"Mindestw. Regen", "Mindestwert Regen"},
                                       {"Maximalw. Regen", "Maximalwert Regen"}};
const r700FixBezEintrag AllgDig[] = {FIX_LEER, {"Freigabe", "Freigabe"}, {"Autobetrieb", "Automatikbetrieb"}};
const r700FixBezEintrag AllgImp[] = {FIX_LEER, {"Start", "Start"}, {"Stop", "Stop"}, {"Reset", "Reset"}};

#undef FIX_LEER

template <size_t N> constexpr r700FixBezTabelleRoh Roh(const r700FixBezEintrag (&t)[N])
{
    return {t, int32_t(N)};
}

const r700FixBezTabelleRoh Tabellen[FixBezTabAnz] = {
    Roh(AllgWert),    Roh(AllgTemp),  Roh(AllgStrahl),  Roh(AllgFeuchte), Roh(AllgDruck), Roh(AllgZeit),
    Roh(AllgDurchfl), Roh(AllgLeist), Roh(AllgEnergie), Roh(AllgSpann),   Roh(AllgStrom), Roh(AllgWiderst),
    Roh(AllgGeschw),  Roh(AllgZeitp), Roh(AllgRegen),   Roh(AllgDig),     Roh(AllgImp)};

// The analog quantities whose values have a table of their own; every other
// quantity takes the generic one.
struct FktGrTabelle {
    int32_t fktGr;
    r700FixBezTabelle tabelle;
};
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

r700FixBezTabelleRoh r700GetFixBezTabelleRoh(r700FixBezTabelle tabelle)
{
    if (tabelle < 0 || tabelle >= FixBezTabAnz)
        return {nullptr, 0};
    return Tabellen[tabelle];
}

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

struct FixTexte {
    r700BezList listen[FixBezTabAnz];
    r700BezList leer;
    wxArrayString unbenutzt, gruppen, gruppenLeer;
    wxString element;
};

FixTexte& Texte()
{
    static FixTexte t;
    return t;
}

// Registers the fixed-value tables with the language set-up at start-up.
ZO_SPRACH_SCHRITT_MODULE(r700FixwertModule, ZoSprachSetup::RangFixwerte, "r700Fixwert::InitStrings",
                         r700Fixwert::InitStrings);

} // namespace

void r700Fixwert::InitStrings()
{
    FixTexte& t = Texte();
    t.element = _("F");
    for (int i = 0; i < FixBezTabAnz; ++i) {
        const r700FixBezTabelleRoh roh = Tabellen[i];
        t.listen[i] = r700BezList(roh.eintraege, size_t(roh.anz), "22");
    }
    const char* const unbenutzt[] = {"unbenutzt"};
    t.unbenutzt = ZOArrayString(1, unbenutzt, "22");
    // The empty text is never looked up: the catalogs keep their header there.
    t.leer = r700BezList(wxArrayString(1, &wxEmptyString));
    const char* const gruppen[] = {"Allgemein", "Benutzerdef."};
    t.gruppen = ZOArrayString(2, gruppen, ZOArrayString::TranslatePlain);
    t.gruppenLeer = wxArrayString(1, &wxEmptyString);
}

const r700BezList& r700Fixwert::GetFixBezListe(r700FixBezTabelle tabelle)
{
    static const r700BezList keine;
    return tabelle >= 0 && tabelle < FixBezTabAnz ? Texte().listen[tabelle] : keine;
}

const wxArrayString& r700Fixwert::GetFixBezUnbenutzt()
{
    return Texte().unbenutzt;
}

const r700BezList& r700Fixwert::GetFixBezLeer()
{
    return Texte().leer;
}

const wxArrayString& r700Fixwert::GetFixBezGruppen()
{
    return Texte().gruppen;
}

const wxArrayString& r700Fixwert::GetFixBezGruppenLeer()
{
    return Texte().gruppenLeer;
}

const wxString& r700Fixwert::GetElementText()
{
    return Texte().element;
}
