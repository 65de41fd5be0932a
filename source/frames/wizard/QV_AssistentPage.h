#pragma once
// CQV_AssistentPage: a page of CQV_AssistentSheet, a child dialog created from its template on
// first activation. The sheet drives it through the virtual operations below.
#include "framework.h"
#include "qvtool_export.h"

class CQV_AssistentSheet;

class QVTOOL_API CQV_AssistentPage : public CDialog {
    DECLARE_DYNAMIC(CQV_AssistentPage)
    friend class CQV_AssistentSheet;

public:
    CQV_AssistentPage(UINT templateId, CWnd* parent = NULL, UINT captionId = 0);
    CQV_AssistentPage(const char* templateName, CWnd* parent = NULL, UINT captionId = 0);
    virtual ~CQV_AssistentPage();

    virtual void SetModified(int modified) { m_bModified = modified; }
    // Creates the page window on first use (shown when show is nonzero); 0 when that failed.
    virtual int OnSetActive(int show);
    // nextPage: the index of the page about to be shown, -1 when the sheet closes or applies.
    virtual int OnKillActive(int nextPage);
    virtual int OnKillActive();
    virtual void OnProcessClose();
    virtual int OnReturn() { return 1; }
    virtual void InitPage(int reason);
    virtual int CancelOK() { return 1; }
    virtual WORD CheckPage() { return 0; }
    virtual void PastClickedForward() {}
    virtual void PastClickedBack() {}
    virtual void OnProcessLastControl();

    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    int IsModified() const { return m_bModified; }
    void OkToClose();
    int IsDisabled() const { return m_bDisabled; }
    const CString& GetCaption() const { return m_strCaption; }
    void SetKeyFlag(int keys) { m_bKeyFlag = keys; }
    CQV_AssistentSheet* GetSheet() const { return m_pSheet; }
    // Posts WM_COMMAND result to the sheet: 1 ends in the sheet's OnOK, 2 in its Cancel path.
    void EndDialog(int result);

    // The host palette, asked for once per process by the first page that colours a control.
    static CPalette* ms_pPalette;
    static int ms_fFetchedPalette;

protected:
    int CreatePage(int show);
    void LoadCaption(UINT captionId);
    int ProcessTab(MSG* pMsg);
    void CheckDefaultButton(HWND oldFocus, HWND newFocus);
    static BOOL ModifyStyle(HWND hWnd, DWORD remove, DWORD add, UINT flags);
    LPCDLGTEMPLATE GetDlgTemplateHandle(HINSTANCE* phInst = NULL);

    virtual BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnNcPaint();
    virtual void OnPaint();
    virtual HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LRESULT OnProcessTabMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    int m_nMode;
    CQV_AssistentSheet* m_pSheet;
    CString m_strCaption;
    int m_bDisabled;
    int m_bKeyFlag;
    int m_bModified;
    HWND m_hWndDefButton;
    int m_bShown;
    int m_bHadCaption;

private:
    void CommonConstruct(UINT captionId);
    bool CommandIsChange(WPARAM wParam) const;
    bool FocusWantsAllKeys(MSG* pMsg) const;
};
