/*
 * Collects the texts a window, menu bar, message box or status bar shows, and tells from
 * translation catalogs which of them are in the wrong language. The ShownLabels overloads and
 * ShownStatusTexts return plain lists, which Foreign and Own look up in two sets, one of German
 * and one of English texts. The constructor fills both sets once from the catalogs. Catalog texts
 * and labels all pass through Normal, so that they meet in the same form.
 */
#include "ShownTexts.h"

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include <fstream>

namespace programtest
{

namespace
{

// Goes depth first: the items of a submenu follow its own label. Separators carry no text and are
// left out.
void AddMenu(wxMenu* menu, std::vector<wxString>& labels)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        labels.push_back(item->GetItemLabelText());
        if (wxMenu* sub = item->GetSubMenu())
            AddMenu(sub, labels);
    }
}

void AddTree(wxTreeCtrl* tree, const wxTreeItemId& item, std::vector<wxString>& labels)
{
    // A hidden root is not on screen, so its text is left out, but its children are the top level
    // of the tree and are still walked.
    if (!(tree->GetWindowStyle() & wxTR_HIDE_ROOT) || item != tree->GetRootItem())
        labels.push_back(tree->GetItemText(item));
    // The members of a collapsed item are not shown. The root is exempt, so its children are taken
    // whatever its state.
    if (!tree->IsExpanded(item) && item != tree->GetRootItem())
        return;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
         child = tree->GetNextChild(item, cookie))
        AddTree(tree, child, labels);
}

void AddWindow(wxWindow* window, std::vector<wxString>& labels)
{
    // A hidden window ends the walk for everything inside it, so a book's unselected pages give
    // their tab texts but not their contents.
    if (!window->IsShown())
        return;
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(window))
        labels.push_back(top->GetTitle());
    if (dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxButton*>(window) ||
        dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window) ||
        dynamic_cast<wxStaticBox*>(window))
        labels.push_back(window->GetLabel());
    // A tool is taken by its short help, the text of its tooltip.
    if (auto* bar = dynamic_cast<wxAuiToolBar*>(window))
        for (size_t i = 0; i < bar->GetToolCount(); ++i)
            if (wxAuiToolBarItem* tool = bar->FindToolByIndex(int(i)))
                labels.push_back(tool->GetShortHelp());
    if (auto* book = dynamic_cast<wxAuiNotebook*>(window))
        for (size_t i = 0; i < book->GetPageCount(); ++i)
            labels.push_back(book->GetPageText(i));
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
        for (size_t i = 0; i < book->GetPageCount(); ++i)
            labels.push_back(book->GetPageText(i));
    // A tree without items has no valid root to start from.
    if (auto* tree = dynamic_cast<wxTreeCtrl*>(window); tree && tree->GetRootItem().IsOk())
        AddTree(tree, tree->GetRootItem(), labels);
    if (auto* grid = dynamic_cast<wxPropertyGrid*>(window))
        for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
            labels.push_back((*it)->GetLabel());
    // An open dialog is among its parent's children, so its title and contents come along.
    for (wxWindow* child : window->GetChildren())
        AddWindow(child, labels);
}

// A line of a catalog without wrapping: the text between its quotes.
wxString Unquoted(const std::string& line)
{
    // Searching from both ends keeps escaped quotes inside the text. A line with fewer than two
    // quotes gives an empty text.
    const size_t first = line.find('"'), last = line.rfind('"');
    std::string text = first < last ? line.substr(first + 1, last - first - 1) : std::string();
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash is dropped and the character after it kept, with n and t turned into line
        // break and tab: Datei \"a\" becomes Datei "a".
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else
            out += text[i];
    }
    return wxString::FromUTF8(out);
}

} // namespace

std::vector<wxString> ShownLabels(wxWindow* window)
{
    std::vector<wxString> labels;
    // The menus are fetched from the frame, as AddWindow takes no texts from a menu bar.
    if (auto* frame = dynamic_cast<wxFrame*>(window); frame && frame->GetMenuBar()) {
        const std::vector<wxString> menus = ShownLabels(frame->GetMenuBar());
        labels.insert(labels.end(), menus.begin(), menus.end());
    }
    AddWindow(window, labels);
    return labels;
}

std::vector<wxString> ShownLabels(wxMenuBar* bar)
{
    std::vector<wxString> labels;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        labels.push_back(bar->GetMenuLabelText(i));
        AddMenu(bar->GetMenu(i), labels);
    }
    return labels;
}

std::vector<wxString> ShownLabels(wxMessageDialog* box)
{
    // The box is asked for its texts instead of being walked, since a native message box has no
    // child windows to visit.
    std::vector<wxString> labels = {box->GetTitle(), box->GetMessage(), box->GetExtendedMessage()};
    const long style = box->GetMessageDialogStyle();
    if (style & wxYES_NO) {
        labels.push_back(box->GetYesLabel());
        labels.push_back(box->GetNoLabel());
    }
    if (style & wxCANCEL)
        labels.push_back(box->GetCancelLabel());
    return labels;
}

std::vector<wxString> ShownStatusTexts(const wxStatusBar& bar)
{
    std::vector<wxString> texts;
    for (int field = 0; field < bar.GetFieldsCount(); ++field) {
        const wxString text = bar.GetStatusText(field);
        if (text.empty())
            continue;
        // The whole text goes in first, then its parts between numbers, because a catalog cannot
        // hold a text with changing values. "Zoom 1,5 aktiv" gives itself, "Zoom" and "aktiv".
        texts.push_back(text);
        // A digit, or a mark or sign before one.
        const auto inNumber = [&text](size_t i) {
            const wxUniChar c = text[i];
            return wxIsdigit(c) ||
                   ((c == '.' || c == ',' || c == '-') && i + 1 < text.length() && wxIsdigit(text[i + 1]));
        };
        wxString piece;
        // The extra round at the text's length flushes the last piece; inNumber is not asked
        // there.
        for (size_t i = 0; i <= text.length(); ++i) {
            if (i < text.length() && !inNumber(i)) {
                piece += text[i];
                continue;
            }
            piece.Trim(true).Trim(false);
            // A text without numbers is its own single piece and is not added again.
            if (!piece.empty() && piece != text)
                texts.push_back(piece);
            piece.clear();
        }
    }
    return texts;
}

CatalogLanguages::CatalogLanguages(const std::string& poDir)
{
    // The flag tells the language of the ids: true puts ids in German and translations in English,
    // false the other way round. The erasing must come last, after the reads that could put those
    // ids into the German set.
    Read(poDir + "/pelko2/en.po", true);
    Read(poDir + "/derav2a/de.po", false);
    // The program's texts written in English: the English catalog keeps
    // them as they stand, which makes them look German there too.
    for (const wxString& id : Read(poDir + "/pelko2/de.po", false))
        m_german.erase(Normal(id));
}

wxString CatalogLanguages::Normal(const wxString& text)
{
    // Drops the ampersands of shortcuts, the accelerator after a tab and the outer blanks:
    // "&Datei\tAlt+D" becomes "Datei".
    return wxStripMenuCodes(text, wxStrip_All).Strip(wxString::both);
}

std::vector<wxString> CatalogLanguages::Read(const std::string& path, bool idsGerman)
{
    std::vector<wxString> ids;
    // A catalog that cannot be opened gives no lines and so an empty list, without an error.
    std::ifstream in(path);
    std::string line;
    wxString id;
    while (std::getline(in, line)) {
        // The id stays until the next msgid line, so a msgid_plural line between does not disturb
        // it. The catalog's header has an empty id and is skipped.
        if (line.rfind("msgid ", 0) == 0)
            id = Unquoted(line);
        else if ((line.rfind("msgstr ", 0) == 0 || line.rfind("msgstr[0] ", 0) == 0) && !id.empty()) {
            // An id belongs to its language even while it lacks a translation.
            (idsGerman ? m_german : m_english).insert(Normal(id));
            ids.push_back(id);
            const wxString translation = Unquoted(line);
            if (translation.empty())
                continue;
            // The key is the id as it stands, with its ampersands, so Framework needs the exact
            // id. A later catalog replaces the translation of the same id.
            if (!idsGerman)
                m_frameworkGerman[id] = translation;
            (idsGerman ? m_english : m_german).insert(Normal(translation));
        }
    }
    return ids;
}

std::vector<wxString> CatalogLanguages::Foreign(const std::vector<wxString>& labels, bool english) const
{
    const std::set<wxString>& other = english ? m_german : m_english;
    const std::set<wxString>& own = english ? m_english : m_german;
    std::vector<wxString> foreign;
    for (const wxString& label : labels) {
        const wxString text = Normal(label);
        // A text found in both languages is not foreign, nor is one that no catalog knows, such as
        // a name typed by the user.
        if (!text.empty() && other.count(text) && !own.count(text))
            foreign.push_back(text);
    }
    return foreign;
}

wxString CatalogLanguages::Framework(const wxString& id, bool english) const
{
    const auto found = m_frameworkGerman.find(id);
    // The ids are English, so they serve as the English text and as the fallback where no German
    // one is known.
    return english || found == m_frameworkGerman.end() ? id : found->second;
}

size_t CatalogLanguages::Own(const std::vector<wxString>& labels, bool english) const
{
    const std::set<wxString>& own = english ? m_english : m_german;
    size_t count = 0;
    for (const wxString& label : labels)
        count += own.count(Normal(label));
    return count;
}

} // namespace programtest
