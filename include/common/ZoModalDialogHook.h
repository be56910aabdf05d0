// Counts the modal dialogs that are open, so that a second instance can be
// told "busy" and dropped files can be refused while one is open; keeps
// every message on the screen (a long path in it is broken into lines), and
// gives the log's own save dialog a title of ours.
#pragma once

#include <wx/modalhook.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>

// The text with every word longer than `longest` characters (a path, a
// long file name) broken into lines of at most that many, after a path's
// separator where one lies in the second half of a line. The toolkit wraps
// a message at blanks only, so one long word made a box wider than the
// screen.
wxString ZoBreakLongWords(const wxString& text, size_t longest = 100);

class ZoModalDialogHook : public wxModalDialogHook
{
public:
    int32_t GetCount() const { return m_count; }
    bool IsModalDialogOpen() const { return m_count > 0; }
    // Called when the last open modal dialog has closed: files that arrived
    // meanwhile can be opened then instead of being dropped.
    void SetOnAllClosed(std::function<void()> onAllClosed) { m_onAllClosed = std::move(onAllClosed); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    int32_t m_count = 0;
    std::function<void()> m_onAllClosed;
};
