// Another program owning an X selection with a text, as a text editor does
// after a copy: the test kit's selection-owner, a process of its own with
// its own connection to the display, which answers what the selection's
// users ask until this object ends it or another owner takes the
// selection. The program under test meets it as it meets other programs,
// also as one that is slow, that never answers, or that hangs (stopped by
// a signal) and later answers again.
#pragma once

#include <wx/string.h>

#include <atomic>
#include <string>
#include <vector>

#include <sys/types.h>

namespace pelkotest
{

class ForeignClipboard
{
public:
    // How the other program answers.
    enum class Answers { AtOnce, Never };
    // selection: "CLIPBOARD", or "PRIMARY", which a middle click pastes.
    explicit ForeignClipboard(const wxString& text, Answers answers = Answers::AtOnce,
                              const char* selection = "CLIPBOARD");
    // Each answer comes delayMs late, as from a slow program.
    ForeignClipboard(const wxString& text, long delayMs, const char* selection = "CLIPBOARD");
    // The text dragged as a list of files onto the top window of the
    // display's window id at a point of the screen, and dropped there.
    struct Drop {
        unsigned long window;
        int x, y;
    };
    ForeignClipboard(const wxString& text, Answers answers, const Drop& drop);
    ~ForeignClipboard();
    ForeignClipboard(const ForeignClipboard&) = delete;
    ForeignClipboard& operator=(const ForeignClipboard&) = delete;

    // Whether the other program owns the selection.
    bool Owns() const { return m_owns; }
    // The program stopped as a hung one is (SIGSTOP), and going on again
    // (also from another thread).
    void Hang();
    void Wake();

private:
    void Start(const char* selection, const wxString& text, const std::vector<std::string>& options);

    pid_t m_pid = -1;
    int m_input = -1;
    bool m_owns = false;
    std::atomic<bool> m_hung = false;
};

} // namespace pelkotest
