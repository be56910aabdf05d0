/*
 * Writes files through ZOTextFile into a temporary folder and compares the bytes on disk with the
 * expected ones. Lines go in with AddLine; Write takes a line type and an encoding and returns
 * whether it succeeded. Afterwards the object tells which characters were replaced and why a write
 * failed, and both answers belong to the last Write alone. The tests that change the current
 * folder of the process put it back before a fatal check can leave them.
 */
#include "TempDir.h"
#include "TestSupport.h"
#include "common/ZOTextFile.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using pelkotest::TempDir;

namespace
{

// Reads the file back raw, so that marks and line ends count too. A failed Write is reported but
// does not end the test.
std::string WriteLines(const std::string& path, const std::vector<wxString>& lines, wxTextFileType type,
                       wxFontEncoding enc)
{
    ZOTextFile file(path);
    for (const auto& l : lines)
        file.AddLine(l);
    EXPECT_TRUE(file.Write(type, enc));
    return TempDir::Read(path);
}

TEST(TextFile, MarksAndEncodings)
{
    TempDir dir;
    std::string path = dir.Path("out.txt");
    // Expected bytes that contain zeros are given with their length, as a plain literal would end
    // at the first zero. The four characters A, ä, CR and LF make 2 + 4 * 2 = 10 bytes in UTF-16
    // and 4 + 4 * 4 = 20 in UTF-32, mark included. The code page and the system encoding get no
    // mark.
    struct Case {
        wxFontEncoding enc;
        std::string bytes;
    } cases[] = {
        {wxFONTENCODING_UTF16LE, std::string("\xFF\xFE"
                                             "A\0\xE4\0\r\0\n\0",
                                             10)},
        {wxFONTENCODING_UTF16BE, std::string("\xFE\xFF\0A\0\xE4\0\r\0\n", 10)},
        {wxFONTENCODING_UTF8, "\xEF\xBB\xBF"
                              "A\xC3\xA4\r\n"},
        {wxFONTENCODING_UTF32LE, std::string("\xFF\xFE\0\0"
                                             "A\0\0\0\xE4\0\0\0\r\0\0\0\n\0\0\0",
                                             20)},
        {wxFONTENCODING_CP1252, "A\xE4\r\n"},
        {wxFONTENCODING_SYSTEM, "A\xC3\xA4\r\n"}, // the tests run with a UTF-8 locale
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteLines(path, {wxString::FromUTF8("A\xC3\xA4")}, wxTextFileType_Dos, c.enc), c.bytes)
            << c.enc;
}

TEST(TextFile, UnrepresentableCharactersAreReplacedAndTold)
{
    TempDir dir;
    std::string path = dir.Path("out.txt");
    // Omega and the arrow are not in the Western code page; only their
    // line has stand-ins, and each is told once.
    std::vector<wxString> lines = {"vorher", wxString::FromUTF8("x\xCE\xA9y\xCE\xA9\xE2\x86\x92"), "nachher"};
    ZOTextFile file(path);
    for (const auto& l : lines)
        file.AddLine(l);
    EXPECT_TRUE(file.Write(wxTextFileType_Unix, wxFONTENCODING_CP1252));
    EXPECT_EQ(TempDir::Read(path), "vorher\nxOhmyOhm?\nnachher\n");
    ASSERT_EQ(file.GetReplaced().size(), 2u);
    EXPECT_EQ(file.GetReplaced()[0].first, wxUniChar(0x3A9));
    EXPECT_EQ(file.GetReplaced()[0].second, "Ohm");
    EXPECT_EQ(file.GetReplaced()[1].first, wxUniChar(0x2192));
    EXPECT_EQ(file.GetReplaced()[1].second, "?");
    // The same object writes again, now in an encoding that has both characters, so the list of
    // the write before must be gone.
    EXPECT_TRUE(file.Write(wxTextFileType_Unix, wxFONTENCODING_UTF16LE));
    EXPECT_TRUE(file.GetReplaced().empty()) << "told again for a file that holds them";
}

TEST(TextFile, LineTypesAndReplacingALongerFile)
{
    TempDir dir;
    std::string path = dir.Path("out.txt");
    // The old content is longer than the new, so any remainder of it would show in the comparison.
    TempDir::Put(path, "a very long old content that must disappear");
    ZOTextFile file(path);
    file.AddLine("a", wxTextFileType_Dos);
    file.AddLine("b", wxTextFileType_Unix);
    // With no line type given here, each line keeps the one it was added with.
    ASSERT_TRUE(file.Write(wxTextFileType_None, wxFONTENCODING_UTF8));
    EXPECT_EQ(TempDir::Read(path), "\xEF\xBB\xBF"
                                   "a\r\nb\n");
}

TEST(TextFile, RelativeNameIsResolvedAgainstTheCurrentFolder)
{
    TempDir dir;
    wxString old = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(dir.Path()));
    // The test makes no folder "sub", so the name works only if ".." is resolved in the text
    // before the file is opened.
    ZOTextFile file("sub/../rel.txt");
    file.AddLine("x");
    // The result is kept and checked later: a failing ASSERT returns at once and would leave the
    // following tests in the temporary folder.
    bool ok = file.Write(wxTextFileType_Unix, wxFONTENCODING_UTF8);
    wxSetWorkingDirectory(old);
    ASSERT_TRUE(ok);
    EXPECT_EQ(TempDir::Read(dir.Path("rel.txt")), "\xEF\xBB\xBF"
                                                  "x\n");
}

TEST(TextFile, NameIsUsedAsGiven)
{
    TempDir dir;
    wxString old = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(dir.Path()));
    bool ok = true;
    for (const char* name : {"Preis$HOME.txt", "${HOME}x.txt", "~x.txt"}) {
        ZOTextFile file(name);
        file.AddLine("x");
        // Write stands before the && so that every name is tried even after one has failed.
        ok = file.Write(wxTextFileType_Unix, wxFONTENCODING_UTF8) && ok;
    }
    wxSetWorkingDirectory(old);
    ASSERT_TRUE(ok);
    for (const char* name : {"Preis$HOME.txt", "${HOME}x.txt", "~x.txt"})
        EXPECT_TRUE(wxFileExists(dir.Path(name))) << name;
}

// The caller tells the user, once: the file logs nothing itself and
// gives the system's reason.
TEST(TextFile, UnwritableTargetFailsWithItsReason)
{
    TempDir dir;
    pelkotest::LogCapture log;
    ZOTextFile file(dir.Path("missing/out.txt"));
    file.AddLine("x");
    EXPECT_FALSE(file.Write(wxTextFileType_Unix, wxFONTENCODING_UTF8));
    EXPECT_EQ(file.GetSaveReason().utf8_string(), std::strerror(ENOENT));
    EXPECT_EQ(log.CountAt(wxLOG_Error), 0u);
    // Create gives the same object a new target; the reason of the failed write must not outlive
    // the successful one.
    file.Create(dir.Path("out.txt"));
    file.AddLine("x");
    EXPECT_TRUE(file.Write(wxTextFileType_Unix, wxFONTENCODING_UTF8));
    EXPECT_TRUE(file.GetSaveReason().empty());
}

} // namespace
