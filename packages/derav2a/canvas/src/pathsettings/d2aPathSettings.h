// The two defaults a habitat gives new lines and polylines: the contour
// width (a number with a length unit) and the path type, the shape of the
// line ends. Modeless: it shows the habitat's values whenever it is shown,
// takes over the width and path type of a line an edit tool starts on, and
// writes the habitat only on Apply.
#pragma once

#include <derav2a/artbase/d2aUnitValue.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/arrstr.h>
#include <wx/dialog.h>

class d2aComEvent;
class d2aHabitat;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class d2aPathSettings : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(d2aPathSettings);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_ROUNDED = 10001,
        ID_WIDTH = 10002,
        ID_RECTANGULAR = 10003,
        ID_EXTENDED = 10004,
        ID_UNITS = 10005,
        ID_HIDE = 10006,
        ID_APPLY = 10007
    };

    // Made by class name: nothing is built and no habitat is set.
    d2aPathSettings() = default;
    d2aPathSettings(d2aHabitat* habitat, wxWindow* parent, wxWindowID id = 10000,
                    const wxString& title = wxString(), const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxSize(400, 300),
                    long style = wxCAPTION | wxTAB_TRAVERSAL | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER);
    ~d2aPathSettings() override;

    // Path type and contour width from the habitat.
    void Init();

    int GetPathType() const { return m_pathType; }
    const d2aUnitValue& GetContourWidth() const { return m_contourWidth; }

    void OnApply(wxCommandEvent& event);
    void OnComEvent(d2aComEvent& event);

private:
    void CreateControls();
    void ShowValues();
    // The width field and unit list as a unit value; false for a field
    // that holds no number.
    bool ReadWidth(d2aUnitValue& width) const;
    void OnRadio(wxCommandEvent& event);
    void OnWidthEnter(wxCommandEvent& event);
    void OnHide(wxCommandEvent& event);

    d2aSmrtPtr<d2aHabitat> m_habitat;
    int m_pathType = 0;
    d2aUnitValue m_contourWidth;
    wxArrayString m_unitNames;
    wxTextCtrl* m_width = nullptr;
    wxChoice* m_units = nullptr;
    wxRadioButton* m_rounded = nullptr;
    wxRadioButton* m_rectangular = nullptr;
    wxRadioButton* m_extended = nullptr;
};
