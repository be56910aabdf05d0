// Editing a time program: the row of the time-switch block's grid that
// opens the dialog, and the dialog with one notebook page per program. A
// page holds the program's weekdays as check boxes and its five time windows
// as grid rows; its tab marks an active program with an asterisk.
#pragma once

#include "Rgl700/values/DataWertProperty.h"
#include "Rgl700/values/DataZeitProg.h"
#include "common/ZODialog.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/propgrid/props.h>

#include <array>

class wxPropertyGrid;
class wxPropertyGridEvent;

enum : int {
    ID_R700_ZP_WOCHENTAG = 11321, // to 11327, Monday to Sunday
    ID_R700_ZP_GRID = 11328,
};

class r700ZeitProgDlg : public ZODialog
{
public:
    // One program: weekdays and the rows of its windows.
    class ZpPage : public wxPanel
    {
    public:
        ZpPage(wxWindow* parent, int nr);

        void CreateControls();
        void TransferToPage(const r700ZeitProg::Programm& prog, int anzSw);
        bool TransferFromPage(r700ZeitProg::Programm& prog) const;
        // The tab tells whether the edited program is active.
        void UpdateZpActivated();
        // A set value is edited only while its source is user-defined.
        void EnableSetValues();
        wxString GetTitle(bool active) const;

        wxCheckBox* GetWochentag(int i) const { return m_Tage[size_t(i)]; }
        wxPropertyGrid* GetGrid() const { return m_Grid; }
        WertEnumProperty* GetOffsEinRow(int w) const { return m_OffsEin[size_t(w)]; }
        WertProperty* GetEinRow(int w) const { return m_Ein[size_t(w)]; }
        WertEnumProperty* GetOffsAusRow(int w) const { return m_OffsAus[size_t(w)]; }
        WertProperty* GetAusRow(int w) const { return m_Aus[size_t(w)]; }
        WertEnumProperty* GetQuelleRow(int j, int w) const { return m_Quelle[size_t(j)][size_t(w)]; }
        WertProperty* GetSwRow(int j, int w) const { return m_Sw[size_t(j)][size_t(w)]; }

    private:
        void OnWochentag(wxCommandEvent& event);
        void OnGridChanged(wxPropertyGridEvent& event);

        using EnumRows = std::array<WertEnumProperty*, r700ZeitProg::AnzFenster>;
        using WertRows = std::array<WertProperty*, r700ZeitProg::AnzFenster>;

        int m_Nr;
        std::array<wxCheckBox*, 7> m_Tage{};
        wxPropertyGrid* m_Grid = nullptr;
        EnumRows m_OffsEin{};
        WertRows m_Ein{};
        EnumRows m_OffsAus{};
        WertRows m_Aus{};
        std::array<EnumRows, r700ZeitProg::AnzSWMax> m_Quelle{};
        std::array<WertRows, r700ZeitProg::AnzSWMax> m_Sw{};
    };

    r700ZeitProgDlg(wxWindow* parent, const wxString& title);

    void CreateControls();
    void TransferToDialog(const r700ZeitProg& zp);
    // The pages into zp's programs, then the selected page.
    void TransferFromDialog(r700ZeitProg& zp) const;

    wxNotebook* GetNotebook() const { return m_Notebook; }
    ZpPage* GetPage(int p) const { return m_Pages[size_t(p)]; }

private:
    wxNotebook* m_Notebook = nullptr;
    std::array<ZpPage*, r700ZeitProg::AnzProg> m_Pages{};
};

// The row of the time-switch block's dialog: "Hier klicken -->" with a
// button that opens the dialog on the row's own copy of the time program.
class r700ZeitProgProperty : public wxStringProperty
{
public:
    r700ZeitProgProperty(const wxString& label, const wxString& name);

    bool GetZeitProg(r700ZeitProg& out) const;
    bool SetZeitProg(const r700ZeitProg& zp);

    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

private:
    r700ZeitProg m_ZeitProg{0};
};
