// The controller notebook of the main frame: one tab per open project, each
// a notebook of that project's two views ("Hydraulik" and "Programmierung").
// Switching tabs stops the tools of the views left and activates the views
// shown; closing a tab closes its project (a vetoed close keeps the tab);
// the tab of a project that was closed elsewhere goes at the next idle time,
// one per idle.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/aui/auibook.h>

class d2aDocument;
class d2aView;

class ZoDocumentViews : public wxAuiNotebook
{
public:
    ZoDocumentViews(wxWindow* parent, d2aDocument* document);

    d2aDocument* GetDocument() const { return m_document.Get(); }
    // The view of a page (the canvas of the page, or in its panel).
    static d2aView* ViewOfPage(wxWindow* page);
    // Activates the view of the selected page, deactivates the others.
    void ActivateSelected(bool activate);

    // The view of the selected page, or none.
    d2aView* GetShownView() const;

    void OnPageChanging(wxAuiNotebookEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);

private:
    d2aAutoZeroPtr<d2aDocument> m_document;
};

class AuiNotebookRegelungen : public wxAuiNotebook
{
    wxDECLARE_DYNAMIC_CLASS(AuiNotebookRegelungen);

public:
    AuiNotebookRegelungen();

    // The tab of a document, -1 for none.
    int FindDocumentPage(const d2aDocument* document) const;
    ZoDocumentViews* GetDocumentViews(size_t page) const;
    // Whether a tab close is running (its views let go of their drawings).
    bool IsClosingDocument() const { return m_closing; }
    // The caption and tool tip of the document's own tab follow its name.
    void RenameDocumentTab(const d2aDocument* document);
    // A project came in (opened, new, handed over by a second start): the
    // drawing shown takes the keyboard, wherever it was, as soon as its
    // window can take it.
    void GiveKeyboardToShownDrawing() { m_keyboardToShown = true; }

    void OnPageClose(wxAuiNotebookEvent& event);
    void OnPageChanging(wxAuiNotebookEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnIdle(wxIdleEvent& event);

private:
    // Closes the project of the tab; false when the user kept it.
    bool CloseDocumentOf(size_t page);
    // Gives the keyboard asked for once the shown drawing can take it.
    void KeyboardToShownDrawing();

    bool m_closing = false;
    bool m_keyboardToShown = false;
};
