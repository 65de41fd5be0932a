#include "ZvkLangeMeldung.h"
#include "wnd/dlgtemplatewriter.h"
#include <string>

namespace {

enum { ID_ICON = 100, ID_TEXT = 101 };

// Dialog units of the box: it fits a screen of 640 x 480 pixels.
const short kBreite = 320, kHoehe = 200;

// The part of the work area a message may take before it scrolls.
int ErlaubteHoehe()
{
    RECT bereich = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &bereich, 0);
    return (bereich.bottom - bereich.top) * 2 / 3;
}

int ZeilenHoehe()
{
    NONCLIENTMETRICSA metriken = {};
    metriken.cbSize = sizeof metriken;
    ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metriken, &metriken, 0);
    HFONT schrift = ::CreateFontIndirectA(&metriken.lfMessageFont);
    HDC dc = ::GetDC(NULL);
    HGDIOBJ vorher = ::SelectObject(dc, schrift);
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(dc, &tm);
    ::SelectObject(dc, vorher);
    ::ReleaseDC(NULL, dc);
    ::DeleteObject(schrift);
    return tm.tmHeight > 0 ? tm.tmHeight : 16;
}

std::wstring Breit(const CString& text)
{
    std::wstring breit(text.GetLength() + 1, L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, &breit[0], (int)breit.size());
    return breit.c_str();
}

struct CInhalt {
    CString text;
    LPCSTR icon;
};

INT_PTR CALLBACK MeldungProc(HWND box, UINT nachricht, WPARAM wParam, LPARAM lParam)
{
    if (nachricht == WM_INITDIALOG) {
        const CInhalt* inhalt = reinterpret_cast<const CInhalt*>(lParam);
        ::SetDlgItemTextA(box, ID_TEXT, inhalt->text);
        if (inhalt->icon)
            ::SendDlgItemMessageA(box, ID_ICON, STM_SETICON, (WPARAM)::LoadIconA(NULL, inhalt->icon), 0);
        ::SetFocus(::GetDlgItem(box, IDOK));
        return FALSE;
    }
    if (nachricht == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        ::EndDialog(box, IDOK);
        return TRUE;
    }
    return FALSE;
}

LPCSTR IconVon(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        return IDI_HAND;
    case MB_ICONWARNING:
        return IDI_EXCLAMATION;
    case MB_ICONINFORMATION:
        return IDI_ASTERISK;
    case MB_ICONQUESTION:
        return IDI_QUESTION;
    default:
        return NULL;
    }
}

} // namespace

bool ZvkMeldungZuHoch(const CString& text)
{
    int zeilen = 1;
    for (int i = 0; i < text.GetLength(); ++i)
        zeilen += text[i] == '\n';
    return zeilen * ZeilenHoehe() > ErlaubteHoehe();
}

int ZvkLangeMeldung(HWND besitzer, const CString& text, const CString& caption, UINT type)
{
    CInhalt inhalt;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            inhalt.text += '\r';
        inhalt.text += text[i];
    }
    inhalt.icon = IconVon(type);

    CDlgTemplateWriter vorlage;
    vorlage.DWord(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    vorlage.DWord(0);
    vorlage.Word(3);
    for (short wert : {short(0), short(0), kBreite, kHoehe})
        vorlage.Word((WORD)wert);
    vorlage.Word(0); // no menu
    vorlage.Word(0); // no class
    vorlage.Text(Breit(caption).c_str());
    vorlage.Word(8);
    vorlage.Text(L"MS Shell Dlg");
    const DWORD kind = WS_CHILD | WS_VISIBLE;
    vorlage.Item(kind | SS_ICON, 7, 7, 21, 20, ID_ICON, 0x0082, L"");
    vorlage.Item(kind | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 35, 7,
                 kBreite - 42, kHoehe - 35, ID_TEXT, 0x0081, L"");
    vorlage.Item(kind | BS_DEFPUSHBUTTON | WS_TABSTOP, kBreite / 2 - 25, kHoehe - 21, 50, 14, IDOK, 0x0080, L"OK");

    if (inhalt.icon)
        ::MessageBeep(type & MB_ICONMASK);
    return (int)::DialogBoxIndirectParamA(::GetModuleHandleA(NULL), vorlage.Get(), besitzer, MeldungProc,
                                          reinterpret_cast<LPARAM>(&inhalt));
}
