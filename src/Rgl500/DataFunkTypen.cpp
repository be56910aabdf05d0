#include "Rgl500/DataFunkTypen.h"

#include "Rgl500/DataBezeichnung.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

#include <array>
#include <vector>

namespace
{

const char* const r500FunkTypTexte[] = {PTRNC_("22", "unbenutzt"),
                                        PTRC_("22", "Heizkreisregler"),
                                        PTRC_("22", "Anf. Heizung"),
                                        PTRC_("22", "Anforderung WW"),
                                        PTRNCC_("16", "22", "Ladepumpe"),
                                        PTRNC_("22", "Zirkulation"),
                                        PTRNC_("22", "Solarregelung"),
                                        PTRNC_("22", "Solarvorrang"),
                                        PTRNC_("22", "PID-Regelung"),
                                        PTRC_("22", "Vergleich"),
                                        PTRNC_("22", "Logikfunktion"),
                                        PTRNC_("22", "Analogfunktion"),
                                        PTRNC_("22", "Wärmemengenzähler"),
                                        PTRNC_("22", "Wartungsfunktion"),
                                        PTRNC_("22", "Timerfunktion"),
                                        PTRNC_("22", "Schaltuhr"),
                                        PTRC_("22", "Startfunktion"),
                                        PTRNC_("22", "Zähler"),
                                        PTRC_("22", "Kühlfunktion"),
                                        PTRNC_("22", "Mischerregelung"),
                                        PTRC_("22", "Funktionskontrolle"),
                                        PTRNC_("22", "Synchronisation"),
                                        PTRNC_("22", "Profilfunktion"),
                                        PTRC_("22", "Kesselkaskade"),
                                        PTRNC_("22", "Meldung")};

constexpr const char* r500FunkLeer = PTR_("RIV500:------------");

// Output-variable labels by type, entry 0 the placeholder.
const std::array<std::vector<const char*>, r500FunkTypen::AnzMitListen>& r500FunkAusVarTexte()
{
    static const std::array<std::vector<const char*>, r500FunkTypen::AnzMitListen> texte = {{
        {r500FunkLeer},
        {r500FunkLeer, PTR_("VL.Solltemp."), PTRNCC_("16", "20", "Status Pumpe"), PTR_("Stat.Mischer"),
         PTR_("T.Raum.Soll.Eff"), PTRNC_("16", "Wartungsbetr."), PTR_("Frostschutzb.")},
        {r500FunkLeer, PTR_("Anford.Ein"), "Anford.Aus"},
        {r500FunkLeer, PTR_("Eff.Solltemp"), "Anford.Ein", PTR_("Anford.Aus"), PTRNC_("16", "Br.Leistung"),
         PTRNCC_("16", "20", "Solltemp.")},
        {r500FunkLeer, PTR_("Stat.Ladepumpe")},
        {r500FunkLeer, PTR_("Status Zirku"), "T.Zrl.Eff"},
        {r500FunkLeer, PTR_("Solarkr.Ein"), "Max.Begr."},
        {r500FunkLeer, PTRNC_("16", "Spülvorgang")},
        {r500FunkLeer, PTRNCC_("16", "20", "Stellgröße")},
        {r500FunkLeer, PTR_("Wa > Wb + Diff"), "Wa < Wb + Diff"},
        {r500FunkLeer, PTRNC_("16", "Ergebnis"), PTR_("Inv.Ergebnis")},
        {r500FunkLeer, PTRNC_("16", "Ergebnis")},
        {r500FunkLeer, PTRNCCC_("16", "20", "22", "Leistung"), "Kilowattstd.", PTR_("Megawattstd.")},
        {r500FunkLeer, PTR_("Brenneranf."), PTRNC_("16", "Br.Leistung")},
        {r500FunkLeer, PTR_("Timerausg."), "Inv.Ausgang"},
        {r500FunkLeer, PTR_("Stat.Zeitbed."), PTRNCCC_("16", "20", "22", "Sollwert")},
        {r500FunkLeer, PTRNC_("16", "Spülvorgang")},
        {r500FunkLeer, PTRNC_("16", "Zählerstand")},
        {r500FunkLeer, PTRNCC_("16", "20", "Stellgröße"), PTR_("Stat.Kühlfkt.")},
        {r500FunkLeer, PTR_("Eff.Reg.Temp"), PTR_("Stat.Mischer")},
        {r500FunkLeer, PTRNC_("16", "Fehler Wert"), PTRNC_("16", "Fehler Diff.")},
        {r500FunkLeer, PTR_("Stat.Sync."), PTRNCC_("16", "30", "Sommerzeit"),
         PTRNCC_("16", "30", "Reglerstart")},
        {r500FunkLeer, PTRNC_("16", "Profil Aktiv"), PTRNCCC_("16", "20", "22", "Sollwert"),
         PTR_("Akt. Stufe")},
        {r500FunkLeer, PTRNCCC_("16", "20", "22", "Sollwert"), "Stat. Kessel A", PTR_("Betr.std. Ke.A"),
         PTR_("Stat. 1. Kessel"), PTRNC_("16", "Stat. Kessel B"), PTR_("Betr.std. Ke.B"), "Stat. 2. Kessel",
         "Stat. Kessel C", PTR_("Betr.std. Ke.C"), PTR_("Stat. 3. Kessel")},
    }};
    return texte;
}

const char* const r500FunkBez0[] = {r500FunkLeer};
const char* const r500FunkBez1[] = {r500FunkLeer, PTR_("RIV500:HEIZKR."), PTR_("RIV500:FBHEIZ.")};
const char* const r500FunkBez2[] = {r500FunkLeer, PTR_("RIV500:HZ_ANF.")};
const char* const r500FunkBez3[] = {r500FunkLeer, PTR_("RIV500:WW_ANF.")};
const char* const r500FunkBez4[] = {r500FunkLeer, PTR_("RIV500:LDPUMPE")};
const char* const r500FunkBez5[] = {r500FunkLeer, PTR_("RIV500:ZIRKU"), PTR_("RIV500:WW-BEREIT"),
                                    PTR_("RIV500:WW-ZAPF.")};
const char* const r500FunkBez6[] = {r500FunkLeer, PTR_("RIV500:SOLAR"), PTR_("RIV500:SOLAR SO"),
                                    PTR_("RIV500:SOLAR SW")};
const char* const r500FunkBez7[] = {r500FunkLeer, PTR_("RIV500:SOLVORR.")};
const char* const r500FunkBez8[] = {r500FunkLeer,
                                    PTR_("RIV500:PIDREG."),
                                    PTR_("RIV500:DRZREG."),
                                    PTR_("RIV500:HYG.WW-B."),
                                    PTR_("RIV500:PID BRMOD"),
                                    PTR_("RIV500:PID SOLAR")};
const char* const r500FunkBez9[] = {r500FunkLeer, PTR_("RIV500:VERGL."), PTR_("RIV500:MAXFUNKT."),
                                    PTR_("RIV500:MINFUNKT."), PTR_("RIV500:DIFFUNKT.")};
const char* const r500FunkBez10[] = {r500FunkLeer, PTR_("RIV500:LOGIK"), PTR_("RIV500:ODER"),
                                     PTR_("RIV500:UND"), PTR_("RIV500:FLIP FLOP")};
const char* const r500FunkBez11[] = {r500FunkLeer,           PTR_("RIV500:ANALOG"),   PTR_("RIV500:MIN(An)"),
                                     PTR_("RIV500:MAX(An)"), PTR_("RIV500:MITTELW."), PTR_("RIV500:SUMME"),
                                     PTR_("RIV500:FILTER")};
const char* const r500FunkBez12[] = {r500FunkLeer, PTR_("RIV500:WMZ"), PTR_("RIV500:WMZ SOLAR"),
                                     PTR_("RIV500:WMZ HZK.")};
const char* const r500FunkBez13[] = {r500FunkLeer, PTR_("RIV500:SCHORNSTF"), PTR_("RIV500:WARTUNG")};
const char* const r500FunkBez14[] = {r500FunkLeer,          PTR_("RIV500:TIMER"),   PTR_("RIV500:NACHLAUF"),
                                     PTR_("RIV500:VERZG."), PTR_("RIV500:MINLAUF"), PTR_("RIV500:BLOCKADE"),
                                     PTR_("RIV500:ASTABIL")};
const char* const r500FunkBez15[] = {r500FunkLeer, PTR_("RIV500:ZEIT")};
const char* const r500FunkBez16[] = {r500FunkLeer, PTR_("RIV500:SOLSTART")};
const char* const r500FunkBez17[] = {r500FunkLeer,
                                     PTR_("RIV500:ZAEHLER"),
                                     PTR_("RIV500:BETRSTDZ."),
                                     PTR_("RIV500:IMPULSZ."),
                                     PTR_("RIV500:STARTS.BR"),
                                     PTR_("RIV500:BTR.H.BR"),
                                     PTR_("RIV500:BTR.H.SOL"),
                                     PTR_("RIV500:BTR.H.HZK"),
                                     PTR_("RIV500:BTR.H.ZIR")};
const char* const r500FunkBez18[] = {r500FunkLeer, PTR_("RIV500:KUEHLFKT.")};
const char* const r500FunkBez19[] = {r500FunkLeer, PTR_("RIV500:M-REG."), PTR_("RIV500:RL-ANH.")};
const char* const r500FunkBez20[] = {r500FunkLeer, PTR_("RIV500:KONTR.FUN"), PTR_("RIV500:KONTR.SOL"),
                                     PTR_("RIV500:KONTR.HZ.")};
const char* const r500FunkBez21[] = {r500FunkLeer, PTR_("RIV500:SYNC."), PTR_("RIV500:URLAUB"),
                                     PTR_("RIV500:ABWESEND")};
const char* const r500FunkBez22[] = {r500FunkLeer, PTR_("RIV500:PROFIL"), PTR_("RIV500:TMP.PROF."),
                                     PTR_("RIV500:FB-Trock.")};
const char* const r500FunkBez23[] = {r500FunkLeer, PTR_("RIV500:KESSELK.")};
const char* const r500FunkBez24[] = {PTR_("RIV500:unbenutzt")};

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
    // Message blocks and unknown types have no label list of their own;
    // their label 0 is the placeholder all lists begin with.
    if ((typ < 0 || typ >= AnzMitListen) && n == 0)
        return ZOTr(r500FunkLeer);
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
