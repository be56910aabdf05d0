// The message block and the controller's message list: the 16-byte record
// with its designation and type bytes, the own designation lists, the
// dialog whose type decides the designation, ids and numbers through
// additions, removals, image reads and rearranging, and what deleting a
// message does to the data logging.
#include "Rgl500/FunkMeldung.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataBezBox.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"
#include "common/ZOComboBox.h"

#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Messages are tested both singly, through record, project text, documentation and dialog, and as
// the controller's list. In the list a message has two identities: an id that stays with it and a
// number that follows its place, counted from 1. Data-logging sources refer to the number, so each
// change of order or deletion has to adjust them, and undo has to restore them.
struct R500FunkMeldung : r500test::FunkFixture {
    d2aCanvasObject* Root() { return rgl->GetDrawing()->GetRootObject(); }
    // Adds the message by command, as an edit of the drawing would, so that it enters the
    // controller's list with an id and a number and can be undone.
    r500FunkMeldung* Add()
    {
        auto* meld = new r500FunkMeldung(true);
        meld->SetRegler(rgl.Get());
        EXPECT_TRUE(Processor()->Submit(new d2aCommand_AddObject(Root(), meld)));
        return meld;
    }
    // Packs each message into id * 10 + number, in list order: 12 is id 1 with number 2, and 1 is
    // id 0 with number 1. This stays readable only while numbers are below 10.
    std::vector<int> IdsUndNummern() const
    {
        std::vector<int> ids;
        for (int i = 0; i < rgl->m_Meldungen.GetAnz(); ++i)
            ids.push_back(rgl->m_Meldungen.GetMeld(i)->GetFunkId() * 10 +
                          rgl->m_Meldungen.GetMeld(i)->GetNr());
        return ids;
    }
};

TEST_F(R500FunkMeldung, UnusedMessage)
{
    auto* meld = Platziere<r500FunkMeldung>();
    EXPECT_EQ(meld->GetBez().utf8_string(), "unbenutzt");
    EXPECT_EQ(r500test::Doku(*meld), "Meldungstyp: unbenutzt\n");
    const std::vector<uint8_t> slot = r500test::Slot(*meld);
    ASSERT_EQ(slot.size(), 16u);
    // By the formula of the next test, 111 would be number 12 with index 0. Type 0 in byte 0x0D
    // overrides that, and reading yields designation 0.
    EXPECT_EQ(slot[0x0C], 111);
    EXPECT_EQ(slot[0x0D], 0x00);
    auto* gelesen = Platziere<r500FunkMeldung>();
    EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty());
    EXPECT_EQ(gelesen->GetBezNr(), 0);
}

TEST_F(R500FunkMeldung, RecordHoldsDesignationTypeGroupAndTone)
{
    auto* meld = Platziere<r500FunkMeldung>();
    meld->GetMeldTyp().SetWert(2);
    meld->GetWarn().SetWert(1);
    meld->SetBez(1, 3, 2);
    meld->GetEntr().SetAusgang(16, true);
    std::vector<uint8_t> slot = r500test::Slot(*meld);
    EXPECT_EQ(slot[0x0C], 3 * 10 + 2 - 9);
    // 0xA2 combines the type 2 in the low bits, group 1 in bits 5 and 6 (0x20) and the warning
    // tone in bit 7 (0x80).
    EXPECT_EQ(slot[0x0D], 0xA2);
    // Output 16 is the top bit of the mask's high byte.
    EXPECT_EQ(slot[0x0F], 0x80);
    auto* gelesen = Platziere<r500FunkMeldung>();
    EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty());
    EXPECT_EQ(gelesen->GetBezGrp(), 1);
    EXPECT_EQ(gelesen->GetBezNr(), 3);
    EXPECT_EQ(gelesen->GetBezIdx(), 2);
    EXPECT_EQ(r500test::Slot(*gelesen), slot);

    struct Case {
        uint8_t byte0D;
        std::vector<std::string> meldungen;
    };
    // 0x62 carries group 3, which is out of range and reported. 0x42 carries group 2, which passes
    // the range check without a message. Both end in group 0.
    for (const Case& c :
         {Case{0x62, {"Adresse 0x010D: Bits 5-6 haben Wert 3, erlaubt 0 bis 2"}}, Case{0x42, {}}}) {
        slot[0x0D] = c.byte0D;
        auto* g = Platziere<r500FunkMeldung>();
        EXPECT_EQ(r500test::Lies(*g, slot), c.meldungen);
        EXPECT_EQ(g->GetBezGrp(), 0) << int(c.byte0D);
    }
    // Number 13 lies past the 12 general causes.
    slot[0x0D] = 0x02;
    // 13 * 10 - 9 is 121. The number is dropped to 0 without a message, unlike a bad group.
    slot[0x0C] = 13 * 10 - 9;
    auto* weit = Platziere<r500FunkMeldung>();
    EXPECT_TRUE(r500test::Lies(*weit, slot).empty());
    EXPECT_EQ(weit->GetBezNr(), 0);
}

TEST_F(R500FunkMeldung, ProjectElementWithoutTheMessagePin)
{
    auto* meld = Platziere<r500FunkMeldung>();
    meld->GetMeldTyp().SetWert(4);
    meld->SetBez(0, 7, 3);
    meld->GetEntr().SetAusgang(5, true);
    meld->GetLoe().SetQuelle(r500QuelleTyp::Eingang, 6, 0);
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    // A clone goes into the sheet, so the placed message keeps its own parent and can serve as the
    // reference below.
    d2aSmrtPtr<r500FunkMeldung> kopie(static_cast<r500FunkMeldung*>(meld->Clone(0)));
    sheet->Append(kopie.Get());
    const std::string text = r500test::SaveText(*sheet);
    EXPECT_EQ(text.find("<av name=\"Meld\""), std::string::npos) << text;
    d2aSmrtPtr<d2aCanvasObject> gelesen;
    ASSERT_TRUE(r500test::LoadText(text, gelesen));
    auto* block = wxDynamicCast(gelesen->GetChildObjectList()->front().Get(), r500FunkMeldung);
    ASSERT_TRUE(block);
    // The loaded block has not been given a controller yet; it gets one before its record is
    // written.
    block->SetRegler(rgl.Get());
    // Comparing whole records covers type, designation, output and input source at once.
    EXPECT_EQ(r500test::Slot(*block), r500test::Slot(*meld));
    EXPECT_EQ(block->GetBez(), meld->GetBez());
    EXPECT_EQ(block->GetChildObjectsCount(), 4u);
}

TEST_F(R500FunkMeldung, DocumentsTypeCauseToneAndOutputs)
{
    auto* meld = Platziere<r500FunkMeldung>();
    meld->GetMeldTyp().SetWert(1);
    meld->SetBez(0, 4, 0);
    meld->GetNEin().SetAusgang(2, true);
    const std::string doku = r500test::Doku(*meld);
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the text begins with this prefix.
    EXPECT_EQ(doku.rfind("Meldungstyp: Fehler\nMeldungsgruppe: Allgemein\nMeldungsursache: " +
                             meld->GetBez().utf8_string() + "\nWarnton: Nein\nEingangsvariable:\n",
                         0),
              0u)
        << doku;
    const std::string ende = "Ausgangsvariable:\n"
                             "    Normal Ein:\n        Ausgang: 2\n"
                             "    Dominant Ein:\n        Ausgang: Keiner\n"
                             "    Dominant Aus:\n        Ausgang: Keiner\n"
                             "    Störung entriegeln:\n        Ausgang: Keiner\n";
    EXPECT_EQ(doku.substr(doku.size() - ende.size()), ende) << doku;
}

TEST_F(R500FunkMeldung, DialogTypeDecidesTheDesignation)
{
    auto* meld = Platziere<r500FunkMeldung>();
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgMeldung*>(d);
        if (!dlg)
            return wxID_CANCEL;
        // A new message has type 0, and an unused message has neither tone nor designation to
        // choose.
        EXPECT_FALSE(dlg->GetWarnZeile()->IsEnabled());
        EXPECT_FALSE(dlg->GetBezBox()->GetBezCombo()->IsEnabled());
        r500test::Waehle(*dlg, dlg->GetTypZeile(), 3, r500DlgMeldung::IdTyp);
        EXPECT_TRUE(dlg->GetWarnZeile()->IsEnabled());
        EXPECT_TRUE(dlg->GetBezBox()->GetBezCombo()->IsEnabled());
        EXPECT_EQ(dlg->GetBezBox()->GetBezCombo()->GetCount(), 12u) << "the general causes";
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(meld));
    EXPECT_EQ(meld->GetMeldTyp().GetWert(), 3);
    Processor()->Undo();
    EXPECT_EQ(meld->GetMeldTyp().GetWert(), 0);

    // These values are set directly, not by command, and prepare a used message for the second
    // dialog.
    meld->GetMeldTyp().SetWert(2);
    meld->SetBez(0, 5, 1);
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgMeldung*>(d);
        if (!dlg)
            return wxID_CANCEL;
        // Choosing the type that is already set must not refill the designation box and lose its
        // selection.
        r500test::Waehle(*dlg, dlg->GetTypZeile(), 2, r500DlgMeldung::IdTyp);
        EXPECT_EQ(dlg->GetBezBox()->GetBezCombo()->GetSelection(), 5) << "the same type changes nothing";
        // Going back to type 0 locks the box at once, while the block itself is checked only after
        // the dialog was accepted.
        r500test::Waehle(*dlg, dlg->GetTypZeile(), 0, r500DlgMeldung::IdTyp);
        EXPECT_FALSE(dlg->GetBezBox()->GetBezCombo()->IsEnabled());
        EXPECT_EQ(dlg->GetTitle().utf8_string(), "Meldung - unbenutzt");
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(meld));
    EXPECT_EQ(meld->GetMeldTyp().GetWert(), 0);
    EXPECT_EQ(meld->GetBezNr(), 0) << "type 0 clears the designation";
    EXPECT_EQ(meld->GetBezIdx(), 0);
}

TEST_F(R500FunkMeldung, IdsAndNumbersFollowTheDrawing)
{
    Add();
    r500FunkMeldung* zwei = Add();
    Add();
    Add();
    EXPECT_EQ(IdsUndNummern(), (std::vector<int>{1, 12, 23, 34}));
    // The group holds the removal together with whatever it causes, so the single Undo below
    // brings back the message, its place and the old numbers.
    d2aCommandGroup* group = Processor()->CommandGroupStart("delete");
    EXPECT_TRUE(Processor()->Submit(new d2aCommand_ReleaseObject(Root(), zwei)));
    Processor()->CommandGroupEnd(group);
    EXPECT_EQ(IdsUndNummern(), (std::vector<int>{1, 22, 33})) << "numbers move up, ids stay";
    Processor()->Undo();
    EXPECT_EQ(IdsUndNummern(), (std::vector<int>{1, 12, 23, 34}));

    // With the hint at 254 and 254 taken the search goes on at 0.
    r500Meldungen& liste = rgl->m_Meldungen;
    // Moving the first message to 254 also frees id 0, which it held before. The search finds 254
    // taken, passes over 255, the value that marks a missing id, and arrives at 0; ids 1 to 3 are
    // still in use.
    liste.GetMeld(0)->SetFunkId(254);
    liste.SetNextId(254);
    r500FunkMeldung* neu = Add();
    EXPECT_EQ(neu->GetFunkId(), 0);
    EXPECT_EQ(neu->GetNr(), 5);
}

TEST_F(R500FunkMeldung, MessageAreasOfTheImage)
{
    for (int i = 0; i < 3; ++i)
        Add()->GetMeldTyp().SetWert(uint8_t(i + 1));
    // The ids take 8 bytes at the start, the eight records of 16 bytes follow from 0x10.
    std::vector<uint8_t> bytes(0x10 + 0x80, 0xFF);
    char* pos = reinterpret_cast<char*>(bytes.data());
    rgl->m_Meldungen.SchreibEepromIds(pos);
    // The writer moves the position past all eight id bytes, though only three messages exist.
    EXPECT_EQ(pos, reinterpret_cast<char*>(bytes.data()) + 8);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    pos = reinterpret_cast<char*>(bytes.data()) + 0x10;
    rgl->m_Meldungen.SchreibEeprom(pos);
    // Places without a message still get a full default record, the same unused one as above: 0x6F
    // is 111, and type 0 follows it.
    for (int i = 3; i < 8; ++i) {
        const size_t r = 0x10 + 16 * size_t(i);
        EXPECT_EQ(bytes[r], 0x00) << i;
        EXPECT_EQ(bytes[r + 1], 0x00) << "the default's enable input is off";
        EXPECT_EQ(bytes[r + 0x0C], 0x6F);
        EXPECT_EQ(bytes[r + 0x0D], 0x00);
    }
    // The first message's byte 0x0D holds just its type 1, with group 0 and no tone.
    EXPECT_EQ(bytes[0x10 + 0x0D], 0x01);

    std::vector<uint8_t> ganz(0x78, 0xFF);
    ganz[0x70] = 5;
    ganz[0x71] = 5;
    pelkotest::Image mitIds(ganz);
    const char* lies = mitIds.Start() + 0x70;
    // The ids are read before the records: this call replaces the three messages by eight, one for
    // each place, and the records then fill them. The second 5 is reported at its own address and
    // leaves its message with 255, that is, without an id.
    rgl->m_Meldungen.LiesEepromIds(mitIds.image, lies);
    EXPECT_EQ(mitIds.Errors(), (std::vector<std::string>{"Adresse 0x0071: MeldungsID 5 doppelt vergeben"}));
    ASSERT_EQ(rgl->m_Meldungen.GetAnz(), 8);
    EXPECT_EQ(rgl->m_Meldungen.GetMeld(0)->GetFunkId(), 5);
    EXPECT_EQ(rgl->m_Meldungen.GetMeld(1)->GetFunkId(), 255);
    EXPECT_EQ(rgl->m_Meldungen.GetMeld(7)->GetNr(), 8);
    pelkotest::Image records(std::vector<uint8_t>(bytes.begin() + 0x10, bytes.end()));
    const char* rec = records.Start();
    rgl->m_Meldungen.LiesEeprom(records.image, rec);
    EXPECT_EQ(rec, records.Start() + 0x80);
    EXPECT_EQ(static_cast<r500FunkMeldung*>(rgl->m_Meldungen.GetMeld(2))->GetMeldTyp().GetWert(), 3);
    rgl->m_Meldungen.GiveMeldValidID(rgl->m_Meldungen.GetMeld(1));
    // Ids 0 to 4 are free as well, so the search does not take the lowest one but goes on behind
    // the 5 that was read.
    EXPECT_EQ(rgl->m_Meldungen.GetMeld(1)->GetFunkId(), 6);
}

TEST_F(R500FunkMeldung, RearrangingCarriesTheDataLogging)
{
    Add();
    Add();
    Add();
    rgl->m_CanDatLog.m_Analog[0][0].SetQuelle(r500QuelleTyp::Meldung, 3, 0);
    rgl->m_CanDatLog.m_Analog[0][1].SetQuelle(r500QuelleTyp::Meldung, 1, 0);
    // Each entry names the old place, counted from 0, of the message that moves there. With {2, 0,
    // 1} the third message comes first, giving id 2 number 1, id 0 number 2 and id 1 number 3.
    EXPECT_TRUE(Processor()->Submit(new d2aCommand_r500RearrangeMelds(rgl.Get(), {2, 0, 1})));
    EXPECT_EQ(IdsUndNummern(), (std::vector<int>{21, 2, 13}));
    // The sources follow their messages: old number 3 is now 1, and old number 1 is now 2.
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][0].GetIndex(), 1);
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][1].GetIndex(), 2);
    Processor()->Undo();
    EXPECT_EQ(IdsUndNummern(), (std::vector<int>{1, 12, 23}));
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][0].GetIndex(), 3);
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][1].GetIndex(), 1);
}

TEST_F(R500FunkMeldung, DeletingAReferencedMessageIsOneUndoStep)
{
    Add();
    r500FunkMeldung* zwei = Add();
    Add();
    rgl->m_CanDatLog.m_Analog[0][0].SetQuelle(r500QuelleTyp::Meldung, 2, 0);
    rgl->m_CanDatLog.m_Analog[0][1].SetQuelle(r500QuelleTyp::Meldung, 3, 0);
    d2aCommandGroup* group = Processor()->CommandGroupStart("delete");
    EXPECT_TRUE(Processor()->Submit(new d2aCommand_ReleaseObject(Root(), zwei)));
    Processor()->CommandGroupEnd(group);
    // The source that named the deleted message is cleared, while the one that named number 3
    // moves to 2 with its message.
    EXPECT_FALSE(rgl->m_CanDatLog.m_Analog[0][0].HatQuelle());
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][1].GetIndex(), 2);
    // Messages have a list of their own and must not use up places among the functions.
    EXPECT_EQ(rgl->m_Funktionen.GetAnz(), 0) << "no function id was taken";
    // One Undo must restore both sources as well as the message.
    Processor()->Undo();
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][0].GetIndex(), 2);
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][1].GetIndex(), 3);
    EXPECT_EQ(rgl->m_Meldungen.GetAnz(), 3);
}

TEST_F(R500FunkMeldung, LoadedMessagesOutOfPlaceTakeTheFirstFreeNumber)
{
    // These pointers keep the messages alive for the whole test, independent of the list.
    d2aSmrtPtr<r500FunkMeldung> a = new r500FunkMeldung, b = new r500FunkMeldung, c = new r500FunkMeldung;
    a->SetNr(2);
    b->SetNr(2);
    c->SetNr(9);
    pelkotest::LogCapture log;
    // Message a keeps 2 because it comes first. For b that number is taken, so it gets 1, the
    // lowest free one. The 9 of c lies beyond three messages, and only 3 is left. Each of the two
    // moves logs a warning.
    rgl->m_Meldungen.MeldsLoaded({a.Get(), b.Get(), c.Get()});
    ASSERT_EQ(rgl->m_Meldungen.GetAnz(), 3);
    EXPECT_EQ(rgl->m_Meldungen.GetMeld(1), a.Get());
    EXPECT_EQ(b->GetNr(), 1);
    EXPECT_EQ(c->GetNr(), 3);
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 2u);
    // The list is emptied while a, b and c still exist; they end with this test body, before the
    // fixture's controller does.
    rgl->m_Meldungen.Clear();
}

} // namespace
