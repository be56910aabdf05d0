// What every function block must do, run for each block class: creation by
// type and by class name, variables ending with none, a record that
// changes only its own bytes of the slot, image and project-file round
// trips, copies with their own pins, AssignFunk refusing itself and other
// classes, and the memory demand. A new block class adds its row to Bloecke.
#include "BlockTableSupport.h"
#include "FunkTestSupport.h"
#include "ModulTestSupport.h"
#include "Rgl700/FunkAnalog/FunkAnalog.h"
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"
#include "Rgl700/FunkAnfWW/FunkAnfWW.h"
#include "Rgl700/FunkBereich/FunkBereich.h"
#include "Rgl700/FunkBeschattung/FunkBeschattung.h"
#include "Rgl700/FunkEManager/FunkEManager.h"
#include "Rgl700/FunkEZaehler/FunkEZaehler.h"
#include "Rgl700/FunkEinzelraum/FunkEinzelraum.h"
#include "Rgl700/FunkGradient/FunkGradient.h"
#include "Rgl700/FunkHeizkreis/FunkHeizkreis.h"
#include "Rgl700/FunkJalousie/FunkJalousie.h"
#include "Rgl700/FunkKalender/FunkKalender.h"
#include "Rgl700/FunkKaskade/FunkKaskade.h"
#include "Rgl700/FunkKennlin2d/FunkKennlin2d.h"
#include "Rgl700/FunkKennlinie/FunkKennlinie.h"
#include "Rgl700/FunkKontrFunk/FunkKontrFunk.h"
#include "Rgl700/FunkKuehlkreis/FunkKuehlkreis.h"
#include "Rgl700/FunkLadepumpe/FunkLadepumpe.h"
#include "Rgl700/FunkLegionellen/FunkLegionellen.h"
#include "Rgl700/FunkLeistReg/FunkLeistReg.h"
#include "Rgl700/FunkLogik/FunkLogik.h"
#include "Rgl700/FunkMathematik/FunkMathematik.h"
#include "Rgl700/FunkMeldung/FunkMeldung.h"
#include "Rgl700/FunkMischer/FunkMischer.h"
#include "Rgl700/FunkPID/FunkPID.h"
#include "Rgl700/FunkProfil/FunkProfil.h"
#include "Rgl700/FunkSampleHold/FunkSampleHold.h"
#include "Rgl700/FunkSchaltuhr/FunkSchaltuhr.h"
#include "Rgl700/FunkSkalier/FunkSkalier.h"
#include "Rgl700/FunkSolKuehl/FunkSolKuehl.h"
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "Rgl700/FunkSolStart/FunkSolStart.h"
#include "Rgl700/FunkSolVor/FunkSolVor.h"
#include "Rgl700/FunkStartStop/FunkStartStop.h"
#include "Rgl700/FunkStichtag/FunkStichtag.h"
#include "Rgl700/FunkStufen/FunkStufen.h"
#include "Rgl700/FunkSync/FunkSync.h"
#include "Rgl700/FunkTimer/FunkTimer.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/FunkWMZ/FunkWMZ.h"
#include "Rgl700/FunkWartung/FunkWartung.h"
#include "Rgl700/FunkWintergarten/FunkWintergarten.h"
#include "Rgl700/FunkZaehler/FunkZaehler.h"
#include "Rgl700/FunkZirku/FunkZirku.h"
#include "Rgl700/controller/Q9Image.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/VexaGeRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>

using pelkotest::ExpectAsserts;

namespace
{

struct Block {
    const char* klasse;
    int typ;
    size_t anzEV;
    size_t anzAV;
    // Bytes of the record from the start of the parameter area.
    int recordSize;
    int ramA;
    int ramB;
    // Changes the block's own parameters (the frame changes its variables).
    void (*aendere)(r700Funktion&);
    // Record ranges [from, to) the block leaves unwritten.
    std::vector<std::pair<int, int>> luecken = {};
    // The input variable of each pin rank, where it is not the index.
    std::vector<int32_t> pinFolge = {};
    // An output variable that switches controller outputs (-1: none has).
    int32_t schaltAv = 0;
    // The output variable of each pin rank, where it is not the index.
    std::vector<int32_t> avFolge = {};

    // The input variable of each pin rank; -1 for a heading row.
    int32_t EvBeiRang(size_t rang) const { return pinFolge.empty() ? int32_t(rang) : pinFolge[rang]; }
    size_t AnzFip() const { return pinFolge.empty() ? anzEV : pinFolge.size(); }
    int32_t AvBeiRang(size_t rang) const { return avFolge.empty() ? int32_t(rang) : avFolge[rang]; }
    bool Unbeschrieben(size_t offset) const
    {
        for (const auto& [von, bis] : luecken)
            if (int(offset) >= von && int(offset) < bis)
                return true;
        return false;
    }
};

void PrintTo(const Block& block, std::ostream* os)
{
    *os << block.klasse;
}

void AendereVergleich(r700Funktion& funk)
{
    auto& v = static_cast<r700FunkVergleich&>(funk);
    r700WertFktGr prozent = v.GetFktGr();
    prozent = 6;
    v.SetFktGr(prozent);
    v.GetDEin() = 30;
    v.GetDAus() = -20;
    v.GetWertB().GetWert() = 455;
}

void AendereLogik(r700Funktion& funk)
{
    auto& l = static_cast<r700FunkLogik&>(funk);
    l.GetModus() = 3;
    l.GetAnz() = 5;
    l.GetEingang(8).SetShowPin(true);
    l.GetEingang(2).SetInvers(true);
}

void AendereAnalog(r700Funktion& funk)
{
    auto& a = static_cast<r700FunkAnalog&>(funk);
    r700WertFktGr prozent = a.GetFktGr();
    prozent = 6;
    a.SetFktGr(prozent);
    a.GetModus() = 6;
    a.GetAnz() = 4;
    a.GetFilt() = 691199;
    a.GetReset() = 1;
    a.GetErg110() = 1;
    a.GetMuxO() = -10000;
    a.GetEFgAO() = 55;
    a.GetOff(10) = -77;
    a.GetVar(3).GetWert() = 455;
    a.GetVarFg(2).SetShowPin(true);
    a.GetVarFg(9).GetWert() = 0;
    a.GetAV(7)->SetAusgang(1, true);
}

void AendereStartStop(r700Funktion& funk)
{
    auto& s = static_cast<r700FunkStartStop&>(funk);
    s.GetAus().SetInvers(true);
    s.GetEin().SetShowPin(false);
}

void AendereSampleHold(r700Funktion& funk)
{
    auto& s = static_cast<r700FunkSampleHold&>(funk);
    r700WertFktGr prozent = s.GetFktGr();
    prozent = 6;
    s.SetFktGr(prozent);
    s.GetFlank() = 2;
    s.GetEFgA().GetWert() = 455;
}

void AendereBereich(r700Funktion& funk)
{
    auto& b = static_cast<r700FunkBereich&>(funk);
    r700WertFktGr prozent = b.GetFktGr();
    prozent = 6;
    b.SetFktGr(prozent);
    b.GetModus() = 3;
    b.GetAnz() = 4;
    b.GetDEin() = 30;
    b.GetDAus() = -20;
    b.GetSchwelle(2).GetWert() = 455;
}

void AendereMathematik(r700Funktion& funk)
{
    auto& m = static_cast<r700FunkMathematik&>(funk);
    r700WertFktGr prozent = m.GetFktGr();
    prozent = 6;
    m.SetFktGr(prozent);
    m.GetFunk() = 13;
    m.GetOpAB() = 5;
    m.GetOpCD() = 3;
    m.GetRund() = 2;
    m.GetEingang(3).GetWert() = 455;
    m.GetEingang(6).GetWert() = -123456;
}

void AendereSkalier(r700Funktion& funk)
{
    auto& s = static_cast<r700FunkSkalier&>(funk);
    r700WertFktGr prozent = s.GetFktGrOut();
    prozent = 6;
    s.SetFktGrOut(prozent);
    s.GetBegr() = 2;
    s.GetSkIn1() = -55;
    s.GetSkOut2() = 455;
    s.GetEingang(7).SetShowPin(true);
    s.GetEingang(4).GetWert() = 321;
}

void AendereGradient(r700Funktion& funk)
{
    auto& g = static_cast<r700FunkGradient&>(funk);
    r700WertFktGr prozent = g.GetFktGr();
    prozent = 6;
    g.SetFktGr(prozent);
    g.GetModus() = 1;
    g.GetFlanke() = 1;
    g.GetQuPe() = 1;
    g.GetAbsW() = 77;
    g.GetIntZt() = 13;
    g.GetZeQP() = 3600;
    g.GetDiff().GetWert() = -45;
}

void AendereStichtag(r700Funktion& funk)
{
    auto& s = static_cast<r700FunkStichtag&>(funk);
    s.GetModus() = 1;
    s.GetFktGr() = 6;
    s.GetMFkt() = 14;
    s.GetOpAB() = 5;
    s.GetOpBC() = 0;
    s.GetOpCD() = 3;
    s.GetRund() = 2;
    s.GetEingang(3).GetWert() = -999999999;
}

void AendereHeizkreis(r700Funktion& funk)
{
    auto& h = static_cast<r700FunkHeizkreis&>(funk);
    r700HzParameter& p = h.GetPar();
    p.Betrieb = 3;
    p.Regelung = 0;
    p.Heizk = 1;
    p.RaumAbsenk = 450;
    p.MWAbschalt = 691199;
    p.Steilheit = 250;
    p.Niveau = -1000;
    p.RaumIstGrSoll = 1;
    p.VLDEin = 20;
    p.AbsAussenDAus = 2000;
    p.FgMischerAus = 0;
    p.VerzFrost = 17;
    p.VorlIst = -500;
    p.Regelgeschw = 200;
    h.GetEingang(r700FunkHeizkreis::HeizVLExt).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    h.GetEingang(r700FunkHeizkreis::TVLExt).GetWert() = 555;
    h.GetAusgang(4).SetAusgang(1, true);
    h.GetAusgang(22).SetShowPin(true);
    h.UpdateEinVarStates();
}

// Output 21 ("AnfST") on top, then 0 to 20 and 22 to 24.
std::vector<int32_t> HeizkreisAvFolge()
{
    std::vector<int32_t> folge = {21};
    for (int32_t i = 0; i < 25; ++i)
        if (i != 21)
            folge.push_back(i);
    return folge;
}

// The heat-demand blocks: every parameter away from its default, the
// switch-off temperature fed so that its own difference is in the record.
void AendereAnfHeiz(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkAnfHeiz&>(funk);
    f.GetAbT().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    f.GetSAnf().GetWert() = 555;
    f.GetUdk().GetWert() = 125;
    f.GetSollEL().SetShowPin(true);
    f.GetDEin() = 20;
    f.GetDAnf() = 80;
    f.GetDAb() = 70;
    f.GetSock() = -50;
    f.GetDEErz() = -30;
    f.GetDAErz() = 15;
    f.GetBr() = 172799;
    f.UpdateEinVarStates();
}

void AendereAnfWW(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkAnfWW&>(funk);
    f.GetTU().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    f.GetSollTO().GetWert() = 555;
    f.GetMinTU().GetWert() = 333;
    f.GetSollEL().SetShowPin(true);
    f.GetODE() = -20;
    f.GetODA() = 10;
    f.GetUDA() = -70;
    f.GetP() = 1000;
    f.GetEP().SetAusgang(12, true);
    f.UpdateEinVarStates();
}

void AendereLadepumpe(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkLadepumpe&>(funk);
    f.GetMin().GetWert() = 555;
    f.GetMax().GetWert() = -2732;
    f.GetDEZub() = 40;
    f.GetDAZub() = -10;
    f.GetDERef() = -40;
    f.GetDARef() = 20;
    f.GetDEZR() = 2000;
    f.GetDAZR() = -2000;
}

void AendereZirku(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkZirku&>(funk);
    f.GetModus() = 2;
    f.GetSoll().GetWert() = 455;
    f.GetDEin() = -20;
    f.GetDAus() = 30;
    f.GetdDEin() = 200;
    f.GetLauf() = 1859;
    f.GetPause() = 10799;
    f.GetSpMin() = 2000;
    f.GetDVerm() = -80;
}

// Every parameter away from its default, the pairs in order, the limit
// temperature fed so that its setpoint is in force.
void AendereSolReg(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkSolReg&>(funk);
    f.GetBeg().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    f.GetBegMax().GetWert() = 655;
    f.GetKollMin().GetWert() = -45;
    f.GetKMax() = 1100;
    f.GetKMaxDE() = -20;
    f.GetKMaxDA() = 10;
    f.GetKMinDE() = 60;
    f.GetKMinDA() = 20;
    f.GetRMaxDE() = -10;
    f.GetRMaxDA() = 5;
    f.GetBMaxDE() = -15;
    f.GetBMaxDA() = 15;
    f.GetDKRE() = 80;
    f.GetDKRA() = 30;
    f.GetStabZ() = 7199;
    f.GetSZfv() = 480;
    f.GetSZfb() = 1440;
    f.UpdateEinVarStates();
}

// More participants (none named: the test's controller lists no block)
// with priorities within the count, the timer away from its defaults.
void AendereSolVor(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkSolVor&>(funk);
    f.GetStr().SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    f.GetBetF() = 4;
    f.GetPrio(0) = 2;
    f.GetPrio(3) = 4;
    f.GetPrio(9) = 1;
    f.GetVorr() = 3;
    f.GetSchw() = 900;
    f.GetLauf() = 10799;
    f.GetWart() = 60;
    f.GetSpdr() = 359;
}

void AendereMischer(r700Funktion& funk)
{
    auto& m = static_cast<r700FunkMischer&>(funk);
    m.GetMod() = 1;
    m.GetPos() = 0;
    m.GetGeschw() = 5000;
    m.GetInit() = 1;
    m.GetEingang(r700FunkMischer::Soll).GetWert() = -2732;
    m.GetEingang(r700FunkMischer::Off).GetWert() = 2000;
    m.GetEingang(r700FunkMischer::IFEV).SetShowPin(true);
    m.GetAusgang(2).SetAusgang(1, true);
}

// The participants stay empty: the round trips read into a controller
// without heating circuits.
void AendereWartung(r700Funktion& funk)
{
    auto& w = static_cast<r700FunkWartung&>(funk);
    w.GetLauf() = 10799;
    w.GetBr() = 200;
    w.GetExT().SetShowPin(false);
    w.GetAusgang(1).SetAusgang(1, true);
}

void AendereWMZ(r700Funktion& funk)
{
    auto& w = static_cast<r700FunkWMZ&>(funk);
    w.GetFrost() = 455;
    w.GetRzSp() = 1;
    w.GetZs().m_ZsDt = (2030 << 16) | (12 << 8) | 31;
    w.GetZs().m_ZsZt = 77;
    w.GetZs().m_ZsJ = -123456;
    w.GetZs().m_BtrVj = 99;
    w.GetEingang(r700FunkWMZ::Fluss).GetWert() = 2500;
}

void AendereZaehler(r700Funktion& funk)
{
    auto& z = static_cast<r700FunkZaehler&>(funk);
    z.GetModus() = 1;
    z.GetFktGr() = 45;
    z.AssignFktGr(z.GetFktGr());
    z.GetTeil() = 1000;
    z.GetFak() = 3;
    z.GetRichtung(2) = 1;
    z.GetZs().m_ZsVj = -77;
    z.GetZs().m_ZsZt = 5;
    z.GetEingang(r700FunkZaehler::MaxZS).GetWert() = 12;
    z.GetEingang(r700FunkZaehler::ExtZ).SetShowPin(true);
}

void AendereEZaehler(r700Funktion& funk)
{
    auto& e = static_cast<r700FunkEZaehler&>(funk);
    e.GetFktGr() = 14;
    e.SetFktGr(e.GetFktGr());
    e.GetFaktor() = 100;
    e.GetBed() = 2;
    e.GetRic() = 1;
    e.GetZs().m_BtrJ = -3;
    e.GetZs().m_ZsDt = (1999 << 16) | (1 << 8) | 2;
    e.GetEingang(r700FunkEZaehler::PIn).GetWert() = 9999;
    e.GetEingang(r700FunkEZaehler::MaxZS).SetShowPin(true);
}

// The heating rod stays empty: the round trips read into a controller
// without devices.
void AendereLeistReg(r700Funktion& funk)
{
    auto& l = static_cast<r700FunkLeistReg&>(funk);
    l.GetZykl() = 8639999;
    l.GetMinLf() = 60;
    l.GetNachl() = 120;
    l.GetPause() = 863999;
    l.GetEingang(r700FunkLeistReg::MaxL).GetWert() = -30000;
    l.GetAusgang(0).SetAusgang(2, true);
    l.GetAusgang(1).SetAusgang(1, true);
}

// The participants stay empty: the round trips read into a controller
// without power control blocks.
void AendereEManager(r700Funktion& funk)
{
    auto& e = static_cast<r700FunkEManager&>(funk);
    e.GetBetF() = 12;
    e.GetPrio(12) = 12;
    e.GetPrio(1) = 7;
    e.GetMode() = 1;
    e.GetEingang(r700FunkEManager::Soll).GetWert() = 30000;
    e.GetEingang(r700FunkEManager::Prio1 + 6).SetShowPin(true);
}

void AendereEinzelraum(r700Funktion& funk)
{
    auto& e = static_cast<r700FunkEinzelraum&>(funk);
    r700ErParameter& p = e.GetPar();
    p.Betrieb = 2;
    p.HeizDE = -30;
    p.KuehlDE = 40;
    p.BMaxDA = 2000;
    p.VerzKH = 172799;
    p.AusFZ = 60;
    p.MWaKlMinKuehl = 1;
    p.AusMinKuehl = -2732;
    p.RaumFrost = 450;
    e.GetEingang(r700FunkEinzelraum::BTemp).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    e.GetEingang(r700FunkEinzelraum::RSTemp).GetWert() = 215;
    e.GetAusgang(3).SetAusgang(1, true);
    e.GetAusgang(r700FunkEinzelraum::Betr).SetShowPin(true);
    e.UpdateEinVarStates();
}

// Drainback, so that its own times are in the record; more participants
// (none named: the test's controller lists no block).
void AendereSolStart(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkSolStart&>(funk);
    f.GetTemp().SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    f.GetBetF() = 5;
    f.GetModus() = 1;
    f.GetAnfang() = 0;
    f.GetEnde() = 1440;
    f.GetSpuel() = 359;
    f.GetInt() = 10799;
    f.GetFuell() = 959;
    f.GetBlock() = 60;
    f.GetAktG() = 99;
    f.GetAktS() = 900;
}

void AendereSolKuehl(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkSolKuehl&>(funk);
    f.GetMin().GetWert() = -455;
    f.GetZEin() = 1440;
    f.GetZAus() = 75;
    f.GetDEin() = 30;
    f.GetDAus() = -2000;
    f.GetStGr() = 1000;
    f.GetStGrAus().SetAusgang(2, true);
}

void AendereAnfKuehl(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkAnfKuehl&>(funk);
    f.GetAbT().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    f.GetSAnf().GetWert() = 155;
    f.GetSollEL().SetShowPin(false);
    f.GetELad().SetShowPin(true);
    f.GetDEin() = 80;
    f.GetDAnf() = 20;
    f.GetDAb() = 120;
    f.GetSock() = -50;
    f.GetDEErz() = 30;
    f.GetDAErz() = -15;
    f.GetBr() = 172799;
    f.UpdateEinVarStates();
}

void AendereKuehlkreis(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkKuehlkreis&>(funk);
    f.GetEingang(r700FunkKuehlkreis::Tau).GetWert() = 95;
    f.GetEingang(r700FunkKuehlkreis::RT).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    f.GetRegelgeschw() = 5000;
    f.GetMWVorlauf() = 691199;
    f.GetVorhaltezeit() = 719;
    f.GetOffT() = -15;
    f.GetRaumIstKlSoll() = 1;
    f.GetRaumDEin() = 20;
    f.GetRaumDAus() = -10;
    f.GetVLIstKlMin() = 1;
    f.GetVLDEin() = 0;
    f.GetVLDAus() = 0;
    f.GetAussenMWaKlMin() = 1;
    f.GetAssenMin() = -2732;
    f.GetAussenDEin() = 2000;
    f.GetAussenDAus() = 1999;
    f.GetMischerAus() = 3;
    f.GetFgMischerAus() = 0;
    f.GetAV(3)->SetAusgang(3, true);
    f.GetAV(4)->SetAusgang(12, true);
}

// Two stages for generator A, its order and the exchange changed, the
// exchange's enable shown with its own value off.
void AendereKaskade(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkKaskade&>(funk);
    f.GetZuErz(0) = 2;
    f.UpdateZuordErz();
    f.GetZuord(0) = 3;
    f.UpdateErzReihenfolge();
    f.GetVerz(7) = 259199;
    f.GetLfzt(2) = 60;
    f.GetTausch(5) = 1;
    f.GetDiffBetrStd() = 43286399;
    f.GetFgTausch().SetShowPin(true);
    f.GetFgTausch().GetWert() = 0;
    f.GetStufe(5).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    f.GetAnf(3).SetAusgang(4, true);
    f.UpdatePins();
}

// The generators' enables, the exchange's enable, then the stages.
std::vector<int32_t> KaskadePinFolge()
{
    std::vector<int32_t> folge = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17};
    for (int32_t i = 9; i <= 16; ++i)
        folge.push_back(i);
    return folge;
}

// Every parameter away from its default, the set temperature's own value
// and both switched outputs set.
void AendereLegionellen(r700Funktion& funk)
{
    auto& f = static_cast<r700FunkLegionellen&>(funk);
    f.GetSollt().GetWert() = 655;
    f.GetDekont().SetShowPin(true);
    f.GetInt() = 172800;
    f.GetHaltz() = 172799;
    f.GetErzLei() = 200;
    f.GetDfE() = -15;
    f.GetDfA() = 50;
    f.GetAErzLei().SetAusgang(12, true);
}

// Each variable's enable input (13 + k - 1) above the variable (3 + k - 1).
std::vector<int32_t> AnalogPinFolge()
{
    std::vector<int32_t> folge = {0, 1, 2};
    for (int32_t k = 1; k <= 10; ++k) {
        folge.push_back(k + 12);
        folge.push_back(k + 2);
    }
    return folge;
}

// Every parameter away from its default, nodes in both masks and the
// last output in the image switching.
void AendereMeldung(r700Funktion& funk)
{
    auto& m = static_cast<r700FunkMeldung&>(funk);
    m.GetMeldungTyp() = 1;
    m.GetPrio() = 10;
    m.GetVerz() = 28800;
    m.GetPopUp() = 0;
    m.GetDiEin() = 1;
    m.GetLed() = 6;
    m.GetWarn() = 1;
    m.GetDARes() = 1;
    m.GetKn1_31() = 0x40000001;
    m.GetKn32_62() = 0x12345;
    m.GetAV(8)->SetAusgang(7, true);
    m.GetAV(12)->SetShowPin(true);
}

// Quantities, counts and the points in use away from their defaults (the
// element holds only those, so the others keep theirs).
void AendereKennlinie(r700Funktion& funk)
{
    auto& k = static_cast<r700FunkKennlinie&>(funk);
    r700WertFktGr prozent = k.GetFktGrZ();
    prozent = 6;
    k.SetFktGrZ(prozent);
    k.GetAnzX() = 4;
    k.GetAnzY() = 3;
    k.SetzeAnzahlen();
    k.GetWerteX()[3] = 700;
    k.GetWerteY()[2] = 55;
    k.GetWerteZ()[32] = 999;
    k.GetEVy().GetWert() = 222;
}

// The count and the pairs in use away from their defaults, the output's
// quantity percent.
void AendereKennlin2d(r700Funktion& funk)
{
    auto& k = static_cast<r700FunkKennlin2d&>(funk);
    r700WertFktGr prozent = k.GetFktGrY();
    prozent = 6;
    k.SetFktGrY(prozent);
    k.GetAnz() = 120;
    k.SetzeAnzahl();
    k.GetWerteX()[119] = 5000;
    k.GetWerteY()[119] = -77;
    k.GetEFgA().GetWert() = 333;
}

// Mode "Minimum" with a quantity of its own and every parameter moved.
void AendereKontrFunk(r700Funktion& funk)
{
    auto& k = static_cast<r700FunkKontrFunk&>(funk);
    r700WertFktGr bar = k.GetFGr();
    bar = 8;
    k.SetFktGr(bar);
    k.GetMod() = r700FunkKontrFunk::Minimum;
    k.GetZtMin() = 172799;
    k.GetZtMax() = 1;
    k.GetMinDfE() = -5;
    k.GetMinDfA() = 7;
    k.GetMaxDfE() = 9;
    k.GetMaxDfA() = -3;
    k.GetEingang(r700FunkKontrFunk::Max).GetWert() = 55;
    k.GetAV(2)->SetAusgang(4, true);
}

// Mode "Werte" in percent with limits, step and stages moved.
void AendereStufen(r700Funktion& funk)
{
    auto& s = static_cast<r700FunkStufen&>(funk);
    r700StufenModus werte = s.GetModus();
    werte = 1;
    s.SetModus(werte);
    r700WertFktGr prozent = s.GetFktGr();
    prozent = 6;
    s.SetFktGr(prozent);
    s.GetMin() = 100;
    s.GetMax() = 800;
    s.SetMinMax(s.GetMin(), s.GetMax());
    s.GetStHa() = 500;
    s.GetStufeZwang() = 300;
    s.GetSchr() = 25;
    s.GetBetr() = 1;
    s.GetAV(8)->SetAusgang(9, true);
}

// Every kind of control on, the parameters and own values moved, the
// start value's pin (and so its heading) shown.
void AenderePID(r700Funktion& funk)
{
    auto& p = static_cast<r700FunkPID&>(funk);
    r700WertFktGr prozent = p.GetFktGr();
    prozent = 6;
    p.SetFktGr(prozent);
    p.GetAMod() = 1;
    p.GetDMod() = 2;
    p.GetEMod() = 1;
    p.GetEBed() = 1;
    p.GetZykl() = 100;
    p.GetIRst() = 0;
    p.GetESchwDE() = 20;
    p.GetESchwDA() = -20;
    p.GetEingang(r700FunkPID::ASoll).GetWert() = 456;
    p.GetEingang(r700FunkPID::I).GetWert() = 33;
    p.GetEingang(r700FunkPID::StStart).SetShowPin(true);
    p.UpdatePinHeadings();
    p.Relayout();
    p.GetAV(5)->SetAusgang(2, true);
}

// The pin ranks of the PID block: its heading rows have no variable.
std::vector<int32_t> PIDPinFolge()
{
    return {0, -1, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15};
}

// Two set values, the first in percent, a window of each program in use,
// the blocking and "time program off" values moved.
void AendereSchaltuhr(r700Funktion& funk)
{
    auto& s = static_cast<r700FunkSchaltuhr&>(funk);
    r700WertFktGr prozent = s.GetFktGr1();
    prozent = 6;
    s.SetFktGr1(prozent);
    r700ZeitProg& zp = s.GetZeitProg();
    zp.GetAnzSw() = 2;
    for (int p = 0; p < r700ZeitProg::AnzProg; ++p) {
        r700ZeitProg::Programm& prog = zp.GetProgramm(p);
        prog.m_Wt = 1 << p;
        r700ZeitProg::Fenster& f = prog.m_Fenster[p % r700ZeitProg::AnzFenster];
        f.m_OffsEin = 2 * p + 1;
        f.m_Ein = 60 * p;
        f.m_Aus = 1440 - p;
        f.m_Quelle[0] = p % 12;
        f.m_Sw[0] = 10 * p;
        f.m_Sw[1] = -100 * p;
    }
    s.GetSw1ZpA() = 333;
    s.GetSw2ZpA() = -40;
    s.GetBBedMin() = 2764799;
    s.GetBlockZt() = 7;
    s.GetEingang(r700FunkSchaltuhr::Sw2ZpA).SetShowPin(true);
    s.GetEingang(r700FunkSchaltuhr::Vorh).GetWert() = 10079;
    s.UpdateEinVarStates();
}

// The time switch's "time program off" inputs stand below the "block off"
// ones.
std::vector<int32_t> SchaltuhrPinFolge()
{
    return {0, 1, 2, 3, 4, 5, 16, 17, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
}

// Without slats, every angle and condition moved, input 5's pin shown.
void AendereBeschattung(r700Funktion& funk)
{
    auto& b = static_cast<r700FunkBeschattung&>(funk);
    b.GetLam() = 0;
    b.GetLBr() = 5000;
    b.GetLAb() = 1;
    b.GetLWb() = 100;
    b.GetNgO() = -900;
    b.GetHiR() = 3600;
    b.GetRDE() = -1800;
    b.GetRDA() = 1800;
    b.GetKoSH() = 12;
    b.GetMinSH() = -900;
    b.GetMaxSH() = 900;
    b.GetIntzt() = 172799;
    b.GetFGAus() = 3;
    b.GetFGAAus() = 1;
    b.GetWBBEnde() = 2;
    b.GetWMaxSH() = 3;
    b.GetEingang(r700FunkBeschattung::MaxBH).SetShowPin(true);
    b.GetEingang(r700FunkBeschattung::MaxBH).GetWert() = 333;
}

// Pulse mode with retrigger "Stoppen", both times and the inputs moved.
void AendereTimer(r700Funktion& funk)
{
    auto& t = static_cast<r700FunkTimer&>(funk);
    t.GetFlank() = 2;
    t.GetRetr() = 2;
    t.GetEin() = 317087999;
    t.GetAus() = 12345;
    t.GetFgA() = 3;
    t.GetEingang(r700FunkTimer::Verh).GetWert() = 5000;
    t.GetEingang(r700FunkTimer::AusZ).SetShowPin(true);
    t.GetAV(2)->SetShowPin(true);
    t.GetAV(1)->SetAusgang(3, true);
}

// Percent set values, a holiday window, a one-off and a yearly date
// window, fed and shown lead times.
void AendereKalender(r700Funktion& funk)
{
    auto& k = static_cast<r700FunkKalender&>(funk);
    r700WertFktGr prozent = k.GetFktGr();
    prozent = 6;
    k.SetFktGr(prozent);
    k.GetSollwerte(r700FunkKalender::SwStby)[2] = 999;
    k.GetSollwerte(r700FunkKalender::SwNA)[0] = -5;
    k.GetZeitfenster().Ein(4) = 1439;
    k.GetZeitfenster().Aus(4) = 1440;
    r700KalenderDatumsFenster::DFenster& einmal = k.GetDatumsFenster()[0];
    einmal.m_Betr = 2;
    einmal.m_EinDt = 0x07E8021D;
    einmal.m_AusDt = 0x07E80301;
    einmal.m_AusZt = 600;
    r700KalenderDatumsFenster::DFenster& jaehrlich = k.GetDatumsFenster()[9];
    jaehrlich.m_Betr = 4;
    jaehrlich.m_Zykl = 1;
    jaehrlich.SetDatumZyklisch(1, true);
    jaehrlich.m_EinDt = 30;
    k.GetEingang(r700FunkKalender::VhZS).SetShowPin(true);
    k.GetEingang(r700FunkKalender::VhZS).GetWert() = 10079;
    k.GetAV(3)->SetAusgang(2, true);
}

// Mode "Jahr", once, windows over the year.
void AendereSync(r700Funktion& funk)
{
    auto& s = static_cast<r700FunkSync&>(funk);
    s.GetMod() = 3;
    s.SetZeitModus(3, false);
    s.GetEinm() = 1;
    for (int i = 0; i < r700FunkSync::AnzZF; ++i) {
        s.GetEin(i) = 40 * i;
        s.GetAus(i) = 371 - i;
    }
}

// Without slats, every time and condition moved, the later pins shown.
void AendereJalousie(r700Funktion& funk)
{
    auto& j = static_cast<r700FunkJalousie&>(funk);
    j.GetLam() = 0;
    j.GetFGAus() = 0;
    j.GetFrgAAus() = 1;
    j.GetWSich() = 2;
    j.GetEKlDa() = 2999;
    j.GetDKlDa() = 3;
    j.GetHandHo() = 100;
    j.GetHandNe() = 50;
    j.GetLamZt() = 7;
    j.GetTZLam() = 9;
    j.GetLWb() = 45;
    j.GetVerzRw() = 50;
    j.GetVerzZt() = 1859;
    j.GetEingang(r700FunkJalousie::UmschA).GetWert() = 1440;
    j.GetEingang(r700FunkJalousie::JalAZS).SetShowPin(true);
    j.GetAV(6)->SetShowPin(true);
}

// Every parameter moved, the pairs in order, the offset input shown.
void AendereWintergarten(r700Funktion& funk)
{
    auto& w = static_cast<r700FunkWintergarten&>(funk);
    w.GetRaumDE() = 2000;
    w.GetRaumDA() = -2000;
    w.GetRegSchw() = 1000;
    w.GetRegDE() = 50;
    w.GetRegDA() = -50;
    w.GetRegBlZt() = 21599;
    w.GetWindschw() = 250;
    w.GetWindDE() = 100;
    w.GetWindDA() = 99;
    w.GetWindBlZt() = 1;
    w.GetFrgAus() = 0;
    w.GetMotorLfz() = 179;
    w.GetIntvZt() = 2;
    w.GetEKlDa() = 3;
    w.GetDKlDa() = 2999;
    w.GetFrgAAus() = 1;
    w.GetEingang(r700FunkWintergarten::Sollt).GetWert() = -2732;
    w.GetEingang(r700FunkWintergarten::OffSTemp).SetShowPin(true);
    w.GetAV(11)->SetShowPin(true);
}

// Three cyclic steps in percent at the longest clock, the first and last
// step with their own values and sources, input 10's pin shown.
void AendereProfil(r700Funktion& funk)
{
    auto& p = static_cast<r700FunkProfil&>(funk);
    r700WertFktGr prozent = p.GetFGr();
    prozent = 6;
    p.SetFktGr(prozent);
    p.GetAnz() = 3;
    p.GetIntTakt() = 259199;
    p.GetZykl() = 1;
    p.GetQuelle(0) = 1;
    p.GetStufe(0) = 1000;
    p.GetQuelle(63) = 11;
    p.GetStufe(63) = 5;
    p.GetEingang(r700FunkProfil::EFgA).GetWert() = 250;
    p.GetEingang(r700FunkProfil::EV1 + 9).SetShowPin(true);
}

const Block Bloecke[] = {
    {"r700FunkHeizkreis", 1, 17, 25, 290, 24, 41, AendereHeizkreis, {}, {}, 2, HeizkreisAvFolge()},
    {"r700FunkVergleich", 9, 3, 3, 54, 1, 13, AendereVergleich},
    {"r700FunkLogik", 10, 13, 2, 153, 2, 10, AendereLogik},
    {"r700FunkAnalog", 11, 23, 11, 330, 6, 13, AendereAnalog, {}, AnalogPinFolge(), 0},
    {"r700FunkBereich", 33, 12, 11, 183, 8, 18, AendereBereich},
    {"r700FunkStartStop", 30, 4, 2, 56, 0, 0, AendereStartStop, {{44, 48}}},
    {"r700FunkSkalier", 31, 9, 3, 122, 8, 18, AendereSkalier},
    {"r700FunkMathematik", 32, 9, 4, 121, 8, 18, AendereMathematik},
    {"r700FunkSampleHold", 37, 4, 1, 46, 0, 0, AendereSampleHold, {}, {}, -1},
    {"r700FunkGradient", 38, 4, 4, 61, 8, 18, AendereGradient, {}, {}, 1},
    {"r700FunkStichtag", 41, 4, 1, 625, 6, 10, AendereStichtag, {}, {}, -1},
    {"r700FunkAnfHeiz", 2, 10, 8, 130, 7, 17, AendereAnfHeiz},
    {"r700FunkAnfWW", 3, 14, 7, 170, 8, 16, AendereAnfWW, {}, {}, 2},
    {"r700FunkLadepumpe", 4, 5, 4, 71, 1, 18, AendereLadepumpe},
    {"r700FunkZirku", 5, 6, 6, 89, 9, 21, AendereZirku, {}, {}, 1},
    {"r700FunkSolReg", 6, 7, 11, 113, 8, 18, AendereSolReg},
    {"r700FunkSolVor", 7, 2, 4, 99, 9, 15, AendereSolVor},
    {"r700FunkKuehlkreis", 28, 15, 13, 208, 24, 41, AendereKuehlkreis, {}, {}, 2},
    {"r700FunkAnfKuehl", 29, 9, 8, 119, 7, 17, AendereAnfKuehl},
    {"r700FunkSolKuehl", 18, 4, 5, 64, 2, 14, AendereSolKuehl},
    {"r700FunkSolStart", 16, 3, 7, 99, 11, 15, AendereSolStart},
    {"r700FunkKaskade", 23, 18, 42, 354, 8, 18, AendereKaskade, {}, KaskadePinFolge(), 0},
    {"r700FunkLegionellen", 36, 4, 4, 72, 8, 18, AendereLegionellen},
    {"r700FunkEinzelraum", 34, 11, 18, 186, 8, 18, AendereEinzelraum, {}, {}, 1},
    {"r700FunkMischer", 19, 5, 7, 68, 11, 9, AendereMischer, {}, {}, 1},
    {"r700FunkWartung", 13, 2, 3, 83, 3, 9, AendereWartung},
    {"r700FunkWMZ", 12, 7, 21, 161, 30, 12, AendereWMZ, {}, {}, -1},
    {"r700FunkZaehler", 17, 11, 18, 211, 8, 9, AendereZaehler, {}, {}, -1},
    {"r700FunkEZaehler", 26, 6, 19, 151, 0, 0, AendereEZaehler, {}, {}, -1},
    {"r700FunkLeistReg", 43, 6, 7, 94, 9, 13, AendereLeistReg},
    {"r700FunkEManager", 42, 16, 14, 238, 9, 13, AendereEManager, {}, {}, -1},
    {"r700FunkMeldung", 24, 4, 14, 114, 0, 0, AendereMeldung},
    {"r700FunkKennlinie", 27, 4, 1, 533, 8, 18, AendereKennlinie},
    {"r700FunkKennlin2d", 44, 3, 1, 1001, 8, 18, AendereKennlin2d},
    {"r700FunkKontrFunk", 20, 5, 6, 85, 8, 18, AendereKontrFunk},
    {"r700FunkStufen", 45, 5, 9, 106, 8, 18, AendereStufen, {}, {}, 1},
    {"r700FunkPID", 8, 16, 6, 196, 6, 26, AenderePID, {}, PIDPinFolge()},
    {"r700FunkBeschattung", 39, 6, 6, 103, 8, 18, AendereBeschattung, {}, {}, -1},
    {"r700FunkTimer", 14, 5, 3, 75, 4, 13, AendereTimer},
    {"r700FunkProfil", 22, 16, 4, 509, 8, 18, AendereProfil, {}, {}, 2},
    {"r700FunkKalender", 25, 5, 8, 304, 8, 18, AendereKalender},
    {"r700FunkSync", 21, 1, 3, 49, 0, 0, AendereSync},
    {"r700FunkJalousie", 40, 13, 7, 167, 0, 0, AendereJalousie, {}, {}, -1},
    {"r700FunkWintergarten", 35, 13, 12, 185, 8, 18, AendereWintergarten, {}, {}, -1},
    {"r700FunkSchaltuhr", 15, 18, 7, 788, 0, 0, AendereSchaltuhr, {}, SchaltuhrPinFolge()},
};

constexpr uint8_t Fuellung = 0xA5;
constexpr size_t SlotGroesse = r700Funktion::FunkEepromSize;
constexpr size_t KonformDef = r700Funktion::FunkDefEepromSize;

struct FunkKonformitaet : ::testing::TestWithParam<Block> {
    void SetUp() override { r700RegistriereFunktionen(); }

    // A new block of the controller, by the factory.
    d2aSmrtPtr<r700Funktion> Neu() const
    {
        d2aSmrtPtr<r700Funktion> funk(r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", GetParam().typ)));
        EXPECT_TRUE(funk);
        if (funk)
            funk->SetRegler(regler.Get());
        return funk;
    }
    // A block with every kind of member changed from its default.
    d2aSmrtPtr<r700Funktion> Geaendert() const
    {
        d2aSmrtPtr<r700Funktion> funk = Neu();
        funk->GetFreigabe().GetWert() = 0;
        funk->GetFreigabe().SetShowPin(false);
        // A block with the enable input alone has no input 1.
        if (r700EinVar* ev = funk->GetEV(1))
            ev->SetInvers(true);
        if (GetParam().schaltAv >= 0)
            funk->GetAV(GetParam().schaltAv)->SetAusgang(1, true);
        funk->r700Bezeichnung::SetBez(0, 1, 3);
        GetParam().aendere(*funk);
        return funk;
    }
    // A slot filled with fill and the block's record written into it.
    static std::vector<uint8_t> Slot(const r700Funktion& funk, uint8_t fill = Fuellung)
    {
        std::vector<uint8_t> slot(SlotGroesse, fill);
        char* start = reinterpret_cast<char*>(slot.data()) + KonformDef;
        char* pos = start;
        funk.SchreibEeprom(pos);
        EXPECT_EQ(pos - start, r700Funktion::FunkParEepromSize);
        return slot;
    }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_P(FunkKonformitaet, ByTypeWithPinsByClassNameWithout)
{
    d2aSmrtPtr<r700Funktion> funk = Neu();
    ASSERT_TRUE(funk);
    EXPECT_EQ(wxString(funk->GetClassInfo()->GetClassName()), GetParam().klasse);
    EXPECT_EQ(funk->GetFunkTyp(), GetParam().typ);
    ASSERT_EQ(funk->GetFipDatas().size(), GetParam().AnzFip());
    ASSERT_EQ(funk->GetFopDatas().size(), GetParam().anzAV);
    for (size_t i = 0; i < GetParam().AnzFip(); ++i) {
        EXPECT_EQ(funk->GetFipPinByRank(i) != nullptr, GetParam().EvBeiRang(i) >= 0) << i;
        EXPECT_EQ(funk->GetFipVarByRank(i), funk->GetEV(GetParam().EvBeiRang(i))) << i;
    }
    for (size_t i = 0; i < GetParam().anzAV; ++i)
        EXPECT_EQ(funk->GetFopVarByRank(i), funk->GetAV(GetParam().AvBeiRang(i))) << i;

    d2aSmrtPtr<r700Funktion> byName(dynamic_cast<r700Funktion*>(wxCreateDynamicObject(GetParam().klasse)));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->GetFunkTyp(), GetParam().typ);
    EXPECT_EQ(byName->GetChildObjectsCount(), 0u);
    EXPECT_TRUE(byName->GetFipDatas().empty());
}

TEST_P(FunkKonformitaet, VariablesEndWithNone)
{
    d2aSmrtPtr<r700Funktion> funk = Neu();
    const int32_t anzEV = int32_t(GetParam().anzEV), anzAV = int32_t(GetParam().anzAV);
    EXPECT_EQ(funk->GetEV(0), &funk->GetFreigabe());
    for (int32_t i = 0; i < anzEV; ++i) {
        ASSERT_TRUE(funk->GetEV(i));
        EXPECT_EQ(funk->GetEV(i)->GetIndex(), i);
        EXPECT_EQ(funk->GetEV(i)->GetFunk(), funk.Get());
    }
    for (int32_t i = 0; i < anzAV; ++i) {
        ASSERT_TRUE(funk->GetAV(i));
        EXPECT_EQ(funk->GetAV(i)->GetIndex(), i);
    }
    EXPECT_EQ(funk->GetEV(anzEV), nullptr);
    EXPECT_EQ(funk->GetEV(-1), nullptr);
    EXPECT_EQ(funk->GetAV(anzAV), nullptr);
    EXPECT_EQ(funk->GetAV(-1), nullptr);
    EXPECT_EQ(funk->GetAusVarAnz(), anzAV);
}

TEST_P(FunkKonformitaet, RecordWritesOnlyItsBytesAndMovesBy1008)
{
    for (const d2aSmrtPtr<r700Funktion>& funk : {Neu(), Geaendert()}) {
        const std::vector<uint8_t> a5 = Slot(*funk, Fuellung);
        const std::vector<uint8_t> fuenfA = Slot(*funk, 0x5A);
        const size_t ende = KonformDef + size_t(GetParam().recordSize);
        for (size_t i = 0; i < SlotGroesse; ++i) {
            if (i < KonformDef || i >= ende || GetParam().Unbeschrieben(i - KonformDef)) {
                EXPECT_EQ(a5[i], Fuellung) << "byte " << i << " is not the block's";
                EXPECT_EQ(fuenfA[i], 0x5A) << "byte " << i << " is not the block's";
            } else {
                EXPECT_EQ(a5[i], fuenfA[i]) << "record byte " << i - KonformDef << " left unwritten";
            }
        }
    }
}

TEST_P(FunkKonformitaet, ImageRoundTrip)
{
    d2aSmrtPtr<r700Funktion> funk = Geaendert();
    const std::vector<uint8_t> slot = Slot(*funk);
    pelkotest::Image image(slot);
    image.image.SetDataFormatVersion(Q9Image::Version);
    d2aSmrtPtr<r700Funktion> gelesen = Neu();
    const char* start = image.Start() + KonformDef;
    const char* pos = start;
    gelesen->LiesEeprom(image.image, pos);
    EXPECT_EQ(pos - start, r700Funktion::FunkParEepromSize);
    EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
    EXPECT_EQ(Slot(*gelesen), slot);
}

TEST_P(FunkKonformitaet, ProjectFileRoundTrip)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    d2aSmrtPtr<r700Funktion> funk = Geaendert();
    sheet->Append(funk.Get());
    const std::string text = pelkotest::SaveText(*sheet);
    d2aSmrtPtr<d2aCanvasObject> read = pelkotest::LoadText(text);
    ASSERT_EQ(read->GetChildObjectsCount(), 1u);
    auto* gelesen = dynamic_cast<r700Funktion*>(read->GetChildObjectList()->front().Get());
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(Slot(*gelesen), Slot(*funk));
    EXPECT_EQ(gelesen->GetFipDatas().size(), GetParam().AnzFip());
    EXPECT_EQ(gelesen->GetChildObjectsCount(), funk->GetChildObjectsCount())
        << "pins found again, none doubled";
    // Object ids aside (a new object gets a new one), the same element.
    const std::regex id(" id=\"[0-9]+\"");
    EXPECT_EQ(std::regex_replace(pelkotest::SaveText(*read), id, ""), std::regex_replace(text, id, ""));
}

TEST_P(FunkKonformitaet, CloneAndAssignFunkAreEqualAndKeepTheirOwnPins)
{
    d2aSmrtPtr<r700Funktion> funk = Geaendert();
    d2aSmrtPtr<r700Funktion> klon(dynamic_cast<r700Funktion*>(funk->Clone(clone_deep)));
    ASSERT_TRUE(klon);
    EXPECT_EQ(Slot(*klon), Slot(*funk));

    d2aSmrtPtr<r700Funktion> ziel = Neu();
    std::vector<ZocoPin*> pins;
    for (const FPinData& d : ziel->GetFipDatas())
        pins.push_back(d.m_Pin);
    ziel->AssignFunk(*funk);
    EXPECT_EQ(Slot(*ziel), Slot(*funk));

    for (size_t i = 0; i < GetParam().AnzFip(); ++i) {
        EXPECT_EQ(klon->GetFipVarByRank(i), klon->GetEV(GetParam().EvBeiRang(i))) << i;
        EXPECT_EQ(ziel->GetFipPinByRank(i), pins[i]) << i;
        if (GetParam().EvBeiRang(i) >= 0) {
            EXPECT_NE(klon->GetFipPinByRank(i), funk->GetFipPinByRank(i)) << i;
        }
    }
    for (size_t i = 0; i < GetParam().anzEV; ++i) {
        EXPECT_EQ(klon->GetEV(int32_t(i))->GetFunk(), klon.Get()) << i;
        EXPECT_EQ(ziel->GetEV(int32_t(i))->GetFunk(), ziel.Get()) << i;
    }
    for (size_t i = 0; i < GetParam().anzAV; ++i)
        EXPECT_EQ(ziel->GetAV(int32_t(i))->GetFunk(), ziel.Get()) << i;
    // "Fg" hides its pin in the changed block: the layout followed.
    for (size_t i = 0; i < GetParam().AnzFip(); ++i)
        if (GetParam().EvBeiRang(i) == 0) {
            EXPECT_EQ(ziel->GetFipDatas()[i].m_Row, -1);
        }
}

TEST_P(FunkKonformitaet, AssignFunkWithItselfOrAnotherClassChangesNothing)
{
    d2aSmrtPtr<r700Funktion> funk = Geaendert();
    const std::vector<uint8_t> vorher = Slot(*funk);
    funk->AssignFunk(*funk);
    EXPECT_EQ(Slot(*funk), vorher);

    d2aSmrtPtr<rgltest::TestFunk> fremd(new rgltest::TestFunk(GetParam().typ));
    ExpectAsserts expect;
    funk->AssignFunk(*fremd);
    EXPECT_TRUE(expect.Saw("wxStaticCast() used incorrectly"));
    EXPECT_EQ(Slot(*funk), vorher);
    EXPECT_EQ(funk->GetBezIdx(), 3);
}

TEST_P(FunkKonformitaet, GetRamAddsItsShare)
{
    d2aSmrtPtr<r700Funktion> funk = Neu();
    pelkotest::ExpectRamShare(*funk, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Bloecke, FunkKonformitaet, ::testing::ValuesIn(Bloecke), pelkotest::ByClassName{});

// Blocks and devices that read a value in its place (the quantity first,
// or the mode after the enable) take the child standing there whatever its
// name: a value element of another name is an internal check and its number
// is still taken. Without the value, the next child is read in its place:
// another value is taken (an internal check), any other element ends the
// load. A row names the class, the device type for a device (0 for a block),
// where the value does not stand first the text it follows, and a number the
// value allows other than the one it is saved with (none: the saved one,
// where another would not match what follows).
struct ErsterWert {
    const char* klasse;
    int32_t geraeteTyp = 0;
    const char* nach = "";
    const char* zahl = "0";
};

const ErsterWert ErsteWerte[] = {
    {"r700FunkVergleich"},  {"r700FunkAnalog"},   {"r700FunkSkalier"},  {"r700FunkMathematik"},
    {"r700FunkBereich"},    {"r700FunkSampleHold"}, {"r700FunkGradient"}, {"r700FunkStichtag"},
    {"r700FunkKontrFunk"},  {"r700FunkPID"},      {"r700FunkZaehler"},  {"r700FunkKalender"},
    {"r700FunkProfil"},     {"r700FunkSchaltuhr"}, {"r700FunkSync"},     {"r700FunkEZaehler"},
    {"r700FunkStufen"},     {"r700FunkKennlinie"}, {"r700FunkKennlin2d"},
    {"r700FunkKennlinie", 0, "<ev name=\"EVy\"", ""}, {"r700FunkKennlin2d", 0, "<ev name=\"EVx\"", ""},
    {"r700VexaGeHzr", 1, "</anb>"}, {"r700VexaGeAmpx", 5, "</anb>", "33"},
    {"r700VexaGeSkt40", 11, "</anb>", "33"}, {"r700VexaGePgk", 7, "</anb>"},
    {"r700VexaGeRmfK9", 9, "<ampel"},
};

// The element saved on a sheet of its own.
std::string ErsterWertText(const ErsterWert& row, rgltest::FunkTestModell& regler)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    if (row.geraeteTyp) {
        d2aSmrtPtr<r700VexaGeraet> g(r700VexaGeraet::ErzeugeVexaGeraet(row.geraeteTyp));
        if (!g)
            return {};
        sheet->Append(g.Get());
    } else {
        const auto b = std::find_if(std::begin(Bloecke), std::end(Bloecke),
                                    [&row](const Block& b) { return b.klasse == std::string(row.klasse); });
        if (b == std::end(Bloecke))
            return {};
        d2aSmrtPtr<r700Funktion> funk(r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", b->typ)));
        if (!funk)
            return {};
        funk->SetRegler(&regler);
        sheet->Append(funk.Get());
    }
    return pelkotest::SaveText(*sheet);
}

TEST(FunkErsterWert, TheValueInItsPlaceIsTakenWhateverItsName)
{
    r700RegistriereFunktionen();
    r700RegistriereVexaGeraete();
    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
    for (const ErsterWert& row : ErsteWerte) {
        const std::string text = ErsterWertText(row, *regler);
        ASSERT_FALSE(text.empty()) << row.klasse;
        const size_t ab = text.find(row.nach);
        ASSERT_NE(ab, std::string::npos) << row.klasse;
        const std::regex wert("<wert name=\"([^\"]+)\" val=\"([0-9-]+)\"/>");
        std::smatch erster;
        ASSERT_TRUE(std::regex_search(text.begin() + std::ptrdiff_t(ab), text.end(), erster, wert)) << row.klasse;
        const std::string key = erster[1].str();
        const size_t von = ab + size_t(erster.position(0)), laenge = size_t(erster.length(0));
        const std::string zahl = *row.zahl ? row.zahl : erster[2].str();

        std::string umbenannt = text;
        umbenannt.replace(von, laenge, "<wert name=\"Anders\" val=\"" + zahl + "\"/>");
        {
            ExpectAsserts asserts;
            d2aSmrtPtr<d2aCanvasObject> gelesen = pelkotest::LoadText(umbenannt);
            ASSERT_GE(asserts.Count(), 1u) << row.klasse;
            EXPECT_EQ(asserts.Records()[0].cond, "xml == m_XmlName") << row.klasse;
            const std::string wieder = pelkotest::SaveText(*gelesen);
            EXPECT_NE(wieder.find("<wert name=\"" + key + "\" val=\"" + zahl + "\"/>"), std::string::npos)
                << row.klasse << "\n" << wieder;
        }

        std::string ohne = text;
        ohne.erase(von, text.find('\n', von) + 1 - von);
        d2aSmrtPtr<d2aCanvasObject> leer = new d2aCanvasObject;
        std::istringstream stream(ohne);
        d2aIOHandlerPelkoIn in;
        ExpectAsserts asserts;
        const bool geladen = in.Load(stream, leer.Get());
        EXPECT_TRUE(!geladen ||
                    std::any_of(asserts.Records().begin(), asserts.Records().end(),
                                [](const auto& r) { return r.cond == "xml == m_XmlName"; }))
            << row.klasse;
    }
}

} // namespace
