// The read checks of the switch-on/switch-off difference pairs of the
// heat-demand blocks, as one table: a pair out of order is reported once at
// the address of its second value, for its group, and both values stay as
// read; equal values pass, and a value its range refuses keeps its former
// value before the pair is compared.
#include "FunkSlotSupport.h"
#include "FunkTestSupport.h"
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"
#include "Rgl700/FunkAnfWW/FunkAnfWW.h"
#include "Rgl700/FunkKuehlkreis/FunkKuehlkreis.h"
#include "Rgl700/FunkLadepumpe/FunkLadepumpe.h"
#include "Rgl700/FunkSolKuehl/FunkSolKuehl.h"
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "Rgl700/FunkZirku/FunkZirku.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// One parameterised test checks how blocks judge pairs of switch-on and switch-off differences
// while reading a record. A first block of the row's class writes a record, two words in it are
// overwritten with the pair under test, and a second new block of the same class reads the result.
// The messages of that read and the two values the second block then holds are compared with the
// row. The lambdas ahead of the table let rows of different classes share this path: they create
// the block and fetch its values through the common base class.
struct PaarFall {
    // Becomes the last part of the test's name, so it has to be unique in the table and may hold
    // only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Called twice per case, for the block that writes the record and for the one that reads it,
    // so it must return a new object each time.
    std::function<r700Funktion*()> neu;
    // Area offsets of the pair's values, as the block reads them.
    size_t ein, aus;
    // Raw signed words as they go into the record, counted in tenths: 2001 is reported as 200.1,
    // and -100 means -10.0.
    int16_t wertEin, wertAus;
    // The group reported, or none when the pair passes.
    const char* gruppe;
    // "nicht kleiner" (Diff. Ein must not exceed Diff. Aus) or "nicht größer".
    bool kleiner;
    // The values the block holds after reading.
    int32_t haeltEin, haeltAus;
    // Both cast the block down to its concrete class without a check, so they have to belong to
    // the same class as neu in their row.
    std::function<int32_t(r700Funktion&)> liesEin, liesAus;
    // A message of a value's range check before it (none: no such message).
    const char* bereich = nullptr;
    // The data-format version the record is read at.
    int32_t version = 7;
};

// The unchecked cast is valid only for blocks made by AnfHeizNeu; the getters below rely on the
// table pairing them that way.
r700FunkAnfHeiz& AnfHeizFall(r700Funktion& f)
{
    return static_cast<r700FunkAnfHeiz&>(f);
}

// Hands out a raw pointer without an owner; the test puts it into a d2aSmrtPtr at once. The other
// creation lambdas work the same way.
const auto AnfHeizNeu = [] { return static_cast<r700Funktion*>(new r700FunkAnfHeiz(true)); };
const auto AnfHeizDEin = [](r700Funktion& f) { return AnfHeizFall(f).GetDEin().GetWert(); };
const auto AnfHeizDAnf = [](r700Funktion& f) { return AnfHeizFall(f).GetDAnf().GetWert(); };
// The block's second pair, for the generator temperature, at offsets 122 and 124; the request pair
// stands at 110 and 112.
const auto AnfHeizDEErz = [](r700Funktion& f) { return AnfHeizFall(f).GetDEErz().GetWert(); };
const auto AnfHeizDAErz = [](r700Funktion& f) { return AnfHeizFall(f).GetDAErz().GetWert(); };

// For this pair Diff. Ein must not exceed Diff. Aus: 30 and 20 are reported, 30 and 30 pass.
const auto AnfWWNeu = [] { return static_cast<r700Funktion*>(new r700FunkAnfWW(true)); };
const auto AnfWWODE = [](r700Funktion& f) { return static_cast<r700FunkAnfWW&>(f).GetODE().GetWert(); };
const auto AnfWWODA = [](r700Funktion& f) { return static_cast<r700FunkAnfWW&>(f).GetODA().GetWert(); };

r700FunkLadepumpe& LadepumpeFall(r700Funktion& f)
{
    return static_cast<r700FunkLadepumpe&>(f);
}
// This block has three pairs whose directions differ. For the reference temperature Diff. Ein must
// not exceed Diff. Aus; for the feed temperature and the difference of the two it must not be the
// smaller one, so 40 and 50 are reported there.
const auto LadepumpeNeu = [] { return static_cast<r700Funktion*>(new r700FunkLadepumpe(true)); };
const auto LadepumpeDEZub = [](r700Funktion& f) { return LadepumpeFall(f).GetDEZub().GetWert(); };
const auto LadepumpeDAZub = [](r700Funktion& f) { return LadepumpeFall(f).GetDAZub().GetWert(); };
const auto LadepumpeDERef = [](r700Funktion& f) { return LadepumpeFall(f).GetDERef().GetWert(); };
const auto LadepumpeDARef = [](r700Funktion& f) { return LadepumpeFall(f).GetDARef().GetWert(); };
const auto LadepumpeDEZR = [](r700Funktion& f) { return LadepumpeFall(f).GetDEZR().GetWert(); };
const auto LadepumpeDAZR = [](r700Funktion& f) { return LadepumpeFall(f).GetDAZR().GetWert(); };

const auto ZirkuNeu = [] { return static_cast<r700Funktion*>(new r700FunkZirku(true)); };
const auto ZirkuDEin = [](r700Funktion& f) { return static_cast<r700FunkZirku&>(f).GetDEin().GetWert(); };
const auto ZirkuDAus = [](r700Funktion& f) { return static_cast<r700FunkZirku&>(f).GetDAus().GetWert(); };

r700FunkSolReg& SolRegFall(r700Funktion& f)
{
    return static_cast<r700FunkSolReg&>(f);
}
// Directions are mixed here too: the collector maximum wants Diff. Ein no greater than Diff. Aus,
// while the collector difference and the collector minimum want it no smaller.
const auto SolRegNeu = [] { return static_cast<r700Funktion*>(new r700FunkSolReg(true)); };
const auto SolRegKMaxDE = [](r700Funktion& f) { return SolRegFall(f).GetKMaxDE().GetWert(); };
const auto SolRegKMaxDA = [](r700Funktion& f) { return SolRegFall(f).GetKMaxDA().GetWert(); };
const auto SolRegDKRE = [](r700Funktion& f) { return SolRegFall(f).GetDKRE().GetWert(); };
const auto SolRegDKRA = [](r700Funktion& f) { return SolRegFall(f).GetDKRA().GetWert(); };
const auto SolRegKMinDE = [](r700Funktion& f) { return SolRegFall(f).GetKMinDE().GetWert(); };
const auto SolRegKMinDA = [](r700Funktion& f) { return SolRegFall(f).GetKMinDA().GetWert(); };

const auto SolKuehlNeu = [] { return static_cast<r700Funktion*>(new r700FunkSolKuehl(true)); };
const auto SolKuehlDEin = [](r700Funktion& f) {
    return static_cast<r700FunkSolKuehl&>(f).GetDEin().GetWert();
};
const auto SolKuehlDAus = [](r700Funktion& f) {
    return static_cast<r700FunkSolKuehl&>(f).GetDAus().GetWert();
};

r700FunkAnfKuehl& AnfKuehlFall(r700Funktion& f)
{
    return static_cast<r700FunkAnfKuehl&>(f);
}
// The getters are named as in the heat request, but the rule is turned round: cooling reports 5
// and 10, which would be in order for heating.
const auto AnfKuehlNeu = [] { return static_cast<r700Funktion*>(new r700FunkAnfKuehl(true)); };
const auto AnfKuehlDEin = [](r700Funktion& f) { return AnfKuehlFall(f).GetDEin().GetWert(); };
const auto AnfKuehlDAnf = [](r700Funktion& f) { return AnfKuehlFall(f).GetDAnf().GetWert(); };
const auto AnfKuehlDEErz = [](r700Funktion& f) { return AnfKuehlFall(f).GetDEErz().GetWert(); };
const auto AnfKuehlDAErz = [](r700Funktion& f) { return AnfKuehlFall(f).GetDAErz().GetWert(); };

r700FunkKuehlkreis& KuehlkreisFall(r700Funktion& f)
{
    return static_cast<r700FunkKuehlkreis&>(f);
}
// The three pairs of this block share one direction, Diff. Ein not below Diff. Aus, but stand at
// separate places in the record: 166, 177 and 182.
const auto KuehlkreisNeu = [] { return static_cast<r700Funktion*>(new r700FunkKuehlkreis(true)); };
const auto KuehlkreisRaumDEin = [](r700Funktion& f) { return KuehlkreisFall(f).GetRaumDEin().GetWert(); };
const auto KuehlkreisRaumDAus = [](r700Funktion& f) { return KuehlkreisFall(f).GetRaumDAus().GetWert(); };
const auto KuehlkreisAussenDEin = [](r700Funktion& f) { return KuehlkreisFall(f).GetAussenDEin().GetWert(); };
const auto KuehlkreisAussenDAus = [](r700Funktion& f) { return KuehlkreisFall(f).GetAussenDAus().GetWert(); };
const auto KuehlkreisVLDEin = [](r700Funktion& f) { return KuehlkreisFall(f).GetVLDEin().GetWert(); };
const auto KuehlkreisVLDAus = [](r700Funktion& f) { return KuehlkreisFall(f).GetVLDAus().GetWert(); };

// The second offset is the first plus 2, as each value is one 16-bit word. Range messages name
// offset plus 0x110: 57 + 272 = 329 = 0x0149. The out-of-range rows show that the kept value
// enters the comparison: the collector maximum refuses 2001 and stays at -100, and -100 against 0
// is in order, so only the range message appears. The cooling request's rows spell out nullptr for
// the range message because the version behind it can only be reached by position.
const PaarFall PaarFaelle[] = {
    {"AnfHeizRequestReversed", AnfHeizNeu, 110, 112, 100, 90, "Anforderungstemperatur", true, 100, 90,
     AnfHeizDEin, AnfHeizDAnf},
    {"AnfHeizRequestEqual", AnfHeizNeu, 110, 112, 90, 90, nullptr, true, 90, 90, AnfHeizDEin, AnfHeizDAnf},
    {"AnfHeizGeneratorReversed", AnfHeizNeu, 122, 124, 10, 0, "Erzeugertemperatur", true, 10, 0, AnfHeizDEErz,
     AnfHeizDAErz},
    {"AnfHeizGeneratorDefaults", AnfHeizNeu, 122, 124, -100, 0, nullptr, true, -100, 0, AnfHeizDEErz,
     AnfHeizDAErz},
    {"AnfWWTopReversed", AnfWWNeu, 154, 156, 30, 20, "T.Warmwasser oben", true, 30, 20, AnfWWODE, AnfWWODA},
    {"AnfWWTopEqual", AnfWWNeu, 154, 156, 30, 30, nullptr, true, 30, 30, AnfWWODE, AnfWWODA},
    {"LadepumpeFeedReversed", LadepumpeNeu, 55, 57, 40, 50, "Zubringertemperatur", false, 40, 50,
     LadepumpeDEZub, LadepumpeDAZub},
    {"LadepumpeFeedEqual", LadepumpeNeu, 55, 57, 50, 50, nullptr, false, 50, 50, LadepumpeDEZub,
     LadepumpeDAZub},
    {"LadepumpeFeedOutOfRange", LadepumpeNeu, 55, 57, 50, 2001, nullptr, false, 50, 0, LadepumpeDEZub,
     LadepumpeDAZub, "Adresse 0x0149: Parameter hat Wert 200.1, erlaubt -200.0 bis 200.0"},
    {"LadepumpeReferenceReversed", LadepumpeNeu, 59, 61, 20, 10, "Referenztemperatur", true, 20, 10,
     LadepumpeDERef, LadepumpeDARef},
    {"LadepumpeReferenceEqual", LadepumpeNeu, 59, 61, 10, 10, nullptr, true, 10, 10, LadepumpeDERef,
     LadepumpeDARef},
    {"LadepumpeDifferenceReversed", LadepumpeNeu, 63, 65, 20, 30, "Differenz Zub. - Ref.", false, 20, 30,
     LadepumpeDEZR, LadepumpeDAZR},
    {"ZirkuReturnReversed", ZirkuNeu, 67, 69, 10, -10, "Zirkulation Rücklauf", true, 10, -10, ZirkuDEin,
     ZirkuDAus},
    {"SolRegCollectorMaxReversed", SolRegNeu, 81, 83, 10, 0, "Maximaltemp. Koll.", true, 10, 0, SolRegKMaxDE,
     SolRegKMaxDA},
    {"SolRegCollectorMaxEqual", SolRegNeu, 81, 83, 0, 0, nullptr, true, 0, 0, SolRegKMaxDE, SolRegKMaxDA},
    {"SolRegDifferenceReversed", SolRegNeu, 89, 91, 30, 40, "Differenz Koll. - Ref.", false, 30, 40,
     SolRegDKRE, SolRegDKRA},
    {"SolRegCollectorMinReversed", SolRegNeu, 105, 107, 0, 10, "Mindesttemp. Koll.", false, 0, 10,
     SolRegKMinDE, SolRegKMinDA},
    {"SolRegCollectorMaxOutOfRange", SolRegNeu, 81, 83, 2001, 0, nullptr, true, -100, 0, SolRegKMaxDE,
     SolRegKMaxDA, "Adresse 0x0161: Parameter hat Wert 200.1, erlaubt -200.0 bis 200.0"},
    {"SolKuehlReferenceReversed", SolKuehlNeu, 48, 50, -60, -50, "Referenztemperatur", false, -60, -50,
     SolKuehlDEin, SolKuehlDAus},
    {"SolKuehlReferenceEqual", SolKuehlNeu, 48, 50, -50, -50, nullptr, false, -50, -50, SolKuehlDEin,
     SolKuehlDAus},
    {"AnfKuehlRequestReversed", AnfKuehlNeu, 99, 101, 5, 10, "Anforderungstemperatur", false, 5, 10,
     AnfKuehlDEin, AnfKuehlDAnf, nullptr, 21},
    {"AnfKuehlRequestEqual", AnfKuehlNeu, 99, 101, 10, 10, nullptr, false, 10, 10, AnfKuehlDEin, AnfKuehlDAnf,
     nullptr, 21},
    {"AnfKuehlGeneratorReversed", AnfKuehlNeu, 111, 113, 0, 10, "Erzeugertemperatur", false, 0, 10,
     AnfKuehlDEErz, AnfKuehlDAErz, nullptr, 21},
    // Before the one-time charge the pairs stand 22 bytes earlier.
    {"AnfKuehlGeneratorVersion17", AnfKuehlNeu, 89, 91, 0, 10, "Erzeugertemperatur", false, 0, 10,
     AnfKuehlDEErz, AnfKuehlDAErz, nullptr, 17},
    {"KuehlkreisRoomReversed", KuehlkreisNeu, 166, 168, 0, 5, "wenn T.Raum", false, 0, 5, KuehlkreisRaumDEin,
     KuehlkreisRaumDAus},
    {"KuehlkreisRoomEqual", KuehlkreisNeu, 166, 168, 5, 5, nullptr, false, 5, 5, KuehlkreisRaumDEin,
     KuehlkreisRaumDAus},
    {"KuehlkreisOutdoorReversed", KuehlkreisNeu, 177, 179, 10, 30, "wenn T.Außen", false, 10, 30,
     KuehlkreisAussenDEin, KuehlkreisAussenDAus},
    {"KuehlkreisFlowReversed", KuehlkreisNeu, 182, 184, -10, 0, "wenn T.Vorlauf", false, -10, 0,
     KuehlkreisVLDEin, KuehlkreisVLDAus},
    {"ZirkuReturnEqual", ZirkuNeu, 67, 69, -10, -10, nullptr, true, -10, -10, ZirkuDEin, ZirkuDAus},
};

// GoogleTest builds a new fixture for each row, so no case sees the model of another.
struct FunkDiffPaar : ::testing::TestWithParam<PaarFall> {
    void SetUp() override { r700RegistriereFunktionen(); }
    // Serves both blocks of a case and, as a member, outlives them, since they are locals of the
    // test body.
    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_P(FunkDiffPaar, PairOutOfOrderIsReportedAtItsSecondValue)
{
    const PaarFall& fall = GetParam();
    // This block only supplies a complete record with its initial values, so that the overwritten
    // pair is what decides the outcome.
    d2aSmrtPtr<r700Funktion> funk(fall.neu());
    funk->SetRegler(regler.Get());
    // The size is that of the whole parameter area, not of one block's record, so the same call
    // fits each class in the table.
    std::vector<uint8_t> record = rgltest::SlotRecord(*funk, size_t(r700Funktion::FunkParEepromSize));
    // Overwriting the words directly gets values into the record that the block itself might not
    // accept, such as 2001.
    rgltest::SlotWort(record, fall.ein, fall.wertEin);
    rgltest::SlotWort(record, fall.aus, fall.wertAus);
    // A second new block, not the writer, so the former value that a refused word leaves behind is
    // the initial one, for example 0 for the feed pair's Diff. Aus.
    d2aSmrtPtr<r700Funktion> gelesen(fall.neu());
    gelesen->SetRegler(regler.Get());
    // The version decides which layout is assumed: for the cooling request's generator pair, 21
    // goes with offsets 111 and 113, and 17 with 89 and 91.
    const std::vector<std::string> fehler = rgltest::SlotLies(*gelesen, record, fall.version);
    // The whole list is compared, so a message too many, one reported twice or one at a wrong
    // address fails as much as a missing one. For a pair that passes it stays empty.
    std::vector<std::string> erwartet;
    // The range message would come first, as values are checked before the pair is compared; no
    // row at present sets both messages.
    if (fall.bereich)
        erwartet.push_back(fall.bereich);
    // The offset of the second value is passed on, since that is where a wrong pair is reported,
    // whichever of the two values is at fault.
    if (fall.gruppe)
        erwartet.push_back(rgltest::SlotPaarMeldung(*gelesen, fall.aus, fall.gruppe, fall.kleiner));
    EXPECT_EQ(fehler, erwartet);
    // A reversed pair is reported but not corrected: after 100 and 90 the block still holds 100
    // and 90. The held values differ from the written ones only in the rows with a range message.
    EXPECT_EQ(fall.liesEin(*gelesen), fall.haeltEin);
    EXPECT_EQ(fall.liesAus(*gelesen), fall.haeltAus);
}

// Without the naming function the cases would be numbered by position, and inserting a row would
// rename those after it.
INSTANTIATE_TEST_SUITE_P(Bloecke, FunkDiffPaar, ::testing::ValuesIn(PaarFaelle),
                         [](const ::testing::TestParamInfo<PaarFall>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
