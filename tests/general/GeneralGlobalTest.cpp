/*
 * Checks the life of TheGeneralGlobal and what it offers: the module start and end that replace
 * and drop it, command texts sent as events, and the lookup of the art folder. The first test
 * swaps the global itself, so it keeps the old one and puts it back for the tests that follow.
 */
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include "TestEnvironment.h"
#include "TestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace generaltest;

TEST(GeneralModule, StartReplacesTheGlobalAndEndDropsIt)
{
    // This reference keeps the old global alive while the module puts another in its place.
    const d2aSmrtPtr<d2aGeneralGlobal> before = TheGeneralGlobal;
    pelkotest::LogCapture log;
    // Gives the shared list an entry, so that finding it empty at the end proves something.
    TheGeneralGlobal->ReportError(d2aError_LoadLayers);

    d2aGeneralModule module;
    ASSERT_TRUE(module.OnInit());
    EXPECT_NE(TheGeneralGlobal.Get(), nullptr);
    EXPECT_NE(TheGeneralGlobal.Get(), before.Get());

    d2aGeneralGlobal* started = TheGeneralGlobal;
    // TheGeneralGlobal is the sole owner, so OnExit destroys the global by letting go of it. The
    // raw pointer must not be used after that.
    EXPECT_EQ(started->GetRefCount(), 1);
    module.OnExit();
    EXPECT_EQ(TheGeneralGlobal.Get(), nullptr);

    // The list is shared; the global that died on the way emptied it.
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
    TheGeneralGlobal = before;
}

TEST(GeneralGlobal, CommandTextsReachHandlersOfTheGlobal)
{
    std::vector<wxObject*> objects;
    std::vector<wxString> texts;
    // Kept in a variable because Unbind finds a functor by its address; a second lambda with the
    // same body would not match.
    auto handler = [&objects, &texts](d2aCommandProcessorEvent& event) {
        EXPECT_EQ(event.GetCommand(), nullptr);
        objects.push_back(event.GetEventObject());
        texts.push_back(event.GetCommandText());
    };
    TheGeneralGlobal->Bind(d2aEVT_COMMAND_TEXT, handler);
    d2aSmrtPtr<Thing> tool = new Thing;
    // Without an object of its own, the event names the global as its source; the next call names
    // the tool instead.
    TheGeneralGlobal->SendCommandTextF("zoom %f %f %f %f upp", 1.0, 2.0, 3.0, 4.0);
    TheGeneralGlobal->SendCommandTextF(tool, "arc %f", 5.0);
    TheGeneralGlobal->Unbind(d2aEVT_COMMAND_TEXT, handler);
    EXPECT_EQ(objects, (std::vector<wxObject*>{TheGeneralGlobal.Get(), tool.Get()}));
    EXPECT_EQ(texts, (std::vector<wxString>{"zoom 1.000000 2.000000 3.000000 4.000000 upp", "arc 5.000000"}));
}

TEST(GeneralGlobal, IsNeitherClonedNorCreatedByName)
{
    pelkotest::LogCapture log;
    EXPECT_EQ(TheGeneralGlobal->Clone(clone_deep), nullptr);
    EXPECT_TRUE(log.Contains("Not implemented"));
    // The class is known by name, as the next check shows, but cannot be created from it.
    EXPECT_EQ(wxCreateDynamicObject("d2aGeneralGlobal"), nullptr);
    EXPECT_TRUE(wxClassInfo::FindClass("d2aGeneralGlobal")->IsKindOf(wxCLASSINFO(d2aObject)));
}

TEST(ArtRoot, EnvironmentLookups)
{
    struct Case {
        const char* art;
        const char* base;
        bool separator;
        const char* expected;
    };
    // DERAV2A_ART wins and is used as it is. Otherwise art is appended to DERAV2A, so /opt/base
    // gives /opt/base/art. With neither set the result stays empty, even when a separator is asked
    // for.
    const Case cases[] = {
        {"/opt/art", "/opt/base", true, "/opt/art/"},
        {"/opt/art", "", false, "/opt/art"},
        {"", "/opt/base", false, "/opt/base/art"},
        {"", "/opt/base", true, "/opt/base/art/"},
        {"", "", true, ""},
    };
    for (const Case& c : cases) {
        EnvScope art("DERAV2A_ART", c.art);
        EnvScope base("DERAV2A", c.base);
        EXPECT_EQ(TheGeneralGlobal->d2aGetArtRoot(c.separator, true), c.expected) << c.art << "|" << c.base;
    }
}

TEST(ArtRoot, AMissingRootIsToldUnlessSilent)
{
    ArtRootScope none("");
    pelkotest::ModalAnswers answers;
    // One answer is prepared for the one dialog expected. The silent call at the end must leave
    // the count at 1.
    answers.Then(wxID_OK);
    EXPECT_EQ(TheGeneralGlobal->d2aGetArtRoot(true, false), "");
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(answers.Titles().at(0), "environment error");
    EXPECT_EQ(TheGeneralGlobal->d2aGetArtRoot(true, true), "");
    EXPECT_EQ(answers.Shown(), 1u);
}
