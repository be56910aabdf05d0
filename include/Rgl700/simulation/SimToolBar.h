// The simulation tool bar under a controller's canvas: the simulated date
// and time with the tool that follows the current time, and the surplus
// power the simulator assumes. It only collects the user's settings and
// marks them changed; the run sends them in its next change message and
// feeds the simulated clock back into the pickers. Hidden while the
// controller is not simulated. A self-contained control that the page of
// the controller's drawing hosts under its canvas.
#pragma once

#include "Rgl700/simulation/DataSimulation.h"

#include <wx/datetime.h>
#include <wx/toolbar.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class ReglerQ9;
class wxDatePickerCtrl;
class wxDateEvent;
class wxSpinButton;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;
class wxTimePickerCtrl;

class r700SimToolBar : public wxToolBar
{
    wxDECLARE_DYNAMIC_CLASS(r700SimToolBar);

public:
    // Edit states of the pickers.
    enum { EditIdle = 0, EditTyping = 1, EditPending = 2 };

    r700SimToolBar() = default;
    r700SimToolBar(wxWindow* parent, ReglerQ9* regler);
    ~r700SimToolBar() override;

    // Shown for a run, hidden otherwise; the surplus controls only for a
    // controller with a surplus-power system value.
    virtual void ShowForRun(bool running, bool surplus);
    // Rewrites the surplus text and unit from the value unless the user
    // is typing in it.
    void UpdateSurplusText();
    // Adds step to the surplus power (scaled: in units of the shown number,
    // so one wheel notch adds 1); a step out of range changes nothing.
    void StepSurplus(int step, bool scaled);

    // What the run reads and writes.
    bool IsCurrentTime() const;
    const wxDateTime& GetSimDateTime() const { return m_SimDateTime; }
    r700SimBenWert& GetSurplus() { return m_Surplus; }
    bool GetClockFlag() const { return m_ClockFlag; }
    int GetDateEditState() const { return m_DateEditState; }
    int GetTimeEditState() const { return m_TimeEditState; }
    // Marks what every run sends at its start.
    void MarkAllChanged();
    // The date, time, clock-flag and surplus records of the change message;
    // the marks are cleared.
    void AppendChangeRecords(std::vector<uint8_t>& buffer);
    // The tool bar's block of the read-back.
    void ApplyReadBack(uint8_t flag, int32_t unit, int32_t value, bool surplus);
    // The simulated clock of the last reply (month 1 to 12, four-digit year);
    // a picker the user edits, or an invalid date or time, is left alone.
    void SetSimClock(int day, int month, int year, int hour, int minute, int second);

    wxDatePickerCtrl* GetDatePicker() const { return m_DatePicker; }
    wxTimePickerCtrl* GetTimePicker() const { return m_TimePicker; }
    wxTextCtrl* GetSurplusText() const { return m_SurplusText; }
    wxStaticText* GetUnitLabel() const { return m_UnitLabel; }
    static int GetCurrentTimeToolId();

    // Handlers, public so that tests send the events the controls would.
    void OnDateChanged(wxDateEvent& event);
    void OnTimeChanged(wxDateEvent& event);
    void OnUseCurrentTime(wxCommandEvent& event);
    void OnDateKey(wxKeyEvent& event);
    void OnTimeKey(wxKeyEvent& event);
    void OnDateKillFocus(wxFocusEvent& event);
    void OnTimeKillFocus(wxFocusEvent& event);
    void OnTextKey(wxKeyEvent& event);
    void OnTextEnter(wxCommandEvent& event);
    void OnTextKillFocus(wxFocusEvent& event);
    void OnTextWheel(wxMouseEvent& event);
    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);

private:
    void CreateControls(ReglerQ9* regler);
    void TakeDate();
    void TakeTime();
    // The typed surplus text into the value, when it is a number of its
    // form and range; any other text is refused (told with tell) and the
    // value's text shown again. Whether it was taken.
    bool TakeSurplusText(bool tell);
    void PickerKey(wxKeyEvent& event, int& state, bool date);

    wxDatePickerCtrl* m_DatePicker = nullptr;
    wxTimePickerCtrl* m_TimePicker = nullptr;
    wxStaticText* m_SurplusLabel = nullptr;
    wxTextCtrl* m_SurplusText = nullptr;
    wxSpinButton* m_Spin = nullptr;
    wxStaticText* m_UnitLabel = nullptr;
    wxDateTime m_SimDateTime;
    bool m_DateChanged = false;
    bool m_TimeChanged = false;
    int m_DateEditState = EditIdle;
    int m_TimeEditState = EditIdle;
    bool m_SurplusEditing = false;
    // Unit, minimum and maximum the surplus controls were last set up for.
    std::array<int32_t, 3> m_SurplusForm{-1, 0, 0};
    // The number the surplus text was last made for, and that text.
    std::optional<int32_t> m_SurplusShown;
    wxString m_SurplusShownText;
    bool m_ClockFlag = true;
    bool m_ClockFlagChanged = false;
    r700SimBenWert m_Surplus;
};
