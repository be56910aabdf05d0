// The data-logging dialog of the current generation: a tree of everything
// the controller can log, the 64 analog and 64 digital entries as pages of
// rows, and on models that log to an SD card the switch and interval. Tree
// items reach the entries by "=>" or by dragging them onto a row; "<=", a
// key in a grid and "Alle löschen" empty entries, "Standard laden" restores
// the defaults. The dialog edits a working copy; r700EditDatLog submits it
// as one undoable step after OK.
#pragma once

#include "Rgl700/fixed/DataDatLog.h"

#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/treectrl.h>

#include <cstdint>
#include <vector>

class ReglerQ9;
class WertEnumProperty;
class WertProperty;
class wxBookCtrlEvent;
class wxButton;
class wxKeyEvent;
class wxNotebook;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;

// The source a tree item stands for: source type, number, id and variable
// index as an entry stores them. Categories, blocks, devices and
// system-value groups have none.
class r700DLTreeItemData : public wxTreeItemData
{
public:
    r700DLTreeItemData(int32_t typ, int32_t nr, int32_t id, int32_t var)
        : m_Typ(typ), m_Nr(nr), m_Id(id), m_Var(var)
    {
    }
    int32_t m_Typ;
    int32_t m_Nr;
    int32_t m_Id;
    int32_t m_Var;
};

class r700DatLogDlg : public wxDialog
{
public:
    enum : int {
        IdDlg = 10119,
        IdInsert = 10130,
        IdRemove = 10131,
        IdGridAnalog = 10132,
        IdGridDigital = 10133,
        IdNotebook = 10134,
        IdTree = 10135,
        IdAlleLoeschenAnalog = 10136,
        IdStandardAnalog = 10137,
        IdAlleLoeschenDigital = 10138,
        IdStandardDigital = 10139,
        IdGridAllgemein = 10180,
    };
    using Items = std::vector<const r700DLTreeItemData*>;

    // Only for creation by class name: no controls.
    r700DatLogDlg();
    r700DatLogDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxCAPTION | wxRESIZE_BORDER | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~r700DatLogDlg() override;

    // The working copy takes the configuration (and its controller); the
    // tree is built from that controller.
    virtual bool Set(const r700DatLog& config);
    // The working copy into config; the general rows where the page exists.
    virtual bool Get(r700DatLog& config);
    // The interval is enabled only while logging to the SD card is on.
    virtual void UpdateStates();

    // The items go into the rows from row on, one each, on the current page;
    // rows that run out are reported. False for no row or a category.
    bool InsertIntoDL(wxPGProperty* row, const Items& items);
    // Empties the entries of the rows; false at a missing row or a
    // category (the rows before it are emptied).
    bool DeletePara(const std::vector<wxPGProperty*>& rows);
    // 0 analog, 1 digital, 2 both.
    void FillGrid(int which);
    void UpdateColours(int which);
    void UpdateButtons();
    // Selects the row after row, without a selection event.
    void SelectNext(wxPGProperty* row);

    // A drag of the selected tree items that carry a source: the token its
    // data carries (0 when none is selected). Drops are taken only while it
    // runs and only with its token.
    uint32_t BeginDrag();
    void EndDrag();
    wxDragResult DragOver(const wxPoint& point);
    void DragLeave();
    wxDragResult DropData(const wxPoint& point, uint32_t token, wxDragResult def);

    // 0 analog, 1 digital, 2 general.
    int GetPage() const;
    // The row of the current entry page at a point of its grid; none for a
    // category.
    wxPGProperty* RowAt(const wxPoint& point) const;
    // The selected tree items that carry a source, in selection order.
    Items SelectedItems() const;
    // The item of a category and its path below it (child positions).
    wxTreeItemId FindItem(const wxString& kategorie, const std::vector<int>& pfad) const;

    r700DatLog& GetDatLog() { return m_DatLog; }
    wxTreeCtrl* GetTree() const { return m_Tree; }
    wxNotebook* GetNotebook() const { return m_Notebook; }
    wxPropertyGrid* GetGrid(int page) const { return page == 0 || page == 1 ? m_Grid[page] : nullptr; }
    wxButton* GetInsertButton() const { return m_Insert; }
    wxButton* GetRemoveButton() const { return m_Remove; }
    WertEnumProperty* GetSDRow() const { return m_SDRow; }
    WertProperty* GetIntervRow() const { return m_IntervRow; }

private:
    void CreateControls();
    void FillTree(const ReglerQ9& regler);
    void FitTree();
    // The list and number a row stands for; false (an internal error) for
    // another name.
    bool Eintrag(const wxPGProperty* row, const char* wo, bool& analog, int& nr) const;
    std::vector<wxPGProperty*> SelectedRows() const;

    void OnInsert(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnSelectionChanged(wxTreeEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnGridSelected(wxPropertyGridEvent& event);
    void OnGeneralChanged(wxPropertyGridEvent& event);
    void OnClearAll(wxCommandEvent& event);
    void OnLoadStandard(wxCommandEvent& event);
    void OnTreeBeginDrag(wxTreeEvent& event);
    void OnGridChar(wxKeyEvent& event);

    r700DatLog m_DatLog;
    wxTreeCtrl* m_Tree = nullptr;
    wxNotebook* m_Notebook = nullptr;
    wxPropertyGrid* m_Grid[2] = {};
    wxPropertyGrid* m_Allgemein = nullptr;
    wxButton* m_Insert = nullptr;
    wxButton* m_Remove = nullptr;
    WertEnumProperty* m_SDRow = nullptr;
    WertProperty* m_IntervRow = nullptr;
    // The items of the drag that runs, and its token.
    Items m_Drag;
    uint32_t m_DragToken = 0;
    bool m_DragAktiv = false;

    wxDECLARE_DYNAMIC_CLASS(r700DatLogDlg);
    wxDECLARE_EVENT_TABLE();
};

// The main window's data-logging command for a current-generation
// controller: the dialog over the controller's configuration and, after OK,
// the new configuration submitted as one undoable step. True when it was
// submitted.
bool r700EditDatLog(ReglerQ9& regler, wxWindow* parent);
