#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <clocale>
#include <cstdlib>

namespace pelkotest {

namespace {
ExpectAsserts*& CurrentExpect()
{
    static ExpectAsserts* current = nullptr;
    return current;
}
}  // namespace

// Called by the test main's assertion handler.
void RecordAssert(AssertRecord rec)
{
    if (ExpectAsserts* expect = CurrentExpect()) {
        expect->Add(std::move(rec));
        return;
    }
    ADD_FAILURE_AT(rec.file.c_str(), rec.line)
        << "unexpected assertion in " << rec.func << ": " << rec.cond << " - " << rec.msg;
}

ExpectAsserts::ExpectAsserts() : m_outer(CurrentExpect()) { CurrentExpect() = this; }

ExpectAsserts::~ExpectAsserts() { CurrentExpect() = m_outer; }

bool ExpectAsserts::Saw(const std::string& msg) const
{
    for (const auto& rec : m_records)
        if (rec.msg == msg)
            return true;
    return false;
}

LogCapture::LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}

LogCapture::~LogCapture() { wxLog::SetActiveTarget(m_previous); }

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    m_entries.push_back({level, msg.utf8_string()});
}

bool LogCapture::Contains(const std::string& fragment) const
{
    for (const auto& e : m_entries)
        if (e.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

size_t LogCapture::CountAt(wxLogLevel level) const
{
    size_t n = 0;
    for (const auto& e : m_entries)
        n += e.level == level;
    return n;
}

ModalAnswers::ModalAnswers() { Register(); }

ModalAnswers::~ModalAnswers() { Unregister(); }

ModalAnswers& ModalAnswers::Then(Answer answer)
{
    m_answers.push_back(std::move(answer));
    return *this;
}

ModalAnswers& ModalAnswers::Then(int returnId)
{
    return Then([returnId](wxDialog*) { return returnId; });
}

int ModalAnswers::Enter(wxDialog* dialog)
{
    ++m_shown;
    std::string title = dialog ? dialog->GetTitle().utf8_string() : std::string();
    if (title.empty() && dialog)
        title = wxString(dialog->GetClassInfo()->GetClassName()).utf8_string();
    m_titles.push_back(title);
    SaveDialogShot(dialog);
    if (m_answers.empty()) {
        ADD_FAILURE() << "modal dialog \"" << title << "\" shown with no answer prepared";
        return wxID_CANCEL;
    }
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer(dialog);
}

void ModalAnswers::Exit(wxDialog*) {}

// With PELKO_DIALOG_SHOTS naming a folder, every answered dialog is shown for
// a moment and photographed there, so that a developer can look at what the
// tests drive without clicking through the program.
void ModalAnswers::SaveDialogShot(wxDialog* dialog)
{
    const char* folder = std::getenv("PELKO_DIALOG_SHOTS");
    if (!dialog || !folder || !*folder)
        return;
    dialog->Show();
    dialog->Raise();
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    const wxRect rect = dialog->GetScreenRect();
    wxBitmap shot(rect.GetWidth(), rect.GetHeight());
    {
        wxScreenDC screen;
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetX(), rect.GetY());
    }
    dialog->Hide();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    wxString name = test ? wxString::Format("%s.%s-%zu", test->test_suite_name(), test->name(), m_shown)
                         : wxString::Format("dialog-%zu", m_shown);
    name.Replace("/", "_");
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    shot.SaveFile(wxFileName(folder, name, "png").GetFullPath(), wxBITMAP_TYPE_PNG);
}

std::string DataDir()
{
#ifdef PELKO_TEST_DATA_DIR
    return PELKO_TEST_DATA_DIR;
#else
    return "tests/data";
#endif
}

bool WithLocale(const char* name, const std::function<void()>& fn)
{
    std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, name))
        return false;
    fn();
    std::setlocale(LC_ALL, previous.c_str());
    return true;
}

}  // namespace pelkotest
