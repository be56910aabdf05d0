// A drag tool that places what it was given: the objects follow the mouse
// from the tool's first mouse event on, without a press and without the
// mouse held, the release adds them in one step "Create new object", and a
// tool pushed over the placement halts it (a zoom) or finishes it. Each
// placing tool says how its objects start following.
#pragma once

#include <wx/translation.h>
#include <wx/window.h>

#include <utility>

template <class Drag> class d2aPlacingTool : public Drag
{
public:
    // The new objects follow the mouse without holding it. Not even for a
    // moment: a placement starts at any mouse event, the pointer leaving
    // the view for a tool bar included, and a hold taken and let go there
    // takes the press that follows at once (a program's jump and click, a
    // quick hand) from the button under the pointer.
    template <class... Args> explicit d2aPlacingTool(Args&&... args) : Drag(std::forward<Args>(args)...)
    {
        this->m_holdsMouse = false;
    }

    bool IsInterruptible() override { return true; }
    wxString GetCommandGroupName() const override { return _("Create new object"); }

    // The pointer entering the view gives it the keyboard focus, for the
    // keys the placement takes (asked for always, as a click does).
    void OnEnterWindow(wxMouseEvent& event)
    {
        if (wxWindow* window = this->GetDisplayWindow())
            window->SetFocus();
        event.Skip();
    }

    void OnMouseEvent(wxMouseEvent& event)
    {
        if (!this->GetActive()) {
            event.Skip();
            return;
        }
        this->TakeMousePoint(event);
        if (!this->GetBusy()) {
            StartPlacing();
            return;
        }
        if (event.GetEventType() == wxEVT_LEFT_DOWN)
            return;
        this->PassToDrag(event, [this, &event] { Drag::OnMouseEvent(event); });
    }

    void OnComEvent(d2aComEvent& event) { this->AnswerPushOver(event); }

protected:
    // The objects start following the mouse at the tool's mouse point.
    virtual void StartPlacing() = 0;

    void DoStopTool(bool abort) override
    {
        this->AbortAndCloseGroup();
        Drag::DoStopTool(abort);
    }
};
