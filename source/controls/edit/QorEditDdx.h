#pragma once
// Data exchange between dialog members and the library's edits. The edits correct and warn
// when the focus leaves, and a requested validation here brings a value into the range silently.
// The exchange fails with a message, as a refused save does, for a member the edit cannot show
// (loading goes on with the other controls, and saving keeps the member while the field stays as
// it is), for text that is no date or time, and for a time a packed time member cannot hold.
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorGebDateEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorPicEdit.h"
#include "controls/edit/QorTimeEdit.h"
#include "controls/buttons/SelectButton.h"

QVTOOL_API void DDX_QorFloat(CDataExchange* pDX, UINT nIDC, double& dValue);
QVTOOL_API void DDX_QorFloat(CDataExchange* pDX, UINT nIDC, double& dValue, int bValidate);
QVTOOL_API void DDX_QorFloat(CDataExchange* pDX, UINT nIDC, double& dValue, double dMin, double dMax, int bNegative);
QVTOOL_API void DDX_QorFloat(CDataExchange* pDX, UINT nIDC, double& dValue, double dMin, double dMax, int bNegative,
                             int bValidate);

QVTOOL_API void DDX_QorInt(CDataExchange* pDX, UINT nIDC, long& lValue);
QVTOOL_API void DDX_QorInt(CDataExchange* pDX, UINT nIDC, long& lValue, int bValidate);
QVTOOL_API void DDX_QorInt(CDataExchange* pDX, UINT nIDC, long& lValue, long lMin, long lMax);
QVTOOL_API void DDX_QorInt(CDataExchange* pDX, UINT nIDC, long& lValue, long lMin, long lMax, int bValidate);

QVTOOL_API void DDX_QorTime(CDataExchange* pDX, UINT nIDC, QV_TIME& tValue);
QVTOOL_API void DDX_QorTime(CDataExchange* pDX, UINT nIDC, QV_TIME& tValue, int nIgnored);
QVTOOL_API void DDX_QorTime(CDataExchange* pDX, UINT nIDC, short& nHour, short& nMinute);
QVTOOL_API void DDX_QorTime(CDataExchange* pDX, UINT nIDC, short& nHour, short& nMinute, int bValidate);

QVTOOL_API void DDX_QorDatum(CDataExchange* pDX, UINT nIDC, QV_DATE& date);
QVTOOL_API void DDX_QorDatum(CDataExchange* pDX, UINT nIDC, CDate& date);
QVTOOL_API void DDX_QorDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, QV_DATE dMin, QV_DATE dMax);
QVTOOL_API void DDX_QorDatum(CDataExchange* pDX, int nIDC, CDate& date, CDate dMin, CDate dMax);
QVTOOL_API void DDX_QorDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, long lMin, long lMax);
QVTOOL_API void DDX_QorDatum(CDataExchange* pDX, UINT nIDC, QV_DATE& date, int bValidate);
QVTOOL_API void DDX_QorDatum(CDataExchange* pDX, UINT nIDC, CDate& date, int bValidate);
QVTOOL_API void DDX_QorDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, QV_DATE dMin, QV_DATE dMax, int bValidate);
QVTOOL_API void DDX_QorDatum(CDataExchange* pDX, int nIDC, CDate& date, CDate dMin, CDate dMax, int bValidate);
QVTOOL_API void DDX_QorDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, long lMin, long lMax, int bValidate);

QVTOOL_API void DDX_QorGebDatum(CDataExchange* pDX, UINT nIDC, QV_DATE& date, long& lDay, long& lMonth);
QVTOOL_API void DDX_QorGebDatum(CDataExchange* pDX, UINT nIDC, QV_DATE& date, int bValidate, long& lDay, long& lMonth);
QVTOOL_API void DDX_QorGebDatum(CDataExchange* pDX, UINT nIDC, CDate& date, long& lDay, long& lMonth);
QVTOOL_API void DDX_QorGebDatum(CDataExchange* pDX, UINT nIDC, CDate& date, int bValidate, long& lDay, long& lMonth);
QVTOOL_API void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, QV_DATE dMin, QV_DATE dMax, long& lDay,
                                long& lMonth);
QVTOOL_API void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, QV_DATE dMin, QV_DATE dMax, int bValidate,
                                long& lDay, long& lMonth);
QVTOOL_API void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, CDate& date, CDate dMin, CDate dMax, long& lDay,
                                long& lMonth);
QVTOOL_API void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, CDate& date, CDate dMin, CDate dMax, int bValidate,
                                long& lDay, long& lMonth);
QVTOOL_API void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, long lMin, long lMax, long& lDay,
                                long& lMonth);
QVTOOL_API void DDX_QorGebDatum(CDataExchange* pDX, int nIDC, QV_DATE& date, long lMin, long lMax, int bValidate,
                                long& lDay, long& lMonth);

QVTOOL_API void DDX_QorPicData(CDataExchange* pDX, UINT nIDC, CString& strValue);
QVTOOL_API void DDX_QorPicText(CDataExchange* pDX, UINT nIDC, CString& strValue);

// The value of a select button's current entry.
QVTOOL_API void DDX_QorSel(CDataExchange* pDX, UINT nIDC, UINT& nValue);
