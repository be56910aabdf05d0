// Closing a project and the program with unsaved work, as a user does: the
// save question comes once, from inside its running loop, and each answer
// does what it says.
#include "ProgramJourney.h"

#include "Rgl700/elements/ZocoEingang.h"

#include <derav2a/docview/d2aDocCommands.h>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

using programtest::ProgramDriver;

namespace
{

class Closing : public programtest::ProgramJourney
{
protected:
    // A new project with one input placed: a document with unsaved work.
    void UnsavedProject()
    {
        ASSERT_TRUE(NewProject());
        const wxPoint2DDouble at = Middle();
        ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x, at.m_y));
    }
    // Datei > Schließen with the save question answered by answer.
    void CloseAnswering(int answer, pelkotest::ModalAnswers& answers)
    {
        answers.Then([&](wxDialog* shown) {
            EXPECT_TRUE(dynamic_cast<wxMessageDialog*>(shown)) << "another dialog came: " << shown->GetTitle();
            return answer;
        });
        Menu(CmdMenu_FileClose().GetId());
        ProgramDriver::Settle(20);
    }
};

TEST_F(Closing, TheSaveQuestionAnsweredNoDiscardsTheProject)
{
    UnsavedProject();
    pelkotest::ModalAnswers answers;
    CloseAnswering(wxID_NO, answers);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; })) << "the project stayed open";
    m_drive.Shot("closing-no");
}

TEST_F(Closing, TheSaveQuestionAnsweredCancelKeepsTheProjectOpen)
{
    UnsavedProject();
    pelkotest::ModalAnswers answers;
    CloseAnswering(wxID_CANCEL, answers);
    EXPECT_EQ(answers.Shown(), 1u);
    ASSERT_TRUE(Controller()) << "the project was closed";
    EXPECT_EQ(Placed<r700ZocoEingang>().size(), 1u);
    m_drive.Shot("closing-cancel");
    // Closed for good, the work discarded.
    CloseAnswering(wxID_NO, answers);
    EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; }));
}

TEST_F(Closing, TheSaveQuestionAnsweredYesSavesThenCloses)
{
    UnsavedProject();
    const std::string path = m_dir.Path("saved.pdw");
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_YES);
    answers.Then(pelkotest::ChooseFile(path));
    Menu(CmdMenu_FileClose().GetId());
    EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; })) << "the project stayed open";
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_TRUE(wxFileExists(path));
}

} // namespace
