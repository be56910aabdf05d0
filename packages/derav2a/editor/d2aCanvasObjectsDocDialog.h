// Lists the structures of a canvas document, the objects of its drawing
// that have children (for a drawing of cameleon references the first
// symbol of each cameleon), and shows the chosen one as the top object of
// the current view. Modeless it follows the current document and refills
// when the shown object changes or objects are grouped.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>

#include <wx/dialog.h>

#include <vector>

class d2aCanvasDocument;
class d2aCommandEvent;
class d2aCommandProcessor;
class d2aCommandProcessorEvent;
class wxButton;
class wxListBox;
class wxStaticText;

class d2aCanvasObjectsDocDialog : public wxDialog
{
    wxDECLARE_CLASS(d2aCanvasObjectsDocDialog);
    wxDECLARE_EVENT_TABLE();

public:
    enum : int { ID_COUNT = 10001, ID_LIST = 10002, ID_FIRST = 10003, ID_SECOND = 10004 };

    d2aCanvasObjectsDocDialog(wxWindow* parent, d2aCanvasDocument* document, bool modal,
                              long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxSTAY_ON_TOP,
                              wxWindowID id = 10000, const wxString& title = _("Choose Canvas Object"),
                              const wxPoint& position = wxDefaultPosition,
                              const wxSize& size = wxSize(400, 300));
    ~d2aCanvasObjectsDocDialog() override;

    void Init(d2aCanvasDocument* document);
    d2aCanvasObject* GetChosenObject() const { return m_chosen.Get(); }
    // Shows the object of the selected line in the current view; nothing
    // without a line or a view.
    void SetTopObject();

    wxListBox* GetList() const { return m_list; }
    wxStaticText* GetCountText() const { return m_count; }

private:
    void OnDoubleClick(wxCommandEvent& event);
    void OnFirst(wxCommandEvent& event);
    void OnSecond(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnChangedDocument(d2aCommandEvent& event);
    void OnCommandDone(d2aCommandProcessorEvent& event);
    // Follows the command processors that announce new shown objects and
    // groups: the document manager and the document's drawing.
    void Listen(d2aCommandProcessor* drawingProcessor);
    void StopListening();

    bool m_modal;
    wxListBox* m_list = nullptr;
    wxButton* m_first = nullptr;
    wxButton* m_second = nullptr;
    wxStaticText* m_count = nullptr;
    std::vector<d2aCanvasObjectPtr> m_objects;
    d2aCanvasObjectPtr m_chosen;
    d2aSmrtPtr<d2aCanvasDocument> m_document;
    std::vector<d2aSmrtPtr<d2aCommandProcessor>> m_listened;
};
