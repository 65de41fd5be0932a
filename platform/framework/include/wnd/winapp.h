#pragma once
// CWinThread and CWinApp: the message loop with idle processing, the application
// object with its profile (INI file or registry) and the application entry.
#include "cwnd.h"

class CDocTemplate;

class FW_API CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    virtual ~CWinThread();

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: idle processing while the queue is empty, then PumpMessage
    // until WM_QUIT; returns ExitInstance().
    virtual int Run();
    virtual BOOL PumpMessage();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Reports an exception that a window procedure caught; the result becomes the
    // message's result (-1 for WM_CREATE, 0 otherwise; WM_PAINT validates the window).
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    virtual CWnd* GetMainWnd();

    CWnd* m_pMainWnd;
    CWnd* m_pActiveWnd;
    HANDLE m_hThread;
    DWORD m_nThreadID;
    MSG m_msgCur;

protected:
    POINT m_ptCursorLast;
    UINT m_nMsgLast;
};

class FW_API CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    virtual ~CWinApp();

    // Sets the module-state handles and the application's command-line members.
    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    // The framework's message box: caption the application name, owner the
    // active pop-up of the main window.
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    // nCode 1 shows the wait cursor (counted), -1 hides it, 0 restores it.
    virtual void DoWaitCursor(int nCode);
    // Disables (FALSE) or enables again the application's modeless windows around a
    // modal one. Frame windows hook DoEnableModeless; plain windows have nothing to do.
    void EnableModeless(BOOL bEnable);
    virtual void DoEnableModeless(BOOL bEnable);

    // The application's document templates, in the order added; the application
    // deletes them when it goes.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const
    {
        return (CDocTemplate*)m_templateList.GetNext(rPosition);
    }

    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const;
    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;

    // Profile: HKCU\Software\<key>\<app>\<section> after SetRegistryKey, else the INI file.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCTSTR lpszSection);
    virtual UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    virtual BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    virtual CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
    virtual BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    // *ppData is allocated with new BYTE[]; the caller deletes it with delete[].
    virtual BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    virtual BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);

    // Reads the system's default printer anew (with bForceDefaults, or when none was read yet)
    // into m_hDevMode and m_hDevNames.
    void UpdatePrinterSelection(BOOL bForceDefaults);

    LPCTSTR m_pszAppName;
    LPCTSTR m_pszRegistryKey;
    LPCTSTR m_pszProfileName;
    LPCTSTR m_pszExeName;
    LPCTSTR m_pszHelpFilePath;
    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    HGLOBAL m_hDevMode;
    HGLOBAL m_hDevNames;

protected:
    int m_nWaitCursorCount;
    HCURSOR m_hcurWaitCursorRestore;
    CPtrList m_templateList;

private:
    void SetDefaultNames();
    static LPTSTR DupString(LPCTSTR lpsz);
    static void ReplaceString(LPCTSTR& member, LPCTSTR lpszNew);
};

// Sets the module-state handles and the application's instance members.
FW_API BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
// The application entry; a host's WinMain returns AfxWinMain(...).
FW_API int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
FW_API CWinThread* AFXAPI AfxGetThread();
FW_API CWnd* AFXAPI AfxGetMainWnd();

// Deletes the object at the calling thread's next idle time, with the temporary wrappers, or
// when the thread ends: for a window object whose window ended itself while its caller may
// still call the object until it returns to the message loop. AfxCancelDeleteAtIdle takes
// an object back out (its destructor must, when it is deleted otherwise).
FW_API void AFXAPI AfxDeleteAtIdle(CObject* pObject);
FW_API void AFXAPI AfxCancelDeleteAtIdle(CObject* pObject);

// Registers (once) a window class for the given styles and returns its generated name.
FW_API LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0, HBRUSH hbrBackground = 0,
                                          HICON hIcon = 0);
// Registers lpWndClass unless a class of that name exists already with the same procedure.
FW_API BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);

// Shows the hourglass while the object lives.
class FW_API CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    void Restore();

    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
