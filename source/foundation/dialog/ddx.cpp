// Data exchange of plain Windows controls.
#include "foundation/dialog/ddx.h"
#include "foundation/util/wtools.h"

#include <stdio.h>

namespace {

const char kSourceName[] = "..\\source\\ddx";

// Source lines the precondition reports name, one per helper.
enum {
    kLineStaticDouble = 124,
    kLineStaticLong = 153,
    kLineStaticDatum = 187,
    kLineStaticDate = 227,
    kLineStaticText = 253,
    kLineStaticString = 276,
    kLineBorCheck = 300
};

// The framework's int exchange around a short variable.
template <class Exchange>
void ExchangeShort(CDataExchange* pDX, int id, short& value, Exchange exchange)
{
    if (pDX == NULL)
        return;
    int wide = value;
    exchange(pDX, id, wide);
    value = (short)wide;
}

// The control, or NULL after the precondition report.
HWND RequireControl(CDataExchange* pDX, int id, long line, bool edit)
{
    HWND hWndCtrl = ::GetDlgItem(pDX->m_pDlgWnd->GetSafeHwnd(), id);
    AssertWin(hWndCtrl != NULL, "hWndCtrl != NULL", kSourceName, line);
    if (hWndCtrl == NULL)
        return NULL;
    return edit ? pDX->PrepareEditCtrl(id) : pDX->PrepareCtrl(id);
}

void LoadStaticText(CDataExchange* pDX, int id, const char* text, long line)
{
    if (pDX == NULL)
        return;
    HWND hWndCtrl = RequireControl(pDX, id, line, true);
    if (hWndCtrl != NULL && !pDX->m_bSaveAndValidate)
        ::SetWindowTextA(hWndCtrl, text);
}

bool IsAutoRadio(HWND hWnd)
{
    return (::GetWindowLongA(hWnd, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// Exchanges the index of the checked auto radio button among first and the windows
// after it, up to last (inclusive) or, when last is NULL, to the end of the dialog group.
void ExchangeRadioRun(CDataExchange* pDX, HWND first, HWND last, WORD& value)
{
    if (pDX->m_bSaveAndValidate)
        value = 0xFFFF;
    WORD index = 0;
    for (HWND hWnd = first; hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (hWnd != first && last == NULL && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_GROUP))
            break;
        if (IsAutoRadio(hWnd)) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageA(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = index;
            } else {
                ::SendMessageA(hWnd, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            index++;
        }
        if (hWnd == last)
            break;
    }
}

struct ItemDataMessages {
    UINT getCurSel;
    UINT setCurSel;
    UINT getCount;
    UINT getItemData;
};

const ItemDataMessages kComboMessages = {CB_GETCURSEL, CB_SETCURSEL, CB_GETCOUNT, CB_GETITEMDATA};
const ItemDataMessages kListMessages = {LB_GETCURSEL, LB_SETCURSEL, LB_GETCOUNT, LB_GETITEMDATA};

void ExchangeItemData(CDataExchange* pDX, int id, long& value, const ItemDataMessages& msg)
{
    if (pDX == NULL)
        return;
    HWND hWndCtrl = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        LRESULT selected = ::SendMessageA(hWndCtrl, msg.getCurSel, 0, 0);
        if (selected >= 0)
            value = (long)::SendMessageA(hWndCtrl, msg.getItemData, (WPARAM)selected, 0);
        return;
    }
    LRESULT count = ::SendMessageA(hWndCtrl, msg.getCount, 0, 0);
    LRESULT found = -1;
    for (LRESULT item = 0; item < count && found < 0; item++) {
        if ((long)::SendMessageA(hWndCtrl, msg.getItemData, (WPARAM)item, 0) == value)
            found = item;
    }
    ::SendMessageA(hWndCtrl, msg.setCurSel, (WPARAM)found, 0);
}

void CopyWindowText(HWND hWnd, char* buffer, int maxLength)
{
    if (maxLength < 0)
        maxLength = 0;
    ::GetWindowTextA(hWnd, buffer, maxLength + 1);
    buffer[maxLength] = '\0';
}

} // namespace

void DDX_Text(CDataExchange* pDX, int id, WORD& value)
{
    if (pDX != NULL)
        DDX_Text(pDX, id, reinterpret_cast<short&>(value));
}

void DDX_Check(CDataExchange* pDX, int id, short& value)
{
    ExchangeShort(pDX, id, value, [](CDataExchange* dx, int ctrl, int& v) { DDX_Check(dx, ctrl, v); });
}

void DDX_Radio(CDataExchange* pDX, int id, short& value)
{
    ExchangeShort(pDX, id, value, [](CDataExchange* dx, int ctrl, int& v) { DDX_Radio(dx, ctrl, v); });
}

void DDX_LBIndex(CDataExchange* pDX, int id, short& value)
{
    ExchangeShort(pDX, id, value, [](CDataExchange* dx, int ctrl, int& v) { DDX_LBIndex(dx, ctrl, v); });
}

void DDX_CBIndex(CDataExchange* pDX, int id, short& value)
{
    ExchangeShort(pDX, id, value, [](CDataExchange* dx, int ctrl, int& v) { DDX_CBIndex(dx, ctrl, v); });
}

void DDX_Scroll(CDataExchange* pDX, int id, short& value)
{
    ExchangeShort(pDX, id, value, [](CDataExchange* dx, int ctrl, int& v) { DDX_Scroll(dx, ctrl, v); });
}

void DDX_BorRadio(CDataExchange* pDX, int id, WORD& value)
{
    if (pDX != NULL)
        ExchangeRadioRun(pDX, pDX->PrepareCtrl(id), NULL, value);
}

void DDX_3dRadio(CDataExchange* pDX, int firstId, int lastId, WORD& value)
{
    if (pDX == NULL)
        return;
    HWND last = pDX->PrepareCtrl(lastId);
    ExchangeRadioRun(pDX, pDX->PrepareCtrl(firstId), last, value);
}

void DDX_JN_Radio(CDataExchange* pDX, int id, int& value)
{
    if (pDX == NULL)
        return;
    HWND yes = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        value = (int)::SendMessageA(yes, BM_GETCHECK, 0, 0);
        return;
    }
    HWND no = pDX->PrepareCtrl(id + 1);
    ::SendMessageA(yes, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    ::SendMessageA(no, BM_SETCHECK, value ? BST_UNCHECKED : BST_CHECKED, 0);
}

void DDX_BorCheck(CDataExchange* pDX, int id, int& value)
{
    if (pDX == NULL)
        return;
    HWND hWndCtrl = RequireControl(pDX, id, kLineBorCheck, false);
    if (hWndCtrl == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0);
    else
        ::SendMessageA(hWndCtrl, BM_SETCHECK, (WPARAM)value, 0);
}

void DDX_CBItemData(CDataExchange* pDX, int id, long& value)
{
    ExchangeItemData(pDX, id, value, kComboMessages);
}

void DDX_LBItemData(CDataExchange* pDX, int id, long& value)
{
    ExchangeItemData(pDX, id, value, kListMessages);
}

void DDX_TextArray(CDataExchange* pDX, int id, char* buffer, int maxLength)
{
    if (pDX == NULL)
        return;
    HWND hWndCtrl = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        CopyWindowText(hWndCtrl, buffer, maxLength);
        return;
    }
    ::SendMessageA(hWndCtrl, EM_LIMITTEXT, (WPARAM)maxLength, 0);
    ::SetWindowTextA(hWndCtrl, buffer);
}

void DDX_CBArray(CDataExchange* pDX, int id, char* buffer, int maxLength)
{
    if (pDX == NULL)
        return;
    HWND hWndCtrl = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
        CopyWindowText(hWndCtrl, buffer, maxLength);
}

void DDX_StaticDouble(CDataExchange* pDX, int id, double& value)
{
    char text[64];
    snprintf(text, sizeof(text), "%1.2lf", value);
    LoadStaticText(pDX, id, text, kLineStaticDouble);
}

void DDX_StaticLong(CDataExchange* pDX, int id, long& value)
{
    char text[32];
    snprintf(text, sizeof(text), "%ld", value);
    LoadStaticText(pDX, id, text, kLineStaticLong);
}

void DDX_StaticDatum(CDataExchange* pDX, int id, long& packedDate)
{
    if (pDX == NULL)
        return;
    QV_DATE date = (QV_DATE)packedDate;
    if (date == 0) {
        RequireControl(pDX, id, kLineStaticDatum, true);
        return;
    }
    char text[32];
    snprintf(text, sizeof(text), "%02d.%02d.%04d", (int)(date & 0xFF), (int)((date >> 8) & 0xFF),
             (int)(date >> 16));
    LoadStaticText(pDX, id, text, kLineStaticDatum);
}

void DDX_StaticDate(CDataExchange* pDX, int id, CDate date, short flags)
{
    char text[QV_DATE_STRLEN + 1] = "";
    date.String(text, flags);
    LoadStaticText(pDX, id, text, kLineStaticDate);
}

void DDX_StaticText(CDataExchange* pDX, int id, const char* text)
{
    LoadStaticText(pDX, id, text ? text : "", kLineStaticText);
}

void DDX_StaticText(CDataExchange* pDX, int id, CString text)
{
    LoadStaticText(pDX, id, text, kLineStaticString);
}
