// This binary runs the program's own application object, started from the
// program's root beside it.
#include "TestSupport.h"
#include "ToolkitMessages.h"

#include "shell/AppPelko.h"
#include "shell/FrameApp.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

#include <cstdlib>
#include <string>

namespace
{

wxApp* MakeProgram()
{
    // Before the test main names the source tree as the root.
    ::setenv("PELKO2_ROOT", PELKO_PROGRAM_ROOT, 1);
    return new AppPelko;
}

const pelkotest::AppFactoryRegistration programApp(&MakeProgram);

// A critical or a warning of the toolkit fails the test during which it
// came.
class ToolkitMessagesFail : public ::testing::Environment
{
public:
    void SetUp() override { pelkotest::FailOnToolkitMessages(); }
};

[[maybe_unused]] ::testing::Environment* const toolkitMessages =
    ::testing::AddGlobalTestEnvironment(new ToolkitMessagesFail);

// After the last test the program is closed as a user closes it, changes
// not saved, so that the application object ends without a window left.
class CloseTheProgram : public ::testing::Environment
{
public:
    void TearDown() override
    {
        FrameApp* frame = ZoGetFrameApp();
        if (!frame)
            return;
        pelkotest::ModalAnswers answers;
        for (int i = 0; i < 4; ++i)
            answers.Then(wxID_NO);
        frame->Close();
        for (int i = 0; i < 50; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const closing =
    ::testing::AddGlobalTestEnvironment(new CloseTheProgram);

} // namespace
