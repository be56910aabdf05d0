/*
 * Measures the drawn label colours of a property grid and returns a line for each label that is
 * too faint and for a greyed row that looks like an active one. ShownGridInkFaults picks one
 * greyed and one active row, reads them as they stand, then lets GreyedChosen select each in turn
 * and reads them again. LabelCell gives the place of a reading and InkOf its colours. The readings
 * of unchosen rows must come before GreyedChosen changes the selection; its destructor puts
 * selection and focus back.
 */
#include "ShownGridInk.h"

#include "InkContrast.h"
#include "ProgramDriver.h"

#include <wx/propgrid/propgrid.h>

#include <utility>

namespace programtest
{

namespace
{

struct ShownInk {
    wxColour text;
    wxColour back;
};

std::string QuotedRow(const wxPGProperty& row)
{
    return "\"" + row.GetLabel().utf8_string() + "\"";
}

// The row's label cell in the grid's window, inside the lines between the
// rows; empty where the row is scrolled out of sight.
wxRect LabelCell(wxPropertyGrid& grid, const wxPGProperty& row)
{
    // The grid gives the rectangle in its scrolled contents, so it is moved to window coordinates
    // before it is held against the client area. With a margin of 16 and the splitter at 120, the
    // cell starts at x 17 and is 102 wide, ending at 118, short of the splitter line.
    wxRect rect = grid.GetPropertyRect(&row, &row);
    rect.SetPosition(grid.CalcScrolledPosition(rect.GetPosition()));
    rect.x = grid.GetMarginWidth() + 1;
    rect.width = grid.GetSplitterPosition() - rect.x - 1;
    rect.Deflate(0, 1);
    const wxRect inside(grid.GetClientSize());
    return inside.Contains(rect) ? rect : wxRect();
}

// The cell's background is its colour at the right end of the cell, where
// the label never reaches; its text the pixel that stands out most from it
// where the background runs (a row inside another is indented in the
// margin's colour).
ShownInk InkOf(wxPropertyGrid& grid, const wxPGProperty& row)
{
    const wxRect cell = LabelCell(grid, row);
    const wxImage picture =
        ProgramDriver::ShownArea(wxRect(grid.ClientToScreen(cell.GetPosition()), cell.GetSize()));
    // The samples below lie at width - 3 and in row 1, so a smaller picture cannot be read and
    // both colours stay unset.
    if (!picture.IsOk() || picture.GetWidth() < 4 || picture.GetHeight() < 3)
        return {};
    const auto at = [&picture](int x, int y) {
        return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
    };
    ShownInk ink{wxColour(), at(picture.GetWidth() - 3, picture.GetHeight() / 2)};
    // In a cell 100 wide whose first 12 columns have the margin's colour, the walk starts at 97
    // and stops at 12, so the indent is not taken for text.
    int left = picture.GetWidth() - 3;
    while (left > 0 && at(left - 1, 1) == ink.back)
        --left;
    // Starting from the background, a cell of one colour ends with text equal to back, which then
    // counts as faint.
    ink.text = ink.back;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = left; x < picture.GetWidth(); ++x)
            if (Contrast(at(x, y), ink.back) > Contrast(ink.text, ink.back))
                ink.text = at(x, y);
    return ink;
}

std::string Drawn(const ShownInk& ink)
{
    return ColourText(ink.text) + " on " + ColourText(ink.back);
}

// The first greyed and the first active row whose label shows whole.
std::pair<wxPGProperty*, wxPGProperty*> ShownRows(wxPropertyGrid& grid)
{
    wxPGProperty* greyed = nullptr;
    wxPGProperty* active = nullptr;
    // This iteration leaves out hidden rows and those in collapsed parents but not rows scrolled
    // away, hence the LabelCell test below.
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
        wxPGProperty* row = *it;
        if (row->IsCategory() || row->GetLabel().Strip(wxString::both).empty() ||
            LabelCell(grid, *row).IsEmpty())
            continue;
        // A reference to the pointer, so that the first row of each kind stays and later ones are
        // passed over; a kind without a row stays null.
        wxPGProperty*& slot = row->IsEnabled() ? active : greyed;
        if (!slot)
            slot = row;
    }
    return {greyed, active};
}

class GreyedChosen
{
public:
    GreyedChosen(wxPropertyGrid& grid, wxWindow* away)
        : m_grid(grid), m_away(away), m_was(grid.GetSelection()), m_focus(wxWindow::FindFocus())
    {
    }
    // The selection goes back before the focus, since selecting a row can move the keyboard.
    ~GreyedChosen()
    {
        if (m_was)
            m_grid.SelectProperty(m_was, false);
        else
            m_grid.ClearSelection(false);
        if (m_focus)
            m_focus->SetFocus();
        ProgramDriver::Settle(2);
    }

    ShownInk Chosen(wxPGProperty& row, bool keyboard)
    {
        if (keyboard) {
            m_grid.SelectProperty(&row, true);
            // A row without an open editor has no control to take the keyboard, so the grid itself
            // gets it.
            if (!m_grid.GetEditorControl())
                m_grid.SetFocus();
        } else {
            // The grid takes the keyboard when a row is chosen.
            m_grid.SelectProperty(&row, false);
            ProgramDriver::Settle(2);
            m_away->SetFocus();
        }
        // The row is repainted and the events are run before the pixels are read, or the picture
        // could still show the former state.
        m_grid.Refresh();
        m_grid.Update();
        ProgramDriver::Settle(5);
        return InkOf(m_grid, row);
    }
    // Whether the keyboard is where Chosen put it.
    bool KeyboardWhere(bool keyboard) const
    {
        wxWindow* focus = wxWindow::FindFocus();
        const bool inGrid = focus && (focus == &m_grid || m_grid.IsDescendant(focus));
        return keyboard ? inGrid : focus == m_away;
    }

private:
    wxPropertyGrid& m_grid;
    wxWindow* m_away;
    wxPGProperty* m_was;
    wxWindow* m_focus;
};

} // namespace

std::vector<std::string> ShownGridInkFaults(wxPropertyGrid& grid, wxWindow* away)
{
    std::vector<std::string> faults;
    const auto [greyed, active] = ShownRows(grid);
    // A selected row has the selection's colours and would spoil a reading meant for unchosen
    // rows; a missing row is ruled out here too.
    const auto unchosen = [&grid](wxPGProperty* row) { return row && !grid.IsPropertySelected(row); };
    if (unchosen(active))
        if (const ShownInk ink = InkOf(grid, *active); Contrast(ink.text, ink.back) < LeastContrast)
            faults.push_back("the row " + QuotedRow(*active) + " of a grid shows " + Drawn(ink));
    if (unchosen(active) && unchosen(greyed))
        if (const ShownInk one = InkOf(grid, *greyed), other = InkOf(grid, *active);
            Contrast(one.text, other.text) < LeastGreyedDifference)
            faults.push_back("the greyed row " + QuotedRow(*greyed) + " of a grid shows " + Drawn(one) +
                             " as the active row " + QuotedRow(*active) + " shows " + Drawn(other));
    if (!greyed || !active)
        return faults;
    GreyedChosen choosing(grid, away);
    // Without away only the first round runs, as Chosen would have no control to focus in the
    // second.
    for (const bool keyboard : {true, false}) {
        if (!keyboard && !away)
            continue;
        const std::string state = keyboard ? "with the keyboard in the grid" : "with the keyboard elsewhere";
        const ShownInk other = choosing.Chosen(*active, keyboard);
        const ShownInk one = choosing.Chosen(*greyed, keyboard);
        // Asked after the greyed row was chosen, the last to be selected. Colours read with the
        // keyboard in the wrong place prove nothing, so the round ends with this fault alone.
        if (!choosing.KeyboardWhere(keyboard)) {
            faults.push_back("the greyed row " + QuotedRow(*greyed) + " of a grid could not be chosen " + state);
            continue;
        }
        if (Contrast(one.text, one.back) < LeastContrast)
            faults.push_back("the greyed row " + QuotedRow(*greyed) + " of a grid, chosen " + state +
                             ", hardly shows: " + Drawn(one));
        else if (Contrast(one.text, other.text) < LeastGreyedDifference)
            faults.push_back("the greyed row " + QuotedRow(*greyed) + " of a grid, chosen " + state +
                             ", shows " + Drawn(one) + " as the active row " + QuotedRow(*active) +
                             " chosen shows " + Drawn(other));
    }
    return faults;
}

} // namespace programtest
