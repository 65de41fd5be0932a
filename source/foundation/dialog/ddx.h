#pragma once
// Data exchange of plain Windows controls beyond the framework's: 16-bit variables, radio
// groups, item data of list and combo boxes, text buffers and read-only static texts.
// Every function does nothing when pDX is NULL.
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/dates/cdate.h"

// The framework's signed 16-bit exchange, for an unsigned variable.
QVTOOL_API void DDX_Text(CDataExchange* pDX, int id, WORD& value);
// The framework's int exchanges, for short variables.
QVTOOL_API void DDX_Check(CDataExchange* pDX, int id, short& value);
QVTOOL_API void DDX_Radio(CDataExchange* pDX, int id, short& value);
QVTOOL_API void DDX_LBIndex(CDataExchange* pDX, int id, short& value);
QVTOOL_API void DDX_CBIndex(CDataExchange* pDX, int id, short& value);
QVTOOL_API void DDX_Scroll(CDataExchange* pDX, int id, short& value);

// Index of the checked auto radio button in the dialog group starting at id (0xFFFF: none).
QVTOOL_API void DDX_BorRadio(CDataExchange* pDX, int id, WORD& value);
// The same over the auto radio buttons from firstId to lastId in window order.
QVTOOL_API void DDX_3dRadio(CDataExchange* pDX, int firstId, int lastId, WORD& value);
// A yes/no pair: id is "yes" (value nonzero), id + 1 is "no".
QVTOOL_API void DDX_JN_Radio(CDataExchange* pDX, int id, int& value);
QVTOOL_API void DDX_BorCheck(CDataExchange* pDX, int id, int& value);

// Item data of the selected entry; loading selects the first entry carrying value, or none.
QVTOOL_API void DDX_CBItemData(CDataExchange* pDX, int id, long& value);
QVTOOL_API void DDX_LBItemData(CDataExchange* pDX, int id, long& value);

// buffer holds maxLength characters and the terminating zero.
QVTOOL_API void DDX_TextArray(CDataExchange* pDX, int id, char* buffer, int maxLength);
// Saving only: the combo box's text.
QVTOOL_API void DDX_CBArray(CDataExchange* pDX, int id, char* buffer, int maxLength);

// Loading only: the value as the control's text.
QVTOOL_API void DDX_StaticDouble(CDataExchange* pDX, int id, double& value);
QVTOOL_API void DDX_StaticLong(CDataExchange* pDX, int id, long& value);
// DD.MM.YYYY of a packed date; the zero date leaves the text alone.
QVTOOL_API void DDX_StaticDatum(CDataExchange* pDX, int id, long& packedDate);
// CDate::String with flags.
QVTOOL_API void DDX_StaticDate(CDataExchange* pDX, int id, CDate date, short flags);
QVTOOL_API void DDX_StaticText(CDataExchange* pDX, int id, const char* text);
QVTOOL_API void DDX_StaticText(CDataExchange* pDX, int id, CString text);
