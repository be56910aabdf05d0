/*
 * Checks how a list of files waiting to be opened is filled, held back and worked off. Real files
 * in a temporary directory decide which names exist, and callbacks record what would be opened, so
 * no drawing is ever loaded. Message boxes are answered by ModalAnswers, queued before the call
 * that raises them.
 */
#include "shell/ZoPendingFiles.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

using pelkotest::ModalAnswers;
using pelkotest::TempDir;

namespace
{

wxArrayString PendingNames(std::initializer_list<std::string> names)
{
    wxArrayString out;
    for (const std::string& name : names)
        out.push_back(name);
    return out;
}

TEST(ZoPendingFilesTest, ThreeFilesTheSecondMissingOpenInOrderWithOneMessage)
{
    TempDir dir;
    TempDir::Put(dir.Path("a.pdw"), "x");
    TempDir::Put(dir.Path("c.pdw"), "x");
    ZoPendingFiles pending;
    pending.Append(PendingNames({dir.Path("a.pdw"), dir.Path("b.pdw"), dir.Path("c.pdw")}));
    std::vector<wxString> opened;
    ModalAnswers answers;
    answers.Then(wxID_OK);
    int yields = 0;
    pending.Open(
        false, [&](const wxString& path) { opened.push_back(path); }, [&] { ++yields; });
    EXPECT_EQ(opened, (std::vector<wxString>{dir.Path("a.pdw"), dir.Path("c.pdw")}));
    EXPECT_EQ(answers.Shown(), 1u);
    // The yield callback runs once per name, the missing one included: three yields for two opened
    // files.
    EXPECT_EQ(yields, 3);
    EXPECT_TRUE(pending.IsEmpty());
}

TEST(ZoPendingFilesTest, FilesWaitWhileAModalDialogIsOpen)
{
    TempDir dir;
    TempDir::Put(dir.Path("a.pdw"), "x");
    ZoPendingFiles pending;
    pending.SetFileList(wxString(dir.Path("a.pdw")));
    int opened = 0;
    pending.Open(true, [&](const wxString&) { ++opened; });
    EXPECT_EQ(opened, 0);
    // The held-back call must leave the list untouched, or the second call would have nothing to
    // open.
    EXPECT_EQ(pending.Get().size(), 1u);
    pending.Open(false, [&](const wxString&) { ++opened; });
    EXPECT_EQ(opened, 1);
}

TEST(ZoPendingFilesTest, DroppedFilesMustBeExistingProjectDrawings)
{
    TempDir dir;
    for (const char* name : {"a.pdw", "X.PDW", "b.lib"})
        TempDir::Put(dir.Path(name), "x");
    ZoPendingFiles pending;
    ModalAnswers answers;
    std::vector<std::string> messages;
    // Three of the four names are refused, each with its own message, so three answers are queued.
    for (int i = 0; i < 3; ++i)
        answers.Then([&](wxDialog* dialog) {
            messages.push_back(static_cast<wxMessageDialog*>(dialog)->GetMessage().utf8_string());
            return wxID_OK;
        });
    pending.AddDropped(
        PendingNames({dir.Path("a.pdw"), dir.Path("X.PDW"), dir.Path("b.lib"), dir.Path("gone.pdw")}));
    ASSERT_EQ(pending.Get().size(), 1u);
    // X.PDW exists and is still refused: the extension is compared case-sensitively.
    EXPECT_EQ(pending.Get()[0], dir.Path("a.pdw"));
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(
        messages[0],
        "Die Datei " + dir.Path("X.PDW") +
            " konnte nicht geöffnet werden!\nNur Pelko2 Zeichnungen (*.pdw) können so geöffnet werden.");
    // gone.pdw has the right extension, so it fails on existence alone; messages follow the order
    // of the dropped names.
    EXPECT_EQ(messages[2],
              "Die Datei " + dir.Path("gone.pdw") + " konnte nicht geöffnet werden!\nSie existiert nicht.");
}

} // namespace
