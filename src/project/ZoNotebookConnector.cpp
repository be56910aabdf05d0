/*
 * Puts an opened document into the main window's notebook and takes its views down again. Creating
 * a document adds one outer page and then asks for two views, one per inner page; the creation
 * event of each view builds the drawing part, canvas and tool controller and adds the inner page.
 * The two handlers talk through members: the outer page and the page name must be set before a
 * view is created, and the object to show is cleared after each view. Detaching stops the tools,
 * releases the drawing and closes the view.
 */
#include "project/ZoNotebookConnector.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/simulation/SimToolBar.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "project/AuiNotebookRegelungen.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoToolEvtHandler.h"
#include "project/ZoView.h"
#include "shell/FrameApp.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/docview/d2aView.h>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/wupdlock.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZoNotebookConnector, d2aViewConnector);

// clang-format off
wxBEGIN_EVENT_TABLE(ZoNotebookConnector, d2aViewConnector)
    EVT_D2A_TEMPLATE(d2aEVT_TEMPLATE_DOC_CREATED, ZoNotebookConnector::OnPostCreateDocument)
    EVT_D2A_TEMPLATE(d2aEVT_TEMPLATE_VIEW_CREATED, ZoNotebookConnector::OnPostCreateView)
    EVT_D2A_TEMPLATE(d2aEVT_TEMPLATE_VIEW_DETACH, ZoNotebookConnector::OnDisConnectView)
wxEND_EVENT_TABLE();
// clang-format on

Regler* ZoGetFirstRegler(ZoDocument* document)
{
    ZoDrawing* outside = ZoGetOutsideWorldDrawing(document);
    d2aCanvasObject* root = outside ? outside->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return nullptr;
    // List order decides which controller is first; children with GetRelease() set are passed
    // over. The result is null if no child qualifies.
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (auto* regler = wxDynamicCast(child.Get(), Regler); regler && !regler->GetRelease())
            return regler;
    return nullptr;
}

ZoNotebookConnector::ZoNotebookConnector() = default;

void ZoNotebookConnector::SetFrameAndNotebook(wxFrame* frame, AuiNotebookRegelungen* notebook)
{
    m_frame = frame;
    m_notebook = notebook;
}

bool ZoNotebookConnector::FindFrameAndNotebook()
{
    // Looks the notebook up only while none is known, so a pair given by SetFrameAndNotebook is
    // kept. If the frame's notebook is of another kind the cast gives null, the result is false
    // and the next call tries again.
    if (!m_notebook)
        if (FrameApp* frame = ZoGetFrameApp()) {
            m_frame = frame;
            m_notebook = dynamic_cast<AuiNotebookRegelungen*>(frame->GetNotebookRegelungen());
        }
    return m_notebook != nullptr;
}

void ZoNotebookConnector::OnPostCreateDocument(d2aTemplateEvent& event)
{
    d2aDocument* base = event.GetDocument();
    if (!base)
        return;
    // The title is the bare file name, without folder and extension. Libraries get it too,
    // although they get no page below.
    base->SetTitle(base->GetFilename().GetName(), false);
    auto* document = wxDynamicCast(base, ZoDocument);
    wxASSERT_MSG(document, "wxStaticCast() used incorrectly");
    if (!document || document->IsLibrary() || !FindFrameAndNotebook())
        return;
    // Holds back repainting of the frame until the handler returns, while several pages are added.
    wxWindowUpdateLocker frozen(m_frame);
    auto* views = new ZoDocumentViews(m_notebook, document);
    // Must be set before the first CreateView below: OnPostCreateView adds its page to this
    // notebook and returns early without it.
    m_documentViews = views;
    m_notebook->AddPage(views, document->GetPrintableName(), true);
    m_notebook->SetPageToolTip(m_notebook->GetPageIndex(views), document->GetFilename().GetFullPath());
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    for (const wxString& page : {wxGetTranslation("Hydraulik"), wxGetTranslation("Programmierung")}) {
        d2aViewTemplate* chosen =
            processor ? processor->ChooseViewTemplate(document, ViewTemplatesInUse(), wxString(), true,
                                                      event.GetTemplateMask())
                      : nullptr;
        // The template is chosen from the same arguments for both pages, so a miss on one ends the
        // loop instead of logging the same message twice.
        if (!chosen) {
            wxLogMessage(_("No view available for this document in ZoNotebookConnector"));
            break;
        }
        // Tells OnPostCreateView which of the two pages the coming view is for; it is read there
        // while the view is being created.
        m_pageName = page;
        d2aView* view = chosen->CreateView(document, event.GetFlags());
        event.SetView(view);
        if (!view)
            wxLogMessage(_("ZoNotebookConnector no view was created"));
    }
    m_notebook->GiveKeyboardToShownDrawing();
}

void ZoNotebookConnector::OnPostCreateView(d2aTemplateEvent& event)
{
    auto* view = wxDynamicCast(event.GetView(), d2aCanvasView);
    if (!view) {
        wxLogWarning(_("document was created, but no view available"));
        return;
    }
    auto* document = wxDynamicCast(view->GetDocument(), ZoDocument);
    wxASSERT_MSG(document, "wxStaticCast() used incorrectly");
    if (!document || !m_documentViews || !FindFrameAndNotebook())
        return;
    ZoDrawing* outside = ZoGetOutsideWorldDrawing(document);
    Regler* first = ZoGetFirstRegler(document);
    // The page is recognised by its translated name, so these keys must stay the same as those in
    // OnPostCreateDocument. A differing text would show the document's default object instead.
    const bool hydraulik = m_pageName == wxGetTranslation("Hydraulik");
    const bool programmierung = m_pageName == wxGetTranslation("Programmierung");
    // An object already set wins. Otherwise the document's own shown object, or the root of its
    // drawing, is the fallback; the first page prefers the outside world drawing and the second
    // the drawing of the first controller.
    if (!m_showObject) {
        m_showObject = document->GetShow() ? document->GetShow() : document->GetDrawing()->GetRootObject();
        if (hydraulik && outside)
            m_showObject = outside->GetRootObject();
        else if (programmierung && first && first->GetDrawing())
            m_showObject = first->GetDrawing()->GetRootObject();
    }
    // A frame that has no area yet still gives a part of at least 10 x 10: a client size of 0 x
    // 300 becomes 10 x 300.
    const wxSize size = m_frame->GetClientSize();
    auto* part = new ZoDrawingPart(std::max(size.x, 10), std::max(size.y, 10));
    part->SetShowOrigin(false);
    if (auto* frame = dynamic_cast<FrameApp*>(m_frame))
        frame->HearDrawingPart(*part);
    // Stays null both for a document without a controller and for one of another kind; such pages
    // get the plain canvas without a panel.
    auto* q9 = wxDynamicCast(first, ReglerQ9);
    auto* notebook = static_cast<ZoDocumentViews*>(m_documentViews);
    // The canvas takes all spare height (proportion 1) and the tool bar keeps its own. Both are
    // children of the panel, and the panel is what becomes the page.
    if (q9 && programmierung) {
        auto* panel = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        sizer->Add(CreateViewCanvas(view, part, m_showObject, panel), 1, wxEXPAND);
        // The simulation's own tool bar: a run started from the main window
        // needs it, and it shows the run's clock and values.
        sizer->Add(q9->GetSimulation().CreateSimToolbar(panel), 0, wxEXPAND, panel->FromDIP(5));
        panel->Layout();
        sizer->Fit(panel);
        notebook->AddPage(panel, m_pageName, true);
    } else {
        notebook->AddPage(CreateViewCanvas(view, part, m_showObject, notebook), m_pageName, true);
    }
    // The part has its drawing only since CreateViewCanvas attached it, so this can't move further
    // up.
    auto* shown = wxDynamicCast(part->GetDrawing(), ZoDrawing);
    wxASSERT_MSG(shown, "wxStaticCast() used incorrectly");
    if (shown && shown->GetCanvasCommandProcessor())
        shown->GetCanvasCommandProcessor()->SetMenuStrings();
    view->Update(0, nullptr);
    // Cleared so that the next view picks its own object; otherwise the second page would show
    // that of the first.
    m_showObject = nullptr;
}

void ZoNotebookConnector::OnDisConnectView(d2aTemplateEvent& event)
{
    // The smart pointer keeps the view alive to the end of the handler, even if closing it drops
    // other references.
    d2aSmrtPtr<d2aView> view = event.GetView();
    if (!view)
        return;
    auto* canvas = dynamic_cast<d2aCanvas*>(view->GetDisplayWindow());
    d2aDrawingPart* part = canvas ? canvas->GetDrawingPart() : nullptr;
    // Tools are stopped while the canvas still has its drawing, before either branch below takes
    // anything away.
    if (part && part->GetCanvasToolContr())
        part->GetCanvasToolContr()->StopAllTools(true);
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    // While the program exits the canvas keeps its drawing and the view its window; only the shown
    // object is let go.
    if (processor && processor->IsExiting()) {
        if (part)
            part->SetShowObject(nullptr);
    } else if (canvas) {
        // The tab goes; its canvas lets go of the drawing first.
        canvas->SetDrawing(nullptr);
        // Cuts the link to the canvas before the view is closed below.
        view->SetDisplayWindow(nullptr);
    }
    view->Close(true);
}

ZoNotebookConnector::MasterToolMaker ZoNotebookConnector::s_masterToolMaker = nullptr;

// Shared by all connectors and empty until set. The maker is called once for each new canvas, so
// it affects only canvases created after this call.
void ZoNotebookConnector::SetMasterToolMaker(MasterToolMaker maker)
{
    s_masterToolMaker = maker;
}

void ZoNotebookConnector::SetUpToolController(d2aStToolContr& tools)
{
    // The handler is bound to this controller, so each controller gets a new one. Its options are
    // set before it is installed as the default.
    auto* handler = new ZoToolEvtHandler(&tools);
    handler->SetOptions(ZoToolEvtHandler::StyleOnPop | ZoToolEvtHandler::StyleOnPush |
                        ZoToolEvtHandler::StyleOfNewObject);
    tools.SetDefaultToolEventHandler(handler);
    tools.SetFixedStyleEventHandler(new d2aStToolFixedToolStyleEvtHandler(&tools));
    tools.SetSnap(true);
    tools.SetCoordinateFormat("%6.1f");
    // The zoom tool, first on the stack whenever no other tool is.
    if (d2aZoomTool* zoom = tools.GetZoomTool())
        zoom->SetAnnotation(false);
    // What a drag moved or placed is selected afterwards, and the selection
    // is undone with the drag.
    tools.SetSelectNewObjects(true);
    tools.SetRecordSelection(true);
    // The view's own keys, menu and pushes are the program's.
    tools.SetSwitches(tools.GetSwitches() | d2aStToolContr::IgnoreKeys | d2aStToolContr::NoPopupMenu |
                      d2aStToolContr::NoMouseModeTools);
}

// Builds and configures the canvas for one view and returns it for the caller to place in a page.
// The drawing has to be attached before the scroll area is worked out, since that area comes from
// the drawing's pages. Without a frame the canvas starts at 400 x 300.
ZoViewCanvas* ZoNotebookConnector::CreateViewCanvas(d2aView* view, ZoDrawingPart* part,
                                                    d2aCanvasObject* showObject, wxWindow* parent)
{
    wxASSERT_MSG(view && wxDynamicCast(view->GetDocument(), ZoDocument), "wxStaticCast() used incorrectly");
    const wxSize size = m_frame ? m_frame->GetClientSize() : wxSize(400, 300);
    auto* canvas = new ZoViewCanvas(view, part, parent, size);
    d2aDrawer2D* drawer = part->GetDrawer2D();
    // Mapping events are held until ResumeMappingEvents near the end, so the scale and scroll
    // settings in between don't each send their own. A return added in between would leave them
    // held.
    drawer->HoldMappingEvents();
    drawer->SetSplineAberration(1000.0);
    drawer->SetFontHeightThreshold(100);
    d2aSetFreetypeLoadFlags(32);
    // An object without a root leaves the canvas without a drawing; the scroll area is then not
    // set and the check further down asserts in debug builds.
    if (showObject && showObject->GetRoot()) {
        canvas->SetDrawing(showObject->GetRoot());
        part->SetShowObject(showObject);
    }
    // A larger window shows more of the drawing at the same scale.
    canvas->SetKeepScaleOnResize(false);
    part->SetBorder(25);
    canvas->SetScrollbars(20, 20, 50, 50, 0, 0);
    // Two thousandths of a millimetre a pixel: deeper zoom shows nothing new.
    part->SetMinimumUpp(0.2);
    canvas->SetLimitToScrollMaximum(true);
    if (auto* drawing = wxDynamicCast(part->GetDrawing(), ZoDrawing)) {
        double minX, minY, maxX, maxY;
        // Fills in the four limits. They bound the scrolling as corners, while the mapping call
        // below wants an origin and an extent, hence the differences.
        ZoViewCanvas::PageScrollArea(*drawing, minX, minY, maxX, maxY);
        canvas->SetScrollMaximum(minX, minY, maxX, maxY);
        // A new page opens showing its whole page grid.
        canvas->SetMappingWidthHeight(minX, minY, maxX - minX, maxY - minY);
    } else {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    }
    canvas->SetScrollStepX(10);
    canvas->SetScrollStepY(10);
    canvas->SetBackgroundFill(d2aFill(wxColour(220, 220, 220), d2aFILL_SOLID));
    part->SetGridStroke(d2aStroke(wxColour(129, 129, 129), 0, d2aSTROKE_DOT));
    part->SetGridSize(0);
    part->SetGridSpacing(100.0, 100.0);
    part->SetGrid(true);
    part->SetGridAtFront(false);
    part->SetGridThreshold(5);
    canvas->SetCursor(wxCursor(wxCURSOR_PENCIL));
    canvas->ClearBackground();
    // The controller is made for the part, and OnDisConnectView finds it again through the part to
    // stop its tools.
    auto* tools = new d2aStToolContr(part, m_frame);
    SetUpToolController(*tools);
    drawer->ResumeMappingEvents();
    // Runs last, so the maker receives a controller that already has its handlers and switches and
    // may change them.
    if (s_masterToolMaker)
        s_masterToolMaker(tools);
    return canvas;
}
