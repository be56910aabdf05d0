/*
 * Checks the text that ConfigPelko writes when it has nothing but its defaults, and that reading
 * this text back loses nothing. The fixture redirects the home and configuration variables into a
 * temporary folder before any configuration object exists, and puts them back afterwards. The test
 * then loads, saves, compares the file with a literal text, and repeats the round on the file just
 * written. ConfigPelko is reached through static calls, so its state outlasts a single test unless
 * TearDown clears it.
 */
#include "ConfigPelko.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "TextAlignment.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <sys/stat.h>

using pelkotest::ExpectAsserts;
using pelkotest::TempDir;

namespace
{

// Every test gets its own home, configuration, executable and all-users
// folders; the configuration folder's parent does not exist yet.
class ConfigPelkoTest : public ::testing::Test
{
protected:
    // The old values are fetched before they are overwritten. wxGetEnv leaves its string alone
    // when the variable is not set, so m_oldXdg then stays empty.
    void SetUp() override
    {
        wxGetEnv("HOME", &m_oldHome);
        wxGetEnv("XDG_CONFIG_HOME", &m_oldXdg);
        wxSetEnv("HOME", m_dir.Path("home"));
        wxSetEnv("XDG_CONFIG_HOME", m_dir.Path("home/cfg"));
        wxFileName::Mkdir(m_dir.Path("home"));
        wxFileName::Mkdir(m_dir.Path("exe"));
        wxFileName::Mkdir(m_dir.Path("etc"));
        ConfigPelko::PreparePaths();
        ConfigPelko::SetFolders({m_dir.Path("exe"), m_dir.Path("etc")});
    }
    void TearDown() override
    {
        // Runs while both variables still point into the test folder.
        ConfigPelko::Destroy();
        ConfigPelko::SetFolders({});
        wxSetEnv("HOME", m_oldHome);
        // Empty stands for "was not set": the variable is removed again instead of being left
        // behind with an empty value.
        if (m_oldXdg.empty())
            wxUnsetEnv("XDG_CONFIG_HOME");
        else
            wxSetEnv("XDG_CONFIG_HOME", m_oldXdg);
    }
    std::string LocalFile() const { return m_dir.Path("home/cfg/Zorvant/Pelko2/Pelko2.ini"); }
    void PutLocal(const std::string& text)
    {
        // The full flag also creates the missing parents, from cfg downwards.
        wxFileName::Mkdir(wxFileName(LocalFile()).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        TempDir::Put(LocalFile(), text);
    }
    // The caller doesn't own the pointer; TearDown ends the object through Destroy. A second call
    // in one test goes through Create again with no Destroy between.
    ConfigPelko* Loaded()
    {
        ConfigPelko::Create();
        ConfigPelko::Get()->Load();
        return ConfigPelko::Get();
    }

    TempDir m_dir;
    wxString m_oldHome, m_oldXdg;
};

TEST_F(ConfigPelkoTest, DefaultsWrittenAsGoldenText)
{
    Loaded()->Save();
    // Depends on the machine, so it is asked for at run time and set into the three directory
    // entries under History.
    std::string docs = wxStandardPaths::Get().GetDocumentsDir().utf8_string();
    std::string expected = "[Sprache]\n"
                           "Lang=de\n"
                           "TranslateBDB=0\n"
                           "[Benutzerfarben]\n";
    for (int i = 1; i <= 16; ++i)
        expected += "Farbe" + std::to_string(i) + "=rgb(255, 255, 255)\n";
    // The comparison is exact, so the order of groups and keys counts, as do headers without
    // entries of their own, such as [Window].
    expected += "[GlobalStroke]\n"
                "style=d2aSTROKE_SOLID\n"
                "cap=round\n"
                "join=round\n"
                "color=rgb(0, 0, 0)\n"
                "width=20\n"
                "[GlobalFill]\n"
                "style=d2aFILL_TRANSPARENT\n"
                "[GlobalText]\n"
                "[GlobalText/Font]\n"
                "Type=Device font\n"
                "Name=\n"
                "Style=Regular\n"
                "Size=100\n"
                "Extra=\n"
                "[GlobalText/Alignment]\n"
                "Alignment=wxMINX|wxMAXY|wxBASELINE_CONTRA\n"
                "[GlobalText/Stroke]\n"
                "style=d2aSTROKE_SOLID\n"
                "cap=round\n"
                "join=round\n"
                "color=rgb(0, 0, 0)\n"
                "width=0\n"
                "[GlobalText/Fill]\n"
                "style=d2aFILL_TRANSPARENT\n"
                "[GlobalWire]\n"
                "EndSegmentMode=WIREEND_MANHATTAN_X\n"
                "[Ansicht]\n"
                "Seitennummer=1\n"
                "Seitenraster=1\n"
                "Gitterraster=1\n"
                "[Paths]\n"
                "UserLibDir=\n"
                "SharedLibDir=\n"
                "[History]\n"
                "LastBgsDir=" +
                docs +
                "\n"
                "LastOpenDoc=pdw\n"
                "LastOpenDir=" +
                docs +
                "\n"
                "LastImportDoc=png\n"
                "LastImportDir=" +
                docs +
                "\n"
                "[Window]\n"
                "[Window/MainFrame]\n"
                "x=0\n"
                "y=0\n"
                "width=1200\n"
                "height=800\n"
                "bMax=1\n"
                "[Window/NBPrjBib]\n"
                "width=-1\n"
                "[Geraet]\n"
                "[Geraet/RGL500]\n"
                "ExpCode=395\n"
                "[Geraet/RGL700]\n"
                "ExpCode=395\n"
                "FachCode=71\n"
                "[CopyPaste]\n"
                "DontShowCPWizStartpage=0\n";
    std::string first = TempDir::Read(LocalFile());
    EXPECT_EQ(first, expected);
    struct stat st;
    // Must stop the test on failure, as st would be read unfilled below.
    ASSERT_EQ(::stat(LocalFile().c_str(), &st), 0);
    // The mask drops the file type bits; 0600 is read and write for the owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Loading that file and saving again changes nothing.
    Loaded()->Save();
    // Compared with the first output, not the literal, so the round trip is judged even if the
    // defaults differ.
    EXPECT_EQ(TempDir::Read(LocalFile()), first);
}

} // namespace
