/*
 * Checks the sixteen colours held by CustomColors, their exchange with wxColourData in both
 * directions and their answer to a bad index, and pins the version text.
 */
#include "common/CustomColors.h"
#include "TestSupport.h"
#include "common/Version.h"

#include <gtest/gtest.h>

TEST(CustomColors, SetGetResetAndColourData)
{
    CustomColors colours;
    EXPECT_EQ(colours.Get(0), *wxWHITE);
    colours.Set(15, wxColour(1, 2, 3));
    EXPECT_EQ(colours.Get(15), wxColour(1, 2, 3));

    wxColourData data;
    colours.ToColourData(data);
    EXPECT_EQ(data.GetCustomColour(15), wxColour(1, 2, 3));
    EXPECT_EQ(data.GetCustomColour(0), *wxWHITE);
    data.SetCustomColour(3, *wxGREEN);
    colours.FromColourData(data);
    EXPECT_EQ(colours.Get(3), *wxGREEN);

    colours.Reset();
    EXPECT_EQ(colours.Get(15), *wxWHITE);
}

TEST(CustomColors, IndexOutOfRangeAssertsAndTouchesNothing)
{
    CustomColors colours;
    pelkotest::ExpectAsserts expect;
    // 16 is the first index past the end. Set then changes nothing and Get returns an invalid
    // colour; each raises one assert, recorded in the order of the calls.
    colours.Set(16, *wxRED);
    EXPECT_FALSE(colours.Get(16).IsOk());
    ASSERT_EQ(expect.Count(), 2u);
    EXPECT_EQ(expect.Records()[0].cond, "i < wxColourData::NUM_CUSTOM");
    EXPECT_NE(expect.Records()[0].func.find("Set"), std::string::npos);
    EXPECT_NE(expect.Records()[1].func.find("Get"), std::string::npos);
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(colours.Get(i), *wxWHITE);
}

TEST(Version, Text)
{
    EXPECT_EQ(GetVersionString(), "1.25");
}
