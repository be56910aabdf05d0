// The measured points of the measuring tool: one line per point with its
// offset, distance and angle from the relative start, the relative start
// itself in two fields (Enter there recomputes the lines), and the length
// of the path through the points. It listens to the command processor of
// the active drawing, which the tool tells of every point.
#pragma once

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/src/dialogs/d2aActiveViewFollower.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/dialog.h>

#include <memory>

class d2aComEvent;
class d2aHabitat;
class wxListBox;
class wxTextCtrl;

class d2aMeasureDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(d2aMeasureDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum { ID_X = 10001, ID_LIST = 10002, ID_HIDE = 10003, ID_CLEAR = 10004, ID_SUM = 10005, ID_Y = 10006 };

    // Made by class name: it follows the view but has no window.
    d2aMeasureDlg();
    d2aMeasureDlg(d2aHabitat* habitat, wxWindow* parent, wxWindowID id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    ~d2aMeasureDlg() override;

    // Appends the line of the world point, measured from the start fields.
    void AddPoint(double x, double y);

    wxTextCtrl* GetXField() const { return m_x; }
    wxTextCtrl* GetYField() const { return m_y; }
    wxListBox* GetList() const { return m_list; }
    wxTextCtrl* GetSum() const { return m_sum; }

    void OnComEvent(d2aComEvent& event);
    void OnStartEntered(wxCommandEvent& event);

private:
    void CreateControls();
    // The habitat of the drawing followed, else the one made for.
    d2aHabitat* Habitat() const;
    bool ReadStart(double& x, double& y) const;
    void ShowSum();
    void ClearPoints();
    void OnClose(wxCloseEvent& event);
    void OnHide(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);

    d2aSmrtPtr<d2aHabitat> m_habitat;
    d2aVertexList m_vertices;
    std::unique_ptr<d2aActiveViewFollower> m_follower;
    wxTextCtrl* m_x = nullptr;
    wxTextCtrl* m_y = nullptr;
    wxListBox* m_list = nullptr;
    wxTextCtrl* m_sum = nullptr;
};
