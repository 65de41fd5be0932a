#pragma once
// Small helpers shared by the configurable sheet's dialogs: the name a definition is offered
// under, the operator texts of the criteria search, and Return moving to the next control.
#include "framework.h"
#include "grid/varsheet/VarSheetTypes.h"

namespace VarSheetDialogs {

// Definition n of a table of count definitions; null without a table or for a number outside
// it (a visible list may come from a stored layout). A count below 0 means the caller does not
// know the table's size: every number from 0 is then taken as the caller gives it.
const VARSHEET_COLDEF* Definition(const VARSHEET_COLDEF* table, int count, int n);
// The name of definition n (string of its field 1); empty where Definition gives none.
CString DefinitionName(const VARSHEET_COLDEF* table, int count, int n);

// "gleich" 0 .. "enthält" 6; empty for any other operator.
CString OperatorText(long op);
// The operator of a text of OperatorText; 0 for any other text.
long OperatorFromText(const CString& text);

// Value kinds of a definition type as the dialogs group them.
inline bool IsLongKind(long type) { return type == VS_TYPE_LONG || type == VS_TYPE_KTONR; }
inline bool IsDoubleKind(long type) { return type == VS_TYPE_NUMBER || type == VS_TYPE_AMOUNT; }

// Return on a page: the focus moves to the next tab stop after the focused control and the
// answer is 1; on the last control nothing moves and the answer is 0.
int ReturnToNextControl(CWnd* page);

} // namespace VarSheetDialogs

namespace VarSheetDialogs {

// Values of the masked edits of a dialog (plain edits are read by their text): an empty
// integer or amount edit gives 0, a date edit without a valid date gives false.
long GetLongValue(CWnd* edit);
double GetAmountValue(CWnd* edit);
bool GetDateValue(CWnd* edit, CDate& date);
void SetLongValue(CWnd* edit, long value);
void SetAmountValue(CWnd* edit, double value);
void SetDateValue(CWnd* edit, const CDate& date);
// Empties an edit (a masked edit shows its mask without data).
void ClearEdit(CWnd* edit);

} // namespace VarSheetDialogs
