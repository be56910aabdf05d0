#include "LayoutCheck.h"

#include "InkContrast.h"
#include "NotebookTabs.h"
#include "ProgramDriver.h"
#include "ShownGridInk.h"

#include "common/ZoToolkitFunction.h"
#include "common/ZoValidators.h"

#include <derav2a/general/d2aThemeInk.h>

#include <wx/aui/auibar.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/dataview.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/pickerbase.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/scrolwin.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/timectrl.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

namespace programtest
{

namespace
{

// A pixel of rounding between the toolkit's measures and the sizers'.
constexpr int Slack = 1;
// The toolkit's heading button around a column's title, and the margin of
// a status bar's field around its text.
constexpr int HeadingPadding = 12;
constexpr int FieldMargin = 3;

// What a window's text is drawn on: its own background where one is set,
// else that of the first window around it with one.
wxWindow& WindowBehind(wxWindow& window)
{
    for (wxWindow* at = &window; at; at = at->GetParent()) {
        if (at->UseBgCol() || at->IsTopLevel())
            return *at;
    }
    return window;
}

wxColour BackgroundBehind(wxWindow& window)
{
    return WindowBehind(window).GetBackgroundColour();
}

// A colour fixed on one side only: a text colour of the program's own on
// the theme's background, or the theme's text on a background of the
// program's own. It reads in one theme and not in the other. A text colour
// chosen for the background it lands on (black or white, whichever reads)
// is fixed with it. Empty where both or neither side is fixed.
std::string OneSided(const wxColour& text, bool textFixed, const wxColour& back, bool backFixed)
{
    if (textFixed && !backFixed && text != d2aTextOn(back))
        return "a text colour of its own, " + ColourText(text) + ", on the theme's background " +
               ColourText(back);
    if (backFixed && !textFixed)
        return "the theme's text colour " + ColourText(text) + " on a background of its own, " +
               ColourText(back);
    return std::string();
}

// The colours a grid takes from the theme, from a grid of the toolkit's
// made for the purpose.
std::pair<wxColour, wxColour> ThemeGridColours(wxWindow& parent)
{
    static std::pair<wxColour, wxColour> colours;
    if (!colours.first.IsOk()) {
        auto* probe = new wxPropertyGrid(&parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
        probe->Hide();
        colours = {probe->GetCellTextColour(), probe->GetCellBackgroundColour()};
        probe->Destroy();
    }
    return colours;
}

// A shown button of the window, to take the keyboard from a grid.
wxWindow* AnyButton(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen() || !child->IsEnabled())
            continue;
        if (wxDynamicCast(child, wxButton))
            return child;
        if (wxWindow* inside = AnyButton(*child))
            return inside;
    }
    return nullptr;
}

// The ink of a picture on the background: of its opaque pixels the one
// that stands out most, as its contrast.
double PictureContrast(const wxBitmap& picture, const wxColour& background)
{
    if (!picture.IsOk())
        return 0;
    const wxImage image = picture.ConvertToImage();
    double most = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.HasAlpha() && image.GetAlpha(x, y) < 128)
                continue;
            if (image.HasMask() && image.IsTransparent(x, y))
                continue;
            most = std::max(most,
                            Contrast(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                                     background));
        }
    return most;
}

// The width a window manager's title bar needs for the title: the title in
// a bold face beside the window's icon and its three buttons, each about a
// line of text high and as wide, and the bar's margins.
int TitleNeeds(wxTopLevelWindow& top)
{
    wxFont bold = top.GetFont();
    bold.MakeBold();
    const int line = top.GetCharHeight();
    int width = 0;
    int height = 0;
    top.GetTextExtent(top.GetTitle(), &width, &height, nullptr, nullptr, &bold);
    return width + 4 * (line + 4) + 16;
}

// The smallest screen the program serves, 1024 x 768, less what the
// desktop takes of it: a panel and the window manager's title bar above a
// window, about 30 lines each. A dialog larger than the rest cuts its
// buttons at the bottom edge.
const wxSize SmallScreenRoom(1024, 768 - 60);

std::string Quoted(const wxString& text);

// A window that cannot be made as small as a small screen leaves it: its
// least size, the sizers' where it has none of its own. Its size is its
// display's matter, which the program keeps it within.
std::string TooLargeForSmallScreen(wxTopLevelWindow& top)
{
    wxSize least = top.GetMinSize();
    if (wxSizer* sizer = top.GetSizer(); sizer && (least.x < 0 || least.y < 0))
        least = top.ClientToWindowSize(sizer->GetMinSize());
    if (least.x <= SmallScreenRoom.x && least.y <= SmallScreenRoom.y)
        return std::string();
    return "the window cannot be made smaller than " + std::to_string(least.x) + " x " +
           std::to_string(least.y) + " pixels, more than the " + std::to_string(SmallScreenRoom.x) + " x " +
           std::to_string(SmallScreenRoom.y) +
           " a screen of 1024 x 768 leaves below a panel and the title bar";
}

std::string Quoted(const wxString& text)
{
    wxString one = text;
    one.Replace("\n", "\\n");
    return "\"" + one.utf8_string() + "\"";
}

std::string SizeText(const wxSize& size)
{
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

std::string NameOf(wxWindow& window)
{
    std::string name = wxString(window.GetClassInfo()->GetClassName()).utf8_string();
    const wxString label = window.GetLabel();
    if (!label.empty() && !wxDynamicCast(&window, wxTextCtrl))
        name += " " + Quoted(label);
    return name;
}

// Windows that draw their inside themselves (their children are their own
// parts, never the dialog's): they are checked as a whole.
bool Opaque(wxWindow& window)
{
    return wxDynamicCast(&window, wxPropertyGrid) || wxDynamicCast(&window, wxPropertyGridManager) ||
           wxDynamicCast(&window, wxTreeCtrl) || wxDynamicCast(&window, wxGrid) ||
           wxDynamicCast(&window, wxDataViewCtrl) || wxDynamicCast(&window, wxListCtrl) ||
           wxDynamicCast(&window, wxListBox) || wxDynamicCast(&window, wxComboCtrl) ||
           wxDynamicCast(&window, wxSpinCtrl) || wxDynamicCast(&window, wxSpinCtrlDouble) ||
           wxDynamicCast(&window, wxCalendarCtrl) || wxDynamicCast(&window, wxDatePickerCtrl) ||
           wxDynamicCast(&window, wxTimePickerCtrl) || wxDynamicCast(&window, wxPickerBase) ||
           wxDynamicCast(&window, wxScrollBar) || wxDynamicCast(&window, wxChoice) ||
           wxDynamicCast(&window, wxTextCtrl);
}

// The width a button needs for its label alone, as a button of exactly
// that fit measures it.
int ButtonNeeds(wxButton& button)
{
    static std::map<wxString, int> measured;
    const wxString key = button.GetLabel() + "\x01" + button.GetFont().GetNativeFontInfoDesc();
    if (const auto it = measured.find(key); it != measured.end())
        return it->second;
    auto* probe = new wxButton(button.GetParent(), wxID_ANY, button.GetLabel(), wxDefaultPosition,
                               wxDefaultSize, wxBU_EXACTFIT);
    probe->Hide();
    probe->SetFont(button.GetFont());
    const int width = probe->GetBestSize().x;
    probe->Destroy();
    return measured[key] = width;
}

// The toolkit's entry, reached by name as the program never calls it: the
// window library measures a field from where its text is scrolled to, which
// in a field too narrow for its text is less than the text needs.
struct ToolkitEntry {
    using Native = void;
    struct Border {
        std::int16_t left, right, top, bottom;
    };
    Native* (*layout)(Native*, const char*) = nullptr;
    void (*pixelSize)(Native*, int*, int*) = nullptr;
    void (*unref)(Native*) = nullptr;
    Native* (*style)(Native*) = nullptr;
    int (*state)(Native*) = nullptr;
    void (*padding)(Native*, int, Border*) = nullptr;
    void (*border)(Native*, int, Border*) = nullptr;
    Native* (*child)(Native*) = nullptr;
    int (*allocatedWidth)(Native*) = nullptr;

    ToolkitEntry()
    {
        ZoToolkitFunction(layout, "gtk_widget_create_pango_layout");
        ZoToolkitFunction(pixelSize, "pango_layout_get_pixel_size");
        ZoToolkitFunction(unref, "g_object_unref");
        ZoToolkitFunction(style, "gtk_widget_get_style_context");
        ZoToolkitFunction(state, "gtk_style_context_get_state");
        ZoToolkitFunction(padding, "gtk_style_context_get_padding");
        ZoToolkitFunction(border, "gtk_style_context_get_border");
        ZoToolkitFunction(child, "gtk_bin_get_child");
        ZoToolkitFunction(allocatedWidth, "gtk_widget_get_allocated_width");
    }
    bool Usable() const
    {
        return layout && pixelSize && unref && style && state && padding && border && child && allocatedWidth;
    }
    static const ToolkitEntry& Get()
    {
        static const ToolkitEntry entry;
        return entry;
    }
};

// The width the toolkit's entry needs to show text whole: the text in the
// entry's font inside its padding and border.
int EntryNeeds(ToolkitEntry::Native* widget, const wxString& text)
{
    const ToolkitEntry& entry = ToolkitEntry::Get();
    ToolkitEntry::Native* layout = entry.layout(widget, text.utf8_str());
    int width = 0;
    int height = 0;
    entry.pixelSize(layout, &width, &height);
    entry.unref(layout);
    ToolkitEntry::Native* style = entry.style(widget);
    ToolkitEntry::Border padding{};
    ToolkitEntry::Border border{};
    entry.padding(style, entry.state(style), &padding);
    entry.border(style, entry.state(style), &border);
    return width + padding.left + padding.right + border.left + border.right;
}

int FieldNeeds(wxTextCtrl& field, const wxString& text)
{
    if (!ToolkitEntry::Get().Usable() || !field.GetHandle())
        return field.GetSizeFromTextSize(field.GetTextExtent(text).x).x;
    return EntryNeeds(field.GetHandle(), text);
}

// A combo box shows its text in an entry beside its button.
int ComboNeeds(wxComboBox& combo, const wxString& text)
{
    const ToolkitEntry& entry = ToolkitEntry::Get();
    ToolkitEntry::Native* inside =
        entry.Usable() && combo.GetHandle() ? entry.child(combo.GetHandle()) : nullptr;
    if (!inside)
        return combo.GetSizeFromTextSize(combo.GetTextExtent(text).x).x;
    return combo.GetSize().x - entry.allocatedWidth(inside) + EntryNeeds(inside, text);
}

// The widest text a field or one of the program's boxes can show: what it
// shows, the ends of the range its validator takes, the choices it offers.
wxString FieldText(wxWindow& window)
{
    std::vector<wxString> texts;
    int (*needs)(wxWindow&, const wxString&) = [](wxWindow& at, const wxString& text) {
        return at.GetTextExtent(text).x;
    };
    if (auto* field = wxDynamicCast(&window, wxTextCtrl)) {
        texts.push_back(field->GetValue());
        if (auto* number = dynamic_cast<ZONumberValidator*>(field->GetValidator()))
            texts.insert(texts.end(), {number->GetMinText(), number->GetMaxText()});
        else if (auto* time = dynamic_cast<ZOUhrValidator*>(field->GetValidator()))
            texts.insert(texts.end(), {time->GetMinText(), time->GetMaxText()});
        needs = [](wxWindow& at, const wxString& text) {
            return FieldNeeds(static_cast<wxTextCtrl&>(at), text);
        };
    } else if (auto* combo = wxDynamicCast(&window, wxComboCtrl)) {
        texts.push_back(combo->GetValue());
        if (auto* items = dynamic_cast<wxItemContainerImmutable*>(combo))
            for (const wxString& item : items->GetStrings())
                texts.push_back(item);
    }
    wxString widest;
    int width = 0;
    for (const wxString& text : texts)
        if (const int w = text.empty() ? 0 : needs(window, text); w > width) {
            widest = text;
            width = w;
        }
    return widest;
}

// What the control needs to show its text whole; a null size where it has
// no text of its own to show.
wxSize Needed(wxWindow& window)
{
    if (auto* text = wxDynamicCast(&window, wxStaticText))
        return text->IsEllipsized() || text->GetLabel().empty() ? wxSize() : text->GetBestSize();
    if (auto* button = wxDynamicCast(&window, wxButton))
        return button->GetLabel().empty() ? wxSize() : wxSize(ButtonNeeds(*button), 0);
    if (wxDynamicCast(&window, wxCheckBox) || wxDynamicCast(&window, wxRadioButton) ||
        wxDynamicCast(&window, wxToggleButton) || wxDynamicCast(&window, wxChoice))
        return window.GetBestSize();
    // A combo box shows its text and lists its entries in its own width.
    if (auto* combo = wxDynamicCast(&window, wxComboBox)) {
        int widest = combo->GetValue().empty() ? 0 : ComboNeeds(*combo, combo->GetValue());
        for (const wxString& entry : combo->GetStrings())
            widest = std::max(widest, ComboNeeds(*combo, entry));
        return wxSize(widest, 0);
    }
    if (auto* box = wxDynamicCast(&window, wxStaticBox))
        return box->GetLabel().empty() ? wxSize() : wxSize(box->GetTextExtent(box->GetLabel()).x + 16, 0);
    // The program's own boxes show the text of any of their choices.
    if (auto* combo = wxDynamicCast(&window, wxComboCtrl); combo && !FieldText(window).empty())
        return wxSize(combo->GetSizeFromTextSize(combo->GetTextExtent(FieldText(window)).x).x, 0);
    if (auto* field = wxDynamicCast(&window, wxTextCtrl);
        field && !field->IsMultiLine() && !FieldText(window).empty())
        return wxSize(FieldNeeds(*field, FieldText(window)), 0);
    // Its arrows show only at the width the toolkit asks for.
    if (auto* spin = wxDynamicCast(&window, wxSpinButton))
        return wxSize(spin->GetBestSize().x, 0);
    return wxSize();
}

// The window's part that shows: its screen rectangle within the client
// area of every window around it.
wxRect Visible(wxWindow& window)
{
    wxRect rect = window.GetScreenRect();
    for (wxWindow* around = window.GetParent(); around && !rect.IsEmpty(); around = around->GetParent()) {
        rect.Intersect(wxRect(around->ClientToScreen(wxPoint(0, 0)), around->GetClientSize()));
        if (around->IsTopLevel())
            break;
    }
    return rect;
}

// Whether the window scrolls what lies inside it.
bool Scrolls(wxWindow& window)
{
    return dynamic_cast<wxScrollHelperBase*>(&window) != nullptr;
}

class Checker
{
public:
    Checker(wxWindow& top, const std::function<void(const std::string&)>& shown) : m_top(top), m_shown(shown)
    {
    }

    void Visit(const std::string& page, std::set<wxBookCtrlBase*> open)
    {
        CheckNow(page);
        std::vector<wxBookCtrlBase*> books;
        Books(m_top, books, false);
        for (wxBookCtrlBase* book : books) {
            if (open.count(book))
                continue;
            open.insert(book);
            const int shown = book->GetSelection();
            for (size_t i = 0; i < book->GetPageCount(); ++i)
                if (book->GetPageText(i).empty())
                    Add(page,
                        "the tab " + std::to_string(i + 1) + " of a " + NameOf(*book) + " shows no text");
            for (size_t i = 0; i < book->GetPageCount(); ++i) {
                if (int(i) == shown)
                    continue;
                book->SetSelection(i);
                ProgramDriver::Settle(3);
                Visit(page + " > " + book->GetPageText(i).utf8_string(), open);
            }
            if (shown >= 0)
                book->SetSelection(size_t(shown));
            ProgramDriver::Settle(2);
        }
    }

    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    // The notebooks shown, those inside another shown notebook left for
    // the visit of that notebook's pages.
    static void Books(wxWindow& at, std::vector<wxBookCtrlBase*>& books, bool inBook)
    {
        for (wxWindow* child : at.GetChildren()) {
            if (child->IsTopLevel() || !child->IsShownOnScreen())
                continue;
            auto* book = wxDynamicCast(child, wxBookCtrlBase);
            if (book && !inBook)
                books.push_back(book);
            if (!Opaque(*child))
                Books(*child, books, inBook || book);
        }
    }

    void Add(const std::string& page, const std::string& fault)
    {
        const std::string line = (page.empty() ? std::string() : "page" + page + ": ") + fault;
        if (m_seen.insert(fault).second)
            m_faults.push_back(line);
    }

    void CheckNow(const std::string& page)
    {
        const size_t before = m_faults.size();
        CheckLeaves(page);
        if (m_faults.size() > before && m_shown)
            m_shown(page);
    }

    void CheckLeaves(const std::string& page)
    {
        std::vector<wxWindow*> leaves;
        Collect(m_top, leaves, page);
        for (size_t a = 0; a < leaves.size(); ++a)
            for (size_t b = a + 1; b < leaves.size(); ++b) {
                const wxRect one = Visible(*leaves[a]);
                const wxRect other = Visible(*leaves[b]);
                wxRect both = one;
                both.Intersect(other);
                if (both.width > Slack && both.height > Slack)
                    Add(page, NameOf(*leaves[a]) + " and " + NameOf(*leaves[b]) + " lie over each other (" +
                                  SizeText(both.GetSize()) + ")");
            }
    }

    // The shown controls below at, their texts checked on the way.
    void Collect(wxWindow& at, std::vector<wxWindow*>& leaves, const std::string& page)
    {
        for (wxWindow* child : at.GetChildren()) {
            if (child->IsTopLevel() || !child->IsShownOnScreen())
                continue;
            CheckText(*child, page);
            CheckBlank(*child, page);
            CheckInk(*child, page);
            if (auto* bar = wxDynamicCast(child, wxStatusBar))
                CheckFields(*bar, page);
            CheckInside(*child, at, page);
            if (auto* book = wxDynamicCast(child, wxNotebook))
                CheckTabs(*book, page);
            if (Opaque(*child)) {
                CheckRows(*child, page);
                leaves.push_back(child);
                continue;
            }
            const bool container = std::any_of(child->GetChildren().begin(), child->GetChildren().end(),
                                               [](wxWindow* w) { return !w->IsTopLevel(); });
            if (!container && !wxDynamicCast(child, wxStaticBox) && !wxDynamicCast(child, wxBookCtrlBase))
                leaves.push_back(child);
            else
                Collect(*child, leaves, page);
        }
    }

    // A control with no text where it always has one: a text the program
    // gives that came out empty.
    void CheckBlank(wxWindow& window, const std::string& page)
    {
        const wxString label = window.GetLabel();
        if (!label.empty())
            return;
        // Not a static text: a label may stand empty until it has a value
        // or a unit to show.
        auto* button = wxDynamicCast(&window, wxButton);
        const bool picture = wxDynamicCast(&window, wxBitmapToggleButton) != nullptr;
        if ((button && !button->GetBitmap().IsOk()) || wxDynamicCast(&window, wxCheckBox) ||
            wxDynamicCast(&window, wxRadioButton) || (wxDynamicCast(&window, wxToggleButton) && !picture))
            Add(page, NameOf(window) + " at " + std::to_string(window.GetPosition().x) + "," +
                          std::to_string(window.GetPosition().y) + " shows no text");
    }

    // A label shows on what it is drawn on: its text colour is not (nearly)
    // its background's, which a background fixed without its text colour
    // gives on a dark theme. A toggle's picture shows on its button, and
    // greyed is dimmer than active.
    void CheckInk(wxWindow& window, const std::string& page)
    {
        if (wxDynamicCast(&window, wxStaticText) || wxDynamicCast(&window, wxCheckBox) ||
            wxDynamicCast(&window, wxRadioButton)) {
            const wxColour text = window.GetForegroundColour();
            wxWindow& behind = WindowBehind(window);
            const wxColour back = behind.GetBackgroundColour();
            if (window.IsEnabled() && !window.GetLabel().empty() && Contrast(text, back) < LeastContrast)
                Add(page, NameOf(window) + " is drawn in " + ColourText(text) + " on " + ColourText(back));
            const bool backFixed = !behind.IsTopLevel() && back != behind.GetDefaultAttributes().colBg;
            const std::string sided =
                OneSided(text, text != window.GetDefaultAttributes().colFg, back, backFixed);
            if (!window.GetLabel().empty() && !sided.empty())
                Add(page, NameOf(window) + " is drawn in " + sided);
        }
        if (auto* toggle = wxDynamicCast(&window, wxBitmapToggleButton)) {
            const wxColour back = BackgroundBehind(window);
            const double active = PictureContrast(toggle->GetBitmapLabel(), back);
            const double greyed = PictureContrast(toggle->GetBitmapDisabled(), back);
            if (active < LeastContrast)
                Add(page, "the picture of a toggle hardly shows on " + ColourText(back));
            else if (toggle->GetBitmapDisabled().IsOk() && greyed > active - LeastGreyedDifference)
                Add(page, "the greyed picture of a toggle shows as clearly as the active one on " +
                              ColourText(back));
        }
    }

    // Each shown row's text shows on its row, and a greyed row's text is
    // not that of an active one.
    void CheckRowColours(wxPropertyGrid& grid, wxPGProperty& row, const std::string& page)
    {
        for (unsigned column = 0; column < 2; ++column) {
            const wxPGCell& cell = row.GetCell(column);
            wxColour text = row.IsCategory() ? grid.GetCaptionForegroundColour() : grid.GetCellTextColour();
            wxColour back =
                row.IsCategory() ? grid.GetCaptionBackgroundColour() : grid.GetCellBackgroundColour();
            if (cell.GetFgCol().IsOk())
                text = cell.GetFgCol();
            if (cell.GetBgCol().IsOk())
                back = cell.GetBgCol();
            if (const std::string sided =
                    OneSided(text, cell.GetFgCol().IsOk(), back, cell.GetBgCol().IsOk());
                !sided.empty() && !row.IsCategory())
                Add(page, "the row " + Quoted(row.GetLabel()) + " of a grid is drawn in " + sided);
            if (!row.IsEnabled()) {
                text = grid.GetCellDisabledTextColour();
                if (Contrast(text, grid.GetCellTextColour()) < LeastGreyedDifference)
                    Add(page, "the greyed row " + Quoted(row.GetLabel()) +
                                  " of a grid is drawn as an active one, in " + ColourText(text));
            }
            if ((column == 0 || !row.GetValueAsString().empty()) && Contrast(text, back) < LeastContrast)
                Add(page, "the row " + Quoted(row.GetLabel()) + " of a grid is drawn in " + ColourText(text) +
                              " on " + ColourText(back));
            if (row.IsCategory())
                break;
        }
    }

    void CheckText(wxWindow& window, const std::string& page)
    {
        const wxSize needed = Needed(window);
        const wxSize size = window.GetSize();
        if (needed.x > size.x + Slack || needed.y > size.y + Slack)
            Add(page, NameOf(window) + " is " + SizeText(size) + " but needs " + SizeText(needed) +
                          (wxDynamicCast(&window, wxTextCtrl) || wxDynamicCast(&window, wxComboCtrl)
                               ? " for " + Quoted(FieldText(window))
                               : ""));
    }

    // Every tab of the book in its row, none scrolled out of sight. A row
    // not laid out yet at the book's width (a loaded machine lays it out
    // late) is waited for.
    void CheckTabs(wxNotebook& book, const std::string& page)
    {
        const auto allShown = [&book] {
            for (size_t n = 0; n < book.GetPageCount(); ++n)
                if (!pelkotest::TabShown(book, n))
                    return false;
            return true;
        };
        if (allShown() || ProgramDriver::Until(allShown, 3000))
            return;
        for (size_t n = 0; n < book.GetPageCount(); ++n)
            if (!pelkotest::TabShown(book, n))
                Add(page, "the tab " + Quoted(book.GetPageText(n)) + " of a notebook " +
                              SizeText(book.GetSize()) + " is scrolled out of its row");
    }

    // A control that runs past the edge of the window it lies in, where that
    // window does not scroll, is cut there.
    void CheckInside(wxWindow& window, wxWindow& parent, const std::string& page)
    {
        // A box's rectangle reaches below the frame it draws.
        if (Scrolls(parent) || parent.IsTopLevel() || wxDynamicCast(&parent, wxBookCtrlBase) ||
            wxDynamicCast(&window, wxStaticBox))
            return;
        const wxRect inside(parent.ClientToScreen(wxPoint(0, 0)), parent.GetClientSize());
        const wxRect rect = window.GetScreenRect();
        const int past = std::max(rect.GetRight() - inside.GetRight(), rect.GetBottom() - inside.GetBottom());
        if (past > Slack)
            Add(page, NameOf(window) + " runs " + std::to_string(past) + " pixels past the edge of " +
                          NameOf(parent));
    }

    void CheckRows(wxWindow& window, const std::string& page)
    {
        if (auto* manager = wxDynamicCast(&window, wxPropertyGridManager))
            CheckGrid(*manager->GetGrid(), page);
        else if (auto* grid = wxDynamicCast(&window, wxPropertyGrid))
            CheckGrid(*grid, page);
        else if (auto* tree = wxDynamicCast(&window, wxTreeCtrl))
            CheckTree(*tree, page);
        else if (auto* view = wxDynamicCast(&window, wxDataViewCtrl))
            CheckHeaders(*view, page);
        else if (auto* list = wxDynamicCast(&window, wxListCtrl))
            CheckHeaders(*list, page);
        else if (auto* table = wxDynamicCast(&window, wxGrid))
            CheckHeaders(*table, page);
    }

    // A column's heading shows whole in the column: its text inside the
    // padding of the heading's button.
    void CheckHeading(wxWindow& list, const wxString& heading, int width, const std::string& page)
    {
        if (heading.empty() || width <= 0)
            return;
        const int needs = list.GetTextExtent(heading).x + HeadingPadding;
        if (needs > width + Slack)
            Add(page, "the column " + Quoted(heading) + " of a " + NameOf(list) + " is " +
                          std::to_string(width) + " pixels wide, its heading needs " + std::to_string(needs));
    }

    void CheckHeaders(wxDataViewCtrl& view, const std::string& page)
    {
        if (view.HasFlag(wxDV_NO_HEADER))
            return;
        for (unsigned c = 0; c < view.GetColumnCount(); ++c)
            if (wxDataViewColumn* column = view.GetColumn(c); column && !column->IsHidden())
                CheckHeading(view, column->GetTitle(), column->GetWidth(), page);
    }

    void CheckHeaders(wxListCtrl& list, const std::string& page)
    {
        if (!list.InReportView() || list.HasFlag(wxLC_NO_HEADER))
            return;
        for (int c = 0; c < list.GetColumnCount(); ++c) {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT);
            if (list.GetColumn(c, column))
                CheckHeading(list, column.GetText(), list.GetColumnWidth(c), page);
        }
    }

    void CheckHeaders(wxGrid& table, const std::string& page)
    {
        if (table.GetColLabelSize() <= 0)
            return;
        for (int c = 0; c < table.GetNumberCols(); ++c)
            if (table.IsColShown(c))
                CheckHeading(table, table.GetColLabelValue(c), table.GetColSize(c), page);
    }

    // Every field of a status bar shows its text whole.
    void CheckFields(wxStatusBar& bar, const std::string& page)
    {
        for (int i = 0; i < bar.GetFieldsCount(); ++i) {
            const wxString text = bar.GetStatusText(i);
            wxRect field;
            if (text.empty() || !bar.GetFieldRect(i, field))
                continue;
            const int needs = bar.GetTextExtent(text).x + 2 * FieldMargin;
            if (needs > field.width + Slack)
                Add(page, "the field " + std::to_string(i + 1) + " of a status bar is " +
                              std::to_string(field.width) + " pixels wide, its text " + Quoted(text) +
                              " needs " + std::to_string(needs));
        }
    }

    // The labels of a grid's rows at the top of their category fit their
    // column.
    void CheckGrid(wxPropertyGrid& grid, const std::string& page)
    {
        const auto [themeText, themeBack] = ThemeGridColours(m_top);
        const wxColour text = grid.GetCellTextColour();
        const wxColour back = grid.GetCellBackgroundColour();
        if (const std::string sided = OneSided(text, text != themeText, back, back != themeBack);
            !sided.empty())
            Add(page, "a grid's rows are drawn in " + sided);
        for (const std::string& fault : ShownGridInkFaults(grid, AnyButton(m_top)))
            Add(page, fault);
        const int column = grid.GetSplitterPosition();
        for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
            wxPGProperty* row = *it;
            CheckRowColours(grid, *row, page);
            if (row->IsCategory() || !row->GetParent() ||
                !(row->GetParent()->IsRoot() || row->GetParent()->IsCategory()))
                continue;
            const int needs = grid.GetMarginWidth() + 4 + grid.GetTextExtent(row->GetLabel()).x;
            if (needs > column + Slack)
                Add(page, "the row " + Quoted(row->GetLabel()) + " of a grid needs " + std::to_string(needs) +
                              " pixels, its column has " + std::to_string(column));
        }
    }

    // Every item of the tree shows whole in the tree's width.
    void CheckTree(wxTreeCtrl& tree, const std::string& page)
    {
        const int width = tree.GetClientSize().x;
        std::function<void(const wxTreeItemId&)> walk = [&](const wxTreeItemId& item) {
            wxRect rect;
            if (item != tree.GetRootItem() || !tree.HasFlag(wxTR_HIDE_ROOT))
                if (tree.GetBoundingRect(item, rect, true) && rect.GetRight() > width + Slack)
                    Add(page, "the tree item " + Quoted(tree.GetItemText(item)) + " ends at " +
                                  std::to_string(rect.GetRight()) + " of the tree's " +
                                  std::to_string(width));
            if (!tree.IsExpanded(item) && item != tree.GetRootItem())
                return;
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
                 child = tree.GetNextChild(item, cookie))
                walk(child);
        };
        if (tree.GetRootItem().IsOk())
            walk(tree.GetRootItem());
    }

    wxWindow& m_top;
    std::function<void(const std::string&)> m_shown;
    std::vector<std::string> m_faults;
    std::set<std::string> m_seen;
};

} // namespace

std::string OkNotDefault(wxWindow& window)
{
    auto* dialog = wxDynamicCast(&window, wxDialog);
    auto* ok = dialog ? wxDynamicCast(dialog->FindWindow(dialog->GetAffirmativeId()), wxButton) : nullptr;
    if (!ok || !ok->IsShown() || dialog->GetDefaultItem() == ok)
        return std::string();
    return "its " + NameOf(*ok) + " is not the default button, Enter in a field does not confirm it";
}

std::vector<std::string> LayoutFaults(wxWindow& window, const std::function<void(const std::string&)>& shown)
{
    Checker checker(window, shown);
    checker.Visit(std::string(), {});
    std::vector<std::string> faults = checker.Faults();
    if (auto* top = wxDynamicCast(&window, wxTopLevelWindow); top && top->GetTitle().empty())
        faults.insert(faults.begin(), "the window has no title");
    else if (top && top->HasFlag(wxCAPTION) && TitleNeeds(*top) > top->GetSize().x + Slack)
        faults.insert(faults.begin(), "the window is " + std::to_string(top->GetSize().x) +
                                          " pixels wide, its title " + Quoted(top->GetTitle()) + " needs " +
                                          std::to_string(TitleNeeds(*top)));
    if (const std::string fault = OkNotDefault(window); !fault.empty())
        faults.push_back(fault);
    if (auto* top = wxDynamicCast(&window, wxTopLevelWindow))
        if (const std::string fault = TooLargeForSmallScreen(*top); !fault.empty())
            faults.push_back(fault);
    return faults;
}

std::vector<std::string> ToolPictureFaults(wxWindow& window)
{
    std::vector<std::string> faults;
    const std::function<void(wxWindow&)> walk = [&](wxWindow& at) {
        for (wxWindow* child : at.GetChildren()) {
            if (child->IsTopLevel())
                continue;
            auto* bar = wxDynamicCast(child, wxAuiToolBar);
            if (!bar) {
                walk(*child);
                continue;
            }
            const wxColour back = bar->GetBackgroundColour();
            for (size_t i = 0; i < bar->GetToolCount(); ++i) {
                wxAuiToolBarItem* tool = bar->FindToolByIndex(int(i));
                if (!tool || !tool->GetBitmapBundle().IsOk())
                    continue;
                const double active = PictureContrast(tool->GetBitmapFor(bar), back);
                const double greyed = PictureContrast(tool->GetDisabledBitmapFor(bar), back);
                const std::string name =
                    Quoted(tool->GetShortHelp().empty() ? tool->GetLabel() : tool->GetShortHelp());
                if (active < LeastContrast)
                    faults.push_back("the picture of the tool " + name + " hardly shows on " +
                                     ColourText(back));
                else if (greyed > active - LeastGreyedDifference)
                    faults.push_back("the greyed picture of the tool " + name +
                                     " shows as clearly as the active one on " + ColourText(back));
            }
        }
    };
    walk(window);
    return faults;
}

} // namespace programtest
