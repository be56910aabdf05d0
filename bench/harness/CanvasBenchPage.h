// A shown frame holding one canvas, one world unit a pixel with y growing
// downwards, and a tool controller over it, for benchmarks that drive a
// tool through the real event chain. Header only: the binaries that
// include it link the canvas.
#pragma once

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/app.h>
#include <wx/frame.h>

namespace pelkobench
{

struct CanvasBenchPage {
    wxFrame* frame;
    d2aCanvas* canvas;
    d2aSmrtPtr<d2aStToolContr> contr;

    CanvasBenchPage(int width, int height)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        frame->SetClientSize(width, height);
        canvas = new d2aCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(width, height));
        frame->Show();
        for (int i = 0; i < 5 && canvas->GetClientSize() != wxSize(width, height); ++i)
            wxYield();
        canvas->SetYaxis(false);
        canvas->SetMappingUpp(0, 0, 1, 1);
    }
    ~CanvasBenchPage()
    {
        contr->StopAllTools(true);
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    CanvasBenchPage(const CanvasBenchPage&) = delete;
    CanvasBenchPage& operator=(const CanvasBenchPage&) = delete;

    // Once the page is filled: the controller, and the first redraw done.
    void StartTools()
    {
        contr = new d2aStToolContr(canvas->GetDrawingPart());
        Idle();
    }
    void Send(wxEvent& event)
    {
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    void Mouse(wxEventType type, int x, int y, bool left)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetLeftDown(left);
        Send(event);
    }
    void Idle()
    {
        wxIdleEvent idle;
        Send(idle);
    }
};

} // namespace pelkobench
