#include "common/ZoWarningBalloon.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/popupwin.h>
#include <wx/richtooltip.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <memory>

namespace
{

// Closes the balloon at the first press of a mouse button or key in its
// dialog, and lets the press go on to where it was meant. A press on the
// balloon itself closes it too; the modal dialog keeps such a press from the
// balloon's window, so the closer looks for it with a timer.
class BalloonCloser : public wxEventFilter
{
public:
    BalloonCloser(wxPopupTransientWindow* balloon, wxWindow* dialog) : m_balloon(balloon), m_dialog(dialog)
    {
        wxEvtHandler::AddFilter(this);
        m_watch.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (m_balloon && wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY) &&
                m_balloon->GetScreenRect().Contains(wxGetMousePosition()))
                Close();
        });
        m_watch.Start(PressWatchMs);
    }
    ~BalloonCloser() override { wxEvtHandler::RemoveFilter(this); }
    // The balloon is gone by other means: its time ran out, or the dialog
    // ended.
    void Forget()
    {
        m_balloon = nullptr;
        m_watch.Stop();
    }
    BalloonCloser(const BalloonCloser&) = delete;
    BalloonCloser& operator=(const BalloonCloser&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_LEFT_DOWN && type != wxEVT_RIGHT_DOWN && type != wxEVT_MIDDLE_DOWN &&
            type != wxEVT_KEY_DOWN)
            return Event_Skip;
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (m_balloon && window && wxGetTopLevelParent(window) == m_dialog)
            Close();
        return Event_Skip;
    }

private:
    // Shorter than a hand holds a mouse button down.
    static constexpr int PressWatchMs = 30;

    void Close()
    {
        wxPopupTransientWindow* balloon = m_balloon;
        m_balloon = nullptr;
        m_watch.Stop();
        // What the balloon does itself when it is dismissed.
        balloon->Dismiss();
        balloon->Destroy();
    }

    wxTimer m_watch;
    wxPopupTransientWindow* m_balloon;
    wxWindow* m_dialog;
};

// The balloon the toolkit just opened at the field: its newest popup child.
wxPopupTransientWindow* NewestBalloon(wxWindow* field)
{
    const wxWindowList& children = field->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* popup = wxDynamicCast(*it, wxPopupTransientWindow))
            return popup;
    return nullptr;
}

} // namespace

void ZOShowWarningBalloon(wxWindow* field, const wxString& title, const wxString& message)
{
    wxRichToolTip tip(title, message);
    tip.SetIcon(wxICON_WARNING);
    // The balloon's texts take the theme's colour of text on a window; in
    // the theme's tooltip colour, dark in many themes, nobody could read
    // them.
    tip.SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    tip.ShowFor(field);
    wxPopupTransientWindow* balloon = NewestBalloon(field);
    if (!balloon)
        return;
    // The toolkit's popup holds the pointer and the keyboard while it
    // shows and spends the next click or key on closing itself: a click on
    // OK or Abbrechen did nothing but close the balloon. Shown again as a
    // plain popup it holds nothing, and the closer ends it instead.
    balloon->Show(false);
    // The keys go to the field the balloon speaks of, for its mending: the
    // popup took the focus, and a button clicked to confirm kept the
    // dialog's. The focus may raise the field's window, so the balloon
    // shows after it, in front.
    field->SetFocus();
    balloon->wxPopupWindow::Show(true);
    auto closer = std::make_shared<BalloonCloser>(balloon, wxGetTopLevelParent(field));
    balloon->Bind(wxEVT_DESTROY, [balloon, closer](wxWindowDestroyEvent& event) {
        if (event.GetWindow() == balloon) {
            closer->Forget();
            // The balloon may go from inside the closer's own filtering;
            // the toolkit walks on through its filters after that.
            wxTheApp->CallAfter([closer] {});
        }
        event.Skip();
    });
}
