// The transform dialog: a move vector, two scale factors, two mirror
// choices and a rotation become one matrix that one transform command
// applies to the selected objects of the active view. Modal for the
// "transform selected" menu command (its Oke ends the dialog, the command
// submits), modeless as the kept transformation dialog (its Apply submits).
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>

#include <wx/dialog.h>

class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

class d2aTransDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(d2aTransDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_MOVE_X = 10002,
        ID_MOVE_Y = 10003,
        ID_SCALE_Y = 10004,
        ID_SCALE_X = 10006,
        ID_HORIZONTAL = 10009,
        ID_VERTICAL = 10010,
        ID_CLOCKWISE = 10011,
        ID_COUNTER_CLOCKWISE = 10012,
        ID_ANGLE = 10014,
        ID_HIDE = 10015,
        ID_APPLY = 10016
    };

    // Made by class name: nothing is built, and it counts as modeless.
    d2aTransDlg() = default;
    d2aTransDlg(wxWindow* parent, bool modal, wxWindowID id = 10008, const wxString& title = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxTAB_TRAVERSAL | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER);

    // The matrix of the last Apply (the identity before the first).
    const d2aAffineMatrix& GetTransform() const { return m_transform; }
    // Mirror, then move, then rotate about the origin, then scale about
    // the move vector. False, with the user told, when a field holds no
    // number or a scale is 0: such a matrix would flatten the objects.
    bool BuildTransform();

    void OnApply(wxCommandEvent& event);
    void OnHide(wxCommandEvent& event);

private:
    void CreateControls();
    wxTextCtrl* AddField(wxWindow* box, wxSizer* sizer, wxWindowID id, const wxString& value,
                         const wxString& help, const wxString& name);

    wxTextCtrl* m_moveX = nullptr;
    wxTextCtrl* m_moveY = nullptr;
    wxTextCtrl* m_scaleX = nullptr;
    wxTextCtrl* m_scaleY = nullptr;
    wxTextCtrl* m_angle = nullptr;
    wxCheckBox* m_vertical = nullptr;
    wxCheckBox* m_horizontal = nullptr;
    wxRadioButton* m_clockwise = nullptr;
    wxRadioButton* m_counterClockwise = nullptr;
    d2aAffineMatrix m_transform;
    bool m_modal = false;
};
