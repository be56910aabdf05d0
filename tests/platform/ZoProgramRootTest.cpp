// Where the program finds its resources: beside the executable, in the
// folder PELKO2_ROOT names, or in that folder's sibling on the way to the
// executable.
#include "platform/ZoProgramRoot.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

namespace
{

struct ProgramRootCase {
    const char* name;
    const char* exe;      // executable folder below the temp folder
    const char* variable; // PELKO2_ROOT below the temp folder; null unset
    const char* artIn[2]; // folders below the temp folder that hold "art"
    const char* expected; // the root below the temp folder
    bool known;
};

const ProgramRootCase programRootCases[] = {
    {"art beside the executable wins", "inst/bin", "other", {"inst/bin", "other"}, "inst/bin/", true},
    {"variable folder holds the executable", "inst/bin", "inst", {nullptr, nullptr}, "inst/", true},
    {"sibling with art", "parent/S", "parent/F", {"parent/S", nullptr}, "parent/S/", true},
    {"executable below the sibling",
     "parent/S/bin/x86",
     "parent/F",
     {"parent/S", nullptr},
     "parent/S/",
     true},
    {"sibling without art", "parent/S", "parent/F", {nullptr, nullptr}, "parent/F/", true},
    // A text prefix would take /t/pelko/ for a part of /t/pelko2/bin/.
    {"a folder name is no prefix of a longer one",
     "pelko2/bin",
     "pelko",
     {"pelko2", nullptr},
     "pelko2/",
     true},
    {"no variable", "inst/bin", nullptr, {nullptr, nullptr}, "inst/bin/", false},
    {"empty variable", "inst/bin", "", {nullptr, nullptr}, "inst/bin/", false},
};

} // namespace

TEST(ZoProgramRoot, FoundByTheTable)
{
    for (const ProgramRootCase& row : programRootCases) {
        SCOPED_TRACE(row.name);
        pelkotest::TempDir temp;
        const wxString base = wxString(temp.Path()) + "/";
        ASSERT_TRUE(wxFileName::Mkdir(base + row.exe, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        for (const char* art : row.artIn) {
            if (art) {
                ASSERT_TRUE(wxFileName::Mkdir(base + art + "/art", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
            }
        }
        const wxString variable =
            row.variable ? (*row.variable ? base + row.variable : wxString()) : wxString();
        bool known = !row.known;
        EXPECT_EQ(ZoFindProgramRoot(base + row.exe, variable, known), base + row.expected);
        EXPECT_EQ(known, row.known);
    }
}

TEST(ZoProgramRoot, RootFormIsAbsoluteWithOneTrailingSlash)
{
    EXPECT_EQ(ZoRootFolderForm("/opt/pelko2"), "/opt/pelko2/");
    EXPECT_EQ(ZoRootFolderForm("/opt/pelko2/"), "/opt/pelko2/");
    EXPECT_EQ(ZoRootFolderForm("/opt/x/../pelko2"), "/opt/pelko2/");
    EXPECT_TRUE(ZoRootFolderForm("relative").StartsWith("/"));
}

TEST(ZoProgramRoot, SetRootIsWhatTheProgramUses)
{
    const wxString before = ZoGetProgramRoot();
    ZoSetProgramRoot("/opt/pelko2");
    EXPECT_EQ(ZoGetProgramRoot(), "/opt/pelko2/");
    ZoSetProgramRoot(before);
    EXPECT_EQ(ZoGetProgramRoot(), before);
}
