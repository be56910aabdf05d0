// The blocks and elements of a drawing as the user reaches them: a click
// selects, a double click opens the dialog, and a dialog closed with Escape
// or Abbrechen leaves the project and its history as they were.
#include "GestureJourney.h"

#include "Rgl500/DataFunktionDlg.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/docview/d2aDocument.h>

#include <wx/dialog.h>

#include <gtest/gtest.h>

using programtest::HistoryState;
using programtest::ProgramDriver;

namespace
{

class DoubleClickEdit : public programtest::GestureJourney
{
};

// Type 0 of the new-project dialog is the older controller.
constexpr int Rgl500 = 0;

TEST_F(DoubleClickEdit, OlderControllerBlocksAnswerClicksAndDoubleClicks)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(Rgl500));
    const wxPoint2DDouble middle = Middle();
    for (const char* entry : {"Logikfunktion", "Heizkreisregler"}) {
        SCOPED_TRACE(entry);
        d2aCanvasObject* block = PlaceEntry(entry, middle);
        ASSERT_TRUE(block) << "not placed";
        const d2aBoundingBox box = block->GetBbox();
        // On its title and inside its body.
        const wxPoint2DDouble title(box.GetMinX() + 800, box.GetMinY() + 200);
        for (const wxPoint2DDouble& at : {title, CentreOf(*block)}) {
            m_drive.ClickAt(box.GetMaxX() + 3000, box.GetMaxY() + 3000);
            ASSERT_FALSE(block->GetSelected());
            ASSERT_TRUE(m_drive.ClickAt(at.m_x, at.m_y));
            EXPECT_TRUE(block->GetSelected()) << "a click did not select the block";
            std::string shown;
            EXPECT_EQ(DoubleClickAnswered(
                          at,
                          [&](wxDialog* dialog) {
                              shown = wxString(dialog->GetClassInfo()->GetClassName()).utf8_string();
                              EXPECT_TRUE(dynamic_cast<r500DlgFunktion*>(dialog)) << shown;
                              return int(wxID_CANCEL);
                          }),
                      1u)
                << "no dialog on a double click";
        }
        // Dragged by its body.
        const wxPoint2DDouble from = CentreOf(*block);
        ASSERT_TRUE(m_drive.DragFromTo(from.m_x, from.m_y, from.m_x + 2000, from.m_y + 1000));
        ProgramDriver::Settle();
        EXPECT_NEAR(CentreOf(*block).m_x, from.m_x + 2000, 300) << "the drag did not move the block";
        m_drive.Shot(std::string("r500-block-") + entry);
        const wxPoint2DDouble moved = CentreOf(*block);
        m_drive.ClickAt(moved.m_x, moved.m_y);
        m_drive.Key(WXK_DELETE);
        EXPECT_FALSE(OnDrawing(block)) << "Delete left the block";
    }
    CloseDeviceProject();
}

// A dialog opened by a double click and closed without OK: the project is
// as unmodified as before, the history has the same steps, what could be
// redone can still be redone, and the next undo takes back the user's last
// real step.
TEST_F(DoubleClickEdit, ACancelledDialogLeavesNoTrace)
{
    struct Case {
        int devType;
        const char* entry;
        bool escape;
    };
    const Case cases[] = {
        {1, "Vergleichsfunktion", true},
        {Rgl500, "Ausgang", true},
        {2, "Analogfunktion", false},
    };
    m_drive.Frame().Raise();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " of device type " << c.devType
                                        << (c.escape ? ", Escape" : ", Abbrechen"));
        ASSERT_TRUE(NewProjectWith(c.devType));
        const wxPoint2DDouble middle = Middle();
        d2aCanvasObject* element = PlaceEntry(c.entry, middle);
        ASSERT_TRUE(element) << "not placed";
        // A second one placed and taken back: there is a step to redo.
        d2aCanvasObject* second = PlaceEntry(c.entry, middle + wxPoint2DDouble(0, 8000));
        ASSERT_TRUE(second);
        KeyOnPaper('Z', wxMOD_CONTROL);
        ASSERT_FALSE(OnDrawing(second)) << "undo did not take the second one back";
        const HistoryState before = StateNow();
        ASSERT_TRUE(before.canRedo);

        EXPECT_EQ(DoubleClickAnswered(CentreOf(*element), c.escape ? Escape() : ClickCancel()), 1u)
            << "no dialog on a double click";
        ProgramDriver::Settle(20);
        EXPECT_EQ(StateNow(), before) << "the cancelled dialog left a trace";
        m_drive.Shot(std::string("cancelled-") + c.entry);

        // The next undo takes back the placing.
        KeyOnPaper('Z', wxMOD_CONTROL);
        EXPECT_FALSE(OnDrawing(element)) << "undo took back a step that could not be seen";
        CloseDeviceProject();
    }
}

} // namespace
