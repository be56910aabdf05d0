/*
 * Searches the objects of the active drawing by words and selects the chosen ones in the drawing.
 * The constructor collects categories of named entries once; from then on each change of the
 * search text sets the match marks in that shared list anew and rebuilds the tree from them.
 * Confirming by button, Enter or activation carries the tree's selection over to the drawing while
 * the dialog still exists. The caller's function then adjusts the view, so it relies on the
 * marking being done before the modal loop ends.
 */
#include "dialogs/DialogFind.h"

#include "common/ZOTreeKeys.h"
#include "model/RGLGeneric.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace
{

// Limits the label in the tree only; the search still reads the whole name.
constexpr size_t maxShownName = 240;

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// The whole word has to be a number that fits a long: "12" and "-5" pass, "12a" does not. An
// overlong row of digits fails too and is then matched as plain text, since both its ends are
// digits.
bool IsInteger(const wxString& word)
{
    long value = 0;
    return !word.empty() && word.ToLong(&value, 10);
}

// A word needs the number test when it reads as an integer or when exactly
// one of its ends is a digit ("3:", "x3"); "1.5" is matched as text.
bool NeedsNumberTest(const wxString& word)
{
    if (IsInteger(word))
        return true;
    // Needs a word that is not empty, which SplitWords ensures for its results.
    return IsDigit(word[0]) != IsDigit(word.Last());
}

// Part of the searched text as well as of the label: "3x" finds an entry that stands for three
// objects.
wxString CountSuffix(const FindObject& entry)
{
    return entry.m_objects.size() > 1 ? wxString::Format("  (%ix)", int(entry.m_objects.size())) : wxString();
}

wxString Blanked(wxString text)
{
    // The pair goes first, or a Windows line end would become two blanks instead of one.
    text.Replace("\r\n", " ");
    text.Replace("\n", " ");
    text.Replace("\r", " ");
    return text;
}

// Reads the marks MarkMatches left. A category counts as soon as its name or one of its entries is
// marked.
bool HasMatch(const FindCategory& category)
{
    if (category.GetNameMatched())
        return true;
    for (const FindObject& entry : category.GetObjects())
        if (entry.m_matched)
            return true;
    return false;
}

// Returns a part only when it has both a drawing and a shown object, so callers use these two
// without further checks.
d2aDrawingPart* ActivePart()
{
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    return part && part->GetDrawing() && part->GetShowObject() ? part : nullptr;
}

bool IsReleased(d2aCanvasObject& object)
{
    return d2aCanvasObject::PropIdRelease->GetPropertyValue(&object);
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(DialogFind, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(DialogFind, wxDialog)
    EVT_BUTTON(wxID_OK, DialogFind::OnOk)
    EVT_TREE_ITEM_ACTIVATED(DialogFind::ID_TREE, DialogFind::OnActivated)
    EVT_TREE_SEL_CHANGED(DialogFind::ID_TREE, DialogFind::OnSelectionChanged)
    EVT_TEXT(DialogFind::ID_SEARCH, DialogFind::OnText)
    EVT_TEXT_ENTER(DialogFind::ID_SEARCH, DialogFind::OnEnter)
wxEND_EVENT_TABLE()
    // clang-format on

    DialogFind::DialogFind(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // The window exists only from here on; the controls need it as their parent.
    Create(parent, id, title, pos, size, style);
    CreateControls();
}

void DialogFind::CreateControls()
{
    const int border = ConvertDialogToPixels(wxSize(5, 5)).GetWidth();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Suchen nach:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    // Without wxTE_PROCESS_ENTER the field would send no Enter event, and OnEnter would never run.
    m_search =
        new wxTextCtrl(this, ID_SEARCH, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    row->Add(m_search, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    top->Add(row, 0, wxEXPAND | wxALL, border);
    m_tree = new wxTreeCtrl(this, ID_TREE, wxDefaultPosition, wxSize(50, 50),
                            wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT);
    ZOTreeTakesKeys(*m_tree);
    top->Add(m_tree, 1, wxEXPAND | wxALL, border);
    auto* buttons = new wxStdDialogButtonSizer;
    m_ok = new wxButton(this, wxID_OK, _("Suchen und Markieren"));
    // Enter outside the search field confirms the dialog as this button does.
    m_ok->SetDefault();
    buttons->AddButton(m_ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Abbrechen")));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, border);
    // The search command's own icon from the art folder's resources; a
    // missing art folder is no reason to stop the search with a message.
    if (TheGeneralGlobal && !TheGeneralGlobal->d2aGetArtRoot(true, true).empty())
        if (const wxBitmapBundle icon = d2aMenuIdItem::LoadArtBitmap("CmdMenu_Find"); icon.IsOk())
            SetIcon(icon.GetIcon(FromDIP(wxSize(16, 16))));
    SetSizer(top);
    top->SetSizeHints(this);
    SetClientSize(ConvertDialogToPixels(wxSize(230, 290)));
    Centre(wxBOTH);

    // The categories have to be filled before the first CreateTree, which only filters them.
    // ChangeValue sends no text event, so the tree is not built a second time through OnText.
    const wxString initial = FillCategories();
    if (!initial.empty())
        m_search->ChangeValue(initial);
    CreateTree(initial);
    UpdateOkButton();
}

// Fills m_categories and returns the text to start the search with: the one name collected as
// selected, or empty when there are none or several. Two selected texts with the same wording
// count as two.
wxString DialogFind::FillCategories()
{
    d2aDrawingPart* part = ActivePart();
    if (!part)
        return wxString();
    d2aDrawing* drawing = part->GetDrawing();
    d2aCanvasObject* shown = part->GetShowObject();
    wxArrayString selected;
    if (auto* regler = wxDynamicCast(drawing->GetParent(), Regler))
        regler->GetElementTexte(&m_categories, &selected, nullptr);
    FindCategory texts(_("Textobjekt"));
    texts.SetSortObjects(true);
    if (shown->GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList()) {
            auto* text = wxDynamicCast(child.Get(), d2aText);
            if (!text)
                continue;
            const wxString& name = text->GetText();
            // Texts of the same wording share one entry: three texts "A" become one line "A
            // (3x)", and choosing it selects all three.
            auto same = std::find_if(texts.GetObjects().begin(), texts.GetObjects().end(),
                                     [&name](const FindObject& entry) { return entry.m_name == name; });
            if (same != texts.GetObjects().end())
                same->m_objects.push_back(child);
            else
                texts.AddObject(name, text);
            // Category name, blank, entry name: the form CreateTree compares with to find the
            // exact entry again.
            if (text->GetVisible() && text->GetSelected() && !IsReleased(*text))
                selected.Add(texts.GetName() + " " + Blanked(name));
        }
    if (texts.GetObjCount() > 0)
        m_categories.push_back(std::move(texts));
    return selected.size() == 1 ? selected[0] : wxString();
}

// Cuts at blanks and lowers the case; several blanks in a row give no empty words. "Pumpe  3"
// becomes "pumpe" and "3".
wxArrayString DialogFind::SplitWords(const wxString& text)
{
    wxArrayString words;
    wxString word;
    // The added blank ends the last word, which would otherwise be lost.
    for (const wxUniChar c : text + " ") {
        if (c != ' ') {
            word += c;
            continue;
        }
        if (!word.empty())
            words.Add(word.Lower());
        word.clear();
    }
    return words;
}

wxString DialogFind::FormatObjectText(const FindObject& entry)
{
    wxString name = entry.m_name;
    if (name.length() > maxShownName)
        name = name.Left(maxShownName) + "...";
    // The count is added after the shortening, so a long name cannot push it out of the label.
    return Blanked(name) + CountSuffix(entry);
}

// Keeps a number from matching inside a longer one: "3" is found in "pumpe 3" and "x3", but not in
// "13" or "30". The word has to be in lower case, as the pieces are.
bool DialogFind::MatchesNumber(const wxString& text, const wxString& word)
{
    for (const wxString& piece : SplitWords(Blanked(text))) {
        const size_t at = piece.find(word);
        if (at == wxString::npos)
            continue;
        const size_t end = at + word.length();
        const bool freeBefore = at == 0 || !IsDigit(piece[at - 1]);
        const bool freeAfter = end >= piece.length() || !IsDigit(piece[end]);
        if (freeBefore && freeAfter)
            return true;
    }
    return false;
}

// All words must match, each in the category's name or in the entry. With "text 3" the first word
// marks the name "Textobjekt"; the second is not in the name, so that mark is dropped and "Pumpe
// 3" is marked while "Pumpe 13" is not.
void DialogFind::MarkMatches(std::vector<FindCategory>& categories, const wxString& text)
{
    // Old marks may stay here, because CreateTree shows everything for an empty text without
    // reading them.
    if (text.empty())
        return;
    for (FindCategory& category : categories) {
        category.SetNameMatched(false);
        for (FindObject& entry : category.GetObjects())
            entry.m_matched = false;
    }
    const wxArrayString words = SplitWords(text);
    for (size_t w = 0; w < words.size(); ++w) {
        const wxString& word = words[w];
        const bool numberTest = NeedsNumberTest(word);
        for (FindCategory& category : categories) {
            const bool inName = category.GetName().Lower().Contains(word);
            bool matchedUntilNow = false;
            if (inName) {
                // Only the first word may mark the name. A later one found there just leaves the
                // marks as they are; marking the name then would bring back entries an earlier
                // word had ruled out.
                if (w == 0)
                    category.SetNameMatched(true);
            } else {
                // Remembers that the words so far were met by the name alone, so that an entry
                // with this word can still be marked below.
                matchedUntilNow = category.GetNameMatched();
                category.SetNameMatched(false);
            }
            for (FindObject& entry : category.GetObjects()) {
                const wxString shown = entry.m_name.Lower() + CountSuffix(entry);
                const bool hit = shown.Contains(word) && (!numberTest || MatchesNumber(shown, word));
                if (hit && (w == 0 || matchedUntilNow))
                    entry.m_matched = true;
                else if (!hit && w > 0 && !inName)
                    entry.m_matched = false;
            }
        }
    }
}

// Marks first, then builds: the filters below and SelectResult read the marks. An empty text lists
// everything, with the categories collapsed.
void DialogFind::CreateTree(const wxString& text)
{
    m_tree->DeleteAllItems();
    const wxTreeItemId root = m_tree->AddRoot("root");
    MarkMatches(m_categories, text);
    wxTreeItemId exact;
    for (const FindCategory& category : m_categories) {
        if (!text.empty() && !HasMatch(category))
            continue;
        const wxTreeItemId line = m_tree->AppendItem(root, category.GetName());
        const wxString prefix = category.GetName() + " ";
        for (const FindObject& entry : category.GetObjects()) {
            // A matched category name brings in all its entries, marked or not.
            if (!text.empty() && !entry.m_matched && !category.GetNameMatched())
                continue;
            // The tree owns the item data and deletes it with the item. Category lines get none,
            // which is how the other methods tell them from entries.
            const wxTreeItemId item = m_tree->AppendItem(line, FormatObjectText(entry), -1, -1,
                                                         new FindTreeItemData(entry.m_objects));
            if (text.StartsWith(prefix) && text.Mid(prefix.length()) == entry.m_name) {
                wxASSERT_MSG(!exact.IsOk(), "!item100");
                exact = item;
            }
        }
        if (!text.empty())
            m_tree->Expand(line);
        if (category.GetSortObjects())
            m_tree->SortChildren(line);
    }
    m_tree->SortChildren(root);
    if (!text.empty())
        SelectResult(exact);
}

// Counts marks, not visible lines: a category shown for its name alone adds no entries. One
// category with one marked entry selects the first line below it; the exact entry is taken only
// when several categories and several entries are marked.
void DialogFind::SelectResult(const wxTreeItemId& exact)
{
    int categories = 0, entries = 0;
    for (const FindCategory& category : m_categories) {
        if (HasMatch(category))
            ++categories;
        for (const FindObject& entry : category.GetObjects())
            entries += entry.m_matched ? 1 : 0;
    }
    wxTreeItemIdValue cookie;
    const wxTreeItemId firstCategory = m_tree->GetFirstChild(m_tree->GetRootItem(), cookie);
    if (categories == 1 && entries == 1 && firstCategory.IsOk()) {
        wxTreeItemIdValue inner;
        const wxTreeItemId first = m_tree->GetFirstChild(firstCategory, inner);
        if (first.IsOk())
            m_tree->SelectItem(first);
        m_tree->EnsureVisible(firstCategory);
    } else if (categories > 1 && entries > 1 && exact.IsOk()) {
        m_tree->SelectItem(exact);
        m_tree->EnsureVisible(exact);
    } else {
        m_tree->SetScrollPos(wxHORIZONTAL, 0);
        m_tree->SetScrollPos(wxVERTICAL, 0);
    }
}

// A selected category line does not count, so it alone leaves the OK button disabled.
bool DialogFind::AnySelectedCarriesObjects() const
{
    wxArrayTreeItemIds selections;
    m_tree->GetSelections(selections);
    for (const wxTreeItemId item : selections)
        if (dynamic_cast<FindTreeItemData*>(m_tree->GetItemData(item)))
            return true;
    return false;
}

void DialogFind::UpdateOkButton()
{
    m_ok->Enable(AnySelectedCarriesObjects());
}

// Works in two passes, first clearing the old selection and then setting the new one, so nothing
// selected earlier stays in. Objects that are not selectable are left untouched in both.
void DialogFind::MarkSelectedObjects()
{
    d2aDrawingPart* part = ActivePart();
    if (!part)
        return;
    d2aCanvasObject* shown = part->GetShowObject();
    if (shown->GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList()) {
            if (!child || !child->GetSelectable())
                continue;
            if (child->GetSelected()) {
                child->SetPendingSelect(true);
                child->SetSelected(false);
            }
            if (child->GetSelected2()) {
                child->SetPendingSelect(true);
                child->SetSelected2(false);
            }
        }
    wxArrayTreeItemIds selections;
    m_tree->GetSelections(selections);
    bool first = true;
    for (const wxTreeItemId item : selections) {
        const auto* data = dynamic_cast<FindTreeItemData*>(m_tree->GetItemData(item));
        if (!data)
            continue;
        for (const d2aCanvasObjectPtr& object : data->GetObjects()) {
            if (object->GetSelectable()) {
                if (!object->GetSelected()) {
                    object->SetPendingSelect(true);
                    object->SetSelected(true);
                }
                // At most one object gets this second mark: the flag falls after the first object,
                // whether that one was selectable or not.
                if (first)
                    object->SetSelected2(true);
            }
            first = false;
        }
    }
}

void DialogFind::OnOk(wxCommandEvent& event)
{
    MarkSelectedObjects();
    // Lets the dialog's own handling of wxID_OK go on and close it.
    event.Skip();
}

void DialogFind::OnActivated(wxTreeEvent& event)
{
    wxArrayTreeItemIds selections;
    m_tree->GetSelections(selections);
    if (dynamic_cast<FindTreeItemData*>(m_tree->GetItemData(event.GetItem())) || selections.size() > 1) {
        MarkSelectedObjects();
        // Ends the dialog only after the tree has finished handling its own event.
        CallAfter([this] { EndModal(wxID_OK); });
        return;
    }
    // A single category line keeps the tree's usual reaction to an activation.
    event.Skip();
}

void DialogFind::OnSelectionChanged(wxTreeEvent&)
{
    UpdateOkButton();
}

void DialogFind::OnText(wxCommandEvent& event)
{
    m_tree->Freeze();
    CreateTree(m_search->GetValue());
    // A rebuild that selects nothing may send no selection event, so the button is updated here as
    // well.
    UpdateOkButton();
    m_tree->Thaw();
    event.Skip();
}

void DialogFind::OnEnter(wxCommandEvent&)
{
    wxArrayTreeItemIds selections;
    // With nothing selected, Enter leaves the dialog open and the drawing as it is.
    if (m_tree->GetSelections(selections) == 0)
        return;
    MarkSelectedObjects();
    EndModal(wxID_OK);
}

bool ZoShowFind(wxWindow* parent)
{
    DialogFind dialog(parent, 10000, _("Suchen"), wxDefaultPosition, wxSize(400, 300));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Asked for anew after the dialog; without an active part the view stays, and the result is
    // still true.
    if (d2aDrawingPart* part = ActivePart())
        part->SetMappingShowSelected(12000, 12000);
    return true;
}
