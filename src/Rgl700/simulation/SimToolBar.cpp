/*
 * Lets the user set a simulation's date, time and surplus power, and turns these settings into
 * binary change records. A picked date or time or an entered number goes into m_SimDateTime or
 * m_Surplus together with a change mark; AppendChangeRecords writes what is marked and clears the
 * marks. In the other direction ApplyReadBack stores values handed to the bar, and SetSimClock
 * shows the simulated clock in the pickers. Both directions share the same controls, so edit
 * states keep the display from overwriting what the user is still typing. The bar starts hidden,
 * and ShowForRun shows it while a run goes on.
 */
#include "Rgl700/simulation/SimToolBar.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/simulation/SimZahlFeld.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aDecimalEntry.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/artprov.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/filename.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timectrl.h>

#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(r700SimToolBar, wxToolBar);

namespace
{

// The ids are taken once for the program: every tool bar uses the same.
struct SimToolBarIds {
    wxWindowID date = wxWindow::NewControlId();
    wxWindowID time = wxWindow::NewControlId();
    wxWindowID clock = wxWindow::NewControlId();
    wxWindowID text = wxWindow::NewControlId();
    wxWindowID spin = wxWindow::NewControlId();
};

const SimToolBarIds& SimToolBarId()
{
    // Made at the first call and kept until the program ends, so GetCurrentTimeToolId can answer
    // without a tool bar.
    static const SimToolBarIds ids;
    return ids;
}

// Falls back to the toolkit's tip icon when there is no global object, no art root, no icon file,
// or a file that does not load.
wxBitmapBundle SimToolBarClockIcon()
{
    const wxString art = TheGeneralGlobal ? TheGeneralGlobal->d2aGetArtRoot(true, true) : wxString();
    const wxString file = art + "resources/Clock.ico";
    if (!art.empty() && wxFileName::FileExists(file)) {
        wxBitmap bitmap(file, wxBITMAP_TYPE_ICO);
        if (bitmap.IsOk())
            return bitmap;
    }
    return wxArtProvider::GetBitmapBundle(wxART_TIP, wxART_TOOLBAR, wxSize(16, 16));
}

bool SimToolBarIsEnter(int code)
{
    return code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
}

bool SimToolBarIsDigit(int code)
{
    return (code >= '0' && code <= '9') || (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9);
}

// Whether the window is the control or one of its inner controls: a picker
// of the toolkit may be made of several, and then one of them holds the
// keyboard focus.
bool SimToolBarContains(const wxWindow* control, const wxWindow* window)
{
    // Walks up the parents from the window. A null window, as when no window of the program has
    // the focus, gives false.
    for (const wxWindow* at = window; at; at = at->GetParent())
        if (at == control)
            return true;
    return false;
}

// The control with its inner controls: keys and the loss of the focus come
// to whichever of them has the focus.
std::vector<wxWindow*> SimToolBarParts(wxWindow* control)
{
    std::vector<wxWindow*> parts{control};
    // Goes by index, because push_back may move the vector's storage. Children added here are
    // visited later in the same loop, so controls nested at any depth are found.
    for (size_t i = 0; i < parts.size(); ++i)
        for (wxWindow* child : parts[i]->GetChildren())
            parts.push_back(child);
    return parts;
}

// Low byte first: 2024 is 0x07E8 and goes out as E8 07.
void SimToolBarPut16(std::vector<uint8_t>& out, int v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void SimToolBarPut32(std::vector<uint8_t>& out, int32_t v)
{
    // Shifting is done on the unsigned form, so a negative number goes out as its two's
    // complement, low byte first: -2 becomes FE FF FF FF.
    const auto u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(u >> (8 * i)));
}

} // namespace

r700SimToolBar::r700SimToolBar(wxWindow* parent, ReglerQ9* regler)
    : wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT, "toolbar"),
      m_SimDateTime(wxDateTime::Now())
{
    // Must come before the Bind calls below, which use the control pointers it sets.
    CreateControls(regler);
    Hide();
    const SimToolBarIds& id = SimToolBarId();
    Bind(wxEVT_DATE_CHANGED, &r700SimToolBar::OnDateChanged, this, id.date);
    Bind(wxEVT_TIME_CHANGED, &r700SimToolBar::OnTimeChanged, this, id.time);
    Bind(wxEVT_TOOL, &r700SimToolBar::OnUseCurrentTime, this, id.clock);
    Bind(wxEVT_TEXT_ENTER, &r700SimToolBar::OnTextEnter, this, id.text);
    Bind(wxEVT_SPIN_UP, &r700SimToolBar::OnSpinUp, this, id.spin);
    Bind(wxEVT_SPIN_DOWN, &r700SimToolBar::OnSpinDown, this, id.spin);
    m_DatePicker->Bind(wxEVT_KEY_DOWN, &r700SimToolBar::OnDateKey, this);
    m_DatePicker->Bind(wxEVT_KILL_FOCUS, &r700SimToolBar::OnDateKillFocus, this);
    // The handler sits on each inner control because key and focus events do not travel up to the
    // parent by themselves.
    for (wxWindow* part : SimToolBarParts(m_TimePicker)) {
        part->Bind(wxEVT_KEY_DOWN, &r700SimToolBar::OnTimeKey, this);
        part->Bind(wxEVT_KILL_FOCUS, &r700SimToolBar::OnTimeKillFocus, this);
    }
    m_SurplusText->Bind(wxEVT_KEY_DOWN, &r700SimToolBar::OnTextKey, this);
    m_SurplusText->Bind(wxEVT_KILL_FOCUS, &r700SimToolBar::OnTextKillFocus, this);
    m_SurplusText->Bind(wxEVT_MOUSEWHEEL, &r700SimToolBar::OnTextWheel, this);
}

// The child controls outlive this destructor's body: the base class destroys them. The handlers
// are taken off first, so that a focus loss during that teardown does not call into a
// half-destroyed tool bar.
r700SimToolBar::~r700SimToolBar()
{
    // A bar whose controls were not created has nothing to unbind. The date picker stands for all
    // of them, as CreateControls makes them together.
    if (!m_DatePicker)
        return;
    m_DatePicker->Unbind(wxEVT_KEY_DOWN, &r700SimToolBar::OnDateKey, this);
    m_DatePicker->Unbind(wxEVT_KILL_FOCUS, &r700SimToolBar::OnDateKillFocus, this);
    for (wxWindow* part : SimToolBarParts(m_TimePicker)) {
        part->Unbind(wxEVT_KEY_DOWN, &r700SimToolBar::OnTimeKey, this);
        part->Unbind(wxEVT_KILL_FOCUS, &r700SimToolBar::OnTimeKillFocus, this);
    }
    m_SurplusText->Unbind(wxEVT_KEY_DOWN, &r700SimToolBar::OnTextKey, this);
    m_SurplusText->Unbind(wxEVT_KILL_FOCUS, &r700SimToolBar::OnTextKillFocus, this);
    m_SurplusText->Unbind(wxEVT_MOUSEWHEEL, &r700SimToolBar::OnTextWheel, this);
}

int r700SimToolBar::GetCurrentTimeToolId()
{
    return SimToolBarId().clock;
}

void r700SimToolBar::CreateControls(ReglerQ9* regler)
{
    const SimToolBarIds& id = SimToolBarId();
    m_DatePicker = new wxDatePickerCtrl(this, id.date, m_SimDateTime, wxDefaultPosition, wxDefaultSize,
                                        wxDP_DROPDOWN, wxDefaultValidator, "datectrl");
    // Asks for keys such as Enter, which the toolkit could otherwise use for dialog navigation;
    // PickerKey needs to see them.
    m_DatePicker->SetWindowStyleFlag(m_DatePicker->GetWindowStyleFlag() | wxWANTS_CHARS);
    m_DatePicker->Disable();
    AddControl(m_DatePicker);
    m_TimePicker = new wxTimePickerCtrl(this, id.time, m_SimDateTime, wxDefaultPosition, wxDefaultSize,
                                        wxTP_DEFAULT, wxDefaultValidator, "timectrl");
    m_TimePicker->SetWindowStyleFlag(m_TimePicker->GetWindowStyleFlag() | wxWANTS_CHARS);
    m_TimePicker->Disable();
    AddControl(m_TimePicker);
    AddCheckTool(id.clock, wxString(), SimToolBarClockIcon(), wxNullBitmap, _("Aktuelle Zeit verwenden"));
    // ToggleTool sends no event, so OnUseCurrentTime does not run here. The pickers are disabled
    // by hand above to match the checked state.
    ToggleTool(id.clock, true);
    AddSeparator();
    m_SurplusLabel = new wxStaticText(this, wxID_ANY, _("Überschussleistung:"), wxDefaultPosition,
                                      wxDefaultSize, 0, "staticText");
    AddControl(m_SurplusLabel);
    const wxString model = regler ? regler->GetModelName() : wxString();
    if (model == "MOZA6")
        m_Surplus.SetEinheit(69, S32);
    else if (model == PTR_("MOZA5"))
        m_Surplus.SetEinheit(10, S16);
    m_SurplusText = new wxTextCtrl(this, id.text, wxString(), wxDefaultPosition,
                                   wxSize(ConvertDialogToPixels(wxSize(31, 0)).x, -1), wxTE_PROCESS_ENTER,
                                   wxDefaultValidator, "text");
    AddControl(m_SurplusText);
    // Only the direction events of the spin button are used, not its own position. Wrapping keeps
    // the events coming at the ends of its range.
    m_Spin = new wxSpinButton(this, id.spin, wxDefaultPosition, ConvertDialogToPixels(wxSize(10, 12)),
                              wxSP_VERTICAL | wxSP_WRAP, "wxSpinButton");
    AddControl(m_Spin);
    m_UnitLabel = new wxStaticText(this, wxID_ANY, m_Surplus.GetWert().GetTextEh(), wxDefaultPosition,
                                   wxDefaultSize, 0, "staticText");
    AddControl(m_UnitLabel);
    // Fills in the number and sets the text's validator, after both the text and the unit label it
    // touches exist.
    UpdateSurplusText();
    Realize();
}

bool r700SimToolBar::IsCurrentTime() const
{
    return GetToolState(SimToolBarId().clock);
}

// Called with running set when a run starts and without it when the run ends; surplus tells
// whether the power field and its label, spin button and unit are shown.
void r700SimToolBar::ShowForRun(bool running, bool surplus)
{
    if (running) {
        if (IsCurrentTime()) {
            m_DatePicker->SetValue(wxDateTime::Now());
            m_TimePicker->SetValue(wxDateTime::Now());
        }
    } else if (!IsCurrentTime()) {
        // Without the current time, the pickers' contents become the stored date and time. As
        // SetSimClock moves the pickers, that can be the moment the simulated clock last showed.
        // Both are marked as changed.
        TakeDate();
        TakeTime();
    }
    for (wxWindow* w : {static_cast<wxWindow*>(m_SurplusLabel), static_cast<wxWindow*>(m_SurplusText),
                        static_cast<wxWindow*>(m_Spin), static_cast<wxWindow*>(m_UnitLabel)})
        w->Show(surplus);
    wxWindow* parent = GetParent();
    parent->Freeze();
    // Show returns true only when the visibility changed, so the parent is laid out again just
    // then. Freeze and Thaw must stay paired around it.
    if (Show(running))
        parent->Layout();
    parent->Thaw();
    parent->Refresh();
}

void r700SimToolBar::TakeDate()
{
    const wxDateTime d = m_DatePicker->GetValue();
    // The day goes to 1 first so that no step passes through a date that does not exist. From 31
    // January to 15 February, setting the month first would ask for 31 February. The time of day
    // stays.
    if (d.IsValid())
        m_SimDateTime.SetDay(1).SetYear(d.GetYear()).SetMonth(d.GetMonth()).SetDay(d.GetDay());
    m_DateChanged = true;
    // Back to idle, so SetSimClock may move the picker again.
    m_DateEditState = EditIdle;
}

void r700SimToolBar::TakeTime()
{
    const wxDateTime t = m_TimePicker->GetValue();
    if (t.IsValid())
        m_SimDateTime.SetHour(t.GetHour()).SetMinute(t.GetMinute()).SetSecond(t.GetSecond());
    m_TimeChanged = true;
    m_TimeEditState = EditIdle;
}

void r700SimToolBar::OnUseCurrentTime(wxCommandEvent&)
{
    // The tool has already switched when its event arrives, so this is the new state.
    const bool now = IsCurrentTime();
    m_DatePicker->Enable(!now);
    m_TimePicker->Enable(!now);
    // Switching to the current time drops unfinished edits and marks both parts for sending.
    // Switching it off only enables the pickers; the stored time stays until the user changes it.
    if (now) {
        m_DateEditState = m_TimeEditState = EditIdle;
        m_SimDateTime = wxDateTime::Now();
        m_DateChanged = m_TimeChanged = true;
    }
}

void r700SimToolBar::OnDateChanged(wxDateEvent&)
{
    // With the focus in the picker the user may still be changing other parts of the date, so it
    // waits for Enter or the loss of the focus. A change without the focus is taken at once.
    if (wxWindow::FindFocus() == m_DatePicker)
        m_DateEditState = EditPending;
    else
        TakeDate();
}

void r700SimToolBar::OnTimeChanged(wxDateEvent&)
{
    if (SimToolBarContains(m_TimePicker, wxWindow::FindFocus()))
        m_TimeEditState = EditPending;
    else
        TakeTime();
}

// The edit goes from idle to typing with a digit, to pending when the picker reports a changed
// value, and back to idle when the value is taken. Enter takes only a pending value. Outside idle,
// SetSimClock leaves the picker alone.
void r700SimToolBar::PickerKey(wxKeyEvent& event, int& state, bool date)
{
    const int code = event.GetKeyCode();
    if (SimToolBarIsEnter(code)) {
        if (state == EditPending)
            date ? TakeDate() : TakeTime();
    } else if (SimToolBarIsDigit(code)) {
        state = EditTyping;
    }
    // The picker itself still has to handle the key.
    event.Skip();
}

void r700SimToolBar::OnDateKey(wxKeyEvent& event)
{
    PickerKey(event, m_DateEditState, true);
}

void r700SimToolBar::OnTimeKey(wxKeyEvent& event)
{
    PickerKey(event, m_TimeEditState, false);
}

void r700SimToolBar::OnDateKillFocus(wxFocusEvent& event)
{
    if (m_DateEditState == EditPending)
        TakeDate();
    event.Skip();
}

// The event's window is the one receiving the focus. When it is null, it counts as outside the
// picker and a pending time is taken.
void r700SimToolBar::OnTimeKillFocus(wxFocusEvent& event)
{
    // From one inner control of the picker to another the user is still
    // editing it.
    if (m_TimeEditState == EditPending && !SimToolBarContains(m_TimePicker, event.GetWindow()))
        TakeTime();
    event.Skip();
}

bool r700SimToolBar::TakeSurplusText(bool tell)
{
    // Only an accepted text marks the value for sending. The editing state ends either way, so the
    // next UpdateSurplusText may write to the field again.
    const bool taken = r700SimNimmText(*m_SurplusText, m_Surplus.GetWert(), tell);
    if (taken)
        m_Surplus.SetGeaendert(true);
    m_SurplusEditing = false;
    return taken;
}

void r700SimToolBar::OnTextKey(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (SimToolBarIsEnter(code)) {
        TakeSurplusText(true);
        event.Skip();
    } else if (code == WXK_UP || code == WXK_NUMPAD_UP) {
        // The arrow keys are not skipped: they step the value instead of moving the cursor.
        StepSurplus(+1, false);
    } else if (code == WXK_DOWN || code == WXK_NUMPAD_DOWN) {
        StepSurplus(-1, false);
    } else {
        // Any other key, even one that only moves the cursor, counts as editing and holds back
        // UpdateSurplusText until the text is taken or a step succeeds.
        m_SurplusEditing = true;
        event.Skip();
    }
}

void r700SimToolBar::OnTextEnter(wxCommandEvent&)
{
    // After Enter's key a refused text shows the value again: told once.
    TakeSurplusText(true);
    UpdateSurplusText();
    m_SurplusText->SelectAll();
}

void r700SimToolBar::OnTextKillFocus(wxFocusEvent& event)
{
    // A refused text left for another window of the program is told once
    // the focus has moved there; the bar hidden at the run's end, or
    // another program taking the keyboard, only shows the value again.
    if (!TakeSurplusText(false)) {
        const wxString regel = m_Surplus.GetWert().GetEingabeRegel();
        // The rule is copied into the call, which runs later from the event loop. FindFocus gives
        // null when no window of this program has the focus, and then nothing is told.
        m_SurplusText->CallAfter([this, regel] {
            if (m_SurplusText->IsShownOnScreen() && wxWindow::FindFocus())
                d2aTellRefusedNumber(*m_SurplusText, regel);
        });
    }
    event.Skip();
}

void r700SimToolBar::OnTextWheel(wxMouseEvent& event)
{
    const int rotation = event.GetWheelRotation();
    if (rotation == 0)
        return;
    // Only the direction of the rotation counts, not its size: -240 gives a step of -1, or -10
    // with Ctrl held.
    const int step = event.ControlDown() ? 10 : 1;
    StepSurplus(rotation < 0 ? -step : step, true);
}

void r700SimToolBar::OnSpinUp(wxSpinEvent&)
{
    StepSurplus(+1, false);
}

void r700SimToolBar::OnSpinDown(wxSpinEvent&)
{
    StepSurplus(-1, false);
}

void r700SimToolBar::StepSurplus(int step, bool scaled)
{
    // The typed text is where the step starts: one the value does not take
    // is refused; a step beyond the range changes nothing, without a word.
    Wert& wert = m_Surplus.GetWert();
    // The order matters: the text is first taken into wert, and only then is wert read as the
    // start of the step.
    if (!r700SimNimmText(*m_SurplusText, wert, true) || !m_Surplus.StepFrom(wert.GetWert(), step, scaled))
        return;
    m_SurplusText->ChangeValue(m_Surplus.GetWert().GetTextZahl());
    m_SurplusText->SelectAll();
    m_SurplusEditing = false;
}

void r700SimToolBar::UpdateSurplusText()
{
    // Text being typed must not be replaced by a periodic update.
    if (m_SurplusEditing)
        return;
    // Every exchange asks: the controls are touched only where the value's
    // unit, range or number changed.
    const Wert& wert = m_Surplus.GetWert();
    const std::array<int32_t, 3> form{int32_t(wert.GetEinheit()), wert.GetMin(), wert.GetMax()};
    if (form != m_SurplusForm) {
        m_SurplusForm = form;
        wert.SetValidator(m_SurplusText);
        m_UnitLabel->SetLabel(wert.GetTextEh());
        // The same number may read differently in a new unit, so its text must be made again. An
        // empty m_SurplusShown differs from every number.
        m_SurplusShown.reset();
    }
    // The number's text is made again only for a new number.
    if (m_SurplusShown != wert.GetWert()) {
        m_SurplusShown = wert.GetWert();
        m_SurplusShownText = wert.GetTextZahl();
    }
    // Compares with what the field really holds, so a refused text is replaced even though the
    // number stayed the same. ChangeValue sends no text event.
    if (m_SurplusText->GetValue() != m_SurplusShownText)
        m_SurplusText->ChangeValue(m_SurplusShownText);
}

// Covers the clock flag and the surplus power; the marks of date and time stay as they are.
void r700SimToolBar::MarkAllChanged()
{
    m_ClockFlagChanged = true;
    m_Surplus.SetGeaendert(true);
}

// Each record is a type byte followed by its fields, low byte first. For 5 March 2024 the date
// record is 15, 5 0, 2 0, 232 7. Records are added behind what the buffer already holds, and
// nothing is added when nothing is marked. The marks are cleared at once, so the caller must
// deliver the buffer or the change has to be marked again.
void r700SimToolBar::AppendChangeRecords(std::vector<uint8_t>& buffer)
{
    if (m_DateChanged) {
        buffer.push_back(15);
        SimToolBarPut16(buffer, m_SimDateTime.GetDay());
        SimToolBarPut16(buffer, int(m_SimDateTime.GetMonth())); // January is 0
        SimToolBarPut16(buffer, m_SimDateTime.GetYear());
        m_DateChanged = false;
    }
    if (m_TimeChanged) {
        buffer.push_back(14);
        SimToolBarPut16(buffer, m_SimDateTime.GetHour());
        SimToolBarPut16(buffer, m_SimDateTime.GetMinute());
        SimToolBarPut16(buffer, m_SimDateTime.GetSecond());
        m_TimeChanged = false;
    }
    if (m_ClockFlagChanged) {
        buffer.push_back(16);
        buffer.push_back(m_ClockFlag ? 1 : 0);
        m_ClockFlagChanged = false;
    }
    if (m_Surplus.IsGeaendert()) {
        buffer.push_back(19);
        SimToolBarPut32(buffer, m_Surplus.GetWert().GetWert());
        m_Surplus.SetGeaendert(false);
    }
}

void r700SimToolBar::ApplyReadBack(uint8_t flag, int32_t unit, int32_t value, bool surplus)
{
    // A flag change still waiting to be sent wins over the one read back.
    if (!m_ClockFlagChanged)
        m_ClockFlag = flag != 0;
    if (!surplus)
        return;
    if (unit >= 80)
        unit = 0;
    // The unit comes before the value, because it brings its own range. It is set only when it
    // differs, so the range is not replaced at every read back.
    if (unit != m_Surplus.GetEinheit())
        m_Surplus.SetEinheitStdBereich(unit);
    if (value != m_Surplus.GetWert().GetWert())
        m_Surplus.GetWert() = value;
}

void r700SimToolBar::SetSimClock(int day, int month, int year, int hour, int minute, int second)
{
    // A picker is set only when the simulated clock moved it.
    if (m_DateEditState == EditIdle && month >= 1 && month <= 12 && day >= 1 &&
        day <= wxDateTime::GetNumberOfDays(wxDateTime::Month(month - 1), year)) {
        // Here month counts from 1 and wxDateTime from 0. The checks above let only existing dates
        // reach this constructor: 29 February 2023 is left out, since that month has 28 days.
        const wxDateTime date(wxDateTime::wxDateTime_t(day), wxDateTime::Month(month - 1), year);
        if (!m_DatePicker->GetValue().IsValid() || !m_DatePicker->GetValue().IsSameDate(date))
            m_DatePicker->SetValue(date);
    }
    int h = 0, m = 0, s = 0;
    if (m_TimeEditState == EditIdle && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
        second < 60 && (!m_TimePicker->GetTime(&h, &m, &s) || h != hour || m != minute || s != second))
        m_TimePicker->SetTime(hour, minute, second);
    // Runs at every call, even when the pickers were left alone, so a value stored by
    // ApplyReadBack gets shown.
    UpdateSurplusText();
}
