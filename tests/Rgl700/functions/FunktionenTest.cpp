// The function list: ids and numbers of joining and leaving blocks, the
// reference rules, the factory, the image passes, rearranging and pasting.
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using pelkotest::ExpectAsserts;
using pelkotest::Image;
using rgltest::FunkTestModell;
using rgltest::TestBetFunk;
using rgltest::TestFunk;

namespace
{

// A slot is 1024 bytes long, as the addresses expected below show: slot 2 begins at 0x0800.
constexpr int Slot = r700Funktion::FunkEepromSize;

// As members are destroyed in reverse order, the controller goes before the test registration
// does.
struct Funktionen : ::testing::Test {
    const rgltest::TestFunksRegistriert m_TestFunks;
    // The commands hold the controller.
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }
    r700Funktionen& Liste() { return regler->m_Funks; }
    d2aSmrtPtr<FunkTestModell> regler{new FunkTestModell};
};

// Every type of the table has a block class: a test of a type the factory
// does not know takes one away while it runs.
struct OhneTyp {
    // The creator in use is saved before the constructor body overwrites the entry with nullptr.
    // The destructor can then restore it even when a failed assertion leaves the test early.
    explicit OhneTyp(int t) : typ(t), vorher(r700Funktion::GetErzeuger(t))
    {
        r700Funktion::RegistriereTyp(t, nullptr);
    }
    ~OhneTyp() { r700Funktion::RegistriereTyp(typ, vorher); }
    // A copy would put the type back when it is destroyed, while the original still needs it
    // absent.
    OhneTyp(const OhneTyp&) = delete;
    OhneTyp& operator=(const OhneTyp&) = delete;
    int typ;
    r700Funktion::Erzeuger vorher;
};

// A function area of 128 slots; each given slot holds a definition record
// of type, id and designation number 1.
std::vector<uint8_t> Bereich(std::initializer_list<std::pair<int, int>> slots)
{
    // Slots that are not given stay zero, and type 0 marks them as empty. At most 128 pairs fit.
    std::vector<uint8_t> bytes(size_t(128 * Slot), 0);
    size_t i = 0;
    for (const auto& [typ, id] : slots) {
        // The records are laid down in the order given, without gaps: type in byte 0, the four id
        // bytes from byte 1 on, and the designation number in byte 6.
        uint8_t* slot = &bytes[i++ * Slot];
        slot[0] = uint8_t(typ);
        std::memcpy(slot + 1, &id, 4);
        slot[6] = 1;
    }
    return bytes;
}

TEST_F(Funktionen, NewBlocksTakeTheLowestFreeIdAndTheNextNumber)
{
    for (int i = 0; i < 4; ++i)
        regler->Neu(9);
    // The argument of GetFunk is a position. Ids and positions still agree here, so id 2 becomes
    // free, and the next new block takes it before 4 is used. It is appended at the end all the
    // same, giving the ids 0, 1, 3, 2, 4, while the numbers simply follow the positions.
    Liste().FunkRemoved(Liste().GetFunk(2));
    ASSERT_EQ(regler->Ids(), (std::vector<int>{0, 1, 3}));
    regler->Neu(9);
    regler->Neu(9);
    EXPECT_EQ(regler->Ids(), (std::vector<int>{0, 1, 3, 2, 4}));
    EXPECT_EQ(regler->Nrn(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Funktionen, LeavingAndComingBackRenumbers)
{
    for (int i = 0; i < 4; ++i)
        regler->Neu(9);
    // The smart pointer keeps the block alive while it is out of the list.
    d2aSmrtPtr<r700Funktion> zweite = Liste().GetFunk(1);
    Liste().FunkRemoved(zweite.Get());
    EXPECT_EQ(regler->Ids(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(regler->Nrn(), (std::vector<int>{1, 2, 3}));
    // A block coming back keeps its id 1 and returns to its former second place instead of being
    // appended. The blocks behind it move up one number again.
    Liste().FunkAdded(zweite.Get(), false);
    EXPECT_EQ(regler->Ids(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(regler->Nrn(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Funktionen, LookUpsAndMemoryDemand)
{
    regler->Neu(9);
    regler->Neu(9);
    EXPECT_TRUE(Liste().HatFunkId(1));
    EXPECT_FALSE(Liste().HatFunkId(2));
    EXPECT_EQ(Liste().GetFunkById(1), Liste().GetFunk(1));
    // A position outside the list quietly gives nullptr, while an unknown id, further down, is
    // also reported.
    EXPECT_EQ(Liste().GetFunk(2), nullptr);
    EXPECT_EQ(Liste().GetFunk(-1), nullptr);
    // Starting at -5 shows that GetRam sets the totals afresh and does not add to what the caller
    // passes in.
    int a = -5, b = -5;
    EXPECT_TRUE(Liste().GetRam(a, b));
    EXPECT_EQ(a, 14);
    EXPECT_EQ(b, 34);
    ExpectAsserts expect;
    EXPECT_EQ(Liste().GetFunkById(7), nullptr);
    EXPECT_TRUE(expect.Saw("i < anz"));
}

TEST_F(Funktionen, LoadedBlocksStandAtTheirNumbers)
{
    std::vector<d2aSmrtPtr<TestFunk>> funks;
    std::vector<r700Funktion*> gezeichnet;
    // The blocks are handed over in the order 3, 1, 2 with ids derived from their numbers. The ids
    // 11, 12, 13 afterwards prove that the list is ordered by number and not by the order in the
    // drawing.
    for (int nr : {3, 1, 2}) {
        funks.emplace_back(new TestFunk(9));
        funks.back()->SetNr(nr);
        funks.back()->SetId(10 + nr);
        gezeichnet.push_back(funks.back().Get());
    }
    Liste().FunksLoaded(gezeichnet);
    EXPECT_EQ(regler->Ids(), (std::vector<int>{11, 12, 13}));

    // The numbers are now 1, 1 and 2, so place 1 is claimed twice and place 3 by nobody. The
    // second claim is reported and its block goes to the free place. Loading again starts from an
    // empty list, hence three blocks and not six.
    funks[0]->SetNr(1);
    ExpectAsserts expect;
    Liste().FunksLoaded(gezeichnet);
    EXPECT_TRUE(expect.Saw("idx < anz && m_Funktionen[idx].Get() == 0"));
    EXPECT_EQ(Liste().GetAnz(), 3) << "a block with a repeated number fills the gap";
    EXPECT_EQ(regler->Nrn(), (std::vector<int>{1, 2, 3}));
}

TEST_F(Funktionen, ReferenceRules)
{
    r700FunkTyp solar("typ", 6, S8), heiz("typ", 1, S8), leist("typ", 43, S8);
    // The first argument is the type of the block that refers, the second the type it refers to.
    // Type 7 accepts type 6 but not type 1, type 13 accepts type 1.
    EXPECT_TRUE(r700Funktionen::IsBetFunkTypMgl(7, solar));
    EXPECT_TRUE(r700Funktionen::IsBetFunkTypMgl(16, solar));
    EXPECT_FALSE(r700Funktionen::IsBetFunkTypMgl(7, heiz));
    EXPECT_TRUE(r700Funktionen::IsBetFunkTypMgl(13, heiz));
    EXPECT_TRUE(r700Funktionen::IsBetFunkTypMgl(42, leist));
    EXPECT_TRUE(r700Funktionen::IsBetVexaGeTypMgl(43, 1));
    EXPECT_FALSE(r700Funktionen::IsBetVexaGeTypMgl(43, 2));
    EXPECT_TRUE(r700Funktionen::IsBetVexaGeTyp(1));
    EXPECT_FALSE(r700Funktionen::IsBetVexaGeTyp(9));

    regler->Neu(6);
    // This form takes a block id instead of a type and looks the type up in the list. Id 0 is of
    // type 6 here, which type 7 accepts and type 13 does not.
    EXPECT_TRUE(Liste().IsBetFunkTypMgl(7, 0));
    EXPECT_FALSE(Liste().IsBetFunkTypMgl(13, 0));
    EXPECT_FALSE(Liste().IsBetFunkTypMgl(7, 5)) << "no block with the id";

    ExpectAsserts expect;
    // Type 9 takes no blocks and type 42 no devices at all. Asking for them is reported in
    // addition to the answer false.
    EXPECT_FALSE(r700Funktionen::IsBetFunkTypMgl(9, solar));
    EXPECT_FALSE(r700Funktionen::IsBetVexaGeTypMgl(42, 1));
    EXPECT_EQ(expect.Count(), 2u);
}

TEST_F(Funktionen, FactoryKnowsOnlyRegisteredTypes)
{
    const OhneTyp ohne(22);
    d2aSmrtPtr<r700Funktion> funk = r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", 9, S8));
    ASSERT_TRUE(funk);
    EXPECT_EQ(funk->GetFunkTyp(), 9);
    // A block fresh from the factory has number 0, as it gets its number only on joining a list.
    EXPECT_EQ(funk->GetNr(), 0);
    ExpectAsserts expect;
    EXPECT_EQ(r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", 22, S8)), nullptr);
    EXPECT_EQ(r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", 0, S8)), nullptr);
    EXPECT_EQ(expect.Count(), 2u);
    EXPECT_TRUE(expect.Saw("funk"));
}

TEST_F(Funktionen, ReadingStopsAtTheFirstEmptySlot)
{
    Image leer(Bereich({}));
    const char* pos = leer.Start();
    Liste().LiesEepromDefs(leer.image, pos);
    EXPECT_EQ(Liste().GetAnz(), 0);
    // The position moves over the whole area even if nothing was read, so a reader of the next
    // area starts at the right place.
    EXPECT_EQ(pos - leer.Start(), 128 * Slot);

    // Slot 5 is empty and ends the reading. Slot 6 repeats id 4, which would be logged as a
    // duplicate if it were read, so the empty error list is the proof. Ids come from the records,
    // numbers from the slot order.
    Image image(Bereich({{9, 4}, {6, 0}, {9, 7}, {7, 1}, {9, 2}, {0, 0}, {9, 4}}));
    pos = image.Start();
    Liste().LiesEepromDefs(image.image, pos);
    EXPECT_EQ(pos - image.Start(), 128 * Slot);
    EXPECT_EQ(regler->Ids(), (std::vector<int>{4, 0, 7, 1, 2}));
    EXPECT_EQ(regler->Nrn(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Liste().GetFunk(3)->GetFunkTyp(), 7);
    EXPECT_EQ(Liste().GetFunk(3)->GetRegler(), regler.Get());
    EXPECT_TRUE(image.Errors().empty()) << "slot 6 is not read";
}

TEST_F(Funktionen, DuplicateIdsAndUnknownTypesAreReportedAndSkipped)
{
    const OhneTyp ohne(22);
    // Unlike an empty slot, a rejected one does not end the reading: slot 3 is still taken.
    // Rejected slots use up no number, so id 6 gets number 2.
    Image image(Bereich({{9, 3}, {9, 3}, {22, 5}, {9, 6}}));
    const char* pos = image.Start();
    ExpectAsserts expect;
    Liste().LiesEepromDefs(image.image, pos);
    EXPECT_TRUE(expect.Saw("funk"));
    EXPECT_EQ(regler->Ids(), (std::vector<int>{3, 6}));
    EXPECT_EQ(regler->Nrn(), (std::vector<int>{1, 2}));
    const std::vector<std::string> fehler = image.Errors();
    ASSERT_EQ(fehler.size(), 2u);
    // The address points at the field at fault: the id of slot 1 at 1024 + 1 = 0x0401, and below
    // it the type byte of slot 2 at 2048 = 0x0800.
    EXPECT_EQ(fehler[0], "Adresse 0x0401: FunktionsID 3 doppelt vergeben");
    EXPECT_EQ(fehler[1], "Adresse 0x0800: Funktionstyp 22 nicht verfügbar");
}

TEST_F(Funktionen, WritingThreeBlocksLeavesTheOtherParameterAreasAlone)
{
    for (int i = 0; i < 3; ++i)
        regler->Neu(9)->m_W = 10 + i;
    // Two passes write the same area, first the definition records and then the parameters behind
    // them. Each runs over all 128 slots, so the position is set back in between. The fill value
    // 0xAA reveals bytes that neither pass wrote.
    std::vector<char> bereich(size_t(128 * Slot), char(0xAA));
    char* pos = bereich.data();
    EXPECT_TRUE(Liste().SchreibEepromDefs(pos));
    EXPECT_EQ(pos - bereich.data(), 128 * Slot);
    pos = bereich.data();
    EXPECT_TRUE(Liste().SchreibEeprom(pos));
    EXPECT_EQ(pos - bereich.data(), 128 * Slot);

    for (int i = 0; i < 128; ++i) {
        const auto* slot = reinterpret_cast<const uint8_t*>(&bereich[size_t(i * Slot)]);
        if (i < 3) {
            EXPECT_EQ(slot[0], 9);
            EXPECT_EQ(slot[1], i);
            // Enable input (11 bytes), then the parameter.
            EXPECT_EQ(slot[16 + 11], 10 + i);
        } else {
            // An unused slot has the first nine bytes of its definition cleared, which marks it as
            // empty. The rest, its parameter area included, stays as it was.
            for (int b = 0; b < 9; ++b)
                ASSERT_EQ(slot[b], 0) << i;
            for (int b = 9; b < Slot; ++b)
                ASSERT_EQ(slot[b], 0xAA) << i << " " << b;
        }
    }

    // And back.
    Image image(std::vector<uint8_t>(bereich.begin(), bereich.end()));
    d2aSmrtPtr<FunkTestModell> zweiter(new FunkTestModell);
    const char* lies = image.Start();
    // The definitions have to be read first, since they create the blocks that the second pass
    // fills with parameters. Both start at the beginning of the area.
    zweiter->m_Funks.LiesEepromDefs(image.image, lies);
    lies = image.Start();
    zweiter->m_Funks.LiesEeprom(image.image, lies);
    EXPECT_EQ(lies - image.Start(), 128 * Slot);
    ASSERT_EQ(zweiter->m_Funks.GetAnz(), 3);
    EXPECT_EQ(static_cast<TestFunk*>(zweiter->m_Funks.GetFunk(2))->m_W.GetWert(), 12);
}

TEST_F(Funktionen, ListLongerThanTheAreaIsReported)
{
    // A list may take in more blocks than its area has slots. The check comes on writing: the
    // third block is reported, the result is false, and the position still stops at the end of the
    // two slots.
    r700Funktionen kurz(regler.Get(), 2);
    std::vector<d2aSmrtPtr<TestFunk>> funks;
    for (int i = 0; i < 3; ++i) {
        funks.emplace_back(new TestFunk(9));
        kurz.FunkAdded(funks.back().Get(), true);
    }
    std::vector<char> bereich(size_t(2 * Slot), 0);
    char* pos = bereich.data();
    ExpectAsserts expect;
    EXPECT_FALSE(kurz.SchreibEepromDefs(pos));
    EXPECT_EQ(pos - bereich.data(), 2 * Slot);
    EXPECT_TRUE(expect.Saw("anz <= m_AnzRgl"));
}

TEST_F(Funktionen, RearrangingIsUndoable)
{
    for (int i = 0; i < 3; ++i)
        regler->Neu(9);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // The blocks carry their ids along to the new places, while the numbers are given out anew
    // from 1 by position.
    ASSERT_TRUE(processor->Submit(new d2aCommand_r700RearrangeFunks(regler.Get(), {2, 0, 1}), true));
    EXPECT_EQ(regler->Ids(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(regler->Nrn(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(regler->IsModified());
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(regler->Ids(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(regler->Nrn(), (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(regler->Ids(), (std::vector<int>{2, 0, 1}));

    ExpectAsserts expect;
    // 0 occurs twice and 2 is missing, so this is no permutation of the three blocks. Do refuses
    // and leaves the order alone. The command is not submitted, so the smart pointer has to own
    // it.
    d2aSmrtPtr<d2aCommand> falsch(new d2aCommand_r700RearrangeFunks(regler.Get(), {0, 0, 1}));
    EXPECT_FALSE(falsch->Do());
    EXPECT_EQ(regler->Ids(), (std::vector<int>{2, 0, 1}));
}

TEST_F(Funktionen, PastedBlocksTakeIdsFreeInTheTarget)
{
    regler->Neu(9);
    regler->Neu(9);
    d2aSmrtPtr<FunkTestModell> quelle(new FunkTestModell);
    auto* erste = new TestFunk(9);
    auto* zweite = new TestBetFunk(7);
    // The ids are set by hand and the blocks appended directly, so that 5 and 9 differ from the
    // ids they get later.
    erste->SetId(5);
    zweite->SetId(9);
    for (r700Funktion* funk : {static_cast<r700Funktion*>(erste), static_cast<r700Funktion*>(zweite)}) {
        funk->SetRegler(quelle.Get());
        quelle->GetDrawing()->GetRootObject()->Append(funk);
    }
    r700MapIds map(0);
    // The target already uses the ids 0 and 1 and the numbers 1 and 2, so the blocks get ids 2 and
    // 3 and numbers 3 and 4. The map records old to new id, so that references can be translated,
    // and gives -1 for an id that was not pasted, such as 6.
    quelle->m_Funks.MapPasteFunks(regler.Get(), false, map);
    EXPECT_EQ(quelle->Ids(), (std::vector<int>{2, 3}));
    EXPECT_EQ(quelle->Nrn(), (std::vector<int>{3, 4}));
    EXPECT_EQ(map.Get(5), 2);
    EXPECT_EQ(map.Get(9), 3);
    EXPECT_EQ(map.Get(6), -1);
}

} // namespace
