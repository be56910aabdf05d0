#include "project/AuiNotebookRegelungen.h"

#include "project/ZoView.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/docview/d2aView.h>

#include <wx/clipbrd.h>

#include <functional>

namespace
{

d2aToolContr* ZoToolsOfView(d2aView* view)
{
    auto* canvas = view ? dynamic_cast<d2aCanvas*>(view->GetDisplayWindow()) : nullptr;
    d2aDrawingPart* part = canvas ? canvas->GetDrawingPart() : nullptr;
    return part ? part->GetCanvasToolContr() : nullptr;
}

// A view shown again gets its default tool back: leaving it stopped all of
// its tools, the default one too.
void ZoRestartTools(d2aView* view)
{
    if (d2aToolContr* tools = ZoToolsOfView(view))
        tools->ReStart();
}

// The keys go to the drawing of a tab chosen: the focus left on the tab
// strip, or on a page no longer shown, the drawing's own keys (Delete, the
// arrows) did nothing until a click into it. Moved once the notebook has
// handled the click on its tab, and only from within the notebook: a
// dialog or another pane keeps the focus.
void ZoFocusShownView(wxAuiNotebook& notebook, const std::function<d2aView*()>& shown)
{
    notebook.CallAfter([&notebook, shown] {
        d2aView* view = shown();
        auto* window = view ? dynamic_cast<wxWindow*>(view->GetDisplayWindow()) : nullptr;
        wxWindow* focus = wxWindow::FindFocus();
        if (window && window->IsShownOnScreen() && focus != window &&
            (!focus || notebook.IsDescendant(focus)))
            window->SetFocus();
    });
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(AuiNotebookRegelungen, wxAuiNotebook);

ZoDocumentViews::ZoDocumentViews(wxWindow* parent, d2aDocument* document)
    : wxAuiNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                    wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                        wxAUI_NB_WINDOWLIST_BUTTON | wxNO_BORDER),
      m_document(document)
{
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, &ZoDocumentViews::OnPageChanging, this);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &ZoDocumentViews::OnPageChanged, this);
}

d2aView* ZoDocumentViews::GetShownView() const
{
    const int selected = GetSelection();
    return selected < 0 ? nullptr : ViewOfPage(GetPage(size_t(selected)));
}

void ZoDocumentViews::OnPageChanging(wxAuiNotebookEvent& event)
{
    if (event.GetEventObject() == this) {
        const int old = event.GetOldSelection(), next = event.GetSelection();
        if (old >= 0 && size_t(old) < GetPageCount())
            if (d2aToolContr* tools = ZoToolsOfView(ViewOfPage(GetPage(size_t(old)))))
                tools->StopAllTools(true);
        if (next >= 0 && size_t(next) < GetPageCount())
            ZoRestartTools(ViewOfPage(GetPage(size_t(next))));
        // Switching the views of one project is no concern of the project
        // notebook.
        event.StopPropagation();
    }
    event.Skip();
}

d2aView* ZoDocumentViews::ViewOfPage(wxWindow* page)
{
    if (auto* canvas = dynamic_cast<ZoViewCanvas*>(page))
        return canvas->GetView();
    if (page)
        for (wxWindow* child : page->GetChildren())
            if (auto* canvas = dynamic_cast<ZoViewCanvas*>(child))
                return canvas->GetView();
    return nullptr;
}

void ZoDocumentViews::ActivateSelected(bool activate)
{
    const int selected = GetSelection();
    for (size_t i = 0; i < GetPageCount(); ++i) {
        d2aView* view = ViewOfPage(GetPage(i));
        if (!view || view->IsClosed() || !view->GetDocument())
            continue;
        if (activate && int(i) == selected)
            view->Activate(true);
        else if (view->GetActive())
            view->Activate(false);
    }
}

void ZoDocumentViews::OnPageChanged(wxAuiNotebookEvent& event)
{
    if (event.GetEventObject() == this) {
        ActivateSelected(true);
        ZoFocusShownView(*this, [this] { return GetShownView(); });
    }
    event.Skip();
}

AuiNotebookRegelungen::AuiNotebookRegelungen()
{
    Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &AuiNotebookRegelungen::OnPageClose, this);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, &AuiNotebookRegelungen::OnPageChanging, this);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &AuiNotebookRegelungen::OnPageChanged, this);
    Bind(wxEVT_IDLE, &AuiNotebookRegelungen::OnIdle, this);
}

ZoDocumentViews* AuiNotebookRegelungen::GetDocumentViews(size_t page) const
{
    return page < GetPageCount() ? dynamic_cast<ZoDocumentViews*>(GetPage(page)) : nullptr;
}

int AuiNotebookRegelungen::FindDocumentPage(const d2aDocument* document) const
{
    for (size_t i = 0; i < GetPageCount(); ++i)
        if (ZoDocumentViews* views = GetDocumentViews(i); views && views->GetDocument() == document)
            return int(i);
    return -1;
}

void AuiNotebookRegelungen::RenameDocumentTab(const d2aDocument* document)
{
    const int page = document ? FindDocumentPage(document) : -1;
    if (page < 0)
        return;
    SetPageText(size_t(page), document->GetPrintableName());
    SetPageToolTip(size_t(page), document->GetFilename().GetFullPath());
}

void AuiNotebookRegelungen::OnPageChanging(wxAuiNotebookEvent& event)
{
    // The tools of the views left stop before the next project shows.
    if (event.GetEventObject() == this)
        if (ZoDocumentViews* views = GetDocumentViews(size_t(GetSelection()))) {
            for (size_t i = 0; i < views->GetPageCount(); ++i)
                if (d2aView* view = ZoDocumentViews::ViewOfPage(views->GetPage(i)))
                    if (auto* canvas = dynamic_cast<d2aCanvas*>(view->GetDisplayWindow()))
                        if (d2aDrawingPart* part = canvas->GetDrawingPart();
                            part && part->GetCanvasToolContr())
                            part->GetCanvasToolContr()->StopAllTools(true);
            views->ActivateSelected(false);
        }
    if (event.GetEventObject() == this)
        if (ZoDocumentViews* views = GetDocumentViews(size_t(event.GetSelection())))
            ZoRestartTools(views->GetShownView());
    event.Skip();
}

void AuiNotebookRegelungen::OnPageChanged(wxAuiNotebookEvent& event)
{
    if (event.GetEventObject() == this)
        if (ZoDocumentViews* views = GetDocumentViews(size_t(GetSelection()))) {
            views->ActivateSelected(true);
            ZoFocusShownView(*this, [this] {
                ZoDocumentViews* shown =
                    GetSelection() < 0 ? nullptr : GetDocumentViews(size_t(GetSelection()));
                return shown ? shown->GetShownView() : nullptr;
            });
        }
    event.Skip();
}

bool AuiNotebookRegelungen::CloseDocumentOf(size_t page)
{
    ZoDocumentViews* views = GetDocumentViews(page);
    d2aSmrtPtr<d2aDocument> document = views ? views->GetDocument() : nullptr;
    if (!document)
        return true;
    m_closing = true;
    const bool closed = document->Close(false);
    m_closing = false;
    if (!closed)
        return false;
    // What was copied from the closed project names its controller; a
    // cancelled close keeps it, as closing the program does.
    if (wxTheClipboard && wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    if (d2aDocumentCommandProcessor* processor = d2aDocviewProcessor())
        processor->RemoveDocument(document.Get());
    return true;
}

void AuiNotebookRegelungen::OnPageClose(wxAuiNotebookEvent& event)
{
    if (event.GetEventObject() != this) {
        event.Skip();
        return;
    }
    // The tab goes at idle time, once its project is closed.
    event.Veto();
    CloseDocumentOf(size_t(event.GetSelection()));
}

void AuiNotebookRegelungen::KeyboardToShownDrawing()
{
    ZoDocumentViews* views = GetSelection() < 0 ? nullptr : GetDocumentViews(size_t(GetSelection()));
    d2aView* view = views ? views->GetShownView() : nullptr;
    auto* window = view ? dynamic_cast<wxWindow*>(view->GetDisplayWindow()) : nullptr;
    if (!window) {
        m_keyboardToShown = false;
        return;
    }
    // Not while the main window is disabled (a modal dialog up, or the
    // pause between files that come together): the toolkit drops the focus
    // of a window it disables and does not give it back, while the window
    // library still reports it where it was asked for.
    if (!window->IsShownOnScreen() || !window->IsEnabled())
        return;
    m_keyboardToShown = false;
    window->SetFocus();
}

void AuiNotebookRegelungen::OnIdle(wxIdleEvent& event)
{
    if (m_keyboardToShown)
        KeyboardToShownDrawing();
    // One tab per idle: removing a page runs the notebook's own events. A
    // document still asking whether to save keeps its tab: idle events come
    // while the question is up, and the user may keep the document.
    for (size_t i = 0; i < GetPageCount(); ++i) {
        ZoDocumentViews* views = GetDocumentViews(i);
        const d2aDocument* document = views ? views->GetDocument() : nullptr;
        if (views && (!document || (document->IsClosed() && !document->IsClosing()))) {
            DeletePage(i);
            event.RequestMore();
            break;
        }
    }
    event.Skip();
}
