// A project drawing part on a canvas in a frame of its own, showing a
// drawing with the grid of the project views: dotted grey (129, 129, 129)
// points every millimetre, doubled until they stand 5 pixels apart.
#pragma once

#include "model/ZoDrawing.h"
#include "project/ZoDrawingPart.h"

#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>

#include <wx/app.h>
#include <wx/frame.h>

struct GridPartScene {
    GridPartScene(ZoDrawing* drawing, const wxString& title)
        : frame(new wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(420, 320))),
          part(new ZoDrawingPart(400, 300)),
          canvas(new d2aCanvas(part.Get(), frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300)))
    {
        frame->Show();
        canvas->SetDrawing(drawing);
        part->SetShowObject(drawing->GetRootObject());
        part->SetGridStroke(d2aStroke(wxColour(129, 129, 129), 0, d2aSTROKE_DOT));
        part->SetGridSize(0);
        part->SetGridSpacing(100.0, 100.0);
        part->SetGridThreshold(5);
        part->SetGrid(true);
    }
    ~GridPartScene()
    {
        part->SetShowObject(nullptr);
        canvas->SetDrawing(nullptr);
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    GridPartScene(const GridPartScene&) = delete;
    GridPartScene& operator=(const GridPartScene&) = delete;

    wxFrame* frame;
    d2aSmrtPtr<ZoDrawingPart> part;
    d2aCanvas* canvas;
};
