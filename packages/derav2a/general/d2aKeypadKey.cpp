#include <derav2a/general/d2aKeypadKey.h>

#include <wx/event.h>

#include <iterator>

#ifdef __WXGTK__
#include <X11/keysym.h>
#endif

namespace
{

#ifdef __WXGTK__
// The toolkit's raw key code is the keyboard's symbol, the same in the key
// down and in the char it sends for it.
struct KeypadSymbol {
    unsigned symbol;
    int key;
};

const KeypadSymbol keypadSymbols[] = {
    {XK_KP_0, WXK_NUMPAD0},
    {XK_KP_Insert, WXK_NUMPAD0},
    {XK_KP_1, WXK_NUMPAD1},
    {XK_KP_End, WXK_NUMPAD1},
    {XK_KP_2, WXK_NUMPAD2},
    {XK_KP_Down, WXK_NUMPAD2},
    {XK_KP_3, WXK_NUMPAD3},
    {XK_KP_Next, WXK_NUMPAD3},
    {XK_KP_4, WXK_NUMPAD4},
    {XK_KP_Left, WXK_NUMPAD4},
    {XK_KP_5, WXK_NUMPAD5},
    {XK_KP_Begin, WXK_NUMPAD5},
    {XK_KP_6, WXK_NUMPAD6},
    {XK_KP_Right, WXK_NUMPAD6},
    {XK_KP_7, WXK_NUMPAD7},
    {XK_KP_Home, WXK_NUMPAD7},
    {XK_KP_8, WXK_NUMPAD8},
    {XK_KP_Up, WXK_NUMPAD8},
    {XK_KP_9, WXK_NUMPAD9},
    {XK_KP_Prior, WXK_NUMPAD9},
    {XK_KP_Decimal, WXK_NUMPAD_DECIMAL},
    {XK_KP_Delete, WXK_NUMPAD_DECIMAL},
    {XK_KP_Add, WXK_NUMPAD_ADD},
    {XK_KP_Subtract, WXK_NUMPAD_SUBTRACT},
    {XK_KP_Multiply, WXK_NUMPAD_MULTIPLY},
    {XK_KP_Divide, WXK_NUMPAD_DIVIDE},
    {XK_KP_Enter, WXK_NUMPAD_ENTER},
    {XK_KP_Equal, WXK_NUMPAD_EQUAL},
    {XK_KP_Separator, WXK_NUMPAD_SEPARATOR},
};
#endif

// The keypad's codes as a key down gives them with NumLock off, by digit.
const int keypadMoves[] = {
    WXK_NUMPAD_INSERT, WXK_NUMPAD_END,   WXK_NUMPAD_DOWN, WXK_NUMPAD_PAGEDOWN, WXK_NUMPAD_LEFT,
    WXK_NUMPAD_BEGIN,  WXK_NUMPAD_RIGHT, WXK_NUMPAD_HOME, WXK_NUMPAD_UP,       WXK_NUMPAD_PAGEUP,
};

// From the key code alone, which every port gives for a key down.
int KeypadFromCode(int code)
{
    if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9)
        return code;
    for (int digit = 0; digit < int(std::size(keypadMoves)); ++digit)
        if (code == keypadMoves[digit])
            return WXK_NUMPAD0 + digit;
    if (code == WXK_NUMPAD_DELETE)
        return WXK_NUMPAD_DECIMAL;
    if (code == WXK_NUMPAD_ENTER || (code >= WXK_NUMPAD_EQUAL && code <= WXK_NUMPAD_DIVIDE))
        return code;
    return 0;
}

} // namespace

int d2aKeypadKey(const wxKeyEvent& event)
{
#ifdef __WXGTK__
    for (const KeypadSymbol& each : keypadSymbols)
        if (event.GetRawKeyCode() == each.symbol)
            return each.key;
#endif
    return event.GetEventType() == wxEVT_CHAR ? 0 : KeypadFromCode(event.GetKeyCode());
}
