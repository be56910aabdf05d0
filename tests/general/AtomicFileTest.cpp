#include <derav2a/general/d2aAtomicFile.h>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace
