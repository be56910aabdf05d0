// The popup of a value the user sets for the simulator: a text with a spin
// button, the unit as text or as a choice of the simulator's units, a room
// sensor's mode, or the choice of an enumerated value.
#include "Rgl700/simulation/Q9Simulation.h"
#include "Rgl700/simulation/SimEditDlgs.h"
#include "Rgl700/simulation/SimZahlFeld.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(r700SimValueEditDlg, ZoSimulationEdit);

namespace
{

// A label as the choices show it: "[°C]" as "°C".
wxString SimValueOhneKlammern(const wxString& label)
{
    wxString text = label;
    if (text.StartsWith("["))
        text.erase(0, 1);
    if (text.EndsWith("]"))
        text.RemoveLast();
    return text;
}

// The position of value in the enumeration's choices.
int SimValuePosition(const WertEnum& wert)
{
    return wert.GetMask().GetSize() > 0 ? wert.GetMask().GetIndex(wert.GetWert()) : wert.GetWert();
}

// The value at a position of the enumeration's choices.
int32_t SimValueAtPosition(const WertEnum& wert, int position)
{
    return wert.GetMask().GetSize() > 0 ? wert.GetMask().GetWert(position) : position;
}

// The width of a field that shows every number of the value's range whole,
// with room for the cursor after it: a run may bring any of them. rand is
// what the field needs beside its text.
int SimValueFieldWidth(wxTextCtrl& field, const Wert& wert, int rand)
{
    const WertRange range = wert.GetRange();
    int widest = 0;
    for (const int32_t end : {range.Min, range.Max})
        widest = std::max(widest, field.GetTextExtent(wert.GetTextZahl(end)).x);
    return widest + field.FromDIP(2) + rand;
}

wxComboBox* SimValueCombo(wxWindow* parent, const wxArrayString& choices, int selection)
{
    auto* combo = new wxComboBox(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, choices,
                                 wxCB_READONLY, wxDefaultValidator, "comboBox");
    if (selection >= 0 && selection < int(choices.size()))
        combo->SetSelection(selection);
    return combo;
}

} // namespace

r700SimValueEditDlg::~r700SimValueEditDlg()
{
    if (m_Bound && m_Text) {
        m_Text->Unbind(wxEVT_MOUSEWHEEL, &r700SimValueEditDlg::OnTextWheel, this);
        m_Text->Unbind(wxEVT_CHAR, &r700SimValueEditDlg::OnTextChar, this);
    }
}

r700SimValueEditDlg* r700SimValueEditDlg::Open(ZoSimDisplayObject* displayObject, wxWindow* parent,
                                               const wxPoint& anchor)
{
    auto* dialog = new r700SimValueEditDlg;
    dialog->InitSimValuePointers(displayObject);
    dialog->Create(displayObject, parent, wxDefaultPosition);
    dialog->CreateControls();
    dialog->Fit();
    dialog->SetPositionAdjusted(anchor, 0);
    return dialog;
}

void r700SimValueEditDlg::InitSimValuePointers(ZoSimDisplayObject* displayObject)
{
    m_SimBenWert = nullptr;
    m_SimBenEing = nullptr;
    m_SimEnum = nullptr;
    if (auto* can = wxDynamicCast(displayObject, r700SimDisplayObjCan)) {
        r700SimWertCan* zelle = can->GetSimWert();
        wxCHECK_RET(zelle, "Assert failure");
        m_SimBenWert = &zelle->GetBenWert();
        m_SimBenEing = dynamic_cast<r700SimBenEing*>(m_SimBenWert);
    } else if (auto* aufzaehlung = wxDynamicCast(displayObject, r700SimDisplayObjEnum)) {
        m_SimEnum = &aufzaehlung->GetSimWert();
    } else {
        wxFAIL_MSG("Assert failure");
    }
}

void r700SimValueEditDlg::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row, 1, wxEXPAND | wxALL, FromDIP(5));
    m_OneShot = false;
    const int rand = FromDIP(5);
    if (m_SimBenWert) {
        bool unitAsText = true;
        if (m_SimBenEing) {
            unitAsText = m_SimBenEing->GetFlag1();
            m_OneShot = m_SimBenEing->IsImpuls();
        }
        auto* sub = new wxBoxSizer(wxHORIZONTAL);
        // Its width follows the value's range (UpdateControls).
        m_Text = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_PROCESS_ENTER, wxDefaultValidator, "text");
        m_TextRand = std::max(0, m_Text->GetSizeFromTextSize(0).x);
        m_Text->Bind(wxEVT_TEXT_ENTER, &r700SimValueEditDlg::OnTextEnter, this);
        sub->Add(m_Text, 0, wxLEFT | wxTOP | wxBOTTOM, rand);
        if (!m_OneShot) {
            m_Text->Bind(wxEVT_MOUSEWHEEL, &r700SimValueEditDlg::OnTextWheel, this);
            m_Text->Bind(wxEVT_CHAR, &r700SimValueEditDlg::OnTextChar, this);
            m_Bound = true;
            // The toolkit draws the arrows only at the width it asks for.
            m_Spin = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_VERTICAL | wxSP_WRAP, "wxSpinButton");
            m_Spin->Bind(wxEVT_SPIN_UP, &r700SimValueEditDlg::OnSpinUp, this);
            m_Spin->Bind(wxEVT_SPIN_DOWN, &r700SimValueEditDlg::OnSpinDown, this);
            sub->Add(m_Spin, 1, wxEXPAND | wxTOP | wxBOTTOM, rand);
        }
        row->Add(sub, 0);
        if (unitAsText) {
            m_UnitText = new wxStaticText(this, wxID_ANY, m_SimBenWert->GetWert().GetTextEh(),
                                          wxDefaultPosition, wxDefaultSize, 0, "staticText");
            row->Add(m_UnitText, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
        } else {
            wxArrayString units;
            for (int code = 0; code < r700SimEinheit::Anz; ++code)
                units.Add(SimValueOhneKlammern(r700SimEinheit::GetText(code)));
            m_UnitCombo =
                SimValueCombo(this, units, Q9Simulation::ReglerUnitToSimUnit(m_SimBenWert->GetEinheit()));
            m_UnitCombo->Bind(wxEVT_COMBOBOX, &r700SimValueEditDlg::OnUnitSelected, this);
            row->Add(m_UnitCombo, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
        }
        if (m_SimBenEing) {
            wxArrayString modes;
            for (const wxString& label : m_SimBenEing->GetModus().GetTexte())
                modes.Add(SimValueOhneKlammern(label));
            m_ModeCombo = SimValueCombo(this, modes, SimValuePosition(m_SimBenEing->GetModus()));
            m_ModeCombo->Bind(wxEVT_COMBOBOX, &r700SimValueEditDlg::OnSelected, this);
            row->Add(m_ModeCombo, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
        }
    } else if (m_SimEnum && m_SimEnum->GetWertEnum()) {
        const WertEnum& wert = *m_SimEnum->GetWertEnum();
        m_EnumCombo = SimValueCombo(this, wert.GetTexte(), SimValuePosition(wert));
        m_EnumCombo->Bind(wxEVT_COMBOBOX, &r700SimValueEditDlg::OnSelected, this);
        row->Add(m_EnumCombo, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    }
    SetSizer(main);
    UpdateControls();
}

void r700SimValueEditDlg::ApplySimValues()
{
    if (m_UnitCombo && m_SimBenWert && m_UnitCombo->GetSelection() >= 0)
        m_SimBenWert->SetEinheitStdBereich(Q9Simulation::SimUnitToReglerUnit(m_UnitCombo->GetSelection()));
    // A text the value cannot take (no number, or beyond its range) sets
    // nothing.
    const bool refused =
        m_Text && m_SimBenWert && !m_SimBenWert->GetWert().SetWertFromString(m_Text->GetValue());
    bool modusNeu = false;
    if (m_ModeCombo && m_SimBenEing && m_ModeCombo->GetSelection() >= 0) {
        const int32_t vorher = m_SimBenEing->GetModus().GetWert();
        m_SimBenEing->GetModus() = SimValueAtPosition(m_SimBenEing->GetModus(), m_ModeCombo->GetSelection());
        modusNeu = m_SimBenEing->GetModus().GetWert() != vorher;
    }
    if (m_EnumCombo && m_SimEnum && m_SimEnum->GetWertEnum() && m_EnumCombo->GetSelection() >= 0)
        *m_SimEnum->GetWertEnum() =
            SimValueAtPosition(*m_SimEnum->GetWertEnum(), m_EnumCombo->GetSelection());
    if (m_SimBenWert) {
        // A chosen unit or a new mode is a change of its own: the run sends
        // it even while the text is refused.
        if (!refused || m_UnitCombo || modusNeu)
            m_SimBenWert->SetGeaendert(true);
    } else if (m_SimEnum) {
        m_SimEnum->SetGeaendert(true);
    }
    if (refused) {
        // The value's own text comes back with the value's rule, and the
        // popup stays for another; a popup being closed tells nothing.
        r700SimAblehnen(*m_Text, m_SimBenWert->GetWert(), IsShown());
        return;
    }
    // A one-shot value is set once: the popup goes.
    if (m_OneShot && IsShown()) {
        Hide();
        Destroy();
    }
}

void r700SimValueEditDlg::StepValue(int step, bool displayUnits)
{
    if (!m_SimBenWert || !m_Text)
        return;
    Wert& wert = m_SimBenWert->GetWert();
    // A typed text is where the step starts: one the value does not take is
    // refused; a step beyond the range changes nothing, without a word.
    if (!r700SimNimmText(*m_Text, wert, IsShown()) ||
        !m_SimBenWert->StepFrom(wert.GetWert(), step, displayUnits))
        return;
    m_Text->ChangeValue(wert.GetTextZahl());
    m_Text->SelectAll();
    ApplySimValues();
    UpdateControls();
}

void r700SimValueEditDlg::UpdateControls()
{
    if (m_SimBenWert && m_Text) {
        m_SimBenWert->GetWert().SetValidator(m_Text);
        m_Text->ChangeValue(m_SimBenWert->GetWert().GetTextZahl());
        // A chosen unit brings its own range and decimals.
        const int width = SimValueFieldWidth(*m_Text, m_SimBenWert->GetWert(), m_TextRand);
        if (m_Text->GetMinSize().x != width) {
            m_Text->SetMinSize(wxSize(width, -1));
            if (GetSizer())
                Fit();
        }
    }
    if (m_SimBenEing && m_ModeCombo && m_ModeCombo->IsShown() != m_SimBenEing->HatModus()) {
        m_ModeCombo->Show(m_SimBenEing->HatModus());
        Fit();
    }
}

void r700SimValueEditDlg::OnTextEnter(wxCommandEvent&)
{
    // One-shot: the apply closes the popup, and nothing is left to update.
    const bool closes = m_OneShot && IsShown();
    ApplySimValues();
    if (closes)
        return;
    UpdateControls();
    if (m_Text)
        m_Text->SelectAll();
}

void r700SimValueEditDlg::OnSpinUp(wxSpinEvent&)
{
    StepValue(+1, false);
}

void r700SimValueEditDlg::OnSpinDown(wxSpinEvent&)
{
    StepValue(-1, false);
}

void r700SimValueEditDlg::OnUnitSelected(wxCommandEvent&)
{
    const bool closes = m_OneShot && IsShown();
    ApplySimValues();
    if (!closes)
        UpdateControls();
}

void r700SimValueEditDlg::OnSelected(wxCommandEvent&)
{
    ApplySimValues();
}

void r700SimValueEditDlg::OnTextWheel(wxMouseEvent& event)
{
    const int rotation = event.GetWheelRotation();
    if (rotation == 0)
        return;
    const int step = event.ControlDown() ? 10 : 1;
    StepValue(rotation < 0 ? -step : step, true);
}

void r700SimValueEditDlg::OnTextChar(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_UP || code == WXK_NUMPAD_UP)
        StepValue(+1, false);
    else if (code == WXK_DOWN || code == WXK_NUMPAD_DOWN)
        StepValue(-1, false);
    else
        event.Skip();
}
