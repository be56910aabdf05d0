// Keys, typing and paste as the user makes them: through the window system
// (the toolkit's UI action simulator, which under X fakes the key presses
// in the display server), to the window that has the keyboard focus. The
// program then gets the events exactly as the toolkit delivers them, with
// the key-down code and the char the keyboard gives for it (a keypad minus
// is a key down of WXK_NUMPAD_SUBTRACT and then the char '-').
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

namespace pelkotest
{

class UserKeys
{
public:
    // Raises window's top window and gives window the keyboard focus; false
    // when it did not get it.
    static bool Focus(wxWindow& window);

    // A key with modifiers (wxMOD_*) pressed and let go.
    static void Press(int keycode, int modifiers = 0);
    // Return, Escape or Tab struck at once, without letting the program
    // handle it: for a timer that answers a question of the toolkit inside
    // its own loop, where the program must not be made to wait.
    static void Strike(int keycode);
    // A key with modifiers pressed and let go without waiting for the
    // program: the next key follows in the same burst, as from a user who
    // types on before the window has answered.
    static void Hit(int keycode, int modifiers = 0);
    // A key pressed and held, and its release, apart.
    static void Down(int keycode, int modifiers = 0);
    static void Up(int keycode, int modifiers = 0);

    // Text typed key by key, with Shift where the keyboard needs it; a
    // character the keyboard has no key for comes from a key given it for
    // the while, as a keyboard that has it types it. \n, \t and \x1b are
    // Return, Tab and Escape.
    static void Type(const wxString& text);

    // text copied by another program (a process of its own that owns the
    // selection through the display server): onto the clipboard, or as the
    // primary selection that a middle click pastes; false when it is not.
    enum class Selection { Clipboard, Primary };
    static bool Offer(Selection selection, const wxString& text);
    // text on the clipboard so, then Ctrl+V: the focused control takes it
    // from the other program.
    static bool Paste(const wxString& text);

    // Whether NumLock is on; SetNumLock presses the NumLock key when it is
    // not in the state asked for.
    static bool NumLock();
    static void SetNumLock(bool on);

    // The pointer put at a point of the screen in one jump, as a program
    // warps it (the window left and the one entered get no motion between),
    // and the left button clicked there at once, before the program has
    // seen the jump: the way `xdotool mousemove X Y click 1` goes.
    static void JumpAndClick(const wxPoint& at);

    // Lets the program handle what the display server sent.
    static void Settle();
};

} // namespace pelkotest
