// Property-grid rows that edit the values of the parameter dialogs. A dialog
// appends a row, hands it the parameter's value with SetWert, lets the user
// edit and takes the edited value back with GetWert into its working copy.
#pragma once

#include "Rgl700/values/DataWert.h"
#include "common/ZODialog.h"

#include <wx/checkbox.h>
#include <wx/propgrid/props.h>

#include <memory>
#include <vector>

// A numeric row: shows the value in its unit's form with the unit text as
// units attribute and refuses typed texts that do not parse or leave the
// range. A room-sensor value (unit 46) shows its temperature on the row and
// its further parts as child rows.
class WertProperty : public wxStringProperty
{
public:
    WertProperty(const wxString& label, const wxString& name, const wxString& disabledText);

    // A composite value needs the row to be in a grid already.
    void SetWert(const Wert& wert);
    // Key, value, storage type, unit and range of the edited value; false
    // when a composite value's child rows do not match its parts.
    bool GetWert(Wert& out) const;

    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override;
    void OnSetValue() override;

    // A disabled row shows its disabled text and no unit.
    void EnableContent(bool enable);
    bool IsContentEnabled() const { return m_Enabled; }
    void SetDisabledText(const wxString& text);

    // The value being edited (part 0 of a composite value).
    const Wert& GetEditWert() const { return m_Wert; }

private:
    void ShowContent();
    void DeleteCompositeChildren();
    void CreateCompositeChildren();
    void EnableContentWertCompositeChildren();
    bool GetCompositeWert(Wert& out) const;

    // The grid validates through a const call; a typed value that passes
    // becomes the edited value there.
    mutable Wert m_Wert;
    wxString m_DisabledText;
    mutable bool m_Changed = false;
    bool m_Enabled = true;
    Wert m_WertOrig;
    std::vector<std::shared_ptr<Wert>> m_CompositeWerte;
    std::vector<wxPGProperty*> m_CompositeChildren;
    // The validator this row was last given; the row frees only its last one.
    wxValidator* m_GivenValidator = nullptr;
};

// A choice row of an enumeration; with a mask it offers the allowed values
// in the mask's order.
class WertEnumProperty : public wxEnumProperty
{
public:
    WertEnumProperty(const wxString& label, const wxString& name);

    void SetWert(const WertEnum& wert);
    // The chosen value, not range-tested.
    bool GetWert(WertEnum& out) const;
    // The value at the current selection of a row filled from wert's class.
    int32_t GetWertAt(const WertEnum& wert) const;

    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override;

    void EnableContent(bool enable);
    bool IsContentEnabled() const { return m_Enabled; }
    int32_t GetSelection() const { return m_Sel; }

private:
    friend class WertProperty; // a composite child takes its parent's state

    void ShowSelection();

    mutable int32_t m_Sel = -1;
    bool m_Enabled = true;
};

// A count row offering the numbers from a value's minimum to its maximum.
class WertAnzahlProperty : public wxEnumProperty
{
public:
    WertAnzahlProperty(const wxString& label, const wxString& name);

    // The value must be dimensionless.
    void SetWert(const Wert& wert);
    bool GetWert(Wert& out) const;
    int32_t GetAnzahl() const { return m_Wert.GetWert(); }

    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override;

    void EnableContent(bool enable);

private:
    mutable Wert m_Wert;
    bool m_Enabled = true;
};

// A bit-set row: shows the labels of the set bits and edits them in a
// dialog of check boxes opened by the row's button.
class WertBitfeldProperty : public wxStringProperty
{
public:
    // The check-box dialog; its boxes are kept in bit order.
    class EditorDlg : public ZODialog
    {
    public:
        EditorDlg(wxWindow* parent, const wxString& title, const wxArrayString& labels);
        void SetBits(uint32_t bits);
        uint32_t GetBits() const;
        const std::vector<wxCheckBox*>& GetCheckBoxes() const { return m_Checks; }

    private:
        std::vector<wxCheckBox*> m_Checks;
    };

    WertBitfeldProperty(const wxString& label, const wxString& name);

    void SetWert(const WertBitfeld& wert);
    bool GetWert(WertBitfeld& out) const;

    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;
    // The text with the button that opens the dialog.
    const wxPGEditor* DoGetEditorClass() const override;
    // "DialogTitle" sets the dialog's title; the row's label serves without.
    bool DoSetAttribute(const wxString& name, wxVariant& value) override;

private:
    std::unique_ptr<WertBitfeld> m_Wert;
    wxString m_DialogTitle;
};
