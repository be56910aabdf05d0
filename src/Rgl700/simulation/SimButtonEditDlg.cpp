// The popup of a module's simulation buttons: a momentary button sends 1
// while it is held (by the mouse or Enter), the others act on a click.
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "Rgl700/simulation/SimEditDlgs.h"

#include <wx/button.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700SimButtonEditDlg, ZoSimulationEdit);

namespace
{

bool SimButtonIsEnter(int code)
{
    return code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
}

} // namespace

// The list of shared pointers is copied, so the button values stay alive even if the module gets a
// new list while the popup is open. A display object that is no button symbol, or one without a
// module, leaves the list empty and the popup without buttons.
r700SimButtonEditDlg::r700SimButtonEditDlg(ZoSimDisplayObject* displayObject, wxWindow* parent,
                                           const wxPoint& anchor)
{
    wxASSERT_MSG(displayObject, "displayObject");
    auto* symbol = wxDynamicCast(displayObject, r700SimDisplayObjButton);
    if (symbol && symbol->GetSimWerte())
        m_SimWerte = *symbol->GetSimWerte();
    Create(displayObject, parent, wxDefaultPosition);
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    main->Add(inner, 1, wxEXPAND | wxALL, FromDIP(5));
    for (const std::shared_ptr<r700SimWertButton>& sim : m_SimWerte) {
        const bool taster = dynamic_cast<r700SimWertButtonTaster*>(sim.get()) != nullptr;
        // wxWANTS_CHARS lets a momentary button receive Enter, Tab and the arrow keys itself;
        // without it the dialog's own navigation could take them before OnKeyDown sees them.
        auto* button = new wxButton(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                    taster ? wxWANTS_CHARS : 0);
        inner->Add(button, 0, wxEXPAND | wxALL, FromDIP(5));
        // Sized for the longest state text.
        button->SetLabel(GetWidestLabel(button, sim->GetLabels()));
        if (taster) {
            button->Bind(wxEVT_LEFT_DOWN, &r700SimButtonEditDlg::OnMouseDown, this);
            button->Bind(wxEVT_LEFT_UP, &r700SimButtonEditDlg::OnMouseUp, this);
            button->Bind(wxEVT_KEY_DOWN, &r700SimButtonEditDlg::OnKeyDown, this);
            button->Bind(wxEVT_KEY_UP, &r700SimButtonEditDlg::OnKeyUp, this);
        } else {
            button->Bind(wxEVT_BUTTON, &r700SimButtonEditDlg::OnClick, this);
        }
        // Position i here belongs to position i in m_SimWerte; UpdateButtons and the search by id
        // rely on that.
        m_Buttons.push_back(button);
    }
    // The size is fixed while each button still carries its widest text. Only then can the popup
    // be aligned to the anchor. UpdateButtons comes last and puts in the current labels, which fit
    // without a new layout.
    SetSizerAndFit(main);
    SetPositionAdjusted(anchor, wxALIGN_RIGHT | wxALIGN_BOTTOM);
    UpdateButtons();
}

r700SimButtonEditDlg::~r700SimButtonEditDlg()
{
    // Another popup may have registered in the meantime; its entry must stay.
    if (m_Registered && m_Registered->GetOpenButtonDialog() == this)
        m_Registered->SetOpenButtonDialog(nullptr);
}

bool r700SimButtonEditDlg::Show(bool show)
{
    // When the base reports no change of state, the registration stays as it is.
    if (!ZoSimulationEdit::Show(show))
        return false;
    if (show) {
        ReglerQ9* regler = GetDisplayObject() ? GetDisplayObject()->GetReglerQ9() : nullptr;
        if (regler) {
            // Remembered so that hiding and the destructor deregister at this same simulation
            // without asking the display object again.
            m_Registered = &regler->GetSimulation();
            m_Registered->SetOpenButtonDialog(this);
        }
    } else if (m_Registered) {
        if (m_Registered->GetOpenButtonDialog() == this)
            m_Registered->SetOpenButtonDialog(nullptr);
        m_Registered = nullptr;
    }
    return true;
}

void r700SimButtonEditDlg::UpdateButtons()
{
    for (size_t i = 0; i < m_Buttons.size() && i < m_SimWerte.size(); ++i) {
        m_Buttons[i]->SetLabel(m_SimWerte[i]->GetLabel());
        m_Buttons[i]->Enable(m_SimWerte[i]->IsEnabled());
    }
}

// Turns the window id of an event into the position shared by both lists. An unknown id runs to
// the end of m_Buttons, and wxCHECK_RET then leaves without pressing anything, in release builds
// too.
void r700SimButtonEditDlg::SetSimBenWertOfButtonPressed(wxWindowID id, bool pressed)
{
    size_t index = 0;
    while (index < m_Buttons.size() && m_Buttons[index]->GetId() != id)
        ++index;
    wxCHECK_RET(index < m_Buttons.size() && index < m_SimWerte.size(), "index != (-1)");
    r700SimWertButton& sim = *m_SimWerte[index];
    sim.Press(pressed);
    // A toggle shows the state it asked for before the simulator answers.
    if (pressed && dynamic_cast<r700SimWertButtonToggle*>(&sim))
        m_Buttons[index]->SetLabel(sim.GetNextLabel());
}

// Compares widths in the button's own font, not numbers of characters. The start value -1 lets an
// empty text of width 0 count, and the strict comparison keeps the first of equals: widths 40, 55,
// 55 give index 1.
wxString r700SimButtonEditDlg::GetWidestLabel(wxButton* button, const wxArrayString& labels)
{
    wxCHECK_MSG(button && !labels.IsEmpty(), wxString(), "button && !labels.IsEmpty()");
    size_t widest = 0;
    int width = -1;
    for (size_t i = 0; i < labels.size(); ++i) {
        const int w = button->GetTextExtent(labels[i]).x;
        if (w > width) {
            width = w;
            widest = i;
        }
    }
    return labels[widest];
}

// Skip passes the event on to the native button, which would otherwise not show itself pressed.
void r700SimButtonEditDlg::OnMouseDown(wxMouseEvent& event)
{
    SetSimBenWertOfButtonPressed(event.GetId(), true);
    event.Skip();
}

void r700SimButtonEditDlg::OnMouseUp(wxMouseEvent& event)
{
    SetSimBenWertOfButtonPressed(event.GetId(), false);
    event.Skip();
}

// Nothing is skipped here, so Enter does not also start a native click. A held Enter repeats this
// event, so Press(true) can run several times before OnKeyUp sends Press(false).
void r700SimButtonEditDlg::OnKeyDown(wxKeyEvent& event)
{
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    const int code = event.GetKeyCode();
    if (code == WXK_TAB && window)
        window->Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                           : wxNavigationKeyEvent::IsForward);
    else if (SimButtonIsEnter(code))
        SetSimBenWertOfButtonPressed(event.GetId(), true);
    else if ((code == WXK_LEFT || code == WXK_UP) && window)
        window->Navigate(wxNavigationKeyEvent::IsBackward);
    else if ((code == WXK_RIGHT || code == WXK_DOWN) && window)
        window->Navigate(wxNavigationKeyEvent::IsForward);
    // Every other key is swallowed: a held button takes no typing.
}

void r700SimButtonEditDlg::OnKeyUp(wxKeyEvent& event)
{
    if (SimButtonIsEnter(event.GetKeyCode()))
        SetSimBenWertOfButtonPressed(event.GetId(), false);
}

void r700SimButtonEditDlg::OnClick(wxCommandEvent& event)
{
    // A click stands for the press alone; no Press(false) follows for these buttons.
    SetSimBenWertOfButtonPressed(event.GetId(), true);
    event.Skip();
}
