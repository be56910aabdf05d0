// The program's view connector: every project that is made or opened gets
// one tab in the main frame's controller notebook, holding the pages
// "Hydraulik" (the outside world with its devices) and "Programmierung"
// (the program drawing of the first controller, with the simulation tool
// bar of a current controller). Libraries get no tab.
#pragma once

#include <derav2a/docview/d2aViewConnector.h>
#include <derav2a/general/d2aSmrtPtr.h>

class AuiNotebookRegelungen;
class d2aCanvasObject;
class d2aView;
class Regler;
class ZoDocument;
class ZoDocumentViews;
class ZoDrawing;
class ZoDrawingPart;
class ZoViewCanvas;
class d2aStToolContr;
class wxFrame;
class wxWindow;

class ZoNotebookConnector : public d2aViewConnector
{
    wxDECLARE_DYNAMIC_CLASS(ZoNotebookConnector);
    wxDECLARE_EVENT_TABLE();

public:
    ZoNotebookConnector();

    // The frame and its controller notebook; without, the main frame's.
    void SetFrameAndNotebook(wxFrame* frame, AuiNotebookRegelungen* notebook);

    // The canvas of one page with the program's fixed look.
    ZoViewCanvas* CreateViewCanvas(d2aView* view, ZoDrawingPart* part, d2aCanvasObject* showObject,
                                   wxWindow* parent);

    // The handlers and switches every view's tool controller has, and the
    // symbol editor's too, so that tools behave alike in both.
    static void SetUpToolController(d2aStToolContr& tools);

    // Installs the master tool of every new view canvas; the canvas
    // editing room, which holds the master tools, sets it at start-up.
    using MasterToolMaker = void (*)(d2aStToolContr* controller);
    static void SetMasterToolMaker(MasterToolMaker maker);

    void OnPostCreateDocument(d2aTemplateEvent& event);
    void OnPostCreateView(d2aTemplateEvent& event);
    void OnDisConnectView(d2aTemplateEvent& event);

private:
    // The frame and notebook given, else those of the main frame.
    bool FindFrameAndNotebook();

    wxString m_pageName = "Not set";
    // The document notebook whose pages are being made; gone with it.
    wxWindow* m_documentViews = nullptr;
    d2aCanvasObject* m_showObject = nullptr;
    wxFrame* m_frame = nullptr;
    AuiNotebookRegelungen* m_notebook = nullptr;
    static MasterToolMaker s_masterToolMaker;
};

// The first controller of the outside world in child order, or none.
Regler* ZoGetFirstRegler(ZoDocument* document);
