#include "common/CoveredPaintFilter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace
{

// A frame holding a panel that erases its background, which holds a canvas
// that paints every pixel itself at (10, 20) in the panel, 100 by 50 big.
struct CoverFixture : ::testing::Test {
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "f", wxPoint(0, 0), wxSize(400, 300));
        panel = new wxPanel(frame, wxID_ANY, wxPoint(5, 5), wxSize(300, 200));
        canvas = new wxWindow(panel, wxID_ANY, wxPoint(10, 20), wxSize(100, 50));
        canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    }
    void TearDown() override { frame->Destroy(); }
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxWindow* canvas = nullptr;
};

TEST_F(CoverFixture, OnlyABoxWhollyInsideAShownSelfPaintingDescendantIsCovered)
{
    struct Case {
        wxRect box;
        bool covered;
    } const cases[] = {
        {wxRect(15, 25, 100, 50), true},   // the canvas exactly, in frame coordinates
        {wxRect(40, 40, 10, 10), true},    // inside it
        {wxRect(14, 25, 100, 50), false},  // one column to the left of it
        {wxRect(40, 40, 90, 10), false},   // reaching out on the right
        {wxRect(200, 150, 10, 10), false}, // in the erasing panel only
        {wxRect(350, 250, 10, 10), false}, // in the frame only
        {wxRect(40, 40, 0, 0), false},     // nothing damaged
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoveredPaintFilter::IsCovered(frame, c.box), c.covered)
            << c.box.x << "," << c.box.y << " " << c.box.width << "x" << c.box.height;
    EXPECT_TRUE(CoveredPaintFilter::IsCovered(panel, wxRect(10, 20, 100, 50)));
    canvas->Hide();
    EXPECT_FALSE(CoveredPaintFilter::IsCovered(frame, wxRect(40, 40, 10, 10)))
        << "a hidden canvas paints nothing";
}

TEST_F(CoverFixture, FilterLeavesWithItsWindow)
{
    CoveredPaintFilter::Install(panel);
    EXPECT_NE(panel->GetEventHandler(), panel);
    bool seen = false;
    panel->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) {
        seen = seen || e.GetEventObject() == panel;
        e.Skip();
    });
    panel->Destroy(); // asserts if a pushed handler were still on it
    EXPECT_TRUE(seen) << "the window's own handlers still see its destruction";
}

} // namespace
