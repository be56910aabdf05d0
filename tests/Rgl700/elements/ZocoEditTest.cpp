// The edit flow every record element shares: one undo step on "OK", the
// number kept on "OK, ohne Zuweisen", no trace on Cancel, nothing for a copy
// that may not be edited or has lost its element.
#include "Rgl700/elements/ZocoEdit.h"
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/elements/ZocoBefehl.h"
#include "Rgl700/functions/DataDlg.h"
#include "ZocoTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Holds the model, the two dialog steps and what they record. failWriteBack is set by a test
// before Edit(), while created and shown are read after it.
struct ZocoEdit : ::testing::Test {
    // Runs after each test and fails if something still holds a reference to the model, such as a
    // command or a dialog that was not released.
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    // A dialog with the no-assign button that stands for input 7 and makes
    // it digital.
    r700ZocoEditSchritte Schritte()
    {
        r700ZocoEditSchritte s;
        // Both steps capture the fixture, so they must not be used after it is gone. This one also
        // records which element the dialog was made for.
        s.create = [this](wxWindow* parent, Zoco& element) {
            created = &element;
            auto dlg = std::make_unique<r700DataDlg>(parent, true, false);
            dlg->SetRegler(regler.Get(), "Eingang");
            return dlg;
        };
        s.change = [this](r700DataDlg&, Zoco& element, Zoco& kopie, bool zuweisen) -> d2aCommand* {
            // Stands for a write-back that fails: without a command there is nothing to submit.
            if (failWriteBack)
                return nullptr;
            auto* neu = new std::vector<r700Eingang>(regler->m_Eingaenge);
            (*neu)[7].SetTyp(r700Eingang::Digital);
            // Without assignment the element's present number is kept, but input 7 has already
            // been made digital in the new list. The change to the data therefore holds in both
            // cases.
            const int nr = zuweisen ? 7 : element.GetNum();
            kopie.SetNumBez(nr, (*neu)[nr].GetBez());
            return new d2aCommand_r700ZocoEingang(static_cast<r700ZocoEingang*>(&element),
                                                  static_cast<r700ZocoEingang*>(&kopie), neu);
        };
        return s;
    }
    bool Edit(r700ZocoEingang* element, int code)
    {
        // The clone is told its original, which is how the edit finds the element to change; a
        // plain Clone(0) lacks that link.
        d2aSmrtPtr<r700ZocoEingang> editCopy(
            static_cast<r700ZocoEingang*>(element->Clone(d2aCanvasObject::CloneSetOriginal)));
        pelkotest::ModalAnswers answers;
        // The answer has to be queued before the edit starts, since the dialog is modal and would
        // otherwise find none.
        answers.Then(rgltest::Treibe(code));
        const bool result = r700EditZoco(*editCopy, Schritte());
        shown = answers.Shown();
        return result;
    }
    int32_t Typ7() const { return regler->m_Eingaenge[7].GetTyp().GetWert(); }

    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
    Zoco* created = nullptr;
    bool failWriteBack = false;
    size_t shown = 0;
};

TEST_F(ZocoEdit, OkBindsAndIsOneUndoStepNoAssignKeepsTheNumber)
{
    auto* element = rgltest::Platziere<r700ZocoEingang>(*regler, 3);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    ASSERT_TRUE(Edit(element, wxID_OK));
    // The dialog step is given the placed element and not the copy.
    EXPECT_EQ(created, element);
    EXPECT_TRUE(element->GetSelected());
    EXPECT_FALSE(element->GetEditing());
    EXPECT_EQ(element->GetNum(), 7);
    EXPECT_EQ(Typ7(), r700Eingang::Digital);
    ASSERT_EQ(processor->GetRootGroup()->GetCommands().size(), 1u);
    EXPECT_TRUE(
        processor->GetRootGroup()->GetCommands().front()->GetName().StartsWith("r700ZocoEingang edit"));
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(element->GetNum(), 3);
    EXPECT_EQ(Typ7(), r700Eingang::TypUnbenutzt);
    // Nothing is left to undo, so number and input list were changed by a single step.
    EXPECT_FALSE(processor->CanUndo());

    // Ends the dialog without assignment: the number stays 3, while input 7 still becomes digital
    // and can be undone.
    ASSERT_TRUE(Edit(element, wxID_NO));
    EXPECT_EQ(element->GetNum(), 3);
    EXPECT_EQ(Typ7(), r700Eingang::Digital);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(Typ7(), r700Eingang::TypUnbenutzt);
}

TEST_F(ZocoEdit, CancelAndAFailedWriteBackLeaveNoTrace)
{
    auto* element = rgltest::Platziere<r700ZocoEingang>(*regler, 3);
    for (bool fail : {false, true}) {
        failWriteBack = fail;
        // The result is true even though nothing was changed; it does not tell whether the edit
        // was accepted.
        EXPECT_TRUE(Edit(element, fail ? wxID_OK : wxID_CANCEL));
        EXPECT_EQ(shown, 1u);
        EXPECT_EQ(element->GetNum(), 3);
        EXPECT_EQ(Typ7(), r700Eingang::TypUnbenutzt);
        EXPECT_TRUE(regler->Processor()->GetRootGroup()->GetCommands().empty());
        EXPECT_FALSE(element->GetEditing());
    }
}

TEST_F(ZocoEdit, ACopyThatMayNotBeEditedOrHasLostItsElementOpensNothing)
{
    auto* element = rgltest::Platziere<r700ZocoEingang>(*regler, 3);
    d2aSmrtPtr<r700ZocoEingang> gesperrt(
        static_cast<r700ZocoEingang*>(element->Clone(d2aCanvasObject::CloneSetOriginal)));
    gesperrt->SetEditable(false);
    pelkotest::ModalAnswers answers;
    // A locked copy gives false, while the copy without an element below gives true. In neither
    // case is a dialog created.
    EXPECT_FALSE(r700EditZoco(*gesperrt, Schritte()));

    d2aSmrtPtr<r700ZocoEingang> ohne(static_cast<r700ZocoEingang*>(element->Clone(0)));
    pelkotest::ExpectAsserts asserts;
    EXPECT_TRUE(r700EditZoco(*ohne, Schritte()));
    EXPECT_TRUE(asserts.Saw("wxStaticCast() used incorrectly"));
    // Counts over both calls, as answers was set up before the first one.
    EXPECT_EQ(answers.Shown(), 0u);
    EXPECT_EQ(created, nullptr);
}

} // namespace
