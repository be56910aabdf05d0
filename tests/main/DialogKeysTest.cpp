// Escape and Enter in the main window's dialogs as the user presses them:
// Escape ends the page setup as Abbrechen does at any moment, the moment it
// opens too, and Enter in a field of the page setup or of the font dialog
// confirms it as OK does, Return as the keypad's Enter.
#include "GestureJourney.h"
#include "LayoutCheck.h"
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

struct EnterCase {
    const char* name;
    int key;

    friend void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }
};

const EnterCase EnterCases[] = {{"Return", WXK_RETURN}, {"KeypadEnter", WXK_NUMPAD_ENTER}};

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

class DialogEnter : public DialogKeys, public ::testing::WithParamInterface<EnterCase>
{
};

TEST_P(DialogEnter, ConfirmsThePageSetupAndTheFontDialog)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    ZoDrawing* drawing = Drawing();
    ASSERT_TRUE(drawing);
    const int key = GetParam().key;

    const int setup = ThroughMenu(
        CmdMenu_ZoPrintSetup().GetId(),
        [this, key](wxDialog& dialog) {
            auto* page = dynamic_cast<ZoPageSetupDialog*>(&dialog);
            ASSERT_TRUE(page) << "another dialog came: " << dialog.GetTitle();
            EXPECT_EQ(programtest::OkNotDefault(dialog), "");
            // An empty margin keeps it open with its message.
            wxTextCtrl& left = *page->GetField(ZoPageSetupDialog::ID_MARGIN_LEFT);
            TypeIntoField(left, "9");
            UserKeys::Press(WXK_BACK);
            ProgramDriver::Until([&] { return left.IsEmpty(); }, 2000);
            UserKeys::Press(key);
            ProgramDriver::Settle(20);
            EXPECT_TRUE(dialog.IsModal()) << "the page setup took an empty margin";
            TypeIntoField(*page->GetField(ZoPageSetupDialog::ID_MARGIN_LEFT), "9.5");
            UserKeys::Press(key);
        },
        1);
    EXPECT_EQ(setup, wxID_OK) << "the page setup";
    EXPECT_EQ(drawing->GetMarginLeft(), 95);

    // In a field of the header's texts, which takes no line break.
    const int header = ThroughMenu(CmdMenu_ZoPrintSetup().GetId(), [this, key](wxDialog& dialog) {
        auto* page = dynamic_cast<ZoPageSetupDialog*>(&dialog);
        ASSERT_TRUE(page) << "another dialog came: " << dialog.GetTitle();
        wxTextCtrl& left = *page->GetField(ZoPageSetupDialog::ID_HEADER_LEFT);
        ASSERT_TRUE(ShowPageOf(left));
        TypeIntoField(left, "Plan");
        UserKeys::Press(key);
    });
    EXPECT_EQ(header, wxID_OK) << "the page setup from its header";
    EXPECT_EQ(drawing->GetHeader().GetLeft(), "Plan");

    const int font = ThroughMenu(CmdMenu_Selected_SetTextChanges().GetId(), [this, key](wxDialog& dialog) {
        auto* fonts = dynamic_cast<d2aTextPropDlgExt*>(&dialog);
        ASSERT_TRUE(fonts) << "another dialog came: " << dialog.GetTitle();
        EXPECT_EQ(programtest::OkNotDefault(dialog), "");
        TypeIntoField(*fonts->GetSizeField(), "14");
        UserKeys::Press(key);
    });
    EXPECT_EQ(font, wxID_OK) << "the font dialog";
    CloseProjectUnsaved();
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogEnter, ::testing::ValuesIn(EnterCases),
                         [](const ::testing::TestParamInfo<EnterCase>& info) { return info.param.name; });
