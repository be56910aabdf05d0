// The user at a file chooser once a name is typed and Return pressed. The
// toolkit asks its own questions there (replace a file that exists, a
// folder that does not exist) in a message window of its own, inside a loop
// of its own, that no modal hook of the program sees: ChooserUser answers
// such a question with the user's key once it has been on screen a moment,
// and reads what it asked. A question that has not gone some seconds after
// the key never got it; it is then taken away so that the journey can tell
// and go on. A chooser that stays open afterwards is cancelled with Escape.
// A timer, so that the chooser's loop meanwhile runs as it runs for the
// user, idle time included.
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <string>

namespace programtest
{

class ChooserUser : public wxTimer
{
public:
    // A question of the toolkit either must come, or may come: the chooser
    // of a name the toolkit completed to a file that exists asks, while for
    // the name as typed the program itself asks after the chooser has gone.
    enum class Question { Expected, Possible };

    ChooserUser(wxDialog& chooser, int key, Question question = Question::Expected);
    bool Came() const { return m_came; }
    bool Froze() const { return m_froze; }
    // The text of the toolkit's question, UTF-8.
    const std::string& Asked() const { return m_asked; }
    void Notify() override;

    // In the running chooser: the user clicks its list of filters, moves to
    // the filter's row with the arrow keys and takes it with Return, then
    // clicks into the name field, at its end. False when the chooser shows
    // no such list or field, or the filter was not chosen.
    static bool ChooseFilter(wxDialog& chooser, int filter);

private:
    void AtQuestion(void* question);
    void AtChooser();
    bool ChooserOpen() const { return m_chooser && m_chooser->IsModal(); }

    wxWeakRef<wxDialog> m_chooser;
    int m_key;
    Question m_question;
    int m_ticks = 0;
    bool m_came = false;
    bool m_left = false;
    bool m_froze = false;
    std::string m_asked;
};

// In a window of the toolkit's own (a chooser, the print dialog): its first
// widget on the screen of that type name, and a point of a widget on the
// screen (x, y within it; negative: its middle).
void* ToolkitWidget(void* toplevel, const char* typeName);
wxPoint ToolkitWidgetPoint(void* toplevel, void* widget, int x = -1, int y = -1);

} // namespace programtest
