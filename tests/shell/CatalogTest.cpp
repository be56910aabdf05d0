/*
 * Loads the message catalogs from a temporary folder and checks which message boxes appear and
 * which translations hold afterwards. The fixture copies two built catalogs into the folder and
 * installs an empty set of translations; MessagesFor then loads one language and returns the texts
 * of the boxes shown. The message locale and LANGUAGE belong to the whole process, so they are
 * noted when the fixture is built and put back when it is torn down.
 */
#include "TempDir.h"
#include "TestSupport.h"
#include "shell/AppPelko.h"

#include <clocale>

#include <gtest/gtest.h>
#include <libintl.h>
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
        // The new object replaces the current translations and is owned by wx from here on;
        // setting null in TearDown deletes it.
        wxTranslations::Set(new wxTranslations);
    }
    // Loading catalogs sets the message locale of the process, which other
    // tests must not inherit.
    void TearDown() override
    {
        wxTranslations::Set(nullptr);
        std::setlocale(LC_MESSAGES, m_messages.c_str());
        // An empty value stands for a variable that was not set, so it is removed again and not
        // left behind as an empty one.
        m_language.empty() ? wxUnsetEnv("LANGUAGE") : wxSetEnv("LANGUAGE", m_language);
    }

    std::vector<std::string> MessagesFor(int language)
    {
        std::vector<std::string> messages;
        ModalAnswers answers;
        // Three answers are queued because the French case shows three boxes; the other languages
        // may leave some unused.
        for (int i = 0; i < 3; ++i)
            answers.Then([&](wxDialog* dialog) {
                messages.push_back(static_cast<wxMessageDialog*>(dialog)->GetMessage().utf8_string());
                return wxID_OK;
            });
        ZoLoadCatalogs(language, m_dir.Path());
        return messages;
    }

    TempDir m_dir;
    // With a null locale setlocale changes nothing and returns the current name. The string copies
    // it, as later calls may overwrite the buffer.
    const std::string m_messages = std::setlocale(LC_MESSAGES, nullptr);
    const wxString m_language = wxGetenv("LANGUAGE");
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
    EXPECT_EQ(messages[2],
              "Language file 'pelko2' couldn't be loaded.\nMaybe not all required components are "
              "installed.");
}

// The toolkit's own labels (the stock buttons, those of message boxes) come
// from its catalogs through the message locale: they follow the chosen
// language, whatever the system's.
TEST_F(CatalogTest, TheToolkitsButtonsSpeakTheChosenLanguage)
{
    // System and chosen language differ in both cases, so a label that followed the system would
    // be caught.
    struct Case {
        const char* system;
        int language;
        const char* cancel;
    } const cases[] = {{"C", wxLANGUAGE_GERMAN, "_Abbrechen"},
                       {"de_DE.UTF-8", wxLANGUAGE_ENGLISH, "_Cancel"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(std::setlocale(LC_MESSAGES, c.system)) << c.system << " is not installed";
        MessagesFor(c.language);
        EXPECT_STREQ(dgettext("gtk30", "_Cancel"), c.cancel) << "system " << c.system;
    }
}

} // namespace
