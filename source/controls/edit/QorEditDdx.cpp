// DDX_Qor functions of the integer, time and pattern edits.
#include "controls/edit/QorEditDdx.h"
#include "foundation/util/wtools.h"
#include "../../../resources/QvTool/resource.h"
#include <cstdlib>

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
// Why the exchange fails, told as the framework tells a refused save.
void Tell(UINT nIDS, LPCTSTR const* rglpsz = NULL, int nString = 0)
{
    CString strText;
    AfxFormatStrings(strText, nIDS, rglpsz, nString);
    AfxMessageBox(strText, MB_ICONEXCLAMATION);
}

// Loading: a member the edit did not show (bShown 0: more digits or characters than it takes,
// more hours than it shows) is not left to what the field showed before, the previous record's
// value or the mask text, which saving then stored. The field is emptied, the user is told and
// the loading fails (the controls after it are still loaded); saving leaves the member alone
// while the field stays as it is.
void TellUnshown(CDataExchange* pDX, CQorEdit* pEdit, int bShown, const CString& strValue)
{
    if (bShown)
        return;
    pEdit->ShowNoValue();
    LPCTSTR args[1] = {strValue};
    Tell(IDS_QV_EDIT_VALUE_NOT_SHOWN, args, 1);
    pDX->FailLoading();
}

// Saving: text the edit does not read as a value of its kind (56.78 for a date, 7:97 for a time,
// a lone separator) is no value to save: it gave the member the error date, an invalid date or
// another time, without a word. The user is told, the focus goes back to the field and the
// member keeps its value.
void RefuseUnread(CDataExchange* pDX, UINT nIDC, const CQorEdit* pEdit, int bRead, UINT nIDS)
{
    CString strData;
    pEdit->GetData(strData, 1);
    if (bRead || strData.IsEmpty())
        return;
    pDX->PrepareEditCtrl((int)nIDC);
    Tell(nIDS);
    pDX->Fail();
}

template <class Edit, class Value>
void ExchangeNumber(CDataExchange* pDX, Edit* pEdit, Value& value, int bValidate, const CString& strValue)
{
    if (!pDX->m_bSaveAndValidate)
        TellUnshown(pDX, pEdit, pEdit->SetValue(value), strValue);
    else if (!pEdit->HoldsUnshownValue())
        pEdit->GetValue(&value, bValidate);
}

void ExchangeFloat(CDataExchange* pDX, CQorFloatEdit* pEdit, double& dValue, int bValidate)
{
    CString strFormat;
    strFormat.Format("%%.%df", pEdit->GetNK() < 0 ? 0 : pEdit->GetNK());
    ExchangeNumber(pDX, pEdit, dValue, bValidate, pDX->m_bSaveAndValidate ? CString() : WinDoubleText(strFormat, dValue));
}

CString LongText(long lValue)
{
    char szText[32];
    WinLongFormat(szText, lValue, 1);
    return szText;
}

CString TimeText(long lMinutes)
{
    CString strText;
    strText.Format("%s%ld%c%02ld", lMinutes < 0 ? "-" : "", labs(lMinutes) / 60, CQorEdit::m_cTimeSep, labs(lMinutes) % 60);
    return strText;
}

// A packed time as the edit reads it: signed bytes where it takes negative times.
CString PackedText(const CQorTimeEdit* pEdit, QV_TIME tValue)
{
    if (pEdit->TakesNegative())
        return TimeText(CQorTimeEdit::Minutes((signed char)tValue.part.byHour, (signed char)tValue.part.byMinute));
    return TimeText(CQorTimeEdit::Minutes(tValue.part.byHour, tValue.part.byMinute));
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
    ExchangeNumber(pDX, pEdit, lValue, bValidate, pDX->m_bSaveAndValidate ? CString() : LongText(lValue));
}

// Saving a packed time always validates it. A time the member cannot hold as the field reads it
// back is refused with a message, and the member keeps its time: a duration of 200:00 came back
// as -56:00, one of 300:00 as 44:00.
void DDX_QorTime(CDataExchange* pDX, UINT nIDC, QV_TIME& tValue)
{
    CQorTimeEdit* pEdit = EditOf<CQorTimeEdit>(pDX, nIDC, false);
    if (pEdit == NULL)
        return;
    if (!pDX->m_bSaveAndValidate) {
        TellUnshown(pDX, pEdit, pEdit->SetValue(tValue), PackedText(pEdit, tValue));
        return;
    }
    if (pEdit->HoldsUnshownValue())
        return;
    RefuseUnread(pDX, nIDC, pEdit, pEdit->IsValid(), IDS_QV_EDIT_TIME_INVALID_KEPT);
    short nHour = 0, nMinute = 0;
    pEdit->GetValue(&nHour, &nMinute, 1);
    long lTime = CQorTimeEdit::Minutes(nHour, nMinute), lMin = 0, lMax = 0;
    pEdit->PackedLimits(lMin, lMax);
    if (lTime < lMin || lTime > lMax) {
        pDX->PrepareEditCtrl((int)nIDC);
        CString strTime = TimeText(lTime), strMin = TimeText(lMin), strMax = TimeText(lMax);
        LPCTSTR args[3] = {strTime, strMin, strMax};
        Tell(IDS_QV_EDIT_TIME_NOT_STORED, args, 3);
        pDX->Fail();
    }
    pEdit->GetValue(&tValue, 1);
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
    if (!pDX->m_bSaveAndValidate) {
        TellUnshown(pDX, pEdit, pEdit->SetValue(nHour, nMinute), TimeText(CQorTimeEdit::Minutes(nHour, nMinute)));
        return;
    }
    if (pEdit->HoldsUnshownValue())
        return;
    RefuseUnread(pDX, nIDC, pEdit, pEdit->IsValid(), IDS_QV_EDIT_TIME_INVALID_KEPT);
    pEdit->GetValue(&nHour, &nMinute, bValidate);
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
    if (pDX->m_bSaveAndValidate) {
        CDate dRead;
        pEdit->GetValue(&dRead, 0);
        RefuseUnread(pDX, (UINT)nIDC, pEdit, dRead.IstGueltig(), IDS_QV_EDIT_DATE_INVALID_KEPT);
        pEdit->GetValue(&date, bValidate);
    } else {
        pEdit->SetValue(date);
    }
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
        CDate dRead;
        long lReadDay = CQorGebDateEdit::kComplete, lReadMonth = CQorGebDateEdit::kComplete;
        pEdit->GetValue(&dRead, lReadDay, lReadMonth, 0);
        RefuseUnread(pDX, (UINT)nIDC, pEdit, dRead.IstGueltig(), IDS_QV_EDIT_DATE_INVALID_KEPT);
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

// The data positions of any edit, untrimmed. A member with more characters than the edit has
// places, or characters its places do not take, was shown cut or closed up (4253985 as 425-398).
void DDX_QorPicData(CDataExchange* pDX, UINT nIDC, CString& strValue)
{
    CQorEdit* pEdit = EditOf<CQorEdit>(pDX, nIDC, false);
    if (pEdit == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        if (!pEdit->HoldsUnshownValue())
            pEdit->GetData(strValue, 0);
        return;
    }
    pEdit->SetData(strValue, 0, 0, 1);
    CString strShown, strWanted = strValue;
    pEdit->GetData(strShown, 1);
    strWanted.TrimRight();
    TellUnshown(pDX, pEdit, strShown == strWanted, strValue);
}

// The display text of a pattern edit, literals included. The edit writes the member's characters
// into its places position by position, passing over those at its literals: a member longer than
// the mask was shown cut, one without a literal where the mask has one was shown shifted or with
// two (1234567 as 123-567, 12-3456 as 12--456 for 999-999), and saving stored that. The edit
// shows the member when its text begins with it; the literals after the member's end it adds.
void DDX_QorPicText(CDataExchange* pDX, UINT nIDC, CString& strValue)
{
    CQorPicEdit* pEdit = EditOf<CQorPicEdit>(pDX, nIDC, false);
    if (pEdit == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        if (!pEdit->HoldsUnshownValue())
            pEdit->GetText(strValue);
        return;
    }
    pEdit->SetText(strValue);
    CString strShown;
    pEdit->GetText(strShown);
    TellUnshown(pDX, pEdit, strShown.Left(strValue.GetLength()) == strValue, strValue);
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
