// A canvas document shown in a canvas window as the current view of a
// central canvas processor, which stands in for the program's for as long
// as the object lives. Header only: for the tests that link the editor.
#pragma once

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/frame.h>

namespace pelkotest
{

struct CurrentCanvasView {
    explicit CurrentCanvasView(const char* title)
        : saved(TheDocviewGlobal->GetDocviewCommandProcessor()),
          central(new d2aCentralCanvasCommandProcessor), document(new d2aCanvasDocument),
          view(new d2aCanvasView)
    {
        TheDocviewGlobal->SetDocviewCommandProcessor(central.Get());
        TheGeneralGlobal->ClearErrors();
        frame = new wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(300, 300));
        canvas = new d2aCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
        canvas->SetDrawing(document->GetDrawing());
        central->AddDocument(document.Get());
        view->SetDocument(document.Get());
        view->SetDisplayWindow(canvas);
        central->SetCurrentView(view.Get());
    }
    ~CurrentCanvasView()
    {
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        // What a test changed in the document must not make closing ask.
        document->Modify(false);
        view->SetDisplayWindow(nullptr);
        view->Close(true);
        central->SetCurrentView(nullptr);
        central->RemoveDocument(document.Get());
        frame->Destroy();
        TheDocviewGlobal->SetDocviewCommandProcessor(saved.Get());
        TheGeneralGlobal->ClearErrors();
    }
    CurrentCanvasView(const CurrentCanvasView&) = delete;
    CurrentCanvasView& operator=(const CurrentCanvasView&) = delete;

    d2aCanvasObject* Root() const { return document->GetDrawing()->GetRootObject(); }

    d2aSmrtPtr<d2aDocumentCommandProcessor> saved;
    d2aSmrtPtr<d2aCentralCanvasCommandProcessor> central;
    d2aSmrtPtr<d2aCanvasDocument> document;
    d2aSmrtPtr<d2aCanvasView> view;
    wxFrame* frame;
    d2aCanvas* canvas;
};

} // namespace pelkotest
