// The dialog "Bezeichnungen verwalten": one searchable grid with every
// standard designation group of an element's kind, the controller's
// user-defined designations and the user-defined designations recently used
// anywhere. The user picks a designation, edits, adds and re-uses
// user-defined ones; the designation rows that open the dialog take its
// results and apply them.
#pragma once

#include "common/ZODialog.h"

#include <wx/arrstr.h>

#include <memory>
#include <vector>

struct BDBErsatz;
class Uebersetzungsspeicher;
class r700BenDefBezListe;
class r700BezList;
class wxBitmapButton;
class wxCommandEvent;
class wxKeyEvent;
class wxMouseEvent;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxTextCtrl;

// Control ids of the designation dialog.
enum : int {
    ID_R700_BEZDLG = 11100,
    ID_R700_BEZDLG_SEARCH = 10001,
    ID_R700_BEZDLG_ADD = 10002,
    ID_R700_BEZDLG_GRID = 10003,
};

class r700BezDlg : public ZODialog
{
public:
    // Only for creation by class name: no controls, no memory loaded.
    r700BezDlg();
    // Loads the recently used designations (the file stays locked while the
    // dialog lives) and builds the controls.
    explicit r700BezDlg(wxWindow* parent);
    // Writes the recently used designations back if they changed.
    ~r700BezDlg() override;

    // Builds the categories and rows and selects the current designation
    // (group grp, number nr). sprache is the language of the controller's
    // user-defined designations, a code or "none"; ersatz (may be null) is
    // the prospective arrangement for the usage marking.
    void FillGrid(const wxArrayString& gruppen, const std::vector<r700BezList>& listen,
                  const r700BenDefBezListe& bdb, int grp, int nr, const wxString& sprache,
                  const BDBErsatz* ersatz);
    // The user-defined rows into liste; the selected designation row's
    // category and position into grp and nr (left as they are otherwise).
    void GetResult(r700BenDefBezListe& liste, int& grp, int& nr) const;
    // Records the user-defined texts that changed, and the chosen one, as
    // recently used.
    void UpdateLastDesignations(const r700BenDefBezListe& alt, const r700BenDefBezListe& neu,
                                const wxString& sprache);

    Uebersetzungsspeicher& GetLastBez() { return *m_LastBez; }
    wxTextCtrl* GetSearchText() const { return m_SearchText; }
    wxBitmapButton* GetAddButton() const { return m_AddButton; }
    wxPropertyGrid* GetGrid() const { return m_Grid; }
    const std::vector<std::vector<wxPGProperty*>>& GetRows() const { return m_Rows; }
    wxPGProperty* GetRecentCategory() const { return m_RecentCategory; }

    // Shows the rows that hold every word of text in their text or long
    // text, and selects the only one, or the one that equals text.
    void ApplyFilter(const wxString& text);
    // Puts text into the first free user-defined row; its position, or -1
    // when nothing was added. quiet re-uses an equal text without asking.
    int AddBenDefBez(const wxString& text, bool quiet);
    // False, after telling the user, when every user-defined row is taken.
    bool CanAddBenDefBez();
    // A recently used row becomes a user-defined designation before the
    // dialog closes; false keeps the dialog open.
    bool AcceptSelection(wxPGProperty* row);

private:
    void CreateControls();
    void AppendCategory(const wxString& label, const wxString& name);
    void AppendStandardRows(const wxArrayString& gruppen, const std::vector<r700BezList>& listen);
    void AppendBenDefRows(const r700BenDefBezListe& bdb, const BDBErsatz* ersatz);
    void AppendRecentRows(const wxString& sprache);
    void ScrollToBenDef(int nr);

    // Category and position of a designation row; false for other rows.
    bool FindRow(const wxPGProperty* row, int& cat, int& pos) const;
    wxPGProperty* RowAt(int cat, int pos) const;
    // The user-defined and the recently used category exist once filled.
    bool IsFilled() const { return m_Rows.size() >= 2; }
    int BenDefCat() const { return int(m_Rows.size()) - 2; }
    int RecentCat() const { return int(m_Rows.size()) - 1; }
    // The only visible row; none when there is none or there are several.
    wxPGProperty* FindSingleVisible(bool& several) const;
    void SelectRow(wxPGProperty* row);
    void UpdateOkButton();
    bool IsStringRow(const wxPGProperty* row) const;
    void DeleteRecentRow(int pos);

    void OnSearchText(wxCommandEvent& event);
    void OnSearchEnter(wxCommandEvent& event);
    void OnAddButton(wxCommandEvent& event);
    void OnGridSelected(wxPropertyGridEvent& event);
    void OnGridDoubleClick(wxPropertyGridEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnGridLeftDown(wxMouseEvent& event);
    void OnGridKeyDown(wxKeyEvent& event);

    wxTextCtrl* m_SearchText = nullptr;
    wxBitmapButton* m_AddButton = nullptr;
    wxPropertyGrid* m_Grid = nullptr;
    // Rows per category in category order: the standard groups, the
    // user-defined designations, the recently used ones.
    std::vector<std::vector<wxPGProperty*>> m_Rows;
    std::vector<wxPGProperty*> m_Categories;
    // The memory entry each recently used row shows.
    std::vector<int> m_RecentEntries;
    wxPGProperty* m_RecentCategory = nullptr;
    std::unique_ptr<Uebersetzungsspeicher> m_LastBez;

    wxDECLARE_DYNAMIC_CLASS(r700BezDlg);
};
