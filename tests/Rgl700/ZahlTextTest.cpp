// The number texts made without the formatting machinery must read as the
// formatting machinery writes them: they name pins and channels in files.
#include "Rgl700/controller/ZahlText.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ZahlText, FormatsOneNumberAsFormatDoes)
{
    // Formats the shortcut takes, and formats it leaves to Format.
    const char* const formats[] = {"S%d",  "Input %d", "O%d", "Output %d", "E%d",      "A%d", "%d",
                                   "x%dy", "%02d",     "%5d", "%d%%",      "100%% %d", "%i"};
    const int numbers[] = {0, 1, 16, -7, 123456, INT_MAX, INT_MIN};
    for (const char* format : formats)
        for (int n : numbers)
            EXPECT_EQ(r700ZahlFormat(format, n), wxString::Format(format, n)) << format << " " << n;
}
