/*
 * Edits a contour width and a path type held in the dialog's own members, which reach the habitat
 * only through OnApply. Values come in from the habitat in Init, from the controls in the
 * handlers, and from an object edit tool through an event bound on the canvas globals. ShowValues
 * carries the members to the controls and ReadWidth carries the width back. The path type is a
 * number from 0 to 2 whose order ShowValues and OnRadio have to share.
 */
#include <derav2a/canvas/src/pathsettings/d2aPathSettings.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/src/dialogs/d2aFieldNumber.h>
#include <derav2a/canvas/src/dialogs/d2aToolDialog.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/general/d2aComEvent.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aPathSettings, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aPathSettings, wxDialog)
    EVT_RADIOBUTTON(d2aPathSettings::ID_ROUNDED, d2aPathSettings::OnRadio)
    EVT_RADIOBUTTON(d2aPathSettings::ID_RECTANGULAR, d2aPathSettings::OnRadio)
    EVT_RADIOBUTTON(d2aPathSettings::ID_EXTENDED, d2aPathSettings::OnRadio)
    EVT_TEXT_ENTER(d2aPathSettings::ID_WIDTH, d2aPathSettings::OnWidthEnter)
    EVT_BUTTON(d2aPathSettings::ID_HIDE, d2aPathSettings::OnHide)
    EVT_BUTTON(d2aPathSettings::ID_APPLY, d2aPathSettings::OnApply)
wxEND_EVENT_TABLE();
// clang-format on

d2aPathSettings::d2aPathSettings(d2aHabitat* habitat, wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size, long style)
    : m_habitat(habitat)
{
    // The members take the habitat's values before any control exists, so Init must not touch the
    // controls.
    Init();
    // The controls are built in a callback because the base dialog was default-constructed: the
    // window has to be created before it can be the parent of anything.
    d2aCreateToolDialog(*this, parent, id, title.empty() ? _("Path Settings") : title, pos, size, style,
                        [this] { CreateControls(); });
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Bind(d2aEVT_COM_EVENT, &d2aPathSettings::OnComEvent, this);
}

d2aPathSettings::~d2aPathSettings()
{
    // The binding sits on the global object and not on this dialog, so it has to be taken back
    // here. A dialog made by the default constructor has no width field and never bound anything,
    // which is what m_width tells.
    if (d2aCanvasGlobals && m_width)
        d2aCanvasGlobals->Unbind(d2aEVT_COM_EVENT, &d2aPathSettings::OnComEvent, this);
}

void d2aPathSettings::Init()
{
    // Without a habitat the path type stays 0 and the contour width stays as constructed.
    if (!m_habitat)
        return;
    m_pathType = m_habitat->GetPathType();
    m_contourWidth = m_habitat->GetContourWidth();
}

void d2aPathSettings::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const auto help = [](wxWindow* control, const wxString& text) {
        control->SetToolTip(text);
        control->SetHelpText(text);
    };

    auto* widthRow = new wxBoxSizer(wxHORIZONTAL);
    auto* label = new wxStaticText(this, 5105, _("Width"));
    help(label, _("width of polylines and lines"));
    widthRow->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_width = new wxTextCtrl(this, ID_WIDTH, "0", wxDefaultPosition, wxSize(100, -1), wxTE_PROCESS_ENTER,
                             wxDefaultValidator, "width");
    help(m_width, _("Width of polyline"));
    widthRow->Add(m_width, 2, wxALL, 1);
    // ReadWidth indexes this array with the selection of the choice, so the two must keep the same
    // entries in the same order.
    for (const char* unit : {"pm", "nm", "um", "mm", "cm", "dm", "m", "mil", "inch", "foot"})
        m_unitNames.Add(unit);
    m_units = new wxChoice(this, ID_UNITS, wxDefaultPosition, wxSize(40, -1), m_unitNames, 0,
                           wxDefaultValidator, "Units");
    m_units->SetStringSelection(_("um"));
    help(m_units, _("Units in which width is given"));
    widthRow->Add(m_units, 1, wxALL, 1);
    top->Add(widthRow, 1, wxEXPAND | wxALL, 2);

    // Makes one radio button in its own line of the dialog. Only the first call passes wxRB_GROUP;
    // the two that follow join that group, so choosing one clears the others. A new path type has
    // to be added directly after them to belong to the group.
    const auto radio = [&](wxWindowID id, const wxString& text, const wxString& tip, const wxString& name,
                           long style) {
        auto* button = new wxRadioButton(this, id, text, wxDefaultPosition, wxDefaultSize, style,
                                         wxDefaultValidator, name);
        help(button, tip);
        top->Add(button, 0, wxALL, 2);
        return button;
    };
    m_rounded = radio(ID_ROUNDED, _("Rounded"), _("end of lines will be rounded"), "rounded", wxRB_GROUP);
    m_rectangular =
        radio(ID_RECTANGULAR, _("Rectangular"), _("end of lines will be rectangular"), "rectangular", 0);
    m_extended = radio(ID_EXTENDED, _("Extended Rectangular"), _("end of lines will be extended rectangular"),
                       "extended", 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* hide = new wxButton(this, ID_HIDE, _("Hide"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "hide");
    help(hide, _("hide and NOT execute commands"));
    buttons->Add(hide, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    auto* apply = new wxButton(this, ID_APPLY, _("Apply"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "apply");
    help(apply, _("execute commands"));
    buttons->Add(apply, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    top->Add(buttons, 1, wxEXPAND | wxALL, 2);
}

void d2aPathSettings::ShowValues()
{
    if (!m_width)
        return;
    // ChangeValue sets the text without sending a text event, so showing a value does not look
    // like typing.
    m_width->ChangeValue(m_contourWidth.GetNumberString());
    m_units->SetStringSelection(m_contourWidth.GetMultiplierString());
    // Indexed by path type: 0 is rectangular, 1 rounded, 2 extended, the same numbers OnRadio
    // assigns. A type outside that range leaves the buttons as they were instead of reading past
    // the array.
    wxRadioButton* const byType[] = {m_rectangular, m_rounded, m_extended};
    if (m_pathType >= 0 && m_pathType < 3)
        byType[m_pathType]->SetValue(true);
}

bool d2aPathSettings::ReadWidth(d2aUnitValue& width) const
{
    double number = 0;
    // The number is checked first, so on failure the caller's width is left untouched.
    if (!d2aFieldNumber(m_width, number))
        return false;
    // The field and the list are combined into one value: 5 with "mm" selected becomes
    // d2aUnitValue(5, "mm").
    const int unit = m_units->GetSelection();
    // Without a chosen unit the width keeps the unit it has.
    if (unit == wxNOT_FOUND)
        width.Set(number, m_contourWidth.GetMultiplier());
    else
        width = d2aUnitValue(number, m_unitNames[unit]);
    return true;
}

void d2aPathSettings::OnRadio(wxCommandEvent& event)
{
    const int id = event.GetId();
    // Any id other than the two tested is rectangular, 0. Only the member changes; the habitat
    // keeps its type until Apply.
    m_pathType = id == ID_ROUNDED ? 1 : id == ID_EXTENDED ? 2 : 0;
}

void d2aPathSettings::OnWidthEnter(wxCommandEvent&)
{
    d2aUnitValue width;
    // Enter only stores the width in the dialog. Text without a number is passed over silently
    // here, while Apply reports it.
    if (ReadWidth(width))
        m_contourWidth = width;
}

void d2aPathSettings::OnHide(wxCommandEvent&)
{
    // Nothing is written or reset: the members keep what was entered, and the object lives on for
    // the next showing.
    Hide();
}

void d2aPathSettings::OnApply(wxCommandEvent&)
{
    d2aUnitValue width;
    // The width is read before anything is written, so a field without a number leaves both
    // habitat settings alone, the path type included.
    if (!ReadWidth(width)) {
        wxMessageBox(_("The width needs a number"), _("Path Settings"), wxOK | wxICON_INFORMATION, this);
        return;
    }
    // The dialog keeps the new width even when there is no habitat to receive it.
    m_contourWidth = width;
    if (!m_habitat)
        return;
    m_habitat->SetContourWidth(m_contourWidth);
    m_habitat->SetPathType(m_pathType);
}

void d2aPathSettings::OnComEvent(d2aComEvent& event)
{
    // Skipped before any test, so that other handlers on the globals also receive the event,
    // whichever way this one returns.
    event.Skip();
    auto* tool = wxDynamicCast(event.GetEventObject(), d2aObjectEditTool);
    // Only the start of an edit by an object edit tool matters here; for an event from another
    // kind of object the cast gives null.
    if (!tool || event.GetId() != sig_toolStartEditObject || !m_width)
        return;
    // The width comes from the tool, whatever kind of object it edits, but the path type only from
    // a polyline or a line. With another target the type chosen earlier stays.
    m_contourWidth = d2aUnitValue(tool->GetContourWidth());
    d2aCanvasObject* object = tool->GetTargetObject();
    if (auto* polyline = wxDynamicCast(object, d2aPolylineL))
        m_pathType = polyline->GetPathType();
    else if (auto* line = wxDynamicCast(object, d2aSLine))
        m_pathType = line->GetPathType();
    ShowValues();
}
