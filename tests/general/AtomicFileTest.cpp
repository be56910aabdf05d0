#include "FileSizeLimit.h"

#include <derav2a/general/d2aAtomicFile.h>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/atomicfileXXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override
    {
        ::chmod(m_dir.c_str(), 0700);
        wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE);
    }
    std::string Path(const char* name) const { return m_dir + "/" + name; }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void Put(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    static int Mode(const std::string& path)
    {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    // Names in the folder; a leftover temporary file shows up here.
    size_t EntryCount() const
    {
        wxArrayString names;
        return wxDir::GetAllFiles(m_dir, &names, "", wxDIR_FILES | wxDIR_HIDDEN);
    }
    // Saves text as a document is saved, through the stream buffer that
    // sets room aside for the target's length first.
    static bool SaveThroughBuffer(const std::string& target, const std::string& text, wxString* error = nullptr)
    {
        d2aAtomicFile file(target);
        d2aAtomicFileBuf buffer(file);
        std::ostream stream(&buffer);
        stream.write(text.data(), std::streamsize(text.size()));
        const bool ok = stream.flush().good() && file.Commit();
        if (error)
            *error = file.GetError();
        return ok;
    }
    static off_t Size(const std::string& path)
    {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
    }
    static std::string Text(size_t length, char seed)
    {
        std::string text(length, ' ');
        for (size_t i = 0; i < length; ++i)
            text[i] = char(seed + i % 23);
        return text;
    }
    std::string m_dir;
};

TEST_F(AtomicFileTest, NewFileGetsRequestedModeAndNoTemporaryStays)
{
    std::string target = Path("settings.ini");
    ASSERT_TRUE(d2aAtomicFile::WriteFile(target, "a=1\n", 4, 0600));
    EXPECT_EQ(Read(target), "a=1\n");
    EXPECT_EQ(Mode(target), 0600);
    EXPECT_EQ(EntryCount(), 1u);
}

// Names up to the system's longest (255 bytes) are saved, new and over an
// old file, with one byte of UTF-8 per character and with two.
TEST_F(AtomicFileTest, TheLongestNamesAreSaved)
{
    std::string umlauts(121, 'n');
    for (int i = 0; i < 65; ++i)
        umlauts += "\xc3\xa4"; // ä
    std::vector<std::string> names{umlauts + ".txt"};
    for (const size_t length : {243u, 251u})
        names.push_back(std::string(length, 'n') + ".pdw");
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const std::string target = m_dir + "/" + name;
        for (const char* text : {"first\n", "second\n"}) {
            wxString error;
            EXPECT_TRUE(d2aAtomicFile::WriteFile(wxString::FromUTF8(target), text, std::strlen(text),
                                                 d2aAtomicFile::DefaultMode, &error))
                << error;
            EXPECT_EQ(Read(target), text);
        }
        EXPECT_EQ(EntryCount(), 1u);
        ::unlink(target.c_str());
    }
}

TEST_F(AtomicFileTest, ExistingFileKeepsItsModeAndIsCutToNewLength)
{
    std::string target = Path("doc.txt");
    Put(target, "a much longer old content");
    ::chmod(target.c_str(), 0640);
    d2aAtomicFile file(target, 0600);
    ASSERT_TRUE(file.IsOk());
    file.Stream().Write("new", 3);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(Mode(target), 0640);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(AtomicFileTest, UncommittedWriteLeavesTargetUntouched)
{
    std::string target = Path("keep.txt");
    Put(target, "old");
    {
        d2aAtomicFile file(target);
        file.Write(wxString("half written"), wxConvUTF8);
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(AtomicFileTest, LinkIsFollowedAndStaysALink)
{
    std::string real = Path("real.txt");
    std::string link = Path("link.txt");
    Put(real, "old");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_TRUE(d2aAtomicFile::WriteFile(link, "new", 3));
    struct stat st;
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Read(real), "new");
}

TEST_F(AtomicFileTest, FailuresAreReportedAndLeaveNothingBehind)
{
    wxString error;
    EXPECT_FALSE(d2aAtomicFile::WriteFile(Path("missing/x.ini"), "x", 1, 0600, &error));
    EXPECT_TRUE(error.Contains("missing/x.ini")) << error;

    // A text the encoding cannot hold is a failure, not an empty file.
    std::string target = Path("latin.txt");
    Put(target, "old");
    d2aAtomicFile file(target);
    EXPECT_FALSE(file.Write(wxString(L"\u20ac"), wxConvISO8859_1));
    EXPECT_FALSE(file.Commit());
    EXPECT_FALSE(file.GetError().empty());
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(EntryCount(), 1u);

    // A folder nobody may write to (root may, so the check is moot there).
    if (::geteuid() != 0) {
        ::chmod(m_dir.c_str(), 0500);
        EXPECT_FALSE(d2aAtomicFile::WriteFile(target, "new", 3));
        ::chmod(m_dir.c_str(), 0700);
        EXPECT_EQ(Read(target), "old");
    }
}

// The room set aside for the old length never shows in the saved file:
// shorter, longer, equal and new files hold exactly the bytes written.
TEST_F(AtomicFileTest, SavedThroughBufferHoldsExactlyTheNewBytes)
{
    const struct {
        long oldLength; // -1: no file yet
        size_t newLength;
    } cases[] = {{-1, 5000}, {100000, 10}, {10, 100000}, {8192, 8192}, {4096, 0}, {300000, 299999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oldLength << " -> " << c.newLength);
        const std::string target = Path("doc.pdw");
        ::unlink(target.c_str());
        if (c.oldLength >= 0)
            Put(target, Text(size_t(c.oldLength), 'a'));
        const std::string text = Text(c.newLength, 'A');
        ASSERT_TRUE(SaveThroughBuffer(target, text));
        EXPECT_EQ(Size(target), off_t(c.newLength));
        EXPECT_TRUE(Read(target) == text);
        EXPECT_EQ(EntryCount(), 1u);
    }
}

TEST_F(AtomicFileTest, UncommittedSaveWithRoomSetAsideLeavesNothingBehind)
{
    const std::string target = Path("doc.pdw");
    const std::string old = Text(50000, 'a');
    Put(target, old);
    {
        d2aAtomicFile file(target);
        d2aAtomicFileBuf buffer(file);
        std::ostream stream(&buffer);
        stream << "half";
        stream.flush();
    }
    EXPECT_TRUE(Read(target) == old);
    EXPECT_EQ(EntryCount(), 1u);
}

// A write the system refuses is still reported, with room set aside for
// the old length or without (the reservation itself refused), and the
// old file stays whole.
TEST_F(AtomicFileTest, RefusedWriteAfterRoomSetAsideIsReported)
{
    const struct {
        size_t oldLength;
        size_t newLength;
    } cases[] = {{4096, 40000}, {40000, 40000}, {60000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oldLength << " -> " << c.newLength);
        const std::string target = Path("doc.pdw");
        const std::string old = Text(c.oldLength, 'a');
        Put(target, old);
        wxString error;
        bool saved = false;
        {
            const pelkotest::FileSizeLimit limit(16384);
            saved = SaveThroughBuffer(target, Text(c.newLength, 'A'), &error);
        }
        if (c.newLength <= 16384) {
            // Only the reservation was refused: the save goes on without it.
            EXPECT_TRUE(saved) << error;
            EXPECT_TRUE(Read(target) == Text(c.newLength, 'A'));
        } else {
            EXPECT_FALSE(saved);
            // The user is told the file and the system's reason.
            EXPECT_TRUE(error.Contains(target)) << error;
            EXPECT_TRUE(error.Contains(wxString::FromUTF8(std::strerror(EFBIG)))) << error;
            EXPECT_TRUE(Read(target) == old);
        }
        EXPECT_EQ(EntryCount(), 1u);
    }
}

} // namespace

// What killed saves left beside a file goes, found by name alone: a
// temporary file of that file older than the program. Everything else in
// the folder stays, also a folder or a link with such a name.
TEST_F(AtomicFileTest, LeftoversOfKilledSavesGoAndNothingElse)
{
    Put(Path("plan.lib"), "kept");
    const auto old = [this](const char* name) {
        Put(Path(name), "left over");
        const struct timespec times[2] = {{946684800, 0}, {946684800, 0}};
        ::utimensat(AT_FDCWD, Path(name).c_str(), times, 0);
    };
    old(".plan.lib.a1B2c3");
    old(".plan.lib.Z9y8X7");
    old(".plan.lib.abc");     // not a temporary name: too short
    old(".plan.lib.abc-12");  // not a temporary name: not made by mkostemp
    old(".other.lib.a1B2c3"); // another file's
    Put(Path(".plan.lib.NEW123"), "a save running now");
    ASSERT_EQ(::mkdir(Path(".plan.lib.DIR123").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(Path("plan.lib").c_str(), Path(".plan.lib.LNK123").c_str()), 0);
    EXPECT_EQ(d2aAtomicFile::RemoveLeftovers(Path("plan.lib")), 2);
    for (const char* gone : {".plan.lib.a1B2c3", ".plan.lib.Z9y8X7"})
        EXPECT_FALSE(wxFileName::Exists(Path(gone), wxFILE_EXISTS_ANY)) << gone;
    for (const char* kept : {"plan.lib", ".plan.lib.abc", ".plan.lib.abc-12", ".other.lib.a1B2c3",
                             ".plan.lib.NEW123", ".plan.lib.DIR123", ".plan.lib.LNK123"})
        EXPECT_TRUE(wxFileName::Exists(Path(kept), wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW)) << kept;
    EXPECT_EQ(Read(Path("plan.lib")), "kept");
}
