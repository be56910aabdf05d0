// The find dialog: finds the elements and texts of the shown drawing by the
// words typed, lists the hits in a tree by category and, on "Suchen und
// Markieren", selects the objects of the chosen lines.
#pragma once

#include "model/FindCategory.h"

#include <wx/dialog.h>
#include <wx/treebase.h>

#include <vector>

class d2aDrawingPart;
class wxButton;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

// The objects of one entry line of the tree.
class FindTreeItemData : public wxTreeItemData
{
public:
    explicit FindTreeItemData(const d2aCanvasObjectList& objects) : m_objects(objects) {}
    const d2aCanvasObjectList& GetObjects() const { return m_objects; }

private:
    d2aCanvasObjectList m_objects;
};

class DialogFind : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(DialogFind);

public:
    enum { ID_SEARCH = 10001, ID_TREE = 10002 };

    // No window and no categories.
    DialogFind() = default;
    DialogFind(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize,
               long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    // The tree rebuilt for the search text.
    void CreateTree(const wxString& text);
    // The objects of the selected lines become the drawing's selection.
    void MarkSelectedObjects();
    void UpdateOkButton();

    wxTextCtrl* GetSearchField() const { return m_search; }
    wxTreeCtrl* GetTree() const { return m_tree; }
    wxButton* GetOkButton() const { return m_ok; }
    std::vector<FindCategory>& GetCategories() { return m_categories; }

    // The search's pieces, for the tree and its tests.
    static wxArrayString SplitWords(const wxString& text);
    // A line of the tree: the name cut at 240 characters, line breaks as
    // blanks, and "  (%ix)" for an entry of several objects.
    static wxString FormatObjectText(const FindObject& entry);
    // The word stands as a number of its own in the text (no digit right
    // before or after it).
    static bool MatchesNumber(const wxString& text, const wxString& word);
    // Sets the name-matched and matched flags of the last search.
    static void MarkMatches(std::vector<FindCategory>& categories, const wxString& text);

private:
    void CreateControls();
    wxString FillCategories();
    void SelectResult(const wxTreeItemId& exact);
    bool AnySelectedCarriesObjects() const;

    void OnOk(wxCommandEvent& event);
    void OnActivated(wxTreeEvent& event);
    void OnSelectionChanged(wxTreeEvent& event);
    void OnText(wxCommandEvent& event);
    void OnEnter(wxCommandEvent& event);

    wxTextCtrl* m_search = nullptr;
    wxTreeCtrl* m_tree = nullptr;
    wxButton* m_ok = nullptr;
    std::vector<FindCategory> m_categories;

    wxDECLARE_EVENT_TABLE();
};

// The main window's search: the dialog over the active drawing part and, on
// OK, the view zoomed onto what was marked (at least 12000 by 12000 world
// units). True on OK.
bool ZoShowFind(wxWindow* parent);
