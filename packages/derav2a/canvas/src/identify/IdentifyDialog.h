// The selected objects of the view, one line each with layer, position,
// name and class, sorted. Modeless and kept: it refills itself when the
// view shows another object, another view becomes active or a command
// changed what is shown.
#pragma once

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <memory>

class d2aActiveViewFollower;
class d2aCanvasObject;
class d2aComEvent;
class d2aCommandProcessorEvent;
class wxButton;
class wxListBox;

class IdentifyDialog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(IdentifyDialog);
    wxDECLARE_EVENT_TABLE();

public:
    enum { ID_LIST = 10001, ID_HIDE = 10002, ID_UPDATE = 10003 };

    // Made by class name: it follows the view but has no window.
    IdentifyDialog();
    IdentifyDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(500, 100),
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    ~IdentifyDialog() override;

    // Lists the selected direct children of the object, which is kept for
    // Update; a null object only empties the list.
    void Init(d2aCanvasObject* object);
    // The line of one child: "layerId=%d layer=%s x=%lg, y=%lg name=… class=…".
    static wxString Line(const d2aCanvasObject& child);

    wxListBox* GetList() const { return m_list; }
    d2aCanvasObject* GetObject() const { return m_object.get(); }

    void OnComEvent(d2aComEvent& event);
    void OnDoEvent(d2aCommandProcessorEvent& event);

private:
    void CreateControls();
    void OnHide(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnUpdate(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    wxListBox* m_list = nullptr;
    wxButton* m_update = nullptr;
    // Not owned: an object deleted meanwhile is simply gone.
    wxWeakRef<d2aCanvasObject> m_object;
    std::unique_ptr<d2aActiveViewFollower> m_follower;
};
