#include "shell/AppPelko.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

using pelkotest::ModalAnswers;
using pelkotest::TempDir;

namespace
{

// A catalog folder with our English program texts and German framework
// texts, and no catalog of the GUI library.
class CatalogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const wxString built = wxFileName(PELKO_PROGRAM).GetPath() + "/share/locale/";
        for (const char* file : {"en/LC_MESSAGES/pelko2.mo", "de/LC_MESSAGES/derav2a.mo"}) {
            const wxFileName target(m_dir.Path(file));
            wxFileName::Mkdir(target.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            ASSERT_TRUE(wxCopyFile(built + file, target.GetFullPath()));
        }
        wxTranslations::Set(new wxTranslations);
    }
    void TearDown() override { wxTranslations::Set(nullptr); }

    std::vector<std::string> MessagesFor(int language)
    {
        std::vector<std::string> messages;
        ModalAnswers answers;
        for (int i = 0; i < 3; ++i)
            answers.Then([&](wxDialog* dialog) {
                messages.push_back(static_cast<wxMessageDialog*>(dialog)->GetMessage().utf8_string());
                return wxID_OK;
            });
        ZoLoadCatalogs(language, m_dir.Path());
        return messages;
    }

    TempDir m_dir;
};

TEST_F(CatalogTest, EnglishWithoutTheLibraryCatalogShowsNoMessage)
{
    EXPECT_TRUE(MessagesFor(wxLANGUAGE_ENGLISH).empty());
    EXPECT_EQ(wxGetTranslation("Einstellungen"), "Settings");
}

TEST_F(CatalogTest, GermanWithoutTheLibraryCatalogShowsItsMessage)
{
    EXPECT_EQ(MessagesFor(wxLANGUAGE_GERMAN),
              (std::vector<std::string>{"Language file 'wxstd' couldn't be loaded.\nMaybe not all required "
                                        "components are installed."}));
    EXPECT_EQ(wxGetTranslation("Einstellungen"), "Einstellungen");
}

TEST_F(CatalogTest, AMissingProgramCatalogIsReportedWhateverTheLanguage)
{
    const std::vector<std::string> messages = MessagesFor(wxLANGUAGE_FRENCH);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2], "Language file 'pelko2' couldn't be loaded.\nMaybe not all required components are "
                           "installed.");
}

} // namespace
