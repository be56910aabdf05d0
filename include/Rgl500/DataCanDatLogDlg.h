// The dialog that edits a copy of an RGL500's CAN data logging: the values
// the controller can log as a tree, the two data sets as pages of rows, the
// buttons and drag and drop that give a row a value, and master node and
// timeout. The caller submits the command after OK.
#pragma once

#include "Rgl500/DataCanDatLog.h"
#include "common/ZODatLogRows.h"

#include <wx/dialog.h>
#include <wx/treectrl.h>

#include <vector>

class r500WertJitBox;
class wxButton;
class wxKeyEvent;
class wxNotebook;
class wxBookCtrlEvent;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;

// The source a loggable tree item stands for.
class r500CanDLTreeItemData : public wxTreeItemData
{
public:
    r500CanDLTreeItemData(int32_t quelle, int32_t index, int32_t funkId)
        : m_Quelle(quelle), m_Index(index), m_FunkId(funkId)
    {
    }
    int32_t m_Quelle;
    int32_t m_Index;
    int32_t m_FunkId;
};

class r500CanDatLogDlg : public wxDialog
{
public:
    enum {
        IdInsert = 10130,
        IdDelete = 10131,
        IdGrid1 = 10132,
        IdGrid2 = 10133,
        IdNotebook = 10134,
        IdTree = 10135,
        IdAlleLoeschen1 = 10136,
        IdStandard1 = 10137,
        IdAlleLoeschen2 = 10138,
        IdStandard2 = 10139
    };

    r500CanDatLogDlg() = default;
    r500CanDatLogDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                     long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                  wxTAB_TRAVERSAL);

    virtual bool Set(const r500CanDatLog& konfig);
    virtual bool Get(r500CanDatLog& konfig) const;

    bool DeletePara(const std::vector<wxPGProperty*>& rows);
    bool InsertIntoDL(wxPGProperty* row, const r500CanDLTreeItemData& data);
    void UpdateDatensatz(int page);
    void UpdateButtons();
    void SelectNext(wxPGProperty* row);
    // A drop of tree entry index on the row at the point of the current grid;
    // refused unless this dialog's own drag runs.
    bool Drop(const wxPoint& punkt, uint32_t index);
    void ResetHighlighted(int page);
    // The row of the current page at a point of its grid; none for a category.
    wxPGProperty* RowAt(const wxPoint& punkt) const;

    int GetPage() const;
    wxPropertyGrid* GetGrid(int page) const { return page >= 0 && page < 2 ? m_Grid[page] : nullptr; }
    wxTreeCtrl* GetTree() const { return m_Tree; }
    wxButton* GetInsertButton() const { return m_Insert; }
    wxButton* GetDeleteButton() const { return m_Delete; }
    wxNotebook* GetNotebook() const { return m_Notebook; }
    const std::vector<r500EinVar>& GetDigital(int ds) const { return m_Digital[ds]; }
    const std::vector<r500EinVar>& GetAnalog(int ds) const { return m_Analog[ds]; }
    // The tree item of a group label and entry row (0-based), for tests
    // and drags.
    wxTreeItemId FindItem(const wxString& gruppe, int row) const;
    uint32_t IndexOf(const r500CanDLTreeItemData* data) const;
    void SetZiehtGerade(bool on) { m_ZiehtGerade = on; }

    void OnInsert(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnTreeSelChanged(wxTreeEvent& event);
    void OnGridSelected(wxPropertyGridEvent& event);
    void OnAlleLoeschen(wxCommandEvent& event);
    void OnStandardLaden(wxCommandEvent& event);
    void OnTreeBeginDrag(wxTreeEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnGridChar(wxKeyEvent& event);

private:
    void CreateControls();
    void FillTree(const RGL500& regler);
    wxTreeItemId TreeSelection() const;
    const r500CanDLTreeItemData* TreeData() const;
    std::vector<wxPGProperty*> Selected() const;

    wxNotebook* m_Notebook = nullptr;
    wxPropertyGrid* m_Grid[2] = {};
    std::vector<r500EinVar> m_Digital[2];
    std::vector<r500EinVar> m_Analog[2];
    wxTreeCtrl* m_Tree = nullptr;
    wxButton* m_Insert = nullptr;
    wxButton* m_Delete = nullptr;
    r500WertJitBox* m_MasterBox = nullptr;
    r500WertJitBox* m_TimeoutBox = nullptr;
    // The tree's loggable entries: drags carry an index into this table.
    std::vector<const r500CanDLTreeItemData*> m_Eintraege;
    bool m_ZiehtGerade = false;

    wxDECLARE_DYNAMIC_CLASS(r500CanDatLogDlg);
    wxDECLARE_EVENT_TABLE();
};
