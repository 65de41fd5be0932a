// Dialog data exchange and validation.
#include "wndstate.h"
#include <errno.h>
#include <float.h>
#include <limits.h>

namespace {

const char kParseInt[] = "Geben Sie eine ganze Zahl ein.";
const char kParseReal[] = "Geben Sie eine Zahl ein.";
const char kRangeInt[] = "Geben Sie eine ganze Zahl zwischen %1 und %2 ein.";
const char kMaxChars[] = "Geben Sie nicht mehr als %1 Zeichen ein.";

CString WindowText(HWND hWnd)
{
    CString strText;
    int nLen = ::GetWindowTextLength(hWnd);
    ::GetWindowText(hWnd, strText.GetBufferSetLength(nLen), nLen + 1);
    strText.ReleaseBuffer();
    return strText;
}

// Sets the text only when it differs, so that an unchanged control does not flicker.
void SetWindowTextIfChanged(HWND hWnd, LPCTSTR lpszNew)
{
    if (WindowText(hWnd) != lpszNew) ::SetWindowText(hWnd, lpszNew);
}

AFX_NORETURN void FailWith(CDataExchange* pDX, LPCTSTR lpszPrompt)
{
    AfxMessageBox(lpszPrompt, MB_ICONEXCLAMATION);
    pDX->Fail();
}

BOOL OnlySpaceFrom(const char* p)
{
    while (*p == ' ' || *p == '\t') ++p;
    return *p == '\0';
}

// A whole number in the text (blanks around it allowed) within [minVal, maxVal].
BOOL ParseInteger(const CString& strText, BOOL bUnsigned, long long minVal, long long maxVal, long long& value)
{
    const char* p = strText;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0' || (bUnsigned && *p == '-')) return FALSE;
    char* pEnd = NULL;
    errno = 0;
    value = strtoll(p, &pEnd, 10);
    return errno == 0 && pEnd != p && OnlySpaceFrom(pEnd) && value >= minVal && value <= maxVal;
}

BOOL ParseReal(const CString& strText, double& value)
{
    const char* p = strText;
    while (*p == ' ' || *p == '\t') ++p;
    char* pEnd = NULL;
    errno = 0;
    value = strtod(p, &pEnd);
    return *p != '\0' && errno == 0 && pEnd != p && OnlySpaceFrom(pEnd);
}

// Exchange of a whole number of any width: the text is parsed within the type's range.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long minVal, long long maxVal, BOOL bUnsigned)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long parsed = 0;
        if (!ParseInteger(WindowText(hWndCtrl), bUnsigned, minVal, maxVal, parsed)) FailWith(pDX, kParseInt);
        value = (T)parsed;
    } else {
        char szText[32];
        snprintf(szText, sizeof(szText), bUnsigned ? "%llu" : "%lld", (long long)value);
        SetWindowTextIfChanged(hWndCtrl, szText);
    }
}

template <class T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int nDigits)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double parsed = 0;
        if (!ParseReal(WindowText(hWndCtrl), parsed)) FailWith(pDX, kParseReal);
        value = (T)parsed;
    } else {
        char szText[64];
        snprintf(szText, sizeof(szText), "%.*g", nDigits, (double)value);
        SetWindowTextIfChanged(hWndCtrl, szText);
    }
}

// The selection index of a list or combo box.
void ExchangeIndex(CDataExchange* pDX, int nIDC, int& index, UINT nGetMsg, UINT nSetMsg)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessage(hWndCtrl, nGetMsg, 0, 0);
    else
        ::SendMessage(hWndCtrl, nSetMsg, (WPARAM)index, 0);
}

} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(NULL), m_bEditLastControl(FALSE),
      m_bLoadingFailed(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (hWndCtrl == NULL) {
        TRACE("CDataExchange: no control with id %d\n", nIDC);
        AfxThrowNotSupportedException();
    }
    m_hWndLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl != NULL) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void CDataExchange::FailLoading()
{
    if (m_bSaveAndValidate)
        Fail();
    m_bLoadingFailed = TRUE;
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(hWndCtrl);
    else
        SetWindowTextIfChanged(hWndCtrl, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX, FALSE);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX, TRUE);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeInteger(pDX, nIDC, value, LONG_MIN, LONG_MAX, FALSE);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    ExchangeInteger(pDX, nIDC, value, 0, ULONG_MAX, TRUE);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    ExchangeInteger(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, FALSE);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeReal(pDX, nIDC, value, DBL_DIG);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    ExchangeReal(pDX, nIDC, value, FLT_DIG);
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = (int)::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0);
    } else {
        if (value < 0 || value > 2) value = 0;
        ::SendMessage(hWndCtrl, BM_SETCHECK, (WPARAM)value, 0);
    }
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    // The group runs from nIDC to the next control with WS_GROUP; only radio buttons count.
    int iButton = 0;
    do {
        if (::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0) != 0) value = iButton;
            } else {
                ::SendMessage(hWndCtrl, BM_SETCHECK, iButton == value, 0);
            }
            ++iButton;
        }
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl != NULL && !(::GetWindowLong(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    ExchangeIndex(pDX, nIDC, index, CB_GETCURSEL, CB_SETCURSEL);
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    ExchangeIndex(pDX, nIDC, index, LB_GETCURSEL, LB_SETCURSEL);
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = WindowText(hWndCtrl);
    } else if (::SendMessage(hWndCtrl, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCTSTR)value) == CB_ERR) {
        // Not in the list: an editable combo box shows the text anyway.
        SetWindowTextIfChanged(hWndCtrl, value);
    }
}

void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SendMessage(hWndCtrl, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCTSTR)value);
        return;
    }
    int nIndex = (int)::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0);
    if (nIndex == LB_ERR) {
        value.Empty();
        return;
    }
    int nLen = (int)::SendMessage(hWndCtrl, LB_GETTEXTLEN, (WPARAM)nIndex, 0);
    ::SendMessage(hWndCtrl, LB_GETTEXT, (WPARAM)nIndex, (LPARAM)value.GetBufferSetLength(nLen));
    value.ReleaseBuffer();
}

void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(hWndCtrl, SB_CTL);
    else
        ::SetScrollPos(hWndCtrl, SB_CTL, value, TRUE);
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != NULL) return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl)) AfxThrowNotSupportedException();
}

void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
        char szMax[16];
        snprintf(szMax, sizeof(szMax), "%d", nChars);
        CString strPrompt;
        LPCTSTR args[1] = {szMax};
        AfxFormatStrings(strPrompt, kMaxChars, args, 1);
        FailWith(pDX, strPrompt);
    }
    if (!pDX->m_bSaveAndValidate && pDX->m_hWndLastControl != NULL && pDX->m_bEditLastControl)
        ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, (WPARAM)nChars, 0);
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    char szMin[16];
    char szMax[16];
    snprintf(szMin, sizeof(szMin), "%d", minVal);
    snprintf(szMax, sizeof(szMax), "%d", maxVal);
    CString strPrompt;
    LPCTSTR args[2] = {szMin, szMax};
    AfxFormatStrings(strPrompt, kRangeInt, args, 2);
    FailWith(pDX, strPrompt);
}
