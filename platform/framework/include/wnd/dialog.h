#pragma once
// CDialog: modal dialogs with the framework's own modal loop, modeless dialogs,
// dialogs from in-memory templates, and the dialog's keyboard and focus helpers.
#include "cwnd.h"

class FW_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~CDialog();

    // Modeless creation from a template found through the resource chain.
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    virtual BOOL CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);

    // Modal: the template given to the constructor or InitModalIndirect.
    virtual INT_PTR DoModal();
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    BOOL InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);
    void EndDialog(int nResult);

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void MapDialogRect(LPRECT lpRect) const;
    void SetDefID(UINT nID);
    DWORD GetDefID() const;

    virtual BOOL OnInitDialog();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The initial items of the template's list and combo boxes: a resource of type
    // RT_DLGINIT (240) with the template's name holds records of (WORD control id, WORD
    // message, DWORD length, the item text with its NUL), ended by a control id of 0.
    // Messages 0x0401/LB_ADDSTRING add to a list box, 0x0403/CB_ADDSTRING/0x1234 to a combo box.
    BOOL ExecuteDlgInit(LPCTSTR lpszResourceName);
    BOOL ExecuteDlgInit(LPVOID lpResource);

    LPCTSTR m_lpszTemplateName;
    UINT m_nIDHelp;
    HGLOBAL m_hDialogTemplate;
    LPCDLGTEMPLATE m_lpDialogTemplate;
    void* m_lpDialogInit;
    CWnd* m_pParentWnd;
    HWND m_hWndTop;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    // Creates the window from an in-memory template, subclassed through the creation hook.
    BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst);
    // Finds and locks the template given by m_lpszTemplateName / m_hDialogTemplate /
    // m_lpDialogTemplate; NULL when there is none.
    LPCDLGTEMPLATE LockTemplate(HINSTANCE* phInst, HGLOBAL* phResource);

    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct(CWnd* pParentWnd);
    HWND PreModal();
    // Hides and destroys the window and enables the owner again.
    void PostModal(HWND hWndParent, BOOL bEnableParent, HGLOBAL hResource);
};

// The dialog procedure of every framework dialog: WM_INITDIALOG reaches OnInitDialog.
FW_API INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
