// A double click of the tag-group master tool in modal dialog mode: the
// stroke and fill dialog on the object (or, with text, on the selection of
// its kind), and the extended text dialog on texts; each OK one undo step,
// Cancel leaving the drawing and the history as they were.
#include "MouseEditSupport.h"

#include <ModalDrive.h>
#include <TestSupport.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/dialogs/d2aDialogStyle.h>
#include <derav2a/canvas/src/dialogs/d2aStyleComboBoxes.h>
#include <derav2a/canvas/src/dialogs/fontdlg2.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>

#include <wx/tglbtn.h>

using mouseedit::EditToolFixture;

namespace
{

const wxColour lineRed(255, 0, 0);
const wxColour lineBlue(0, 0, 255);

// Holds a d2aMasterTagGroups3 that answers a double click with a modal dialog. It is both the top
// tool and the first tool on the stack, so the mouse events of the kit reach it.
class MasterStyleDialog : public EditToolFixture
{
protected:
    MasterStyleDialog()
    {
        m_master = new d2aMasterTagGroups3(Contr());
        m_master->SetDlgEdit(true);
        m_master->SetDlgModal(true);
        Contr()->SetTopTool(m_master.Get());
        Push(m_master.Get());
    }
    d2aRect* Block(const wxString& name, double x, double y)
    {
        d2aRect* rect = AddRect(name, x, y);
        // With generated pins, a hover over the block could offer a wire in place of the object.
        rect->SetGeneratePins(false);
        // Every block starts red, so a stroke that took the dialog's blue, or got its own back by
        // Undo, shows at once.
        rect->SetStroke(d2aStroke(lineRed, 1.0, d2aSTROKE_SOLID));
        return rect;
    }
    d2aText* Text(const wxString& content, bool selected)
    {
        auto* text = new d2aText(content);
        Drawing()->Append(text);
        // A known starting value, against which the tests see whether the text dialog changed the
        // alignment and whether Undo restored it.
        text->SetAlignment(9);
        text->SetSelected(selected);
        return text;
    }
    // The dialog of type D answered with the button after drive, for the
    // double click at (x, y).
    template <class D> void DoubleClickInto(double x, double y, std::function<void(D&)> drive, int button)
    {
        // The answer has to be queued before the double click, because a modal dialog runs inside
        // that call and returns only once it is closed.
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<D>(answers, drive, button);
        // The tool decides on the object under the mouse while hovering, so the move comes first.
        Kit().Move(x, y);
        Kit().DoubleClick(x, y);
        // Fails when no dialog of type D came up, in which case drive never ran and its own checks
        // were skipped.
        EXPECT_EQ(answers.Remaining(), 0u);
    }
    static void Blue(d2aDialogStyle& dialog) { dialog.GetColourBox()->SetColour(lineBlue); }

    d2aSmrtPtr<d2aMasterTagGroups3> m_master;
};

} // namespace

// Without the text option the dialog works on the double-clicked object alone. The other block is
// selected on purpose: it must stay red, though a selection edit would have turned it blue.
TEST_F(MasterStyleDialog, TheObjectAloneTakesTheDialogsStrokeAsOneStep)
{
    d2aRect* edited = Block("edited", 50, 50);
    d2aRect* other = Block("other", 150, 50);
    other->SetSelected(true);
    const std::size_t cursors = Cursors();
    bool noParent = false;
    DoubleClickInto<d2aDialogStyle>(
        60, 60,
        [&](d2aDialogStyle& dialog) {
            EXPECT_EQ(dialog.GetColourBox()->m_colour, lineRed);
            // Read while the dialog is alive and checked after it has closed.
            noParent = dialog.HasFlag(wxDIALOG_NO_PARENT);
            Blue(dialog);
        },
        wxID_OK);
    EXPECT_TRUE(noParent);
    EXPECT_EQ(edited->GetStroke().GetColour(), lineBlue);
    EXPECT_EQ(other->GetStroke().GetColour(), lineRed);
    EXPECT_EQ(Contr()->GetFirstTool(), m_master.Get());
    EXPECT_EQ(Cursors(), cursors);
    // Even an object the double click left unselected gets an undo step.
    ASSERT_EQ(History().size(), 1u);
    Processor()->Undo();
    EXPECT_EQ(edited->GetStroke().GetColour(), lineRed);
    // A second step left over here would mean that the dialog had submitted more than one command.
    EXPECT_FALSE(Processor()->CanUndo());

    // Undo has restored red by now, so blue appearing after Cancel could come only from this
    // second dialog.
    DoubleClickInto<d2aDialogStyle>(60, 60, Blue, wxID_CANCEL);
    EXPECT_EQ(edited->GetStroke().GetColour(), lineRed);
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(MasterStyleDialog, WithTextTheSelectionOfTheObjectsKindIsEdited)
{
    m_master->SetDlgWithText(true);
    d2aRect* a = Block("a", 50, 50);
    d2aRect* b = Block("b", 150, 50);
    d2aRect* unselected = Block("c", 250, 50);
    d2aText* text = Text("t", true);
    a->SetSelected(true);
    b->SetSelected(true);
    // As a double click on a selected object, which keeps the selection.
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<d2aDialogStyle>(answers, Blue, wxID_OK);
    // Called directly, since a real double click would also run the click handling that changes
    // the selection before the dialog opens.
    m_master->EditStyleOrHandles(a, false, false);
    EXPECT_EQ(answers.Remaining(), 0u);
    EXPECT_EQ(a->GetStroke().GetColour(), lineBlue);
    EXPECT_EQ(b->GetStroke().GetColour(), lineBlue);
    EXPECT_EQ(unselected->GetStroke().GetColour(), lineRed);
    // The text is selected too but is of another kind than the double-clicked rectangle, so the
    // stroke passes it by.
    EXPECT_NE(text->GetStroke().GetColour(), lineBlue);
    EXPECT_TRUE(a->GetSelected() && b->GetSelected() && text->GetSelected());
    // GetBin2 is a mark on the object that must not survive the edit, or a later command could
    // pick up stale objects.
    for (d2aCanvasObject* shape : Shapes())
        EXPECT_FALSE(shape->GetBin2());
    EXPECT_EQ(History().size(), 1u);
}

// The double-clicked text is not selected, yet it is edited together with the selected one. The
// unselected third text keeps alignment 9.
TEST_F(MasterStyleDialog, WithTextATextGetsTheTextDialogAndBothCommandsInOneGroup)
{
    m_master->SetDlgWithText(true);
    d2aText* edited = Text("edited", false);
    d2aText* selected = Text("selected", true);
    d2aText* left = Text("left", false);
    d2aRect* rect = Block("r", 50, 50);
    rect->SetSelected(true);
    const std::size_t cursors = Cursors();
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<d2aTextPropDlgExt>(
        answers,
        [](d2aTextPropDlgExt& dialog) { pelkotest::Choose(dialog.GetAnchor(6013), wxEVT_TOGGLEBUTTON); },
        wxID_OK);
    m_master->EditStyleOrHandles(edited, false, false);
    EXPECT_EQ(answers.Remaining(), 0u);
    EXPECT_EQ(edited->GetAlignment(), wxBASELINE_CONTRA);
    EXPECT_EQ(selected->GetAlignment(), wxBASELINE_CONTRA);
    EXPECT_EQ(left->GetAlignment(), 9);
    // The edited text's selection is given back; the wait cursor is gone.
    EXPECT_FALSE(edited->GetSelected());
    EXPECT_EQ(Cursors(), cursors);
    // One history entry holding two command names is one group, which is why a single Undo below
    // brings both texts back to 9.
    EXPECT_EQ(History(), std::vector<wxString>{"SetFillStrokeExtMask SetTextChangesMask"});
    Processor()->Undo();
    EXPECT_EQ(edited->GetAlignment(), 9);
    EXPECT_EQ(selected->GetAlignment(), 9);
}

// Opening the shared dialog changes nothing by itself: the block stays red and there is no step to
// undo.
TEST_F(MasterStyleDialog, WithoutModalTheSharedDialogIsShownAndNothingChanges)
{
    m_master->SetDlgModal(false);
    d2aRect* edited = Block("edited", 50, 50);
    pelkotest::ModalAnswers answers;
    Kit().Move(60, 60);
    Kit().DoubleClick(60, 60);
    EXPECT_EQ(edited->GetStroke().GetColour(), lineRed);
    EXPECT_FALSE(Processor()->CanUndo());
    const wxWindow* shared = d2aSharedDialogs::Get(d2aSharedDialog::Style);
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->IsShown());
    // The shared dialog is kept in a static slot that outlives this fixture. It is hidden and the
    // slot emptied, so that the next test starts without it.
    Processor()->ShowDlgStyle(false);
    d2aSharedDialogs::Set(d2aSharedDialog::Style, nullptr);
}

// Setting a text style on the habitat acts on selected texts at once. The selected rectangle keeps
// its fill and the unselected text keeps its fill and size.
TEST_F(MasterStyleDialog, TheHabitatsTextStyleReachesTheSelectedTextsOnly)
{
    d2aText* selected = Text("selected", true);
    selected->SetAlignment(0x26);
    d2aText* left = Text("left", false);
    d2aRect* rect = Block("r", 50, 50);
    rect->SetSelected(true);
    const d2aFill rectFill = rect->GetFill();
    const double size = selected->GetFont().GetSize();
    Habitat()->SetTextFill(d2aFill(lineBlue, d2aFILL_SOLID));
    EXPECT_EQ(selected->GetFill().GetColour(), lineBlue);
    EXPECT_FALSE(left->GetFill().GetColour() == lineBlue);
    EXPECT_TRUE(rect->GetFill().IsSameAs(rectFill));
    // Starts from the text's present font and changes just the size, so that the size is the one
    // thing that can differ afterwards.
    d2aFont bigger = selected->GetFont();
    bigger.SetSize(size * 2);
    Habitat()->SetTextFont(bigger);
    EXPECT_DOUBLE_EQ(selected->GetFont().GetSize(), size * 2);
    // A new font must not reset the alignment, which was set to an uncommon value above to make
    // that visible.
    EXPECT_EQ(selected->GetAlignment(), 0x26);
    EXPECT_DOUBLE_EQ(left->GetFont().GetSize(), size);
    // One step for the fill and one for the font, so the Undo below takes back the font alone.
    EXPECT_EQ(History().size(), 2u);
    for (d2aCanvasObject* shape : Shapes())
        EXPECT_FALSE(shape->GetBin2());
    Processor()->Undo();
    EXPECT_DOUBLE_EQ(selected->GetFont().GetSize(), size);
}
