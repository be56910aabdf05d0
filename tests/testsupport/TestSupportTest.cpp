/*
 * Provokes the events that the test helpers are meant to catch and checks what they recorded. Most
 * helpers work by scope: a local object must exist before the assertion, dialog or log message,
 * and it is asked afterwards what it saw. The locale helper runs a function instead, and the
 * watchdog is tried in a child process because it ends the program.
 */
#include "TestSupport.h"
#include "TestWatchdog.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include <thread>

using namespace pelkotest;

TEST(TestSupport, ExpectedAssertionIsRecorded)
{
    ExpectAsserts expect;
    wxFAIL_MSG("some message");
    wxASSERT_MSG(1 + 1 == 3, "other message");
    ASSERT_EQ(expect.Count(), 2u);
    EXPECT_TRUE(expect.Saw("some message"));
    EXPECT_TRUE(expect.Saw("other message"));
    EXPECT_EQ(expect.Records()[1].cond, "1 + 1 == 3");
}

TEST(TestSupport, ModalDialogsAreAnsweredInOrder)
{
    ModalAnswers answers;
    // Answers are used up in the order given; each is a fixed return code or a function that gets
    // the dialog and returns the code.
    answers.Then(wxID_YES).Then([](wxDialog*) { return wxID_NO; });
    wxMessageDialog first(nullptr, "first", "Title one", wxYES_NO);
    wxMessageDialog second(nullptr, "second", "Title two", wxYES_NO);
    EXPECT_EQ(first.ShowModal(), wxID_YES);
    EXPECT_EQ(second.ShowModal(), wxID_NO);
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_EQ(answers.Remaining(), 0u);
    ASSERT_EQ(answers.Titles().size(), 2u);
    EXPECT_EQ(answers.Titles()[0], "Title one");
}

// A dialog that no answer takes is named on stderr, one that an answer
// takes is not.
TEST(TestSupport, ADialogNobodyAnswersIsNamed)
{
    wxDialog dialog(nullptr, wxID_ANY, "Nobody answers");
    // Queued before ShowModal, this runs inside the modal loop and closes the dialog, which would
    // otherwise wait forever.
    dialog.CallAfter([&] { dialog.EndModal(wxID_OK); });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    {
        ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        wxDialog answered(nullptr, wxID_ANY, "Answered");
        EXPECT_EQ(answered.ShowModal(), wxID_CANCEL);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("wxDialog \"Nobody answers\" shown with no answer prepared"), std::string::npos) << said;
    EXPECT_EQ(said.find("Answered"), std::string::npos) << said;
}

TEST(TestSupport, LogCaptureCollectsMessages)
{
    LogCapture log;
    wxLogError("broken %d", 7);
    wxLogWarning("careful");
    EXPECT_TRUE(log.Contains("broken 7"));
    EXPECT_EQ(log.CountAt(wxLOG_Error), 1u);
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 1u);
}

TEST(TestSupport, GermanLocaleWritesDecimalComma)
{
    bool ran = WithLocale("de_DE.UTF-8", [] {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        EXPECT_STREQ(buf, "1,5");
    });
    EXPECT_TRUE(ran) << "de_DE.UTF-8 locale is missing";
}

TEST(TestSupport, ErrorsOutsideACaptureDoNotOpenAMessageBox)
{
    ModalAnswers none; // any dialog shown would fail the test
    wxLogError("reported without a capture");
    // wxWidgets may hold log messages back and show them at the next flush, so flushing here makes
    // a message box appear while the helper still watches.
    wxLog::FlushActive();
    EXPECT_EQ(none.Shown(), 0u);
}

namespace
{

// A test that outlives its bound names itself and where it waits, down to
// the test's own function, and ends the binary.
void WaitPastTheBound()
{
    pelkotest::TestWatchdog watchdog(std::chrono::seconds(1));
    watchdog.OnTestStart(*::testing::UnitTest::GetInstance()->current_test_info());
    // Far longer than the bound of 1 s; if the watchdog failed to act, the function would return
    // and the death test would fail.
    std::this_thread::sleep_for(std::chrono::seconds(10));
}

} // namespace

TEST(TestSupportDeathTest, AHungTestIsNamedWithItsStack)
{
    // This style runs the binary anew for the child instead of only forking, which matters once
    // threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(WaitPastTheBound(),
                 "HUNG.*TestSupportDeathTest.AHungTestIsNamedWithItsStack ran longer than 1 s"
                 "(.|\n)*where the test stands:(.|\n)*(WaitPastTheBound|AHungTestIsNamedWithItsStack_Test)");
}
