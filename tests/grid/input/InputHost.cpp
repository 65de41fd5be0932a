/*
 * Sends every grid notice, WM_COMMAND and WM_KEYDOWN that reaches either test host to one shared
 * InputRecorder, which keeps them in order and gives back set replies. The dialog host does this
 * in its WindowProc override and the plain window in HostProc. Both hand anything that is not a
 * grid notice on to default handling. Type fakes the modifier state around a KeyTyper key press.
 * Each fixture's SetUp fills the grid, lays it out and pumps its first notices, then clears the
 * recorder so each test sees only what it causes.
 */
#include "InputHost.h"
#include "InputResources.h"
#include "KeyTyper.h"

namespace {
const char* NoticeName(UINT message)
{
    static const char* names[] = {"LCLICKED", "RCLICKED", "DBLCLICKED", "CELLCHANGE", "HSCROLL", "VSCROLL",
                                  "COLWIDTH", "ROWHEIGHT", "BUTTON", "SIZE", "MOVED", "LISTSEL", "RETURN",
                                  "KEYDOWN", "MOUSEMOVE", "LBUTTONUP", "RBUTTONUP", "SETFOCUS", "KILLFOCUS",
                                  "SORTED", "TABOUT", "TITLEBUTTON", "TEST", "SEARCH", "SEARCHRESULT",
                                  "SEARCHREQUEST", "FILTERMODE", "CHANGING", "CHANGED"};
    // Looks the name up by distance from WM_SS_LCLICKED, so the list must follow the order of the
    // notice values; Names calls it only for messages between WM_SS_LCLICKED and
    // WM_SS_CURSORCHANGED.
    return names[message - WM_SS_LCLICKED];
}

bool CarriesCell(UINT message)
{
    // The notices whose lParam points to an SS_CELLNOTIFY; only these get their record copied.
    return (message >= WM_SS_LCLICKED && message <= WM_SS_CELLCHANGE) || message == WM_SS_RETURN ||
           (message >= WM_SS_MOUSEMOVE && message <= WM_SS_RBUTTONUP);
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT reply = 0;
    // Record returns true only for grid notices, so WM_COMMAND and WM_KEYDOWN are logged but still
    // reach DefWindowProc.
    if (Recorder().Record(message, wParam, lParam, reply))
        return reply;
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}
}

InputRecorder& Recorder()
{
    // A function-local static, so one recorder is shared by both hosts and by every test; the
    // fixtures clear it in SetUp and TearDown.
    static InputRecorder recorder;
    return recorder;
}

void PumpAll()
{
    MSG msg;
    // Empties the thread's queue, so notices the grid posted are recorded before the notes are
    // read.
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

bool InputRecorder::Record(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& reply)
{
    bool notice = message >= WM_SS_LCLICKED && message <= WM_SS_CURSORCHANGED;
    if (!notice && message != WM_COMMAND && message != WM_KEYDOWN)
        return false;
    InputNote note = {message, wParam, lParam, {}};
    // With lParam 0 the cell record stays zeroed.
    if (notice && CarriesCell(message) && lParam)
        note.cell = *(const SS_CELLNOTIFY*)lParam;
    notes.push_back(note);
    // The grid reads the answer from the int that lParam points to; veto is written there before
    // the reply is looked up.
    if (message == WM_SS_CURSORCHANGING && lParam)
        *(int*)lParam = veto;
    std::map<UINT, LRESULT>::const_iterator found = replies.find(message);
    reply = found == replies.end() ? 0 : found->second;
    return notice;
}

std::string InputRecorder::Names()
{
    PumpAll();
    std::string names;
    for (const InputNote& note : notes) {
        // The grid's own WM_SS_KEYDOWN is left out of the names, as are WM_COMMAND and WM_KEYDOWN.
        if (note.message < WM_SS_LCLICKED || note.message > WM_SS_CURSORCHANGED || note.message == WM_SS_KEYDOWN)
            continue;
        if (!names.empty())
            names += ' ';
        names += NoticeName(note.message);
    }
    return names;
}

std::vector<InputNote> InputRecorder::Of(UINT message)
{
    PumpAll();
    std::vector<InputNote> found;
    for (const InputNote& note : notes)
        if (note.message == message)
            found.push_back(note);
    return found;
}

void InputRecorder::Clear()
{
    PumpAll();
    notes.clear();
    replies.clear();
    veto = 0;
}

void Type(HWND hwnd, UINT vk, int modifiers)
{
    BYTE state[256] = {};
    if (modifiers & kShift) {
        // The high bit 0x80 makes the key read as held for GetKeyState, so the grid sees the
        // modifier while the key is handled.
        state[VK_SHIFT] = 0x80;
        ::SetKeyboardState(state);
        ::SendMessageA(hwnd, WM_KEYDOWN, VK_SHIFT, 1);
    }
    if (modifiers & kCtrl) {
        state[VK_CONTROL] = 0x80;
        ::SetKeyboardState(state);
        ::SendMessageA(hwnd, WM_KEYDOWN, VK_CONTROL, 1);
    }
    KeyTyper::PressKey(hwnd, vk, ((modifiers & kShift) ? KeyTyper::Shift : 0) |
                                     ((modifiers & kCtrl) ? KeyTyper::Control : 0));
    if (modifiers & kCtrl)
        ::SendMessageA(hwnd, WM_KEYUP, VK_CONTROL, 0xC0000001);
    if (modifiers & kShift)
        ::SendMessageA(hwnd, WM_KEYUP, VK_SHIFT, 0xC0000001);
    // The keyboard state is zeroed again so that later keys do not keep the modifiers.
    memset(state, 0, sizeof state);
    ::SetKeyboardState(state);
    PumpAll();
}

InputDialog::InputDialog() : CDialog(IDD_INPUT_DIALOG, NULL) {}

LRESULT InputDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT reply = 0;
    if (Recorder().Record(message, wParam, lParam, reply))
        return reply;
    return CDialog::WindowProc(message, wParam, lParam);
}

void FillGrid(CQorSheet& sheet)
{
    sheet.vSetMaxColRow(5, 30);
    sheet.vSetStringFormat(-2, -2, 20, SS_ALIGN_LEFT);
    sheet.vSetStringData(-2, -2, "Text");
    sheet.vAllowEdit(-2, -2, 1);
    sheet.vSetColWidthInPixels(-1, 60);
    sheet.vSetRowHeightInPixels(-1, 20);
}

void SettleLayout(CQorSheet& sheet)
{
    // Called for the layout it works out; the result is not used.
    sheet.lGetLastVisibleRow();
    ::UpdateWindow(sheet.m_hWnd);
    PumpAll();
}

void DialogGrid::SetUp()
{
    // The control class must be registered before the template's IDC_GRID control can be created,
    // and SubclassDlgItem then attaches the sheet to that window.
    ASSERT_EQ(1, CQorSheet::bRegisterControlClass(::GetModuleHandleA(NULL)));
    ASSERT_TRUE(dlg.Create(IDD_INPUT_DIALOG));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_EQ(1, sheet.SubclassDlgItem(IDC_GRID, &dlg));
    FillGrid(sheet);
    ::SetFocus(sheet.m_hWnd);
    SettleLayout(sheet);
    // The notices from filling and the first layout are dropped, so a test sees only its own.
    Recorder().Clear();
}

void DialogGrid::TearDown()
{
    dlg.DestroyWindow();
    Recorder().Clear();
}

void WindowGrid::SetUp()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.lpszClassName = "InputTestHost";
    ::RegisterClassA(&wc);
    host = ::CreateWindowExA(0, "InputTestHost", "Gastgeber", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 500, 400,
                             NULL, NULL, wc.hInstance, NULL);
    ASSERT_TRUE(host != NULL);
    ASSERT_EQ(1, sheet.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 460, 340), CWnd::FromHandle(host), 77));
    FillGrid(sheet);
    ::SetFocus(sheet.m_hWnd);
    SettleLayout(sheet);
    Recorder().Clear();
}

void WindowGrid::TearDown()
{
    ::DestroyWindow(host);
    Recorder().Clear();
}
