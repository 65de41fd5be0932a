// DDX_Qor functions of the integer, time and pattern edits.
#include "controls/edit/QorEditDdx.h"

namespace {
// The library's edit object of a dialog control; NULL when the control has none of the
// expected class (a precondition the caller must meet) or no window.
template <class T> T* EditOf(CDataExchange* pDX, UINT nIDC, bool bPrepare)
{
    if (pDX == NULL)
        return NULL;
    HWND hWnd = bPrepare ? pDX->PrepareEditCtrl((int)nIDC) : ::GetDlgItem(pDX->m_pDlgWnd->GetSafeHwnd(), (int)nIDC);
    T* pEdit = dynamic_cast<T*>(CWnd::FromHandlePermanent(hWnd));
    return pEdit != NULL && ::IsWindow(pEdit->m_hWnd) ? pEdit : NULL;
}
}

namespace {
void ExchangeFloat(CDataExchange* pDX, CQorFloatEdit* pEdit, double& dValue, int bValidate)
{
    if (pDX->m_bSaveAndValidate)
        pEdit->GetValue(&dValue, bValidate);
    else
        pEdit->SetValue(dValue);
}
}

// Without a range an edit that has no mask yet gets six integer digits.
void DDX_QorFloat(CDataExchange* pDX, UINT nIDC, double& dValue)
{
    DDX_QorFloat(pDX, nIDC, dValue, 0);
}

void DDX_QorFloat(CDataExchange* pDX, UINT nIDC, double& dValue, int bValidate)
{
    CQorFloatEdit* pEdit = EditOf<CQorFloatEdit>(pDX, nIDC, false);
    if (pEdit == NULL)
        return;
    CString strMask;
    pEdit->GetMask(strMask);
    if (strMask.IsEmpty())
        pEdit->SetMask("XXXXXX", 0);
    ExchangeFloat(pDX, pEdit, dValue, bValidate);
}

void DDX_QorFloat(CDataExchange* pDX, UINT nIDC, double& dValue, double dMin, double dMax, int bNegative)
{
    DDX_QorFloat(pDX, nIDC, dValue, dMin, dMax, bNegative, 0);
}

// With limits, a negative minimum counts only when negative amounts are allowed; without
// limits the range is 0 to 9.9e90 unless negative amounts are allowed, which keeps the
// edit's own range.
void DDX_QorFloat(CDataExchange* pDX, UINT nIDC, double& dValue, double dMin, double dMax, int bNegative,
                  int bValidate)
{
    CQorFloatEdit* pEdit = EditOf<CQorFloatEdit>(pDX, nIDC, false);
    if (pEdit == NULL)
        return;
    if (dMin != 0 || dMax != 0) {
        if (dMin < 0 && !bNegative)
            dMin = 0;
        if (dMax >= dMin)
            pEdit->SetRange(dMin, dMax, 0.1);
    } else if (!bNegative) {
        pEdit->SetRange(0, 9.9e90, 0.1);
    }
    ExchangeFloat(pDX, pEdit, dValue, bValidate);
}

void DDX_QorInt(CDataExchange* pDX, UINT nIDC, long& lValue)
{
    DDX_QorInt(pDX, nIDC, lValue, 0);
}

void DDX_QorInt(CDataExchange* pDX, UINT nIDC, long& lValue, int bValidate)
{
    DDX_QorInt(pDX, nIDC, lValue, 0, 0, bValidate);
}

void DDX_QorInt(CDataExchange* pDX, UINT nIDC, long& lValue, long lMin, long lMax)
{
    DDX_QorInt(pDX, nIDC, lValue, lMin, lMax, 0);
}

// A range applies unless both limits are 0 or the maximum lies below the minimum.
void DDX_QorInt(CDataExchange* pDX, UINT nIDC, long& lValue, long lMin, long lMax, int bValidate)
{
    CQorIntEdit* pEdit = EditOf<CQorIntEdit>(pDX, nIDC, true);
    if (pEdit == NULL)
        return;
    if ((lMin != 0 || lMax != 0) && lMax >= lMin)
        pEdit->SetRange(lMin, lMax);
    if (pDX->m_bSaveAndValidate)
        pEdit->GetValue(&lValue, bValidate);
    else
        pEdit->SetValue(lValue);
}

// Saving a packed time always validates it.
void DDX_QorTime(CDataExchange* pDX, UINT nIDC, QV_TIME& tValue)
{
    CQorTimeEdit* pEdit = EditOf<CQorTimeEdit>(pDX, nIDC, false);
    if (pEdit == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        pEdit->GetValue(&tValue, 1);
    else
        pEdit->SetValue(tValue);
}

void DDX_QorTime(CDataExchange* pDX, UINT nIDC, QV_TIME& tValue, int /*nIgnored*/)
{
    DDX_QorTime(pDX, nIDC, tValue);
}

void DDX_QorTime(CDataExchange* pDX, UINT nIDC, short& nHour, short& nMinute)
{
    DDX_QorTime(pDX, nIDC, nHour, nMinute, 0);
}

void DDX_QorTime(CDataExchange* pDX, UINT nIDC, short& nHour, short& nMinute, int bValidate)
{
    CQorTimeEdit* pEdit = EditOf<CQorTimeEdit>(pDX, nIDC, false);
    if (pEdit == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        pEdit->GetValue(&nHour, &nMinute, bValidate);
    else
        pEdit->SetValue(nHour, nMinute);
}

namespace {
// The range applies unless both limits are empty or the minimum lies after the maximum.
void ExchangeDate(CDataExchange* pDX, int nIDC, CDate& date, QV_DATE dMin, QV_DATE dMax, int bValidate)
{
    CQorDateEdit* pEdit = EditOf<CQorDateEdit>(pDX, (UINT)nIDC, true);
    if (pEdit == NULL)
        return;
    if ((dMin != 0 || dMax != 0) && dMin <= dMax)
        pEdit->SetRange(dMin, dMax);
    if (pDX->m_bSaveAndValidate)
        pEdit->GetValue(&date, bValidate);
    else
        pEdit->SetValue(date);
}

void ExchangePacked(CDataExchange* pDX, int nIDC, QV_DATE& date, QV_DATE dMin, QV_DATE dMax, int bValidate)
{
    CDate value(date);
    ExchangeDate(pDX, nIDC, value, dMin, dMax, bValidate);
    date = (QV_DATE)value;
}
}

void DDX_QorDatum(CDataExchange* pDX, UINT nIDC, QV_DATE& date)
{
    ExchangePacked(pDX, (int)nIDC, date, 0, 0, 0);
}

void DDX_QorDatum(CDataExchange* pDX, UINT nIDC, CDate& date)
{
    ExchangeDate(pDX, (int)nIDC, date, 0, 0, 0);
}

void DDX_QorDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, QV_DATE dMin, QV_DATE dMax)
{
    ExchangePacked(pDX, nIDC, date, dMin, dMax, 0);
}

void DDX_QorDatum(CDataExchange* pDX, int nIDC, CDate& date, CDate dMin, CDate dMax)
{
    ExchangeDate(pDX, nIDC, date, dMin, dMax, 0);
}

void DDX_QorDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, long lMin, long lMax)
{
    ExchangePacked(pDX, nIDC, date, (QV_DATE)lMin, (QV_DATE)lMax, 0);
}

void DDX_QorDatum(CDataExchange* pDX, UINT nIDC, QV_DATE& date, int bValidate)
{
    ExchangePacked(pDX, (int)nIDC, date, 0, 0, bValidate);
}

void DDX_QorDatum(CDataExchange* pDX, UINT nIDC, CDate& date, int bValidate)
{
    ExchangeDate(pDX, (int)nIDC, date, 0, 0, bValidate);
}

void DDX_QorDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, QV_DATE dMin, QV_DATE dMax, int bValidate)
{
    ExchangePacked(pDX, nIDC, date, dMin, dMax, bValidate);
}

void DDX_QorDatum(CDataExchange* pDX, int nIDC, CDate& date, CDate dMin, CDate dMax, int bValidate)
{
    ExchangeDate(pDX, nIDC, date, dMin, dMax, bValidate);
}

void DDX_QorDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, long lMin, long lMax, int bValidate)
{
    ExchangePacked(pDX, nIDC, date, (QV_DATE)lMin, (QV_DATE)lMax, bValidate);
}

namespace {
// Saving presets day and month to the marker in every form, so that a complete date is
// told apart from a partial one whatever the members held before.
void ExchangeGeb(CDataExchange* pDX, int nIDC, CDate& date, QV_DATE dMin, QV_DATE dMax, int bValidate, long& lDay,
                 long& lMonth)
{
    CQorGebDateEdit* pEdit = EditOf<CQorGebDateEdit>(pDX, (UINT)nIDC, true);
    if (pEdit == NULL)
        return;
    if ((dMin != 0 || dMax != 0) && dMin <= dMax)
        pEdit->SetRange(dMin, dMax);
    if (pDX->m_bSaveAndValidate) {
        lDay = lMonth = CQorGebDateEdit::kComplete;
        pEdit->GetValue(&date, lDay, lMonth, bValidate);
    } else {
        pEdit->SetValue(date, lDay, lMonth);
    }
}

void ExchangeGebPacked(CDataExchange* pDX, int nIDC, QV_DATE& date, QV_DATE dMin, QV_DATE dMax, int bValidate,
                       long& lDay, long& lMonth)
{
    CDate value(date);
    ExchangeGeb(pDX, nIDC, value, dMin, dMax, bValidate, lDay, lMonth);
    date = (QV_DATE)value;
}
}

void DDX_QorGebDatum(CDataExchange* pDX, UINT nIDC, QV_DATE& date, long& lDay, long& lMonth)
{
    ExchangeGebPacked(pDX, (int)nIDC, date, 0, 0, 0, lDay, lMonth);
}

void DDX_QorGebDatum(CDataExchange* pDX, UINT nIDC, QV_DATE& date, int bValidate, long& lDay, long& lMonth)
{
    ExchangeGebPacked(pDX, (int)nIDC, date, 0, 0, bValidate, lDay, lMonth);
}

void DDX_QorGebDatum(CDataExchange* pDX, UINT nIDC, CDate& date, long& lDay, long& lMonth)
{
    ExchangeGeb(pDX, (int)nIDC, date, 0, 0, 0, lDay, lMonth);
}

void DDX_QorGebDatum(CDataExchange* pDX, UINT nIDC, CDate& date, int bValidate, long& lDay, long& lMonth)
{
    ExchangeGeb(pDX, (int)nIDC, date, 0, 0, bValidate, lDay, lMonth);
}

void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, QV_DATE dMin, QV_DATE dMax, long& lDay, long& lMonth)
{
    ExchangeGebPacked(pDX, nIDC, date, dMin, dMax, 0, lDay, lMonth);
}

void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, QV_DATE dMin, QV_DATE dMax, int bValidate,
                     long& lDay, long& lMonth)
{
    ExchangeGebPacked(pDX, nIDC, date, dMin, dMax, bValidate, lDay, lMonth);
}

void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, CDate& date, CDate dMin, CDate dMax, long& lDay, long& lMonth)
{
    ExchangeGeb(pDX, nIDC, date, dMin, dMax, 0, lDay, lMonth);
}

void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, CDate& date, CDate dMin, CDate dMax, int bValidate, long& lDay,
                     long& lMonth)
{
    ExchangeGeb(pDX, nIDC, date, dMin, dMax, bValidate, lDay, lMonth);
}

void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, long lMin, long lMax, long& lDay, long& lMonth)
{
    ExchangeGebPacked(pDX, nIDC, date, (QV_DATE)lMin, (QV_DATE)lMax, 0, lDay, lMonth);
}

void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, long lMin, long lMax, int bValidate, long& lDay,
                     long& lMonth)
{
    ExchangeGebPacked(pDX, nIDC, date, (QV_DATE)lMin, (QV_DATE)lMax, bValidate, lDay, lMonth);
}

// The data positions of any edit, untrimmed.
void DDX_QorPicData(CDataExchange* pDX, UINT nIDC, CString& strValue)
{
    CQorEdit* pEdit = EditOf<CQorEdit>(pDX, nIDC, false);
    if (pEdit == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        pEdit->GetData(strValue, 0);
    else
        pEdit->SetData(strValue, 0, 0, 1);
}

// The display text of a pattern edit, literals included.
void DDX_QorPicText(CDataExchange* pDX, UINT nIDC, CString& strValue)
{
    CQorPicEdit* pEdit = EditOf<CQorPicEdit>(pDX, nIDC, false);
    if (pEdit == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        pEdit->GetText(strValue);
    else
        pEdit->SetText(strValue);
}

// Load chooses the entry with the member's value, save reads the current entry's value.
void DDX_QorSel(CDataExchange* pDX, UINT nIDC, UINT& nValue)
{
    CSelectButton* pButton = EditOf<CSelectButton>(pDX, nIDC, false);
    if (pButton == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        nValue = (UINT)pButton->GetParam();
    else
        pButton->SetParam((long)nValue);
}
