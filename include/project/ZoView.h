// The view of a project document and the canvas window it is shown in: a
// canvas that is at the same time the view's display window. The canvas
// gets the program's fixed look: world units of a hundredth of a
// millimetre, a dotted 1 mm grid, the page grid as the scroll area, a grey
// background, and the wheel zooming about the mouse (Alt scrolls).
#pragma once

#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/general/d2aSmrtPtr.h>

class d2aView;
class d2aViewEvent;
class d2aCloseViewEvent;
class ZoDrawing;
class ZoDrawingPart;

class ZoView : public d2aCanvasView
{
    wxDECLARE_DYNAMIC_CLASS(ZoView);

public:
    ZoView() = default;

    // The page-by-page printout of the view's project drawing; its title is
    // the document's file name without folder and extension when the view
    // prints the file name.
    wxPrintout* OnCreatePrintout(std::uint16_t printKind, wxPageSetupDialogData* pageSetup) override;
};

class ZoViewCanvas : public d2aCanvas
{
    wxDECLARE_CLASS(ZoViewCanvas);
    wxDECLARE_EVENT_TABLE();

public:
    // Becomes the view's display window; the part shows the root of the
    // view's document's drawing until told otherwise.
    ZoViewCanvas(d2aView* view, ZoDrawingPart* part, wxWindow* parent, const wxSize& size);
    // The view may outlive its page: it must not keep this window.
    ~ZoViewCanvas() override;

    d2aView* GetView() const { return m_view.Get(); }

    // The scroll area of a project drawing: its page grid and 10 mm around.
    static void PageScrollArea(const ZoDrawing& drawing, double& minX, double& minY, double& maxX,
                               double& maxY);

    // Wheel: zoom about the mouse by 0.66 in and 1.5 out; with Alt scroll
    // by a step (with Ctrl by a page), horizontally with Shift.
    void OnMouseWheel(wxMouseEvent& event);
    // After every zoom or scroll a scroll step is a tenth of what shows.
    void OnMappingChanged(wxEvent& event);
    void OnActivateView(d2aViewEvent& event);
    void OnCloseView(d2aCloseViewEvent& event);
    void OnUpdateView(d2aViewEvent& event);
    // The document got another name: its tab shows it.
    void OnNameChanged(d2aViewEvent& event);

private:
    void BringProjectToFront();
    // An armed library element of this kind of drawing comes to the
    // pointer when the pointer is over the canvas.
    void TakePendingUnderPointer();
    // Gone with the view: a closed view may die before its page does.
    d2aAutoZeroPtr<d2aView> m_view;
};
