/*
 * Checks a most-recently-used file list through its own calls, through the labels it writes into
 * wxMenus and through the keys it stores in a wxFileConfig. Adding puts a file at index 0 and
 * pushes the others back, and the menu item with id 5051 + i shows entry i under the number i + 1.
 * Menus handed to UseMenu follow later changes, while AddFilesToMenu fills one from the entries
 * already there. Saved keys count from 1, so entry 0 is stored as file1.
 */
#include <derav2a/docview/d2aFileHistory.h>

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/menu.h>
#include <wx/sstream.h>

namespace
{

wxString LabelOf(wxMenu& menu, int id)
{
    wxMenuItem* item = menu.FindItem(id);
    return item ? item->GetItemLabel() : wxString("<none>");
}

wxFileName File(int n)
{
    return wxFileName(wxString::Format("/data/f%d.dat", n));
}

} // namespace

TEST(FileHistory, NineEntriesUseIdsFrom5051AndTheTenthDropsTheOldest)
{
    wxMenu menu;
    d2aFileHistory history;
    history.UseMenu(&menu);
    // Ten files go into nine places: f10 ends at index 0, f2 at index 8, and f1 is gone.
    for (int n = 1; n <= 10; ++n)
        history.AddFileToHistory(File(n));
    ASSERT_EQ(history.GetCount(), 9u);
    EXPECT_EQ(history.GetHistoryFile(0), "/data/f10.dat");
    EXPECT_EQ(history.GetHistoryFile(8), "/data/f2.dat");
    EXPECT_EQ(menu.GetMenuItemCount(), 9u);
    EXPECT_EQ(LabelOf(menu, 5051), "&1 f10.dat");
    EXPECT_EQ(LabelOf(menu, 5059), "&9 f2.dat");
    EXPECT_EQ(menu.FindItem(5060), nullptr);
}

TEST(FileHistory, AddingAListedFileMovesItToTheFront)
{
    d2aFileHistory history;
    for (int n = 1; n <= 3; ++n)
        history.AddFileToHistory(File(n));
    // The list was f3, f2, f1. Adding f1 again must not make a fourth entry, and f3 and f2 keep
    // their order behind it.
    history.AddFileToHistory(File(1));
    ASSERT_EQ(history.GetCount(), 3u);
    EXPECT_EQ(history.GetHistoryFile(0), "/data/f1.dat");
    EXPECT_EQ(history.GetHistoryFile(1), "/data/f3.dat");
    EXPECT_EQ(history.GetHistoryFile(2), "/data/f2.dat");
}

TEST(FileHistory, LabelsShowNamesInTheNewestFoldersAndFullPathsElse)
{
    wxMenu menu;
    d2aFileHistory history;
    history.UseMenu(&menu);
    // Added first, this becomes the oldest entry and the only one outside /p, the folder of the
    // newest file, so it alone needs its path.
    history.AddFileToHistory(wxFileName("/other/z.dat"));
    history.AddFileToHistory(wxFileName("/p/x.dat"));
    history.AddFileToHistory(wxFileName("/p/y.dat"));
    EXPECT_EQ(LabelOf(menu, 5051), "&1 y.dat");
    EXPECT_EQ(LabelOf(menu, 5052), "&2 x.dat");
    EXPECT_EQ(LabelOf(menu, 5053), "&3 /other/z.dat");

    history.AddFileToHistory(wxFileName("/p/R&D.dat"));
    EXPECT_EQ(LabelOf(menu, 5051), "&1 R&&D.dat");
    // Relabelling after a removal uses full paths; an "&" there is doubled
    // as well, or the menu would swallow it.
    history.RemoveFileFromHistory(3);
    // Index 3 was /other/z.dat. The three files left all lie in /p, yet their labels now carry the
    // folder.
    EXPECT_EQ(LabelOf(menu, 5051), "&1 /p/R&&D.dat");
    EXPECT_EQ(LabelOf(menu, 5052), "&2 /p/y.dat");
}

TEST(FileHistory, SeparatorComesWithTheFirstEntryAndGoesWithTheLast)
{
    wxMenu menu;
    menu.Append(wxID_OPEN, "Open");
    d2aFileHistory history;
    history.UseMenu(&menu);
    // Registering the same menu again must not fill it twice: the three items expected are Open,
    // the separator and one entry.
    history.UseMenu(&menu);
    history.AddFileToHistory(File(1));
    ASSERT_EQ(menu.GetMenuItemCount(), 3u);
    EXPECT_TRUE(menu.FindItemByPosition(1)->IsSeparator());
    history.RemoveFileFromHistory(0);
    EXPECT_EQ(menu.GetMenuItemCount(), 1u);

    history.AddFileToHistory(File(2));
    wxMenu second;
    second.Append(wxID_SAVE, "Save");
    // This menu was never registered and the entry is older than it, so the call itself must add
    // both separator and entry.
    history.AddFilesToMenu(&second);
    ASSERT_EQ(second.GetMenuItemCount(), 3u);
    EXPECT_EQ(LabelOf(second, 5051), "&1 /data/f2.dat");
}

TEST(FileHistory, LoadStopsAtTheFirstMissingKeyAndSaveClearsTheRest)
{
    // file2 is missing, so loading ends after file1 and file3 is not taken.
    wxStringInputStream input("file1=/a/one.dat\nfile3=/a/three.dat\n");
    wxFileConfig config(input);
    d2aFileHistory history;
    history.Load(config);
    ASSERT_EQ(history.GetCount(), 1u);
    EXPECT_EQ(history.GetHistoryFile(0), "/a/one.dat");

    d2aFileHistory three;
    for (int n = 1; n <= 3; ++n)
        three.AddFileToHistory(File(n));
    // Removing index 1 of f3, f2, f1 takes out f2, so f1 moves up and is saved as file2.
    three.RemoveFileFromHistory(1);
    three.Save(config);
    EXPECT_EQ(config.Read("file1"), "/data/f3.dat");
    EXPECT_EQ(config.Read("file2"), "/data/f1.dat");
    // The config still holds file3 from the input above, so saving must blank it. The default
    // "unset" tells a key written as empty from one that is absent.
    for (int n = 3; n <= 9; ++n)
        EXPECT_EQ(config.Read(wxString::Format("file%d", n), "unset"), "") << n;

    d2aFileHistory reloaded;
    reloaded.Load(config);
    // The blanked file3 ends loading just as a missing key does.
    EXPECT_EQ(reloaded.GetCount(), 2u);
}

TEST(FileHistory, BadIndexesAssertAndChangeNothing)
{
    d2aFileHistory history;
    history.AddFileToHistory(File(1));
    // Has to exist before the bad calls, since it collects their asserts. With one entry, index 1
    // is the first one past the end.
    pelkotest::ExpectAsserts expect;
    EXPECT_EQ(history.GetHistoryFile(1), "");
    EXPECT_EQ(history.GetHistoryFileItem(1), nullptr);
    history.RemoveFileFromHistory(1);
    EXPECT_EQ(history.GetCount(), 1u);
    EXPECT_TRUE(expect.Saw("bad index in d2aFileHistory::GetHistoryFile"));
    EXPECT_TRUE(expect.Saw("invalid index in d2aFileHistory::RemoveFileFromHistory"));
}
