#pragma once
// A search started the way a user starts it: the text typed into the filter bar's search box,
// then Return; what the search posts is delivered.
#include <string>
#include "KeyTyper.h"
#include "grid/filter/FilterEditBox.h"
#include "grid/sheet/QorSheet.h"

inline void TypeSearch(CQorSheet& sheet, const std::string& text)
{
    HWND box = sheet.pGetSearchBox()->GetSafeHwnd();
    ::SetFocus(box);
    ::SetWindowTextA(box, "");
    KeyTyper::TypeText(box, text);
    KeyTyper::PressKey(box, VK_RETURN);
    KeyTyper::PumpMessages();
}
