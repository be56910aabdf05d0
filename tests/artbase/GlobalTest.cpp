#include "TestSupport.h"

#include <derav2a/artbase/d2aGlobal.h>

#include <gtest/gtest.h>
#include <wx/utils.h>

namespace
{

bool Holds(const d2aPathList& list, const wxString& folder)
{
    return list.Index(folder) != wxNOT_FOUND;
}

} // namespace

TEST(CanvasGlobal, SearchPathsFromEnvironmentAndFontConfiguration)
{
    wxSetEnv("TRUETYPE", "/tmp/pelko-ttf");
    wxSetEnv("DERAV2A_ART", "/tmp/pelko-art");
    d2aGlobal::ArcToLineAberration = 7;
    d2aGlobal::UnitPrecision = 9;
    {
        d2aSmrtPtr<d2aGlobal> global(new d2aGlobal);
        EXPECT_TRUE(Holds(d2aGlobal::FontPath, "/tmp/pelko-ttf"));
        EXPECT_TRUE(Holds(d2aGlobal::FontPath, "/tmp/pelko-art/fonts"));
        EXPECT_TRUE(Holds(d2aGlobal::FontPath, "/tmp/pelko-art/fonts/liberation-fonts-ttf-2.00.1"));
        EXPECT_TRUE(Holds(d2aGlobal::FontPath, "./fonts"));
        EXPECT_TRUE(Holds(d2aGlobal::ImagePath, "/tmp/pelko-art/layers"));
        EXPECT_TRUE(Holds(d2aGlobal::ImagePath, "./images"));
        EXPECT_TRUE(Holds(d2aGlobal::IconPath, "../../common/icons"));
        // The system's font folders (Debian keeps its fonts below this one).
        bool system = false;
        for (const wxString& folder : d2aGlobal::FontPath)
            system |= folder.StartsWith("/usr/share/fonts");
        EXPECT_TRUE(system);
        EXPECT_EQ(d2aGlobal::ArcToLineAberration, 1.0);
        EXPECT_EQ(d2aGlobal::UnitPrecision, 3);
        EXPECT_EQ(d2aGlobal::PrimitiveThreshold, 3);
    }
    wxUnsetEnv("TRUETYPE");
    wxUnsetEnv("DERAV2A_ART");
}
