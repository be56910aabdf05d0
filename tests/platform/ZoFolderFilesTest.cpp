/*
 * Fills a temporary folder with files, near misses, a subfolder and links, and compares what
 * ZoListFolderFiles returns with the expected names, which come without their ending.
 */
#include "platform/ZoFolderFiles.h"
#include "ShellPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

using shellpeer::TempDir;

TEST(ZoFolderFiles, ListsTheFilesWithTheEndingAsAGenericListingDoes)
{
    TempDir dir;
    for (const char* file :
         {"b.lib", "a.lib", ".versteckt.lib", ".~$a.lib.lck", "gross.LIB", "fast.libx", "lib"})
        std::ofstream(dir.File(file).fn_str()) << "x";
    ::mkdir(dir.File("ordner.lib").fn_str(), 0700);
    ASSERT_EQ(::symlink(dir.File("a.lib").fn_str(), dir.File("verweis.lib").fn_str()), 0);
    ASSERT_EQ(::symlink(dir.File("ordner.lib").fn_str(), dir.File("aufordner.lib").fn_str()), 0);
    ASSERT_EQ(::symlink(dir.File("fehlt").fn_str(), dir.File("insleere.lib").fn_str()), 0);

    // Sorting first keeps the test independent of the order in which the folder is listed.
    std::vector<wxString> names = ZoListFolderFiles(dir.Path(), ".lib");
    std::sort(names.begin(), names.end());
    // Folders, also behind a link, and hidden entries are left out; a link
    // that points nowhere is no folder.
    EXPECT_EQ(names, (std::vector<wxString>{"a", "b", "insleere", "verweis"}));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(ZoListFolderFiles(dir.File("fehlt"), ".lib").empty());
}
