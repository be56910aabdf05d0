// Dialogs whose controls are narrower than their title or their column's
// heading show both whole, in German and in a run of the program whose
// settings choose English: the rearranging of functions and of VEXA
// devices, with one of each placed, and the image size of the export of the
// view.
#include "GestureJourney.h"
#include "LayoutCheck.h"

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/devices/VexaGeBrenvik3.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include <wx/dialog.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using programtest::ProgramDriver;

namespace
{

// Set in the second run, which is in English.
constexpr char EnglishTitlesRun[] = "PELKO_ENGLISH_TITLES_RUN";

class TitlesWhole : public programtest::GestureJourney
{
};

TEST_F(TitlesWhole, RearrangingAndTheImageSizeShowTitlesAndHeadingsWhole)
{
    const bool english = std::getenv(EnglishTitlesRun) != nullptr;
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble at = Middle();
    ASSERT_TRUE(Place<r700FunkVergleich>(wxGetTranslation("Vergleichsfunktion"), at.m_x, at.m_y));
    ASSERT_TRUE(Place<r700VexaGeBrenvik3>("BRENVIK3", at.m_x + 3000, at.m_y));
    struct Case {
        const char* where;
        int menu;
    };
    for (const Case& c : {Case{"Funktionen ordnen", ID_FUNKTIONEN_ORDNEN}, Case{"VEXA-Geräte ordnen", ID_VEXA_ORDNEN},
                          Case{"Bildschirmausschnitt exportieren", CmdMenu_ImageExport().GetId()}}) {
        SCOPED_TRACE(c.where);
        bool seen = false;
        pelkotest::ModalAnswers answers;
        answers.Then(Driven([&](wxDialog& dialog) {
            seen = true;
            const std::string name = std::string("titles-") + (english ? "en-" : "de-") + std::to_string(c.menu);
            m_drive.Shot(name, &dialog);
            for (const std::string& fault : programtest::LayoutFaults(dialog))
                ADD_FAILURE() << c.where << (english ? " in English" : " in German") << ": " << fault;
            EndDialogBy(dialog, Ending::Cancel);
        }));
        Menu(c.menu);
        ProgramDriver::Until([&] { return seen && !answers.Remaining(); }, 10000);
        ProgramDriver::Settle(5);
        EXPECT_TRUE(seen) << c.where << " did not open";
    }
    CloseDeviceProject();
    if (english)
        return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    RunAgainInEnglish((std::string(test->test_suite_name()) + "." + test->name()).c_str(), EnglishTitlesRun);
}

} // namespace
