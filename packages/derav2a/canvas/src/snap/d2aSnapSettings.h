// The snapping settings of one habitat's restriction engine, modeless:
// every edit goes into the engine at once (a box on its click, a field on
// Enter), and every control follows the engine in the idle-time update
// passes, so what tools and menus change shows without a notice.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/dialog.h>

#include <cstdint>
#include <utility>
#include <vector>

class d2aHabitat;
class d2aRestrictionEngine;
class wxCheckBox;
class wxTextCtrl;
class wxUpdateUIEvent;

class d2aSnapSettings : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(d2aSnapSettings);

public:
    // Made by class name: the empty dialog alone.
    d2aSnapSettings() = default;
    d2aSnapSettings(d2aHabitat* habitat, wxWindow* parent, wxWindowID id, const wxString& caption,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                    long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~d2aSnapSettings() override;

    d2aRestrictionEngine* GetEngine() const;
    wxCheckBox* GetEnable() const { return m_enable; }
    // The snap-target box of the feature bit.
    wxCheckBox* GetTargetBox(std::uint32_t bit) const;
    enum Field { GridX, GridY, OriginX, OriginY, Rotation, Threshold, PointX, PointY, FieldCount };
    wxTextCtrl* GetField(Field field) const { return m_fields[field]; }

private:
    void BuildControls();
    wxCheckBox* AddBox(wxWindow* parent, wxSizer* sizer, const wxString& label, const wxString& help,
                       int border);
    // The row of the field given Enter is read whole into the engine.
    void OnEnter(wxCommandEvent& event);
    void OnUpdateField(wxUpdateUIEvent& event);
    wxString FieldText(Field field) const;
    // The engine's figures behind a field: a number and its multiplier, or
    // one number.
    std::pair<double, double> FieldValues(Field field) const;

    // Counted: a drawing's habitat must not go while its dialog is open.
    d2aSmrtPtr<d2aHabitat> m_habitat;
    wxCheckBox* m_enable = nullptr;
    wxCheckBox* m_visibleOnly = nullptr;
    std::vector<std::pair<std::uint32_t, wxCheckBox*>> m_targets;
    wxTextCtrl* m_fields[FieldCount] = {};
    // What each field shows, so that an update pass with nothing changed
    // neither reads nor formats a text; typing marks the field to be
    // checked again.
    struct Shown {
        std::pair<double, double> values;
        bool stale = true;
    };
    Shown m_shown[FieldCount];
};
