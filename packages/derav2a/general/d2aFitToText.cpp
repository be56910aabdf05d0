#include <derav2a/general/d2aFitToText.h>

#include <wx/font.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

namespace
{

// The toolkit's heading button around a title, with room for the sort
// arrow it may draw.
constexpr int HeadingPadding = 16;
// A status bar's field around its text: the margins and the border drawn.
constexpr int FieldPadding = 10;

} // namespace

int d2aHeadingWidth(const wxWindow& list, const wxString& heading, int width)
{
    if (heading.empty())
        return width;
    return std::max(width, list.GetTextExtent(heading).x + HeadingPadding);
}

void d2aFitTitle(wxTopLevelWindow& window)
{
    if (!window.HasFlag(wxCAPTION) || !window.GetSizer() || window.GetTitle().empty())
        return;
    wxFont bold = window.GetFont();
    bold.MakeBold();
    int title = 0;
    int height = 0;
    window.GetTextExtent(window.GetTitle(), &title, &height, nullptr, nullptr, &bold);
    // The window manager's bar: its icon and three buttons, each about a
    // line high and as wide, and the margins at both ends and between them.
    const int line = window.GetCharHeight();
    const int needs = title + 5 * (line + 4) + 24;
    // In client sizes: the frame's own decorations may not be known yet,
    // and a whole size set now would be taken from the height once they are.
    const int frame = window.GetSize().x - window.GetClientSize().x;
    const wxSize client = window.GetClientSize();
    if (client.x + frame >= needs)
        return;
    wxSize least = window.GetMinClientSize();
    least.x = std::max(least.x, needs - frame);
    window.SetMinClientSize(least);
    window.SetClientSize(wxSize(needs - frame, client.y));
}

void d2aWidenStatusFields(wxStatusBar& bar)
{
    const int count = bar.GetFieldsCount();
    std::vector<int> widths(size_t(std::max(count, 0)));
    bool wider = false;
    for (int i = 0; i < count; ++i) {
        widths[size_t(i)] = bar.GetStatusWidth(i);
        const wxString text = bar.GetStatusText(i);
        // A negative width takes a share of the rest and is left to it.
        if (widths[size_t(i)] <= 0 || text.empty())
            continue;
        const int needs = bar.GetTextExtent(text).x + FieldPadding;
        if (needs > widths[size_t(i)]) {
            widths[size_t(i)] = needs;
            wider = true;
        }
    }
    if (wider)
        bar.SetStatusWidths(count, widths.data());
}
