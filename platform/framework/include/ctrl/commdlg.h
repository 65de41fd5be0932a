#pragma once
// CFileDialog and CColorDialog: the system's open/save and colour dialogs.
//
// While the dialog runs, the object is attached to the hook window: the old-style
// dialog itself, or in Explorer style the child dialog inside the system frame
// (GetParent() is then the frame). OnInitDialog runs at WM_INITDIALOG, message maps
// see the window's messages, and the Explorer notifications reach the On... hooks.
#include "../wnd/wnd.h"
#include <commdlg.h>

class FW_API CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: pairs of "description|pattern|", ended by "|".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
        DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL, CWnd* pParentWnd = NULL);
    virtual ~CFileDialog();

    OPENFILENAME m_ofn;

    // IDOK when the user chose a file, IDCANCEL otherwise (also on failure).
    virtual INT_PTR DoModal();

    // The chosen path (while an Explorer dialog runs: the current selection).
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
    // Explorer style, while running: the folder shown.
    CString GetFolderPath() const;
    void SetControlText(int nID, LPCSTR lpsz);
    void HideControl(int nID);

protected:
    virtual void OnInitDone();
    virtual void OnFileNameChange();
    virtual void OnFolderChange();
    virtual void OnTypeChange();
    // Called when the user confirms a name; TRUE keeps the dialog open.
    virtual BOOL OnFileNameOK();
    // The common dialog does its own OK and Cancel processing.
    virtual void OnOK();
    virtual void OnCancel();

    BOOL m_bOpenFileDialog;
    TCHAR m_szFileTitle[_MAX_PATH];
    TCHAR m_szFileName[_MAX_PATH];

private:
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL OnExplorerNotify(const OFNOTIFY* pNotify);
    CString QueryRunningDialog(UINT message) const;

    CString m_strFilter;
};

class FW_API CColorDialog : public CDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);
    virtual ~CColorDialog();

    CHOOSECOLOR m_cc;

    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }
    // Shared by every colour dialog of the process, kept between runs.
    static COLORREF* PASCAL GetSavedCustomColors();
    // While running: selects the colour in the dialog.
    void SetCurrentColor(COLORREF clr);

protected:
    virtual void OnOK();
    virtual void OnCancel();

private:
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};
