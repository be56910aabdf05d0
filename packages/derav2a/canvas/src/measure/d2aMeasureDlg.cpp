/*
 * Lists measured points with their offset, distance and angle from a start point, and shows a
 * total length. Signals from the followed view arrive in OnComEvent, which stores each point in
 * m_vertices and has AddPoint write its line. The vertices hold absolute positions, while the
 * lines depend on the two start fields, so a newly entered start rebuilds the list from the
 * vertices. Closing only hides the dialog, so its points are kept.
 */
#include <derav2a/canvas/src/measure/d2aMeasureDlg.h>

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/dialogs/d2aFieldNumber.h>
#include <derav2a/canvas/src/dialogs/d2aToolDialog.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/general/d2aComEvent.h>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cmath>

// Creation by name uses the default constructor, which makes no controls. The control pointers are
// therefore tested before use in the methods that a signal can reach first.
wxIMPLEMENT_DYNAMIC_CLASS(d2aMeasureDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aMeasureDlg, wxDialog)
    EVT_CLOSE(d2aMeasureDlg::OnClose)
    EVT_BUTTON(d2aMeasureDlg::ID_HIDE, d2aMeasureDlg::OnHide)
    EVT_BUTTON(d2aMeasureDlg::ID_CLEAR, d2aMeasureDlg::OnClear)
    EVT_TEXT_ENTER(d2aMeasureDlg::ID_X, d2aMeasureDlg::OnStartEntered)
    EVT_TEXT_ENTER(d2aMeasureDlg::ID_Y, d2aMeasureDlg::OnStartEntered)
wxEND_EVENT_TABLE();
// clang-format on

d2aMeasureDlg::d2aMeasureDlg()
    : m_follower(std::make_unique<d2aActiveViewFollower>([this](d2aComEvent& event) { OnComEvent(event); }))
{
}

d2aMeasureDlg::d2aMeasureDlg(d2aHabitat* habitat, wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
    : d2aMeasureDlg()
{
    // Used by Habitat() only as a fallback, when the followed view offers none.
    m_habitat = habitat;
    d2aCreateToolDialog(
        *this, parent, id, title.empty() ? _("Measure") : title, pos, size, style,
        [this] { CreateControls(); }, true);
}

d2aMeasureDlg::~d2aMeasureDlg()
{
    // No event may reach the half-destroyed dialog.
    m_follower.reset();
}

void d2aMeasureDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // Each field starts as "0", so points are measured from (0, 0) until a start arrives or is
    // entered.
    const auto field = [this](wxWindowID id, long style, const wxString& help) {
        auto* made = new wxTextCtrl(this, id, "0", wxDefaultPosition, wxDefaultSize, style,
                                    wxDefaultValidator, "text");
        made->SetToolTip(help);
        made->SetHelpText(help);
        return made;
    };
    auto* start = new wxBoxSizer(wxHORIZONTAL);
    // Without wxTE_PROCESS_ENTER the field would send no text-enter event, and OnStartEntered
    // would not run.
    m_x = field(ID_X, wxTE_PROCESS_ENTER, _("X of vertex"));
    m_y = field(ID_Y, wxTE_PROCESS_ENTER, _("Y of vertex"));
    start->Add(m_x, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    start->Add(m_y, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    top->Add(start, 0, wxEXPAND | wxALL, 1);

    m_list = new wxListBox(this, ID_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                           wxDefaultValidator, "listBox");
    m_list->SetToolTip(_("list of measured points"));
    m_list->SetHelpText(_("list of measured points"));
    top->Add(m_list, 1, wxEXPAND | wxALL, 1);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* hide = new wxButton(this, ID_HIDE, _("Hide"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");
    row->Add(hide, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    auto* clear = new wxButton(this, ID_CLEAR, _("Clear"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "button");
    clear->SetToolTip(_("Clear all measured points"));
    clear->SetHelpText(_("Clear all measured points"));
    row->Add(clear, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    m_sum = field(ID_SUM, wxTE_READONLY | wxTE_PROCESS_ENTER, _("Sum of all measured points to rel start"));
    row->Add(m_sum, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    top->Add(row, 0, wxEXPAND | wxALL, 1);
}

d2aHabitat* d2aMeasureDlg::Habitat() const
{
    // The habitat of the drawing now followed wins over the one given at construction, so the
    // start is read from and written to the drawing the user works in.
    d2aCanvasCommandProcessor* processor = m_follower ? m_follower->GetProcessor() : nullptr;
    d2aDrawing* drawing = processor ? processor->GetDrawing() : nullptr;
    if (drawing && drawing->GetHabitat())
        return drawing->GetHabitat();
    return m_habitat.Get();
}

bool d2aMeasureDlg::ReadStart(double& x, double& y) const
{
    // Both fields have to hold numbers; one bad field makes the whole start unusable.
    return m_x && m_y && d2aFieldNumber(m_x, x) && d2aFieldNumber(m_y, y);
}

void d2aMeasureDlg::AddPoint(double x, double y)
{
    // Writes only the list line; storing the vertex is the caller's part. That lets OnStartEntered
    // call it again for points already stored.
    double sx = 0, sy = 0;
    if (!m_list || !ReadStart(sx, sy))
        return;
    const double dx = x - sx;
    const double dy = y - sy;
    const double l = std::sqrt(dx * dx + dy * dy);
    // Only a point on the start itself has no direction; straight up or
    // down is ±90.
    double angle = l == 0 ? 0 : std::asin(dy / l) * 180 / M_PI;
    // The arcsine alone covers only -90 to 90, so points left of the start are mirrored, and the
    // result runs from -90 up to below 270. For an offset of (-3, 4), l is 5 and the arcsine gives
    // 53.13, which becomes 126.87; (-3, -4) gives 233.13.
    if (dx < 0)
        angle = 180 - angle;
    // The measured points are in world units as they stand.
    const wxString unit = "non";
    m_list->Append(
        wxString::Format("(%lg, %lg) %s dx:%lg dy:%lg l:%lg angle:%lg", x, y, unit, dx, dy, l, angle));
    m_list->SetSelection(int(m_list->GetCount()) - 1);
}

void d2aMeasureDlg::ShowSum()
{
    // ChangeValue, unlike SetValue, sends no text event.
    if (m_sum)
        m_sum->ChangeValue(wxString::Format("%lg", m_vertices.Length()));
}

void d2aMeasureDlg::ClearPoints()
{
    // The start fields are left alone, so the next point is measured from the same start.
    if (m_list)
        m_list->Clear();
    m_vertices.Clear();
}

void d2aMeasureDlg::OnComEvent(d2aComEvent& event)
{
    // Signals are ignored while the dialog's event handling is disabled or before the list exists.
    if (!GetEvtHandlerEnabled() || !m_list)
        return;
    const d2aSignal signal = event.GetId();
    if (signal == d2aSIG_ADD_MEASUREMENT) {
        auto* processor = wxDynamicCast(event.GetEventObject(), d2aCanvasCommandProcessor);
        if (!processor)
            return;
        const double x = processor->GetMeasuredX();
        const double y = processor->GetMeasuredY();
        // The vertex is stored before the start is read. If a start field holds no number, the
        // point gets no line yet but counts in the sum, and its line appears once a valid start is
        // entered.
        m_vertices.push_back(new d2aLineSegment(x, y));
        ShowSum();
        AddPoint(x, y);
    } else if (signal == d2aSIG_START_MEASUREMENT) {
        if (d2aHabitat* habitat = Habitat()) {
            m_x->ChangeValue(wxString::Format("%lg", habitat->GetMeasureStartX()));
            m_y->ChangeValue(wxString::Format("%lg", habitat->GetMeasureStartY()));
        }
    } else if (signal == d2aSIG_CLEAR_MEASUREMENTS || signal == sig_changedShowObject) {
        // The points belong to the object shown, so a change of that object clears them just as
        // the clear signal does.
        ClearPoints();
    }
}

void d2aMeasureDlg::OnStartEntered(wxCommandEvent&)
{
    double sx = 0, sy = 0;
    // Text that is no number leaves the start and the lines as they are.
    if (!ReadStart(sx, sy))
        return;
    // The habitat gets the new start too, so it and the fields agree.
    if (d2aHabitat* habitat = Habitat())
        habitat->SetMeasureStart(sx, sy);
    // All lines are computed again from the stored positions. For a point at (10, 10), moving the
    // start from (0, 0) to (4, 2) changes dx and dy from 10 and 10 to 6 and 8, and l from 14.1421
    // to 10.
    m_list->Clear();
    for (const d2aLineSegmentPtr& vertex : m_vertices)
        AddPoint(vertex->m_x, vertex->m_y);
    ShowSum();
}

void d2aMeasureDlg::OnClose(wxCloseEvent&)
{
    // The event is neither skipped nor answered with Destroy, so the window and its list survive
    // and can be shown again.
    Hide();
}

void d2aMeasureDlg::OnHide(wxCommandEvent&)
{
    Hide();
}

void d2aMeasureDlg::OnClear(wxCommandEvent&)
{
    ClearPoints();
}
