#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>
#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/timer.h>

#include <dlfcn.h>
#include <memory>
#include <set>

#include <clocale>
#include <cstdio>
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

namespace
{

// The dialogs the hook saw enter their modal loop and not yet leave it.
std::set<const wxDialog*>& DialogsInLoop()
{
    static std::set<const wxDialog*> dialogs;
    return dialogs;
}

// The dialog that a ModalAnswers took last, also one answered at once.
const wxDialog*& LastTaken()
{
    static const wxDialog* dialog = nullptr;
    return dialog;
}

// The toolkit's own message box runs the toolkit's loop, not the dialog's.
bool IsNativeMessageBox(const wxDialog* dialog)
{
    return dynamic_cast<const wxMessageDialog*>(dialog) != nullptr;
}

// The toolkit's choosers take their answer from their own widgets; their
// answers serve them from the hook (and run the loop as they need it).
bool IsNativeChooser(const wxDialog* dialog)
{
    return wxDynamicCast(dialog, wxFileDialog) || wxDynamicCast(dialog, wxDirDialog) ||
           wxDynamicCast(dialog, wxColourDialog) || wxDynamicCast(dialog, wxFontDialog) ||
           wxDynamicCast(dialog, wxPrintDialogBase) || wxDynamicCast(dialog, wxPageSetupDialogBase);
}

// Gives a message box the response of one of its buttons; found at run time,
// so that the tests need no toolkit headers of their own.
void Respond(void* box, int response)
{
    using Response = void (*)(void*, int);
    static const auto respond = reinterpret_cast<Response>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
    if (respond && box)
        respond(box, response);
}

// The toolkit's response of a message box's answer (its GtkResponseType).
int ResponseOf(int id)
{
    switch (id) {
    case wxID_YES:
    case wxYES:
        return -8;
    case wxID_NO:
    case wxNO:
        return -9;
    case wxID_OK:
    case wxOK:
        return -5;
    case wxID_HELP:
    case wxHELP:
        return -11;
    case wxID_CANCEL:
    case wxCANCEL:
        return -6;
    default:
        ADD_FAILURE() << "a message box has no answer " << id;
        return -6;
    }
}

} // namespace

class InLoopAnswer : public wxTimer
{
public:
    InLoopAnswer(wxDialog* dialog, ModalAnswers::Answer answer)
        : m_dialog(dialog), m_answer(std::move(answer))
    {
        wxTheApp->Bind(wxEVT_IDLE, &InLoopAnswer::OnIdle, this);
        Start(20);
    }
    ~InLoopAnswer() override { wxTheApp->Unbind(wxEVT_IDLE, &InLoopAnswer::OnIdle, this); }

    const wxDialog* Dialog() const { return m_dialog; }

    void Notify() override
    {
        ++m_ticks;
        if (m_ticks < 4 || m_idles < 2 || !InModalLoop(m_dialog))
            return;
        Stop();
        const int id = m_answer ? m_answer(m_dialog) : int(wxID_CANCEL);
        if (id != wxID_NONE)
            EndShownDialog(m_dialog, id);
    }

private:
    void OnIdle(wxIdleEvent& event)
    {
        ++m_idles;
        event.Skip();
    }

    wxDialog* m_dialog;
    ModalAnswers::Answer m_answer;
    int m_ticks = 0, m_idles = 0;
};


bool InModalLoop(const wxDialog* dialog)
{
    if (!dialog || !DialogsInLoop().count(dialog))
        return false;
    if (IsNativeMessageBox(dialog))
        return dialog->GetHandle() != nullptr;
    return dialog->IsModal();
}

bool EndShownDialog(wxDialog* dialog, int id)
{
    if (!InModalLoop(dialog))
        return false;
    if (IsNativeMessageBox(dialog)) {
        // The box's button of that answer, as a click on it gives it. (A
        // click of the real pointer depends on where the pointer and the
        // keyboard focus are on a display without a window manager; the
        // program's own test clicks and types for real.)
        Respond(dialog->GetHandle(), ResponseOf(id));
        return true;
    }
    dialog->EndModal(id);
    return true;
}

namespace
{

// Asked after every ModalAnswers: a dialog that none of them took runs its
// loop until somebody ends it, so that the test waits for its bound. What
// the dialog says goes to stderr first, to tell why the test hangs.
class UnansweredDialogReport : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (!dialog || DialogsInLoop().count(dialog) || LastTaken() == dialog)
            return wxID_NONE;
        wxString text = dialog->GetTitle();
        if (const auto* box = dynamic_cast<const wxMessageDialog*>(dialog))
            text += ": " + box->GetMessage() + " " + box->GetExtendedMessage();
        std::fprintf(stderr, "[ DIALOG   ] %s \"%s\" shown with no answer prepared (unless the test ends it)\n",
                     wxString(dialog->GetClassInfo()->GetClassName()).utf8_string().c_str(),
                     text.utf8_string().c_str());
        std::fflush(stderr);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

void ReportUnansweredDialogs()
{
    static UnansweredDialogReport report;
    static bool registered = false;
    if (!registered)
        report.Register();
    registered = true;
}

ModalAnswers::ModalAnswers() { Register(); }

ModalAnswers::~ModalAnswers()
{
    Unregister();
}

ModalAnswers& ModalAnswers::Then(Answer answer)
{
    m_answers.push_back({std::move(answer), false, false});
    return *this;
}

ModalAnswers& ModalAnswers::Then(int returnId)
{
    Entry entry{[returnId](wxDialog*) { return returnId; }, false, returnId == wxID_NONE};
    m_answers.push_back(std::move(entry));
    return *this;
}

ModalAnswers& ModalAnswers::ThenImmediately(Answer answer)
{
    m_answers.push_back({std::move(answer), true, false});
    return *this;
}

int ModalAnswers::Enter(wxDialog* dialog)
{
    // Answered from inside its loop by a newer hook: the toolkit asks every
    // hook while they answer wxID_NONE.
    if (dialog && DialogsInLoop().count(dialog))
        return wxID_NONE;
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
    Entry entry = std::move(m_answers.front());
    m_answers.pop_front();
    LastTaken() = dialog;
    if (!dialog || entry.immediate || IsNativeChooser(dialog))
        return entry.answer(dialog);
    DialogsInLoop().insert(dialog);
    if (!entry.runsItself)
        m_waiting.push_back(std::make_unique<InLoopAnswer>(dialog, std::move(entry.answer)));
    return wxID_NONE;
}

void ModalAnswers::Exit(wxDialog* dialog)
{
    DialogsInLoop().erase(dialog);
    // Stopped now, freed with the hook: Exit may come from inside the
    // answer's own timer.
    for (auto& waiting : m_waiting)
        if (waiting->Dialog() == dialog)
            waiting->Stop();
}

// With PELKO_DIALOG_SHOTS naming a folder, every answered dialog is shown for
// a moment and photographed there, so that a developer can look at what the
// tests drive without clicking through the program.
void ModalAnswers::SaveDialogShot(wxDialog* dialog)
{
    const char* folder = std::getenv("PELKO_DIALOG_SHOTS");
    // A dialog asked before it made its window (the paste wizards) has
    // nothing to show yet.
    if (!dialog || !dialog->GetHandle() || !folder || !*folder)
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
