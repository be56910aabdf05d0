// The canvas settings in three pages: how the active view draws (unit of
// the shown drawing, grid, display aberration, primitive threshold,
// selection distance, outlines), the habitat's settings of the boolean
// operations on polygons and of the conversion between arcs and polygons.
// Modeless; filled on every showing, and one Apply writes all three pages.
// Apply writes only what the user changed since the dialog was filled: a
// value shown rounded ("0.000 m") must not replace the exact one.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <map>
#include <vector>

class d2aHabitat;
class d2aUnitValue;
class wxCheckBox;
class wxChoice;
class wxNotebook;
class wxPanel;
class wxSizer;
class wxTextCtrl;

class d2aSettings : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(d2aSettings);

public:
    enum { ID_APPLY = 10010 };

    // Made by class name: no window and no controls.
    d2aSettings() = default;
    d2aSettings(d2aHabitat* habitat, wxWindow* parent, wxWindowID id = 10009,
                const wxString& caption = wxString(), const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    // Showing fills the controls first.
    bool Show(bool show = true) override;
    // Fills the controls from the active view, the habitat and the
    // process-wide drawing values.
    void UpdateControls();

    wxNotebook* GetNotebook() const { return m_notebook; }

    void OnApply(wxCommandEvent& event);

private:
    using UnitGetter = const d2aUnitValue& (d2aHabitat::*)() const;
    using UnitSetter = void (d2aHabitat::*)(const d2aUnitValue&);
    struct UnitField {
        wxTextCtrl* field;
        UnitGetter get;
        UnitSetter set;
    };

    void CreateControls();
    wxPanel* AddPage(const wxString& title, const wxString& help, const wxString& name);
    // A row of a field and, right of it, its label.
    wxTextCtrl* AddRow(wxPanel* page, const wxString& label, const wxString& initial, const wxString& help,
                       const wxString& name);
    wxCheckBox* AddBox(wxWindow* parent, wxSizer* sizer, const wxString& label, const wxString& help,
                       const wxString& name, bool checked, int border);
    void Fill(wxTextCtrl* field, const wxString& text);
    // A real shown with "%lg"; the number itself is kept beside its text.
    void Fill(wxTextCtrl* field, double value);
    bool Edited(const wxTextCtrl* field) const;
    // The field's real number: the exact number it was filled with while its
    // text is as shown, else the number typed; false for text that is no
    // number.
    bool FieldNumber(const wxTextCtrl* field, double& value) const;
    // A pixel count for a 16-bit setting: a real number, truncated and
    // kept within 0 to 65535.
    bool FieldPixels(const wxTextCtrl* field, std::uint16_t& value) const;
    // The drawing takes the unit unless keepDrawingUnit.
    void ApplyToView(const wxString& unit, bool keepDrawingUnit);
    void ApplyToHabitat(const wxString& unit);

    d2aSmrtPtr<d2aHabitat> m_habitat;
    wxNotebook* m_notebook = nullptr;
    wxChoice* m_units = nullptr;
    wxArrayString m_unitNames;
    wxTextCtrl* m_gridX = nullptr;
    wxTextCtrl* m_gridY = nullptr;
    wxTextCtrl* m_displayAberration = nullptr;
    wxTextCtrl* m_primitiveThreshold = nullptr;
    wxCheckBox* m_drawRectangle = nullptr;
    wxTextCtrl* m_selectionDistance = nullptr;
    wxCheckBox* m_outline = nullptr;
    wxTextCtrl* m_roundingFactor = nullptr;
    wxTextCtrl* m_booleanGrid = nullptr;
    wxCheckBox* m_windingRule = nullptr;
    wxCheckBox* m_linkHoles = nullptr;
    std::vector<UnitField> m_unitFields;
    // What the last filling showed, against which Apply tells an edit.
    std::map<const wxWindow*, wxString> m_shownText;
    std::map<const wxWindow*, double> m_shownNumber;
    int m_shownUnit = wxNOT_FOUND;
    // The shown drawing's unit is none of the entries: until the user picks
    // one, Apply leaves the drawing its own.
    bool m_foreignUnit = false;
};
