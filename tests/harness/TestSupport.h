// Helpers shared by every test binary: recording wx assertions, capturing
// log output and answering modal dialogs without a user.
#pragma once

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelkotest
{

// A text from UTF-8 bytes, as the sources are written (a plain narrow
// string would be converted by the locale).
inline wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// One wx assertion as the handler saw it.
struct AssertRecord {
    std::string file;
    int line = 0;
    std::string func;
    std::string cond;
    std::string msg;
};

// While an ExpectAsserts object lives, assertions are recorded instead of
// failing the running test. Any assertion outside such a scope fails it.
class ExpectAsserts
{
public:
    ExpectAsserts();
    ~ExpectAsserts();
    ExpectAsserts(const ExpectAsserts&) = delete;
    ExpectAsserts& operator=(const ExpectAsserts&) = delete;

    const std::vector<AssertRecord>& Records() const { return m_records; }
    // True when some recorded assertion has this exact message.
    bool Saw(const std::string& msg) const;
    size_t Count() const { return m_records.size(); }
    void Clear() { m_records.clear(); }

    void Add(AssertRecord rec) { m_records.push_back(std::move(rec)); }

private:
    std::vector<AssertRecord> m_records;
    ExpectAsserts* m_outer;
};

// Collects wx log messages while it lives (and passes nothing on).
class LogCapture : public wxLog
{
public:
    struct Entry {
        wxLogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture() override;

    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Contains(const std::string& fragment) const;
    size_t CountAt(wxLogLevel level) const;
    void Clear() { m_entries.clear(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    std::vector<Entry> m_entries;
    wxLog* m_previous;
};

// Answers modal dialogs in order, from inside their running modal loop, as a
// user answers them: the dialog is shown, its loop runs and processes idle
// events, paints and timers, and only then the answer is given. Message boxes
// are answered through their button of that answer; other dialogs end with
// the answer's id. An answer of wxID_NONE lets the dialog run on its
// own (a test that drives it itself). A dialog shown with no answer left
// fails the test and is cancelled.
//
// ThenImmediately answers in the hook's Enter, before the loop runs: only for
// unit tests of a dialog's own logic, and for answers that run the dialog
// themselves (file and colour choosers).
class InLoopAnswer;

// From now on a modal dialog that no ModalAnswers takes is named on stderr
// with what it says (it still waits for whoever ends it).
void ReportUnansweredDialogs();

class ModalAnswers : public wxModalDialogHook
{
public:
    using Answer = std::function<int(wxDialog*)>;
    ModalAnswers();
    ~ModalAnswers() override;

    // The answer function runs inside the loop; the id it returns ends the
    // dialog (wxID_NONE: the function ended or drives it itself).
    ModalAnswers& Then(Answer answer);
    ModalAnswers& Then(int returnId);
    ModalAnswers& ThenImmediately(Answer answer);

    size_t Remaining() const { return m_answers.size(); }
    size_t Shown() const { return m_shown; }
    // Titles (or class names) of the dialogs shown so far.
    const std::vector<std::string>& Titles() const { return m_titles; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    struct Entry {
        Answer answer;
        bool immediate = false;
        bool runsItself = false;
    };
    void SaveDialogShot(wxDialog* dialog);

    std::deque<Entry> m_answers;
    std::vector<std::unique_ptr<InLoopAnswer>> m_waiting;
    std::vector<std::string> m_titles;
    size_t m_shown = 0;
};

// Ends a shown modal dialog with id as its user would: a message box with
// the response of its button of that answer, any other dialog by EndModal.
// False when the dialog is not in its modal loop.
bool EndShownDialog(wxDialog* dialog, int id);

// True while the dialog is inside its modal loop (message boxes included,
// whose loop is the toolkit's own).
bool InModalLoop(const wxDialog* dialog);

// A test binary that runs the program's own application object names it
// once at namespace scope: the test main starts it in place of a bare one.
using AppFactory = wxApp* (*)();
struct AppFactoryRegistration {
    explicit AppFactoryRegistration(AppFactory factory);
};

// Folder with the test fixtures (tests/data).
std::string DataDir();

// Runs fn with LC_ALL (C and wx locale) set to the named locale, if the
// system has it; returns false when the locale is missing.
bool WithLocale(const char* name, const std::function<void()>& fn);

} // namespace pelkotest
