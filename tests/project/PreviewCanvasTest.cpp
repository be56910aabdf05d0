// The library preview edits nothing: the wheel neither zooms nor scrolls,
// and presses and the framework's signals end in it.
#include "TestSupport.h"
#include "project/ZoPreviewCanvas.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aComEvent.h>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>

TEST(ZoPreviewCanvas, SwallowsTheMouseTheWheelAndTheSignals)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(200, 200));
    auto* preview =
        new ZoPreviewCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(150, 150), wxHSCROLL | wxVSCROLL);
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    preview->SetDrawing(drawing.Get());
    frame->Show();
    d2aDrawer2D* drawer = preview->GetDrawingPart()->GetDrawer2D();
    ASSERT_TRUE(drawer);
    const double x = drawer->GetVisibleMinX(), width = drawer->GetVisibleWidth();
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.m_controlDown = true;
    EXPECT_TRUE(preview->GetEventHandler()->ProcessEvent(wheel));
    wheel.m_controlDown = false;
    EXPECT_TRUE(preview->GetEventHandler()->ProcessEvent(wheel));
    EXPECT_EQ(drawer->GetVisibleMinX(), x);
    EXPECT_EQ(drawer->GetVisibleWidth(), width);
    // An empty preview arms nothing and takes the press all the same.
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    EXPECT_TRUE(preview->GetEventHandler()->ProcessEvent(press));
    d2aComEvent signal(drawing.Get(), d2aComEvent::sm_propertyChanged);
    EXPECT_TRUE(preview->GetEventHandler()->ProcessEvent(signal));
    preview->SetDrawing(nullptr);
    frame->Destroy();
    wxTheApp->Yield(true);
}

// Made by class name, the preview is a window not yet created: no parent,
// no toolkit window, both scroll bars asked for; it goes again at once.
TEST(ZoPreviewCanvas, IsMadeByClassNameWithoutAWindow)
{
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("ZoPreviewCanvas"));
    auto* preview = dynamic_cast<ZoPreviewCanvas*>(made.get());
    ASSERT_TRUE(preview);
    EXPECT_EQ(made->GetClassInfo()->GetClassName(), wxString("ZoPreviewCanvas"));
    EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(d2aCanvas)));
    EXPECT_FALSE(preview->GetHandle());
    EXPECT_FALSE(preview->GetParent());
    EXPECT_FALSE(preview->GetDrawingPart());
    EXPECT_EQ(preview->GetWindowStyleFlag() & (wxHSCROLL | wxVSCROLL), wxHSCROLL | wxVSCROLL);
    EXPECT_FALSE(preview->m_previewObject);
}
