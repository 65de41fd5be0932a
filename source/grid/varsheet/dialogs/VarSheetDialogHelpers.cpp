// Helpers shared by the configurable sheet's dialogs.
#include "grid/varsheet/dialogs/VarSheetDialogHelpers.h"

namespace VarSheetDialogs {

namespace {
const char* const kOperators[] = {"gleich", "kleiner", "kleiner gleich", "gr\xF6\xDF" "er", "gr\xF6\xDF" "er gleich",
                                  "ungleich", "enth\xE4lt"};
const int kOperatorCount = sizeof kOperators / sizeof kOperators[0];

bool IsTabStop(HWND hWnd)
{
    LONG style = ::GetWindowLongA(hWnd, GWL_STYLE);
    return (style & (WS_VISIBLE | WS_DISABLED | WS_TABSTOP)) == (WS_VISIBLE | WS_TABSTOP);
}

// The child of the page that holds the focus window (a combo box for its edit).
HWND PageChildOf(HWND page, HWND focus)
{
    while (focus != NULL && ::GetParent(focus) != page)
        focus = ::GetParent(focus);
    return focus;
}
} // namespace

const VARSHEET_COLDEF* Definition(const VARSHEET_COLDEF* table, int count, int n)
{
    if (table == NULL || n < 0 || (count >= 0 && n >= count))
        return NULL;
    return &table[n];
}

CString DefinitionName(const VARSHEET_COLDEF* table, int count, int n)
{
    CString name;
    if (const VARSHEET_COLDEF* def = Definition(table, count, n))
        name.LoadString((UINT)def->lNameId);
    return name;
}

CString OperatorText(long op)
{
    return op >= 0 && op < kOperatorCount ? CString(kOperators[op]) : CString();
}

long OperatorFromText(const CString& text)
{
    for (int op = 0; op < kOperatorCount; ++op)
        if (text == kOperators[op])
            return op;
    return 0;
}

int ReturnToNextControl(CWnd* page)
{
    HWND from = PageChildOf(page->GetSafeHwnd(), ::GetFocus());
    if (from == NULL)
        return 0;
    for (HWND next = ::GetWindow(from, GW_HWNDNEXT); next != NULL; next = ::GetWindow(next, GW_HWNDNEXT)) {
        if (IsTabStop(next)) {
            ::SetFocus(next);
            return 1;
        }
    }
    return 0;
}

} // namespace VarSheetDialogs

#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorIntEdit.h"

#include <stdlib.h>

namespace VarSheetDialogs {

namespace {
template <class T> T* Masked(CWnd* edit)
{
    return edit != NULL ? dynamic_cast<T*>(CWnd::FromHandlePermanent(edit->m_hWnd)) : NULL;
}

CString TextOf(CWnd* edit)
{
    CString text;
    if (edit != NULL)
        edit->GetWindowText(text);
    return text;
}
} // namespace

long GetLongValue(CWnd* edit)
{
    long value = 0;
    if (CQorIntEdit* masked = Masked<CQorIntEdit>(edit))
        return masked->GetValue(&value, 0) ? value : 0;
    return atol(TextOf(edit));
}

double GetAmountValue(CWnd* edit)
{
    double value = 0.0;
    if (CQorFloatEdit* masked = Masked<CQorFloatEdit>(edit))
        return masked->GetValue(&value, 0) ? value : 0.0;
    return atof(TextOf(edit));
}

bool GetDateValue(CWnd* edit, CDate& date)
{
    CQorDateEdit* masked = Masked<CQorDateEdit>(edit);
    return masked != NULL && masked->GetValue(&date, 0) != 0;
}

void SetLongValue(CWnd* edit, long value)
{
    if (CQorIntEdit* masked = Masked<CQorIntEdit>(edit)) {
        masked->SetValue(value);
    } else if (edit != NULL) {
        CString text;
        text.Format("%ld", value);
        edit->SetWindowText(text);
    }
}

void SetAmountValue(CWnd* edit, double value)
{
    if (CQorFloatEdit* masked = Masked<CQorFloatEdit>(edit)) {
        masked->SetValue(value);
    } else if (edit != NULL) {
        CString text;
        text.Format("%.2f", value);
        edit->SetWindowText(text);
    }
}

void SetDateValue(CWnd* edit, const CDate& date)
{
    if (CQorDateEdit* masked = Masked<CQorDateEdit>(edit))
        masked->SetValue(date);
}

void ClearEdit(CWnd* edit)
{
    if (CQorEdit* masked = Masked<CQorEdit>(edit)) {
        CString empty;
        masked->SetData(empty, 0, 0, 1);
    } else if (edit != NULL) {
        edit->SetWindowText("");
    }
}

} // namespace VarSheetDialogs
