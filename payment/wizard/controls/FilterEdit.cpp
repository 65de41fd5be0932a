#include "FilterEdit.h"
#include "wizard/sheet/ZvkSheet.h"

IMPLEMENT_DYNAMIC(CFilterEdit, CEdit)

BEGIN_MESSAGE_MAP(CFilterEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

namespace {

const char kUngueltigeZeichen[] =
    "Der einzuf\xFCgende Text enth\xE4lt ung\xFCltige Zeichen, diese k\xF6nnen nicht \xFC" "bernommen werden!";
const UINT kStrgV = 22;

bool IstZiffer(int c)
{
    return c >= '0' && c <= '9';
}

bool IstBuchstabe(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IstSteuerzeichen(int c)
{
    return (c >= 0 && c < 0x20) || c == 0x7F;
}

} // namespace

CFilterEdit::CFilterEdit() : m_nFilterMode(0), m_bBeep(0)
{
}

CFilterEdit::~CFilterEdit()
{
}

int CFilterEdit::OnInvalidChar(int)
{
    return 0;
}

BOOL CFilterEdit::IsCharAllowed(int c) const
{
    c &= 0xFF;
    if (c != 0 && m_strVerboten.Find((char)c) >= 0)
        return FALSE;
    // Editing keys arrive as control characters; refusing them would leave the edit unusable.
    if (IstSteuerzeichen(c))
        return TRUE;
    switch (m_nFilterMode) {
    case 0:
    case 4:
        return TRUE;
    case 1:
        return IstZiffer(c);
    case 2:
        return IstBuchstabe(c);
    case 3:
        return IstZiffer(c) || IstBuchstabe(c) || c == ' ';
    case 5:
        return !m_strErlaubt.IsEmpty() && m_strErlaubt.Find((char)c) >= 0;
    default:
        return FALSE;
    }
}

void CFilterEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == kStrgV) {
        OnPaste(0, 0);
        return;
    }
    if (IsCharAllowed((int)nChar)) {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (m_bBeep)
        ::MessageBeep(0);
    OnInvalidChar((int)(nChar & 0xFF));
}

// Characters are the edit's: without DLGC_WANTCHARS the dialog would take a typed letter as the
// mnemonic of another control.
UINT CFilterEdit::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS;
}

CString CFilterEdit::ClipboardText()
{
    CString text;
    if (!::OpenClipboard(m_hWnd))
        return text;
    if (HANDLE daten = ::GetClipboardData(CF_TEXT)) {
        if (const char* zeichen = (const char*)::GlobalLock(daten)) {
            SIZE_T groesse = ::GlobalSize(daten);
            SIZE_T laenge = 0;
            while (laenge < groesse && zeichen[laenge] != '\0')
                ++laenge;
            text = CString(zeichen, (int)(laenge < (SIZE_T)INT_MAX ? laenge : INT_MAX));
            ::GlobalUnlock(daten);
        }
    }
    ::CloseClipboard();
    return text;
}

// Each allowed character goes to the edit as if typed; the first refused one is reported once.
LRESULT CFilterEdit::OnPaste(WPARAM, LPARAM)
{
    CString text = ClipboardText();
    int start = 0, ende = 0;
    GetSel(start, ende);
    int beep = m_bBeep;
    m_bBeep = 0;
    bool gemeldet = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        int c = (unsigned char)text[i];
        if (c == (int)kStrgV)
            continue; // would paste again
        if (IsCharAllowed(c)) {
            SendMessage(WM_CHAR, (WPARAM)c, 1);
        } else if (!gemeldet) {
            gemeldet = true;
            // The message belongs to the edit's window (the sheet or dialog it is in), which takes
            // no click while it is up.
            ZvkMeldungImFenster(this, kUngueltigeZeichen, MB_OK | MB_ICONEXCLAMATION);
        }
    }
    m_bBeep = beep;
    int neuerStart = 0;
    GetSel(neuerStart, ende);
    if (neuerStart == start && m_bBeep)
        ::MessageBeep(0);
    return 0;
}
