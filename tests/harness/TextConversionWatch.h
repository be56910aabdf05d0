// Narrow texts that the toolkit's default conversion (a wxString of a
// literal, _() of one, %s of a char*, mb_str()) lost although they are
// well-formed UTF-8: under a locale whose codeset is ASCII such a text
// comes out empty, and the user sees a blank label. Each loss fails the
// test during which it came and names the text; a loss while the program
// started fails the first test.
#pragma once

#include <gtest/gtest.h>

namespace pelkotest
{

class TextConversionWatch : public ::testing::EmptyTestEventListener
{
public:
    // Wraps the conversion the application object left in place: once,
    // after the application object was made, before it starts.
    static void Install();

    void OnTestStart(const ::testing::TestInfo& info) override;
};

} // namespace pelkotest
