// Bad project files and failed saves in the running program: the message
// the user reads first names the file and what is wrong, a file with a
// byte-order mark opens, values outside their ranges are told before they
// can be saved, and what killed saves left beside a project is cleared.
#include "NoFileOverride.h"
#include "ProgramDriver.h"
#include "ProgramJourney.h"
#include "TempDir.h"

#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/controller/RGL700.h"
#include "platform/ZoIpc.h"
#include "shell/AppPelko.h"
#include "shell/FrameApp.h"

#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using pelkotest::TempDir;
using programtest::ProgramDriver;

namespace
{

class BadFiles : public programtest::ProgramJourney
{
protected:
    void SetUp() override { m_project = TempDir::Read(PELKO_TEST_DATA_DIR "/anlage.pdw"); }
    void TearDown() override
    {
        while (d2aDocument* open = Current())
            Close(open);
    }

    static d2aDocumentCommandProcessor* Documents() { return TheDocviewGlobal->GetDocviewCommandProcessor(); }
    static d2aDocument* Current()
    {
        const d2aDocumentList& all = Documents()->GetDocuments();
        return all.empty() ? nullptr : all.back().Get();
    }

    std::string Put(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir.Path(name);
        TempDir::Put(path, bytes);
        return path;
    }
    // Dropped on the main window, as a user opens a file from the desktop.
    void OpenDropped(const std::string& path)
    {
        m_drive.DropFile(path);
        ProgramDriver::Settle(50);
    }
    void Run(int id)
    {
        Menu(id);
        ProgramDriver::Settle(50);
    }
    void Close(d2aDocument* document)
    {
        document->Modify(false);
        Run(CmdMenu_FileClose().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return Current() != document; })) << "the project stayed open";
    }
    // The message the user reads first: the first message box's text, or
    // without a box the last error logged in a row, which the log window
    // shows as its headline.
    std::string Headline(const pelkotest::LogCapture& log) const
    {
        if (!m_boxes.empty())
            return m_boxes.front();
        std::string last;
        for (const auto& entry : log.Entries())
            if (entry.level <= wxLOG_Error)
                last = entry.text;
        return last;
    }
    // Message boxes are read and answered with OK from inside their
    // running loop.
    void AnswerBoxes(pelkotest::ModalAnswers& answers, int count = 3)
    {
        m_boxes.clear();
        for (int i = 0; i < count; ++i)
            answers.Then([this](wxDialog* shown) {
                if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                    m_boxes.push_back((box->GetMessage() + " " + box->GetExtendedMessage()).utf8_string());
                else
                    m_boxes.push_back(shown->GetTitle().utf8_string());
                return int(wxID_OK);
            });
    }
    std::vector<std::string> m_boxes;

    std::string m_project;
};

TEST_F(BadFiles, ARefusedProjectIsToldByNameAndReason)
{
    const size_t cut = m_project.find("<rgl block=\"GeraeteEinst\">") + 10;
    const size_t line = size_t(std::count(m_project.begin(), m_project.begin() + cut, '\n')) + 1;
    std::string garbled = m_project;
    garbled.replace(cut, 1, "<<");
    struct Case {
        const char* name;
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {"cut short", Put("cut.pdw", m_project.substr(0, cut)),
         wxString::Format(wxGetTranslation("the file ends in the middle of line %d"), int(line))
             .utf8_string()},
        {"garbled", Put("garbled.pdw", garbled),
         wxString::Format(wxGetTranslation("the file is damaged in line %d"), int(line)).utf8_string()},
    };
    // Dropped on the window, and chosen in the file dialog of Datei >
    // Oeffnen: both ways tell the same.
    for (const bool chosen : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (chosen ? ", chosen in Oeffnen" : ", dropped"));
            pelkotest::LogCapture log;
            pelkotest::ModalAnswers answers;
            if (chosen) {
                answers.Then(pelkotest::ChooseFile(c.path));
                AnswerBoxes(answers);
                Run(CmdMenu_FileOpen().GetId());
            } else {
                AnswerBoxes(answers);
                OpenDropped(c.path);
            }
            EXPECT_EQ(Controller(), nullptr) << "a refused file was opened";
            const std::string headline = Headline(log);
            EXPECT_NE(headline.find(c.path), std::string::npos) << headline;
            EXPECT_NE(headline.find(c.reason), std::string::npos) << headline;
            EXPECT_EQ(headline.find("d2aDocumentCommandProcessor"), std::string::npos) << headline;
        }
}

// A library is no project: named to the program to open, in Datei >
// Oeffnen, as the argument of a fresh start or handed over by a second
// start, it opens nothing, and each time the user is told by name why.
TEST_F(BadFiles, ALibraryNamedToOpenIsToldByName)
{
    const std::string path =
        Put("Lueftung.lib", TempDir::Read(PELKO_TEST_DATA_DIR "/../../libraries/Lueftungssymbole.lib"));
    auto* app = dynamic_cast<AppPelko*>(wxTheApp);
    ASSERT_TRUE(app);
    wxArrayString named;
    named.Add(wxString::FromUTF8(path));
    const std::string why =
        wxGetTranslation(wxString::FromUTF8("Nur Pelko2 Zeichnungen (*.pdw) können so geöffnet werden."))
            .utf8_string();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"chosen in Oeffnen", [&] { Run(CmdMenu_FileOpen().GetId()); }},
        {"a fresh start's argument",
         [&] {
             app->AddPendingFiles(named);
             app->OpenCommandLineFiles();
         }},
        {"handed over by a second start",
         [&] {
             // What the running program's side of the conversation does
             // with the names a second start sends.
             static_cast<ZoIpcHost*>(app)->AddPendingFiles(named);
             auto* event = new wxCommandEvent(ZoEvtOpenFiles, ZoIdOpenFiles());
             event->ResumePropagation(wxEVENT_PROPAGATE_MAX);
             wxQueueEvent(m_drive.Frame().GetEventHandler(), event);
             ProgramDriver::Settle(50);
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        const size_t before = Documents()->GetDocuments().size();
        pelkotest::LogCapture log;
        {
            pelkotest::ModalAnswers answers;
            // The toolkit's chooser, given a file its filter does not
            // show, reports that no filter of its own is chosen.
            std::optional<pelkotest::ExpectAsserts> chooser;
            if (std::string(way) == "chosen in Oeffnen") {
                chooser.emplace();
                answers.Then(pelkotest::ChooseFile(path));
            }
            AnswerBoxes(answers);
            open();
            ProgramDriver::Settle(50);
            if (chooser) {
                for (const pelkotest::AssertRecord& record : chooser->Records())
                    EXPECT_NE(record.msg.find("bad filter index returned by gtk+"), std::string::npos)
                        << record.msg;
            }
        }
        EXPECT_EQ(Documents()->GetDocuments().size(), before) << "the library was opened as a document";
        EXPECT_EQ(Controller(), nullptr);
        const std::string headline = Headline(log);
        EXPECT_NE(headline.find(path), std::string::npos) << "not told: " << headline;
        EXPECT_NE(headline.find(why), std::string::npos) << headline;
    }
}

TEST_F(BadFiles, AProjectWithAByteOrderMarkOpens)
{
    const std::string path = Put("bom.pdw", "\xEF\xBB\xBF" + m_project);
    pelkotest::LogCapture log;
    pelkotest::ModalAnswers answers;
    AnswerBoxes(answers);
    OpenDropped(path);
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
    ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; })) << Headline(log);
    EXPECT_EQ(log.CountAt(wxLOG_Error), 0u) << Headline(log);
    Close(Current());
}

TEST_F(BadFiles, ValuesOutOfRangeAreToldOnceBeforeAnySave)
{
    std::string hostile = m_project;
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"\"Kontr\" val=\"500\"", "\"Kontr\" val=\"5\""},
          {"\"Hell\" val=\"1000\"", "\"Hell\" val=\"70000\""},
          {"\"DrZt\" val=\"3600\"", "\"DrZt\" val=\"-1\""}}) {
        const size_t at = hostile.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        hostile.replace(at, from.size(), to);
    }
    const std::string path = Put("hostile.pdw", hostile);
    {
        pelkotest::LogCapture log;
        pelkotest::ModalAnswers answers;
        AnswerBoxes(answers);
        OpenDropped(path);
        ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; }));
        std::vector<std::string> texts = m_boxes;
        for (const auto& entry : log.Entries())
            if (entry.level <= wxLOG_Warning)
                texts.push_back(entry.text);
        size_t told = 0;
        for (const std::string& text : texts)
            if (text.find(path) != std::string::npos &&
                text.find("3 Werte außerhalb ihrer Bereiche") != std::string::npos)
                ++told;
        EXPECT_EQ(told, 1u) << "the user was not told once, naming the file";
    }
    const r700GeraeteEinst& settings = *Controller()->GetGeraeteEinst();
    EXPECT_EQ(settings.m_Kontr.GetWert(), 450);
    EXPECT_EQ(settings.m_Hell.GetWert(), 1000);
    EXPECT_EQ(settings.m_DrZt.GetWert(), 60);
    EXPECT_TRUE(TempDir::Read(path) == hostile) << "the file was changed before the user saved";
    Close(Current());

    // The program's own file tells nothing.
    pelkotest::LogCapture log;
    pelkotest::ModalAnswers answers;
    AnswerBoxes(answers);
    OpenDropped(Put("good.pdw", m_project));
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
    ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; }));
    EXPECT_EQ(log.CountAt(wxLOG_Warning) + log.CountAt(wxLOG_Error), 0u) << log.Entries().front().text;
    Close(Current());
}

TEST_F(BadFiles, AFailedSaveSaysWhyAndKeepsTheFile)
{
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.Path("closed")));
    const std::string path = Put("closed/p.pdw", m_project);
    {
        pelkotest::ModalAnswers answers;
        AnswerBoxes(answers);
        OpenDropped(path);
    }
    ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; }));
    struct Case {
        const char* name;
        std::function<std::function<void()>()> limit; // returns what undoes it
        int reason;                                   // the system's error, in the user's language
    };
    const std::string folder = m_dir.Path("closed");
    const Case cases[] = {
        {"disk full",
         [&] {
             auto limit = std::make_shared<programtest::FileSizeLimit>(4096);
             return [limit]() mutable { limit.reset(); };
         },
         EFBIG},
        {"no permission",
         [&] {
             ::chmod(folder.c_str(), 0555);
             auto modes = std::make_shared<pelkotest::NoFileOverride>();
             return [modes, folder]() mutable {
                 modes.reset();
                 ::chmod(folder.c_str(), 0755);
             };
         },
         EACCES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Current()->Modify(true);
        pelkotest::LogCapture log;
        pelkotest::ModalAnswers answers;
        AnswerBoxes(answers);
        std::function<void()> undo = c.limit();
        Run(CmdMenu_FileSave().GetId());
        undo();
        const std::string headline = Headline(log);
        EXPECT_NE(headline.find("Die Datei " + path + " konnte nicht gespeichert werden."), std::string::npos)
            << headline;
        EXPECT_NE(headline.find(std::strerror(c.reason)), std::string::npos) << headline;
        EXPECT_TRUE(TempDir::Read(path) == m_project) << "the failed save changed the file";
    }
    wxArrayString left;
    wxDir::GetAllFiles(folder, &left, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(left.size(), 1u) << wxJoin(left, ' ').utf8_string();
}

// A killed save leaves its temporary file beside the project; opening or
// saving the project clears those from before the program started, unless
// a running save still holds one.
TEST_F(BadFiles, LeftoversOfKilledSavesAreCleared)
{
    const std::string path = Put("p.pdw", m_project);
    const auto leftover = [&](const std::string& name, bool old) {
        const std::string file = Put(name, m_project.substr(0, 1000));
        if (old) {
            utimbuf times{};
            times.actime = times.modtime = ::time(nullptr) - 3600;
            ::utime(file.c_str(), &times);
        }
        return file;
    };
    const std::string killed = leftover(".p.pdw.Ab12Cd", true);
    const std::string saving = leftover(".p.pdw.Zz99Yy", true);
    const std::string fresh = leftover(".p.pdw.Qq11Rr", false);
    const std::string other = leftover(".q.pdw.Ab12Cd", true);
    const std::string unlike = leftover(".p.pdw.Ab12Cd.kept", true);
    // Another instance's save under way holds its file's lock.
    const int held = ::open(saving.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    pelkotest::ModalAnswers answers;
    AnswerBoxes(answers);
    OpenDropped(path);
    ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; }));
    EXPECT_FALSE(wxFileName::Exists(killed));
    for (const std::string& kept : {saving, fresh, other, unlike})
        EXPECT_TRUE(wxFileName::Exists(kept)) << kept;

    ::close(held);
    leftover(".p.pdw.Ab12Cd", true);
    Current()->Modify(true);
    Run(CmdMenu_FileSave().GetId());
    EXPECT_FALSE(wxFileName::Exists(killed));
    EXPECT_FALSE(wxFileName::Exists(saving));
    EXPECT_TRUE(wxFileName::Exists(fresh));
}

} // namespace
