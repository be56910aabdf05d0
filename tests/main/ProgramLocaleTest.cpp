// The German program shows its texts whole whatever locale the user starts
// it in: under C (whose codeset is ASCII), C.UTF-8, de_DE.UTF-8,
// en_US.UTF-8 and de_DE.ISO-8859-1 the menu rows, the tabs, the rows and
// the buttons with an umlaut or ß read as they are written, the menu rows
// are reached by the keyboard, numbers have the locale's decimal mark and
// the file kept in the locale's encoding is written in it. The run in this process is the one under C.UTF-8;
// it starts the test again as a program of its own under each other locale.
#include "GestureJourney.h"
#include "ShownTexts.h"

#include "codec/DokuTextFile.h"
#include "dialogs/DialogStyle.h"
#include "project/ZoPageSetup.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include <wx/dialog.h>
#include <wx/menu.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace
{

using programtest::ProgramDriver;

// Set in the runs under the other locales.
constexpr char LocaleRun[] = "PELKO_LOCALE_RUN";
// The room controller with M-Bus, type 3 of the new-project dialog.
constexpr int LocaleRunDevice = 3;

wxString Utf8(const char* text)
{
    // Written as it stands, not through the conversion under test.
    return wxString::FromUTF8(text);
}

class ProgramLocale : public programtest::GestureJourney
{
protected:
    static const char* Locale()
    {
        const char* chosen = std::getenv("PELKO_TEST_LOCALE");
        return chosen && *chosen ? chosen : "C.UTF-8";
    }
    static std::string Joined(const std::vector<std::string>& texts)
    {
        std::string joined;
        for (const std::string& text : texts)
            joined += " \"" + text + "\"";
        return joined;
    }
    // Whether the window's labels hold the texts expected; a failure names
    // the missing ones and what the window shows.
    static void ExpectHolds(wxWindow& window, const char* what, const std::vector<const char*>& expected)
    {
        std::vector<std::string> missing;
        const std::vector<wxString> shown = programtest::ShownLabels(&window);
        for (const char* text : expected)
            if (std::find(shown.begin(), shown.end(), Utf8(text)) == shown.end())
                missing.emplace_back(text);
        std::vector<std::string> all;
        for (const wxString& label : shown)
            all.push_back(label.utf8_string());
        EXPECT_TRUE(missing.empty()) << what << " lacks" << Joined(missing) << "; it shows" << Joined(all);
    }
    // The answer that looks at the dialog in its loop, then cancels it.
    static pelkotest::ModalAnswers::Answer Holds(const char* what, std::vector<const char*> expected)
    {
        return Driven([what, expected](wxDialog& dialog) {
            ExpectHolds(dialog, what, expected);
            dialog.EndModal(wxID_CANCEL);
        });
    }

    // Every row of the menu bar has its text, and the rows named are there.
    void MenuRows()
    {
        wxMenuBar* bar = m_drive.Frame().GetMenuBar();
        ASSERT_TRUE(bar);
        std::vector<std::string> blank;
        const std::function<void(wxMenu&, const std::string&)> walk = [&](wxMenu& menu,
                                                                          const std::string& path) {
            for (wxMenuItem* item : menu.GetMenuItems()) {
                if (item->IsSeparator())
                    continue;
                const std::string label = item->GetItemLabelText().utf8_string();
                if (label.empty())
                    blank.push_back(path + " > row " + std::to_string(item->GetId()));
                if (wxMenu* sub = item->GetSubMenu())
                    walk(*sub, path + " > " + label);
            }
        };
        for (size_t i = 0; i < bar->GetMenuCount(); ++i)
            walk(*bar->GetMenu(i), bar->GetMenuLabelText(i).utf8_string());
        EXPECT_TRUE(blank.empty()) << "menu rows without text:" << Joined(blank);
        std::vector<std::string> missing;
        const std::vector<wxString> shown = programtest::ShownLabels(bar);
        for (const char* text : {"Zuletzt geöffnete Dateien", "Löschen", "Einfügen als CAN-Eingänge"})
            if (std::find(shown.begin(), shown.end(), Utf8(text)) == shown.end())
                missing.emplace_back(text);
        EXPECT_TRUE(missing.empty()) << "the menus lack" << Joined(missing);
    }

    // In the runs under C.UTF-8 only: each other locale's run passes.
    void RunUnderOtherLocales(const char* test)
    {
        if (std::getenv(LocaleRun))
            return;
        for (const char* locale : {"C", "de_DE.UTF-8", "en_US.UTF-8", "de_DE.ISO-8859-1"}) {
            SCOPED_TRACE(std::string("under ") + locale);
            const std::string dir = m_dir.Path(std::string("locale-") + locale);
            ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
            const std::string log = dir + "/run.log";
            const pid_t child = ProgramDriver::StartSelf(test, LocaleRun, dir, log,
                                                         {std::string("PELKO_TEST_LOCALE=") + locale});
            ASSERT_GT(child, 0);
            int status = -1;
            const bool ended = ProgramDriver::AwaitEnd(child, status);
            const std::string output = pelkotest::TempDir::Read(log);
            EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "the run under " << locale << " failed:\n"
                << output;
            // The toolkit's complaint of a menu row left without a text,
            // written before the first test by the program's own handler.
            EXPECT_EQ(output.find("empty label"), std::string::npos) << output;
        }
    }
};

} // namespace

TEST_F(ProgramLocale, TextsShowWholeAndMenuRowsAreReachedByKeys)
{
    SCOPED_TRACE(std::string("under ") + Locale());
    m_drive.Frame().Raise();
    MenuRows();

    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoNewDocumentDialog>(
            answers,
            [](ZoNewDocumentDialog& dialog) {
                ExpectHolds(dialog, "the new-project dialog", {"Gerätetyp:"});
                dialog.SetSelDevType(LocaleRunDevice);
            },
            wxID_OK);
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileNew().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] {
            return Device() && m_drive.Part() && m_drive.Part()->GetDrawing() == Device()->GetDrawing() &&
                   m_drive.Part()->GetDisplayWindow()->IsShownOnScreen();
        }));
    }
    {
        pelkotest::ModalAnswers answers;
        answers.Then(Driven([](wxDialog& dialog) {
            ExpectHolds(dialog, "the page setup", {"Zeichenfläche", "Kopfzeile", "Fußzeile"});
            // Numbers still follow the locale: 7 mm, the left margin of a
            // new drawing, with the locale's decimal mark.
            auto* setup = dynamic_cast<ZoPageSetupDialog*>(&dialog);
            ASSERT_TRUE(setup) << "another dialog came: " << dialog.GetTitle();
            const bool comma = std::string(Locale()).rfind("de_DE", 0) == 0;
            EXPECT_EQ(setup->GetField(ZoPageSetupDialog::ID_MARGIN_LEFT)->GetValue(), comma ? "7,0" : "7.0");
            dialog.EndModal(wxID_CANCEL);
        }));
        Menu(CmdMenu_ZoPrintSetup().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return answers.Shown() == 1; }));
    }

    d2aCanvasObject* input = PlaceEntry("M-Bus Eingang", Middle());
    ASSERT_TRUE(input);
    EXPECT_EQ(
        DoubleClickAnswered(CentreOf(*input),
                            Holds("the M-Bus input's dialog",
                                  {"Gerät", "Messgröße", "Parameter übernehmen, aber Eingang nicht zuweisen",
                                   "Parameter übernehmen und Eingang zuweisen"})),
        1u);
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickAt(CentreOf(*input).m_x, CentreOf(*input).m_y));
    ProgramDriver::Settle(10);
    {
        pelkotest::ModalAnswers answers;
        answers.Then(Driven([](wxDialog& dialog) {
            // Of the chosen objects or of the new ones, as the title says.
            EXPECT_TRUE(dialog.GetTitle().EndsWith(Utf8("Linie und Füllung"))) << dialog.GetTitle();
            ExpectHolds(dialog, "the line and fill",
                        {"Linie", "Füllung", "Strichstärke (mm):", "Abschlüsse:"});
            dialog.EndModal(wxID_CANCEL);
        }));
        Menu(CmdMenu_Selected_SetExtStyle().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return answers.Shown() == 1; }));
    }

    // Bearbeiten > Löschen by the keys, the input chosen.
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickAt(CentreOf(*input).m_x, CentreOf(*input).m_y));
    ProgramDriver::Settle(10);
    const wxMenuBar* bar = m_drive.Frame().GetMenuBar();
    const int edit = bar->FindMenu(Utf8("Bearbeiten"));
    ASSERT_NE(edit, wxNOT_FOUND);
    EXPECT_TRUE(ChooseByKeys(size_t(edit), CmdMenu_Selected_Delete().GetId()))
        << "the arrow keys did not reach Bearbeiten > Löschen";
    EXPECT_TRUE(ProgramDriver::Until([&] { return !OnDrawing(input); }, 2000))
        << "Bearbeiten > Löschen left the chosen input";
    m_drive.Shot(std::string("locale-") + Locale());
    CloseDeviceProject();

    // The documentation's plain text file is in the locale's encoding,
    // Latin-1 for the C locale's ASCII.
    const std::string path = m_dir.Path("doku.txt");
    DokuTextFile doku(path, DokuTextFile::FormatText);
    doku.AddText(0, Utf8("Größe"));
    ASSERT_TRUE(doku.Write());
    const bool latin1 =
        std::string(Locale()) == "C" || std::string(Locale()).find("ISO-8859-1") != std::string::npos;
    EXPECT_EQ(pelkotest::TempDir::Read(path), latin1 ? "Gr\xF6\xDF"
                                                       "e\r\n"
                                                     : "Gr\xC3\xB6\xC3\x9F"
                                                       "e\r\n");

    RunUnderOtherLocales("ProgramLocale.TextsShowWholeAndMenuRowsAreReachedByKeys");
}
