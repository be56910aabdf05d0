#include "TestSupport.h"

#include "../xmlparse/XmlTestHandlers.h"
#include <derav2a/artbase/d2aArtBaseModule.h>
#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aGlobal.h>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>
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

// The module's global is what the program runs with: its lists are the ones
// the style and font code search, and the icon folders are in place without
// anyone making a second global.
TEST(CanvasGlobal, TheModulesGlobalListsAreTheOnesSearched)
{
    ASSERT_NE(d2aTheGlobal(), nullptr);
    EXPECT_TRUE(Holds(d2aGlobal::IconPath, "."));
    EXPECT_TRUE(Holds(d2aGlobal::IconPath, "../../common/icons"));
    EXPECT_TRUE(Holds(d2aGlobal::ImagePath, "../common/images"));
    EXPECT_TRUE(Holds(d2aGlobal::FontPath, "./fonts"));

    // A pattern bitmap in a folder added to the global's image path is found
    // when a fill that names it is read.
    const wxString folder = wxFileName::CreateTempFileName("globalpath");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxMkdir(folder));
    wxImage image(4, 4);
    ASSERT_TRUE(image.SaveFile(wxFileName(folder, "found.bmp").GetFullPath(), wxBITMAP_TYPE_BMP));
    d2aGlobal::ImagePath.push_back(folder);
    xmltest::Reader in;
    in.Begin(R"(<o classname="d2aFill" type="d2aFILL_BITMAP" filename="found.bmp"></o>)");
    while (in.GetEventType() != START_TAG)
        in.Next();
    d2aFill fill;
    fill.Load(nullptr, in);
    d2aGlobal::ImagePath.pop_back();
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    EXPECT_TRUE(fill.GetStipple().IsOk());
}
