/*
 * Shows settings from the active drawing, its view, the habitat and process-wide variables on
 * three tabs, and writes them back together on Apply. CreateControls builds the fields and a table
 * pairing each unit field with its habitat getter and setter. Each showing runs UpdateControls,
 * which fills the controls and remembers the texts and exact numbers shown. OnApply compares with
 * those to tell edited fields from untouched ones, writing first to the view and then to the
 * habitat. The fill must therefore precede the apply, or untouched fields count as edited.
 */
#include <derav2a/canvas/src/settings/d2aSettings.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aUnitValue.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/dialogs/d2aFieldNumber.h>
#include <derav2a/canvas/src/dialogs/d2aToolDialog.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(d2aSettings, wxDialog);

namespace
{

// The draw styles of the active view: filled, and outlines only.
constexpr std::uint32_t settingsFilled = 0x40201;
constexpr std::uint32_t settingsOutlines = 0x40204;

void SettingsHelp(wxWindow* control, const wxString& help, const wxString& tip)
{
    control->SetHelpText(help);
    control->SetToolTip(tip);
}

// Looked up afresh at each use and not stored, so the dialog follows whichever view is active at
// that moment. The result is null when there are no globals or no active view, and callers have to
// test for it.
d2aDrawingPart* SettingsPart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

// The whole number the text starts with, read as C's strtol reads it ("12abc"
// is 12, "3.9" is 3) and held to 32 bits as a 32-bit strtol saturates; 0 when
// the text starts with no number.
std::int32_t LeadingWholeNumber(const wxString& text)
{
    std::int64_t number = 0;
    if (!d2aTextToNumber(text, number, d2aNumberEnd::Prefix))
        return 0;
    // The clamp comes before the cast, so a large number saturates and does not wrap: 99999999999
    // gives 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

d2aSettings::d2aSettings(d2aHabitat* habitat, wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& pos, const wxSize& size, long style)
    : m_habitat(habitat)
{
    // Only the controls are made here, with placeholder texts; the real values arrive when the
    // dialog is shown.
    d2aCreateToolDialog(*this, parent, id, caption.empty() ? _("Settings") : caption, pos, size, style,
                        [this] { CreateControls(); });
}

// Adds a tab with an empty vertical sizer. AddRow and CreateControls fetch that sizer again
// through GetSizer, so it must be set before a page is returned. The notebook has to exist
// already, and passing false keeps a new page from being brought to the front.
wxPanel* d2aSettings::AddPage(const wxString& title, const wxString& help, const wxString& name)
{
    auto* page = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxSUNKEN_BORDER | wxTAB_TRAVERSAL, name);
    if (!help.empty())
        SettingsHelp(page, help, help);
    page->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_notebook->AddPage(page, title, false);
    return page;
}

// Puts a field with its label to the right into one line at the bottom of the page. The help goes
// on the label, not on the field, and empty help sets none.
wxTextCtrl* d2aSettings::AddRow(wxPanel* page, const wxString& label, const wxString& initial,
                                const wxString& help, const wxString& name)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* field = new wxTextCtrl(page, wxID_ANY, initial, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, name);
    row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* text = new wxStaticText(page, wxID_ANY, label);
    if (!help.empty())
        SettingsHelp(text, help, help);
    row->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    page->GetSizer()->Add(row, 0, wxALL, 5);
    return field;
}

wxCheckBox* d2aSettings::AddBox(wxWindow* parent, wxSizer* sizer, const wxString& label, const wxString& help,
                                const wxString& name, bool checked, int border)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, name);
    box->SetValue(checked);
    SettingsHelp(box, help, help);
    // Centred across the sizer's direction.
    const auto* line = dynamic_cast<wxBoxSizer*>(sizer);
    // A box sizer can align an item only across its own direction. "Draw Only Outlines" goes
    // straight into a vertical page and is centred horizontally, while "Draw Rectangle" sits in a
    // horizontal row and is centred vertically. A sizer that is no box sizer gets vertical
    // centring.
    const int centred =
        line && line->GetOrientation() == wxVERTICAL ? wxALIGN_CENTER_HORIZONTAL : wxALIGN_CENTER_VERTICAL;
    sizer->Add(box, 0, centred | wxALL, border);
    return box;
}

void d2aSettings::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "Settings");
    SettingsHelp(m_notebook, _("settings"), _("settings"));
    top->Add(m_notebook, 1, wxEXPAND | wxALL, 5);

    wxPanel* display = AddPage(_("Display"), _("displaySettings"), "displaySettings");
    wxSizer* page = display->GetSizer();
    // OnApply turns the selected index back into a name through this array, and UpdateControls
    // searches it for the drawing's unit, so its order must stay that of the choice.
    for (const char* unit : {"non", "pm", "nm", "um", "mm", "cm", "dm", "m", "mil", "inch", "foot"})
        m_unitNames.Add(unit);
    m_units = new wxChoice(display, wxID_ANY, wxDefaultPosition, wxSize(60, -1), m_unitNames, 0,
                           wxDefaultValidator, "Units");
    m_units->SetStringSelection(_("um"));
    SettingsHelp(m_units, _("Units used in document"), _("Units used in document"));
    page->Add(m_units, 0, wxALL, 5);

    auto* grid = new wxBoxSizer(wxHORIZONTAL);
    auto* gridLabel = new wxStaticText(display, wxID_ANY, _("Grid X-Y"));
    SettingsHelp(gridLabel, _("Canvas grid distance in X and Y in meters, e.g. 100 um"),
                 _("Canvas grid distance in X and Y e.g. 100 um"));
    grid->Add(gridLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_gridX = new wxTextCtrl(display, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(60, -1),
                             wxTE_PROCESS_ENTER, wxDefaultValidator, "gridX");
    grid->Add(m_gridX, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_gridY = new wxTextCtrl(display, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(60, -1),
                             wxTE_PROCESS_ENTER, wxDefaultValidator, "gridY");
    grid->Add(m_gridY, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    page->Add(grid, 0, wxALL, 5);

    m_displayAberration = AddRow(display, _("Display aberation"), "-1", wxString(), "displayAberation");
    m_primitiveThreshold =
        AddRow(display, _("Primitive Threshold"), "-1",
               _("Primitive Threshold below this number of pixels no display"), "primThreshold");
    auto* rectangle = new wxBoxSizer(wxHORIZONTAL);
    m_drawRectangle =
        AddBox(display, rectangle, _("Draw Rectangle"),
               _("Draw Rectangle at threshold of object or primitive"), "drawRectangle", true, 2);
    page->Add(rectangle, 0, wxALL, 5);
    m_selectionDistance =
        AddRow(display, _("Selection distance"), "0", _("Selection will hit if within this amount of pixels"),
               "selectionDistance");
    m_outline =
        AddBox(display, page, _("Draw Only Outlines"), _("Draw filled or outline"), "m_outline", false, 5);

    wxPanel* boolean = AddPage(_("Boolean Operations"), wxString(), "booleanOperations");
    // Adds a field and registers it with its getter and setter in m_unitFields. UpdateControls and
    // ApplyToHabitat loop over that table, so a further unit setting needs only one more call
    // here. The initial text is replaced at the first showing when there is a habitat.
    const auto unitRow = [this](wxPanel* on, const wxString& label, const char* initial, const wxString& help,
                                const char* name, UnitGetter get, UnitSetter set) {
        m_unitFields.push_back({AddRow(on, label, initial, help, name), get, set});
    };
    unitRow(boolean, _("Snap Factor"), "-1", _("Point closer to Segments will be snapped to segment"),
            "snapFactor", &d2aHabitat::GetSnapFactor, &d2aHabitat::SetSnapFactor);
    unitRow(boolean, _("Offset Aberation"), "-1",
            _("Correction/Offset arc segments, will deviate this maximal amount"), "offsetAberration",
            &d2aHabitat::GetOffsetAberration, &d2aHabitat::SetOffsetAberration);
    // A plain factor without a unit, so it stays out of m_unitFields and is filled and applied on
    // its own.
    m_roundingFactor = AddRow(boolean, _("Rounding Factor"), "1.5",
                              _("Offset and path 2 polygon, will use this to define arc or angle at corners"),
                              "roundingFactor");
    unitRow(boolean, _("Offset Amount"), "0",
            _("How far will the offset be from original (neg also possible)"), "offsetAmount",
            &d2aHabitat::GetOffsetAmount, &d2aHabitat::SetOffsetAmount);
    unitRow(boolean, _("Smoothing abberation"), "0",
            _("when simplyfying polygons in boolean operation, this is maximal deviation"),
            "smoothAberration", &d2aHabitat::GetSmoothAberration, &d2aHabitat::SetSmoothAberration);
    unitRow(boolean, _("Maximum Line Merge"), "-1",
            _("lines to a lenght of this can be combined with other lines"), "maxLineMerge",
            &d2aHabitat::GetMaxLineMerge, &d2aHabitat::SetMaxLineMerge);
    // Also outside the unit table: this one is a whole number, read with LeadingWholeNumber.
    m_booleanGrid = AddRow(boolean, _("Grid for intersections"), "100",
                           _("How accurate will intersections in boolean algorithm be"), "booleanGrid");
    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    m_windingRule = AddBox(boolean, boxes, _("Winding Rule"), _("Winding Rule if set else alternate filling"),
                           "windingRule", false, 2);
    m_linkHoles = AddBox(
        boolean, boxes, _("Link Holes"),
        _("connect holes in polygons to outer contour, result is polygon.\nOr use vector path as output."),
        "linkHoles", false, 2);
    boolean->GetSizer()->Add(boxes, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxPanel* arcs = AddPage(_("arc<=>polygon conversion"), wxString(), "arcConversion");
    unitRow(arcs, _("Minimum Radius"), "0",
            _("found arc segments with a radius above this will be converted from polygon"), "radiusMin",
            &d2aHabitat::GetRadiusMin, &d2aHabitat::SetRadiusMin);
    unitRow(arcs, _("Maximum Radius"), "",
            _("found arc segments with a radius below this will be converted from polygon"), "radiusMax",
            &d2aHabitat::GetRadiusMax, &d2aHabitat::SetRadiusMax);
    unitRow(arcs, _("Conversion Aberration"), "", _("polygon segments must be this close to a perfect arc"),
            "conversionAberration", &d2aHabitat::GetConversionAberration,
            &d2aHabitat::SetConversionAberration);
    arcs->GetSizer()->Add(new wxStaticLine(arcs, wxID_ANY), 0, wxEXPAND | wxALL, 5);
    unitRow(arcs, _("Arc conversion aberration"), "",
            _("polygon segments will be this close to a perfect arc after conversion"),
            "arcConversionAberration", &d2aHabitat::GetArcConversionAberration,
            &d2aHabitat::SetArcConversionAberration);

    // One button serves all three tabs, so it sits below the notebook and not on a page.
    auto* apply = new wxButton(this, ID_APPLY, _("Apply"));
    SettingsHelp(apply, _("Apply settings in current tab"), _("Apply settings in current tab"));
    // The button's click, so that the keyboard applies as the mouse does.
    apply->Bind(wxEVT_BUTTON, &d2aSettings::OnApply, this);
    top->Add(apply, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
}

// Refills the controls from the current settings before the window appears. Edits that were not
// applied before hiding are thus dropped at the next showing. Hiding reads and writes nothing.
bool d2aSettings::Show(bool show)
{
    if (show)
        UpdateControls();
    return wxDialog::Show(show);
}

void d2aSettings::Fill(wxTextCtrl* field, const wxString& text)
{
    // ChangeValue raises no text event, unlike SetValue, so filling is not taken for typing.
    field->ChangeValue(text);
    // This copy is what Edited compares with. Code that changes a field's text without going
    // through Fill makes the field count as edited.
    m_shownText[field] = text;
}

void d2aSettings::Fill(wxTextCtrl* field, double value)
{
    // The text overload runs first and records the rounded text; the exact number is stored beside
    // it. For 0.000123456789 the field shows 0.000123457, while m_shownNumber keeps all the digits
    // for FieldNumber.
    Fill(field, wxString::Format("%lg", value));
    m_shownNumber[field] = value;
}

bool d2aSettings::Edited(const wxTextCtrl* field) const
{
    // Decided by comparing texts, not by tracking events: typing something and then restoring the
    // shown text counts as no edit. A field that was never filled has no entry and counts as
    // edited, so its text is then read as it stands.
    const auto shown = m_shownText.find(field);
    return shown == m_shownText.end() || shown->second != field->GetValue();
}

bool d2aSettings::FieldNumber(const wxTextCtrl* field, double& value) const
{
    // "%lg" keeps six digits: a field left alone gives back the number it
    // was filled with, not its rounded text.
    const auto shown = m_shownNumber.find(field);
    // Both conditions are needed: fields filled as text have no stored number, and an edited field
    // must give its new text and not the old number.
    if (shown != m_shownNumber.end() && !Edited(field)) {
        value = shown->second;
        return true;
    }
    // Text that is no number keeps the setting as it was.
    return d2aFieldNumber(field, value);
}

bool d2aSettings::FieldPixels(const wxTextCtrl* field, std::uint16_t& value) const
{
    // Fractions are cut toward zero before the range is applied, so 3.9 becomes 3. Without a
    // number the result is false and the caller's value is not written.
    double number = 0;
    if (!d2aFieldNumber(field, number))
        return false;
    // Held to the range rather than cut to the low 16 bits, which would make
    // 70000 pixels 4464 and -1 pixels 65535.
    value = static_cast<std::uint16_t>(std::clamp(std::trunc(number), 0.0, 65535.0));
    return true;
}

void d2aSettings::UpdateControls()
{
    // A dialog made without its controls has nothing to fill.
    if (!m_notebook)
        return;
    d2aDrawingPart* part = SettingsPart();
    // Set anew at each filling, so the answer for a previously shown drawing does not carry over
    // to this one.
    m_foreignUnit = false;
    if (d2aDrawing* drawing = part ? part->GetDrawing() : nullptr) {
        const int unit = m_unitNames.Index(drawing->GetUnits());
        // A unit missing from the list leaves the choice on its former entry, which then does not
        // describe the drawing; m_foreignUnit records that for OnApply.
        if (unit != wxNOT_FOUND)
            m_units->SetSelection(unit);
        m_foreignUnit = unit == wxNOT_FOUND;
    }
    // Taken after the selection has been settled, so that a later difference can only come from a
    // change made after this point.
    m_shownUnit = m_units->GetSelection();
    // Without a view the habitat's and the process-wide settings are still
    // shown as they are: the fields' first texts ("-1") are no settings.
    Fill(m_displayAberration, d2aHabitat::GetDisplayAberration());
    // Shown through the text overload, as the pixel fields are read from their text by FieldPixels
    // and need no stored number.
    Fill(m_primitiveThreshold, wxString::Format("%d", int(d2aGlobal::PrimitiveThreshold)));
    m_drawRectangle->SetValue(d2aGlobal::DrawRectangleAtThreshold);
    // Everything below belongs to the habitat. Without one these fields keep the text they had.
    if (!m_habitat)
        return;
    Fill(m_gridX, m_habitat->GetGridX());
    Fill(m_gridY, m_habitat->GetGridY());
    Fill(m_selectionDistance, wxString::Format("%d", m_habitat->GetSelectionDistance()));
    // Only the text is remembered for these rows. ApplyToHabitat skips an unedited row entirely,
    // so no exact number has to be kept beside it.
    for (const UnitField& row : m_unitFields)
        Fill(row.field, (m_habitat.Get()->*row.get)().GetValueString());
    Fill(m_roundingFactor, m_habitat->GetRoundFactor());
    Fill(m_booleanGrid, wxString::Format("%d", m_habitat->GetBooleanGrid()));
    m_windingRule->SetValue(m_habitat->GetWindingRule());
    m_linkHoles->SetValue(m_habitat->GetLinkHoles());
}

void d2aSettings::OnApply(wxCommandEvent&)
{
    // The habitat takes the unit of the drawing the dialog showed, also
    // when the user left the choice alone.
    const int unit = m_units->GetSelection();
    // An empty name stands for no selection, and both apply steps then leave the units alone.
    const wxString unitName = unit != wxNOT_FOUND ? m_unitNames[unit] : wxString();
    // Guards a drawing whose unit the list does not offer. If the choice stands on "um" for such a
    // drawing and is left there, the drawing keeps its own unit while the habitat takes um; if the
    // user picks "mm", both take mm.
    const bool keepDrawingUnit = m_foreignUnit && unit == m_shownUnit;
    ApplyToView(unitName, keepDrawingUnit);
    ApplyToHabitat(unitName);
    // Once more at the end, so that the view's previous style is this one too.
    if (d2aDrawingPart* part = SettingsPart())
        part->SetDrawStyle(m_outline->GetValue() ? settingsOutlines : settingsFilled);
    // The state is brought up to date for a second Apply without a new showing. If the drawing
    // kept its unlisted unit, the guard stays on; once a unit has been picked, it is off and the
    // next Apply writes the unit normally.
    m_shownUnit = unit;
    m_foreignUnit = keepDrawingUnit;
}

void d2aSettings::ApplyToView(const wxString& unit, bool keepDrawingUnit)
{
    d2aDrawingPart* part = SettingsPart();
    // Without an active view this whole step is left out, including the process-wide display
    // settings below; the habitat step still runs.
    if (!part)
        return;
    d2aDrawing* drawing = part->GetDrawing();
    // The drawing's measure is passed back unchanged, so only the unit name is replaced.
    if (drawing && !unit.empty() && !keepDrawingUnit)
        drawing->SetUnits(unit, drawing->GetUnitsMeasure());
    // Starting from the view's present spacing lets each direction fail by itself: with no number
    // in the X field, x stays as it was and a valid Y is still applied.
    double x = part->GetGridX(), y = part->GetGridY();
    FieldNumber(m_gridX, x);
    FieldNumber(m_gridY, y);
    part->SetGridSpacing(x, y);
    part->Update(4);
    d2aDrawer2D* drawer = part->GetDrawer2D();
    double aberration = 0;
    if (FieldNumber(m_displayAberration, aberration)) {
        // The value is kept in two places, the static habitat setting and the view's drawer. The
        // setting is written even when the view has no drawer.
        d2aHabitat::SetDisplayAberration(aberration);
        if (drawer)
            drawer->SetDisplayAberration(aberration);
    }
    part->SetDrawStyle(m_outline->GetValue() ? settingsOutlines : settingsFilled);
    std::uint16_t pixels = 0;
    // As with the aberration, the process-wide value changes with or without a drawer, and text
    // without a number changes neither.
    if (FieldPixels(m_primitiveThreshold, pixels)) {
        if (drawer)
            drawer->SetPrimitiveThreshold(pixels);
        d2aGlobal::PrimitiveThreshold = pixels;
    }
    if (drawer)
        drawer->SetDrawRectangleAtThreshold(m_drawRectangle->GetValue());
    // The switch is the active view's: new views still draw the rectangle,
    // and the next showing says so.
    d2aGlobal::DrawRectangleAtThreshold = true;
    // The view's hit margin and the habitat's distance get the same number, so the two agree after
    // an Apply that had a habitat. The variable is reused from the threshold above, which is
    // harmless because it is read only after FieldPixels has filled it.
    if (FieldPixels(m_selectionDistance, pixels)) {
        part->SetHitMargin(pixels);
        if (m_habitat)
            m_habitat->SetSelectionDistance(pixels);
    }
}

void d2aSettings::ApplyToHabitat(const wxString& unit)
{
    if (!m_habitat)
        return;
    // The habitat takes the selected unit even where ApplyToView left the drawing's own unit in
    // place.
    if (!unit.empty())
        m_habitat->SetUnits(unit);
    for (const UnitField& row : m_unitFields) {
        // The text shows three decimals: a field left alone keeps the
        // habitat's own value, where its text would make 1e-7 m nought.
        if (!Edited(row.field))
            continue;
        // Stripping comes before the test for emptiness, so a field holding only blanks counts as
        // emptied and not as an unreadable value.
        const wxString text = row.field->GetValue().Strip(wxString::both);
        // An emptied field is 0 with multiplier 1; a unit the table does not
        // know is no value and keeps the setting: 5 furlong is not 5 m.
        d2aUnitValue value;
        // The order of the test matters: for empty text FromString is not called, and the freshly
        // constructed value is what the setter gets.
        if (text.empty() || value.FromString(text))
            (m_habitat.Get()->*row.set)(value);
    }
    // Written without asking whether the field was edited: it was shown as a whole number, so an
    // untouched text reads back as the same value. Text that does not start with a number writes
    // 0.
    m_habitat->SetBooleanGrid(LeadingWholeNumber(m_booleanGrid->GetValue()));
    m_habitat->SetWindingRule(m_windingRule->GetValue());
    m_habitat->SetLinkHoles(m_linkHoles->GetValue());
    double number = 0;
    // FieldNumber returns the exact factor when the field was left alone, so repeated Applies do
    // not wear it down to six digits.
    if (FieldNumber(m_roundingFactor, number))
        m_habitat->SetRoundFactor(number);
}
