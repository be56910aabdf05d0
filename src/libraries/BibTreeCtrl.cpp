/*
 * Keeps a tree of library folders, files and elements whose rows carry typed item data, and finds
 * rows by that data, by label or by typed letters. Sorting and the second pass of the search share
 * one German key, so both treat umlauts alike. The state keeper notes the selection and the first
 * row as locators when it is built, and its destructor looks them up again and scrolls back. It
 * therefore has to be created before the tree is changed and destroyed after the change.
 */
#include "libraries/BibTreeCtrl.h"

#include "libraries/LibraryFile.h"
#include "model/RGLGeneric.h"

#include <wx/time.h>

#include <algorithm>

namespace
{

// A pause longer than this between two typed characters starts a new
// search.
constexpr long long bibTypeAheadPauseMs = 1000;

// A label as German dictionaries order it: letters regardless of case, an
// umlaut as its plain vowel and ß as ss.
wxString BibGermanKey(const wxString& label)
{
    wxString key;
    key.reserve(label.length());
    // Lowering the label first means that only the small umlauts need a case. "Größe" becomes
    // "grosse", one character longer than the label because of the ß.
    for (const wxUniChar c : label.Lower()) {
        switch (c.GetValue()) {
        case 0xE4:
            key += 'a';
            break;
        case 0xF6:
            key += 'o';
            break;
        case 0xFC:
            key += 'u';
            break;
        case 0xDF:
            key += "ss";
            break;
        default:
            key += c;
        }
    }
    return key;
}

// The tree's order of two labels, given their German keys.
int BibCompareLabels(const wxString& firstKey, const wxString& first, const wxString& secondKey,
                     const wxString& second)
{
    // Three comparisons, each deciding only what the one before left equal. "Bar" and "Bär" share
    // the key "bar" and are separated by the second; "bar" and "Bar" get as far as the third. The
    // result is 0 only for identical labels.
    if (const int german = firstKey.compare(secondKey); german != 0)
        return german;
    const int folded = first.CmpNoCase(second);
    return folded != 0 ? folded : first.compare(second);
}

// The items of the tree in the order of its rows, expanded or not.
wxTreeItemId BibNextInTree(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    // First child, then next sibling, then the next sibling of the nearest ancestor that has one.
    // The climb starts at the item itself, so its own sibling wins over an ancestor's. The last
    // row of the tree gives an invalid item, and callers wrap around themselves.
    wxTreeItemIdValue cookie;
    if (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk())
        return child;
    for (wxTreeItemId up = item; up.IsOk(); up = tree.GetItemParent(up))
        if (wxTreeItemId next = tree.GetNextSibling(up); next.IsOk())
            return next;
    return wxTreeItemId();
}

// Doubles as a test of the row's kind: an invalid item, a row without data and a row with data of
// another type all give null.
template <class Data> Data* ItemDataOf(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    return item.IsOk() ? dynamic_cast<Data*>(tree.GetItemData(item)) : nullptr;
}

// Searches direct children only and compares pointers, not contents. An invalid parent gives an
// invalid result, so lookups can be chained without a test in between.
template <class Data, class Target>
wxTreeItemId FindChildWithData(const wxTreeCtrl& tree, const wxTreeItemId& parent, Target* target,
                               Target* Data::*member)
{
    if (!parent.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
         child = tree.GetNextChild(parent, cookie))
        if (Data* data = ItemDataOf<Data>(tree, child); data && data->*member == target)
            return child;
    return wxTreeItemId();
}

// The row above an item: the deepest last shown descendant of its previous
// sibling, or its parent.
wxTreeItemId RowAbove(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    wxTreeItemId previous = tree.GetPrevSibling(item);
    if (!previous.IsOk())
        return tree.GetItemParent(item);
    // A collapsed sibling is itself the row above; only expanded ones are descended into.
    while (tree.ItemHasChildren(previous) && tree.IsExpanded(previous)) {
        const wxTreeItemId last = tree.GetLastChild(previous);
        // An item can be marked as having children before any are appended, so the last child may
        // be invalid.
        if (!last.IsOk())
            break;
        previous = last;
    }
    return previous;
}

} // namespace

// ----------------------------------------------------------------- summary

LibrariesDirectory* BibTreeItemDataSummary_Lib::GetLibDir() const
{
    // The check stays active in release builds: a missing part gives nullptr instead of being
    // dereferenced.
    wxCHECK_MSG(m_dir, nullptr, "m_dir");
    return m_dir->m_dir;
}

// A summary made for a folder row has no file, so test m_file before calling this where that is
// possible, or the check fires.
LibraryFile* BibTreeItemDataSummary_Lib::GetLibFile() const
{
    wxCHECK_MSG(m_file, nullptr, "m_file");
    return m_file->m_file;
}

// Only a summary made for an element row has an element; folder and file rows leave m_element
// null.
d2aCameleon* BibTreeItemDataSummary_Lib::GetLibElement() const
{
    wxCHECK_MSG(m_element, nullptr, "m_element");
    return m_element->m_element;
}

// -------------------------------------------------------------------- tree

BibTreeCtrl::BibTreeCtrl(wxWindow* parent, const d2aDrawingId& drawingId)
    : wxTreeCtrl(parent, ID_BIB_TREE, wxDefaultPosition, wxDefaultSize, wxTR_HAS_BUTTONS | wxTR_EDIT_LABELS,
                 wxDefaultValidator, "treeCtrl"),
      m_drawingId(drawingId)
{
    // The generic tree's own search stops at every character that is no
    // ASCII letter or digit: labels hold blanks, hyphens and umlauts.
    Bind(wxEVT_CHAR, &BibTreeCtrl::OnTypedChar, this);
}

BibTreeCtrl::~BibTreeCtrl() = default;

void BibTreeCtrl::SetTemplateRegler(Regler* regler)
{
    m_templateRegler = regler;
}

// The tree takes ownership of the item data and deletes it together with the row.
wxTreeItemId BibTreeCtrl::AppendBuiltinElement(const wxTreeItemId& parent, const wxString& text,
                                               const wxClassInfo* classInfo, int32_t param)
{
    return AppendItem(parent, text, -1, -1, new BibTreeItemData_BuiltinElement(classInfo, param));
}

// Climbs from the row to its folder, moving up one level for each kind of data it recognises. An
// element row passes through its file to the folder; a file row skips the first step and a folder
// row the first two. Rows that do not lead to a folder, such as built-in elements, give an empty
// pointer.
wxSharedPtr<BibTreeItemDataSummary_Lib> BibTreeCtrl::GetItemDataSummary(const wxTreeItemId& item) const
{
    wxTreeItemId current = item;
    auto* element = ItemDataOf<BibTreeItemData_LibElement>(*this, current);
    if (element)
        current = GetItemParent(current);
    auto* file = ItemDataOf<BibTreeItemData_LibFile>(*this, current);
    if (file)
        current = GetItemParent(current);
    auto* dir = ItemDataOf<BibTreeItemData_LibDir>(*this, current);
    // An element directly below a folder, with no file between them, is refused as well.
    if (!dir || (element && !file))
        return wxSharedPtr<BibTreeItemDataSummary_Lib>();
    // The summary is built from pointers to item data that the tree owns, so it must not be used
    // after those rows are deleted.
    return wxSharedPtr<BibTreeItemDataSummary_Lib>(new BibTreeItemDataSummary_Lib(dir, file, element));
}

// Folders are expected directly below the root. The const_cast only matches the member's type; the
// pointer is compared and not written through.
wxTreeItemId BibTreeCtrl::FindLibDirItem(const LibrariesDirectory* dir) const
{
    const wxTreeItemId root = GetRootItem();
    return FindChildWithData<BibTreeItemData_LibDir, LibrariesDirectory>(
        *this, root, const_cast<LibrariesDirectory*>(dir), &BibTreeItemData_LibDir::m_dir);
}

wxTreeItemId BibTreeCtrl::FindLibFileItem(const wxTreeItemId& dirItem, const LibraryFile* file) const
{
    return FindChildWithData<BibTreeItemData_LibFile, LibraryFile>(
        *this, dirItem, const_cast<LibraryFile*>(file), &BibTreeItemData_LibFile::m_file);
}

wxTreeItemId BibTreeCtrl::FindLibElementItem(const wxTreeItemId& fileItem, const d2aCameleon* element) const
{
    return FindChildWithData<BibTreeItemData_LibElement, d2aCameleon>(
        *this, fileItem, const_cast<d2aCameleon*>(element), &BibTreeItemData_LibElement::m_element);
}

// The match is exact, including case. Of several children with the same label the first is
// returned.
wxTreeItemId BibTreeCtrl::FindChildByText(const wxTreeItemId& parent, const wxString& text) const
{
    if (!parent.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk();
         child = GetNextChild(parent, cookie))
        if (GetItemText(child) == text)
            return child;
    return wxTreeItemId();
}

// Gives the first child whose label compares greater than the text, otherwise the last child.
// Among "A", "C" and "D", the text "B" gives "C" and "E" gives "D"; a parent without children
// gives an invalid item.
wxTreeItemId BibTreeCtrl::FindNearestChild(const wxTreeItemId& parent, const wxString& text) const
{
    if (!parent.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk();
         child = GetNextChild(parent, cookie))
        if (GetItemText(child).compare(text) > 0)
            return child;
    return GetLastChild(parent);
}

// wxTreeCtrl calls this when it sorts children. It has to use the same comparison as AppendSorted,
// or a later sort would rearrange rows that were appended in order.
int BibTreeCtrl::OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b)
{
    const wxString first = GetItemText(a);
    const wxString second = GetItemText(b);
    return BibCompareLabels(BibGermanKey(first), first, BibGermanKey(second), second);
}

// Builds each German key once instead of in every comparison, then appends the rows in their final
// order. The item data passes to the tree with its row.
void BibTreeCtrl::AppendSorted(const wxTreeItemId& parent, std::vector<std::pair<wxString, wxTreeItemData*>> rows)
{
    struct Row {
        wxString key, label;
        wxTreeItemData* data;
    };
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    // Braced initialisers are evaluated from left to right, so the key is built before the label
    // is moved away. With the two fields swapped, the key would come from a moved-from string.
    for (auto& [label, data] : rows)
        sorted.push_back({BibGermanKey(label), std::move(label), data});
    // Rows with identical labels keep the order in which they were passed.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Row& a, const Row& b) {
        return BibCompareLabels(a.key, a.label, b.key, b.label) < 0;
    });
    for (Row& row : sorted)
        AppendItem(parent, row.label, -1, -1, row.data);
}

wxTreeItemId BibTreeCtrl::FindTyped(const wxString& typed) const
{
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk() || typed.empty())
        return wxTreeItemId();
    // A new search goes on from the row after the selection, so that the
    // same letter again reaches the next such label.
    wxTreeItemId start = GetSelection();
    // Only a single letter steps past the selection. With "Ba" typed while "Bar" is selected, the
    // search starts at "Bar" and stays there. Stepping on from the last row gives an invalid item,
    // which the next test turns into the root.
    if (start.IsOk() && typed.length() == 1)
        start = BibNextInTree(*this, start);
    if (!start.IsOk())
        start = root;
    // The same letters first, so that a typed umlaut is not taken for its
    // plain vowel; then as the tree sorts.
    const wxString lower = typed.Lower(), german = BibGermanKey(typed);
    // The first pass goes round the whole tree before the second begins. Typed "ü" thus reaches
    // "Übung" even if "Uhr" comes earlier, while "u" still finds "Übung" in the second pass if no
    // label starts with a plain u.
    for (const bool plain : {false, true}) {
        wxTreeItemId item = start;
        do {
            const wxString label = GetItemText(item);
            if (plain ? BibGermanKey(label).StartsWith(german) : label.Lower().StartsWith(lower))
                return item;
            // Wraps from the last row to the root and ends on coming back to the start, which has
            // been tested by then. Collapsed folders are searched too.
            item = BibNextInTree(*this, item);
            if (!item.IsOk())
                item = root;
        } while (item != start);
    }
    return wxTreeItemId();
}

void BibTreeCtrl::OnTypedChar(wxKeyEvent& event)
{
    const wxChar typed = event.GetUnicodeKey();
    // Shift is masked out because capitals need it; any other modifier leaves the key to the tree.
    const int modifiers = event.GetModifiers() & ~wxMOD_SHIFT;
    const long long now = wxGetLocalTimeMillis().GetValue();
    // This has to come before the test for tree keys: after a pause a blank is a tree key again,
    // while within the pause it extends a search such as "Neue B".
    if (now - m_typedAt > bibTypeAheadPauseMs)
        m_typed.clear();
    // A blank, plus, minus or star that starts no search keeps its meaning
    // for the tree: they open, close and open all of a folder.
    const bool treeKey = typed == ' ' || typed == '+' || typed == '-' || typed == '*';
    if (typed == WXK_NONE || typed < ' ' || typed == WXK_DELETE || modifiers != 0 ||
        (treeKey && m_typed.empty())) {
        // Skipped keys go on to the tree's own handling. They neither extend the search text nor
        // renew its time.
        event.Skip();
        return;
    }
    m_typed += typed;
    m_typedAt = now;
    const wxTreeItemId found = FindTyped(m_typed);
    // A row that is already selected is not selected again, so typing further letters of its label
    // causes no new selection events.
    if (found.IsOk() && found != GetSelection()) {
        SelectItem(found);
        EnsureVisible(found);
    }
}

wxTreeItemId BibTreeCtrl::GetFirstRowItem() const
{
    // Passes over a row that is cut off at the top. If the first row has its top at -6 and the
    // next at 14, the next one is returned.
    wxTreeItemId item = GetFirstVisibleItem();
    wxRect rect;
    while (item.IsOk() && GetBoundingRect(item, rect) && rect.GetTop() < 0)
        item = GetNextVisible(item);
    return item.IsOk() ? item : GetFirstVisibleItem();
}

// Counts from 0 at GetFirstRowItem. A row that is out of view, or that lies before that first row,
// gives -1.
int BibTreeCtrl::GetVisibleRow(const wxTreeItemId& item) const
{
    if (!item.IsOk() || !IsVisible(item))
        return -1;
    int row = 0;
    for (wxTreeItemId current = GetFirstRowItem(); current.IsOk(); current = GetNextVisible(current), ++row)
        if (current == item)
            return row;
    return -1;
}

void BibTreeCtrl::ScrollToRow(const wxTreeItemId& item, int row)
{
    const wxTreeItemId root = GetRootItem();
    if (!item.IsOk() || !root.IsOk())
        return;
    // At the bottom first: making a row above visible then scrolls up just
    // far enough to show it as the first row.
    wxTreeItemId bottom = GetLastChild(root);
    while (bottom.IsOk() && ItemHasChildren(bottom) && IsExpanded(bottom)) {
        const wxTreeItemId last = GetLastChild(bottom);
        if (!last.IsOk())
            break;
        bottom = last;
    }
    if (bottom.IsOk())
        EnsureVisible(bottom);
    if (row > 0) {
        wxTreeItemId top = item;
        // Climbs as many rows as should stand above the item. For row 3 it takes three steps, and
        // the row reached becomes the first, which leaves the item fourth.
        for (int i = 0; i < row; ++i) {
            const wxTreeItemId above = RowAbove(*this, top);
            // A hidden root is the parent of the topmost rows but is no row itself, so the climb
            // stops below it.
            if (!above.IsOk() || (above == root && HasFlag(wxTR_HIDE_ROOT)))
                break;
            top = above;
        }
        EnsureVisible(top);
    }
    // With row 0 or -1 the climb is skipped and this call alone places the item. After a climb it
    // brings the item into view should it not fit below the chosen top row.
    EnsureVisible(item);
}

// ----------------------------------------------------------------- locator

wxTreeItemId BibTreeItemLocator::Find(const BibTreeCtrl& tree) const
{
    // An invalid id marks an empty locator, even for a search by name. Otherwise the id is
    // returned as it is, or, with byName set, ignored in favour of the folder pointer and the
    // labels.
    if (!item.IsOk())
        return wxTreeItemId();
    if (!byName)
        return item;
    const wxTreeItemId dirItem = tree.FindLibDirItem(dir);
    if (!dirItem.IsOk())
        return wxTreeItemId();
    wxTreeItemId fileItem = tree.FindChildByText(dirItem, fileLabel);
    if (!fileItem.IsOk()) {
        // When the file's label is gone, its nearest neighbour stands in, and for an empty folder
        // the folder itself.
        const wxTreeItemId nearest = tree.FindNearestChild(dirItem, fileLabel);
        return nearest.IsOk() ? nearest : dirItem;
    }
    // An empty element label means that a file row was recorded.
    if (elementLabel.empty())
        return fileItem;
    wxTreeItemId elementItem = tree.FindChildByText(fileItem, elementLabel);
    if (!elementItem.IsOk())
        elementItem = tree.FindNearestChild(fileItem, elementLabel);
    return elementItem.IsOk() ? elementItem : fileItem;
}

// ------------------------------------------------------------ state keeper

BibTreeStateKeeper::BibTreeStateKeeper(BibTreeCtrl* tree, LibrariesDirectory* dir, int kind)
    : m_tree(tree), m_dir(dir), m_file(nullptr), m_element(nullptr), m_kind(kind), m_variant(0)
{
    // Locate reads m_variant and m_kind, and MakeFallback reads both locators, so this order
    // matters. Variant 0 concerns a whole folder.
    m_selection = Locate(m_tree->GetSelection());
    m_firstVisible = Locate(m_tree->GetFirstRowItem());
    MakeFallback();
}

// Variant 1 concerns one file: wxID_DELETE gives up its rows, wxID_REFRESH records them by label.
BibTreeStateKeeper::BibTreeStateKeeper(BibTreeCtrl* tree, LibrariesDirectory* dir, LibraryFile* file,
                                       int kind)
    : m_tree(tree), m_dir(dir), m_file(file), m_element(nullptr), m_kind(kind), m_variant(1)
{
    m_selection = Locate(m_tree->GetSelection());
    m_firstVisible = Locate(m_tree->GetFirstRowItem());
    MakeFallback();
}

// Variant 2 concerns one element: wxID_DELETE gives up its row, wxID_REPLACE records it by label.
// Its siblings keep their ids.
BibTreeStateKeeper::BibTreeStateKeeper(BibTreeCtrl* tree, LibrariesDirectory* dir, LibraryFile* file,
                                       d2aCameleon* element, int kind)
    : m_tree(tree), m_dir(dir), m_file(file), m_element(element), m_kind(kind), m_variant(2)
{
    m_selection = Locate(m_tree->GetSelection());
    m_firstVisible = Locate(m_tree->GetFirstRowItem());
    MakeFallback();
}

// Every path returns a locator, so callers may dereference the result. An empty one stands for a
// row that the coming change takes away.
std::unique_ptr<BibTreeItemLocator> BibTreeStateKeeper::Locate(const wxTreeItemId& item) const
{
    auto locator = std::make_unique<BibTreeItemLocator>();
    if (!item.IsOk())
        return locator;
    const wxSharedPtr<BibTreeItemDataSummary_Lib> summary = m_tree->GetItemDataSummary(item);
    // True for the file's own row and for the rows of its elements.
    const bool inFile = summary && summary->m_file && summary->m_file->m_file == m_file;
    const bool isElement = inFile && summary->m_element && summary->m_element->m_element == m_element;
    switch (m_variant) {
    case 0:
        if (m_kind == wxID_REPLACE && summary && summary->m_dir->m_dir == m_dir)
            return locator;
        break;
    case 1:
        if (m_kind == wxID_DELETE && inFile)
            return locator;
        break;
    default:
        if (m_kind == wxID_DELETE && isElement)
            return locator;
        break;
    }
    locator->item = item;
    // The row is -1 for a selection that is scrolled out of view; the destructor then positions by
    // the first row instead.
    locator->row = m_tree->GetVisibleRow(item);
    if (!summary)
        return locator;
    if (m_variant == 1 && m_kind == wxID_REFRESH && inFile) {
        locator->dir = summary->m_dir->m_dir;
        locator->byName = true;
        if (summary->m_element) {
            locator->fileLabel = m_tree->GetItemText(m_tree->GetItemParent(item));
            locator->elementLabel = m_tree->GetItemText(item);
        } else {
            locator->fileLabel = m_tree->GetItemText(item);
        }
    } else if (m_variant == 2 && m_kind == wxID_REPLACE && isElement) {
        locator->dir = summary->m_dir->m_dir;
        locator->byName = true;
        locator->fileLabel = m_tree->GetItemText(m_tree->GetItemParent(item));
        locator->elementLabel = m_tree->GetItemText(item);
    }
    return locator;
}

void BibTreeStateKeeper::MakeFallback()
{
    // A fallback is needed only if neither the selection nor the first row can be used.
    if (m_selection->IsUsableForPositioning() || m_firstVisible->IsUsableForPositioning())
        return;
    const wxTreeItemId dirItem = m_tree->FindLibDirItem(m_dir);
    if (!dirItem.IsOk())
        return;
    if (m_variant == 0 && m_kind == wxID_REPLACE) {
        const wxTreeItemId next = m_tree->GetNextSibling(dirItem);
        if (next.IsOk() && m_tree->IsVisible(next)) {
            m_fallback = Locate(next);
        } else {
            // Filled by hand, because Locate returns an empty locator for each row of this folder.
            m_fallback = std::make_unique<BibTreeItemLocator>();
            m_fallback->item = dirItem;
            m_fallback->row = 0;
        }
        return;
    }
    if (m_variant != 1)
        return;
    const wxTreeItemId fileItem = m_tree->FindLibFileItem(dirItem, m_file);
    if (!fileItem.IsOk())
        return;
    if (m_kind == wxID_DELETE) {
        // After the last file of a folder the next folder takes its place. If there is none
        // either, no fallback is set.
        wxTreeItemId next = m_tree->GetNextSibling(fileItem);
        if (!next.IsOk())
            next = m_tree->GetNextSibling(dirItem);
        if (next.IsOk()) {
            m_fallback = std::make_unique<BibTreeItemLocator>();
            m_fallback->item = next;
            m_fallback->row = 0;
        }
    } else if (m_kind == wxID_REFRESH) {
        const wxTreeItemId next = m_tree->GetNextSibling(fileItem);
        if (next.IsOk() && m_tree->IsVisible(next)) {
            m_fallback = Locate(next);
        } else {
            // Locate records the refreshed file by label here. Its row is overwritten because it
            // may be -1.
            m_fallback = Locate(fileItem);
            m_fallback->row = 0;
        }
    }
}

// Tries the selection first, then the former first row, then the fallback, and scrolls for the
// first one that serves.
BibTreeStateKeeper::~BibTreeStateKeeper()
{
    if (!m_tree)
        return;
    const wxTreeItemId selected = m_selection->Find(*m_tree);
    if (selected.IsOk()) {
        // A row found by label may be a new one that is not selected yet; a row found by id is
        // left alone.
        if (m_selection->byName)
            m_tree->SelectItem(selected);
        if (m_selection->row >= 0) {
            m_tree->ScrollToRow(selected, m_selection->row);
            return;
        }
    }
    const wxTreeItemId first = m_firstVisible->Find(*m_tree);
    if (first.IsOk()) {
        m_tree->ScrollToRow(first, m_firstVisible->row);
    } else if (m_fallback) {
        const wxTreeItemId fallback = m_fallback->Find(*m_tree);
        if (fallback.IsOk())
            m_tree->ScrollToRow(fallback, m_fallback->row);
    }
}
