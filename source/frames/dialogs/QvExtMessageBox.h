#pragma once
// CQvExtMessageBox: the system message box with a check box "do not show this message
// again" below its text. The registry form keeps the tick as a DWORD below HKCU and does
// not show the box again once it was ticked; the framework form hands the tick back.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CQvExtMessageBox : public CDialog {
    DECLARE_DYNAMIC(CQvExtMessageBox)
public:
    enum { IDC_DO_NOT_AGAIN = 877 };

    explicit CQvExtMessageBox(CWnd* pParent = NULL);
    virtual ~CQvExtMessageBox();

    void SetMessageText(const char* text) { m_strText = text; }
    CString GetMessageText() const { return m_strText; }
    void SetCaptionText(const char* caption) { m_strCaption = caption; }
    CString GetCaptionText() const { return m_strCaption; }
    CString GetCheckedText() const { return m_strCheckText; }
    void SetCheckedText(const char* text);
    void SetChecked(int checked);
    int GetChecked() const { return m_nChecked; }
    void SetRegistrypath(HKEY root, const char* keyPath, const char* valueName);

    // Registry form. A ticked message is not shown again: the answer given when it was
    // ticked is returned, or, when none was kept, the id of the box's default button.
    virtual INT_PTR DoModal();
    int ExtMessageBox(const char* text, const char* caption, UINT type);
    // Framework form: application title as caption, no registry access.
    int ExtAfxMessageBox(const char* text, UINT type, UINT helpId = 0);
    int ExtAfxMessageBox(UINT textId, UINT type, UINT helpId = (UINT)-1);

    static int ExtAfxMessageBox(const char* text, UINT type, int& checked, UINT helpId);
    static int ExtMessageBox(const char* text, const char* caption, UINT type, int suppressedResult,
                             const char* keyPath, const char* valueName, const char* checkText);
    static int ExtMessageBox(const char* text, UINT type, int suppressedResult, const char* keyPath,
                             const char* valueName);

    static bool IsSavedCheckON(HKEY root, const char* keyPath, const char* valueName);
    static DWORD SaveCheckState(HKEY root, const char* keyPath, const char* valueName, CQvExtMessageBox& box);

    // The companion value that keeps the answer of a ticked box: "<value name>.Antwort".
    static CString AnswerValueName(const char* valueName);

protected:
    virtual void OnOK();
    virtual void OnCancel();
    LRESULT OnSubclassedInit(WPARAM wParam, LPARAM lParam);
    void OnDoNotAgain();

    DECLARE_MESSAGE_MAP()

private:
    // Shows the box with the given caption, the check box attached through the creation hook.
    int ShowBox(const char* caption);
    void SaveState(int result);
    int SuppressedAnswer() const;
    void FitCheckBox();

    CString m_strText;
    CString m_strCaption;
    UINT m_nType;
    CWnd* m_pParent;
    CButton m_checkBox;
    int m_nChecked;
    CString m_strCheckText;
    HKEY m_hRoot;
    CString m_strKeyPath;
    CString m_strValueName;
};
