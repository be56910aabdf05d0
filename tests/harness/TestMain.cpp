// The main of every test binary: sets up the test environment, starts
// wxWidgets with a GUI application object (the tests run under xvfb-run),
// installs the recording assertion handler and runs GoogleTest.
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "TestWatchdog.h"
#include "TextConversionWatch.h"
#include "common/ZoSprachSetup.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pelkotest
{
void RecordAssert(AssertRecord rec);
}

namespace
{

class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void TestAssertHandler(const wxString& file, int line, const wxString& func, const wxString& cond,
                       const wxString& msg)
{
    pelkotest::RecordAssert(
        {file.utf8_string(), line, func.utf8_string(), cond.utf8_string(), msg.utf8_string()});
}

// Windows a test destroyed go when it ends, as the application would delete
// them at its next idle time: else the first modal loop of a later test,
// whose idle time deletes them, may have taken one of them as the parent of
// its dialog.
class DeleteDestroyedWindows : public ::testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        while (wxObject* object =
                   wxPendingDelete.IsEmpty() ? nullptr : wxPendingDelete.GetFirst()->GetData()) {
            wxPendingDelete.DeleteObject(object);
            delete object;
        }
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

namespace pelkotest
{

namespace
{
AppFactory& TheAppFactory()
{
    static AppFactory factory = nullptr;
    return factory;
}
} // namespace

AppFactoryRegistration::AppFactoryRegistration(AppFactory factory)
{
    TheAppFactory() = factory;
}

} // namespace pelkotest

int main(int argc, char** argv)
{
    // Before anything reads the home, the locale or the fonts.
    const pelkotest::TestEnvironment environment;
    ::testing::InitGoogleTest(&argc, argv);

    // A binary that tests the program itself runs the program's application
    // object; every other one a bare one.
    const pelkotest::AppFactory factory = pelkotest::TheAppFactory();
    wxApp::SetInstance(factory ? factory() : new TestApp);
    pelkotest::TextConversionWatch::Install();
    // What follows "--" is the program's own command line (the files a
    // user starts it with); the rest is GoogleTest's.
    std::vector<char*> wxArgv = {argv[0]};
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0) {
            wxArgv.insert(wxArgv.end(), argv + i + 1, argv + argc);
            break;
        }
    int wxArgc = int(wxArgv.size());
    wxArgv.push_back(nullptr);
    if (!wxEntryStart(wxArgc, wxArgv.data())) {
        std::fprintf(stderr, "wxWidgets could not start (no display?): run the tests under scripts/with-own-display.sh\n");
        return 1;
    }
    if (!wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "the application object did not start\n");
        wxEntryCleanup();
        return 1;
    }
    // C rules with UTF-8 text, as on any current system; tests that want
    // another locale switch to it. A locale chosen for the run stays as the
    // application set it up.
    if (!pelkotest::TestEnvironment::ChosenLocale() && !std::setlocale(LC_ALL, "C.UTF-8"))
        std::setlocale(LC_ALL, "C");
    wxSetAssertHandler(TestAssertHandler);
    // A GUI application logs errors into a message box, which would wait
    // for a user; tests read the log through LogCapture or on stderr.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // The translated tables, as the application builds them at start-up.
    ZoSprachSetup::Run();

    pelkotest::ReportUnansweredDialogs();
    // Owned by GoogleTest's listener list once appended.
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new pelkotest::TestWatchdog(pelkotest::TestWatchdog::LimitFromEnvironment()));
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeleteDestroyedWindows);
    ::testing::UnitTest::GetInstance()->listeners().Append(new pelkotest::TextConversionWatch);
    int result = RUN_ALL_TESTS();

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
