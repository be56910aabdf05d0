// Which key of the numeric keypad made a key event. wxGTK hands a keypad
// key as a key down with the keypad's code and then a char with the plain
// character (the keypad minus as WXK_NUMPAD_SUBTRACT, then '-'), and
// without NumLock a keypad digit comes as its other meaning (keypad 7 as
// WXK_NUMPAD_HOME, then WXK_HOME): a char handler that wants the keypad
// key asks for it here.
#pragma once

class wxKeyEvent;

// The keypad code of the key pressed, for a key down as for the char after
// it: WXK_NUMPAD0..WXK_NUMPAD9 for the digit keys whatever NumLock says,
// WXK_NUMPAD_ADD, _SUBTRACT, _MULTIPLY, _DIVIDE, _DECIMAL, _ENTER, _EQUAL,
// _SEPARATOR for the others; 0 when the key is not on the keypad.
int d2aKeypadKey(const wxKeyEvent& event);
