/*
 * Shows the snapping state of a habitat's restriction engine and writes edits back to it. The
 * dialog keeps no settings of its own: a box writes through a setter when clicked and is checked
 * again from the getter in the update-UI pass. A text field is written by OnEnter and refreshed by
 * OnUpdateField, which compares the engine's figures with those last shown before it formats any
 * text. The handlers ask GetEngine first and do nothing without an engine; FieldText and
 * FieldValues rely on that test having been made.
 */
#include <derav2a/canvas/src/snap/d2aSnapSettings.h>

#include <derav2a/artbase/d2aUnitValue.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/dialogs/d2aFieldNumber.h>
#include <derav2a/canvas/src/dialogs/d2aToolDialog.h>

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aSnapSettings, wxDialog);

namespace
{

using E = d2aRestrictionEngine;

// One checkbox of the target column. The texts are only marked for translation here; BuildControls
// looks them up when it makes the boxes, so the language set by then applies.
struct SnapTargetRow {
    const char* label;
    std::uint32_t bit;
    const char* help; // empty: none
};

// The boxes appear in this order. A further target needs no more than a row here, since
// BuildControls derives the box and its reading and writing from the bit.
const SnapTargetRow snapTargetRows[] = {
    {wxTRANSLATE("Snap Grid X"), E::SnapGridX, ""},
    {wxTRANSLATE("Snap Grid Y"), E::SnapGridY, wxTRANSLATE("Snap to canvas grid in Y")},
    {wxTRANSLATE("Position Pin"), E::SnapPins, wxTRANSLATE("Snap to pins in a canvas object")},
    {wxTRANSLATE("Position Pin Uncon."), E::SnapPinsUnconnected,
     wxTRANSLATE("Snap to unconnected pins in a canvas object")},
    {wxTRANSLATE("Object Bbox"), E::SnapObjectBbox, ""},
    {wxTRANSLATE("Object Vertexes "), E::SnapObjectVertexes,
     wxTRANSLATE("Snap to the canvas object vector path vertexes")},
    {wxTRANSLATE("Object Pos X"), E::SnapObjectPosX, wxTRANSLATE("Snap to the canvas object position in X")},
    {wxTRANSLATE("Object Pos Y"), E::SnapObjectPosY, wxTRANSLATE("Snap to the canvas object position in Y")},
    {wxTRANSLATE("Snap Point X"), E::SnapPointX, ""},
    {wxTRANSLATE("Snap Point Y"), E::SnapPointY, wxTRANSLATE("Snap to the snap point  in Y")},
    {wxTRANSLATE("Snap Point X,Y"), E::SnapPointXY, wxTRANSLATE("Snap to the snap point  in X and Y")},
};

// The leading number of the text ("12.5 deg" is 12.5); false when there is
// none or it is not finite.
bool SnapFieldNumber(const wxTextCtrl* field, double& value)
{
    return d2aFieldLeadingNumber(field, value);
}

// A unit value as the grid reads it: a number, then a unit name. A unit the
// table does not know gives multiplier 1, and a text without a number 0.
d2aUnitValue SnapFieldUnit(const wxTextCtrl* field)
{
    d2aUnitValue read;
    if (!read.FromString(field->GetValue().Strip(wxString::both))) {
        double number = 0;
        SnapFieldNumber(field, number);
        read.Set(number, 1);
    }
    return read;
}

} // namespace

// m_habitat is set before the controls are built, so the handlers bound there find the engine
// through it. The assertion acts in debug builds; otherwise a dialog without an engine opens with
// controls that change nothing.
d2aSnapSettings::d2aSnapSettings(d2aHabitat* habitat, wxWindow* parent, wxWindowID id,
                                 const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
    : m_habitat(habitat)
{
    wxASSERT_MSG(GetEngine(), "d2aSnapSettings needs a m_habitat->GetRestrictionEngine() set");
    d2aCreateToolDialog(
        *this, parent, id, caption, pos, size, style, [this] { BuildControls(); }, true);
}

// Defaulted here, where d2aHabitat is a complete type, because m_habitat gives up its reference at
// this point.
d2aSnapSettings::~d2aSnapSettings() = default;

// Asked anew at each use instead of being stored, so the dialog follows the engine the habitat has
// at that moment. Null for a dialog made by class name, which has no habitat.
d2aRestrictionEngine* d2aSnapSettings::GetEngine() const
{
    return m_habitat ? m_habitat->GetRestrictionEngine() : nullptr;
}

// The match is exact: a mask of several bits, or a bit without a row, gives null.
wxCheckBox* d2aSnapSettings::GetTargetBox(std::uint32_t bit) const
{
    for (const auto& [targetBit, box] : m_targets)
        if (targetBit == bit)
            return box;
    return nullptr;
}

// The sizer must be a wxBoxSizer, because its orientation is read through an unchecked cast. The
// help text is kept as given; the tooltip loses its trailing blanks. The parent window owns the
// box that is returned.
wxCheckBox* d2aSnapSettings::AddBox(wxWindow* parent, wxSizer* sizer, const wxString& label,
                                    const wxString& help, int border)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, label);
    if (!help.empty()) {
        box->SetHelpText(help);
        box->SetToolTip(help.Strip(wxString::trailing));
    }
    // Centred in a row; a column takes no vertical alignment.
    const bool row = static_cast<wxBoxSizer*>(sizer)->GetOrientation() == wxHORIZONTAL;
    sizer->Add(box, 0, (row ? wxALIGN_CENTER_VERTICAL : 0) | wxALL, border);
    return box;
}

// Lays out the two switches on top, the target boxes at the left and the text fields at the right.
// No engine value is read here: boxes and fields get their state from the first update pass.
void d2aSnapSettings::BuildControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* switches = new wxBoxSizer(wxHORIZONTAL);
    top->Add(switches, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 1);
    m_enable = AddBox(this, switches, _("Enable snapping"), _("To enable/disable all snapping "), 1);
    m_enable->SetValue(true);
    m_visibleOnly = AddBox(this, switches, _("Vissible Only"), wxString(), 1);
    // Ties a box to one engine setting in both directions. A click writes the setting and signals
    // the change; the update pass reads it back, so a change made elsewhere shows too. Checking
    // the box from the update pass raises no click event, so the two directions cannot set each
    // other off. The getter and setter are copied into the handlers because these outlive this
    // function.
    const auto follow = [this](wxCheckBox* box, std::function<bool(E&)> get,
                               std::function<void(E&, bool)> set) {
        box->Bind(wxEVT_CHECKBOX, [this, box, set](wxCommandEvent&) {
            if (E* engine = GetEngine()) {
                set(*engine, box->GetValue());
                engine->SignalChange();
            }
        });
        box->Bind(wxEVT_UPDATE_UI, [this, get](wxUpdateUIEvent& event) {
            if (E* engine = GetEngine())
                event.Check(get(*engine));
        });
    };
    follow(
        m_enable, [](E& e) { return e.GetSnap(); }, [](E& e, bool on) { e.SetSnap(on); });
    follow(
        m_visibleOnly, [](E& e) { return e.GetSnapOnlyVisibleObjects(); },
        [](E& e, bool on) { e.SetSnapOnlyVisibleObjects(on); });

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    top->Add(columns, 1, wxGROW | wxALL, 1);
    auto* targets = new wxBoxSizer(wxVERTICAL);
    columns->Add(targets, 0, wxALL, 1);
    for (const SnapTargetRow& row : snapTargetRows) {
        // An empty help is passed on as an empty string, which makes AddBox set neither help text
        // nor tooltip.
        wxCheckBox* box = AddBox(this, targets, wxGetTranslation(row.label),
                                 *row.help ? wxGetTranslation(row.help) : wxString(), 5);
        m_targets.emplace_back(row.bit, box);
        const std::uint32_t bit = row.bit;
        // Only its own bit: the others, angle bits too, stay as they are.
        follow(
            box, [bit](E& e) { return (e.GetSnapTargetFeatures() & bit) != 0; },
            [bit](E& e, bool on) {
                // With features 0110 and bit 0010, switching off gives 0110 & 1101 = 0100;
                // switching on again gives 0110.
                e.SetSnapTargetFeatures(on ? e.GetSnapTargetFeatures() | bit
                                           : e.GetSnapTargetFeatures() & ~bit);
            });
    }

    auto* fields = new wxBoxSizer(wxVERTICAL);
    columns->Add(fields, 2, wxALL, 1);
    // Builds a line of one label and its fields. It captures by reference, which holds because it
    // is called only within BuildControls; the handlers bound inside take their id by value. A
    // width of -1 leaves the width to the toolkit.
    const auto row = [&](const wxString& label, const wxString& help, std::initializer_list<Field> ids,
                         int width) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        fields->Add(line, 0, wxGROW | wxALL, 1);
        auto* text = new wxStaticText(this, wxID_STATIC, label);
        if (!help.empty()) {
            text->SetHelpText(help);
            text->SetToolTip(help);
        }
        line->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        for (const Field id : ids) {
            // Without wxTE_PROCESS_ENTER the field would send no wxEVT_TEXT_ENTER and OnEnter
            // would not run.
            auto* field = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width, -1),
                                         wxTE_PROCESS_ENTER);
            // Indexed by Field. OnEnter and OnUpdateField find out which field an event came from
            // by comparing with these pointers.
            m_fields[id] = field;
            line->Add(field, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            field->Bind(wxEVT_TEXT_ENTER, &d2aSnapSettings::OnEnter, this);
            field->Bind(wxEVT_UPDATE_UI, &d2aSnapSettings::OnUpdateField, this);
            // Only typing sends this; the update pass writes with ChangeValue.
            field->Bind(wxEVT_TEXT, [this, id](wxCommandEvent& event) {
                m_shown[id].stale = true;
                event.Skip();
            });
        }
    };
    row(_("Snap Grid"), _("Canvas grid distance in X and Y"), {GridX, GridY}, 50);
    row(_("Snap Origin"), _("Canvas grid origin in X and Y"), {OriginX, OriginY}, 50);
    row(_("Rotation Angle snap"), _("steps in which rotation can snap"), {Rotation}, 50);
    row(_("Snap Threshold"), wxString(), {Threshold}, 50);
    row(_("Snap Point"), wxString(), {PointX, PointY}, -1);
}

// Needs an engine; OnUpdateField has tested for it. The default case stands for PointY.
wxString d2aSnapSettings::FieldText(Field field) const
{
    E* engine = GetEngine();
    switch (field) {
    case GridX:
        return engine->GetSnapGridX().GetValueString();
    case GridY:
        return engine->GetSnapGridY().GetValueString();
    case OriginX:
        return engine->GetSnapGridOriginX().GetValueString();
    case OriginY:
        return engine->GetSnapGridOriginY().GetValueString();
    case Rotation:
        return wxString::Format("%f", engine->GetRotationAngle());
    case Threshold:
        return wxString::Format("%d", engine->GetSnapThresHold());
    case PointX:
        return wxString::Format("%f", engine->GetPointToRestrictTo().m_x);
    default:
        return wxString::Format("%f", engine->GetPointToRestrictTo().m_y);
    }
}

// Brings one field into line with the engine. Suppose the threshold is 8 and "-5" is entered:
// OnEnter refuses it, the text stays while the field has the focus, and the first pass after the
// focus has left writes "8" again, because typing marked the field stale.
void d2aSnapSettings::OnUpdateField(wxUpdateUIEvent& event)
{
    auto* field = wxDynamicCast(event.GetEventObject(), wxTextCtrl);
    // What the user is typing is never overwritten.
    if (!field || !GetEngine() || field == wxWindow::FindFocus())
        return;
    for (int n = 0; n < FieldCount; ++n) {
        if (m_fields[n] != field)
            continue;
        Shown& shown = m_shown[n];
        // The figures are compared before any text is made, as this runs for every field in each
        // update pass. A new field starts out stale and is therefore filled the first time.
        const std::pair<double, double> values = FieldValues(Field(n));
        if (!shown.stale && values == shown.values)
            return;
        const wxString text = FieldText(Field(n));
        if (field->GetValue() != text)
            field->ChangeValue(text);
        // Recorded after the write. ChangeValue sends no text event, so the field does not become
        // stale again through its own refresh.
        shown = {values, false};
        return;
    }
}

// Has to cover the same settings as FieldText: a figure left out here could change without the
// field showing it. The multiplier belongs to the comparison because a change from 5 mm to 5 um
// leaves the number at 5.
std::pair<double, double> d2aSnapSettings::FieldValues(Field field) const
{
    E* engine = GetEngine();
    const auto unit = [](const d2aUnitValue& value) {
        return std::pair<double, double>(value.GetNumber(), value.GetMultiplier());
    };
    switch (field) {
    case GridX:
        return unit(engine->GetSnapGridX());
    case GridY:
        return unit(engine->GetSnapGridY());
    case OriginX:
        return unit(engine->GetSnapGridOriginX());
    case OriginY:
        return unit(engine->GetSnapGridOriginY());
    case Rotation:
        return {engine->GetRotationAngle(), 0};
    case Threshold:
        return {engine->GetSnapThresHold(), 0};
    case PointX:
        return {engine->GetPointToRestrictTo().m_x, 0};
    default:
        return {engine->GetPointToRestrictTo().m_y, 0};
    }
}

// A value that cannot be used is refused and the engine keeps its own: the
// next update pass shows it again.
void d2aSnapSettings::OnEnter(wxCommandEvent& event)
{
    E* engine = GetEngine();
    if (!engine)
        return;
    // True when the event came from one of the given fields. Enter in either field of a pair
    // therefore commits both, including text typed in the other one but not yet entered.
    const auto in = [&](std::initializer_list<Field> row) {
        for (const Field id : row)
            if (event.GetEventObject() == m_fields[id])
                return true;
        return false;
    };
    if (in({GridX, GridY, OriginX, OriginY})) {
        // Origin and grid read their units alike: "5 mm" is 5 mm in both.
        const bool grid = in({GridX, GridY});
        const d2aUnitValue x = SnapFieldUnit(m_fields[grid ? GridX : OriginX]);
        const d2aUnitValue y = SnapFieldUnit(m_fields[grid ? GridY : OriginY]);
        if (grid)
            engine->SetSnapGrid(x, y);
        else
            engine->SetSnapGridOrigin(x, y);
        return;
    }
    // The threshold is tested after truncation: "10000.9" counts as 10000 and is taken, "10001" is
    // refused, and "-0.5" becomes 0. The range test comes before the cast, so the value fits an
    // int.
    double a = 0, b = 0;
    if (in({Rotation})) {
        // The engine divides by the step.
        if (SnapFieldNumber(m_fields[Rotation], a) && a > 0)
            engine->SetRotationAngle(a);
    } else if (in({Threshold})) {
        // The leading whole number: "7.9" is 7. A reach below 0 or beyond
        // any screen is no threshold and keeps the one set.
        if (SnapFieldNumber(m_fields[Threshold], a) && std::trunc(a) >= 0 && std::trunc(a) <= 10000)
            engine->SetSnapThresHold(int(a));
    } else if (SnapFieldNumber(m_fields[PointX], a) && SnapFieldNumber(m_fields[PointY], b)) {
        // Reached only if both texts start with a number; if one does not, neither coordinate
        // changes.
        engine->SetPointToRestrictTo(wxPoint2DDouble(a, b));
    }
    engine->SignalChange();
}
