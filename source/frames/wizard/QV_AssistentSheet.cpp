// The wizard sheet: construction, pages, titles, the modal run, layout, buttons, keys and
// painting. Its page changes are in QV_AssistentSheetNavigation.cpp.
#include "QV_AssistentSheet.h"
#include "QV_AssistentPage.h"
#include "DialogTemplateInfo.h"
#include "WizardWindows.h"
#include "foundation/dialog/Dialog3d.h"
#include "../resources/QvTool/resource.h"

IMPLEMENT_DYNAMIC(CQV_AssistentSheet, CDialog)

BEGIN_MESSAGE_MAP(CQV_AssistentSheet, CDialog)
    ON_COMMAND(IDC_QV_HELP, OnHelp)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnClose)
    ON_COMMAND(IDC_QV_BACK, OnClickedBack)
    ON_COMMAND(IDC_QV_FORWARD, OnClickedForward)
    ON_COMMAND(IDC_QV_APPLY, OnApplyCommand)
    ON_MESSAGE(UWM_TAB_CHANGING, OnTabChanging)
    ON_MESSAGE(UWM_TAB_CHANGED, OnTabChanged)
    ON_MESSAGE(UWM_RELAYED_TIMER, OnRelayedTimer)
    ON_WM_CLOSE()
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ACTIVATE()
    ON_WM_CTLCOLOR()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

int CQV_AssistentSheet::ms_bUseSmallFont = 0;

using namespace WizardWindows;

namespace {

// The character after the first "&" that is followed by one, lower-cased; 0 when none.
char MnemonicOf(const CString& text)
{
    // The loop stops one short of the end, because an "&" in last place has nothing after it. "&&"
    // is a literal ampersand and is skipped: "Save && &Close" gives 'c'.
    for (int i = 0; i + 1 < text.GetLength(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        // With the high word zero, CharLowerA treats its argument as one character and returns the
        // lower-cased character in the same way.
        return (char)(UINT_PTR)::CharLowerA((LPSTR)(UINT_PTR)(BYTE)text[i + 1]);
    }
    return 0;
}

} // namespace

CQV_AssistentSheet::CQV_AssistentSheet(int mode, UINT templateId, CWnd* parent, UINT captionId, UINT startPage)
    : CDialog(templateId, parent)
{
    // CommonConstruct runs first because the defaults it sets, the mode among them, are in place
    // before the caption is loaded.
    CommonConstruct(mode, parent, startPage);
    LoadCaption(captionId);
}

CQV_AssistentSheet::CQV_AssistentSheet(int mode, const char* templateName, CWnd* parent, const char* caption,
                                       UINT startPage)
    : CDialog(templateName, parent)
{
    CommonConstruct(mode, parent, startPage);
    if (caption != NULL)
        m_strCaption = caption;
    else
        LoadCaption(0);
    // m_strOwnCaption keeps the sheet's own title apart from m_strCaption, which ShowTitle
    // overwrites with page captions. Title mode 2 puts it in front of the page caption.
    m_strOwnCaption = m_strCaption;
}

void CQV_AssistentSheet::CommonConstruct(int mode, CWnd* parent, UINT startPage)
{
    m_pParent = parent;
    m_bCenter = 1;
    // startPage is not checked here: GetPage gives NULL for an index outside the pages, and the
    // sheet then shows no page.
    m_nCurPage = (int)startPage;
    // -1 means running. DoModal's loop ends as soon as anything stores another result.
    m_nResult = -1;
    m_bUseOffset = 1;
    m_bSingleLineFrame = 0;
    m_bCreateOnWMCreate = 1;
    m_bCreateAllPages = 0;
    m_nMode = mode;
    m_n4Units = m_nButtonWidth = m_nButtonHeight = m_nMarginX = m_nMarginY = 0;
    m_bModeless = 1;
    m_bPageCntInTitel = 1;
    m_nTitelArt = 1;
    m_hWndFocus = NULL;
    m_bFocusOnActivation = 0;
    m_bOwnerDisabled = 0;
    m_hWndOwner = NULL;
    m_bModified = 0;
    m_bCalcButtons = 0;
    m_bKeepFocusOnForward = 0;
    m_nStartFocusCtrl = 0;
    m_nStartFocusPlace = 0;
    m_nHelpID = 0;
    // Only a wizard swaps the Forward button's text with OkToClose, so only a wizard loads both
    // texts. A missing string leaves the text empty. LoadStringA is given 256 characters, which
    // leaves room for the terminator.
    if (mode == eWizardMode) {
        char buffer[257];
        if (TestAndLoadString(IDS_QV_WIZARD_CLOSE, buffer))
            m_strCloseText = buffer;
        if (TestAndLoadString(IDS_QV_WIZARD_FORWARD, buffer))
            m_strWeiterText = buffer;
    }
}

CQV_AssistentSheet::~CQV_AssistentSheet()
{
    m_mnemonics.clear();
}

void CQV_AssistentSheet::LoadCaption(UINT captionId)
{
    if (captionId == 0 || !m_strCaption.LoadString(captionId)) {
        DialogTemplateInfo info;
        if (ReadDialogTemplate(FindDialogTemplate(m_lpszTemplateName), info))
            m_strCaption = info.caption;
    }
    m_strOwnCaption = m_strCaption;
}

int CQV_AssistentSheet::TestAndLoadString(UINT id, char* buffer)
{
    // A string lives in block id / 16 + 1 of the module's string table.
    HINSTANCE instance = AfxGetResourceHandle();
    // Example: id 100 lies in block 100 / 16 + 1 = 7.
    LPCSTR block = MAKEINTRESOURCEA(id / 16 + 1);
    if (::FindResourceA(instance, block, RT_STRING) == NULL) {
        // When the current resource module lacks the block, the framework's resource chain is
        // searched. No module with the block gives 0, just as an empty string would.
        instance = AfxFindResourceHandle(block, RT_STRING);
        if (instance == NULL || ::FindResourceA(instance, block, RT_STRING) == NULL)
            return 0;
    }
    return ::LoadStringA(instance, id, buffer, 256);
}

long CQV_AssistentSheet::lGetModalDlgCnt()
{
    return CDialog3d::lGetModalDlgCnt();
}

// ---- fonts --------------------------------------------------------------------------

CFont* CQV_AssistentSheet::GetQVFont(QVTools::eQvDialogFonts choice)
{
    CFont* font = m_fonts.GetQVFont(choice);
    return font != NULL ? font : GetFont();
}

int CQV_AssistentSheet::CreateQVFont(CFont& font, int points, int weight, const char* face)
{
    return CQVFonts::CreateQVFont(font, points, weight, face);
}

// ---- pages ----------------------------------------------------------------------------

CQV_AssistentPage* CQV_AssistentSheet::GetPage(int index) const
{
    // Bounds-checked: -1 (no page) or any index past the end gives NULL, so callers test for NULL
    // instead of indexing.
    return index >= 0 && index < GetPageCount() ? m_pages[index] : NULL;
}

CQV_AssistentPage* CQV_AssistentSheet::GetActivePage() const
{
    return GetPage(m_nCurPage);
}

int CQV_AssistentSheet::GetPageNumber(CQV_AssistentPage* page) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[i] == page)
            return i;
    return -1;
}

void CQV_AssistentSheet::AddPage(CQV_AssistentPage* page)
{
    InsertPage(page, GetPageCount(), 0);
}

void CQV_AssistentSheet::InsertPage(CQV_AssistentPage* page, int index, int redraw)
{
    if (page == NULL)
        return;
    // An index outside 0..count appends the page.
    if (index < 0 || index > GetPageCount())
        index = GetPageCount();
    m_pages.insert(m_pages.begin() + index, page);
    page->m_pSheet = this;
    page->m_nMode = m_nMode;
    // In tab mode every page gets a tab at the same index, so a tab index and a page index stay
    // interchangeable. RemovePage keeps this by removing both.
    if (m_nMode == eTabMode) {
        CString caption = page->GetCaption();
        m_tab.InsertTab(caption, index);
        m_tab.SetFirstTab(m_tab.GetFirstShownTab());
        if (redraw && m_tab.m_hWnd != NULL)
            m_tab.Invalidate();
    }
    // Once the sheet exists, inserting at or before the current index moves the current index with
    // its page. With current 2, an insert at 1 makes it 3. The first page of an empty sheet stays
    // at 0.
    if (m_hWnd != NULL && index <= m_nCurPage && GetPageCount() > 1)
        ++m_nCurPage;
}

void CQV_AssistentSheet::RemovePage(int index)
{
    CQV_AssistentPage* page = GetPage(index);
    if (page == NULL)
        return;
    bool wasActive = index == m_nCurPage;
    m_pages.erase(m_pages.begin() + index);
    if (m_nMode == eTabMode)
        m_tab.RemoveTab(index);
    page->m_pSheet = NULL;
    if (page->m_hWnd != NULL)
        page->DestroyWindow();
    // Removing a page before the current one shifts the current page down by one index.
    if (index < m_nCurPage) {
        --m_nCurPage; // the same page stays current
    } else if (wasActive) {
        // When the active page goes, the page that moved into its index takes over, or the new
        // last page when it was last. For example, with four pages and current 3, removing page 3
        // shows page 2.
        if (m_nCurPage >= GetPageCount())
            m_nCurPage = GetPageCount() - 1;
        if (m_nCurPage >= 0 && m_hWnd != NULL) {
            ShowPage(m_nCurPage, 1);
            if (m_nMode == eWizardMode && ::GetDlgItem(m_hWnd, IDC_QV_FORWARD) != NULL) {
                // GetNextActivePage gives 0 when no enabled page lies in that direction. Forward
                // then shows the close text, and Back is disabled when nothing enabled lies
                // before.
                OkToClose(GetNextActivePage(m_nCurPage, 1) == 0 ? 1 : 0);
                EnableButton(IDC_QV_BACK, GetNextActivePage(m_nCurPage, -1) != 0);
            }
        }
    }
}

void CQV_AssistentSheet::RemovePage(CQV_AssistentPage* page)
{
    RemovePage(GetPageNumber(page));
    if (m_nMode == eTabMode && m_tab.m_hWnd != NULL)
        m_tab.Invalidate();
}

void CQV_AssistentSheet::ShowPageTab(int index, int show)
{
    if (m_nMode == eTabMode && GetPage(index) != NULL)
        m_tab.ShowTab(index, show);
}

void CQV_AssistentSheet::ShowPageTab(CQV_AssistentPage* page, int show)
{
    ShowPageTab(GetPageNumber(page), show);
}

void CQV_AssistentSheet::DisablePage(int index, int hideTab)
{
    CQV_AssistentPage* page = GetPage(index);
    if (page == NULL)
        return;
    // Disabled pages are skipped by GetNextActivePage, by the active-page counts and by the first
    // and last active page.
    page->m_bDisabled = 1;
    if (m_nMode == eTabMode) {
        m_tab.DisableTab(index);
        if (hideTab)
            m_tab.ShowTab(index, 0);
        m_tab.InvalidateTab(index, 1);
    } else {
        // A wizard's title carries the page position and count, and both change when a page is
        // disabled.
        UpdateTitle();
    }
}

void CQV_AssistentSheet::DisablePage(CQV_AssistentPage* page, int hideTab)
{
    DisablePage(GetPageNumber(page), hideTab);
}

void CQV_AssistentSheet::EnablePage(int index)
{
    CQV_AssistentPage* page = GetPage(index);
    if (page == NULL)
        return;
    page->m_bDisabled = 0;
    if (m_nMode == eTabMode) {
        m_tab.EnableTab(index);
        m_tab.ShowTab(index, 1);
        m_tab.InvalidateTab(index, 1);
    } else {
        UpdateTitle();
    }
}

void CQV_AssistentSheet::EnablePage(CQV_AssistentPage* page)
{
    EnablePage(GetPageNumber(page));
}

int CQV_AssistentSheet::GetNextActivePage(int from, int direction) const
{
    // The result is the offset to the nearest enabled page in that direction, or 0 when there is
    // none or direction is not ±1. From page 1 forward, with page 2 disabled and page 3 enabled,
    // it gives 2.
    if (direction != 1 && direction != -1)
        return 0;
    for (int i = from + direction; i >= 0 && i < GetPageCount(); i += direction)
        if (!m_pages[i]->m_bDisabled)
            return i - from;
    return 0;
}

int CQV_AssistentSheet::GetFirstActivePage() const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (!m_pages[i]->m_bDisabled)
            return i;
    return -1;
}

int CQV_AssistentSheet::GetLastActivePage() const
{
    for (int i = GetPageCount() - 1; i >= 0; --i)
        if (!m_pages[i]->m_bDisabled)
            return i;
    return -1;
}

int CQV_AssistentSheet::CountActivePages() const
{
    int count = 0;
    for (CQV_AssistentPage* page : m_pages)
        count += page->m_bDisabled ? 0 : 1;
    return count;
}

int CQV_AssistentSheet::CountToCurPage() const
{
    // Counting starts at 1 for the current page itself, and adds the enabled pages before it. With
    // pages 0 and 1 enabled, page 2 disabled and current 3, the result is 3.
    int count = 1;
    for (int i = 0; i < m_nCurPage && i < GetPageCount(); ++i)
        count += m_pages[i]->m_bDisabled ? 0 : 1;
    return count;
}

int CQV_AssistentSheet::PageChanged() const
{
    for (CQV_AssistentPage* page : m_pages)
        if (page->IsModified())
            return 1;
    return 0;
}

// ---- titles ------------------------------------------------------------------------------

void CQV_AssistentSheet::ShowTitle(const CString& text)
{
    // An empty text keeps a wizard's previous caption, but a tab sheet takes even an empty one.
    if (m_nMode == eWizardMode) {
        if (!text.IsEmpty())
            m_strCaption = text;
    } else {
        m_strCaption = text;
    }
    CString title = m_strCaption;
    if (m_nMode == eWizardMode && m_bPageCntInTitel) {
        CString count;
        // Only a wizard appends the current position and the number of enabled pages to the title.
        count.Format(" Seite %d von %d", CountToCurPage(), CountActivePages());
        title += count;
    }
    if (m_hWnd != NULL) {
        SetWindowText(title);
        // SWP_FRAMECHANGED makes the caption bar repaint with the new text.
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

CString CQV_AssistentSheet::SetSheetTitel(CString text)
{
    CString previous = m_strCaption;
    ShowTitle(text);
    // Returns the caption shown before. A wizard's own caption is kept when the text is empty,
    // just as ShowTitle keeps it.
    if (m_nMode != eWizardMode || !text.IsEmpty())
        m_strOwnCaption = text;
    return previous;
}

void CQV_AssistentSheet::UpdateTitle()
{
    if (m_nMode != eWizardMode)
        return;
    CQV_AssistentPage* page = GetActivePage();
    CString pageCaption = page != NULL ? page->GetCaption() : CString();
    // Title mode 0 repeats the current caption (the count is refreshed), mode 1 shows the page
    // caption, and mode 2 shows the own caption followed by the page caption. Other modes leave
    // the title alone.
    switch (m_nTitelArt) {
    case 0: ShowTitle(m_strCaption); break;
    case 1: ShowTitle(pageCaption); break;
    case 2: ShowTitle(m_strOwnCaption + " " + pageCaption); break;
    default: break;
    }
}


// ---- the Forward text and its mnemonic -----------------------------------------------------

void CQV_AssistentSheet::OkToClose(int close)
{
    if (m_nMode != eWizardMode || m_hWnd == NULL)
        return;
    HWND forward = ::GetDlgItem(m_hWnd, IDC_QV_FORWARD);
    if (forward == NULL)
        return;
    const CString& text = close ? m_strCloseText : m_strWeiterText;
    const CString& other = close ? m_strWeiterText : m_strCloseText;
    ::SetWindowTextA(forward, text);
    // Keeps the mnemonic table in step with the Forward button's text. The Forward entry holding
    // the old or the new key takes the new key. Without such an entry, a new key is added; when
    // the new text has no mnemonic, the entry is removed. Alt with the old letter then no longer
    // presses Forward.
    char newKey = MnemonicOf(text), oldKey = MnemonicOf(other);
    auto entry = m_mnemonics.end();
    for (auto it = m_mnemonics.begin(); it != m_mnemonics.end(); ++it)
        if (it->id == IDC_QV_FORWARD && (it->key == oldKey || it->key == newKey))
            entry = it;
    if (newKey != 0 && entry != m_mnemonics.end())
        entry->key = newKey;
    else if (newKey != 0)
        m_mnemonics.push_back({newKey, IDC_QV_FORWARD});
    else if (entry != m_mnemonics.end())
        m_mnemonics.erase(entry);
}

// ---- the modal run -----------------------------------------------------------------------

CWnd* CQV_AssistentSheet::GetSafeOwner(CWnd* parent, HWND* pWndTop)
{
    return CWnd::GetSafeOwner(parent, pWndTop);
}

INT_PTR CQV_AssistentSheet::DoModal()
{
    // A modal run: modeless windows of the app are disabled, the owner is disabled, and the sheet
    // is created. The sheet's own loop then runs until m_nResult is set, and everything is undone
    // in reverse.
    m_bModeless = 0;
    CWinApp* app = AfxGetApp();
    if (app != NULL)
        app->EnableModeless(FALSE);
    CWnd* owner = GetSafeOwner(m_pParent, NULL);
    m_hWndOwner = owner->GetSafeHwnd();
    // The owner is disabled only when it is enabled now, and m_bOwnerDisabled records that this
    // sheet did it.
    if (m_hWndOwner != NULL && ::IsWindowEnabled(m_hWndOwner)) {
        ::EnableWindow(m_hWndOwner, FALSE);
        m_bOwnerDisabled = 1;
    }
    m_nResult = -1;
    if (!Create(m_lpszTemplateName, owner)) {
        // 3 reports failed creation; the loop below is then skipped.
        m_nResult = 3;
    } else if (!m_bCreateOnWMCreate) {
        if (InitOtherItems(m_hWnd) == -1) {
            if (m_hWnd != NULL)
                CWnd::DestroyWindow();
            m_nResult = -1;
            if (app != NULL)
                app->EnableModeless(TRUE);
            if (m_bOwnerDisabled && ::IsWindow(m_hWndOwner))
                ::EnableWindow(m_hWndOwner, TRUE);
            m_bOwnerDisabled = 0;
            return -1;
        }
        // A nonzero m_nStartFocusPlace looks up the start control in the sheet, 0 in the active
        // page. Without such a control, the focus falls to the first child of the sheet (place <
        // 0) or of the page.
        CWnd* where = m_nStartFocusPlace != 0 ? static_cast<CWnd*>(this) : GetActivePage();
        HWND focus = m_nStartFocusCtrl != 0 && where != NULL && where->m_hWnd != NULL
                         ? ::GetDlgItem(where->m_hWnd, m_nStartFocusCtrl)
                         : NULL;
        if (focus == NULL) {
            CWnd* first = m_nStartFocusPlace < 0 ? static_cast<CWnd*>(this) : GetActivePage();
            focus = first != NULL && first->m_hWnd != NULL ? ::GetWindow(first->m_hWnd, GW_CHILD) : NULL;
        }
        if (focus != NULL)
            ::SetFocus(focus);
        // An owner enabled again during initialisation is no longer this sheet's to enable at the
        // end.
        if (m_hWndOwner != NULL && ::IsWindowEnabled(m_hWndOwner))
            m_bOwnerDisabled = 0;
        SetActiveWindow();
    }
    if (m_nResult == -1) {
        // The modal count is shared with CDialog3d and never goes below 0 here.
        ++CDialog3d::ms_lModalDlgCnt;
        RunSheetLoop();
        if (CDialog3d::ms_lModalDlgCnt > 0)
            --CDialog3d::ms_lModalDlgCnt;
        // The loop may end with the window still there (WM_QUIT); EndDialog then destroys it and
        // keeps the result.
        if (m_hWnd != NULL)
            EndDialog(m_nResult);
    }
    if (app != NULL)
        app->EnableModeless(TRUE);
    // Only an owner this sheet disabled is enabled again: one that a dialog around the sheet
    // disabled stays so for that dialog.
    if (m_bOwnerDisabled && ::IsWindow(m_hWndOwner))
        ::EnableWindow(m_hWndOwner, TRUE);
    m_bOwnerDisabled = 0;
    return m_nResult;
}

void CQV_AssistentSheet::RunSheetLoop()
{
    bool firstIdle = true;
    // Modelled on the framework's modal loop. While the queue is empty, the owner gets one
    // WM_ENTERIDLE per idle phase (unless its style has DS_NOIDLEMSG), and the first idle shows
    // the sheet. WM_KICKIDLE is sent with a rising count until it answers 0. Messages are then
    // pumped until the queue is empty again.
    while (m_hWnd != NULL && ::IsWindow(m_hWnd) && m_nResult == -1) {
        MSG msg;
        bool enteredIdle = false;
        LONG idleCount = 0;
        while (m_hWnd != NULL && !::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (!enteredIdle && m_hWndOwner != NULL && !(::GetWindowLongA(m_hWndOwner, GWL_STYLE) & DS_NOIDLEMSG))
                ::SendMessageA(m_hWndOwner, WM_ENTERIDLE, 0, (LPARAM)m_hWnd);
            enteredIdle = true;
            if (firstIdle) {
                firstIdle = false;
                if (!IsWindowVisible()) {
                    if (m_nMode == eTabMode)
                        SetWindowText(m_strCaption);
                    ShowWindow(SW_SHOW);
                }
            }
            if (m_hWnd == NULL || !::SendMessageA(m_hWnd, WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++))
                break;
        }
        if (m_hWnd == NULL || m_nResult != -1)
            break;
        do {
            // WM_QUIT is posted again so that the loops outside also end, and the sheet ends as
            // cancelled (2).
            if (!PumpMessage()) {
                ::PostQuitMessage((int)m_msgQuitCode);
                m_nResult = 2;
                break;
            }
        } while (m_nResult == -1 && m_hWnd != NULL && ::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE));
    }
}

BOOL CQV_AssistentSheet::PumpMessage()
{
    MSG msg;
    if (!::GetMessageA(&msg, NULL, 0, 0)) {
        // The exit code of WM_QUIT arrives in wParam.
        m_msgQuitCode = msg.wParam;
        return FALSE;
    }
    if (!WalkPreTranslateTree(m_hWnd, &msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return TRUE;
}

BOOL CQV_AssistentSheet::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // An Alt+key goes to the active page first, wherever it is aimed, so the page's mnemonics win
    // over the framework's default routing.
    if (pMsg->message == WM_SYSCHAR) {
        CQV_AssistentPage* page = GetActivePage();
        if (page != NULL && page->m_hWnd != NULL && page->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return CWnd::WalkPreTranslateTree(hWndStop, pMsg);
}

void CQV_AssistentSheet::EndDialog(int result)
{
    m_nResult = result;
    DestroyWindow();
}

BOOL CQV_AssistentSheet::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    // The owner is enabled before the sheet is hidden, so that it can take activation back.
    HWND owner = m_hWndOwner != NULL ? m_hWndOwner : ::GetParent(m_hWnd);
    if (m_bOwnerDisabled && owner != NULL) {
        ::EnableWindow(owner, TRUE);
        m_bOwnerDisabled = 0;
    }
    HWND focus = ::GetFocus();
    // The focus leaves the sheet's children before they are destroyed. m_hWndFocus is forgotten so
    // that OnSetFocus does not restore it.
    if (::GetActiveWindow() == m_hWnd && focus != NULL && (focus == m_hWnd || ::IsChild(m_hWnd, focus))) {
        m_hWndFocus = NULL;
        ::SetFocus(m_hWnd);
    }
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (owner != NULL && ::IsWindow(owner))
        ::SetActiveWindow(owner);
    return CDialog::DestroyWindow();
}

// ---- creation and initialisation --------------------------------------------------------------

int CQV_AssistentSheet::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    // With m_bCreateOnWMCreate, pages and the tab strip are set up inside WM_CREATE, and -1 aborts
    // the creation.
    if (m_bCreateOnWMCreate)
        return InitOtherItems(m_hWnd);
    RepositionSheet(m_hWnd);
    return 0;
}

int CQV_AssistentSheet::InitOtherItems(HWND hWnd)
{
    // m_bCreateAllPages creates every page hidden at once. Page creation runs page code, so the
    // sheet's window is checked before each page in case it was destroyed meanwhile.
    if (m_bCreateAllPages) {
        for (CQV_AssistentPage* page : m_pages) {
            if (!::IsWindow(hWnd))
                return -1;
            if (page->m_hWnd == NULL)
                page->CreatePage(0);
        }
    }
    ShowPage(m_nCurPage, m_bCreateOnWMCreate);
    if (m_nMode == eTabMode) {
        // The strip's rectangle is only a starting size; RecalcLayout places it.
        if (!m_tab.Create(CRect(0, 0, 100, 10), this, IDC_QV_TABSTRIP))
            return -1;
    }
    CQV_AssistentPage* page = GetActivePage();
    // Units come from the page's font when the page exists, else from the sheet's.
    CalcDialogUnits(page);
    RecalcLayout(page != NULL ? page->m_hWnd : NULL);
    if (m_nMode == eTabMode)
        m_tab.SetCurSel(m_nCurPage);
    return 0;
}

void CQV_AssistentSheet::CalcDialogUnits(CQV_AssistentPage* page)
{
    HWND source = page != NULL && page->m_hWnd != NULL ? page->m_hWnd : m_hWnd;
    // MapDialogRect turns dialog units into pixels: 4 units, and a 50 by 14 button. With base
    // units 8 by 16, that is 8 pixels, 100 and 28, and the 4-unit margins become 8 and 8.
    CRect units(4, 0, 50, 14);
    ::MapDialogRect(source, &units);
    m_n4Units = units.left;
    m_nButtonWidth = units.right;
    m_nButtonHeight = units.bottom;
    CRect margins(0, 0, 4, 4);
    ::MapDialogRect(source, &margins);
    m_nMarginX = margins.right;
    m_nMarginY = margins.bottom;
}

void CQV_AssistentSheet::RecalcLayout(HWND hWndPage)
{
    // A wizard has no strip, so its vertical margin serves as the strip height.
    int stripHeight = m_nMode == eWizardMode ? m_nMarginY : m_tab.GetDesiredHeight();
    CRect pageRect(0, 0, 0, 0);
    if (hWndPage != NULL)
        ::GetWindowRect(hWndPage, &pageRect);
    RepositionSheet(m_hWnd);
    HWND placeholder = ::GetDlgItem(m_hWnd, IDC_QV_PLACEHOLDER);
    CPoint at(m_nMarginX + 1, m_nMarginY + stripHeight);
    // A placeholder control marks where the page goes, and the margins are derived back from it.
    // Placed at (11, 40) with a 24-pixel strip, it gives a horizontal margin of 10 and a vertical
    // margin of 16, which RecalcButtons then uses.
    if (placeholder != NULL) {
        CRect rect;
        ::GetWindowRect(placeholder, &rect);
        ScreenToClient(&rect);
        at = rect.TopLeft();
        m_nMarginX = at.x - 1;
        m_nMarginY = at.y - stripHeight;
    }
    // A wizard with m_bUseOffset cleared puts the page at the client origin.
    if (m_nMode == eWizardMode && !m_bUseOffset)
        at = CPoint(0, 0);
    if (hWndPage != NULL)
        ::SetWindowPos(hWndPage, NULL, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_nMode == eTabMode && m_tab.m_hWnd != NULL)
        m_tab.SetWindowPos(NULL, m_nMarginX, m_nMarginY, pageRect.Width() + 2, stripHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQV_AssistentSheet::RepositionSheet(HWND hWnd)
{
    // The sheet is centred over its nearest frame-window ancestor, or its owner when there is
    // none. The position reached is stored in m_ptPosition.
    if (!m_bCenter || hWnd == NULL)
        return;
    HWND over = ::GetParent(hWnd);
    while (over != NULL) {
        CWnd* wnd = CWnd::FromHandlePermanent(over);
        if (wnd != NULL && wnd->IsFrameWnd())
            break;
        over = ::GetParent(over);
    }
    if (over == NULL)
        over = ::GetWindow(hWnd, GW_OWNER);
    CenterWindow(CWnd::FromHandle(over));
    CRect rect;
    GetWindowRect(&rect);
    m_ptPosition = rect.TopLeft();
}

BOOL CQV_AssistentSheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    CFont* font = GetQVFont(QVTools::eQvFont8);
    CQV_AssistentPage* active = GetActivePage();
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // Page windows and the tab strip are skipped; every other child is one of the sheet's own
        // controls.
        if (GetPageNumber(static_cast<CQV_AssistentPage*>(CWnd::FromHandlePermanent(child))) >= 0 || child == m_tab.m_hWnd)
            continue;
        int id = ::GetDlgCtrlID(child);
        if (id == IDC_QV_PLACEHOLDER) {
            // Only when pages were created in WM_CREATE do they already exist here to be moved
            // onto the placeholder. Otherwise RecalcLayout places them after Create.
            if (m_bCreateOnWMCreate) {
                CRect rect;
                ::GetWindowRect(child, &rect);
                ScreenToClient(&rect);
                if (active != NULL && active->m_hWnd != NULL)
                    active->SetWindowPos(NULL, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                if (m_nMode == eTabMode && m_tab.m_hWnd != NULL)
                    m_tab.SetWindowPos(NULL, rect.left - 1, rect.top - m_tab.GetDesiredHeight(), 0, 0,
                                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            continue;
        }
        char text[256] = {};
        ::GetWindowTextA(child, text, sizeof(text));
        // The sheet's own mnemonics are collected so that PreTranslatePageMessage can press a
        // sheet button for an Alt+key typed on a page.
        char key = MnemonicOf(text);
        if (key != 0)
            m_mnemonics.push_back({key, id});
        if (font != NULL && font->GetSafeHandle() != NULL)
            ::SendMessageA(child, WM_SETFONT, (WPARAM)font->GetSafeHandle(), FALSE);
    }
    if (m_nMode == eWizardMode) {
        UpdateTitle();
        if (GetNextActivePage(m_nCurPage, -1) == 0)
            EnableButton(IDC_QV_BACK, FALSE);
        // A sheet that starts on its last enabled page offers the close text at once.
        if (GetNextActivePage(m_nCurPage, 1) == 0)
            OkToClose(1);
    } else {
        SetWindowText(m_strCaption);
    }
    // Without a help handler, the help button stays visible but disabled.
    if (!IsHelpEnabled()) {
        HWND help = ::GetDlgItem(m_hWnd, IDC_QV_HELP);
        if (help != NULL) {
            ::ShowWindow(help, SW_SHOWNA);
            ::EnableWindow(help, FALSE);
        }
    }
    if (m_bCalcButtons)
        RecalcButtons();
    return TRUE;
}

int CQV_AssistentSheet::IsHelpEnabled()
{
    CWinApp* app = AfxGetApp();
    if (app == NULL)
        return 0;
    // With handler information the command is looked up, not run.
    AFX_CMDHANDLERINFO info = {};
    // The main window is asked first, then the application object; either one having a handler
    // enables help.
    if (app->m_pMainWnd != NULL && app->m_pMainWnd->OnCmdMsg(IDC_QV_HELP, CN_COMMAND, NULL, &info))
        return 1;
    return app->OnCmdMsg(IDC_QV_HELP, CN_COMMAND, NULL, &info) ? 1 : 0;
}

// ---- buttons --------------------------------------------------------------------------------

void CQV_AssistentSheet::EnableButton(int id, BOOL enable)
{
    HWND button = m_hWnd != NULL ? ::GetDlgItem(m_hWnd, id) : NULL;
    // EnableWindow is called only when the state changes.
    if (button != NULL && (::IsWindowEnabled(button) != FALSE) != (enable != FALSE))
        ::EnableWindow(button, enable);
}

bool CQV_AssistentSheet::ButtonEnabled(int id) const
{
    HWND button = ::GetDlgItem(m_hWnd, id);
    return button != NULL && ::IsWindowEnabled(button);
}

void CQV_AssistentSheet::MoveButton(int id, int x, int y, int cx, int cy)
{
    HWND button = ::GetDlgItem(m_hWnd, id);
    if (button != NULL)
        ::SetWindowPos(button, NULL, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQV_AssistentSheet::RecalcButtons()
{
    if (m_hWnd == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    int w = m_nButtonWidth, h = m_nButtonHeight, mx = m_nMarginX, my = m_nMarginY;
    // Buttons sit on the bottom row and are laid out from the right. With a 500-pixel-wide client,
    // 100-by-28 buttons and margins of 8 in a wizard: Cancel at 391, Forward at 289, Back at 189
    // (touching Forward), and the extra button at 87.
    int y = client.bottom - my - h;
    int tab = m_nMode == eTabMode ? 2 : 0;
    HWND help = ::GetDlgItem(m_hWnd, IDC_QV_HELP);
    if (help != NULL)
        ::SetWindowPos(help, NULL, client.left + mx + 1 - tab, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    int x = client.right - mx - 1 + tab;
    if (m_nMode == eWizardMode) {
        if (::GetDlgItem(m_hWnd, IDC_QV_BACK) == NULL || ::GetDlgItem(m_hWnd, IDC_QV_FORWARD) == NULL)
            return;
        x -= w;
        MoveButton(IDCANCEL, x, y, w, h);
        x -= 2 + w;
        MoveButton(IDC_QV_FORWARD, x, y, w, h);
        x -= w;
        MoveButton(IDC_QV_BACK, x, y, w, h);
        x -= 2 + w;
        MoveButton(IDC_QV_EXTRA, x, y, w, h);
    } else {
        if (::GetDlgItem(m_hWnd, IDC_QV_CLOSE) == NULL)
            return;
        x -= w;
        MoveButton(IDCANCEL, x, y, w, h);
        x -= 2 + w;
        MoveButton(IDC_QV_CLOSE, x, y, w, h);
        x -= 2 + w;
        MoveButton(IDC_QV_APPLY, x, y, w, h);
    }
}

// ---- commands ----------------------------------------------------------------------------

bool CQV_AssistentSheet::IsPushButton(HWND hWnd) const
{
    if (hWnd == NULL || !HasClass(hWnd, "button"))
        return false;
    DWORD type = ::GetWindowLongA(hWnd, GWL_STYLE) & BS_TYPEMASK;
    // Types 2 to 9 are check boxes, radio buttons, three-state boxes, group boxes and user
    // buttons. Push, default push and owner-drawn buttons count as push buttons.
    return type < 2 || type > 9;
}

void CQV_AssistentSheet::OnOK()
{
    CQV_AssistentPage* page = GetActivePage();
    HWND focus = ::GetFocus();
    // Return on a focused push button is sent as that button's click to the page's window
    // procedure, and a nonzero result ends the handling.
    if (IsPushButton(focus)) {
        if (page != NULL && page->m_hWnd != NULL &&
            page->WindowProc(WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(focus), BN_CLICKED), 0) != 0)
            return;
    }
    if (page == NULL || page->m_hWnd == NULL)
        return;
    HWND last = NULL;
    // Finds the last tab stop in window order. Return on it goes to OnProcessLastControl; anywhere
    // else, WM_NEXTDLGCTL with 0 moves the focus to the next control.
    for (HWND child = ::GetWindow(page->m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP)
            last = child;
    if (last != NULL && last == focus) {
        page->OnProcessLastControl();
        return;
    }
    page->SendMessage(WM_NEXTDLGCTL, 0, 0);
}

void CQV_AssistentSheet::OnCancel()
{
    CQV_AssistentPage* page = GetActivePage();
    if (page != NULL && page->m_hWnd != NULL)
        page->OnCancel();
    // 2 is the cancel result. DestroyWindow clears m_hWnd, which ends the modal loop.
    m_nResult = 2;
    DestroyWindow();
}

void CQV_AssistentSheet::OnClose()
{
    OnCancel();
}

void CQV_AssistentSheet::OnHelp()
{
    // The host's main window shows the help of GetHelpID().
    CWinApp* app = AfxGetApp();
    if (app != NULL && app->m_pMainWnd != NULL && app->m_pMainWnd->GetSafeHwnd() != NULL)
        app->m_pMainWnd->SendMessage(WM_COMMAND, IDC_QV_HELP, 0);
}

// ---- keyboard -------------------------------------------------------------------------------

bool CQV_AssistentSheet::FocusWantsAllKeys() const
{
    HWND focus = ::GetFocus();
    if (focus == NULL)
        return false;
    CQV_AssistentPage* page = GetActivePage();
    LRESULT code = ::SendMessageA(focus, WM_GETDLGCODE, 0, 0);
    // SetKeyFlag lets the page claim keys that the focused control would otherwise keep.
    return (code & DLGC_WANTALLKEYS) && (page == NULL || !page->m_bKeyFlag);
}

int CQV_AssistentSheet::ProcessCtrlTab(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_TAB || ::GetKeyState(VK_CONTROL) >= 0)
        return 0;
    HWND focus = ::GetFocus();
    if (focus != NULL && (::SendMessageA(focus, WM_GETDLGCODE, 0, 0) & (DLGC_WANTTAB | DLGC_WANTALLKEYS)))
        return 0;
    // A wizard swallows Ctrl+Tab.
    if (m_nMode == eWizardMode)
        return 1;
    int count = m_tab.GetItemCount();
    if (count == 0)
        return 1;
    if (::GetKeyState(VK_SHIFT) < 0) {
        // The tab strip's answer is used as an offset from the current page and wrapped modulo the
        // tab count. Going back uses count - a so that the value never goes negative, and 0 moves
        // nothing.
        int a = m_tab.GetPrevTab(m_nCurPage - 1);
        if (a != 0)
            m_tab.SetCurSel((m_nCurPage + count - a) % count);
    } else {
        int a = m_tab.GetNextTab(m_nCurPage + 1, 0);
        if (a != 0)
            m_tab.SetCurSel((a + m_nCurPage) % count);
    }
    m_tab.SetFocus();
    return 1;
}

int CQV_AssistentSheet::PreTranslatePageMessage(MSG* pMsg)
{
    if (ProcessCtrlTab(pMsg))
        return 1;
    // Escape is posted to the sheet's own window, where the sheet's key handling deals with it
    // after the page's translation.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && !FocusWantsAllKeys()) {
        PostMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return 1;
    }
    if (pMsg->message == WM_SYSCHAR && !FocusWantsAllKeys()) {
        // The typed character is lower-cased the same way MnemonicOf lower-cases the collected
        // keys, so the match ignores case.
        char key = (char)(UINT_PTR)::CharLowerA((LPSTR)(UINT_PTR)(BYTE)pMsg->wParam);
        for (const Mnemonic& entry : m_mnemonics) {
            if (entry.key == key) {
                PostMessage(WM_COMMAND, (WPARAM)entry.id, 0);
                return 1;
            }
        }
    }
    return 0;
}

int CQV_AssistentSheet::PreProcessKeyOnAgendaControl(MSG* pMsg)
{
    UNUSED(pMsg);
    // Always 0 here: no agenda-control key is taken.
    return 0;
}

// Return on a push button goes through the window procedure, as the button's click does: taken
// by a loop that pumps while a page change runs, it is a message handled meanwhile.
BOOL CQV_AssistentSheet::PreTranslateMessage(MSG* pMsg)
{
    // A loop that pumps while the sheet takes no input may still translate the keys that reach
    // the sheet's window: no dialog key or mnemonic acts on it then.
    if (m_inputLock.Drops(*pMsg))
        return TRUE;
    // Sent, not posted, so the click runs at once and a nonzero answer consumes the key.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        HWND focus = ::GetFocus();
        if (IsPushButton(focus) &&
            SendMessage(WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(focus), BN_CLICKED), (LPARAM)focus) != 0)
            return TRUE;
    }
    if (ProcessCtrlTab(pMsg))
        return TRUE;
    if (PreProcessKeyOnAgendaControl(pMsg))
        return TRUE;
    // IsDialogMessage gives the sheet's own controls Tab, arrows, Return, Escape and mnemonics.
    if (m_hWnd != NULL && ::IsDialogMessageA(m_hWnd, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

int CQV_AssistentSheet::GotoNextControl(int backwards)
{
    // In tab mode, a Shift+Tab that leaves the page's first control lands on the tab strip.
    if (m_nMode == eTabMode && backwards && m_tab.m_hWnd != NULL) {
        m_tab.SetFocus();
        return 1;
    }
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == m_tab.m_hWnd || GetPageNumber(static_cast<CQV_AssistentPage*>(CWnd::FromHandlePermanent(child))) >= 0)
            continue;
        if (IsTabStop(child)) {
            ::SetFocus(child);
            return 1;
        }
    }
    return 0;
}

// ---- painting, colours, focus ------------------------------------------------------------------

void CQV_AssistentSheet::OnPaint()
{
    CPaintDC dc(this);
    SendPaletteRequest(dc.GetSafeHdc());
    CRect rect = PageRectInSheet(GetActivePage());
    // Without a created active page, the rectangle is empty and no frame is drawn.
    if (rect.IsRectEmpty())
        return;
    // The frame lies one pixel outside the page. A wizard with m_bSingleLineFrame draws only an
    // etched bottom line. Otherwise the top and left get the highlight, the bottom and right the
    // shadow, with a dark outer line around those.
    rect.InflateRect(1, 1);
    CPen highlight(PS_SOLID, 0, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadow(PS_SOLID, 0, ::GetSysColor(COLOR_BTNSHADOW));
    CPen text(PS_SOLID, 0, ::GetSysColor(COLOR_BTNTEXT));
    CPen* old = dc.SelectObject(&highlight);
    if (m_nMode == eWizardMode && m_bSingleLineFrame) {
        dc.MoveTo(rect.right, rect.bottom);
        dc.LineTo(rect.right, rect.bottom + 1);
        dc.LineTo(rect.left, rect.bottom + 1);
        dc.SelectObject(&shadow);
        dc.MoveTo(rect.right - 1, rect.bottom);
        dc.LineTo(rect.left, rect.bottom);
    } else {
        dc.MoveTo(rect.right - 1, rect.top);
        dc.LineTo(rect.left, rect.top);
        dc.LineTo(rect.left, rect.bottom);
        dc.SelectObject(&shadow);
        dc.LineTo(rect.right - 1, rect.bottom);
        dc.LineTo(rect.right - 1, rect.top);
        dc.SelectObject(&text);
        dc.MoveTo(rect.right, rect.top);
        dc.LineTo(rect.right, rect.bottom + 1);
        dc.LineTo(rect.left - 1, rect.bottom + 1);
    }
    // The old pen is selected back before the local pens are destroyed at the end of scope.
    dc.SelectObject(old);
}

HBRUSH CQV_AssistentSheet::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    SendPaletteRequest(pDC->GetSafeHdc());
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CQV_AssistentSheet::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    // When the sheet is deactivated, its focused child is remembered so that OnSetFocus can
    // restore it, unless a restore on activation is already pending.
    if (nState == WA_INACTIVE) {
        HWND focus = ::GetFocus();
        if (focus != NULL && ::IsChild(m_hWnd, focus) && !m_bFocusOnActivation)
            m_hWndFocus = focus;
    }
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_INACTIVE && m_bFocusOnActivation) {
        m_bFocusOnActivation = 0;
        if (m_hWndFocus != NULL && ::IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus))
            ::SetFocus(m_hWndFocus);
    }
}

// A sheet that takes no input gets the focus when a box it owns ends: it keeps it, and gives it
// back to a control when the work is done. (The dialog manager would hand it on now, and mark the
// whole text of an edit it cannot focus.)
void CQV_AssistentSheet::OnSetFocus(CWnd* pOldWnd)
{
    if (m_inputLock.IsLocked())
        return;
    if (m_hWndFocus != NULL && ::IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus)) {
        ::SetFocus(m_hWndFocus);
        return;
    }
    CDialog::OnSetFocus(pOldWnd);
}

// While the sheet takes no input, a box or dialog that ends enables its owner: not the sheet.
void CQV_AssistentSheet::OnEnable(BOOL bEnable)
{
    if (!m_inputLock.KeepsDisabled(bEnable))
        CDialog::OnEnable(bEnable);
}

void CQV_AssistentSheet::OnDestroy()
{
    // A modeless sheet goes back to its first page when destroyed.
    if (m_bModeless && m_nCurPage != 0)
        ReturnToFirstPage();
    m_mnemonics.clear();
    if (m_tab.m_hWnd != NULL)
        m_tab.DestroyWindow();
    WizardWindows::ForgetDroppedInput(m_hWnd);
    CDialog::OnDestroy();
}
