// The export and import option dialogs of the translation memory: the
// languages offered by program language, the greyed language row, the
// options shown by file kind and counted only when shown and chosen.
#include "Rgl700/designations/UebersSpeicherDlg.h"
#include "Rgl700/designations/BDBSprachen.h"
#include "TempDir.h"
#include "common/ConfigPelko.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

namespace
{

// Gives each test its own configuration folder. The folders are set before ConfigPelko is created
// and reset after it is destroyed, so a test neither reads nor changes the user's own settings.
struct UebersSpeicherDlg : ::testing::Test {
    void SetUp() override
    {
        const std::string cfg = m_dir.Path("cfg");
        wxFileName::Mkdir(cfg);
        pelkotest::TempDir::Put(cfg + "/UseLocalCfg.ini", "");
        ConfigPelko::SetFolders({cfg, m_dir.Path("etc")});
        ConfigPelko::Create();
    }
    void TearDown() override
    {
        ConfigPelko::Destroy();
        ConfigPelko::SetFolders({});
    }
    pelkotest::TempDir m_dir;
};

TEST_F(UebersSpeicherDlg, ExportOffersTheOtherLanguagesAndGreysThemForTheWholeMemory)
{
    struct Case {
        const char* sprache;
        size_t anzahl;
        const char* erste;
    };
    // German as the program language is left out of its own list, which leaves eleven. Portuguese
    // is none of the twelve, so nothing drops out and German comes first.
    for (const Case& c : {Case{"de", 11, "Englisch"}, Case{"pt", 12, "Deutsch"}}) {
        ConfigPelko::Get()->SetLanguageIso639(c.sprache);
        UebersSpeicherExpDlg dlg(nullptr);
        dlg.Prepare();
        EXPECT_EQ(dlg.GetSprache()->GetCount(), c.anzahl) << c.sprache;
        EXPECT_EQ(dlg.GetSprache()->GetString(0), c.erste) << c.sprache;
        EXPECT_TRUE(dlg.GetEinzeln()->GetValue());
    }
    ConfigPelko::Get()->SetLanguageIso639("de");
    UebersSpeicherExpDlg dlg(nullptr);
    dlg.Prepare();
    dlg.GetSprache()->SetSelection(1); // Französisch
    // Set before the row is greyed, to show further down that greying keeps the choices.
    dlg.GetInklusive()->SetValue(true);
    dlg.GetGesamt()->SetValue(true);
    dlg.UpdateStates();
    EXPECT_FALSE(dlg.GetSprache()->IsEnabled());
    EXPECT_FALSE(dlg.GetInklusive()->IsEnabled());
    EXPECT_FALSE(dlg.GetSpracheLabel()->IsEnabled());
    // Neither of the two valid modes, so the checks below prove that GetResult has written it.
    int mode = -1;
    bool inklusive = false;
    BDBSprachListe sprachen;
    dlg.GetResult(mode, sprachen, inklusive);
    EXPECT_EQ(mode, 0);
    dlg.GetEinzeln()->SetValue(true);
    dlg.UpdateStates();
    EXPECT_TRUE(dlg.GetSprache()->IsEnabled());
    dlg.GetResult(mode, sprachen, inklusive);
    EXPECT_EQ(mode, 1);
    // Both the language and the tick come back as they were chosen before the row was greyed.
    EXPECT_EQ(sprachen.GetCode(sprachen.m_selected), "fr");
    EXPECT_TRUE(inklusive);
}

TEST_F(UebersSpeicherDlg, ImportShowsTheOptionsOfTheFileKind)
{
    UebersSpeicherImpDlg speicher(nullptr);
    speicher.ZeigeFuer(true);
    // The dialog itself is never shown. IsShown tells the option's own flag here, not whether it
    // can be seen on the screen.
    EXPECT_FALSE(speicher.GetUebersetzungen()->IsShown());
    EXPECT_TRUE(speicher.GetErsetzen()->IsShown());
    // For a memory file neither way of importing is preselected, so the user has to decide between
    // merging and replacing.
    EXPECT_FALSE(speicher.GetZusammenfuehren()->GetValue());
    EXPECT_FALSE(speicher.GetErsetzen()->GetValue());
    for (wxWindow* option :
         std::initializer_list<wxWindow*>{speicher.GetUebersetzungen(), speicher.GetKommentare(),
                                          speicher.GetZusammenfuehren(), speicher.GetErsetzen()})
        EXPECT_FALSE(UebersSpeicherImpDlg::Gewaehlt(option));

    UebersSpeicherImpDlg uebersetzer(nullptr);
    uebersetzer.ZeigeFuer(false);
    EXPECT_FALSE(uebersetzer.GetZusammenfuehren()->IsShown());
    // Translations are offered and already ticked for a translator file, while comments have to be
    // asked for.
    EXPECT_TRUE(UebersSpeicherImpDlg::Gewaehlt(uebersetzer.GetUebersetzungen()));
    EXPECT_FALSE(UebersSpeicherImpDlg::Gewaehlt(uebersetzer.GetKommentare()));
}

} // namespace
