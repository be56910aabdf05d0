// The preview of the library panel: a canvas that shows a copy of the
// element chosen in the library. A press in it arms a fresh copy of that
// element for placing, so that after one copy was placed the next one is
// prepared with one click. It edits nothing: the mouse, the wheel and the
// framework's signals end here.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>

class ZoPreviewCanvas : public d2aCanvas
{
public:
    ZoPreviewCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // Only for creation by class name: no window is made (a window needs
    // its parent); both scroll bars are asked for.
    ZoPreviewCanvas();

    bool ProcessEvent(wxEvent& event) override;

    // The element the preview stands for and the drawing kind it belongs to.
    d2aSmrtPtr<d2aCanvasObject> m_previewObject;
    d2aDrawingId m_previewDrawingId;

private:
    void ArmCopy();

    wxDECLARE_DYNAMIC_CLASS(ZoPreviewCanvas);
};
