#include "Rgl500/DataFunkTypen.h"

#include "Rgl500/DataBezeichnung.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

#include <array>
#include <vector>

namespace
{

const char* const r500FunkTypTexte[] = {"unbenutzt",
                                        "Heizkreisregler",
                                        "Anf. Heizung",
                                        "Anforderung WW",
                                        "Ladepumpe",
                                        "Zirkulation",
                                        "Solarregelung",
                                        "Solarvorrang",
                                        "PID-Regelung",
                                        "Vergleich",
                                        "Logikfunktion",
                                        "Analogfunktion",
                                        "Wärmemengenzähler",
                                        "Wartungsfunktion",
                                        "Timerfunktion",
                                        "Schaltuhr",
                                        "Startfunktion",
                                        "Zähler",
                                        "Kühlfunktion",
                                        "Mischerregelung",
                                        "Funktionskontrolle",
                                        "Synchronisation",
                                        "Profilfunktion",
                                        "Kesselkaskade",
                                        "Meldung"};

constexpr const char* r500FunkLeer = "RIV500:------------";

// Output-variable labels by type, entry 0 the placeholder.
const std::array<std::vector<const char*>, r500FunkTypen::AnzMitListen>& r500FunkAusVarTexte()
{
    static const std::array<std::vector<const char*>, r500FunkTypen::AnzMitListen> texte = {{
        {r500FunkLeer},
        {r500FunkLeer, "VL.Solltemp.", "Status Pumpe", "Stat.Mischer", "T.Raum.Soll.Eff", "Wartungsbetr.",
         "Frostschutzb."},
        {r500FunkLeer, "Anford.Ein", "Anford.Aus"},
        {r500FunkLeer, "Eff.Solltemp", "Anford.Ein", "Anford.Aus", "Br.Leistung", "Solltemp."},
        {r500FunkLeer, "Stat.Ladepumpe"},
        {r500FunkLeer, "Status Zirku", "T.Zrl.Eff"},
        {r500FunkLeer, "Solarkr.Ein", "Max.Begr."},
        {r500FunkLeer, "Spülvorgang"},
        {r500FunkLeer, "Stellgröße"},
        {r500FunkLeer, "Wa > Wb + Diff", "Wa < Wb + Diff"},
        {r500FunkLeer, "Ergebnis", "Inv.Ergebnis"},
        {r500FunkLeer, "Ergebnis"},
        {r500FunkLeer, "Leistung", "Kilowattstd.", "Megawattstd."},
        {r500FunkLeer, "Brenneranf.", "Br.Leistung"},
        {r500FunkLeer, "Timerausg.", "Inv.Ausgang"},
        {r500FunkLeer, "Stat.Zeitbed.", "Sollwert"},
        {r500FunkLeer, "Spülvorgang"},
        {r500FunkLeer, "Zählerstand"},
        {r500FunkLeer, "Stellgröße", "Stat.Kühlfkt."},
        {r500FunkLeer, "Eff.Reg.Temp", "Stat.Mischer"},
        {r500FunkLeer, "Fehler Wert", "Fehler Diff."},
        {r500FunkLeer, "Stat.Sync.", "Sommerzeit", "Reglerstart"},
        {r500FunkLeer, "Profil Aktiv", "Sollwert", "Akt. Stufe"},
        {r500FunkLeer, "Sollwert", "Stat. Kessel A", "Betr.std. Ke.A", "Stat. 1. Kessel", "Stat. Kessel B",
         "Betr.std. Ke.B", "Stat. 2. Kessel", "Stat. Kessel C", "Betr.std. Ke.C", "Stat. 3. Kessel"},
    }};
    return texte;
}

const char* const r500FunkBez0[] = {r500FunkLeer};
const char* const r500FunkBez1[] = {r500FunkLeer, "RIV500:HEIZKR.", "RIV500:FBHEIZ."};
const char* const r500FunkBez2[] = {r500FunkLeer, "RIV500:HZ_ANF."};
const char* const r500FunkBez3[] = {r500FunkLeer, "RIV500:WW_ANF."};
const char* const r500FunkBez4[] = {r500FunkLeer, "RIV500:LDPUMPE"};
const char* const r500FunkBez5[] = {r500FunkLeer, "RIV500:ZIRKU", "RIV500:WW-BEREIT", "RIV500:WW-ZAPF."};
const char* const r500FunkBez6[] = {r500FunkLeer, "RIV500:SOLAR", "RIV500:SOLAR SO", "RIV500:SOLAR SW"};
const char* const r500FunkBez7[] = {r500FunkLeer, "RIV500:SOLVORR."};
const char* const r500FunkBez8[] = {r500FunkLeer,        "RIV500:PIDREG.",    "RIV500:DRZREG.",
                                    "RIV500:HYG.WW-B.", "RIV500:PID BRMOD", "RIV500:PID SOLAR"};
const char* const r500FunkBez9[] = {r500FunkLeer, "RIV500:VERGL.", "RIV500:MAXFUNKT.", "RIV500:MINFUNKT.",
                                    "RIV500:DIFFUNKT."};
const char* const r500FunkBez10[] = {r500FunkLeer, "RIV500:LOGIK", "RIV500:ODER", "RIV500:UND", "RIV500:FLIP FLOP"};
const char* const r500FunkBez11[] = {r500FunkLeer,      "RIV500:ANALOG", "RIV500:MIN(An)", "RIV500:MAX(An)",
                                     "RIV500:MITTELW.", "RIV500:SUMME",  "RIV500:FILTER"};
const char* const r500FunkBez12[] = {r500FunkLeer, "RIV500:WMZ", "RIV500:WMZ SOLAR", "RIV500:WMZ HZK."};
const char* const r500FunkBez13[] = {r500FunkLeer, "RIV500:SCHORNSTF", "RIV500:WARTUNG"};
const char* const r500FunkBez14[] = {r500FunkLeer,     "RIV500:TIMER",   "RIV500:NACHLAUF", "RIV500:VERZG.",
                                     "RIV500:MINLAUF", "RIV500:BLOCKADE", "RIV500:ASTABIL"};
const char* const r500FunkBez15[] = {r500FunkLeer, "RIV500:ZEIT"};
const char* const r500FunkBez16[] = {r500FunkLeer, "RIV500:SOLSTART"};
const char* const r500FunkBez17[] = {r500FunkLeer,      "RIV500:ZAEHLER",  "RIV500:BETRSTDZ.", "RIV500:IMPULSZ.",
                                     "RIV500:STARTS.BR", "RIV500:BTR.H.BR", "RIV500:BTR.H.SOL", "RIV500:BTR.H.HZK",
                                     "RIV500:BTR.H.ZIR"};
const char* const r500FunkBez18[] = {r500FunkLeer, "RIV500:KUEHLFKT."};
const char* const r500FunkBez19[] = {r500FunkLeer, "RIV500:M-REG.", "RIV500:RL-ANH."};
const char* const r500FunkBez20[] = {r500FunkLeer, "RIV500:KONTR.FUN", "RIV500:KONTR.SOL", "RIV500:KONTR.HZ."};
const char* const r500FunkBez21[] = {r500FunkLeer, "RIV500:SYNC.", "RIV500:URLAUB", "RIV500:ABWESEND"};
const char* const r500FunkBez22[] = {r500FunkLeer, "RIV500:PROFIL", "RIV500:TMP.PROF.", "RIV500:FB-Trock."};
const char* const r500FunkBez23[] = {r500FunkLeer, "RIV500:KESSELK."};
const char* const r500FunkBez24[] = {"RIV500:unbenutzt"};

const char* const r500FunkGruppenTexte[] = {"Allgemein", "Benutzerdef."};

const r500TextTabelle& r500FunkBezTabelle(int typ)
{
    static const r500TextTabelle tabellen[] = {
        {r500FunkBez0, r500TextTabelle::Prefixed},  {r500FunkBez1, r500TextTabelle::Prefixed},
        {r500FunkBez2, r500TextTabelle::Prefixed},  {r500FunkBez3, r500TextTabelle::Prefixed},
        {r500FunkBez4, r500TextTabelle::Prefixed},  {r500FunkBez5, r500TextTabelle::Prefixed},
        {r500FunkBez6, r500TextTabelle::Prefixed},  {r500FunkBez7, r500TextTabelle::Prefixed},
        {r500FunkBez8, r500TextTabelle::Prefixed},  {r500FunkBez9, r500TextTabelle::Prefixed},
        {r500FunkBez10, r500TextTabelle::Prefixed}, {r500FunkBez11, r500TextTabelle::Prefixed},
        {r500FunkBez12, r500TextTabelle::Prefixed}, {r500FunkBez13, r500TextTabelle::Prefixed},
        {r500FunkBez14, r500TextTabelle::Prefixed}, {r500FunkBez15, r500TextTabelle::Prefixed},
        {r500FunkBez16, r500TextTabelle::Prefixed}, {r500FunkBez17, r500TextTabelle::Prefixed},
        {r500FunkBez18, r500TextTabelle::Prefixed}, {r500FunkBez19, r500TextTabelle::Prefixed},
        {r500FunkBez20, r500TextTabelle::Prefixed}, {r500FunkBez21, r500TextTabelle::Prefixed},
        {r500FunkBez22, r500TextTabelle::Prefixed}, {r500FunkBez23, r500TextTabelle::Prefixed},
        {r500FunkBez24, r500TextTabelle::Prefixed}};
    return tabellen[typ];
}

} // namespace

const r500Labels& r500FunkTyp::Labels()
{
    static const r500Labels labels{r500FunkTypTexte, Anz, "22"};
    return labels;
}

r500FunkTyp::r500FunkTyp(uint8_t wert) : r500WertEnum("typ", wert, Labels()) {}

namespace r500FunkTypen
{

int FMAusVarAnz(int typ)
{
    if (typ < 0 || typ >= AnzMitListen)
        return 0;
    return int(r500FunkAusVarTexte()[size_t(typ)].size()) - 1;
}

int FMBezAnz(int typ)
{
    if (typ < 0 || typ >= AnzMitListen)
        return 0;
    return int(r500FunkBezTabelle(typ).GetAnz()) - 1;
}

wxString AusVarBez(int typ, int n)
{
    if (n < 0 || n > FMAusVarAnz(typ)) {
        wxFAIL_COND_MSG("ausIndex <= FMAusVarAnz[m_Typ]", "ausIndex <= FMAusVarAnz[m_Typ]");
        return wxString();
    }
    return ZOTr(r500FunkAusVarTexte()[size_t(typ)][size_t(n)]);
}

const wxArrayString& StdBezListe(int typ)
{
    static const wxArrayString leer;
    if (typ < 0 || typ >= r500FunkTyp::Anz)
        return leer;
    return r500FunkBezTabelle(typ).Get();
}

const wxArrayString& BezGruppen()
{
    static const r500TextTabelle gruppen(r500FunkGruppenTexte, r500TextTabelle::Plain);
    return gruppen.Get();
}

} // namespace r500FunkTypen
