#pragma once
// Dialog data exchange: CDataExchange and the DDX_/DDV_ functions that move values
// between dialog members and controls and validate them.
#include "cwnd.h"

class FW_API CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The control with the id (the last one prepared is where Fail puts the focus).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Puts the focus back on the last prepared control and throws a CUserException,
    // which UpdateData catches.
    AFX_NORETURN void Fail();
    // Loading: a control could not show its member, and the user has been told. The exchange
    // goes on, so that the other controls do not keep showing what they showed before (another
    // record's values), and UpdateData then returns FALSE. Saving: Fail.
    void FailLoading();

    BOOL m_bSaveAndValidate;  // TRUE: controls to members (with validation)
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;
    BOOL m_bLoadingFailed;    // FailLoading was called

    CDataExchange(const CDataExchange&) = delete;
    CDataExchange& operator=(const CDataExchange&) = delete;
};

FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value);
FW_API void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// value: index of the checked button in the group of auto radio buttons starting at nIDC, -1 none.
FW_API void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
FW_API void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
FW_API void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
FW_API void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
FW_API void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
FW_API void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value);
// Subclasses the control with rControl on the first exchange.
FW_API void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

FW_API void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
FW_API void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
