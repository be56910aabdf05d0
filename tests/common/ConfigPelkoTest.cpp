/*
 * Runs the settings object ConfigPelko against real ini files in a temporary folder and checks the
 * fields after loading as well as the text after saving. Most tests follow one path: PutLocal
 * plants the user's file, Loaded creates the instance and reads it, Save writes it back, and
 * TempDir::Read fetches the result. The instance and the folder list are static state, and the
 * paths depend on environment variables, so the fixture redirects them before a test and puts them
 * back afterwards. The conversion of alignment flags to and from text is tested on its own,
 * without the fixture.
 */
#include "common/ConfigPelko.h"
#include "NoFileOverride.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "common/TextAlignment.h"

#include <derav2a/artbase/d2aStockStyles.h>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "common/Whirlpool.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

using pelkotest::ExpectAsserts;
using pelkotest::TempDir;

namespace
{

// Every test gets its own home, configuration, executable and all-users
// folders; the configuration folder's parent does not exist yet.
class ConfigPelkoTest : public ::testing::Test
{
protected:
    // The environment is redirected before PreparePaths and SetFolders run, so that the settings
    // paths lead into the temporary folder and not into the home of the user running the tests.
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
        // The first folder stands for the executable's, where the portable marker is looked for;
        // the second holds the all-users Pelko2.ini.
        ConfigPelko::SetFolders({m_dir.Path("exe"), m_dir.Path("etc")});
    }
    void TearDown() override
    {
        // Destroy can still write the settings, so it comes first, while the folders and the
        // environment point into the temporary folder.
        ConfigPelko::Destroy();
        ConfigPelko::SetFolders({});
        wxSetEnv("HOME", m_oldHome);
        // wxGetEnv leaves the string empty when the variable is not set, so an empty one is
        // removed again rather than set to nothing.
        if (m_oldXdg.empty())
            wxUnsetEnv("XDG_CONFIG_HOME");
        else
            wxSetEnv("XDG_CONFIG_HOME", m_oldXdg);
    }
    std::string LocalFile() const { return m_dir.Path("home/cfg/Zorvant/Pelko2/Pelko2.ini"); }
    void PutLocal(const std::string& text)
    {
        // The folders below home/cfg do not exist in a new test; the FULL flag creates the whole
        // chain and accepts one that is already there.
        wxFileName::Mkdir(wxFileName(LocalFile()).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        TempDir::Put(LocalFile(), text);
    }
    // Create and Load always go together here. Tests call this repeatedly to simulate a restart of
    // the program, and take the returned pointer anew instead of keeping an earlier one.
    ConfigPelko* Loaded()
    {
        ConfigPelko::Create();
        ConfigPelko::Get()->Load();
        return ConfigPelko::Get();
    }

    // Google Test builds a new fixture object for each test, so no file survives from one test to
    // the next.
    TempDir m_dir;
    wxString m_oldHome, m_oldXdg;
};

TEST_F(ConfigPelkoTest, DefaultsWrittenAsGoldenText)
{
    // No file has been planted, so what Save writes are the defaults alone.
    Loaded()->Save();
    std::string docs = wxStandardPaths::Get().GetDocumentsDir().utf8_string();
    // The default text font describes itself by the window system's face name.
    std::string face = d2aStockFontDefault->GetFontInfo().GetName().utf8_string();
    // With an empty face the expected line would be a bare "Name=", and the comparison could pass
    // without a usable font.
    ASSERT_FALSE(face.empty());
    std::string expected = "[Sprache]\n"
                           "Lang=de\n"
                           "TranslateBDB=0\n"
                           "[Benutzerfarben]\n";
    // The keys count from 1 but CustomColors counts from 0: Farbe1 is Get(0), Farbe16 is Get(15).
    for (int i = 1; i <= 16; ++i)
        expected += "Farbe" + std::to_string(i) + "=rgb(255, 255, 255)\n";
    // The whole file is compared as one string, so a key that is added, renamed or moved when
    // saving has to be changed here too. Only the documents folder, the font face and the two
    // digests are computed; everything else is fixed text.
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
                "Name=" +
                face +
                "\n"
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
                "ExpCode=" +
                ConfigPelko::DigestToText(AccessCodeDigest("395")).utf8_string() +
                "\n"
                "FachCode=" +
                ConfigPelko::DigestToText(AccessCodeDigest("71")).utf8_string() +
                "\n"
                "[CopyPaste]\n"
                "DontShowCPWizStartpage=0\n";
    std::string first = TempDir::Read(LocalFile());
    EXPECT_EQ(first, expected);
    struct stat st;
    // An ASSERT, because st holds no usable data if stat fails.
    ASSERT_EQ(::stat(LocalFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Loading that file and saving again changes nothing.
    Loaded()->Save();
    // This sends every default through the reader once: a value that is written in one form and
    // read as another would show up as a changed file.
    EXPECT_EQ(TempDir::Read(LocalFile()), first);
}

TEST_F(ConfigPelkoTest, GlobalFileIsOverriddenKeyByKey)
{
    // The two files overlap in Lang only. The user's "en" must win over "fr", while TranslateBDB
    // and SharedLibDir have to come through from the all-users file.
    const std::string global = "[Sprache]\nLang=fr\nTranslateBDB=1\n[Paths]\nSharedLibDir=/srv/lib\n";
    TempDir::Put(m_dir.Path("etc/Pelko2.ini"), global);
    PutLocal("[Sprache]\nLang=en\n");
    ConfigPelko* cfg = Loaded();
    EXPECT_EQ(cfg->GetLanguageIso639(), "en");
    EXPECT_TRUE(cfg->m_translateBDB);
    EXPECT_EQ(cfg->m_sharedLibDir, "/srv/lib");

    // The all-users file is never written; the user's file holds what differs from it.
    cfg->Save();
    EXPECT_EQ(TempDir::Read(m_dir.Path("etc/Pelko2.ini")), global);
    // Lang is "en" against "fr" in the all-users file, so it is written; SharedLibDir still equals
    // the all-users value, so it must not be copied into the user's file, where it would hide
    // later changes of the shared one.
    std::string local = TempDir::Read(LocalFile());
    EXPECT_NE(local.find("Lang=en\n"), std::string::npos);
    EXPECT_EQ(local.find("SharedLibDir"), std::string::npos);
}

TEST_F(ConfigPelkoTest, EmptyFileGivesDefaults)
{
    PutLocal("");
    ConfigPelko* cfg = Loaded();
    EXPECT_EQ(cfg->m_language, wxLANGUAGE_GERMAN);
    EXPECT_EQ(cfg->m_globalStroke.GetWidth(), 20.0f);
    // 41 is 0x20 for wxBASELINE_CONTRA plus 9 for wxMINX and wxMAXY together.
    EXPECT_EQ(cfg->m_textAlignment, 41u);
    EXPECT_EQ(cfg->m_textFlags, 90u);
    EXPECT_EQ(cfg->m_mainFrame.GetRect(), wxRect(0, 0, 1200, 800));
    EXPECT_TRUE(cfg->m_mainFrame.m_maximised);
    EXPECT_EQ(cfg->m_nbPrjBib.m_width, -1);
    EXPECT_EQ(cfg->m_rgl500ExpCode, 395);
    EXPECT_EQ(cfg->m_rgl700FachCode, AccessCodeDigest("71"));
    EXPECT_EQ(cfg->m_lastImportDoc, "png");
}

TEST_F(ConfigPelkoTest, ValuesReadAndBadValuesKeepDefaults)
{
    // Good and bad entries are mixed within the same sections, to show that one bad value does not
    // spoil its neighbours: in GlobalStroke the join and the width are refused while style, cap
    // and colour are taken.
    PutLocal("[Sprache]\nLang=EN\nTranslateBDB=abc\n"
             "[Benutzerfarben]\nFarbe3=\nFarbe4=green\nFarbe5=no colour\nFarbe6=rgba(10, 20, 30, 0.5)\n"
             "[GlobalStroke]\nstyle=d2aSTROKE_DOT\ncap=butt\njoin=wobbly\ncolor=#FF0000\nwidth=1e99\n"
             "[GlobalFill]\nstyle=d2aFILL_SOLID\ncolor=blue\n"
             "[GlobalText/Stroke]\nstyle=d2aSTROKE_TRANSPARENT\ncolor=red\nwidth=3\n"
             "[GlobalText/Fill]\nstyle=NO_SUCH_STYLE\ncolor=red\n"
             "[GlobalText/Alignment]\nAlignment=wxBASELINE_CONTRA\n"
             "[GlobalWire]\nEndSegmentMode=WIREEND_ZIGZAG\n"
             "[Ansicht]\nSeitennummer=0\nSeitenraster=7\nGitterraster=\n"
             "[Window/MainFrame]\nx=-1920\nwidth=12x\nbMax=0\n"
             "[Window/NBPrjBib]\nwidth=250\n"
             "[Geraet/RGL500]\nExpCode=99999999999\n"
             "[Geraet/RGL700]\nExpCode=1234\n"
             "[CopyPaste]\nDontShowCPWizStartpage=1\n");
    // Has to exist before Loaded, since the asserts are raised during loading. The other bad
    // values in the file fall back to their defaults without an assert.
    ExpectAsserts expect;
    ConfigPelko* cfg = Loaded();
    EXPECT_EQ(expect.Count(), 2u); // the language code and the wire mode
    EXPECT_EQ(cfg->m_language, wxLANGUAGE_GERMAN);
    EXPECT_FALSE(cfg->m_translateBDB);
    // Farbe2 is not in the file, so it stays white.
    EXPECT_EQ(cfg->m_customColors.Get(1), *wxWHITE);
    // An empty entry is a value of its own: it gives an invalid colour, whereas the unreadable "no
    // colour" of Farbe5 keeps the default white.
    EXPECT_FALSE(cfg->m_customColors.Get(2).IsOk());
    EXPECT_EQ(cfg->m_customColors.Get(3), wxColour("green"));
    EXPECT_EQ(cfg->m_customColors.Get(4), *wxWHITE);
    // Alpha 0.5 is scaled to 0..255: 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(cfg->m_customColors.Get(5), wxColour(10, 20, 30, 128));

    const d2aStroke& dot = cfg->m_globalStroke;
    EXPECT_EQ(dot.GetStyle(), d2aSTROKE_DOT);
    EXPECT_EQ(dot.GetCap(), wxCAP_BUTT);
    EXPECT_EQ(dot.GetJoin(), wxJOIN_ROUND);
    EXPECT_EQ(dot.GetColour(), *wxRED);
    // 1e99 is a number but far beyond the range of a float, so the default width stays.
    EXPECT_EQ(dot.GetWidth(), 20.0f);
    EXPECT_EQ(cfg->m_globalFill.GetStyle(), d2aFILL_SOLID);
    EXPECT_EQ(cfg->m_globalFill.GetColour(), *wxBLUE);
    EXPECT_EQ(cfg->m_textStroke.GetStyle(), d2aSTROKE_TRANSPARENT);
    EXPECT_EQ(cfg->m_textStroke.GetColour(), *wxBLACK); // not read for a transparent stroke
    EXPECT_EQ(cfg->m_textStroke.GetWidth(), 0.0f);
    EXPECT_EQ(cfg->m_textFill.GetStyle(), d2aFILL_TRANSPARENT);
    // The entry replaces the flags as a whole; the default wxMINX and wxMAXY are not merged in.
    EXPECT_EQ(cfg->m_textAlignment, 0x20u);

    // Three readings of a switch: 0 is false, 7 is true, and the empty Gitterraster keeps its
    // default, true.
    EXPECT_FALSE(cfg->m_showPageNumbers);
    EXPECT_TRUE(cfg->m_showPageRaster);
    EXPECT_TRUE(cfg->m_showGrid);
    // A negative x is valid, as for a second screen on the left. "12x" is refused as a whole and
    // not read as 12, and the missing y and height keep their defaults.
    EXPECT_EQ(cfg->m_mainFrame.GetRect(), wxRect(-1920, 0, 1200, 800));
    EXPECT_FALSE(cfg->m_mainFrame.m_maximised);
    EXPECT_EQ(cfg->m_nbPrjBib.m_width, 250);
    // 99999999999 does not fit into 32 bits; the default is kept instead of a truncated number.
    EXPECT_EQ(cfg->m_rgl500ExpCode, 395);
    EXPECT_EQ(cfg->m_rgl700ExpCode, AccessCodeDigest("1234"));
    EXPECT_TRUE(cfg->m_dontShowCPWizStartpage);

    // A transparent stroke writes its style alone: the colour keeps its old text.
    cfg->Save();
    std::string text = TempDir::Read(LocalFile());
    EXPECT_NE(text.find("[GlobalText/Stroke]\nstyle=d2aSTROKE_TRANSPARENT\ncolor=red\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Farbe3=\n"), std::string::npos);
    // The alpha goes out as 128 / 255 = 0.50196, cut to three decimals, and not as the 0.5 that
    // was read.
    EXPECT_NE(text.find("Farbe6=rgba(10, 20, 30, 0.502)\n"), std::string::npos) << text;
}

TEST_F(ConfigPelkoTest, StyleNamesTheSettingsCannotRebuildKeepTheStyle)
{
    // A case pairs the style names in the file with the styles expected after loading. Where the
    // name cannot be used, the expected style is the default: solid for the stroke, transparent
    // for the fill.
    struct Case {
        const char* stroke;
        int32_t strokeStyle;
        const char* fill;
        int32_t fillStyle;
    } cases[] = {
        {"d2aSTROKE_LONG_DASH", d2aSTROKE_LONG_DASH, "d2aFILL_TWOCOL_CROSS_HATCH",
         d2aFILL_TWOCOL_CROSS_HATCH},
        {"d2aSTROKE_STIPPLE", d2aSTROKE_SOLID, "d2aFILL_STIPPLE_MASK_OPAQUE",
         d2aFILL_TRANSPARENT},                            // no bitmap
        {"5", d2aSTROKE_SOLID, "1", d2aFILL_TRANSPARENT}, // numbers are no names
        {"", d2aSTROKE_SOLID, "d2aFILL_GRADIENT_FILL_XY_DROP", d2aFILL_TRANSPARENT},
        {"d2aSTROKE_INHERIT", d2aSTROKE_NULLSTROKE, "d2aFILL_NULLFILL",
         d2aFILL_NULLFILL}, // data-less strokes
    };
    for (const Case& c : cases) {
        PutLocal(std::string("[GlobalStroke]\nstyle=") + c.stroke +
                 "\ncolor=red\n[GlobalFill]\nstyle=" + c.fill + "\ncolor=blue\n");
        ConfigPelko* cfg = Loaded();
        EXPECT_EQ(cfg->m_globalStroke.GetStyle(), c.strokeStyle) << c.stroke;
        EXPECT_EQ(cfg->m_globalFill.GetStyle(), c.fillStyle) << c.fill;
        // The remaining cases end in a transparent or a null fill, so the colour is checked for
        // the hatch alone.
        if (c.fillStyle == d2aFILL_TWOCOL_CROSS_HATCH) {
            EXPECT_EQ(cfg->m_globalFill.GetColour(), *wxBLUE);
        }
    }
    // What was read is written back under the canvas's names.
    Loaded()->Save();
    // The file of the last case is still in place. Its d2aSTROKE_INHERIT was loaded as the null
    // stroke, so it is saved under that style's name and not under the one that was read.
    std::string text = TempDir::Read(LocalFile());
    EXPECT_NE(text.find("[GlobalStroke]\nstyle=d2aSTROKE_NULLSTROKE\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[GlobalFill]\nstyle=d2aFILL_NULLFILL\n"), std::string::npos) << text;
}

TEST_F(ConfigPelkoTest, FontEntry)
{
    ConfigPelko::Create();
    // Taken after Create but before any Load, so this is the built-in font that the refused
    // entries must leave in place.
    const d2aFontInfo standard = ConfigPelko::Get()->m_textFont.GetFontInfo();
    // A refused entry is dropped completely: with Size=-4 not even the name Arial is taken. A size
    // that is no number counts as missing instead, so "DejaVu Sans" is taken with the default size
    // 100.
    struct Case {
        const char* entry;
        d2aFontInfo expected;
    } cases[] = {
        {"Type=Freetype font\nName=LiberationSans\nStyle=Bold\nSize=12.5\nExtra=LiberationSans-Bold.ttf\n",
         {"Freetype font", "Liberation Sans", "Bold", 12.5, "LiberationSans-Bold.ttf"}},
        {"Type=\nName=\nStyle=\nExtra=\nSize=3\n", standard}, // all texts empty
        {"Type=Bitmap font\nName=Fixed\n", standard},         // no such kind of font
        {"Name=DejaVu Sans\nSize=x\n", {"Device font", "DejaVu Sans", "Regular", 100, ""}}, // size stays
        {"Name=Arial\nSize=-4\n", standard}, // no font of that size
    };
    for (const Case& c : cases) {
        PutLocal(std::string("[GlobalText/Font]\n") + c.entry);
        EXPECT_EQ(Loaded()->m_textFont.GetDescription(), c.expected.CreateString()) << c.entry;
    }
}

TEST_F(ConfigPelkoTest, WireEndModeGoesThroughTheHabitatAccess)
{
    // Differs from the expected 2, so the check after loading proves that the setter was called.
    int32_t habitat = -5;
    ConfigPelko::SetWireEndModeAccess({[&] { return habitat; }, [&](int32_t m) { habitat = m; }});
    PutLocal("[GlobalWire]\nEndSegmentMode=WIREEND_MANHATTAN_Y\n");
    ConfigPelko* cfg = Loaded();
    EXPECT_EQ(habitat, 2);
    // Changed behind the settings' back: Save has to ask the getter at that moment, and must not
    // write the mode it loaded.
    habitat = 0;
    cfg->Save();
    EXPECT_NE(TempDir::Read(LocalFile()).find("EndSegmentMode=WIREEND_STRAIGHT\n"), std::string::npos);
    // No mode has the number 9, so Save asserts once and the entry keeps the text of the previous
    // save.
    habitat = 9;
    {
        ExpectAsserts expect;
        cfg->Save();
        EXPECT_EQ(expect.Count(), 1u);
    }
    EXPECT_NE(TempDir::Read(LocalFile()).find("EndSegmentMode=WIREEND_STRAIGHT\n"), std::string::npos);
    // The accessors above refer to a local variable that ends with this test, while TearDown and
    // later tests go on using ConfigPelko. They are replaced by a pair working on a static
    // variable.
    static int32_t kept = 1;
    ConfigPelko::SetWireEndModeAccess({[] { return kept; }, [](int32_t m) { kept = m; }});
}

TEST_F(ConfigPelkoTest, PortableModeKeepsEverythingBesideTheExecutable)
{
    EXPECT_FALSE(ConfigPelko::IsPortable());
    EXPECT_EQ(ConfigPelko::GetConfigDir(), m_dir.Path("home/cfg/Zorvant/Pelko2"));
    EXPECT_EQ(ConfigPelko::GetLibrariesDir(false),
              wxStandardPaths::Get().GetDocumentsDir() + "/Zorvant/Pelko2/libraries");

    wxFileName::Mkdir(m_dir.Path("exe/UseLocalCfg.ini")); // a folder of that name counts too
    // The marker was created after the first IsPortable call, so the answer must not be remembered
    // from there.
    EXPECT_TRUE(ConfigPelko::IsPortable());
    EXPECT_EQ(ConfigPelko::GetConfigDir(), m_dir.Path("exe"));
    // Called with true, this also creates the folder, which the next check looks for.
    EXPECT_EQ(ConfigPelko::GetLibrariesDir(true), m_dir.Path("exe/_User_Documents/libraries"));
    EXPECT_TRUE(wxFileName::DirExists(m_dir.Path("exe/_User_Documents/libraries")));
    Loaded()->Save();
    EXPECT_FALSE(TempDir::Read(m_dir.Path("exe/Pelko2.ini")).empty());
}

TEST_F(ConfigPelkoTest, FailedSaveAsksToRetry)
{
    // Loading comes before the folder is put in the file's place, so that only the saving fails.
    ConfigPelko* cfg = Loaded();
    // A folder where the file should be: it cannot be replaced.
    wxFileName::Mkdir(LocalFile(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::string text;
    pelkotest::ModalAnswers answers;
    // Yes to the first prompt makes Save try again; that fails too and brings the second prompt,
    // where No ends it. Hence two dialogs, of which only the first has its text recorded.
    answers
        .Then([&](wxDialog* d) {
            text = static_cast<wxMessageDialog*>(d)->GetMessage().utf8_string();
            return wxID_YES;
        })
        .Then(wxID_NO);
    cfg->Save();
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_EQ(text, "Fehler beim Speichern der Programmeinstellungen.\nDie Datei \"" + LocalFile() +
                        "\" konnte nicht geschrieben werden:\n" + std::strerror(EISDIR) + "\nNochmals versuchen?");
    // Removed before TearDown, because Destroy may want to write the file again.
    wxFileName::Rmdir(LocalFile());
}

// Keeps the document templates in a plain list, so that a test can set up the entries and see
// which indices and directories ConfigPelko changed. An index of -1 stands for no preference yet.
class FakeTemplates : public ConfigDocTemplates
{
public:
    struct T {
        wxString cls, ext, dir;
    };
    std::vector<T> list;
    int open = -1, import = -1;
    size_t GetCount() const override { return list.size(); }
    wxString GetDocClassName(size_t i) const override { return list[i].cls; }
    wxString GetDefaultExtension(size_t i) const override { return list[i].ext; }
    wxString GetDirectory(size_t i) const override { return list[i].dir; }
    void SetDirectory(size_t i, const wxString& dir) override { list[i].dir = dir; }
    int GetPreferredOpen() const override { return open; }
    void SetPreferredOpen(int i) override { open = i; }
    int GetPreferredImport() const override { return import; }
    void SetPreferredImport(int i) override { import = i; }
};

TEST_F(ConfigPelkoTest, PreferredDocTemplates)
{
    ConfigPelko* cfg = Loaded();
    FakeTemplates t;
    // A match needs both the class and the extension. "pdw" fits entries 0 and 2, "png" only entry
    // 3, since entry 1 has another class; its directory must stay empty.
    t.list = {{"ZoDocument", "pdw", ""},
              {"Other", "png", ""},
              {"ZoDocument", "pdw", ""},
              {"ZoDocument", "png", ""}};
    cfg->m_lastOpenDir = "/open";
    cfg->m_lastImportDir = "/import";
    // With false the settings are applied to the templates; with true, further down, the
    // templates' directories are taken back into the settings.
    cfg->UpdatePreferredDocTemplates(false, t);
    EXPECT_EQ(t.open, 2); // the later of two matches
    EXPECT_EQ(t.import, 3);
    EXPECT_EQ(t.list[2].dir, "/open");
    EXPECT_EQ(t.list[1].dir, "");

    t.list[3].dir = "/elsewhere";
    cfg->UpdatePreferredDocTemplates(true, t);
    EXPECT_EQ(cfg->m_lastImportDir, "/elsewhere");
    EXPECT_EQ(cfg->m_lastOpenDoc, "pdw");

    FakeTemplates none;
    ExpectAsserts expect;
    // An empty list has nothing to take over, which is reported by an assert.
    cfg->UpdatePreferredDocTemplates(true, none);
    EXPECT_TRUE(expect.Saw("document templates don't exist"));
}

TEST_F(ConfigPelkoTest, GetWithoutInstanceAsserts)
{
    ExpectAsserts expect;
    EXPECT_EQ(ConfigPelko::Get(), nullptr);
    // An ASSERT, since the next line reads the first record. The condition is compared as source
    // text, so renaming m_pCfg changes the result.
    ASSERT_EQ(expect.Count(), 1u);
    EXPECT_EQ(expect.Records()[0].cond, "m_pCfg");
}

TEST(TextAlignment, TextForms)
{
    // The written form can differ from the text read: a blank separates names as well as "|" does
    // but is written as "|", and wxMIDX and wxMIDY set no bit, so they vanish.
    struct Case {
        const char* text;
        uint32_t flags;
        const char* written;
    } cases[] = {
        {"wxMINX|wxMAXY|wxBASELINE_CONTRA", 41, "wxMINX|wxMAXY|wxBASELINE_CONTRA"},
        {"wxBASELINE_CONTRA", 0x20, "wxBASELINE_CONTRA"},
        {"wxBASELINE", 0x10, "wxBASELINE"},
        {"wxMIDX|wxMIDY", 0, ""},
        {"wxMAXX wxMINY", 6, "wxMAXX|wxMINY"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AlignmentFromString(c.text), c.flags) << c.text;
        EXPECT_EQ(AlignmentToString(c.flags), c.written) << c.text;
    }
}

TEST_F(ConfigPelkoTest, NumbersAndColoursDoNotDependOnTheLocale)
{
    // German uses a decimal comma. A locale-dependent writer would produce "width=1,5", and a
    // reader of that kind would stumble over "1.5"; therefore both saving and loading happen
    // inside the callback.
    bool ran = pelkotest::WithLocale("de_DE.UTF-8", [&] {
        ConfigPelko* cfg = Loaded();
        cfg->m_globalStroke.SetWidth(1.5f);
        cfg->m_textFont.SetSize(12.25);
        cfg->m_customColors.Set(0, wxColour(10, 20, 30, 128));
        cfg->Save();
        std::string text = TempDir::Read(LocalFile());
        EXPECT_NE(text.find("width=1.5\n"), std::string::npos);
        EXPECT_NE(text.find("Size=12.25\n"), std::string::npos);
        EXPECT_NE(text.find("Farbe1=rgba(10, 20, 30, 0.502)\n"), std::string::npos) << text;
        cfg = Loaded();
        EXPECT_EQ(cfg->m_globalStroke.GetWidth(), 1.5f);
        // The rounded 0.502 is still exact enough: 0.502 * 255 = 128.01, which gives 128 again.
        EXPECT_EQ(cfg->m_customColors.Get(0), wxColour(10, 20, 30, 128));
    });
    if (!ran)
        GTEST_SKIP() << "de_DE.UTF-8 locale missing";
}

TEST_F(ConfigPelkoTest, LanguageCodes)
{
    ConfigPelko* cfg = Loaded();
    const char* codes[] = {"cs", "da", "nl", "en", "fr", "de", "hu", "it", "pt", "ro", "es"};
    for (const char* code : codes) {
        cfg->SetLanguageIso639(code);
        EXPECT_EQ(cfg->GetLanguageIso639(), code);
    }
    // Spanish is the last code of the loop and serves as the known state that the refused "EN"
    // must leave alone.
    EXPECT_EQ(cfg->m_language, wxLANGUAGE_SPANISH);

    ExpectAsserts expect;
    cfg->SetLanguageIso639("EN");
    EXPECT_EQ(cfg->m_language, wxLANGUAGE_SPANISH);
    EXPECT_TRUE(expect.Saw("ConfigPelko::SetLanguageIso639: unknown language code 'EN'"));
    // A language without a code is written as "??" and read back as German.
    cfg->m_language = wxLANGUAGE_JAPANESE;
    cfg->Save();
    EXPECT_NE(TempDir::Read(LocalFile()).find("Lang=??\n"), std::string::npos);
    EXPECT_EQ(Loaded()->m_language, wxLANGUAGE_GERMAN);
    EXPECT_EQ(expect.Count(), 3u);
}

} // namespace

TEST_F(ConfigPelkoTest, TextsReadBackExactlyAsWritten)
{
    // Each text holds something an ini reader or writer might alter: variables in several
    // notations, backslashes, leading blanks, control characters. The empty text matters for
    // m_lastOpenDir, whose default is the documents folder: an empty entry must stay empty and not
    // bring the default back.
    const char* texts[] = {"/srv/Projekt $HOME", "${HOME}/x",     "C:\\$Recycle",
                           "  leading blanks",   "back\\slash\\", "tab\there",
                           "line\nfeed",         "%PATH%",        ""};
    for (const char* text : texts) {
        const wxString value = wxString::FromUTF8(text);
        ConfigPelko* cfg = Loaded();
        cfg->m_userLibDir = value;
        cfg->m_lastOpenDir = value;
        cfg->Save();
        cfg = Loaded();
        EXPECT_EQ(cfg->m_userLibDir, value) << text;
        EXPECT_EQ(cfg->m_lastOpenDir, value) << text;
    }
    // Written by hand: a dollar sign in a file is no variable either.
    PutLocal("[Paths]\nUserLibDir=/srv/$HOME/${USER}\n");
    EXPECT_EQ(Loaded()->m_userLibDir, "/srv/$HOME/${USER}");
}

TEST_F(ConfigPelkoTest, EverySaveLeavesTheFileOwnerOnly)
{
    PutLocal("[Sprache]\nLang=en\n");
    // Set explicitly, so the starting mode does not depend on the umask. Saving has to tighten a
    // file that already exists, not just create new ones with 0600.
    ASSERT_EQ(::chmod(LocalFile().c_str(), 0644), 0);
    Loaded()->Save();
    struct stat st;
    ASSERT_EQ(::stat(LocalFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ConfigPelkoTest, AccessCodesAreStoredAsDigests)
{
    // A code of the older form is read as text and written back as its
    // digest; a digest reads as itself.
    PutLocal("[Geraet/RGL700]\nExpCode=geheim\nFachCode=" +
             ConfigPelko::DigestToText(AccessCodeDigest("42")).utf8_string() + "\n");
    ConfigPelko* cfg = Loaded();
    EXPECT_EQ(cfg->m_rgl700ExpCode, AccessCodeDigest("geheim"));
    EXPECT_EQ(cfg->m_rgl700FachCode, AccessCodeDigest("42"));
    ConfigPelko::Destroy(); // a legacy code makes the settings save themselves
    const std::string text = TempDir::Read(LocalFile());
    EXPECT_EQ(text.find("geheim"), std::string::npos) << text;
    const std::string line =
        "ExpCode=" + ConfigPelko::DigestToText(AccessCodeDigest("geheim")).utf8_string() + "\n";
    EXPECT_NE(text.find(line), std::string::npos) << text;
    // 8 characters for "ExpCode=", 128 for the digest and 1 for the line end.
    EXPECT_EQ(line.size(), 8u + 128u + 1u);
    // The stored digest must not be taken for a code and hashed a second time.
    EXPECT_EQ(Loaded()->m_rgl700ExpCode, AccessCodeDigest("geheim"));
}

TEST_F(ConfigPelkoTest, SettingsPathThatIsNoRegularFileIsNotRead)
{
    wxFileName::Mkdir(wxFileName(LocalFile()).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_EQ(::mkfifo(LocalFile().c_str(), 0600), 0);
    pelkotest::LogCapture log;
    // Opening a FIFO for reading waits until somebody writes to it, so the kind of file has to be
    // checked before opening. If that check were lost, the test would hang here instead of
    // failing.
    ConfigPelko* cfg = Loaded(); // would block on the FIFO
    EXPECT_TRUE(log.Contains("not a regular file"));
    EXPECT_EQ(cfg->GetLanguageIso639(), "de");
    ConfigPelko::Destroy();
}

// A settings file that cannot be read, a damaged one and an oversized one:
// one sentence each, the defaults, and nothing the file held is lost (the
// unreadable one is left alone, the others are kept beside a clean file).
TEST_F(ConfigPelkoTest, SettingsFileThatCannotBeUsedIsToldOnceAndLosesNothing)
{
    // The formula gives the same bytes, between 0 and 250, on every run, so a failure can be
    // repeated.
    std::string garbage;
    for (int i = 0; i < 4000; ++i)
        garbage += char((i * 7919 + 13) % 251);
    // Grows to just over 3 MiB. The group names contain the current length and are thus unique,
    // and each line is well formed, so nothing but the size is wrong with it.
    std::string huge;
    while (huge.size() <= 3 * (1 << 20))
        huge += "[Gruppe" + std::to_string(huge.size()) + "]\nSchluessel=Wert\n";
    // The field told is a part of the expected message; keptAside says whether the file moves to
    // the name with ".damaged".
    struct Case {
        const char* name;
        std::string bytes;
        mode_t mode;
        const char* told;
        bool keptAside;
    };
    const Case cases[] = {
        {"unreadable", "[Sprache]\nLang=en\n", 0000, "kann nicht gelesen werden", false},
        {"random bytes", garbage, 0600, "ist beschädigt", true},
        {"lines without '='", "[Sprache]\nLang=en\nkaputt\nnoch kaputter\n", 0600, "ist beschädigt", true},
        {"oversized", huge, 0600, "größer als", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutLocal(c.bytes);
        ASSERT_EQ(::chmod(LocalFile().c_str(), c.mode), 0);
        {
            // Root may read a file of mode 0000, in which case the unreadable case would simply
            // load. The object has to live through loading, saving and Destroy.
            const pelkotest::NoFileOverride noOverride;
            pelkotest::LogCapture log;
            ConfigPelko* cfg = Loaded();
            std::string all;
            for (const auto& entry : log.Entries())
                all += entry.text + "\n";
            EXPECT_EQ(log.CountAt(wxLOG_Error), 1u) << all;
            EXPECT_TRUE(log.Contains(c.told)) << all;
            EXPECT_TRUE(log.Contains("es gelten die Standardwerte"));
            EXPECT_EQ(cfg->GetLanguageIso639(), "de");
            // No retry prompt either: nothing is tried on a file left alone.
            pelkotest::ModalAnswers none;
            cfg->Save();
            ConfigPelko::Destroy();
        }
        const std::string kept = LocalFile() + ".damaged";
        if (c.keptAside) {
            // Compared inside EXPECT_TRUE so that a mismatch prints the short text and not
            // megabytes of file content.
            EXPECT_TRUE(TempDir::Read(kept) == c.bytes) << "the damaged file was not kept";
            pelkotest::LogCapture log;
            // The second start reads the file that replaced the damaged one: the user must not get
            // the same message again.
            EXPECT_EQ(Loaded()->GetLanguageIso639(), "de");
            EXPECT_EQ(log.CountAt(wxLOG_Error), 0u) << "the file written at exit is not clean";
            ConfigPelko::Destroy();
            ::unlink(kept.c_str());
        } else {
            EXPECT_TRUE(TempDir::Read(LocalFile()) == c.bytes) << "the unreadable file was written over";
            struct stat info {
            };
            ASSERT_EQ(::stat(LocalFile().c_str(), &info), 0);
            // The mode must still be 0000: a save would have left 0600 behind.
            EXPECT_EQ(info.st_mode & 07777, c.mode);
            EXPECT_FALSE(wxFileName::Exists(kept));
        }
        ::unlink(LocalFile().c_str());
    }
}
