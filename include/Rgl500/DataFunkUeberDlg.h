// The dialog that composes an RGL500's function overview: on the left what
// the overview can show (date and time, inputs, outputs, each block's
// values), on the right the overview's lines under their headings, each
// value line with the access level that may change it. It works on a copy;
// the caller submits the command after OK.
#pragma once

#include "Rgl500/DataFunkUeber.h"

#include <wx/dialog.h>
#include <wx/treectrl.h>

#include <memory>
#include <vector>

class wxButton;
class wxImageList;
class wxRadioBox;

// A candidate of the left tree: a heading (type 6) or a value (type 0).
class r500FunkUeberTreeItemData : public wxTreeItemData
{
public:
    explicit r500FunkUeberTreeItemData(const r500FUZeile& zeile) : m_Zeile(zeile) {}
    r500FUZeile m_Zeile;
};

// The index of a right-tree item's line; the end item carries the count.
class r500FunkUeberTreeItemIndex : public wxTreeItemData
{
public:
    explicit r500FunkUeberTreeItemIndex(int index) : m_Index(index) {}
    int m_Index;
};

class r500FunkUeberDlg : public wxDialog
{
public:
    enum {
        IdAdd = 10130,
        IdRemove = 10131,
        IdUeberTree = 10132,
        IdZugang = 10133, // .. 10137, one per access level
        IdParaTree = 10138
    };
    // The icons of the right tree: the access levels 0..4, heading, end.
    enum { IconQuelle = 5, IconEnde = 6 };

    r500FunkUeberDlg() = default;
    r500FunkUeberDlg(wxWindow* parent, wxWindowID id, const wxString& title);
    ~r500FunkUeberDlg() override;

    virtual bool Set(const r500FunkUeber& ueber);
    virtual bool Get(r500FunkUeber& ueber) const;

    // False only when the 128 lines would be exceeded.
    bool AddSelected();
    void RemoveSelected();
    // Sets the level (0..4) of the selected value line.
    void SetZugang(int stufe);

    const r500FunkUeber* GetArbeit() const { return m_Arbeit.get(); }
    wxTreeCtrl* GetParaTree() const { return m_ParaTree; }
    wxTreeCtrl* GetUeberTree() const { return m_UeberTree; }
    wxRadioBox* GetZugangBox() const { return m_Zugang; }
    // The right tree's selected line; the count for the end item, -1 none.
    int GetSelIndex() const;
    wxImageList* GetIcons() const { return m_Icons.get(); }

    void OnAdd(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnTreeKeyDown(wxTreeEvent& event);
    void OnTreeItemMenu(wxTreeEvent& event);
    void OnZugangMenu(wxCommandEvent& event);

private:
    void CreateControls();
    void FillParaTree();
    // Rebuilds the right tree from the working lines; the headings whose
    // line is marked in offen are expanded, the others collapsed.
    void FillUeberTree(int selection, const std::vector<bool>& offen = {});
    // Per line of the working overview: a heading that is expanded now.
    std::vector<bool> OffeneKoepfe() const;
    void ZeigeVoll();

    wxTreeCtrl* m_ParaTree = nullptr;
    wxTreeCtrl* m_UeberTree = nullptr;
    wxButton* m_Add = nullptr;
    wxButton* m_Remove = nullptr;
    wxRadioBox* m_Zugang = nullptr;
    std::unique_ptr<wxImageList> m_Icons;
    std::unique_ptr<r500FunkUeber> m_Arbeit;

    wxDECLARE_DYNAMIC_CLASS(r500FunkUeberDlg);
    wxDECLARE_EVENT_TABLE();
};

// The icon of a right-tree line kind: a blue rounded square with the line
// type's letter in white, the end icon with a white bar; size in pixels.
wxBitmap r500FunkUeberIcon(int icon, int size);
