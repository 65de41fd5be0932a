#pragma once
// CQV_AssistentSheet: a dialog that shows one of several child dialogs (its pages) at a time,
// in wizard mode (Back, Forward that turns into the close button on the last enabled page,
// Cancel) or in tab mode (the tab strip CQV_Tab above the pages, Cancel, close and Apply).
// It runs its own modal loop, carries the dialog keyboard across the page boundary and takes
// its colours from the host through UWM_HOST_PALETTE. The caller owns the page objects.
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/dialog/QVFonts.h"
#include "frames/wizard/PageChangeGuard.h"
#include "frames/wizard/QV_Tab.h"
#include "frames/wizard/SheetInputLock.h"

#include <vector>

class CQV_AssistentPage;

// Control ids of the sheet templates.
#define IDC_QV_PLACEHOLDER 999
#define IDC_QV_BACK 990
#define IDC_QV_FORWARD 991
#define IDC_QV_EXTRA 989
#define IDC_QV_APPLY 980
#define IDC_QV_CLOSE 981
#define IDC_QV_HELP 57670
#define IDC_QV_TABSTRIP 12320

// Posted or sent by host windows to a page: wParam a MSG* for the page's Tab handling.
#define UWM_PROCESS_TAB (WM_USER + 504)

class QVTOOL_API CQV_AssistentSheet : public CDialog {
    DECLARE_DYNAMIC(CQV_AssistentSheet)
    friend class CQV_AssistentPage;

public:
    enum { eTabMode = 0, eWizardMode = 1 };

    // The caption from the string, or from the template when captionId is 0.
    CQV_AssistentSheet(int mode, UINT templateId, CWnd* parent = NULL, UINT captionId = 0, UINT startPage = 0);
    CQV_AssistentSheet(int mode, const char* templateName, CWnd* parent = NULL, const char* caption = NULL,
                       UINT startPage = 0);
    virtual ~CQV_AssistentSheet();

    // ---- the sheet's own virtual operations ----
    virtual void SetModified(int modified) { m_bModified = modified; }
    virtual void OkToClose(int close);
    virtual void RecalcButtons();
    virtual int PreProcessKeyOnAgendaControl(MSG* pMsg);
    virtual void OnApply();

    virtual BOOL DestroyWindow();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog();

    // ---- pages ----
    void AddPage(CQV_AssistentPage* page);
    void InsertPage(CQV_AssistentPage* page, int index, int redraw);
    void RemovePage(int index);
    void RemovePage(CQV_AssistentPage* page);
    void ShowPageTab(int index, int show);
    void ShowPageTab(CQV_AssistentPage* page, int show);
    void DisablePage(int index, int hideTab = 0);
    void DisablePage(CQV_AssistentPage* page, int hideTab = 0);
    void EnablePage(int index);
    void EnablePage(CQV_AssistentPage* page);
    int SetActivePage(CQV_AssistentPage* page, int show);
    int SetActivePage(int index, int show);
    int ActivatePage(CQV_AssistentPage* page, int focusCtrl);
    int ActivatePage(int index, int focusCtrl);

    CQV_AssistentPage* GetActivePage() const;
    CQV_AssistentPage* GetPage(int index) const;
    int GetPageCount() const { return (int)m_pages.size(); }
    int GetPageNumber(CQV_AssistentPage* page) const;
    int GetCurrentPageIndex() const { return m_nCurPage; }
    int GetNextActivePage(int from, int direction) const;
    int GetFirstActivePage() const;
    int GetLastActivePage() const;
    int CountActivePages() const;
    int CountToCurPage() const;
    int PageChanged() const;

    int IsModified() const { return m_bModified; }
    CString SetSheetTitel(CString text);
    void SetTitelArt(int mode) { m_nTitelArt = mode; }
    void AddPageCntToTitel(int add) { m_bPageCntInTitel = add; }
    void SetButtonCloseText(CString text) { m_strCloseText = text; }
    void SetButtonWeiterText(CString text) { m_strWeiterText = text; }
    void KeepFocusOnForwardButton(int keep) { m_bKeepFocusOnForward = keep; }
    void SetFocusToCtrl(int id, int where)
    {
        m_nStartFocusCtrl = id;
        m_nStartFocusPlace = where;
    }
    void InitSheetFirst() { m_bCreateOnWMCreate = 0; }
    void InitAllPages() { m_bCreateAllPages = 1; }
    void UseSingleLineFrame() { m_bSingleLineFrame = 1; }
    void UseOffset(int use) { m_bUseOffset = use; }
    void vCalcButtons(int calc) { m_bCalcButtons = calc; }
    void EndDialog(int result);
    UINT GetHelpID() const { return m_nHelpID; }
    CQV_Tab* GetTabPtr() { return &m_tab; }
    int IsAssistentSheet() const { return m_nMode; }
    const CString& GetCaption() const { return m_strCaption; }
    int GetResult() const { return m_nResult; }

    int TestAndLoadString(UINT id, char* buffer);
    static long lGetModalDlgCnt();

    void RecalcLayout(HWND hWndPage);
    CFont* GetQVFont(QVTools::eQvDialogFonts choice);
    static int CreateQVFont(CFont& font, int points, int weight, const char* face = NULL);
    CFont* GetSmallFont() { return GetQVFont(QVTools::eQvFont8); }
    static void UseSmallFont(int use) { ms_bUseSmallFont = use; }

    // Tab strip notifications and the navigation buttons.
    LRESULT OnTabChanging(WPARAM oldIndex, LPARAM newIndex);
    LRESULT OnTabChanged(WPARAM newIndex, LPARAM unused);
    void OnClickedForward();
    void OnClickedBack();

    // The sheet and its pages take no input while a piece of work holds this lock (a
    // SheetInputLock::Scope on it): a run over what a page shows, a list built for a page.
    SheetInputLock& InputLock() { return m_inputLock; }

protected:
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnClose();
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnPaint();
    virtual void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    virtual HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnDestroy();
    virtual void OnEnable(BOOL bEnable);
    void OnHelp();
    void OnApplyCommand() { OnApply(); }
    LRESULT OnRelayedTimer(WPARAM number, LPARAM unused);

    static CWnd* GetSafeOwner(CWnd* parent, HWND* pWndTop);
    int IsHelpEnabled();
    BOOL PumpMessage();
    BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    int ProcessCtrlTab(MSG* pMsg);
    int PreTranslatePageMessage(MSG* pMsg);
    int GotoNextControl(int backwards);
    void CalcDialogUnits(CQV_AssistentPage* page);
    void RepositionSheet(HWND hWnd);
    int InitOtherItems(HWND hWnd);
    void LoadCaption(UINT captionId);
    void UpdateTitle();
    void ShowTitle(const CString& text);
    void FocusFirstTabStop(CWnd* page);
    void EnableButton(int id, BOOL enable);
    bool ButtonEnabled(int id) const;
    bool IsPushButton(HWND hWnd) const;
    bool FocusWantsAllKeys() const;
    int IsRunning() const;
    bool EndedMeanwhile(int running) const;
    void RunSheetLoop();

    DECLARE_MESSAGE_MAP()

    struct Mnemonic {
        char key;
        int id;
    };
    std::vector<Mnemonic> m_mnemonics;
    CWnd* m_pParent;
    int m_bCenter;
    CPoint m_ptPosition;
    int m_nCurPage;
    CString m_strCaption;
    CString m_strOwnCaption; // the caption from construction or the host's last SetSheetTitel
    int m_nResult;
    int m_bUseOffset;
    int m_bSingleLineFrame;
    int m_bCreateOnWMCreate;
    int m_bCreateAllPages;
    int m_nMode;
    CQVFonts m_fonts;
    int m_n4Units, m_nButtonWidth, m_nButtonHeight, m_nMarginX, m_nMarginY;
    CString m_strCloseText;
    CString m_strWeiterText;
    int m_bModeless;
    int m_bPageCntInTitel;
    int m_nTitelArt;
    std::vector<CQV_AssistentPage*> m_pages;
    HWND m_hWndFocus;
    int m_bFocusOnActivation; // a jump left m_hWndFocus for the sheet's next activation
    CQV_Tab m_tab;
    int m_bOwnerDisabled;
    HWND m_hWndOwner;
    int m_bModified;
    int m_bCalcButtons;
    int m_bKeepFocusOnForward;
    int m_nStartFocusCtrl;
    int m_nStartFocusPlace;
    UINT m_nHelpID;
    WPARAM m_msgQuitCode = 0;
    PageChangeGuard m_pageChange{this}; // a page change, close or apply runs: the pages' code may pump messages
    SheetInputLock m_inputLock{this};

    static int ms_bUseSmallFont;

private:
    void CommonConstruct(int mode, CWnd* parent, UINT startPage);
    int ShowPage(int index, int show);
    void ShowCurrentPage(CQV_AssistentPage* page, const CRect& oldRect);
    CRect PageRectInSheet(CQV_AssistentPage* page) const;
    int ChangePage(int target);
    int ShowTarget(int target, int previous);
    int LeavePage(int target);
    int LeavePage(CQV_AssistentPage* page, int target);
    void AfterJump(int focusCtrl, CQV_AssistentPage* page);
    void FocusUnlessElsewhere(HWND target);
    void ReturnToFirstPage();
    void MoveButton(int id, int x, int y, int cx, int cy);
};
