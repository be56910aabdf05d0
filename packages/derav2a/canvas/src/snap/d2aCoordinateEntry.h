// Typing a point: two numbers, Cartesian (x, y) or polar (angle in degrees,
// radius), absolute or relative to the habitat's cursor position, and the
// absolute point they give. Modal as the input of moving or copying the
// selection by a typed displacement (the opener reads the point after OK);
// modeless as a tool window whose Apply moves the cursor there as one
// undoable step.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

class d2aCoordinateEntry : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(d2aCoordinateEntry);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_FIRST = 10100,
        ID_SECOND,
        ID_RESULT,
        ID_CART_POLAR,
        ID_ABS_REL,
        ID_SNAP,
        ID_HIDE,
        ID_APPLY,
        ID_CANCEL
    };

    // Made by class name: the empty dialog alone.
    d2aCoordinateEntry() = default;
    d2aCoordinateEntry(wxWindow* parent, wxWindowID id, bool modal, const wxString& caption,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                       long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    // Works out the point from the entries and shows it.
    void CalcCoord();
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }

    wxTextCtrl* GetFirstEntry() const { return m_first; }
    wxTextCtrl* GetSecondEntry() const { return m_second; }
    wxTextCtrl* GetResult() const { return m_result; }
    wxRadioBox* GetCartPolar() const { return m_cartPolar; }
    wxRadioBox* GetAbsRel() const { return m_absRel; }
    const wxStaticText* GetFirstLabel() const { return m_firstLabel; }

    void OnEntry(wxCommandEvent& event);
    void OnCartPolar(wxCommandEvent& event);
    void OnHide(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);

private:
    void BuildControls();

    bool m_modal = false;
    wxTextCtrl* m_first = nullptr;
    wxTextCtrl* m_second = nullptr;
    wxTextCtrl* m_result = nullptr;
    wxStaticText* m_firstLabel = nullptr;
    wxStaticText* m_secondLabel = nullptr;
    wxRadioBox* m_cartPolar = nullptr;
    wxRadioBox* m_absRel = nullptr;
    wxCheckBox* m_snap = nullptr;
    double m_x = 0;
    double m_y = 0;
};
