// The error box: an in-memory dialog template with icon, a self-sizing read-only text field,
// a hint line and German buttons.
#include "QvComError.h"
#include "wnd/dlgtemplatewriter.h"

#include <vector>

namespace {

// One button of the box: its caption, the id EndDialog returns for it, and style bits ORed into
// its item style.
struct BoxButton {
    const wchar_t* caption;
    int id;
    DWORD style; // default-button and tab-stop bits
};

struct ButtonSet {
    std::vector<BoxButton> buttons;
    int icon;
};

const wchar_t kOk[] = L"     &OK     ";
const wchar_t kCancel[] = L"  &Abbrechen ";
const wchar_t kRetry[] = L" &Wiederholen";
const wchar_t kIgnore[] = L" &Ignorieren ";
const wchar_t kYes[] = L"     &Ja     ";
const wchar_t kNo[] = L"    &Nein    ";
const wchar_t kCancelOnly[] = L" &Abbrechen  ";
const wchar_t kCopy[] = L"  &Kopieren  ";
const DWORD kDefault = BS_DEFPUSHBUTTON | WS_TABSTOP;

// The low four bits of the flags choose the set, and values without a case give an empty set. The
// error report's 0xE gives Abbrechen and Ignorieren, neither as default.
ButtonSet ButtonsFor(DWORD flags)
{
    switch (flags & 0xF) {
    case 0: return {{{kOk, IDOK, WS_TABSTOP}}, 32515};
    case 1: return {{{kOk, IDOK, 0}, {kCancel, 3, kDefault}}, 32514};
    case 2: return {{{kCancel, 3, 0}, {kRetry, 4, kDefault}, {kIgnore, 5, 0}}, 32513};
    case 3: return {{{kYes, 6, kDefault}, {kNo, 7, 0}, {kCancel, 3, 0}}, 32514};
    case 4: return {{{kYes, 6, kDefault}, {kNo, 7, 0}}, 32514};
    case 5: return {{{kRetry, 4, 0}, {kCancel, 3, kDefault}}, 32514};
    case 14: return {{{kCancel, 3, 0}, {kIgnore, 5, 0}}, 32513};
    case 15: return {{{kCancelOnly, 3, kDefault}}, 32513};
    }
    return {{}, 32515};
}

// Bits 0x10 to 0x40 of the flags override the set's icon; other values keep it.
int IconFor(DWORD flags, int setIcon)
{
    switch (flags & 0xF0) {
    case 0x10: return 32513;
    case 0x20: return 32514;
    case 0x30: return 32515;
    case 0x40: return 32516;
    }
    return setIcon;
}

// Left x of each button in dialog units, row count-1 for a box of count buttons: two buttons stand
// at 70 and 124, each 48 wide.
const short kButtonX[4][4] = {{98}, {70, 124}, {43, 97, 151}, {16, 72, 128, 184}};

// Text for the hint line while the cursor is over control id; NULL clears the line. The Ignorieren
// hint appears only in set 2, the Kopieren hint only with a copy flag.
const char* HintFor(int id, DWORD flags)
{
    switch (id) {
    case 3: return "Beendet die Anwendung sofort.";
    case 4: return "Anwendung debuggen.";
    case 5: return (flags & 0xF) == 2 ? "Fehler ignorieren, weiter im Programmablauf." : NULL;
    case IDC_QV_ERRBOX_COPY:
        return (flags & (QV_MB_COPYBUTTON | QV_MB_COPYSYSINFO)) ? "Kopiert diesen Text in die Zwischenablage." : NULL;
    }
    return NULL;
}

// The OS description, the Internet Explorer version (empty when the key or value is missing, as
// the buffer starts zeroed) and one line per loaded module as lower-cased path and major.minor,
// e.g. "(6.01)".
CString SystemInformation()
{
    CString text;
    char version[33] = {};
    DWORD size = 32;
    HKEY key;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer", 0, KEY_READ, &key) == ERROR_SUCCESS) {
        ::RegQueryValueExA(key, "Version", NULL, NULL, (BYTE*)version, &size);
        ::RegCloseKey(key);
    }
    text.Format("\r\n\r\n%s\r\nInternet Explorer: %s", (LPCTSTR)GetOSDescription(), version);
    int count = 0;
    HMODULE* modules = GetModuleList(&count);
    if (count > 0) {
        text += "\r\nModules:";
        for (int i = 0; i < count; ++i) {
            char path[MAX_PATH] = {};
            ::GetModuleFileNameA(modules[i], path, MAX_PATH);
            ::CharLowerA(path);
            DWORD packed = GetDllVersion(path);
            CString line;
            line.Format("\r\n%s (%d.%02d)", path, (int)LOWORD(packed), (int)HIWORD(packed));
            text += line;
        }
    }
    // GetModuleList always returns a new[] array, even with no modules, so it is freed in every
    // case.
    delete[] modules;
    return text;
}

class CQvErrorBox : public CDialog {
public:
    CQvErrorBox(DWORD flags, const CString& caption, const CString& text, int icon)
        : m_flags(flags), m_caption(caption), m_text(text), m_icon(icon)
    {
    }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    // Left empty so the base class's OK and Cancel handling does not end the box; buttons end it
    // through OnCommand.
    void OnOK() override {}
    void OnCancel() override {}

    DECLARE_MESSAGE_MAP()

private:
    void SizeTextField();
    void Copy();

    DWORD m_flags;
    CString m_caption;
    CString m_text;
    int m_icon;
    bool m_sysInfoAdded = false;
};

BEGIN_MESSAGE_MAP(CQvErrorBox, CDialog)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

BOOL CQvErrorBox::OnInitDialog()
{
    SetWindowText(m_caption);
    SetDlgItemText(IDC_QV_ERRBOX_TEXT, m_text);
    SendDlgItemMessage(IDC_QV_ERRBOX_TEXT, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SendDlgItemMessage(IDC_QV_ERRBOX_ICON, STM_SETICON, (WPARAM)::LoadIconA(NULL, MAKEINTRESOURCEA(m_icon)), 0);
    SizeTextField();
    return TRUE;
}

// Fits the text field to the text and grows the box by whatever the field exceeds a 196 by 24
// dialog-unit base, moving the hint line and buttons with it.
void CQvErrorBox::SizeTextField()
{
    CWnd* field = GetDlgItem(IDC_QV_ERRBOX_TEXT);
    if (field == NULL)
        return;
    CRect base(0, 0, 196, 24);
    MapDialogRect(&base);
    HDC dc = ::GetDC(field->m_hWnd);
    HGDIOBJ oldFont = ::SelectObject(dc, (HGDIOBJ)field->SendMessage(WM_GETFONT));
    int widest = 0, lineHeight = 0, lines = 0;
    int start = 0;
    // The loop runs once past the last '\n', so "a\nb" and "a\n" both count 2 lines (an empty one
    // measured as a space) and an empty text 1.
    while (start <= m_text.GetLength()) {
        int end = m_text.Find('\n', start);
        if (end < 0)
            end = m_text.GetLength();
        CString line = m_text.Mid(start, end - start);
        line.TrimRight("\r");
        if (line.GetLength() > 1024)
            line = line.Left(1024);
        CRect measure(0, 0, 0, 0);
        ::DrawTextA(dc, line.IsEmpty() ? " " : (LPCTSTR)line, -1, &measure,
                    DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
        widest = measure.Width() > widest ? measure.Width() : widest;
        lineHeight = measure.Height() > lineHeight ? measure.Height() : lineHeight;
        ++lines;
        start = end + 1;
    }
    SIZE m = {};
    ::GetTextExtentPoint32A(dc, "M", 1, &m);
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(field->m_hWnd, dc);

    // One extra "M" leaves room beyond the widest line. With the base mapped to 300 pixels, a
    // 420-pixel field gives extraX 120: the box grows by 120 and moves 60 left to stay centred.
    int width = widest + m.cx, height = lines * lineHeight;
    CRect rect;
    field->GetWindowRect(&rect);
    ScreenToClient(&rect);
    field->SetWindowPos(NULL, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    int extraX = width - base.Width() > 0 ? width - base.Width() : 0;
    int extraY = height - base.Height() > 0 ? height - base.Height() : 0;
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(NULL, window.left - extraX / 2, window.top - extraY / 2, window.Width() + extraX,
                 window.Height() + extraY, SWP_NOZORDER | SWP_NOACTIVATE);
    // Only the hint line, Kopieren and the ids 1 to 7 move, right by half the extra width and down
    // by the full extra height, so they stay centred below the field.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        int id = ::GetDlgCtrlID(child);
        if (id != IDC_QV_ERRBOX_HINT && id != IDC_QV_ERRBOX_COPY && (id < 1 || id > 7))
            continue;
        CRect itemRect;
        ::GetWindowRect(child, &itemRect);
        ScreenToClient(&itemRect);
        ::SetWindowPos(child, NULL, itemRect.left + extraX / 2, itemRect.top + extraY, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

BOOL CQvErrorBox::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Ids 1 to 7 are the box's answer buttons: a click ends the box with that id, which DoModal
    // returns.
    int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= 1 && id <= 7) {
        EndDialog(id);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == IDC_QV_ERRBOX_COPY) {
        Copy();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CQvErrorBox::Copy()
{
    CWnd* field = GetDlgItem(IDC_QV_ERRBOX_TEXT);
    if (field == NULL)
        return;
    // The system information is gathered only on the first copy, under a wait cursor, and stays in
    // the field so later copies include it.
    if ((m_flags & QV_MB_COPYSYSINFO) && !m_sysInfoAdded) {
        m_sysInfoAdded = true;
        HCURSOR old = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
        CString text;
        field->GetWindowText(text);
        field->SetWindowText(text + SystemInformation());
        ::SetCursor(old);
    }
    field->SendMessage(EM_SETSEL, 0, -1);
    field->SendMessage(WM_COPY);
    field->SendMessage(EM_SETSEL, (WPARAM)-1, 0);
}

BOOL CQvErrorBox::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Only with QV_MB_HINTS: the hint follows the control under the cursor, pointing at the box or
    // a hintless control empties it, and it is rewritten only on change, as this runs on every
    // mouse move.
    if (m_flags & QV_MB_HINTS) {
        const char* hint = pWnd != NULL ? HintFor(pWnd->GetDlgCtrlID(), m_flags) : NULL;
        if (pWnd == this || pWnd == NULL || pWnd->GetParent() == this) {
            CString current;
            GetDlgItemText(IDC_QV_ERRBOX_HINT, current);
            CString wanted = hint != NULL ? hint : "";
            if (current != wanted)
                SetDlgItemText(IDC_QV_ERRBOX_HINT, wanted);
        }
    }
    return CDialog::OnSetCursor(pWnd, nHitTest, message);
}

// Formats at most limit characters; a NULL format gives an empty text, and the last byte is set
// because _vsnprintf leaves a truncated buffer unterminated.
CString FormatText(const char* format, va_list args, int limit)
{
    if (format == NULL)
        return CString();
    std::vector<char> buffer(limit + 1);
    _vsnprintf(buffer.data(), limit, format, args);
    buffer[limit] = '\0';
    return buffer.data();
}

// Every "\n" that does not follow "\r" becomes "\r\n".
CString WithCrLf(const CString& text)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i) {
        // The text field is an edit control, which breaks lines only at "\r\n": "a\nb\r\nc"
        // becomes "a\r\nb\r\nc".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

} // namespace

int ErrorMessageBox(DWORD flags, const char* caption, const char* format, va_list args)
{
    CString text = WithCrLf(FormatText(format, args, 2047));
    ButtonSet set = ButtonsFor(flags);
    // Kopieren goes first; the set is then cut to 4 buttons, the most kButtonX can place, dropping
    // buttons from the right end.
    if (flags & (QV_MB_COPYBUTTON | QV_MB_COPYSYSINFO))
        set.buttons.insert(set.buttons.begin(), {kCopy, IDC_QV_ERRBOX_COPY, 0});
    if (set.buttons.size() > 4)
        set.buttons.resize(4);
    int icon = IconFor(flags, set.icon);

    CDlgTemplateWriter writer;
    writer.DWord(0x80C008C0);
    writer.DWord(0);
    // Item count: icon, text field and hint line plus the buttons. The title stays empty;
    // OnInitDialog sets it.
    writer.Word((WORD)(3 + set.buttons.size()));
    writer.Word(0);
    writer.Word(0);
    writer.Word(248);
    writer.Word(68);
    writer.Word(0); // no menu
    writer.Word(0); // no class
    writer.Text(L"");
    writer.Word(8);
    writer.Text(L"ms sans serif");
    writer.Item(0x50000003, 12, 8, 20, 20, IDC_QV_ERRBOX_ICON, 0x0082, L"");
    writer.Item(0x50000804, 46, 7, 380, 400, IDC_QV_ERRBOX_TEXT, 0x0081, L"<text>");
    writer.Item(0x50000001, 16, 34, 216, 10, IDC_QV_ERRBOX_HINT, 0x0082, L" ");
    size_t count = set.buttons.size();
    for (size_t i = 0; i < count; ++i) {
        const BoxButton& button = set.buttons[i];
        writer.Item(0x50000000 | button.style, kButtonX[count - 1][i], 46, 48, 14, (WORD)button.id, 0x0080, button.caption);
    }

    HWND active = ::GetActiveWindow();
    // The box is owned by the active window's last active popup, so it comes up over whatever
    // popup is currently open.
    HWND owner = active != NULL ? ::GetLastActivePopup(active) : NULL;
    CQvErrorBox box(flags, caption != NULL ? caption : "", text, icon);
    box.InitModalIndirect(writer.Get(), CWnd::FromHandle(owner));
    return (int)box.DoModal();
}

int ErrorMessageBoxV(const char* caption, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = ErrorMessageBox(QV_MB_ERRORREPORT, caption, format, args);
    va_end(args);
    return result;
}
