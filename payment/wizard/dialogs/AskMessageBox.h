#pragma once
// CAskMessageBox: the framework's message box with a check box "Diesen Dialog nicht mehr
// anzeigen" below its text. Once the user ticked it, later boxes with the same value name are
// not shown (DoMessageBox returns 0) unless Ctrl is held down when the box would appear. The
// tick lives per user as a REG_DWORD below HKEY_CURRENT_USER "SOFTWARE\QUORVEL".
//
//     CAskMessageBox box("ZVK_DontShowHintDialog");
//     box.DoMessageBox(text, MB_OK | MB_ICONINFORMATION, 0);
#include "framework.h"
#include "remitto_export.h"

class REMITTO_API CAskMessageBox : public CWnd {
    DECLARE_DYNAMIC(CAskMessageBox)
public:
    enum { IDC_NICHT_MEHR_ANZEIGEN = 666 };

    explicit CAskMessageBox(const char* valueName);
    virtual ~CAskMessageBox();

    int DoMessageBox(const char* text, UINT type, UINT helpId);
    int DoMessageBox(UINT textId, UINT type, UINT helpId);

    // The stored value: 1 do not show, 0 show, -1 when the key or the value is missing.
    static int ReadState(const char* valueName);

protected:
    LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
    void OnCheck();
    DECLARE_MESSAGE_MAP()

private:
    void WriteState();

    CButton m_check;
    CStatic m_linie;
    int m_nState;
    CString m_strValueName;
};
