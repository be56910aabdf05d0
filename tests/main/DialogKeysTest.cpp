// Keys in the main window's dialogs as the user presses them: Escape ends
// the page setup as Abbrechen does at any moment, the moment it opens too.
#include "GestureJourney.h"
#include "ToolkitMessages.h"
#include "UserKeys.h"

#include "model/ZoDrawing.h"
#include "project/ZoPageSetup.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/src/dialogs/fontdlg2.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace
{

using pelkotest::UserKeys;
using programtest::ProgramDriver;

// How each modal dialog ended, in order.
class DialogEndings : public wxModalDialogHook
{
public:
    DialogEndings() { Register(); }
    ~DialogEndings() override { Unregister(); }
    DialogEndings(const DialogEndings&) = delete;
    DialogEndings& operator=(const DialogEndings&) = delete;

    const std::vector<int>& Codes() const { return m_codes; }

protected:
    int Enter(wxDialog*) override { return wxID_NONE; }
    void Exit(wxDialog* dialog) override { m_codes.push_back(dialog->GetReturnCode()); }

private:
    std::vector<int> m_codes;
};

class DialogKeys : public programtest::GestureJourney
{
protected:
    ZoDrawing* Drawing() { return wxDynamicCast(m_drive.Part()->GetDrawing(), ZoDrawing); }

    // The dialog the menu command opens, driven from inside its loop, and
    // how it ended (a dialog still open a while after fails the test and
    // is cancelled). Messages it shows meanwhile are answered OK from their
    // loop.
    int ThroughMenu(int command, std::function<void(wxDialog&)> drive, int messages = 0)
    {
        DialogEndings endings;
        pelkotest::ModalAnswers answers;
        answers.Then(Driven(std::move(drive)));
        for (int i = 0; i < messages; ++i)
            answers.Then(int(wxID_OK));
        Menu(command);
        ProgramDriver::Settle();
        return endings.Codes().empty() ? int(wxID_NONE) : endings.Codes().back();
    }
    // The pointer over the dialog, where keys go without a window manager.
    void PointerOver(wxDialog& dialog)
    {
        m_drive.Simulator().MouseMove(dialog.GetScreenRect().GetPosition() + wxPoint(20, 20));
        ProgramDriver::Settle(2);
    }
};

} // namespace

TEST_F(DialogKeys, EscapeEndsThePageSetupTheMomentItOpens)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    ZoDrawing* drawing = Drawing();
    ASSERT_TRUE(drawing);
    const std::int32_t left = drawing->GetMarginLeft();
    pelkotest::ToolkitMessageCount messages;
    const int ending = ThroughMenu(CmdMenu_ZoPrintSetup().GetId(), [this](wxDialog& dialog) {
        PointerOver(dialog);
        UserKeys::Press(WXK_ESCAPE);
    });
    EXPECT_EQ(ending, wxID_CANCEL);
    EXPECT_EQ(messages.Count(), 0) << messages.Last();
    EXPECT_EQ(drawing->GetMarginLeft(), left);
    CloseProjectUnsaved();
}
