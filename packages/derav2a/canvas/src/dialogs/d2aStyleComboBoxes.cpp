/*
 * Owner-drawn, read-only combo boxes for picking a colour, a fill or a stroke style, with the
 * current value painted as a swatch or a sample line. The colour and fill boxes share one
 * selection path: the base handler passes the clicked entry to TakeEntry, which may open the
 * colour dialog through RunChooser, and only an accepted entry is remembered and passed on to
 * outer handlers. Setting a value from code goes through SelectionFor, which maps it to an entry
 * index or to no selection. Those index mappings rely on the order in which the constructors
 * append the entries.
 */
#include <derav2a/canvas/src/dialogs/d2aStyleComboBoxes.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/general/d2aOpenList.h>

#include <wx/colordlg.h>
#include <wx/colourdata.h>
#include <wx/dc.h>
#include <wx/intl.h>

#include <array>

namespace
{

// Entries of the stroke-style box: the style each stands for and the pen
// that draws its sample line (none: the entry is drawn as text).
struct StrokeEntry {
    int style;
    wxPenStyle pen;
};
// Must stay in the order in which the stroke box appends its entries, since the item index is used
// directly here. Layer comes last, so a box without it keeps the other indexes.
constexpr std::array<StrokeEntry, 6> strokeEntries{{{d2aSTROKE_SOLID, wxPENSTYLE_SOLID},
                                                    {d2aSTROKE_DOT, wxPENSTYLE_DOT},
                                                    {d2aSTROKE_LONG_DASH, wxPENSTYLE_LONG_DASH},
                                                    {d2aSTROKE_DOT_DASH, wxPENSTYLE_DOT_DASH},
                                                    {d2aSTROKE_TRANSPARENT, wxPENSTYLE_INVALID},
                                                    {d2aSTROKE_LAYER, wxPENSTYLE_INVALID}}};

void DrawSwatch(wxDC& dc, const wxRect& rect, const wxColour& colour, const wxWindow& window)
{
    dc.SetPen(wxPen(*wxBLACK, window.FromDIP(1)));
    dc.SetBrush(wxBrush(colour));
    // Works on a copy of the rectangle and leaves a margin on each side: at 100% scaling a 100 by
    // 20 cell gives a 94 by 14 swatch.
    dc.DrawRectangle(wxRect(rect).Deflate(window.FromDIP(3)));
}

void DrawItemText(wxDC& dc, const wxRect& rect, const wxString& text)
{
    dc.DrawLabel(text, wxNullBitmap, rect, wxALIGN_CENTER);
}

wxString OrDefault(const wxString& text, const wxString& fallback)
{
    return text.empty() ? fallback : text;
}

} // namespace

// Only a valid colour with all four channels at zero counts as none. Opaque black does not, and
// neither does an uninitialised wxColour, which IsOk() rejects before the channels are read.
bool d2aIsNoColour(const wxColour& colour)
{
    return colour.IsOk() && colour.Red() == 0 && colour.Green() == 0 && colour.Blue() == 0 &&
           colour.Alpha() == 0;
}

// Writes colour and customColours only on OK, so after a cancel both are as they were. A non-null
// customColours must point to at least wxColourData::NUM_CUSTOM entries.
bool d2aChooseColour(wxWindow* parent, wxColour& colour, wxColour* customColours)
{
    wxColourData data;
    data.SetChooseFull(true);
    if (customColours)
        for (int i = 0; i < wxColourData::NUM_CUSTOM; ++i)
            data.SetCustomColour(i, customColours[i]);
    data.SetColour(colour);
    wxColourDialog dialog(parent, &data);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxColourData& chosen = dialog.GetColourData();
    if (customColours)
        for (int i = 0; i < wxColourData::NUM_CUSTOM; ++i)
            customColours[i] = chosen.GetCustomColour(i);
    colour = chosen.GetColour();
    return true;
}

d2aStyleComboBox::d2aStyleComboBox(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, size, 0, nullptr, wxCB_READONLY,
                           wxDefaultValidator, "comboBox")
{
    d2aOpenListKeys(*this);
}

d2aStyleComboBox::~d2aStyleComboBox()
{
    d2aCloseListBeforeGoing(*this);
}

// Makes each list row as high as the closed box.
wxCoord d2aStyleComboBox::OnMeasureItem(size_t) const
{
    return GetClientSize().GetHeight();
}

// ---- colour and fill ----

// clang-format off
wxBEGIN_EVENT_TABLE(d2aChooserComboBox, d2aStyleComboBox)
    EVT_COMBOBOX(wxID_ANY, d2aChooserComboBox::OnSelect)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aChooserComboBox::d2aChooserComboBox(wxWindow* parent, wxWindowID id, wxColour* customColours,
                                           const wxSize& size)
    : d2aStyleComboBox(parent, id, size), m_customColours(customColours)
{
}

// Records the entry as the last accepted one, so that a cancelled chooser can return to it.
void d2aChooserComboBox::ShowEntry(int entry)
{
    m_lastSelection = entry;
    SetSelection(entry);
    Refresh();
}

// Tells two kinds of cancel apart. If the chooser entry was already the accepted one, its value
// stands (kept); if the user came from another entry, that one is selected again (putBack). With
// "Transparent" at 0 and the chooser at 1, cancelling after a move from 0 to 1 puts 0 back.
d2aChooserComboBox::Chooser d2aChooserComboBox::RunChooser(int entry, wxColour& colour)
{
    if (d2aChooseColour(this, colour, m_customColours))
        return Chooser::chosen;
    if (m_lastSelection == entry)
        return Chooser::kept;
    SetSelection(m_lastSelection);
    return Chooser::putBack;
}

void d2aChooserComboBox::OnSelect(wxCommandEvent& event)
{
    const int chosen = event.GetSelection();
    // A refused entry returns without Skip(), so outer handlers hear nothing of a choice that was
    // undone.
    if (!TakeEntry(chosen))
        return;
    m_lastSelection = chosen;
    event.Skip();
}

// ---- colour ----

d2aColorComboBox::d2aColorComboBox(wxWindow* parent, wxWindowID id, bool withTransparent,
                                   wxColour* customColours, const wxSize& size, const wxString& chooseText)
    : d2aChooserComboBox(parent, id, customColours, size), m_withTransparent(withTransparent),
      m_colour(*wxBLACK)
{
    if (withTransparent)
        Append(_("Transparent"));
    Append(OrDefault(chooseText, _("Select colour...")));
    SetSelection(wxNOT_FOUND);
}

// The optional first entry shifts the chooser entry: it is 1 with "Transparent" and 0 without. A
// box lacking that entry shows no selection for the no-colour value.
int d2aColorComboBox::SelectionFor(const wxColour& colour) const
{
    if (d2aIsNoColour(colour))
        return m_withTransparent ? 0 : wxNOT_FOUND;
    return m_withTransparent ? 1 : 0;
}

void d2aColorComboBox::SetColour(const wxColour& colour)
{
    m_colour = colour;
    ShowEntry(SelectionFor(colour));
}

void d2aColorComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    if (item == wxNOT_FOUND)
        return;
    // The closed box shows the colour itself; list rows, and the no-colour value, are drawn as
    // text.
    if ((flags & wxODCB_PAINTING_CONTROL) && !d2aIsNoColour(m_colour))
        DrawSwatch(dc, rect, m_colour, *this);
    else
        DrawItemText(dc, rect, GetString(unsigned(item)));
}

bool d2aColorComboBox::TakeEntry(int chosen)
{
    if (chosen == 0 && m_withTransparent)
        m_colour = wxColour(0, 0, 0, 0);
    else if (chosen == (m_withTransparent ? 1 : 0)) {
        // A copy goes to the chooser, so m_colour changes only once a colour has been chosen.
        wxColour colour = m_colour;
        const Chooser result = RunChooser(chosen, colour);
        if (result == Chooser::putBack)
            return false;
        if (result == Chooser::chosen)
            m_colour = colour;
    }
    // Choosing a new colour can leave the same entry selected, so the swatch has to be repainted
    // explicitly.
    Refresh();
    return true;
}

// ---- fill ----

d2aFillComboBox::d2aFillComboBox(wxWindow* parent, wxWindowID id, bool withLayer, wxColour* customColours,
                                 const wxSize& size, const wxString& chooseText)
    : d2aChooserComboBox(parent, id, customColours, size), m_withLayer(withLayer)
{
    Append(_("Transparent"));
    Append(OrDefault(chooseText, _("Select colour...")));
    if (withLayer)
        Append(_("Layer"));
    SetSelection(wxNOT_FOUND);
}

// Layer and null fills share entry 2, which exists only with withLayer. Other styles, such as a
// pattern, show no selection, though SetFill still holds the fill itself.
int d2aFillComboBox::SelectionFor(const d2aFill& fill) const
{
    switch (fill.GetStyle()) {
    case d2aFILL_TRANSPARENT:
        return 0;
    case d2aFILL_SOLID:
        return 1;
    case d2aFILL_LAYER:
    case d2aFILL_NULLFILL:
        return m_withLayer ? 2 : wxNOT_FOUND;
    default:
        return wxNOT_FOUND;
    }
}

void d2aFillComboBox::SetFill(const d2aFill& fill)
{
    m_fill = fill;
    ShowEntry(SelectionFor(fill));
}

void d2aFillComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    if (item == wxNOT_FOUND)
        return;
    if ((flags & wxODCB_PAINTING_CONTROL) && item == 1 && m_fill.GetStyle() == d2aFILL_SOLID)
        DrawSwatch(dc, rect, m_fill.GetColour(), *this);
    else
        DrawItemText(dc, rect, GetString(unsigned(item)));
}

bool d2aFillComboBox::TakeEntry(int chosen)
{
    if (chosen == 0)
        m_fill = *d2aStockFillTransparent;
    else if (chosen == 2)
        m_fill = *d2aStockFillNull;
    else if (chosen == 1) {
        // A fill without data has no colour to read, so the chooser starts from black.
        wxColour colour = m_fill.GetData() ? m_fill.GetColour() : *wxBLACK;
        const Chooser result = RunChooser(chosen, colour);
        if (result == Chooser::putBack)
            return false;
        // The fill's data is copied before it changes, so a stock fill
        // the box held stays as it is.
        if (result == Chooser::chosen) {
            m_fill.SetStyle(d2aFILL_SOLID);
            m_fill.SetColour(colour);
        }
        Refresh();
    }
    return true;
}

// ---- stroke style ----

// clang-format off
wxBEGIN_EVENT_TABLE(d2aStrokeStyleComboBox, d2aStyleComboBox)
    EVT_COMBOBOX(wxID_ANY, d2aStrokeStyleComboBox::OnSelect)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aStrokeStyleComboBox::d2aStrokeStyleComboBox(wxWindow* parent, wxWindowID id, bool withLayer,
                                                   const wxSize& size, const wxString& noLineText)
    : d2aStyleComboBox(parent, id, size), m_withLayer(withLayer), m_strokeStyle(d2aSTROKE_SOLID)
{
    // The line names show as drawn lines; they are not translated.
    Append("Solid");
    Append("Dot");
    Append("Long Dash");
    Append("Dot Dash");
    Append(OrDefault(noLineText, _("No Line")));
    if (withLayer)
        Append(_("Layer"));
    SetSelection(wxNOT_FOUND);
}

// Gives -1 for an index outside the table, wxNOT_FOUND included; OnSelect then keeps the style it
// had.
int d2aStrokeStyleComboBox::StyleOf(int item)
{
    if (item < 0 || item >= int(strokeEntries.size()))
        return -1;
    return strokeEntries[size_t(item)].style;
}

int d2aStrokeStyleComboBox::SelectionFor(int style) const
{
    if (style == d2aSTROKE_NULLSTROKE)
        style = d2aSTROKE_LAYER;
    // Bounded by the entries the box really has, not by the table: without "Layer" the count is 5,
    // so a layer style is not found and nothing is selected.
    for (size_t i = 0; i < GetCount(); ++i)
        if (strokeEntries[i].style == style)
            return int(i);
    return wxNOT_FOUND;
}

void d2aStrokeStyleComboBox::SetStrokeStyle(int style)
{
    // Stored as given, even when no entry matches it, so showing a style the box cannot list does
    // not alter the value.
    m_strokeStyle = style;
    SetSelection(SelectionFor(style));
}

void d2aStrokeStyleComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int) const
{
    if (item < 0 || item >= int(strokeEntries.size()))
        return;
    const StrokeEntry& entry = strokeEntries[size_t(item)];
    if (entry.pen == wxPENSTYLE_INVALID) {
        DrawItemText(dc, rect, GetString(unsigned(item)));
        return;
    }
    // The DC's text colour, so that a highlighted row shows its line in
    // the highlight text colour.
    wxPen pen(dc.GetTextForeground(), FromDIP(3), entry.pen);
    // The default round caps would lengthen each dot and dash and close up the gaps at this pen
    // width.
    pen.SetCap(wxCAP_BUTT);
    dc.SetPen(pen);
    const int y = rect.y + rect.height / 2;
    // Centred in height with a margin at both ends: in a cell 100 wide and 20 high at the origin,
    // at 100% scaling, the line runs from x = 5 to x = 95 at y = 10.
    dc.DrawLine(rect.x + FromDIP(5), y, rect.x + rect.width - FromDIP(5), y);
}

void d2aStrokeStyleComboBox::OnSelect(wxCommandEvent& event)
{
    const int style = StyleOf(event.GetSelection());
    if (style >= 0)
        m_strokeStyle = style;
    // Lets the event go on to outer handlers, after the new style is stored so that they can read
    // it.
    event.Skip();
}
