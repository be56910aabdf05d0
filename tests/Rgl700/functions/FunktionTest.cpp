// The function-block base: designation, definition record, documentation
// head, the data command and the clean-up when a block is deleted.
#include "../../model/SelectionFlagsSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/devices/DataVexaGeraete.h"

#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using pelkotest::Image;
using rgltest::FunkTestModell;
using rgltest::TestBetFunk;
using rgltest::TestFunk;

namespace
{

// The registration is declared before the controller, so it is constructed first and destroyed
// last: the test classes stay known to the factory for as long as the controller and its blocks
// exist.
struct Funktion : ::testing::Test {
    const rgltest::TestFunksRegistriert m_TestFunks;
    // The commands hold the controller.
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }
    d2aSmrtPtr<FunkTestModell> regler{new FunkTestModell};
};

// The test blocks borrow real blocks' type numbers only while they are
// registered: afterwards the comparison block is type 9 again, and a type
// without a class has none again.
TEST(FunktionFabrik, TestBlocksGiveTheirTypesBack)
{
    // The factory table is static and outlives the test, so both entries are saved here and put
    // back at the end. In between the test sets its own starting state, a real class for type 9
    // and none for type 6, and so does not depend on which tests ran before.
    const r700Funktion::Erzeuger vorher9 = r700Funktion::GetErzeuger(9);
    const r700Funktion::Erzeuger vorher6 = r700Funktion::GetErzeuger(6);
    r700FunkVergleich::Registriere();
    r700Funktion::RegistriereTyp(6, nullptr);
    {
        // The guard lives only inside these braces. Its destructor must bring back exactly what
        // was registered before, which for type 6 is the empty entry and not some default.
        const rgltest::TestFunksRegistriert testFunks;
        d2aSmrtPtr<r700Funktion> test(r700Funktion::ErzeugeFunktion(r700FunkTyp(wxString(), 9)));
        EXPECT_TRUE(dynamic_cast<TestFunk*>(test.Get()));
        EXPECT_TRUE(r700Funktion::IstRegistriert(6));
    }
    d2aSmrtPtr<r700Funktion> echt(r700Funktion::ErzeugeFunktion(r700FunkTyp(wxString(), 9)));
    EXPECT_TRUE(dynamic_cast<r700FunkVergleich*>(echt.Get()));
    EXPECT_FALSE(r700Funktion::IstRegistriert(6));
    r700Funktion::RegistriereTyp(9, vorher9);
    r700Funktion::RegistriereTyp(6, vorher6);
}

TEST_F(Funktion, NewBlockCarriesItsTypeAndEnableInput)
{
    d2aSmrtPtr<TestFunk> funk(new TestFunk(1));
    EXPECT_EQ(funk->GetTyp().GetWert(), 1);
    // The type name comes with a blank on either side, the long designation without them.
    EXPECT_EQ(funk->GetTypName(), " Heizkreisregelung ");
    EXPECT_EQ(funk->GetZocoLongBez(), "Heizkreisregelung");
    EXPECT_EQ(funk->GetArt(), r700ZocoModul::Funktion);
    const r700EinVar& fg = funk->GetFreigabe();
    EXPECT_EQ(fg.GetXmlName(), "Fg");
    EXPECT_EQ(fg.GetLabel(), "Freigabe Funktion");
    EXPECT_TRUE(fg.IsShowPin());
    EXPECT_FALSE(fg.IsPflicht());
    EXPECT_EQ(fg.GetTyp().GetWert(), 1);
    EXPECT_EQ(fg.GetBenTyp().GetWert(), 2);
    EXPECT_EQ(fg.GetWert().GetWert(), 1);
    EXPECT_EQ(fg.GetWert().GetTyp(), S32);
    // Numbers count from 1 and the index from 0, so number 4 has index 3.
    funk->SetNr(4);
    EXPECT_EQ(funk->GetIndex(), 3);
    EXPECT_EQ(funk->GetSimIdBaseEV(), 0x2B05);
    EXPECT_EQ(funk->GetSimIdBaseAV(), 0x2D01);
}

TEST_F(Funktion, Designations)
{
    // Group 1 draws on the controller's user-defined texts, group 0 on the fixed list of the
    // block's type. With "Halle" at number 3, the case {1, 1, 3, 2} gives "Halle 2": text 3 of
    // group 1, then index 2.
    regler->GetBenDefBezListe()->SetText(3, "Halle");
    struct Case {
        int typ, grp, nr, idx;
        const char* text;
    } cases[] = {
        {9, 0, 0, 0, "------------"},
        {9, 0, 0, 3, "------------ 3"},
        {1, 0, 2, 0, "Fußbodenheizung"},
        {1, 1, 3, 2, "Halle 2"},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<TestFunk> funk(new TestFunk(c.typ));
        funk->SetRegler(regler.Get());
        // The qualified name calls the version of the designation base directly, past any SetBez
        // of the block classes.
        funk->r700Bezeichnung::SetBez(c.grp, c.nr, c.idx);
        EXPECT_EQ(funk->GetBez().utf8_string(), c.text);
    }
    // Without a controller the group 1 text cannot be looked up and comes back empty, yet the
    // stored number 3 is kept and resolves as soon as a controller is set.
    d2aSmrtPtr<TestFunk> funk(new TestFunk(1));
    funk->r700Bezeichnung::SetBez(1, 3, 0);
    EXPECT_EQ(funk->GetBez(), "") << "no controller, no user-defined text";
    EXPECT_EQ(funk->GetBezListIdx(), 3);
    funk->SetRegler(regler.Get());
    const std::vector<r700BezList>& listen = funk->GetBezListe();
    // There is one list per group. The fixed list of type 1 has four entries, the dashes and three
    // designations, and number 3 of the second list is the user's "Halle".
    ASSERT_EQ(listen.size(), 2u);
    EXPECT_EQ(listen[0].GetBezShortList().size(), 4u);
    EXPECT_EQ(listen[1].GetBezShortList()[3], "Halle");
    EXPECT_EQ(funk->GetBezListLaenge(0), 4);
}

TEST_F(Funktion, DefinitionRecordGoldenAndBack)
{
    d2aSmrtPtr<TestFunk> funk(new TestFunk(9));
    funk->SetId(12);
    funk->r700Bezeichnung::SetBez(0, 2, 3);
    // The fill value 0xAA shows which bytes the writer touches. Byte 0 is the type, bytes 1 to 4
    // the id, byte 6 the designation number and byte 7 its index. Bytes 9 to 15 are skipped, not
    // cleared, yet the position moves over the full 16 bytes.
    std::vector<char> buffer(16, char(0xAA));
    char* pos = buffer.data();
    funk->SchreibEepromDef(pos);
    EXPECT_EQ(pos - buffer.data(), 16);
    const std::vector<uint8_t> erwartet = {9, 12,   0,    0,    0,    0,    2,    3,
                                           0, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.end()), erwartet);

    Image image(erwartet);
    const char* lies = image.Start();
    // Reading takes two steps, because the type must be known before a block of the right class
    // can be created. The first call consumes the type byte, and the block then reads on from the
    // same position to the end of the 16 bytes.
    const r700FunkTyp typ = r700Funktion::LiesEepromTyp(image.image, lies);
    ASSERT_EQ(typ.GetWert(), 9);
    d2aSmrtPtr<TestFunk> zurueck(new TestFunk(9));
    zurueck->LiesEepromDef(image.image, lies);
    EXPECT_EQ(lies - image.Start(), 16);
    EXPECT_EQ(zurueck->GetId(), 12);
    EXPECT_EQ(zurueck->GetBezNr(), 2);
    EXPECT_EQ(zurueck->GetBezIdx(), 3);
    EXPECT_TRUE(image.Errors().empty());
}

TEST_F(Funktion, EmptySlotRecordClearsOnlyItsFirstNineBytes)
{
    std::vector<char> buffer(16, char(0xAA));
    char* pos = buffer.data();
    // A block of type 0 stands for an empty slot. Its id 7 must not reach the record: bytes 0 to 8
    // become zero and the other seven keep what was there.
    d2aSmrtPtr<TestFunk> leer(new TestFunk(0));
    leer->SetId(7);
    leer->SchreibEepromDef(pos);
    EXPECT_EQ(pos - buffer.data(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(uint8_t(buffer[size_t(i)]), i < 9 ? 0 : 0xAA) << i;
}

TEST_F(Funktion, DocumentationHead)
{
    d2aSmrtPtr<TestFunk> funk(new TestFunk(1));
    funk->r700Bezeichnung::SetBez(0, 1, 0);
    const std::string doku = pelkotest::Doku([&](DokuTextFile& d) { funk->ZuTextDef(d); });
    EXPECT_NE(doku.find("Funktionstyp"), std::string::npos);
    EXPECT_NE(doku.find("Heizkreisregelung"), std::string::npos);
    EXPECT_NE(doku.find("Allgemein"), std::string::npos);
    EXPECT_NE(doku.find("Heizkreis"), std::string::npos);
    // For an unused block the head names the type but leaves out the designation entry altogether.
    d2aSmrtPtr<TestFunk> leer(new TestFunk(0));
    const std::string dokuLeer = pelkotest::Doku([&](DokuTextFile& d) { leer->ZuTextDef(d); });
    EXPECT_NE(dokuLeer.find("unbenutzt"), std::string::npos);
    EXPECT_EQ(dokuLeer.find("Bezeichnung"), std::string::npos);
}

TEST_F(Funktion, BaseOperationsThatEveryBlockOverridesReport)
{
    // This creates the base class itself, so its own versions run instead of an override. GetRam,
    // RemoveBetFunk, MapBetVexaGe and Clone report one assertion each, which makes the 4. The two
    // queries stand after the count and simply answer no.
    d2aSmrtPtr<r700Funktion> funk(new r700Funktion(9));
    ExpectAsserts expect;
    int a = 0, b = 0;
    EXPECT_FALSE(funk->GetRam(a, b));
    funk->RemoveBetFunk(1);
    funk->MapBetVexaGe(1, 2);
    EXPECT_EQ(funk->Clone(1), nullptr);
    EXPECT_EQ(expect.Count(), 4u);
    EXPECT_FALSE(funk->HatBetFunk(1));
    EXPECT_FALSE(funk->HatBetVexaGe(1));
}

TEST_F(Funktion, ParticipatingBlocksAreTakenOnlyFromTheSameClass)
{
    d2aSmrtPtr<TestBetFunk> funk(new TestBetFunk(7));
    d2aSmrtPtr<TestBetFunk> edit(new TestBetFunk(7));
    // An id of -1 marks an empty entry, so replacing -1 by 4 enters block 4 in a free place of the
    // list.
    edit->GetBetFunks().ReplaceId(-1, 4);
    edit->r700Bezeichnung::SetBez(0, 1, 2);
    funk->AssignFunk(*edit);
    EXPECT_TRUE(funk->HatBetFunk(4));
    EXPECT_EQ(funk->GetBezIdx(), 2);

    // This block has the same type number 7 but is of another C++ class. The class decides: the
    // failed cast is reported, and both the list and the designation keep their former values, so
    // index 5 does not arrive.
    d2aSmrtPtr<r700FunkMitBetVexaGe> fremd(new r700FunkMitBetVexaGe(7, "BetG", 1, 1));
    fremd->r700Bezeichnung::SetBez(0, 0, 5);
    ExpectAsserts expect;
    funk->AssignFunk(*fremd);
    EXPECT_TRUE(expect.Saw("wxStaticCast() used incorrectly"));
    EXPECT_TRUE(funk->HatBetFunk(4));
    EXPECT_EQ(funk->GetBezIdx(), 2) << "nothing taken from a block of another class";
}

TEST_F(Funktion, ParticipatingListTakesRowsBelowThePins)
{
    d2aSmrtPtr<TestBetFunk> funk(new TestBetFunk(7));
    funk->Relayout();
    // One pin row, then the heading and one row of entries.
    EXPECT_EQ(funk->GetRowAnz(), 1 + 2);
    EXPECT_EQ(funk->GetHeight(), 3 * 300 + 800);
    // Two entries still fit into the one row of entries, so the row count stays at 3 although the
    // layout is done again.
    funk->GetBetFunks().GetAnz() = 2;
    EXPECT_TRUE(funk->Relayout());
    EXPECT_EQ(funk->GetRowAnz(), 1 + 2);
    // Without its only visible pin the block loses the pin row. The heading and the entries
    // remain, giving 2 * 300 + 800 = 1400.
    funk->GetFreigabe().SetShowPin(false);
    EXPECT_TRUE(funk->Relayout());
    EXPECT_EQ(funk->GetRowAnz(), 2);
    EXPECT_EQ(funk->GetHeight(), 2 * 300 + 800);
}

// A block whose data assignment takes the other block's selection flags.
class r700FlagsAssignFunk : public TestFunk
{
public:
    using TestFunk::TestFunk;
    void AssignFunk(const r700Funktion& src) override
    {
        // The base takes over the data first, then the flags follow. A command that merely
        // assigned the data would thus also carry the selection across, which is what the next
        // test relies on.
        TestFunk::AssignFunk(src);
        selectiontest::TakeSelectionFlags(*this, src);
    }
};

TEST_F(Funktion, CommandSwapsDataAndKeepsTheSelection)
{
    TestFunk* funk = regler->Neu<r700FlagsAssignFunk>(9);
    funk->SetSelectable(true);
    funk->SetSelected(true);
    auto* edit = static_cast<TestFunk*>(funk->Clone(1));
    edit->m_W = 42;
    // The copy is deselected while the block in the drawing is selected. If the command let the
    // copy's flag through, the block would lose its selection on Do.
    edit->SetSelected(false);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // The command exchanges the data of the two objects, so after it the copy holds the old value
    // 5 and Undo can swap it back.
    ASSERT_TRUE(processor->Submit(new d2aCommand_r700Funktion(funk, edit), true));
    EXPECT_EQ(funk->m_W.GetWert(), 42);
    EXPECT_TRUE(funk->GetSelected());
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->m_W.GetWert(), 5);
    // The selection changes between Undo and Redo to show that the current state is kept at each
    // step, not one remembered from the first Do.
    funk->SetSelected(false);
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(funk->m_W.GetWert(), 42);
    EXPECT_FALSE(funk->GetSelected());
}

// Five blocks with the ids 0 to 4 in an id range of 4: deleting id 3 gives
// the last block the id 3; what referred to 3 is cleared and what referred
// to 4 follows.
TEST_F(Funktion, DeletingRenumbersTheLastBlockAndItsReferences)
{
    regler->m_MaxFunkId = 4;
    auto* aufGeloeschte = regler->Neu<TestBetFunk>(7);
    auto* aufLetzte = regler->Neu<TestBetFunk>(7);
    regler->Neu(9);
    TestFunk* geloescht = regler->Neu(6);
    TestFunk* letzte = regler->Neu(6);
    // All later expectations use literal ids, so the test stops here if the blocks did not get 0
    // to 4 in order of creation.
    ASSERT_EQ(regler->Ids(), (std::vector<int>{0, 1, 2, 3, 4}));
    aufGeloeschte->GetBetFunks().ReplaceId(-1, 3);
    aufLetzte->GetBetFunks().ReplaceId(-1, 4);
    r700DatLog& datLog = *regler->GetDatLog();
    // The data log is a second kind of referrer beside the blocks' lists. The third argument is
    // the id of the source block, so channel 1 points to the block to be deleted and channel 2 to
    // the last one.
    datLog.GetAnalog(1).SetQuelle(r700EinVar::QFunktion, 0, 3, 0);
    datLog.GetAnalog(2).SetQuelle(r700EinVar::QFunktion, 0, 4, 1);

    d2aCanvasObject* root = regler->GetDrawing()->GetRootObject();
    // Deletion is the drawing's general release command. The renumbering and the clearing of
    // references have to come along with it, and the single Undo below has to take back both.
    ASSERT_TRUE(regler->Processor()->Submit(new d2aCommand_ReleaseObject(root, geloescht), true));

    EXPECT_EQ(letzte->GetId(), 3);
    EXPECT_FALSE(aufGeloeschte->HatBetFunk(3));
    // The entry is emptied to -1, not removed from the list. References to 3 must be cleared
    // before 4 is renamed to 3. In the other order the renamed reference would be cleared as well.
    EXPECT_TRUE(aufGeloeschte->HatBetFunk(-1));
    EXPECT_FALSE(aufLetzte->HatBetFunk(4));
    EXPECT_TRUE(aufLetzte->HatBetFunk(3));
    EXPECT_EQ(regler->GetDatLog()->GetAnalog(1).GetQTyp(), r700EinVar::QKeine);
    EXPECT_EQ(regler->GetDatLog()->GetAnalog(2).GetQFunkId(), 3);

    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(letzte->GetId(), 4);
    EXPECT_TRUE(aufGeloeschte->HatBetFunk(3));
    EXPECT_TRUE(aufLetzte->HatBetFunk(4));
    EXPECT_EQ(regler->GetDatLog()->GetAnalog(1).GetQFunkId(), 3);
    EXPECT_EQ(regler->GetDatLog()->GetAnalog(2).GetQFunkId(), 4);
}

TEST_F(Funktion, DeletingWithinTheIdRangeKeepsTheOtherIds)
{
    // The ids are 0, 1 and 2, and the limit is left at the model's own value. After id 1 is
    // deleted the last block keeps 2, because that still lies within the range, and a gap remains.
    auto* prio = regler->Neu<TestBetFunk>(7);
    TestFunk* geloescht = regler->Neu(6);
    TestFunk* letzte = regler->Neu(6);
    prio->GetBetFunks().ReplaceId(-1, 1);
    d2aCanvasObject* root = regler->GetDrawing()->GetRootObject();
    ASSERT_TRUE(regler->Processor()->Submit(new d2aCommand_ReleaseObject(root, geloescht), true));
    EXPECT_EQ(letzte->GetId(), 2);
    EXPECT_TRUE(prio->HatBetFunk(-1));
    EXPECT_FALSE(prio->HatBetFunk(1));
}

// A room sensor that lists up to two blocks.
class Raumfuehler : public r700VexaGeMitBetFunk
{
public:
    Raumfuehler() : r700VexaGeMitBetFunk(r700VexaGeTyp::RmfK9, "BetF", 1, 2) { SetPinAnz(0, 0); }
    // The clone constructor sets the pin counts as the default constructor does, so a clone has no
    // pins either.
    Raumfuehler(const Raumfuehler& o, d2aCloneOptions options, d2aRefMap* refs)
        : r700VexaGeMitBetFunk(o, options, refs)
    {
        SetPinAnz(0, 0);
    }
    // The sensor has no output pins, so there is no output variable for any index.
    r700AusVar* GetAV(int32_t) const override { return nullptr; }

protected:
    // Creating the class by name keeps the type in a clone. Its result is a new object that the
    // caller has to take over.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Raumfuehler(*this, options, refs);
    }
};

struct FunkVexaModell : FunkTestModell {
    // Both the const and the non-const access lead to the same list. If just one were overridden,
    // code reaching the devices the other way would not find the sensors.
    r700VexaGeraete* GetVexaGeraete() override { return &m_Vexa; }
    const r700VexaGeraete* GetVexaGeraete() const override { return &m_Vexa; }
    // The sensor gets its controller before it enters the drawing and the device list, so both
    // receive a fully connected object. The returned pointer is for access and not for deleting.
    Raumfuehler* NeuerFuehler()
    {
        auto* fuehler = new Raumfuehler;
        fuehler->SetRegler(this);
        GetDrawing()->GetRootObject()->Append(fuehler);
        m_Vexa.AddVexaGe(*fuehler, true);
        return fuehler;
    }
    // The list takes a reference to the model. Members are constructed after the base class, so
    // the base part already exists at that point.
    r700VexaGeraete m_Vexa{*this, 16};
};

// Devices follow the renumbering as blocks do: a heating circuit deleted
// is cleared from a room sensor's list, the one renumbered is renamed.
TEST(FunktionGeraete, DeletingClearsAndRenamesTheDevicesReferences)
{
    const rgltest::TestFunksRegistriert testFunks;
    d2aSmrtPtr<FunkVexaModell> regler(new FunkVexaModell);
    // With this limit id 2 is too high once a block is gone, so the last block takes over the
    // freed id 0.
    regler->m_MaxFunkId = 1;
    TestFunk* geloescht = regler->Neu(1);
    regler->Neu(9);
    TestFunk* letzte = regler->Neu(28);
    Raumfuehler* aufGeloeschte = regler->NeuerFuehler();
    Raumfuehler* aufLetzte = regler->NeuerFuehler();
    // The first argument is the entry, the second the block id. The deleted id and the new id of
    // the last block are both 0, so clearing has to come before renaming: afterwards one sensor
    // holds -1 and the other 0.
    aufGeloeschte->GetBetFunks().SetId(0, 0);
    aufLetzte->GetBetFunks().SetId(0, 2);

    d2aCanvasObject* root = regler->GetDrawing()->GetRootObject();
    ASSERT_TRUE(regler->Processor()->Submit(new d2aCommand_ReleaseObject(root, geloescht), true));
    EXPECT_EQ(letzte->GetId(), 0);
    EXPECT_EQ(aufGeloeschte->GetBetFunks().GetId(0), -1);
    EXPECT_EQ(aufLetzte->GetBetFunks().GetId(0), 0);
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(aufGeloeschte->GetBetFunks().GetId(0), 0);
    EXPECT_EQ(aufLetzte->GetBetFunks().GetId(0), 2);
    // This test has no fixture to do the clean-up. The commands refer to the controller, and the
    // controller holds the commands, so they are dropped by hand to let it be freed.
    regler->ClearCommands();
}

} // namespace
