// The toolkit's own questions inside its file chooser (replace a file that
// exists, a folder that does not exist) answered by the user's keys while
// the clipboard holds the program's elements, another program's text or
// nothing: they draw and take the keys, and what the user answered is done.
// The program once froze there: the paste entries asked the clipboard at
// every idle time and waited for its owner in a loop that let only
// clipboard events through, and the chooser's question ran inside it.
#include "ProgramJourney.h"
#include "ChooserUser.h"
#include "ForeignClipboard.h"
#include "UserKeys.h"

#include "libraries/AuiNotebookPrjBib.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "shell/FrameApp.h"

#include <wx/clipbrd.h>
#include <wx/filedlg.h>

#include <cctype>

namespace programtest
{
namespace
{

using pelkotest::UserKeys;

enum class Clip { Element, ForeignText, Nothing };

std::string ClipName(Clip clip)
{
    switch (clip) {
    case Clip::Element:
        return "an element of the program";
    case Clip::ForeignText:
        return "a text of another program";
    case Clip::Nothing:
        return "nothing";
    }
    return "?";
}

} // namespace

class NativeQuestions : public ProgramJourney, public ::testing::WithParamInterface<Clip>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(NewProject());
        switch (GetParam()) {
        case Clip::Element:
            ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", Middle().m_x, Middle().m_y));
            m_drive.AwaitClickOfItsOwn();
            m_drive.ClickAt(Middle().m_x, Middle().m_y);
            Menu(wxID_COPY);
            break;
        case Clip::ForeignText:
            m_foreign = std::make_unique<pelkotest::ForeignClipboard>("Heizkreis 1");
            ASSERT_TRUE(m_foreign->Owns());
            break;
        case Clip::Nothing:
            if (wxTheClipboard->Open()) {
                wxTheClipboard->Clear();
                wxTheClipboard->Close();
            }
            break;
        }
        // The paste entries have seen the clipboard at least once.
        ProgramDriver::Settle(50);
    }
    void TearDown() override
    {
        CloseProjectUnsaved();
        m_foreign.reset();
    }

    // The file dialog the next command shows gets path typed into its name
    // field and Return; the user then answers what the chooser asks with the
    // key (ChooserUser).
    void TypeIntoChooser(pelkotest::ModalAnswers& answers, const std::string& path, int key)
    {
        answers.Then([this, path, key](wxDialog* shown) {
            shown->CallAfter([this, shown, path, key] {
                EXPECT_TRUE(dynamic_cast<wxFileDialog*>(shown)) << "another dialog came: " << shown->GetTitle();
                ProgramDriver::Settle(20);
                UserKeys::Press('A', wxMOD_CONTROL);
                UserKeys::Type(wxString::FromUTF8(path));
                m_user = std::make_unique<ChooserUser>(*shown, key);
                UserKeys::Strike(WXK_RETURN);
            });
            return int(wxID_NONE);
        });
        // The chooser asks the hooks once more as its loop starts; it then
        // runs and the keys above drive it.
        answers.Then(wxID_NONE);
    }
    // The command's chooser driven to its end; whether it asked and whether
    // the program froze at the question.
    void Await(pelkotest::ModalAnswers& answers)
    {
        ProgramDriver::Until([&] { return answers.Remaining() == 0 && m_user && !m_user->IsRunning(); }, 30000);
        ProgramDriver::Settle(20);
        ASSERT_TRUE(m_user);
        EXPECT_TRUE(m_user->Came()) << "the chooser asked nothing";
        EXPECT_FALSE(m_user->Froze()) << "the chooser's question took no key: the program froze";
    }

    std::unique_ptr<ChooserUser> m_user;
    std::unique_ptr<pelkotest::ForeignClipboard> m_foreign;
};

// Speichern unter onto a project that exists: Ersetzen writes the project
// over it, Abbrechen leaves it and the chooser open to be cancelled.
TEST_P(NativeQuestions, SaveAsOverAnExistingProject)
{
    const std::string path = m_dir.Path("vorhanden.pdw");
    const std::string old = "<pelko>old</pelko>\n";
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "Ersetzen" : "Abbrechen");
        std::ofstream(path) << old;
        pelkotest::ModalAnswers answers;
        TypeIntoChooser(answers, path, replace ? WXK_RETURN : WXK_ESCAPE);
        Menu(CmdMenu_FileSaveAs().GetId());
        Await(answers);
        if (replace && !m_user->Froze()) {
            EXPECT_NE(pelkotest::TempDir::Read(path).find("classname=\"ZoDocument\""), std::string::npos)
                << "the project was not written over the file";
        } else {
            EXPECT_EQ(pelkotest::TempDir::Read(path), old);
        }
    }
}

// The function data of F7 onto a file that exists, replaced.
TEST_P(NativeQuestions, FunctionDataOverAnExistingFile)
{
    const std::string path = m_dir.Path("vorhanden.dat");
    std::ofstream(path) << "alt\n";
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog* shown) {
        shown->CallAfter([shown] { shown->EndModal(wxID_OK); });
        return int(wxID_NONE);
    });
    TypeIntoChooser(answers, path, WXK_RETURN);
    m_drive.Frame().Raise();
    m_drive.Key(WXK_F7);
    Await(answers);
    if (!m_user->Froze()) {
        EXPECT_NE(pelkotest::TempDir::Read(path), "alt\n") << "the function data were not written over the file";
    }
}

// A library of the panel exported onto a library file that exists, replaced.
TEST_P(NativeQuestions, LibraryExportOverAnExistingLibrary)
{
    ZoDocument* project = ZoDocument::GetCurrent();
    ASSERT_TRUE(ShowProjectPage("Hydraulik", ZoGetOutsideWorldDrawing(project)));
    ASSERT_TRUE(m_drive.ClickTreeItem("Hydrauliksymbole"));
    const std::string path = m_dir.Path("vorhanden.lib");
    std::ofstream(path) << "alt\n";
    pelkotest::ModalAnswers answers;
    TypeIntoChooser(answers, path, WXK_RETURN);
    BibliothekenPanel* panel = BibliothekenPanel::Get();
    ASSERT_TRUE(panel);
    wxCommandEvent exportCommand(wxEVT_MENU, ID_BIB_EXPORT);
    panel->GetEventHandler()->ProcessEvent(exportCommand);
    Await(answers);
    if (!m_user->Froze()) {
        EXPECT_NE(pelkotest::TempDir::Read(path), "alt\n") << "the library was not written over the file";
    }
}

// A folder typed that does not exist: the chooser's message is closed with
// Return, the chooser cancelled, nothing written.
TEST_P(NativeQuestions, ATypedFolderThatDoesNotExist)
{
    const std::string path = m_dir.Path("fehlt/neu.pdw");
    pelkotest::ModalAnswers answers;
    TypeIntoChooser(answers, path, WXK_RETURN);
    Menu(CmdMenu_FileSaveAs().GetId());
    Await(answers);
    EXPECT_FALSE(wxFileName::Exists(path));
}

INSTANTIATE_TEST_SUITE_P(Clipboard, NativeQuestions, ::testing::Values(Clip::Element, Clip::ForeignText, Clip::Nothing),
                         [](const ::testing::TestParamInfo<Clip>& info) {
                             std::string name = ClipName(info.param);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace programtest
