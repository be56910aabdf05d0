// Canvas objects shown as a list of names: one chosen from a given list
// (the cameleon and controller choosers), or the structures of a drawing,
// the chosen one made the object the active view shows. Lines keep the
// order they were given in, and the chosen object is the one of the chosen
// line, so that objects of equal names can each be chosen.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <wx/dialog.h>

#include <vector>

class d2aComEvent;
class d2aCommandProcessorEvent;
class d2aDrawing;
class wxButton;
class wxListBox;
class wxStaticText;

// The layout, the lines and the choice both dialogs share.
class d2aObjectListDialog : public wxDialog
{
public:
    d2aCanvasObject* GetChosenObject() const { return m_chosen; }
    wxListBox* GetList() const { return m_list; }
    wxStaticText* GetCountLabel() const { return m_count; }
    const std::vector<d2aCanvasObjectPtr>& GetObjects() const { return m_objects; }

protected:
    struct Ids {
        int count, list, first, second;
    };
    d2aObjectListDialog() = default;
    void CreateControls(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                        const wxSize& size, long style, const Ids& ids, bool okCancel);
    // Each object once, in the order given.
    void Add(d2aCanvasObject* object);
    // The lines, "=>top" after the marked ones; the count label, line 0
    // selected, nothing chosen.
    void ShowLines(const std::function<bool(const d2aCanvasObject&)>& marked);
    // The object of the selected line becomes the chosen one.
    void PickSelected();
    void Clear() { m_objects.clear(); }

private:
    wxListBox* m_list = nullptr;
    wxStaticText* m_count = nullptr;
    std::vector<d2aCanvasObjectPtr> m_objects;
    d2aCanvasObject* m_chosen = nullptr;
};

class d2aCanvasObjectsChooseDialog : public d2aObjectListDialog
{
public:
    // The cameleons of the list, or their appearances of that class.
    d2aCanvasObjectsChooseDialog(wxWindow* parent, d2aCanvasObjectList* objects,
                                 const wxString& appearanceClassName,
                                 long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxWindowID id = 10090,
                                 const wxString& title = wxString(), const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxSize(400, 300));
    // Every object of the list.
    d2aCanvasObjectsChooseDialog(wxWindow* parent, d2aCanvasObjectList* objects,
                                 long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxWindowID id = 10090,
                                 const wxString& title = wxString(), const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxSize(400, 300));

private:
    void OnDoubleClick(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxDECLARE_EVENT_TABLE();
};

class d2aCanvasObjectsDialog : public d2aObjectListDialog
{
public:
    d2aCanvasObjectsDialog(wxWindow* parent, d2aCanvasObjectList* objects, bool modal,
                           long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxSTAY_ON_TOP,
                           wxWindowID id = 10000, const wxString& title = wxString(),
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300));
    d2aCanvasObjectsDialog(wxWindow* parent, d2aDrawing* drawing, bool modal,
                           long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxSTAY_ON_TOP,
                           wxWindowID id = 10000, const wxString& title = wxString(),
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300));

    // The structures of the drawing: the objects with children below its
    // root, the root marked "=>top".
    void Init(d2aDrawing* drawing);
    // The chosen line's object becomes the active view's shown object.
    void ApplySelected();

private:
    void OnDoubleClick(wxCommandEvent& event);
    void OnFirst(wxCommandEvent& event);
    void OnSecond(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCommandDone(d2aCommandProcessorEvent& event);
    void OnComEvent(d2aComEvent& event);
    void Confirm();

    [[maybe_unused]] bool m_modal;
    d2aDrawing* m_drawing = nullptr;

    wxDECLARE_EVENT_TABLE();
};
