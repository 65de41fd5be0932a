#include "DialogLayout.h"

#include <sstream>

namespace {
INT_PTR CALLBACK SilentDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

std::string TemplateName(LPCSTR name)
{
    return IS_INTRESOURCE(name) ? "#" + std::to_string(LOWORD(reinterpret_cast<UINT_PTR>(name))) : name;
}

std::string ClassOf(HWND control)
{
    char name[64] = {};
    GetClassNameA(control, name, sizeof name);
    return name;
}

std::string TextOf(HWND control)
{
    char text[512] = {};
    GetWindowTextA(control, text, sizeof text);
    return text;
}

// DrawText flags with which the control draws its text; 0 when it shows no text to measure.
UINT StaticTextFlags(DWORD style)
{
    UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
        return DT_WORDBREAK | DT_EXPANDTABS | prefix;
    case SS_LEFTNOWORDWRAP:
    case SS_SIMPLE:
        return DT_SINGLELINE | DT_EXPANDTABS | prefix;
    default:
        return 0;
    }
}

// Room a button's own drawing takes besides its text: the box of a check box or radio button
// with its gap, the edges of a push button (an owner-drawn one too).
int ButtonFrame(DWORD style, bool* measured)
{
    *measured = true;
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return GetSystemMetrics(SM_CXMENUCHECK) + 4;
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
    case BS_OWNERDRAW:
        return 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
    default:
        *measured = false;
        return 0;
    }
}

// The size the text needs at the control's width, in the control's font.
SIZE TextSize(HWND control, const std::string& text, UINT flags, int width)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT rc = {0, 0, width, 0};
    DrawTextA(dc, text.c_str(), -1, &rc, flags | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

void CheckControl(HWND control, const std::string& dialog, std::vector<ClippedText>& clipped)
{
    std::string text = TextOf(control);
    if (text.empty())
        return;
    DWORD style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    std::string cls = ClassOf(control);
    RECT rc;
    GetClientRect(control, &rc);
    SIZE room = {rc.right, rc.bottom};
    SIZE needed;
    if (lstrcmpiA(cls.c_str(), "Static") == 0) {
        UINT flags = StaticTextFlags(style);
        if (flags == 0)
            return;
        needed = TextSize(control, text, flags, room.cx);
    } else if (lstrcmpiA(cls.c_str(), "Button") == 0) {
        bool measured = false;
        int frame = ButtonFrame(style, &measured);
        if (!measured)
            return;
        // An owner-drawn button of the library shows the part of its text before "|"; a
        // multi-line button wraps its words in the room beside its box.
        bool multiline = (style & BS_MULTILINE) != 0;
        needed = TextSize(control, text.substr(0, text.find('|')), multiline ? DT_WORDBREAK : DT_SINGLELINE,
                          multiline ? room.cx - frame : 0);
        needed.cx += frame;
    } else {
        return;
    }
    if (needed.cx > room.cx || needed.cy > room.cy)
        clipped.push_back({dialog, GetDlgCtrlID(control), text, needed, room});
}

struct Search {
    std::vector<ClippedText> clipped;
};

void CheckDialog(HMODULE module, LPCSTR name, HFONT font, Search& search)
{
    std::string dialog = TemplateName(name);
    // Page templates are child dialogs: they need a parent window.
    HWND parent = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    HWND hDlg = CreateDialogParamA(module, name, parent, SilentDialogProc, 0);
    if (hDlg == NULL) {
        search.clipped.push_back({dialog, 0, "", SIZE{0, 0}, SIZE{0, 0}});
        DestroyWindow(parent);
        return;
    }
    for (HWND child = GetWindow(hDlg, GW_CHILD); child != NULL; child = GetWindow(child, GW_HWNDNEXT)) {
        if (font != NULL)
            SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        CheckControl(child, dialog, search.clipped);
    }
    DestroyWindow(hDlg);
    DestroyWindow(parent);
}

BOOL CALLBACK CheckTemplate(HMODULE module, LPCSTR, LPSTR name, LONG_PTR param)
{
    CheckDialog(module, name, NULL, *reinterpret_cast<Search*>(param));
    return TRUE;
}
}

std::vector<ClippedText> FindClippedTexts(HMODULE module)
{
    Search search;
    EnumResourceNamesA(module, RT_DIALOG, CheckTemplate, reinterpret_cast<LONG_PTR>(&search));
    return search.clipped;
}

std::vector<ClippedText> FindClippedTexts(HMODULE module, LPCSTR templateName, HFONT font)
{
    Search search;
    CheckDialog(module, templateName, font, search);
    return search.clipped;
}

std::string Describe(const std::vector<ClippedText>& clipped)
{
    std::ostringstream out;
    for (const ClippedText& c : clipped) {
        if (c.control == 0 && c.text.empty()) {
            out << c.dialog << ": the dialog cannot be created\n";
            continue;
        }
        out << c.dialog << " control " << c.control << " \"" << c.text << "\": needs " << c.needed.cx << "x"
            << c.needed.cy << ", has " << c.room.cx << "x" << c.room.cy << "\n";
    }
    return out.str();
}
