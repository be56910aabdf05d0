// A menu command after a dialog acts on the drawing the user works in, as it
// did before the dialog was opened.
#include "ProgramJourney.h"

#include "Rgl700/FunkVergleich/FunkVergleich.h"

#include "TestSupport.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

using programtest::ProgramDriver;

namespace
{

class DialogThenView : public programtest::ProgramJourney
{
protected:
    static double VisibleWidth(d2aDrawingPart& view)
    {
        const d2aDrawer2D* drawer = view.GetDrawer2D();
        return drawer->GetVisibleMaxX() - drawer->GetVisibleMinX();
    }
};

} // namespace

TEST_F(DialogThenView, MenuCommandsAfterADialogActOnTheView)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble middle = Middle();
    auto* block = Place<r700FunkVergleich>("Vergleichsfunktion", middle.m_x, middle.m_y);
    ASSERT_TRUE(block);
    d2aDrawingPart* view = m_drive.Part();
    ASSERT_EQ(d2aCanvasGlobals->GetActiveDrawingPart(), view);

    const int dialogs[] = {CmdMenu_Selected_SetTextChanges().GetId(), CmdMenu_Selected_SetExtStyle().GetId()};
    for (int answer : {wxID_CANCEL, wxID_OK})
        for (int dialog : dialogs) {
            SCOPED_TRACE(testing::Message() << "dialog " << dialog << " answered " << answer);
            // The user reaches the menu bar with the pointer, off the drawing.
            m_drive.LeaveDrawing();
            pelkotest::ModalAnswers answers;
            answers.Then(answer);
            Menu(dialog);
            ProgramDriver::Settle();
            EXPECT_EQ(answers.Shown(), 1u);
            EXPECT_EQ(d2aCanvasGlobals->GetActiveDrawingPart(), view);

            block->SetSelected(false);
            Menu(CmdMenu_Selected_SelectAll_NoUndo().GetId());
            EXPECT_TRUE(block->GetSelected()) << "select all missed the view";
            // Zoomed in first, so that showing the whole drawing changes
            // what the view shows.
            Menu(CmdMenu_ZoomIn2CondSelected().GetId());
            const double before = VisibleWidth(*view);
            Menu(CmdMenu_ZoomOut().GetId());
            ProgramDriver::Settle();
            EXPECT_NE(VisibleWidth(*view), before) << "the zoom missed the view";
        }
    CloseProjectUnsaved();
}
