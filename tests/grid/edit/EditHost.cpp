#include "EditHost.h"
#include "controls/edit/QorEdit.h"

namespace {
std::vector<EditNote>& Notes()
{
    static std::vector<EditNote> notes;
    return notes;
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    bool notice = message >= WM_SS_LCLICKED && message <= WM_SS_CURSORCHANGED;
    if (notice || message == WM_COMMAND) {
        HWND grid = ::GetDlgItem(hwnd, (int)LOWORD(wParam));
        bool editorAlive = grid && ::GetWindow(grid, GW_CHILD) != NULL;
        EditNote note = {message, wParam, lParam, {}, editorAlive};
        if (message == WM_SS_CELLCHANGE && lParam)
            note.cell = *(const SS_CELLNOTIFY*)lParam;
        Notes().push_back(note);
        if (notice)
            return 0;
    }
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

void SetKeys(int modifiers, UINT vk, bool down)
{
    BYTE state[256] = {};
    if (modifiers & kShiftKey)
        state[VK_SHIFT] = 0x80;
    if (modifiers & kCtrlKey)
        state[VK_CONTROL] = 0x80;
    if (modifiers & kAltKey)
        state[VK_MENU] = 0x80;
    if (down)
        state[vk] = 0x80;
    ::SetKeyboardState(state);
}

UINT KeyOfChar(char ch)
{
    if (ch >= 'a' && ch <= 'z')
        return (UINT)(ch - 'a' + 'A');
    if (ch == ',')
        return VK_OEM_COMMA;
    if (ch == '.')
        return VK_OEM_PERIOD;
    if (ch == '-')
        return VK_OEM_MINUS;
    return (UINT)ch;
}
}

void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void Key(UINT vk, int modifiers)
{
    UINT scan = ::MapVirtualKeyA(vk, 0);
    bool alt = (modifiers & kAltKey) != 0;
    if (modifiers & kShiftKey) {
        SetKeys(kShiftKey, VK_SHIFT, true);
        ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_SHIFT, 1);
        Pump();
    }
    SetKeys(modifiers, vk, true);
    ::PostMessageA(::GetFocus(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 1 | (scan << 16) | (alt ? 1u << 29 : 0));
    Pump();
    SetKeys(modifiers, vk, false);
    ::PostMessageA(::GetFocus(), alt ? WM_SYSKEYUP : WM_KEYUP, vk, 0xC0000001 | (scan << 16));
    Pump();
    SetKeys(0, 0, false);
    if (modifiers & kShiftKey) {
        ::PostMessageA(::GetFocus(), WM_KEYUP, VK_SHIFT, 0xC0000001);
        Pump();
    }
}

void TypeKeys(const std::string& text)
{
    for (char ch : text)
        Key(KeyOfChar(ch), ch >= 'A' && ch <= 'Z' ? kShiftKey : 0);
}

void EditGrid::SetUp()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.lpszClassName = "EditTestHost";
    ::RegisterClassA(&wc);
    host = ::CreateWindowExA(0, "EditTestHost", "Gastgeber", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 760, 300, NULL,
                             NULL, wc.hInstance, NULL);
    ASSERT_TRUE(host != NULL);
    ASSERT_EQ(1, sheet.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 425, 205), CWnd::FromHandle(host), 77));
    sheet.vSetMaxColRow(kCols, kRows);
    sheet.vSetColWidthInPixels(-1, kColWidth);
    sheet.vSetRowHeightInPixels(-1, kRowHeight);
    sheet.vSetStringFormat(kColText, -2, 20, SS_ALIGN_LEFT);
    sheet.vSetStringData(kColText, -2, "Alt");
    sheet.vSetLongFormat(kColLong, -2, SS_ALIGN_RIGHT);
    sheet.vSetLongData(kColLong, -2, 42);
    sheet.vSetDoubleFormat(kColDouble, -2, 2, SS_ALIGN_RIGHT);
    sheet.vSetDoubleData(kColDouble, -2, 7.25);
    sheet.vSetCDateFormat(kColDate, -2, 0, SS_ALIGN_LEFT);
    sheet.vSetCDateData(kColDate, -2, CDate(1, 3, 2024));
    short list = sheet.iNewLabelList(0);
    sheet.vAddLabelToList(list, "rot", kRed);
    sheet.vAddLabelToList(list, "gr\xFCn", kGreen);
    sheet.vAddLabelToList(list, "blau", kBlue);
    sheet.vSetListFormat(kColList, -2, list, SS_ALIGN_LEFT);
    sheet.vSetListData(kColList, -2, kRed);
    sheet.vSetTimeFormat(kColTime, -2, 0, SS_ALIGN_LEFT);
    QV_TIME time = {};
    time.part.byHour = 8;
    time.part.byMinute = 15;
    sheet.vSetTimeData(kColTime, -2, time);
    sheet.vSetCheckFormat(kColCheck, -2, SS_ALIGN_CENTER);
    sheet.vSetCheckData(kColCheck, -2, 1);
    sheet.vSetLongFormat(kColKtoNr, -2, SS_ALIGN_RIGHT);
    QGS_CELLFORMAT kto = {(HFONT)-1, (COLORREF)-1, (COLORREF)-1, -1, SS_TYPE_KTONR, 0};
    sheet.vSetFormat(kColKtoNr, -2, &kto);
    sheet.vSetKtoNrData(kColKtoNr, -2, 4711);
    QGS_CELLFORMAT dateTime = {(HFONT)-1, (COLORREF)-1, (COLORREF)-1, -1, SS_TYPE_DATETIME, 0};
    sheet.vSetFormat(kColDateTime, -2, &dateTime);
    sheet.vAllowEdit(-2, -2, 1);
    ::SetFocus(Grid());
    sheet.lGetLastVisibleRow();
    ::UpdateWindow(Grid());
    Pump();
    ClearNotes();
}

void EditGrid::TearDown()
{
    ::DestroyWindow(host);
    Pump();
    ClearNotes();
}

CWnd* EditGrid::Editor()
{
    HWND focus = ::GetFocus();
    if (focus == NULL || ::GetParent(focus) != Grid())
        return NULL;
    return CWnd::FromHandlePermanent(focus);
}

std::string EditGrid::EditorText()
{
    CWnd* pEditor = Editor();
    if (pEditor == NULL)
        return "<kein Editor>";
    CString text;
    if (CQorEdit* pMasked = dynamic_cast<CQorEdit*>(pEditor))
        pMasked->GetText(text);
    else
        pEditor->GetWindowText(text);
    return (const char*)text;
}

void EditGrid::GoTo(long col, long row)
{
    for (long c = 1; c < col; ++c)
        Key(VK_RIGHT);
    for (long r = 1; r < row; ++r)
        Key(VK_DOWN);
    ClearNotes();
}

void EditGrid::DoubleClick(long col, long row)
{
    CRect rect;
    sheet.vGetCellRect(col, row, rect);
    LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    ::PostMessageA(Grid(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageA(Grid(), WM_LBUTTONUP, 0, at);
    ::PostMessageA(Grid(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::PostMessageA(Grid(), WM_LBUTTONUP, 0, at);
    Pump();
}

std::vector<EditNote> EditGrid::NotesOf(UINT message)
{
    Pump();
    std::vector<EditNote> found;
    for (const EditNote& note : Notes())
        if (note.message == message)
            found.push_back(note);
    return found;
}

std::string EditGrid::CellText(long col, long row)
{
    CString text;
    sheet.bGetCellText(col, row, text);
    return (const char*)text;
}

void EditGrid::ClearNotes()
{
    Pump();
    Notes().clear();
}
