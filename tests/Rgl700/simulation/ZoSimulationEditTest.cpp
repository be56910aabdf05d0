// Where the simulation value popups go: beside the mouse, kept on the
// screen.
#include "Rgl700/simulation/ZoSimulationEdit.h"

#include <gtest/gtest.h>
#include <wx/display.h>

namespace
{

class ZoSimulationEditProbe : public ZoSimulationEdit
{
public:
    void ApplySimValues() override { ++applied; }
    int applied = 0;
};

} // namespace

TEST(ZoSimulationEdit, PlacedByItsFlagsInsideTheArea)
{
    const wxRect area(0, 0, 1000, 800);
    const wxSize size(100, 40);
    struct Row {
        wxPoint anchor;
        int flags;
        wxPoint expected;
    };
    const Row rows[] = {
        {{500, 400}, 0, {500, 400}},
        {{500, 400}, wxALIGN_CENTER_HORIZONTAL, {450, 400}},
        {{500, 400}, wxALIGN_RIGHT | wxALIGN_BOTTOM, {400, 360}},
        {{500, 400}, wxALIGN_CENTER_VERTICAL, {500, 380}},
        // Pushed back inside at the right and bottom edges, then the top
        // and left.
        {{950, 790}, 0, {900, 760}},
        {{10, 10}, wxALIGN_RIGHT | wxALIGN_BOTTOM, {0, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ZoSimulationEdit::AdjustedPosition(row.anchor, size, row.flags, &area), row.expected)
            << row.anchor.x << "," << row.anchor.y << " flags " << row.flags;
    // A popup larger than the area keeps its top-left corner in it.
    EXPECT_EQ(ZoSimulationEdit::AdjustedPosition({500, 400}, wxSize(2000, 900), 0, &area), wxPoint(0, 0));
}

TEST(ZoSimulationEdit, ABorderlessPopupThatKeepsItsEvents)
{
    auto* popup = new ZoSimulationEditProbe;
    d2aSmrtPtr<ZoSimDisplayObject> display = new ZoSimDisplayObject;
    ASSERT_TRUE(popup->Create(display.Get(), nullptr, wxDefaultPosition));
    EXPECT_EQ(popup->GetDisplayObject(), display.Get());
    EXPECT_EQ(popup->GetTitle(), "Simulation Edit");
    EXPECT_TRUE(popup->GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
    EXPECT_TRUE(popup->HasFlag(wxBORDER_NONE));
    popup->SetSize(120, 30);
    const wxRect area = wxDisplay(0u).GetClientArea();
    popup->SetPositionAdjusted(area.GetBottomRight(), 0);
    EXPECT_EQ(popup->GetPosition(), wxPoint(area.GetRight() + 1 - 120, area.GetBottom() + 1 - 30));
    popup->Destroy();
    // Gone now, with its hold on the display, not at some later idle time.
    wxTheApp->ProcessIdle();
}
