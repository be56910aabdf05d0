/*
 * Checks how reported errors are identified, kept and logged. A report made through
 * TheGeneralGlobal goes to two places, the list behind GetErrors and the log, and the tests
 * compare both. The list is static and shared by all globals, so the fixture empties it around
 * each test, and destroying a second global empties it as well.
 */
#include <derav2a/general/d2aGeneralGlobal.h>

#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::LogCapture;

namespace
{

// Clearing on both sides keeps the exact counts below true whatever ran before, and leaves no
// error for a later test. A new fixture object is built for each test, so the captured log also
// starts afresh.
class ErrorReporting : public ::testing::Test
{
protected:
    void SetUp() override { TheGeneralGlobal->ClearErrors(); }
    void TearDown() override { TheGeneralGlobal->ClearErrors(); }
    LogCapture log;
};

} // namespace

TEST(Error, IdsComeFromNames)
{
    EXPECT_EQ(d2aError().GetErrorId(), d2aError_NoError.GetErrorId());
    // Equality goes by the id, which follows from the name: the differing text does not matter.
    EXPECT_EQ(d2aError("d2aError_LoadLayers", "other text"), d2aError_LoadLayers);
    EXPECT_NE(d2aError_LoadLayers, d2aError_SaveFile);
    EXPECT_EQ(d2aError_NoError.GetErrorMessage(), "All Oke");
    EXPECT_FALSE(d2aError_NoError.IsWarning());
    // An empty message stays empty (no catalog header).
    EXPECT_EQ(d2aError_GetVar.GetErrorMessage(), "");
}

TEST_F(ErrorReporting, LastErrorOfAnEmptyListIsNoError)
{
    // With nothing reported, the result is still a usable error value, so it can be compared
    // without looking at the list first.
    const d2aError last = TheGeneralGlobal->GetLastError();
    EXPECT_EQ(last, d2aError_NoError);
    EXPECT_EQ(last.GetErrorMessage(), "All Oke");
}

TEST_F(ErrorReporting, ErrorsAreLoggedAndKept)
{
    // The percent sign must travel as plain text. Taken as a format string, the blank and v behind
    // it would be read as a conversion.
    TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen, "100% voll");
    // This error has an empty message of its own. It must still make an entry in the list and in
    // the log, each with empty text.
    TheGeneralGlobal->ReportError(d2aError_GetVar);
    ASSERT_EQ(d2aGeneralGlobal::GetErrors().size(), 2u);
    EXPECT_EQ(d2aGeneralGlobal::GetErrors()[0], d2aError_FileCouldNotOpen);
    EXPECT_EQ(d2aGeneralGlobal::GetErrors()[0].GetRawMessage(), "100% voll");
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_GetVar);
    EXPECT_EQ(TheGeneralGlobal->GetLastError().GetRawMessage(), "");
    ASSERT_EQ(log.CountAt(wxLOG_Error), 2u);
    EXPECT_EQ(log.Entries()[0].text, "100% voll");
    EXPECT_EQ(log.Entries()[1].text, "");

    // Reported without a text, an error is logged with its own message.
    TheGeneralGlobal->ReportError(d2aError_SaveFile);
    EXPECT_EQ(log.Entries().back().text, "Sorry, could not save document to file");
}

TEST_F(ErrorReporting, WarningsKeepTheIdAndSetTheFlag)
{
    TheGeneralGlobal->ReportWarning(d2aError_LoadLayers);
    const d2aError last = TheGeneralGlobal->GetLastError();
    // Still equal to the constant although the warning flag differs, because the flag takes no
    // part in the comparison.
    EXPECT_EQ(last, d2aError_LoadLayers);
    EXPECT_TRUE(last.IsWarning());
    EXPECT_EQ(last.GetRawMessage(), "Could not load layers");
    ASSERT_EQ(log.CountAt(wxLOG_Warning), 1u);
    EXPECT_EQ(log.Entries()[0].text, "Could not load layers");
}

TEST_F(ErrorReporting, FormattedReports)
{
    TheGeneralGlobal->ReportErrorF(d2aError_SetEnv, "%s = %s", "A", "B");
    // The doubled percent sign is an escape here, as this variant does format: 50 gives 50%.
    TheGeneralGlobal->ReportWarningF(d2aError_GetEnv, "%d%%", 50);
    ASSERT_EQ(d2aGeneralGlobal::GetErrors().size(), 2u);
    EXPECT_EQ(d2aGeneralGlobal::GetErrors()[0].GetRawMessage(), "A = B");
    EXPECT_EQ(d2aGeneralGlobal::GetErrors()[1].GetRawMessage(), "50%");
    EXPECT_TRUE(log.Contains("A = B"));
}

TEST_F(ErrorReporting, DerivedGlobalsReceiveFormattedReports)
{
    // The formatted variant has to end in the virtual two-argument ReportError, or a derived
    // global would miss such reports. The override passes the finished text on to the base.
    struct Counting : d2aGeneralGlobal {
        std::vector<wxString> seen;
        void ReportError(const d2aError& error, const wxString& text) override
        {
            seen.push_back(text);
            d2aGeneralGlobal::ReportError(error, text);
        }
    };
    d2aSmrtPtr<Counting> global = new Counting;
    global->ReportErrorF(d2aError_NotSpecified, "x=%d", 3);
    ASSERT_EQ(global->seen.size(), 1u);
    EXPECT_EQ(global->seen[0], "x=3");
}

TEST_F(ErrorReporting, ListIsSharedAndEmptiedByAnyGlobalsDeath)
{
    TheGeneralGlobal->ReportError(d2aError_NotSpecified);
    {
        // The smart pointer holds the second global for this block only. Its end at the closing
        // brace empties the list that the first global reads too.
        d2aSmrtPtr<d2aGeneralGlobal> other = new d2aGeneralGlobal;
        EXPECT_EQ(other->GetLastError(), d2aError_NotSpecified);
    }
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_NoError);

    TheGeneralGlobal->ReportError(d2aError_NotSpecified);
    TheGeneralGlobal->SendToLogTarget();
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
}
