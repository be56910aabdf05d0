/*
 * Lets the user edit a stroke and a fill in a modal dialog, and applies the result to the selected
 * objects or, when none contributes, to the habitat. The caller sets the scale, stroke and fill on
 * the dialog before ShowModal; OnInitDialog shows them, OnOK reads them back, and the caller then
 * takes them from the same members. ExchangeStroke carries the stroke both ways. An attribute that
 * is not set has no value in its control, and a control without a value writes nothing back, so
 * objects with different settings keep their own unless the user makes a choice.
 */
#include <derav2a/canvas/src/dialogs/d2aDialogStyle.h>

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/dialogs/d2aExtStyleCollect.h>
#include <derav2a/canvas/src/dialogs/d2aStyleComboBoxes.h>
#include <derav2a/canvas/src/dialogs/d2aToggleIcons.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>
#include <derav2a/general/d2aDecimalEntry.h>
#include <derav2a/general/d2aThemeInk.h>

#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

namespace
{

// The join and cap each toggle stands for, from ID_CORNER_MITER on; the
// colour box sits between the two rows.
constexpr std::array<int, 7> toggleValues{wxJOIN_MITER, wxJOIN_BEVEL,     wxJOIN_ROUND, 0,
                                          wxCAP_BUTT,   wxCAP_PROJECTING, wxCAP_ROUND};

// Turns a control id into an index of m_toggles, which has no place for the colour box.
// ID_CORNER_MITER gives 0 and ID_CORNER_ROUND 2; ID_CAP_BUTT lies 4 above the first id and gives
// 3, ID_CAP_ROUND 5.
int ToggleSlot(int id)
{
    return id < d2aDialogStyle::ID_COLOUR ? id - d2aDialogStyle::ID_CORNER_MITER
                                          : id - d2aDialogStyle::ID_CORNER_MITER - 1;
}

wxBitmapToggleButton* NewToggle(wxWindow* parent, int id, const d2aIconRows& icon)
{
    // The inks are for a light button; a dark theme's take its text colour.
    auto* toggle = new wxBitmapToggleButton(parent, id, d2aTwoColourIcon(icon, d2aPictureInk(*wxBLACK)),
                                            wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    toggle->SetBitmapPressed(d2aTwoColourIcon(icon, d2aPressedPictureInk(wxColour(0x00, 0x4F, 0xE0))));
    toggle->SetBitmapDisabled(d2aTwoColourIcon(icon, d2aGreyedPictureInk(wxColour(0x67, 0x67, 0x67))));
    return toggle;
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDialogStyle, wxDialog)
    EVT_INIT_DIALOG(d2aDialogStyle::OnInitDialog)
    EVT_COMBOBOX(d2aDialogStyle::ID_STYLE, d2aDialogStyle::OnStyleComboBox)
    EVT_TOGGLEBUTTON(d2aDialogStyle::ID_CORNER_MITER, d2aDialogStyle::OnCornerToggle)
    EVT_TOGGLEBUTTON(d2aDialogStyle::ID_CORNER_BEVEL, d2aDialogStyle::OnCornerToggle)
    EVT_TOGGLEBUTTON(d2aDialogStyle::ID_CORNER_ROUND, d2aDialogStyle::OnCornerToggle)
    EVT_TOGGLEBUTTON(d2aDialogStyle::ID_CAP_BUTT, d2aDialogStyle::OnCapToggle)
    EVT_TOGGLEBUTTON(d2aDialogStyle::ID_CAP_PROJECTING, d2aDialogStyle::OnCapToggle)
    EVT_TOGGLEBUTTON(d2aDialogStyle::ID_CAP_ROUND, d2aDialogStyle::OnCapToggle)
    EVT_BUTTON(wxID_OK, d2aDialogStyle::OnOK)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDialogStyle::d2aDialogStyle(wxWindow* parent, bool global, bool fillAllowed, bool withLayer)
{
    // Filled before Build, which hands the address of this array to both the colour box and the
    // fill box. They share one set of custom colours, and the array must not move or go away while
    // they exist.
    m_customColours.fill(*wxWHITE);
    const Texts texts{_("Stroke and fill"),
                      _("Global stroke and fill"),
                      _("Stroke"),
                      _("Fill"),
                      _("Style:"),
                      _("Corners:"),
                      _("Colour:"),
                      _("Caps:"),
                      _("Stroke width (mm):"),
                      _("&OK"),
                      _("&Cancel")};
    Build(parent, texts, global, fillAllowed, withLayer, m_customColours.data());
}

void d2aDialogStyle::Build(wxWindow* parent, const Texts& texts, bool global, bool fillAllowed,
                           bool withLayer, wxColour* customColours)
{
    Build(parent, texts, global, fillAllowed, withLayer, customColours, GridSpacing());
}

void d2aDialogStyle::Build(wxWindow* parent, const Texts& texts, bool global, bool fillAllowed,
                           bool withLayer, wxColour* customColours, const GridSpacing& spacing)
{
    // Set before CreateControls, which uses it to enable or grey the fill box. The init and OK
    // handlers later use it to leave the fill alone.
    m_withFill = fillAllowed;
    Create(parent, wxID_ANY, global ? texts.globalTitle : texts.title, wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE, "dialog");
    CreateControls(texts, withLayer, customColours, spacing);
    // Fits the dialog to its finished controls and makes that its smallest size, so it has to
    // follow CreateControls. Centring comes last because it depends on the final size.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

d2aStrokeStyleComboBox* d2aDialogStyle::NewStyleBox(wxWindow* parent, bool withLayer)
{
    return new d2aStrokeStyleComboBox(parent, ID_STYLE, withLayer);
}

d2aColorComboBox* d2aDialogStyle::NewColourBox(wxWindow* parent, wxColour* customColours)
{
    return new d2aColorComboBox(parent, ID_COLOUR, false, customColours);
}

d2aFillComboBox* d2aDialogStyle::NewFillBox(wxWindow* parent, bool withLayer, wxColour* customColours)
{
    return new d2aFillComboBox(parent, ID_FILL, withLayer, customColours);
}

void d2aDialogStyle::CreateControls(const Texts& texts, bool withLayer, wxColour* customColours,
                                    const GridSpacing& spacing)
{
    const int border = FromDIP(5);
    const int label = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* top = new wxBoxSizer(wxVERTICAL);
    // Set at once, while still empty; the boxes added below become part of it, and Build finds it
    // again through GetSizer.
    SetSizer(top);

    auto* strokeBox = new wxStaticBoxSizer(wxVERTICAL, this, texts.strokeBox);
    // The controls of a group are children of its static box and not of the dialog, as wxWidgets
    // advises for wxStaticBoxSizer.
    wxWindow* strokeParent = strokeBox->GetStaticBox();
    top->Add(strokeBox, 0, wxEXPAND | wxALL, border);
    auto* grid = new wxGridBagSizer(FromDIP(spacing.gap.y), FromDIP(spacing.gap.x));
    grid->SetEmptyCellSize(FromDIP(spacing.emptyCell));
    strokeBox->Add(grid, 0, wxALL, border);

    // Windows get their tab order from the order of creation, so the two boxes come first, then
    // the corner and cap toggles, and the width field last.
    m_styleBox = NewStyleBox(strokeParent, withLayer);
    m_colourBox = NewColourBox(strokeParent, customColours);
    // Makes three toggles with consecutive ids from first on and enters each in m_toggles, where
    // GetToggle looks them up. For the cap row the last one, ID_CAP_BUTT + 2, lands in slot 5.
    auto toggleRow = [&](int first, const d2aIconRows& (*icon)(int)) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        for (int i = 0; i < 3; ++i) {
            wxBitmapToggleButton* toggle = NewToggle(strokeParent, first + i, icon(i));
            m_toggles[size_t(ToggleSlot(first + i))] = toggle;
            row->Add(toggle);
        }
        return row;
    };
    grid->Add(new wxStaticText(strokeParent, wxID_ANY, texts.style), wxGBPosition(0, 0), wxDefaultSpan, label,
              border);
    grid->Add(m_styleBox, wxGBPosition(0, 1), wxDefaultSpan, label | wxEXPAND, border);
    grid->Add(new wxStaticText(strokeParent, wxID_ANY, texts.corners), wxGBPosition(0, 2), wxDefaultSpan,
              label, border);
    grid->Add(toggleRow(ID_CORNER_MITER, d2aJoinIcon), wxGBPosition(0, 3), wxDefaultSpan,
              wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(strokeParent, wxID_ANY, texts.colour), wxGBPosition(1, 0), wxDefaultSpan,
              label, border);
    grid->Add(m_colourBox, wxGBPosition(1, 1), wxDefaultSpan, label | wxEXPAND, border);
    grid->Add(new wxStaticText(strokeParent, wxID_ANY, texts.caps), wxGBPosition(1, 2), wxDefaultSpan, label,
              border);
    grid->Add(toggleRow(ID_CAP_BUTT, d2aCapIcon), wxGBPosition(1, 3), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);

    auto* widthRow = new wxBoxSizer(wxHORIZONTAL);
    widthRow->Add(new wxStaticText(strokeParent, wxID_ANY, texts.width), 0, label, border);
    // The field takes 0.1 to 5.0 in steps of 0.1 and, with the one digit set below, shows a single
    // decimal. A width outside that range or with finer decimals is thus not shown as it is
    // stored, which is why m_shownWidth is kept.
    m_width = new wxSpinCtrlDouble(strokeParent, ID_WIDTH, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxSP_ARROW_KEYS, 0.1, 5.0, 0.2, 0.1, "wxSpinCtrlDouble");
    m_width->SetDigits(1);
    d2aTakeEitherDecimalMark(*m_width);
    widthRow->Add(m_width, 1, label, border);
    grid->Add(widthRow, wxGBPosition(2, 0), wxGBSpan(1, 2), wxEXPAND | wxALIGN_CENTER_VERTICAL);
    // Empties the field of its initial 0.2, so that it stays blank when the stroke brings no
    // common width. It also gives m_shownWidth its first value.
    SetWidthText(wxString());
    // Gives widthRow its size now, because the fill row takes that size as its minimum a few lines
    // below; without this call it would not have been laid out yet.
    strokeBox->Layout();

    auto* fillBox = new wxStaticBoxSizer(wxVERTICAL, this, texts.fillBox);
    top->Add(fillBox, 0, wxEXPAND | wxALL, border);
    auto* fillRow = new wxBoxSizer(wxHORIZONTAL);
    fillRow->SetMinSize(widthRow->GetSize());
    fillBox->Add(fillRow, 0, wxALL, border);
    fillRow->Add(new wxStaticText(fillBox->GetStaticBox(), wxID_ANY, texts.colour), 0, label, border);
    m_fillBox = NewFillBox(fillBox->GetStaticBox(), withLayer, customColours);
    fillRow->Add(m_fillBox, 1, label, border);
    m_fillBox->Enable(m_withFill);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, texts.ok);
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, texts.cancel));
    // Puts the added buttons in the order and spacing of the platform, so it has to come after the
    // last AddButton.
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, border);
}

wxBitmapToggleButton* d2aDialogStyle::GetToggle(int id) const
{
    // ID_COLOUR has to be refused by name: ToggleSlot would turn it into 2, the slot of the round
    // corner. Other ids outside the two rows fall out by the range test and give null as well.
    const int slot = ToggleSlot(id);
    return id == ID_COLOUR || slot < 0 || slot >= int(m_toggles.size()) ? nullptr : m_toggles[size_t(slot)];
}

// The text is read back from the control and not copied from the argument, because later
// comparisons are made with what the control itself returns.
void d2aDialogStyle::SetWidthText(const wxString& text)
{
    m_width->SetValue(text);
    m_shownWidth = m_width->GetTextValue();
}

// Presses the toggle of the row starting at first whose value is pressed,
// releasing the other two (all three for a value the row lacks).
void d2aDialogStyle::PressOnly(int first, int pressed)
{
    // The value table is indexed by the plain id offset, with the gap for the colour box, unlike
    // m_toggles. For caps the offsets are 4 to 6, so wxCAP_ROUND presses only the third toggle. A
    // value of -1 matches none and releases the row. SetValue sends no toggle event, so the
    // handlers do not call themselves.
    for (int id = first; id < first + 3; ++id)
        GetToggle(id)->SetValue(toggleValues[size_t(id - ID_CORNER_MITER)] == pressed);
}

// Gives -1 for a row with nothing pressed, which ExchangeStroke takes as no choice and leaves the
// join or cap of the stroke untouched.
int d2aDialogStyle::FirstPressed(int first) const
{
    for (int id = first; id < first + 3; ++id)
        if (GetToggle(id)->GetValue())
            return toggleValues[size_t(id - ID_CORNER_MITER)];
    return -1;
}

// True reads the controls into m_extStroke, false shows m_extStroke in them. When reading, each
// control without a selection or text is passed over, so an attribute on which the objects differ
// does not become set by accident.
void d2aDialogStyle::ExchangeStroke(bool fromControls)
{
    if (!fromControls) {
        ShowStroke();
        return;
    }
    if (m_styleBox->GetSelection() != wxNOT_FOUND)
        m_extStroke.SetStyle(m_styleBox->m_strokeStyle);
    if (m_colourBox->GetSelection() != wxNOT_FOUND)
        m_extStroke.SetColour(m_colourBox->m_colour);
    // The field shows the width clamped to its range and rounded; only a
    // width the user changed is written, so that an untouched field keeps
    // every object's own width.
    const wxString text = m_width->GetTextValue();
    // Dividing undoes the multiplication in ShowStroke: with a scale of 1000, a field of 0.5 is
    // stored as 0.0005. A stored width of 7 mm appears as 5.0; left alone it equals m_shownWidth
    // and is not written, while 4.0 typed over it is.
    if (!text.empty() && (text != m_shownWidth || m_widthFromBase))
        m_extStroke.SetWidth(float(m_width->GetValue() / m_unitScale));
    if (const int join = FirstPressed(ID_CORNER_MITER); join >= 0)
        m_extStroke.SetJoin(join);
    if (const int cap = FirstPressed(ID_CAP_BUTT); cap >= 0)
        m_extStroke.SetCap(cap);
}

// Fills the controls from m_extStroke. Attributes that are not set are skipped, so their controls
// stay as they were, which on opening means blank.
void d2aDialogStyle::ShowStroke()
{
    if (m_extStroke.IsStyleSet())
        m_styleBox->SetStrokeStyle(m_extStroke.GetStyle());
    const bool line = m_extStroke.IsLine();
    m_colourBox->Enable(line);
    m_width->Enable(line);
    for (wxBitmapToggleButton* toggle : m_toggles)
        toggle->Enable(line);
    // A style without a line has no colour, width, join or cap to show. The controls are emptied
    // as well as greyed, so that a later read finds nothing in them and writes none of these
    // attributes.
    if (!line) {
        m_colourBox->SetSelection(wxNOT_FOUND);
        m_colourBox->m_lastSelection = wxNOT_FOUND;
        SetWidthText(wxString());
        PressOnly(ID_CORNER_MITER, -1);
        PressOnly(ID_CAP_BUTT, -1);
        return;
    }
    if (m_extStroke.IsColourSet())
        m_colourBox->SetColour(m_extStroke.GetColour());
    if (m_extStroke.IsWidthSet()) {
        // The number goes in through SetValue for doubles, and the text the control makes of it is
        // then remembered, already clamped and rounded. Comparing with that text tells a change by
        // the user from the control's own rounding.
        m_width->SetValue(m_extStroke.GetWidth() * m_unitScale);
        m_shownWidth = m_width->GetTextValue();
    }
    if (m_extStroke.IsJoinSet())
        PressOnly(ID_CORNER_MITER, m_extStroke.GetJoin());
    if (m_extStroke.IsCapSet())
        PressOnly(ID_CAP_BUTT, m_extStroke.GetCap());
}

void d2aDialogStyle::OnInitDialog(wxInitDialogEvent& event)
{
    // The base stroke supplies the line attributes when a line style is chosen for objects that
    // had none: black, solid, with mitred corners and butt caps. It must be in place before a
    // style can be picked.
    m_extStroke.SetBaseStroke(d2aStroke(wxColour(0, 0, 0), 0.3, d2aSTROKE_SOLID));
    {
        d2aStroke base = m_extStroke.GetBaseStroke();
        base.SetJoin(wxJOIN_MITER);
        base.SetCap(wxCAP_BUTT);
        m_extStroke.SetBaseStroke(base);
    }
    ExchangeStroke(false);
    // Without a common fill the box is left with no selection of ours, and OnOK then writes a fill
    // only if one is selected.
    if (m_withFill && m_extFill.IsSet())
        m_fillBox->SetFill(m_extFill.GetFill());
    // Lets the default handling of wxEVT_INIT_DIALOG run after the controls are filled.
    event.Skip();
}

void d2aDialogStyle::OnStyleComboBox(wxCommandEvent&)
{
    // The controls are read first, so that the tests below see the newly chosen style and the
    // other entries are kept when the controls are shown again.
    ExchangeStroke(true);
    const bool switchedOn = m_extStroke.IsLine() && !m_extStroke.HasLineAttributes();
    if (switchedOn) {
        d2aStroke base = m_extStroke.GetBaseStroke();
        // Set replaces the whole stroke, style included, so the base copy first takes the style
        // just chosen; otherwise its solid style would override the choice. Picking a dashed line
        // for objects without one thus gives a dashed black line.
        base.SetStyle(m_extStroke.GetStyle());
        m_extStroke.Set(base);
    }
    // No object had a width to keep: from now on the line gets the width
    // the field shows, clamped and rounded as it is, not the base stroke's.
    m_widthFromBase = m_widthFromBase || switchedOn;
    // Shows the result and enables or empties the line controls to suit the new style.
    ExchangeStroke(false);
}

void d2aDialogStyle::OnCornerToggle(wxCommandEvent& event)
{
    // A click on the toggle already pressed would release it, and this presses it again. A row
    // that opened with none pressed can stay so, but after the first click it keeps exactly one.
    PressOnly(ID_CORNER_MITER, toggleValues[size_t(event.GetId() - ID_CORNER_MITER)]);
}

void d2aDialogStyle::OnCapToggle(wxCommandEvent& event)
{
    // The offset is counted from ID_CORNER_MITER here too, since the value table starts there:
    // ID_CAP_BUTT is entry 4.
    PressOnly(ID_CAP_BUTT, toggleValues[size_t(event.GetId() - ID_CORNER_MITER)]);
}

void d2aDialogStyle::OnOK(wxCommandEvent&)
{
    // An emptied width is no width: refused as a text that is no number is,
    // with the width shown before back in the field. A field that came
    // empty (objects of different widths) may stay so.
    // So is a width the field does not take (5,1 in a field up to 5,0;
    // 0,05 in one of one decimal), which the toolkit would clamp or cut.
    const bool empty = m_width->GetTextValue().empty();
    // Leaving here without EndModal or Skip keeps the dialog open and m_extStroke unchanged.
    if ((empty && !m_shownWidth.empty()) || (!empty && !d2aNumberShown(*m_width))) {
        d2aRefuseNumber(*m_width, m_shownWidth);
        return;
    }
    // Enter in the width field can trigger OK while the focus is still there. The kill-focus event
    // gives the control the occasion to take over typed text before ExchangeStroke asks for its
    // number.
    wxFocusEvent lost(wxEVT_KILL_FOCUS, m_width->GetId());
    lost.SetEventObject(m_width);
    m_width->GetEventHandler()->ProcessEvent(lost);
    ExchangeStroke(true);
    // No selected fill means the objects differ and the user chose none, so the fill record is
    // left as it came.
    if (m_withFill && m_fillBox->GetSelection() != wxNOT_FOUND)
        m_extFill.Set(m_fillBox->m_fill);
    EndModal(wxID_OK);
}

// ---- the command ----

namespace
{

// Accepts a missing list and null entries, so the caller can use it on a shown object without
// children.
void ClearBin2(const d2aCanvasObjectList* objects)
{
    if (!objects)
        return;
    for (const d2aCanvasObjectPtr& object : *objects)
        if (object)
            object->SetBin2(false);
}

} // namespace

bool d2aEditSelectedExtStyle(d2aDrawingPart* part, d2aCanvasCommandProcessor* processor)
{
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!drawing || !shown)
        return false;
    // A given processor takes precedence; the one of the drawing is used only in its absence.
    if (!processor)
        processor = drawing->GetCanvasCommandProcessor();
    // The command changes the objects marked Bin2: a mark left by an earlier
    // run, also a cancelled one, would restyle an object no longer selected.
    const d2aCanvasObjectList* children = shown->GetChildObjectList();
    ClearBin2(children);
    d2aSelectedStyles styles;
    styles.Collect(children, drawing->GetLayerSetup());
    // No selected object gave a style, so the habitat's own fill and stroke are edited instead.
    // Only this case needs a habitat, hence the test that follows.
    const bool global = styles.None();
    d2aHabitat* habitat = drawing->GetHabitat();
    if (global && !habitat)
        return false;
    if (global) {
        styles.fill.Set(habitat->GetOwnFill());
        styles.stroke.Set(habitat->GetOwnStroke());
    }
    // The number of fills is 0 in the global case, so global has to allow the fill itself. For a
    // selection one object with a fill is enough.
    d2aDialogStyle dialog(nullptr, global, global || styles.fills > 0, true);
    dialog.m_unitScale = drawing->GetUnitsScale();
    dialog.m_extStroke = styles.stroke;
    dialog.SetExtFill(styles.fill);
    bool applied = false;
    if (dialog.ShowModal() == wxID_OK) {
        // The habitat is set directly, and that counts as applied. For a selection the result is
        // that of the command, which reaches the objects through the Bin2 marks set while
        // collecting.
        if (global) {
            habitat->SetFill(dialog.m_extFill.Get(habitat->GetOwnFill()));
            habitat->SetStroke(dialog.m_extStroke.Get(habitat->GetOwnStroke()));
            applied = true;
        } else
            applied = processor->Submit(new d2aCommand_SetFillStrokeExtMask(
                shown, dialog.m_extStroke, dialog.m_extFill, d2aCanvasOFlags::Bin2));
    }
    // Done after OK and Cancel alike, and not before the submit, which still needs the marks.
    ClearBin2(children);
    return applied;
}
