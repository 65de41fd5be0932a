// CQorPicEdit: picture masks used as given.
#include "controls/edit/QorPicEdit.h"
#include "../../../resources/QvTool/resource.h"
#include <cstring>

IMPLEMENT_DYNAMIC(CQorPicEdit, CQorEdit)

int CQorPicEdit::m_fInsertMode = 1;

BEGIN_MESSAGE_MAP(CQorPicEdit, CQorEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CQorPicEdit::CQorPicEdit()
{
    m_nEditKind = eKindPic;
    m_chPrompt = '\t';
}

CQorPicEdit::~CQorPicEdit()
{
}

int CQorPicEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_nEditKind = eKindPic;
    return CQorEdit::Create(dwStyle, rect, pParentWnd, nID);
}

int CQorPicEdit::SubclassEdit(UINT nID, CWnd* pParent)
{
    int nResult = CQorEdit::SubclassEdit(nID, pParent);
    m_nEditKind = eKindPic;
    return nResult;
}

// The text is given in display layout: its characters at literal positions are skipped,
// the others are written as they are.
int CQorPicEdit::SetText(const char* pszText)
{
    if (MaskLength() == 0 || pszText == NULL)
        return 0;
    BuildDisplayStr(m_strMask, m_strData);
    int nLength = (int)strlen(pszText);
    for (int i = 0; i < MaskLength() && i < nLength; ++i) {
        if (IsDataPos(i))
            m_strData.SetAt(i, pszText[i]);
    }
    RefreshDisplay(0);
    DataSetByCode();
    return 1;
}

int CQorPicEdit::SetText(CString strText)
{
    return SetText((const char*)strText);
}

// Every data position holds a character its mask character accepts; an empty "X"
// position is valid, an empty digit or letter position is not.
int CQorPicEdit::IsValid()
{
    if (MaskLength() == 0)
        return 0;
    for (int i = 0; i < MaskLength(); ++i) {
        char ch = m_strData[i];
        if (IsDataPos(i) && !IsCharValid((UINT)i, ch, m_strMask))
            return 0;
    }
    return 1;
}

// Pasted text fills the places of the pattern in order, given with or without its literals
// (123-456 or 123456 for 999-999), blanks and line ends around it left out; it is rewritten to
// the characters of the places. Text the places do not take as it stands is refused: a character
// its place refuses, more characters than places, or nothing at all. The places took what they
// could and dropped the rest without a word (1.234.567,891 was pasted as 123-456, 12-345 as
// 123-45), and text of which they took nothing was refused without a sound.
int CQorPicEdit::IsDataValid(char* pszText)
{
    if (pszText == NULL)
        return 0;
    CString strText(pszText);
    strText.Trim(" \t\r\n");
    CString strTaken;
    int nPos = 0;
    for (int i = 0; i < strText.GetLength(); ++i) {
        char ch = strText[i];
        // A literal the text leaves out is passed over.
        while (nPos < MaskLength() && !IsDataPos(nPos) && m_strMask[nPos] != ch)
            ++nPos;
        if (nPos >= MaskLength())
            return 0;
        if (IsDataPos(nPos)) {
            if (ch == m_chPrompt || !IsCharValid((UINT)nPos, ch, m_strMask))
                return 0;
            strTaken += ch;
        }
        ++nPos;
    }
    if (strTaken.IsEmpty())
        return 0;
    strcpy(pszText, strTaken);
    return 1;
}

void CQorPicEdit::OnKillFocus(CWnd* pNewWnd)
{
    int bHadSelection = m_nSelStart != m_nSelEnd;
    CQorEdit::OnKillFocus(pNewWnd);
    if (!m_bNoWarning && !IsValid())
        ReportCorrection(pNewWnd, IDS_QV_EDIT_INPUT_INVALID);
    if (bHadSelection)
        Invalidate();
    NotifyKillFocus();
}
