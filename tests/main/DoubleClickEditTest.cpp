// The blocks and elements of a drawing as the user reaches them: a click
// selects and a double click opens the dialog.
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
            EXPECT_EQ(DoubleClickAnswered(at,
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

} // namespace
