// Runs a modal dialog for real under the modal-dialog hook: once its modal
// loop runs (after its initialisation), drive acts on it as the user would,
// then the button is pressed: wxID_OK through the dialog's own handler (a
// dialog whose OK handler declines stays open and is then cancelled), any
// other id ends the run with that id.
#pragma once

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <functional>
#include <string>

class wxFileDialog;
class wxPGProperty;
class wxPropertyGrid;
class wxVariant;

namespace pelkotest
{

template <class D> ModalAnswers& Drive(ModalAnswers& answers, std::function<void(D&)> drive, int button)
{
    return answers.Then([drive, button](wxDialog* shown) {
        shown->CallAfter([shown, drive, button] {
            auto* dialog = dynamic_cast<D*>(shown);
            EXPECT_TRUE(dialog) << "another dialog came: " << shown->GetTitle();
            if (dialog && drive)
                drive(*dialog);
            if (!shown->IsModal())
                return;
            if (button == wxID_OK) {
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(shown->FindWindow(wxID_OK));
                shown->GetEventHandler()->ProcessEvent(ok);
                if (shown->IsModal())
                    shown->EndModal(wxID_CANCEL);
            } else
                shown->EndModal(button);
        });
        return static_cast<int>(wxID_NONE);
    });
}

// Answers a file dialog with OK on path, once the toolkit's chooser has
// taken it; check, when given, sees the dialog first.
ModalAnswers::Answer ChooseFile(const std::string& path, std::function<void(wxFileDialog*)> check = nullptr);

// The colour the toolkit's colour chooser (answered under the hook) gives
// back on OK: it reads its answer from the native widget, not from its data.
void SetChooserColour(wxDialog* colourDialog, const wxColour& colour);

// Sends the control the command event of the given type as if the user
// had chosen selection (combo boxes, list boxes) or clicked it.
void Choose(wxWindow* control, wxEventType type, int selection = -1);

// Sends the grid's changed event for row, as the grid does after the user
// edited it; id is the event's id, the grid's own when not given.
void SendRowChanged(wxPropertyGrid& grid, wxPGProperty* row, int id = wxID_ANY);

// Changes row to value as the user does: through the grid's validation,
// then the grid's changed event.
void ChangeRow(wxPropertyGrid& grid, wxPGProperty* row, const wxVariant& value);

// A choice row set as ChangeRow to the entry with that label.
void ChooseRow(wxPropertyGrid& grid, wxPGProperty* row, const wxString& label);

// Runs step, which must show exactly one message box with this caption,
// answers it with OK and gives its message.
std::string MessageOf(const std::function<void()>& step, const std::string& caption);

} // namespace pelkotest
