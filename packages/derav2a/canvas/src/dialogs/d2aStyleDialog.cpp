/*
 * Edits one fill and one stroke through controls whose handlers change the dialog's copies at once
 * but leave drawing and habitat writes to idle time. A handler updates a colour or style, sets
 * m_needsRefresh and calls ApplyColours, which marks the fill or stroke as changed when write-back
 * is on. RunIdle then refreshes the controls, rebuilds the fill and draws the previews, and only
 * after that hands marked styles to the habitat. In the other direction, OnComEvent takes in
 * styles from the habitat, edited objects and property changes, with marking switched off
 * meanwhile. One template per kind of fill carries the current colours, ready for a change of
 * style.
 */
#include <derav2a/canvas/src/dialogs/d2aStyleDialog.h>

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aStyleProperties.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace
{

// Channel order: red, green, blue, alpha.
constexpr std::array<int, 4> spinIds{d2aStyleDialog::ID_RED_SPIN, d2aStyleDialog::ID_GREEN_SPIN,
                                     d2aStyleDialog::ID_BLUE_SPIN, d2aStyleDialog::ID_ALPHA_SPIN};
// Keeps the channel order of spinIds, because one channel number indexes both tables as well as
// m_spins and m_sliders.
constexpr std::array<int, 4> sliderIds{d2aStyleDialog::ID_RED_SLIDER, d2aStyleDialog::ID_GREEN_SLIDER,
                                       d2aStyleDialog::ID_BLUE_SLIDER, d2aStyleDialog::ID_ALPHA_SLIDER};

// The position of a name is its style number: OnFillStyle uses the selected index as the style and
// RefreshControls selects by style. An entry inserted or moved here without the matching d2aFILL_
// value shifts the meaning of those after it.
const char* const fillStyleNames[] = {"Transparent (no fill)",
                                      "Solid",
                                      "Backward diagonal hatch",
                                      "Cross-diagonal hatch",
                                      "Forward diagonal hatch",
                                      "Cross hatch",
                                      "Horizontal hatch",
                                      "Vertical hatch",
                                      "Two Colour Backward diagonal hatch",
                                      "Two Colour Cross-diagonal hatch",
                                      "Two Colour Forward diagonal hatch",
                                      "Two Colour Cross hatch",
                                      "Two Colour Horizontal hatch",
                                      "Two Colour Vertical hatch",
                                      "wxSTIPPLE",
                                      "wxSTIPPLE_MASK_OPAQUE",
                                      "wxSTIPPLE_MASK_OPAQUE_TRANSPARENT",
                                      "wxGRADIENT_FILL_XY_LINEAR",
                                      "wxGRADIENT_FILL_XY_RADIAL",
                                      "wxGRADIENT_FILL_XY_DROP",
                                      "Inherit",
                                      "Layer"};

// Ordered by stroke style number in the same way, for OnStrokeStyle and RefreshControls.
const char* const strokeStyleNames[] = {"Transparent",
                                        "Solid style",
                                        "Dotted style",
                                        "Long dashed style",
                                        "Short dashed style",
                                        "Dot and dash style",
                                        "User defined dash style",
                                        "Backward diagonal hatch",
                                        "Cross-diagonal hatch",
                                        "Forward diagonal hatch",
                                        "Cross hatch",
                                        "Horizontal hatch",
                                        "Vertical hatch",
                                        "wxSTIPPLE",
                                        "wxSTIPPLE_MASK_OPAQUE",
                                        "wxSTIPPLE_MASK_OPAQUE_TRANSPARENT",
                                        "d2aSTROKE_OBJECTS",
                                        "Inherit",
                                        "Layer"};

// Turns a control id into its channel, or -1 for an id outside the table. The ids do not run in
// channel order (the blue spin's comes before the red one's), so they are looked up, not
// subtracted: ID_BLUE_SLIDER gives 2.
int ChannelOf(const std::array<int, 4>& ids, int id)
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id)
            return int(i);
    return -1;
}

unsigned char Channel(const wxColour& colour, int channel)
{
    switch (channel) {
    case 0:
        return colour.Red();
    case 1:
        return colour.Green();
    case 2:
        return colour.Blue();
    // Alpha answers for channel 3 and for any other number, so there is no error result.
    default:
        return colour.Alpha();
    }
}

wxStaticText* Label(wxWindow* parent, const char* text)
{
    // The fixed width of 60 with no autoresize keeps the fields after the labels aligned whatever
    // the text.
    auto* label = new wxStaticText(parent, d2aStyleDialog::ID_LABEL, text, wxDefaultPosition, wxSize(60, -1),
                                   wxST_NO_AUTORESIZE);
    label->SetForegroundColour(*wxRED);
    label->SetBackgroundColour(*wxLIGHT_GREY);
    return label;
}

// Compares the shared data pointers, not the values. Two styles with equal settings but separate
// data count as different, and two without data count as the same.
bool SameStyleData(const wxObject& a, const wxObject& b)
{
    return a.GetRefData() == b.GetRefData();
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(d2aStyleDialog, wxDialog)
    EVT_SPINCTRL(d2aStyleDialog::ID_RED_SPIN, d2aStyleDialog::OnSpin)
    EVT_SPINCTRL(d2aStyleDialog::ID_GREEN_SPIN, d2aStyleDialog::OnSpin)
    EVT_SPINCTRL(d2aStyleDialog::ID_BLUE_SPIN, d2aStyleDialog::OnSpin)
    EVT_SPINCTRL(d2aStyleDialog::ID_ALPHA_SPIN, d2aStyleDialog::OnSpin)
    EVT_TEXT(d2aStyleDialog::ID_RED_SPIN, d2aStyleDialog::OnSpinText)
    EVT_TEXT(d2aStyleDialog::ID_GREEN_SPIN, d2aStyleDialog::OnSpinText)
    EVT_TEXT(d2aStyleDialog::ID_BLUE_SPIN, d2aStyleDialog::OnSpinText)
    EVT_TEXT(d2aStyleDialog::ID_ALPHA_SPIN, d2aStyleDialog::OnSpinText)
    EVT_RADIOBOX(d2aStyleDialog::ID_COLOURS, d2aStyleDialog::OnColourChoice)
    EVT_COMMAND_SCROLL(d2aStyleDialog::ID_RED_SLIDER, d2aStyleDialog::OnSlider)
    EVT_COMMAND_SCROLL(d2aStyleDialog::ID_GREEN_SLIDER, d2aStyleDialog::OnSlider)
    EVT_COMMAND_SCROLL(d2aStyleDialog::ID_BLUE_SLIDER, d2aStyleDialog::OnSlider)
    EVT_COMMAND_SCROLL(d2aStyleDialog::ID_ALPHA_SLIDER, d2aStyleDialog::OnSlider)
    EVT_BUTTON(d2aStyleDialog::ID_FILL_PREVIEW, d2aStyleDialog::OnPreviewButton)
    EVT_BUTTON(d2aStyleDialog::ID_STROKE_PREVIEW, d2aStyleDialog::OnPreviewButton)
    EVT_BUTTON(d2aStyleDialog::ID_STIPPLE, d2aStyleDialog::OnPatternButton)
    EVT_BUTTON(d2aStyleDialog::ID_OK, d2aStyleDialog::OnOk)
    EVT_CHOICE(d2aStyleDialog::ID_FILL_STYLE, d2aStyleDialog::OnFillStyle)
    EVT_CHOICE(d2aStyleDialog::ID_STROKE_STYLE, d2aStyleDialog::OnStrokeStyle)
    EVT_TEXT(d2aStyleDialog::ID_STROKE_WIDTH, d2aStyleDialog::OnStrokeWidth)
    EVT_SPINCTRL(d2aStyleDialog::ID_STROKE_WIDTH, d2aStyleDialog::OnStrokeWidthSpin)
    EVT_CHECKBOX(d2aStyleDialog::ID_PIXEL_STROKE, d2aStyleDialog::OnPixelStroke)
    EVT_CLOSE(d2aStyleDialog::OnCloseWindow)
    EVT_SIZE(d2aStyleDialog::OnSize)
    EVT_IDLE(d2aStyleDialog::OnIdle)
wxEND_EVENT_TABLE()
    // clang-format on
    // clang-format on

    d2aStyleDialog::d2aStyleDialog(d2aHabitat* habitat, wxWindow* parent, long style, bool withOk,
                                   bool applyToHabitat)
    : wxDialog(parent, wxID_ANY, "style dialog", wxDefaultPosition, wxDefaultSize, style, "style dialog"),
      m_currentPattern(*m_patterns.GetPattern(0)), m_withOk(withOk),
      // Both forms write to the habitat as the user works when asked to;
      // the modal one's caller applies the result to its object as well.
      m_applyToHabitat(applyToHabitat), m_habitat(habitat)
{
    // One template for each kind of fill and stroke. A style choice copies the matching one into
    // m_fill or m_stroke, and RefreshControls keeps their colours up to date.
    m_solidFill = d2aFill(m_fillColour1, d2aFILL_SOLID);
    m_hatchFill = d2aFill(m_fillColour1, m_fillColour2, d2aFILL_TWOCOL_BDIAGONAL_HATCH);
    // The pattern comes from entry 0 of m_patterns, read in the initializer list; that works
    // because m_patterns is declared before m_currentPattern and so is constructed first.
    m_patternFill = d2aFill(m_currentPattern, d2aFILL_STIPPLE);
    m_linearFill = d2aFill(m_fillColour1, m_fillColour2, wxPoint2DDouble(0, 0), wxPoint2DDouble(0, 0));
    m_radialFill = d2aFill(m_fillColour1, m_fillColour2, 0, 0, 0, 0, 0);
    m_dropFill = d2aFill(m_fillColour1, m_fillColour2, 0, 0, 0, 0, 0);
    m_oneColourStroke = d2aStroke(m_strokeColour, 1.0, d2aSTROKE_SOLID);
    m_patternStroke = d2aStroke(m_currentPattern, d2aSTROKE_STIPPLE);
    m_fill = m_solidFill;
    m_stroke = m_oneColourStroke;
    // Set before the colour dialog is created, since the dialog takes its own copy of the data at
    // construction.
    m_colourData.SetChooseFull(true);
    // A child window owned by a member: it is deleted with the members, before the wxDialog base
    // deletes the children still left, so it is not deleted twice.
    m_colourDialog = std::make_unique<wxColourDialog>(this, &m_colourData);
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Bind(d2aEVT_COM_EVENT, &d2aStyleDialog::OnComEvent, this);
    CreateControls(withOk);
    SetAutoLayout(true);
    // Needs the sizer that CreateControls installs; before that call GetSizer returns null.
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
}

d2aStyleDialog::~d2aStyleDialog()
{
    // Unbind finds the entry only when event, method and handler are the same as in the
    // constructor's Bind.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Unbind(d2aEVT_COM_EVENT, &d2aStyleDialog::OnComEvent, this);
    // Releases the followed drawing the same way while m_followed still names it.
    Follow(nullptr);
}

void d2aStyleDialog::CreateControls(bool withOk)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* colourBlock = new wxBoxSizer(wxHORIZONTAL);
    top->Add(colourBlock, 0, wxALIGN_CENTER);
    auto* column = new wxBoxSizer(wxVERTICAL);
    colourBlock->Add(column);
    for (size_t c = 0; c < 4; ++c) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // The starting numbers here and in the slider last only until the first idle pass:
        // m_needsRefresh begins as true, so RefreshControls writes the channels of the edited
        // colour over them.
        m_spins[c] = new wxSpinCtrl(this, spinIds[c], "125", wxDefaultPosition, wxSize(50, -1),
                                    wxSP_ARROW_KEYS, 0, 255, 122, "wxSpinCtrl");
        d2aRefuseDecimalMark(*m_spins[c]);
        m_sliders[c] = new wxSlider(this, sliderIds[c], 125, 0, 255, wxDefaultPosition, wxSize(120, -1),
                                    wxSL_HORIZONTAL, wxDefaultValidator, "slider");
        row->Add(m_spins[c]);
        row->Add(m_sliders[c]);
        column->Add(row);
    }
    // The order matches EditStroke, EditFill1 and EditFill2, because OnColourChoice stores the
    // selected index as m_edited.
    const wxString colourItems[] = {"Stroke", "Fill 1", "Fill2"};
    m_colours = new wxRadioBox(this, ID_COLOURS, "Colours", wxDefaultPosition, wxDefaultSize, 3, colourItems,
                               1, wxRA_SPECIFY_ROWS);
    // Selecting in code sends no event, so this has to agree with the initial value of m_edited.
    m_colours->SetSelection(EditFill1);
    column->Add(m_colours);
    column->Add(new wxStaticText(this, wxID_ANY, "stipple bitmap", wxDefaultPosition, wxSize(60, -1)));
    m_stippleButton = new wxBitmapButton(this, ID_STIPPLE, m_stipple, wxDefaultPosition, wxSize(34, 34));
    column->Add(m_stippleButton);
    // The sizes of these two blank bitmaps also set the size of the previews, which DrawPreviews
    // reads back from the buttons.
    m_fillPreview = new wxBitmapButton(this, ID_FILL_PREVIEW, wxBitmap(100, 150));
    m_strokePreview = new wxBitmapButton(this, ID_STROKE_PREVIEW, wxBitmap(10, 150));
    colourBlock->Add(m_fillPreview, 0, wxEXPAND);
    colourBlock->Add(m_strokePreview, 0, wxEXPAND);

    auto* fillRow = new wxBoxSizer(wxHORIZONTAL);
    fillRow->Add(Label(this, "Fill Style"));
    m_fillStyle = new wxChoice(this, ID_FILL_STYLE, wxDefaultPosition, wxSize(70, -1));
    for (const char* name : fillStyleNames)
        m_fillStyle->Append(name);
    fillRow->Add(m_fillStyle);
    top->Add(fillRow);
    auto* widthRow = new wxBoxSizer(wxHORIZONTAL);
    widthRow->Add(Label(this, "stroke width"));
    // Whole widths from 0 to 1000. A fractional stroke width is cut to its whole part for display,
    // 2.5 showing as 2, while the stroke itself keeps its value.
    m_width = new wxSpinCtrl(this, ID_STROKE_WIDTH, "0", wxDefaultPosition, wxSize(60, -1), wxSP_ARROW_KEYS,
                             0, 1000, 0);
    d2aRefuseDecimalMark(*m_width);
    widthRow->Add(m_width);
    m_pixelStroke = new wxCheckBox(this, ID_PIXEL_STROKE, "Pixel stroke");
    widthRow->Add(m_pixelStroke);
    top->Add(widthRow);
    auto* strokeRow = new wxBoxSizer(wxHORIZONTAL);
    strokeRow->Add(Label(this, "StrokeStyle"));
    m_strokeStyle = new wxChoice(this, ID_STROKE_STYLE, wxDefaultPosition, wxSize(70, -1));
    for (const char* name : strokeStyleNames)
        m_strokeStyle->Append(name);
    strokeRow->Add(m_strokeStyle);
    top->Add(strokeRow);
    // ID_OK is the dialog's own id and not wxID_OK, so the press goes to OnOk, which checks the
    // fields, and not to the standard handling in wxDialog.
    if (withOk)
        top->Add(new wxButton(this, ID_OK, "Ok", wxDefaultPosition, wxSize(55, 20)));
    // From here on the window owns the sizer and, through it, the nested rows.
    SetSizer(top);
}

// ---- values ----

void d2aStyleDialog::SetFill(const d2aFill& fill)
{
    // Takes a style from outside: it asks for a refresh but does not mark the fill as changed, so
    // this call alone writes nothing to the habitat.
    m_fill = fill;
    // A fill without data has no colours to read; the sliders then keep the colours they had.
    if (fill.GetData()) {
        m_fillColour1 = fill.GetColour();
        m_fillColour2 = fill.GetColour2();
    }
    m_needsRefresh = true;
}

void d2aStyleDialog::SetStroke(const d2aStroke& stroke)
{
    m_stroke = stroke;
    // As in SetFill, a stroke without data leaves the last stroke colour in place.
    if (stroke.GetData())
        m_strokeColour = stroke.GetColour();
    m_needsRefresh = true;
}

wxColour& d2aStyleDialog::Edited()
{
    // Returns a reference to the member itself, so SetChannel and OnPreviewButton change the
    // chosen colour by writing through it.
    return m_edited == EditStroke ? m_strokeColour : m_edited == EditFill1 ? m_fillColour1 : m_fillColour2;
}

const wxColour& d2aStyleDialog::EditedColour() const
{
    // The cast only reuses the selection in Edited; the result goes out as const and nothing is
    // changed.
    return const_cast<d2aStyleDialog*>(this)->Edited();
}

void d2aStyleDialog::SetChannel(int channel, int value)
{
    wxColour& colour = Edited();
    // wxColour is set as a whole, so all four channels are read first and the three untouched ones
    // are written back. The channel must be 0 to 3, as it indexes this array.
    unsigned char rgba[4] = {colour.Red(), colour.Green(), colour.Blue(), colour.Alpha()};
    // Clamped before the cast, which would otherwise wrap: 300 becomes 255 and not 44.
    rgba[channel] = static_cast<unsigned char>(std::clamp(value, 0, 255));
    colour.Set(rgba[0], rgba[1], rgba[2], rgba[3]);
    m_needsRefresh = true;
}

void d2aStyleDialog::ApplyColours(bool fillChanged, bool strokeChanged)
{
    // Puts the current colours into the working styles; a style without data is left as it is.
    if (m_fill.GetData()) {
        m_fill.SetColour(m_fillColour1);
        // The second colour goes only to kinds that have one, so one-colour and null fills are
        // passed over.
        if (m_fill.GetType() != d2aFILL_ONE_COLOUR && m_fill.GetType() != d2aFILL_NULL)
            m_fill.SetColour2(m_fillColour2);
    }
    if (m_stroke.GetData())
        m_stroke.SetColour(m_strokeColour);
    // m_outsideEvent is true except while OnComEvent runs. A change made during that time came
    // from outside and must not be marked, or it would be sent back to the habitat. RunIdle picks
    // the marks up.
    if (m_outsideEvent && m_applyToHabitat) {
        m_fillChanged = fillChanged;
        m_strokeChanged = strokeChanged;
    }
}

void d2aStyleDialog::ApplyEdited()
{
    const bool stroke = m_edited == EditStroke;
    ApplyColours(!stroke, stroke);
}

// ---- handlers ----

void d2aStyleDialog::OnColourChoice(wxCommandEvent& event)
{
    // The clamp turns a missing selection (-1) into 0, the stroke colour, so m_edited stays a
    // valid choice.
    m_edited = std::clamp(event.GetSelection(), 0, 2);
    m_needsRefresh = true;
    ApplyEdited();
}

void d2aStyleDialog::OnSlider(wxScrollEvent& event)
{
    const int channel = ChannelOf(sliderIds, event.GetId());
    if (channel < 0)
        return;
    // Each scroll step also requests a refresh, so the matching spin field follows the thumb at
    // the next idle pass.
    SetChannel(channel, event.GetPosition());
    // Dragging only moves the colour; the styles follow on the release.
    if (event.GetEventType() == wxEVT_SCROLL_THUMBRELEASE)
        ApplyEdited();
}

void d2aStyleDialog::OnSpinText(wxCommandEvent& event)
{
    // RefreshControls raises this flag around its own SetValue, whose text event must not count as
    // typing. Without it a refresh would apply colours and mark a style as changed.
    if (m_ignoreSpinText) {
        m_ignoreSpinText = false;
        return;
    }
    const int channel = ChannelOf(spinIds, event.GetId());
    if (channel < 0)
        return;
    // Only a number of the channel's range is applied: the toolkit reads
    // 255 of a 300 on its way, or 0 of an emptied field.
    const std::optional<double> shown = d2aNumberShown(*m_spins[size_t(channel)]);
    if (!shown)
        return;
    SetChannel(channel, int(*shown));
    ApplyEdited();
}

void d2aStyleDialog::OnSpin(wxSpinEvent& event)
{
    if (const int channel = ChannelOf(spinIds, event.GetId()); channel >= 0)
        SetChannel(channel, event.GetPosition());
    m_needsRefresh = true;
    ApplyEdited();
}

void d2aStyleDialog::OnPreviewButton(wxCommandEvent& event)
{
    // Cancel leaves the colours alone. The one dialog is reused, so it opens again with the data
    // of its last use.
    if (m_colourDialog->ShowModal() == wxID_OK) {
        m_colourData = m_colourDialog->GetColourData();
        if (event.GetId() == ID_STROKE_PREVIEW)
            m_strokeColour = m_colourData.GetColour();
        else
            Edited() = m_colourData.GetColour();
    }
    m_needsRefresh = true;
    ApplyEdited();
}

void d2aStyleDialog::OnFillStyle(wxCommandEvent& event)
{
    int style = event.GetSelection();
    // No selection or an index past the last style falls back to solid.
    if (style < 0 || style > d2aFILL_LAYER)
        style = d2aFILL_SOLID;
    // Choosing the style already in use keeps m_fill as it is and does not replace it with a
    // template.
    if (style != m_fill.GetStyle()) {
        if (style >= d2aFILL_TWOCOL_BDIAGONAL_HATCH && style <= d2aFILL_TWOCOL_VERTICAL_HATCH) {
            // The style is set on the template before the copy, so the template remembers the last
            // hatch chosen and m_fill gets the template's two colours with it.
            m_hatchFill.SetStyle(style);
            m_fill = m_hatchFill;
        } else if (style >= d2aFILL_STIPPLE && style <= d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT) {
            m_patternFill.SetStyle(style);
            m_fill = m_patternFill;
        } else if (style == d2aFILL_GRADIENT_FILL_XY_LINEAR)
            m_fill = m_linearFill;
        else if (style == d2aFILL_GRADIENT_FILL_XY_RADIAL)
            m_fill = m_radialFill;
        else if (style == d2aFILL_GRADIENT_FILL_XY_DROP)
            m_fill = m_dropFill;
        else if (style == d2aFILL_INHERIT)
            m_fill = *d2aStockFillBlack;
        else if (style == d2aFILL_LAYER)
            m_fill = *d2aStockFillNull;
        else {
            // The remaining styles, such as transparent, solid and the one-colour hatches, need a
            // single colour and share this template.
            m_solidFill.SetStyle(style);
            m_fill = m_solidFill;
        }
    }
    m_needsRefresh = true;
    ApplyColours(true, false);
}

void d2aStyleDialog::OnStrokeStyle(wxCommandEvent& event)
{
    int style = event.GetSelection();
    if (style < 0 || style > d2aSTROKE_LAYER)
        style = d2aSTROKE_SOLID;
    if (style != m_stroke.GetStyle()) {
        if (style >= d2aSTROKE_STIPPLE && style <= d2aSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT) {
            m_patternStroke.SetStyle(style);
            m_stroke = m_patternStroke;
        } else if (style == d2aSTROKE_INHERIT)
            m_stroke = *d2aStockStrokeBlack;
        else if (style == d2aSTROKE_LAYER)
            m_stroke = *d2aStockStrokeNull;
        else {
            // A stroke that is already one-coloured keeps its width and other settings and changes
            // only its style. One without data or of another type starts from the template; the
            // data test comes first because a null stroke has no type to ask for.
            if (!m_stroke.GetData() || m_stroke.GetType() != d2aSTROKE_ONE_COLOUR)
                m_stroke = m_oneColourStroke;
            m_stroke.SetStyle(style);
        }
    }
    m_needsRefresh = true;
    ApplyColours(false, true);
}

void d2aStyleDialog::OnStrokeWidth(wxCommandEvent&)
{
    // The width's range starts at 0: -1 is no number of it.
    const double width = d2aNumberShown(*m_width).value_or(-1);
    if (width < 0)
        return;
    if (m_stroke.GetData())
        m_stroke.SetWidth(float(width));
    // No refresh is requested: the stroke preview is drawn at the width of its button and not at
    // the stroke's, so it would look the same.
    ApplyColours(false, true);
}

void d2aStyleDialog::OnStrokeWidthSpin(wxSpinEvent&)
{
    // OnStrokeWidth reads the control and ignores its event, so an empty one will do.
    wxCommandEvent unused;
    OnStrokeWidth(unused);
}

void d2aStyleDialog::OnPixelStroke(wxCommandEvent&)
{
    if (m_stroke.GetData())
        m_stroke.SetPixelStroke(m_pixelStroke->GetValue());
    ApplyColours(false, true);
}

void d2aStyleDialog::OnPatternButton(wxCommandEvent&)
{
    PatternDialog chooser(this, &m_patterns, "Patterns", wxDEFAULT_DIALOG_STYLE, "main_pattern_dlg");
    const int index = chooser.ShowModal();
    m_currentPattern = *m_patterns.GetPattern(short(index));
    // The new pattern reaches m_fill only in RebuildFill during the refresh. RunIdle refreshes
    // before it writes to the habitat, so the habitat gets the fill with the new pattern.
    m_needsRefresh = true;
    ApplyColours(true, false);
}

void d2aStyleDialog::OnOk(wxCommandEvent&)
{
    // A channel or width that is no number of its range is told with the
    // range before the dialog ends, with the value it has shown again.
    const wxColour& edited = Edited();
    // Stops at the first refused field and leaves the dialog open. An emptied alpha field, for
    // example, gets the alpha of the edited colour back and the user has to press Ok again.
    for (size_t c = 0; c < m_spins.size(); ++c)
        if (!d2aNumberShown(*m_spins[c])) {
            d2aRefuseNumber(*m_spins[c], wxString::Format("%d", Channel(edited, int(c))));
            return;
        }
    if (!d2aNumberShown(*m_width)) {
        d2aRefuseNumber(*m_width, wxString::Format("%d", m_stroke.GetData() ? int(m_stroke.GetWidth()) : 0));
        return;
    }
    if (IsModal())
        EndModal(wxID_OK);
}

void d2aStyleDialog::OnCloseWindow(wxCloseEvent&)
{
    // The modal form ends its loop with the same result as Ok. Otherwise the window is hidden and
    // not destroyed, so it can be shown again with its state.
    if (m_withOk && IsModal()) {
        EndModal(wxID_OK);
        return;
    }
    SetReturnCode(wxID_OK);
    Hide();
}

void d2aStyleDialog::OnSize(wxSizeEvent& event)
{
    // Skipping passes the event on to the default handling, which lays out the sizer because auto
    // layout is on.
    event.Skip();
}

void d2aStyleDialog::Follow(d2aDrawing* drawing)
{
    // Returning early for the same drawing prevents a second Bind, after which each event would
    // arrive twice.
    if (m_followed.Get() == drawing)
        return;
    // The old drawing is released before m_followed changes, since that pointer is the only record
    // of where the handler is bound.
    if (m_followed)
        m_followed->Unbind(d2aEVT_COM_EVENT, &d2aStyleDialog::OnComEvent, this);
    m_followed = drawing;
    if (m_followed)
        m_followed->Bind(d2aEVT_COM_EVENT, &d2aStyleDialog::OnComEvent, this);
}

void d2aStyleDialog::OnComEvent(d2aComEvent& event)
{
    // Skipped first so that other handlers of the event still get it.
    event.Skip();
    // Holds back the marking in ApplyColours until the last line sets it again. A return added
    // between the two would leave write-back to the habitat switched off.
    m_outsideEvent = false;
    const d2aSignal signal = event.GetId();
    if (signal == sig_toolStartEditObject) {
        // The dialog shows the style of what the user starts to edit.
        auto* edit = wxDynamicCast(event.GetEventObject(), d2aObjectEditTool);
        // The cast gives null for any other kind of sender, and both pointers below stay null with
        // it, so no style is taken.
        d2aDrawingPart* part = edit && edit->GetActive() ? edit->GetDrawingPart() : nullptr;
        d2aCanvasObject* edited = part && part->GetShowObject() ? edit->GetTargetObject() : nullptr;
        if (edited) {
            SetFill(edited->GetFill());
            SetStroke(edited->GetStroke());
        }
    } else if (signal == d2aComEvent::sm_propertyChanged) {
        // A property is either a stroke or a fill or of no interest here; the casts tell which,
        // and a null property matches neither.
        if (auto* stroke = dynamic_cast<d2aStrokeProperty*>(event.GetProperty()))
            SetStroke(stroke->GetValue());
        else if (auto* fill = dynamic_cast<d2aFillProperty*>(event.GetProperty()))
            SetFill(fill->GetValue());
    } else if (m_habitat && (signal == d2aHabitat::FillChanged || signal == d2aHabitat::StrokeChanged ||
                             signal == d2aHabitat::LayerChanged)) {
        // The habitat also signals after the dialog's own write-back. A style that still shares
        // its data with the dialog's copy is not taken in again, which spares a needless refresh.
        if (!SameStyleData(m_habitat->GetOwnFill(), m_fill))
            SetFill(m_habitat->GetOwnFill());
        if (!SameStyleData(m_habitat->GetOwnStroke(), m_stroke))
            SetStroke(m_habitat->GetOwnStroke());
    } else if (signal == d2aCanvasGlobal::ActiveDrawingPartChanged && d2aCanvasGlobals) {
        d2aDrawingPart* part = d2aCanvasGlobals->GetActiveDrawingPart();
        // Without an active part or its drawing, the dialog goes on following the previous one.
        if (part && part->GetDrawing())
            Follow(part->GetDrawing());
    }
    m_outsideEvent = true;
}

// ---- refresh ----

void d2aStyleDialog::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    RunIdle();
}

void d2aStyleDialog::RunIdle()
{
    // The refresh has to come first, because RebuildFill may replace m_fill with a recoloured
    // template or a new pattern that the habitat should receive.
    if (m_needsRefresh) {
        m_needsRefresh = false;
        RefreshControls();
    }
    if (m_habitat && m_fillChanged) {
        // Cleared before the call, so that a change marked while the habitat reacts is kept for
        // the next pass. Without a habitat the mark simply stays.
        m_fillChanged = false;
        m_habitat->SetFill(m_fill);
    }
    if (m_habitat && m_strokeChanged) {
        m_strokeChanged = false;
        m_habitat->SetStroke(m_stroke);
    }
}

void d2aStyleDialog::PaintStipple(wxBitmap& bitmap) const
{
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The two fill colours go in as text colours, from which a one-bit pattern takes its colours
    // when drawn.
    dc.SetTextBackground(m_fillColour2);
    dc.SetTextForeground(m_fillColour1);
    dc.SetBrush(wxBrush(m_currentPattern));
    // Covers all of the 32 by 32 bitmap made in RebuildFill. On the 34 by 34 button bitmap a black
    // strip of 2 pixels remains at the right and bottom.
    dc.DrawRectangle(0, 0, 32, 32);
}

void d2aStyleDialog::RefreshControls()
{
    const wxColour& edited = Edited();
    // The field being typed in keeps what the user typed: it holds the value
    // applied already, or a text Ok refuses, never the last value written
    // over it (30 of a 300 typed on).
    const wxWindow* typedIn = wxWindow::FindFocus();
    for (size_t c = 0; c < 4; ++c) {
        m_sliders[c]->SetValue(Channel(edited, int(c)));
        if (m_spins[c] == typedIn)
            continue;
        // Setting a spin control reports a text change that is not the user's.
        m_ignoreSpinText = true;
        m_spins[c]->SetValue(Channel(edited, int(c)));
        m_ignoreSpinText = false;
    }
    if (m_width != typedIn)
        m_width->SetValue(m_stroke.GetData() ? int(m_stroke.GetWidth()) : 0);
    m_pixelStroke->SetValue(m_stroke.GetData() && m_stroke.GetPixelStroke());
    // The templates are recoloured here, ahead of RebuildFill, which copies them into m_fill, and
    // of the next style choice.
    m_solidFill.SetColour(m_fillColour1);
    for (d2aFill* fill : {&m_hatchFill, &m_patternFill, &m_linearFill, &m_radialFill, &m_dropFill}) {
        fill->SetColour(m_fillColour1);
        fill->SetColour2(m_fillColour2);
    }
    m_oneColourStroke.SetColour(m_strokeColour);
    m_patternStroke.SetColour(m_strokeColour);
    const int fillStyle = m_fill.GetStyle();
    // The pattern picker is offered only for the stipple styles, the ones that show a pattern.
    m_stippleButton->Enable(fillStyle >= d2aFILL_STIPPLE &&
                            fillStyle <= d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT);
    // The null fill has no entry of its own and shows as the first one, transparent; other numbers
    // are held within the list.
    m_fillStyle->SetSelection(fillStyle == d2aFILL_NULLFILL ? 0
                                                            : std::clamp(fillStyle, 0, int(d2aFILL_LAYER)));
    const int strokeStyle = m_stroke.GetStyle();
    m_strokeStyle->SetSelection(strokeStyle >= 1 && strokeStyle <= 15 ? strokeStyle : 0);
    PaintStipple(m_stipple);
    m_stippleButton->SetBitmap(m_stipple);
    m_stippleButton->Refresh();
    // Runs after the recolouring above and before the previews, which draw the m_fill it leaves.
    RebuildFill();
    DrawPreviews();
}

// Brings m_fill in line with the current pattern and template colours. Kinds without a branch
// here, such as solid, keep the colours ApplyColours gave them.
void d2aStyleDialog::RebuildFill()
{
    const int style = m_fill.GetStyle();
    if (style == d2aFILL_STIPPLE_MASK_OPAQUE || style == d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT) {
        // The masked styles get the raw pattern, while a plain stipple below gets a bitmap already
        // painted in the two fill colours.
        m_patternFill.SetStipple(m_currentPattern);
        m_patternFill.SetStyle(style);
        m_fill = m_patternFill;
    } else if (style == d2aFILL_STIPPLE) {
        // A new bitmap each time, so m_stipple, which belongs to the button, is not shared with
        // the fill.
        wxBitmap painted(32, 32);
        PaintStipple(painted);
        m_patternFill.SetStipple(painted);
        m_patternFill.SetStyle(d2aFILL_STIPPLE);
        m_fill = m_patternFill;
    } else if (m_fill.GetType() == d2aFILL_HATCH_TWO_COLOUR)
        m_fill = m_hatchFill;
    else if (m_fill.GetType() == d2aFILL_GRADIENT_FILL_LINEAR)
        m_fill = m_linearFill;
    else if (m_fill.GetType() == d2aFILL_GRADIENT_FILL_RADIAL)
        m_fill = m_radialFill;
}

void d2aStyleDialog::DrawPreviews()
{
    // Draws at the size of the bitmap on the button, 100 by 150 if it has none. The new bitmap has
    // the same size, so the preview keeps it from one refresh to the next.
    const wxBitmap fillBitmap = m_fillPreview->GetBitmapLabel();
    const int fw = fillBitmap.IsOk() ? fillBitmap.GetWidth() : 100,
              fh = fillBitmap.IsOk() ? fillBitmap.GetHeight() : 150;
    {
        d2aMemDcDrawer drawer(fw, fh);
        drawer.BeginDraw();
        drawer.SetDrawerFill(m_fill);
        drawer.DrawRoundedRectangle(0, 0, fw, fh, 0);
        drawer.EndDraw();
        m_fillPreview->SetBitmap(drawer.GetBuffer());
    }
    const wxBitmap strokeBitmap = m_strokePreview->GetBitmapLabel();
    const int sw = strokeBitmap.IsOk() ? strokeBitmap.GetWidth() : 10,
              sh = strokeBitmap.IsOk() ? strokeBitmap.GetHeight() : 150;
    {
        d2aMemDcDrawer drawer(sw, sh);
        drawer.BeginDraw();
        // A stroke without data has no style to ask for and is drawn as transparent.
        const int style = m_stroke.GetData() ? m_stroke.GetStyle() : d2aSTROKE_TRANSPARENT;
        // The sample is as wide as the button and shows styles 0 to 6 as they are, any other as a
        // solid line in the stroke colour.
        drawer.SetDrawerStroke(
            d2aStroke(m_strokeColour, sw, style >= 0 && style <= 6 ? style : d2aSTROKE_SOLID));
        // Drawn down the middle, so a 10 pixel line at x = 5 covers the button from 0 to 10.
        drawer.DrawLine(sw / 2.0, 0, sw / 2.0, sh);
        drawer.EndDraw();
        m_strokePreview->SetBitmap(drawer.GetBuffer());
    }
    m_fillPreview->Refresh();
    m_strokePreview->Refresh();
}
