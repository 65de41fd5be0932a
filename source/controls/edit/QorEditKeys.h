#pragma once
// Which typed keys the derived masked edits let through: the key filters read the key
// and the Shift and Alt states of the moment it arrives.
#include <windows.h>

namespace QorEditKeys {
// 0 to 9 of the numeric pad, or of the main block without Shift; never with Alt.
inline bool IsDigitKey(UINT nChar)
{
    if (::GetKeyState(VK_MENU) < 0)
        return false;
    if (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9)
        return true;
    return nChar >= '0' && nChar <= '9' && ::GetKeyState(VK_SHIFT) >= 0;
}

// The digit a digit key types.
inline char DigitOfKey(UINT nChar)
{
    return (char)(nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9 ? '0' + (nChar - VK_NUMPAD0) : nChar);
}

// The character a key types itself when pressed alone: the digit of a digit key, the letter of a
// letter key (in either case), the comma, full stop, minus and plus of the main block and the
// operators of the numeric pad, which every keyboard layout gives these keys; 0 where it is not
// known (with a modifier, or any other key).
inline char OwnCharOf(UINT nChar)
{
    if (::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_MENU) < 0)
        return 0;
    if (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9)
        return (char)('0' + (nChar - VK_NUMPAD0));
    if ((nChar >= '0' && nChar <= '9') || (nChar >= 'A' && nChar <= 'Z'))
        return (char)nChar;
    switch (nChar) {
    case VK_OEM_COMMA: return ',';
    case VK_OEM_PERIOD: return '.';
    case VK_OEM_MINUS: case VK_SUBTRACT: return '-';
    case VK_OEM_PLUS: case VK_ADD: return '+';
    case VK_MULTIPLY: return '*';
    case VK_DIVIDE: return '/';
    default: return 0;
    }
}

// A key that types a character (without Ctrl and Alt): the digits, the letters, the space bar, the
// numeric pad, the punctuation keys, and the packet that brings a character no key types.
inline bool TypesCharacter(UINT nChar)
{
    if (::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_MENU) < 0)
        return false;
    return (nChar >= '0' && nChar <= '9') || (nChar >= 'A' && nChar <= 'Z') || nChar == VK_SPACE || nChar == VK_PACKET ||
           (nChar >= VK_NUMPAD0 && nChar <= VK_DIVIDE && nChar != VK_SEPARATOR) || (nChar >= VK_OEM_1 && nChar <= VK_OEM_3) ||
           (nChar >= VK_OEM_4 && nChar <= VK_OEM_8) || nChar == VK_OEM_102;
}

// A key that moves the caret, switches insert and overwrite, steps the value, leaves the field
// or runs a function: it ends a run of typing (the deletion keys belong to it).
inline bool EndsTyping(UINT nChar)
{
    switch (nChar) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_INSERT:
        return true;
    default:
        return (nChar >= VK_PRIOR && nChar <= VK_DOWN) || (nChar >= VK_F1 && nChar <= VK_F24);
    }
}

// A key that types no character, so that no WM_CHAR belongs to its key down: the caret, Insert,
// Delete and function keys, the modifiers and the lock keys.
inline bool TypesNoCharacter(UINT nChar)
{
    switch (nChar) {
    case VK_INSERT: case VK_DELETE: case VK_SHIFT: case VK_CONTROL: case VK_MENU: case VK_PAUSE: case VK_CAPITAL:
    case VK_NUMLOCK: case VK_SCROLL: case VK_LWIN: case VK_RWIN: case VK_APPS:
        return true;
    default:
        return (nChar >= VK_PRIOR && nChar <= VK_DOWN) || (nChar >= VK_F1 && nChar <= VK_F24);
    }
}

// A character that a key types as data: not a control character, not Ctrl+Backspace's DEL.
inline bool IsTypedChar(UINT nChar)
{
    return nChar >= ' ' && nChar != 0x7F;
}

// The minus key of the numeric pad or of the main block, without Shift.
inline bool IsMinusKey(UINT nChar)
{
    return (nChar == VK_SUBTRACT || nChar == VK_OEM_MINUS) && ::GetKeyState(VK_SHIFT) >= 0;
}

// The character a key gives with the keyboard state of the moment (0 for none).
inline char CharOfKey(UINT nChar)
{
    BYTE state[256];
    if (!::GetKeyboardState(state))
        return 0;
    WORD chars[2] = {0, 0};
    int n = ::ToAscii(nChar, ::MapVirtualKey(nChar, 0), state, chars, 0);
    return n == 1 ? (char)(chars[0] & 0xFF) : 0;
}

// A key that types a separator of a time or an amount: the decimal, comma, full-stop,
// divide and minus keys, and whatever key gives ",", ".", "/", ":" or "-" on the
// keyboard layout in use (Shift+7 and Shift+full stop on a German keyboard).
inline bool IsSeparatorKey(UINT nChar)
{
    bool bShift = ::GetKeyState(VK_SHIFT) < 0;
    if (!bShift && (nChar == VK_DECIMAL || nChar == VK_OEM_COMMA || nChar == VK_OEM_PERIOD || nChar == VK_DIVIDE ||
                    nChar == VK_SUBTRACT || nChar == VK_OEM_MINUS))
        return true;
    char ch = CharOfKey(nChar);
    return ch == ',' || ch == '.' || ch == '/' || ch == ':' || ch == '-';
}
}
