#include "UserKeys.h"

#include "ForeignClipboard.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <memory>
#include <utility>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

// The display server's key faking (libXtst), whose header the build
// machines lack.
extern "C" int XTestFakeKeyEvent(Display* display, unsigned int keycode, int isPress, unsigned long delay);
extern "C" int XTestFakeButtonEvent(Display* display, unsigned int button, int isPress, unsigned long delay);

namespace pelkotest
{

namespace
{

wxUIActionSimulator& Keyboard()
{
    static wxUIActionSimulator keyboard;
    return keyboard;
}

// Settles until the condition holds or ms went by.
bool SettleUntil(const auto& condition, int ms)
{
    wxStopWatch watch;
    while (!condition()) {
        if (watch.Time() > ms)
            return false;
        wxYield();
        wxMilliSleep(5);
    }
    return true;
}

Display* Server()
{
    static Display* server = XOpenDisplay(nullptr);
    return server;
}

KeySym SymbolOf(wxUniChar c)
{
    const unsigned value = c.GetValue();
    if (value == '\n')
        return XK_Return;
    if (value == '\t')
        return XK_Tab;
    if (value == 0x1b)
        return XK_Escape;
    // Latin-1 characters are their own key symbols, all others have one
    // from their code point.
    return value < 0x100 ? KeySym(value) : KeySym(0x01000000 | value);
}

// A key the keyboard leaves unused, for a character it has no key for.
KeyCode SpareKey(Display* server)
{
    int low = 0, high = 0;
    XDisplayKeycodes(server, &low, &high);
    int perKey = 0;
    KeySym* map = XGetKeyboardMapping(server, KeyCode(low), high - low + 1, &perKey);
    KeyCode spare = 0;
    for (int code = high; code >= low && !spare; --code) {
        bool empty = true;
        for (int i = 0; i < perKey; ++i)
            empty = empty && map[(code - low) * perKey + i] == NoSymbol;
        if (empty)
            spare = KeyCode(code);
    }
    XFree(map);
    return spare;
}

void StrikeKey(Display* server, KeyCode code, bool shift)
{
    const KeyCode shiftKey = XKeysymToKeycode(server, XK_Shift_L);
    if (shift)
        XTestFakeKeyEvent(server, shiftKey, True, 0);
    XTestFakeKeyEvent(server, code, True, 0);
    XTestFakeKeyEvent(server, code, False, 0);
    if (shift)
        XTestFakeKeyEvent(server, shiftKey, False, 0);
    XSync(server, False);
}

// One character by its key, with Shift when the key gives it shifted; a
// character without a key gets a spare key for the while, as a keyboard
// layout that has it would give it.
bool TypeCharacter(wxUniChar c)
{
    Display* server = Server();
    if (!server)
        return false;
    KeySym symbol = SymbolOf(c);
    if (const KeyCode code = XKeysymToKeycode(server, symbol)) {
        StrikeKey(server, code, XkbKeycodeToKeysym(server, code, 0, 0) != symbol);
        return true;
    }
    const KeyCode spare = SpareKey(server);
    if (!spare)
        return false;
    KeySym both[2] = {symbol, symbol};
    XChangeKeyboardMapping(server, spare, 2, both, 1);
    XSync(server, False);
    // The toolkit reads the changed keyboard before the key comes.
    UserKeys::Settle();
    StrikeKey(server, spare, false);
    UserKeys::Settle();
    KeySym none = NoSymbol;
    XChangeKeyboardMapping(server, spare, 1, &none, 1);
    XSync(server, False);
    return true;
}

} // namespace

void UserKeys::Strike(int keycode)
{
    const KeySym symbol = keycode == WXK_RETURN ? XK_Return : keycode == WXK_ESCAPE ? XK_Escape : XK_Tab;
    if (Display* server = Server())
        StrikeKey(server, XKeysymToKeycode(server, symbol), false);
}

namespace
{

// The modifier keys held with a key, pressed before it and let go after it.
void FakeModifiers(Display* server, int modifiers, bool down)
{
    for (const auto& [bit, symbol] : {std::pair{wxMOD_CONTROL, XK_Control_L},
                                      std::pair{wxMOD_SHIFT, XK_Shift_L}, std::pair{wxMOD_ALT, XK_Alt_L}})
        if (modifiers & bit)
            XTestFakeKeyEvent(server, XKeysymToKeycode(server, symbol), down, 0);
}

// A key code of a character key (a letter is its capital, as the toolkit
// names the key) is pressed as that key: Shift only when the character is
// the key's shifted one or Shift is among the modifiers. Other keys go
// through the toolkit's simulator, which knows their symbols.
void FakeKey(int keycode, int modifiers, bool down)
{
    Display* server = Server();
    if (!server || keycode < ' ' || keycode > '~') {
        if (down)
            Keyboard().KeyDown(keycode, modifiers);
        else
            Keyboard().KeyUp(keycode, modifiers);
        return;
    }
    const KeySym symbol = keycode >= 'A' && keycode <= 'Z' ? KeySym(keycode - 'A' + 'a') : KeySym(keycode);
    const KeyCode code = XKeysymToKeycode(server, symbol);
    if (XkbKeycodeToKeysym(server, code, 0, 0) != symbol)
        modifiers |= wxMOD_SHIFT;
    if (down)
        FakeModifiers(server, modifiers, true);
    XTestFakeKeyEvent(server, code, down, 0);
    if (!down)
        FakeModifiers(server, modifiers, false);
    XSync(server, False);
}

} // namespace

void UserKeys::Settle()
{
    // The display server hands the faked keys back on the toolkit's own
    // connection a moment later; a char follows its key down at once.
    for (int i = 0; i < 12; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
}

bool UserKeys::Focus(wxWindow& window)
{
    // A control on a page of a notebook is typed into after its tab was
    // chosen, as the user chooses it.
    for (wxWindow* page = &window; page && page->GetParent(); page = page->GetParent())
        if (auto* book = wxDynamicCast(page->GetParent(), wxBookCtrlBase)) {
            const int index = book->FindPage(page);
            if (index != wxNOT_FOUND && index != book->GetSelection())
                book->SetSelection(size_t(index));
        }
    if (auto* top = wxDynamicCast(wxGetTopLevelParent(&window), wxTopLevelWindow)) {
        if (!top->IsShown())
            top->Show();
        // Without a window manager, raising a top window also gives it the
        // display server's input focus; keys go to it once it is on the
        // screen and active.
        top->Raise();
        SettleUntil([top] { return top->IsShownOnScreen() && top->IsActive(); }, 2000);
    }
    window.SetFocus();
    return SettleUntil([&window] { return wxWindow::FindFocus() == &window; }, 2000);
}

void UserKeys::Press(int keycode, int modifiers)
{
    FakeKey(keycode, modifiers, true);
    FakeKey(keycode, modifiers, false);
    Settle();
}

void UserKeys::Hit(int keycode, int modifiers)
{
    FakeKey(keycode, modifiers, true);
    FakeKey(keycode, modifiers, false);
}

void UserKeys::Down(int keycode, int modifiers)
{
    FakeKey(keycode, modifiers, true);
    Settle();
}

void UserKeys::Up(int keycode, int modifiers)
{
    FakeKey(keycode, modifiers, false);
    Settle();
}

void UserKeys::Type(const wxString& text)
{
    for (const wxUniChar c : text)
        if (!TypeCharacter(c))
            wxLogError("no key types %s", wxString(c));
    Settle();
}

bool UserKeys::Offer(Selection selection, const wxString& text)
{
    static std::unique_ptr<ForeignClipboard> owners[2];
    std::unique_ptr<ForeignClipboard>& owner = owners[selection == Selection::Clipboard ? 0 : 1];
    owner.reset();
    owner = std::make_unique<ForeignClipboard>(text, ForeignClipboard::Answers::AtOnce,
                                               selection == Selection::Clipboard ? "CLIPBOARD" : "PRIMARY");
    const bool offered = owner->Owns();
    // The toolkit hears of the new owner through the display server.
    Settle();
    return offered;
}

bool UserKeys::Paste(const wxString& text)
{
    if (!Offer(Selection::Clipboard, text))
        return false;
    Press('V', wxMOD_CONTROL);
    // The control asks the clipboard's owner, another program, through the
    // display server: the answer takes a few rounds more.
    Settle();
    return true;
}

void UserKeys::JumpAndClick(const wxPoint& at)
{
    Display* server = Server();
    if (!server)
        return;
    // One request after the other on one connection, flushed together: the
    // press reaches the program in the same batch as the jump.
    XWarpPointer(server, None, DefaultRootWindow(server), 0, 0, 0, 0, at.x, at.y);
    XTestFakeButtonEvent(server, Button1, True, 0);
    XFlush(server);
    // As long as a program that fakes a click holds the button.
    wxMilliSleep(12);
    XTestFakeButtonEvent(server, Button1, False, 0);
    XSync(server, False);
    Settle();
}

bool UserKeys::NumLock()
{
    return wxGetKeyState(WXK_NUMLOCK);
}

void UserKeys::SetNumLock(bool on)
{
    if (NumLock() == on)
        return;
    Press(WXK_NUMLOCK);
    SettleUntil([on] { return NumLock() == on; }, 1000);
}

} // namespace pelkotest
