// A tree of the library panel: the built-in elements of one drawing kind,
// then the library folders with their files and the elements that suit
// that kind. Item data tells what an item stands for; the summary tells
// commands which folder, file and element an item lies in; the state keeper
// puts selection and scroll position back after items were added, deleted,
// replaced or rebuilt.
#pragma once

#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/sharedptr.h>
#include <wx/treectrl.h>

#include <memory>
#include <utility>
#include <vector>

class d2aCameleon;
class LibrariesDirectory;
class LibraryFile;
class Regler;

// Control id of every library tree.
constexpr int ID_BIB_TREE = 6027;

class BibTreeItemData_LibDir : public wxTreeItemData
{
public:
    explicit BibTreeItemData_LibDir(LibrariesDirectory* dir) : m_dir(dir) {}
    LibrariesDirectory* m_dir;
};

class BibTreeItemData_LibFile : public wxTreeItemData
{
public:
    explicit BibTreeItemData_LibFile(LibraryFile* file) : m_file(file) {}
    LibraryFile* m_file;
};

class BibTreeItemData_LibElement : public wxTreeItemData
{
public:
    explicit BibTreeItemData_LibElement(d2aCameleon* element) : m_element(element) {}
    d2aCameleon* m_element;
};

// An entry of the built-in catalogue: the class to create and its
// parameter (1 and 2 for the two signal entries, else 0).
class BibTreeItemData_BuiltinElement : public wxTreeItemData
{
public:
    BibTreeItemData_BuiltinElement(const wxClassInfo* classInfo, int32_t param)
        : m_classInfo(classInfo), m_param(param)
    {
    }
    const wxClassInfo* m_classInfo;
    int32_t m_param;
};

// The folder, file and element item data an item lies in; file and
// element are null for the items above them.
class BibTreeItemDataSummary_Lib
{
public:
    BibTreeItemDataSummary_Lib(BibTreeItemData_LibDir* dir, BibTreeItemData_LibFile* file,
                               BibTreeItemData_LibElement* element)
        : m_dir(dir), m_file(file), m_element(element)
    {
    }

    LibrariesDirectory* GetLibDir() const;
    LibraryFile* GetLibFile() const;
    d2aCameleon* GetLibElement() const;
    bool IsDir() const { return !m_file; }
    bool IsFile() const { return m_file && !m_element; }
    bool IsElement() const { return m_element != nullptr; }

    BibTreeItemData_LibDir* m_dir;
    BibTreeItemData_LibFile* m_file;
    BibTreeItemData_LibElement* m_element;
};

class BibTreeCtrl : public wxTreeCtrl
{
public:
    BibTreeCtrl(wxWindow* parent, const d2aDrawingId& drawingId);
    ~BibTreeCtrl() override;

    const d2aDrawingId& GetDrawingId() const { return m_drawingId; }
    Regler* GetTemplateRegler() const { return m_templateRegler.Get(); }
    void SetTemplateRegler(Regler* regler);

    wxTreeItemId AppendBuiltinElement(const wxTreeItemId& parent, const wxString& text,
                                      const wxClassInfo* classInfo, int32_t param);

    wxSharedPtr<BibTreeItemDataSummary_Lib> GetItemDataSummary(const wxTreeItemId& item) const;
    wxTreeItemId FindLibDirItem(const LibrariesDirectory* dir) const;
    wxTreeItemId FindLibFileItem(const wxTreeItemId& dirItem, const LibraryFile* file) const;
    wxTreeItemId FindLibElementItem(const wxTreeItemId& fileItem, const d2aCameleon* element) const;
    // The first child with exactly this label.
    wxTreeItemId FindChildByText(const wxTreeItemId& parent, const wxString& text) const;
    // The first child whose label sorts after text (by code unit), else the
    // last child.
    wxTreeItemId FindNearestChild(const wxTreeItemId& parent, const wxString& text) const;

    // The first row shown whole: the tree scrolls in steps of some pixels,
    // so the row above may still show a few of its own.
    wxTreeItemId GetFirstRowItem() const;
    // Rows from the first row down to the item; -1 when it is not in view.
    int GetVisibleRow(const wxTreeItemId& item) const;
    // Scrolls so that the item is shown row rows below the top.
    void ScrollToRow(const wxTreeItemId& item, int row);

    // Labels as German sorts them (an umlaut beside its plain vowel, ß as
    // ss, "a" beside "A"), then by code unit: the generic tree would put
    // every capital before every small letter and the umlauts last.
    int OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) override;
    // Appends the rows below parent already in that order, each label's key
    // made once: sorting them afterwards made two keys for every comparison,
    // which a folder of many libraries paid on every fill of the tree.
    void AppendSorted(const wxTreeItemId& parent, std::vector<std::pair<wxString, wxTreeItemData*>> rows);

    // The first item from the selection on (after it for a single
    // character), in row order and around, whose
    // label starts with the typed text (regardless of case; failing that,
    // as the tree sorts it), or invalid.
    wxTreeItemId FindTyped(const wxString& typed) const;

private:
    // Typing selects the item whose label starts with what was typed since
    // the last pause.
    void OnTypedChar(wxKeyEvent& event);

    d2aDrawingId m_drawingId;
    wxString m_typed;
    long long m_typedAt = 0;
    d2aSmrtPtr<Regler> m_templateRegler;
};

// One tree item recorded before a change, found again after it.
struct BibTreeItemLocator {
    wxTreeItemId item;
    int row = -1;
    bool byName = false;
    LibrariesDirectory* dir = nullptr;
    wxString fileLabel;
    wxString elementLabel;

    bool IsUsableForPositioning() const { return item.IsOk() && row >= 0 && !byName; }
    wxTreeItemId Find(const BibTreeCtrl& tree) const;
};

// Keeps selection and scroll position of a tree around one change. The
// kind is wxID_ADD, wxID_DELETE, wxID_REPLACE or wxID_REFRESH.
class BibTreeStateKeeper
{
public:
    BibTreeStateKeeper(BibTreeCtrl* tree, LibrariesDirectory* dir, int kind);
    BibTreeStateKeeper(BibTreeCtrl* tree, LibrariesDirectory* dir, LibraryFile* file, int kind);
    BibTreeStateKeeper(BibTreeCtrl* tree, LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element,
                       int kind);
    ~BibTreeStateKeeper();
    BibTreeStateKeeper(const BibTreeStateKeeper&) = delete;
    BibTreeStateKeeper& operator=(const BibTreeStateKeeper&) = delete;

private:
    std::unique_ptr<BibTreeItemLocator> Locate(const wxTreeItemId& item) const;
    void MakeFallback();

    BibTreeCtrl* m_tree;
    LibrariesDirectory* m_dir;
    LibraryFile* m_file;
    d2aCameleon* m_element;
    int m_kind;
    // 0 folder, 1 file, 2 element.
    int m_variant;
    std::unique_ptr<BibTreeItemLocator> m_selection;
    std::unique_ptr<BibTreeItemLocator> m_firstVisible;
    std::unique_ptr<BibTreeItemLocator> m_fallback;
};
