// The two popups a click on a display object of a running simulation opens
// beside the mouse: the buttons of a module, and the value the user sets
// for the simulator (a number with its unit, a room sensor's mode, or an
// enumerated value). What they change is sent in the run's next exchange.
#pragma once

#include "Rgl700/simulation/ZoSimulationEdit.h"

#include <wx/weakref.h>

#include <vector>

class Q9Simulation;
class wxButton;
class wxComboBox;
class wxSpinButton;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;

class r700SimButtonEditDlg : public ZoSimulationEdit
{
    wxDECLARE_DYNAMIC_CLASS(r700SimButtonEditDlg);

public:
    r700SimButtonEditDlg() = default;
    // One push button per simulation button of the display's module, sized
    // for the widest of its labels; the popup's bottom-right corner at the
    // anchor. The caller shows it.
    r700SimButtonEditDlg(ZoSimDisplayObject* displayObject, wxWindow* parent, const wxPoint& anchor);
    ~r700SimButtonEditDlg() override;

    void ApplySimValues() override {}
    // Each button's label and availability as the simulator reported them.
    void UpdateButtons();
    // Registers with the run while shown, so that every exchange updates
    // the buttons.
    bool Show(bool show = true) override;
    // A press or release of the push button of that window id.
    void SetSimBenWertOfButtonPressed(wxWindowID id, bool pressed);
    // The first of the labels that is widest in the button's font.
    static wxString GetWidestLabel(wxButton* button, const wxArrayString& labels);

    const std::vector<wxButton*>& GetButtons() const { return m_Buttons; }

private:
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnClick(wxCommandEvent& event);

    r700SimButtonListe m_SimWerte;
    std::vector<wxButton*> m_Buttons;
    wxWeakRef<Q9Simulation> m_Registered;
};

class r700SimValueEditDlg : public ZoSimulationEdit
{
    wxDECLARE_DYNAMIC_CLASS(r700SimValueEditDlg);

public:
    r700SimValueEditDlg() = default;
    ~r700SimValueEditDlg() override;

    // The opener's assembly: the values, the window, its controls, fitted
    // and placed with its top-left corner at the anchor. The caller shows
    // it.
    static r700SimValueEditDlg* Open(ZoSimDisplayObject* displayObject, wxWindow* parent,
                                     const wxPoint& anchor);

    // The user-set value (and input record) or the enumerated value the
    // display shows.
    void InitSimValuePointers(ZoSimDisplayObject* displayObject);
    void CreateControls();
    // The controls into the values, marked changed; a one-shot value then
    // closes the popup.
    void ApplySimValues() override;
    // Steps from the text's value: in display units a step is 1 of the
    // shown number, else one count. A step out of range changes nothing.
    void StepValue(int step, bool displayUnits);
    // The text from the value; a room sensor's mode only for a room sensor.
    void UpdateControls();

    r700SimBenWert* GetSimBenWert() const { return m_SimBenWert; }
    wxTextCtrl* GetTextCtrl() const { return m_Text; }
    wxSpinButton* GetSpin() const { return m_Spin; }
    wxStaticText* GetUnitText() const { return m_UnitText; }
    wxComboBox* GetUnitCombo() const { return m_UnitCombo; }
    wxComboBox* GetModeCombo() const { return m_ModeCombo; }
    wxComboBox* GetEnumCombo() const { return m_EnumCombo; }
    bool IsOneShot() const { return m_OneShot; }

    // Handlers, public so that tests send the events the controls would.
    void OnTextEnter(wxCommandEvent& event);
    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);
    void OnUnitSelected(wxCommandEvent& event);
    void OnSelected(wxCommandEvent& event);
    void OnTextWheel(wxMouseEvent& event);
    void OnTextChar(wxKeyEvent& event);

private:
    r700SimBenWert* m_SimBenWert = nullptr;
    r700SimBenEing* m_SimBenEing = nullptr;
    r700SimWertEnum* m_SimEnum = nullptr;
    bool m_OneShot = false;
    bool m_Bound = false;
    // What the text field needs beside its text, measured as it is made:
    // the toolkit measures a shown field from where its text is scrolled to.
    int m_TextRand = 0;
    wxTextCtrl* m_Text = nullptr;
    wxSpinButton* m_Spin = nullptr;
    wxStaticText* m_UnitText = nullptr;
    wxComboBox* m_UnitCombo = nullptr;
    wxComboBox* m_ModeCombo = nullptr;
    wxComboBox* m_EnumCombo = nullptr;
};
