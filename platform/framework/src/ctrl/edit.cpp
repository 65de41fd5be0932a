// CEdit.
#include "ctrlsupport.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::~CEdit() {}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "EDIT", NULL, dwStyle, rect, pParentWnd, nID);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    nStartChar = (int)start;
    nEndChar = (int)end;
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    SetSel((int)(short)LOWORD(dwSelection), (int)(short)HIWORD(dwSelection), bNoScroll);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, nStartChar, nEndChar);
    if (!bNoScroll) SendMessage(EM_SCROLLCARET);
}

// EM_GETLINE takes the buffer size in the buffer's first word; a buffer smaller
// than that word is served through a local one.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    if (nMaxLength <= 0) return 0;
    if (nMaxLength < (int)sizeof(WORD)) {
        char small[sizeof(WORD)] = "";
        int copied = GetLine(nIndex, small, sizeof(small));
        if (copied > 0) lpszBuffer[0] = small[0];
        return copied < nMaxLength ? copied : nMaxLength;
    }
    *(LPWORD)lpszBuffer = (WORD)(nMaxLength > 0xFFFF ? 0xFFFF : nMaxLength);
    int copied = (int)SendMessage(EM_GETLINE, nIndex, (LPARAM)lpszBuffer);
    if (copied < nMaxLength) lpszBuffer[copied] = '\0';
    return copied;
}
