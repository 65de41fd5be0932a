// The assistant sheet: agenda, layout, navigation through the agenda and the Return key.
#include "QvBarAssiSheet20.h"
#include "QvBarAssiPage20.h"
#include "controls/buttons/BmpTextButton.h"
#include "frames/errorbox/QvComError.h"
#include "frames/wizard/DialogTemplateInfo.h"

#include <objidl.h>
#include <gdiplus.h>

#include <comdef.h>

IMPLEMENT_DYNAMIC(CQvBarAssiSheet20, CQV_AssistentSheet)

BEGIN_MESSAGE_MAP(CQvBarAssiSheet20, CQV_AssistentSheet)
    ON_COMMAND(IDOK, OnOK)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_MESSAGE(UWM_AGENDA_ITEM_CLICKED, OnSelfItemClicked)
    ON_MESSAGE(UWM_AGENDA_CAN_CHANGE, OnSelfCanChange)
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace {

// A BSTR for the duration of one call.
class CBstr {
public:
    // Converts through _com_util::ConvertStringToBSTR and frees in the destructor. Copying is
    // deleted so a BSTR is never freed twice; a temporary CBstr lives until the end of the call it
    // is passed to.
    explicit CBstr(const CString& text) : m_bstr(_com_util::ConvertStringToBSTR(text)) {}
    ~CBstr() { ::SysFreeString(m_bstr); }
    operator BSTR() const { return m_bstr; }

private:
    BSTR m_bstr;
    CBstr(const CBstr&) = delete;
    CBstr& operator=(const CBstr&) = delete;
};

} // namespace

// This constructor is always in wizard mode and skips InitSheetFirst and LoadCaption, which the
// mode-taking constructor runs.
CQvBarAssiSheet20::CQvBarAssiSheet20(CWnd* parent, UINT templateId)
    : CQV_AssistentSheet(eWizardMode, templateId, parent, 0, 0)
{
    CommonConstruct();
}

CQvBarAssiSheet20::CQvBarAssiSheet20(int mode, UINT templateId, CWnd* parent)
    : CQV_AssistentSheet(mode, templateId, parent, 0, 0)
{
    CommonConstruct();
    InitSheetFirst();
    LoadCaption(0);
}

void CQvBarAssiSheet20::CommonConstruct()
{
    // -1 means no image size; InitAgenda sends a size only when both are set.
    m_nImageWidth = m_nImageHeight = -1;
    m_dwAssiStyle = 0;
    m_dwAutoDesign = 0;
    // Zero makes OnSelfCanChange refuse every agenda click.
    m_nNavigation = 1;
    // Stays false until OnInitDialog gets through creating the agenda; OnOK ignores Return until
    // then.
    m_bReady = false;
    m_strSelBarTitle = "Quorvel";
    m_pAgenda = NULL;
    // Every agenda call from the page methods waits for this flag; pages added earlier reach the
    // agenda in InitAgenda.
    m_bAgendaLoaded = false;
    m_bHideImages = false;
    SetTitelArt(0);
    AddPageCntToTitel(0);
    m_pGdiPlus = new CGdiPlusSessionPtr(true);
}

CQvBarAssiSheet20::~CQvBarAssiSheet20()
{
    m_agendaWnd.DestroyControl();
    // OnDestroy sets m_pAgenda to NULL after releasing it, so only an interface still held here is
    // released.
    if (m_pAgenda != NULL)
        m_pAgenda->Release();
    delete m_pGdiPlus;
}

void CQvBarAssiSheet20::SetStyleBefore(DWORD bit, int on)
{
    // Style bits change only before the window exists; later calls do nothing.
    if (m_hWnd == NULL)
        ModifyAssiStyle(on ? bit : 0, bit);
}

CQvBarAssiPage20* CQvBarAssiSheet20::GetPage(int index) const
{
    // Every page must be a CQvBarAssiPage20; the cast does not check.
    return static_cast<CQvBarAssiPage20*>(CQV_AssistentSheet::GetPage(index));
}

CQvBarAssiPage20* CQvBarAssiSheet20::GetActivePage() const
{
    return static_cast<CQvBarAssiPage20*>(CQV_AssistentSheet::GetActivePage());
}

// Child rectangle in client coordinates; with no window or no such child it is an empty rectangle
// at the origin, so layout code measuring a missing control gets zeros.
CRect CQvBarAssiSheet20::ChildRect(int id) const
{
    CRect rect(0, 0, 0, 0);
    HWND child = m_hWnd != NULL ? ::GetDlgItem(m_hWnd, id) : NULL;
    if (child != NULL) {
        ::GetWindowRect(child, &rect);
        ScreenToClient(&rect);
    }
    return rect;
}

// ---- pages and agenda items ----------------------------------------------------------------

CString CQvBarAssiSheet20::GetActualAgendaText(CQvBarAssiPage20* page) const
{
    // Fallback order is agenda text, header title, then caption; a NULL page gives an empty text.
    if (page == NULL)
        return "";
    CString text = page->GetAgendaText();
    if (text.IsEmpty())
        text = page->GetHeaderTitle();
    if (text.IsEmpty())
        text = page->GetCaption();
    return text;
}

void CQvBarAssiSheet20::AddPage(CQvBarAssiPage20* page)
{
    CQV_AssistentSheet::AddPage(page);
    // Before the agenda is loaded the page is only stored, and InitAgenda adds it later, so no
    // item is added twice.
    if (m_bAgendaLoaded && m_pAgenda != NULL)
        AddAgendaItem(page);
}

void CQvBarAssiSheet20::AddAgendaItem(CQvBarAssiPage20* page)
{
    // page must not be NULL; the returned index is not used.
    long index = 0;
    CBstr text(GetActualAgendaText(page));
    if (!page->GetImageName().IsEmpty())
        ComCheck(m_pAgenda->AddItemWithImage(text, CBstr(page->GetImageName()), &index));
    else
        ComCheck(m_pAgenda->AddItem(text, &index));
}

void CQvBarAssiSheet20::AddPage(CQvBarAssiPage20* page, CString imageName)
{
    // NULL pages and pages already in the sheet are ignored.
    if (page == NULL || GetPageNumber(page) >= 0)
        return;
    // An empty name keeps the page's existing image name.
    if (!imageName.IsEmpty())
        page->SetImageName(imageName);
    AddPage(page);
}

void CQvBarAssiSheet20::AddPage(CQvBarAssiPage20* page, UINT imageNameId)
{
    CString imageName;
    // If the string resource is not found, imageName stays empty and the page keeps its image
    // name.
    imageName.LoadString(imageNameId);
    AddPage(page, imageName);
}

void CQvBarAssiSheet20::InsertPage(int index, CQvBarAssiPage20* page, CString imageName)
{
    if (page == NULL || GetPageNumber(page) >= 0)
        return;
    if (!imageName.IsEmpty())
        page->SetImageName(imageName);
    // The agenda item goes in at the same index, so item i always matches page i.
    CQV_AssistentSheet::InsertPage(page, index, 1);
    if (!m_bAgendaLoaded || m_pAgenda == NULL)
        return;
    CBstr text(GetActualAgendaText(page));
    if (!page->GetImageName().IsEmpty())
        ComCheck(m_pAgenda->InsertItemWithImage(index, text, CBstr(page->GetImageName())));
    else
        ComCheck(m_pAgenda->InsertItem(index, text));
}

void CQvBarAssiSheet20::InsertPage(int index, CQvBarAssiPage20* page, UINT imageNameId)
{
    CString imageName;
    imageName.LoadString(imageNameId);
    InsertPage(index, page, imageName);
}

// GetNextActivePage gives an offset to the next enabled page in direction, 0 when there is none.
// E.g. from 2 with an offset of -2 gives page 0; no enabled page gives -1.
int CQvBarAssiSheet20::NearestEnabled(int from, int direction) const
{
    int step = GetNextActivePage(from, direction);
    return step != 0 ? from + step : -1;
}

void CQvBarAssiSheet20::RemovePage(int index)
{
    // The last active page and invalid indexes are never removed.
    if (CountActivePages() <= 1 || GetPage(index) == NULL)
        return;
    // When the current page is at or after index, the sheet first activates the nearest enabled
    // page before index; with none before, it stays where it is.
    if (m_hWnd != NULL && GetCurrentPageIndex() >= index) {
        int before = NearestEnabled(index, -1);
        if (before >= 0 && before != GetCurrentPageIndex())
            ActivatePage(before, 0);
    }
    CQV_AssistentSheet::RemovePage(index);
    // Removed from the agenda after the sheet, at the same index, keeping items and pages aligned.
    if (m_bAgendaLoaded && m_pAgenda != NULL)
        ComCheck(m_pAgenda->RemoveItem(index));
}

void CQvBarAssiSheet20::RemovePage(CQvBarAssiPage20* page)
{
    RemovePage(GetPageNumber(page));
}

void CQvBarAssiSheet20::DisablePage(int index, int hideTab)
{
    CQvBarAssiPage20* page = GetPage(index);
    // Nothing happens with no active pages, a bad index or a page already disabled.
    if (CountActivePages() == 0 || page == NULL || page->IsDisabled())
        return;
    // Disabling the current page first moves to the nearest enabled page before it, or else after
    // it.
    if (m_hWnd != NULL && index == GetCurrentPageIndex()) {
        int target = NearestEnabled(index, -1);
        if (target < 0)
            target = NearestEnabled(index, 1);
        if (target >= 0)
            ActivatePage(target, 0);
    }
    CQV_AssistentSheet::DisablePage(index, hideTab);
    if (m_bAgendaLoaded && m_pAgenda != NULL)
        ComCheck(m_pAgenda->EnableItem(index, 0));
}

void CQvBarAssiSheet20::DisablePage(CQvBarAssiPage20* page, int hideTab)
{
    DisablePage(GetPageNumber(page), hideTab);
}

// Both extra arguments are ignored; only a disabled page is enabled.
void CQvBarAssiSheet20::EnablePage(int index, bool unused1, int unused2)
{
    UNUSED(unused1);
    UNUSED(unused2);
    CQvBarAssiPage20* page = GetPage(index);
    if (page == NULL || !page->IsDisabled())
        return;
    CQV_AssistentSheet::EnablePage(index);
    if (m_bAgendaLoaded && m_pAgenda != NULL)
        ComCheck(m_pAgenda->EnableItem(index, 1));
}

void CQvBarAssiSheet20::EnablePage(CQvBarAssiPage20* page, bool unused1, int unused2)
{
    EnablePage(GetPageNumber(page), unused1, unused2);
}

void CQvBarAssiSheet20::SetAgendaItemText(int index, const char* text)
{
    // Only the agenda item changes; the page keeps its own text through SetAgendaText, so a later
    // InitAgenda uses it too.
    if (m_bAgendaLoaded && m_pAgenda != NULL && text != NULL && GetPage(index) != NULL)
        ComCheck(m_pAgenda->SetItemText(index, CBstr(text)));
}

void CQvBarAssiSheet20::SetAgendaItemText(CQvBarAssiPage20* page, const char* text)
{
    SetAgendaItemText(GetPageNumber(page), text);
}

// Called when a page is shown: selects the page's item only if the agenda shows another one, then
// invalidates the band without erasing so the header is redrawn for this page. Returns 0 for a
// NULL or unknown page.
int CQvBarAssiSheet20::RefreshAgenda(CQvBarAssiPage20* page)
{
    int index = GetPageNumber(page);
    if (page == NULL || index < 0)
        return 0;
    if (m_bAgendaLoaded && m_pAgenda != NULL) {
        long current = -1;
        ComCheck(m_pAgenda->GetCurrentItem(&current));
        if (current != index)
            ComCheck(m_pAgenda->SelectItem(index));
    }
    CRect band;
    int height = 0;
    if (m_hWnd != NULL && GetStaticTextRect(&band, &height, page))
        InvalidateRect(&band, FALSE);
    return 1;
}

// ---- set-up ------------------------------------------------------------------------------------

// A Help button of the bitmap button's window class draws without the visual style.
void CQvBarAssiSheet20::PlainHelpButton()
{
    HWND help = ::GetDlgItem(m_hWnd, IDC_QV_HELP);
    char className[32] = "";
    if (help == NULL || !::GetClassNameA(help, className, sizeof(className)) ||
        lstrcmpiA(className, "QorBmpBttn") != 0)
        return;
    // FromHandlePermanent gives NULL for a window with no permanent MFC object, and dynamic_cast
    // of NULL stays NULL, so only a real CBmpTextButton is changed.
    if (CBmpTextButton* button = dynamic_cast<CBmpTextButton*>(CWnd::FromHandlePermanent(help)))
        button->SetUseTheme(0);
}

BOOL CQvBarAssiSheet20::OnInitDialog()
{
    PlainHelpButton();
    HWND back = ::GetDlgItem(m_hWnd, IDC_QV_BACK), forward = ::GetDlgItem(m_hWnd, IDC_QV_FORWARD);
    // When both style bits are set, a visible button is first hidden and then shown again, so
    // showing wins.
    for (HWND button : {back, forward}) {
        if (button == NULL)
            continue;
        if ((m_dwAssiStyle & QVASSI_HIDENAVIGATION) && IsShownByStyle(button))
            ::ShowWindow(button, SW_HIDE);
        if ((m_dwAssiStyle & QVASSI_SHOWNAVIGATION) && !IsShownByStyle(button))
            ::ShowWindow(button, SW_SHOWNA);
    }
    if (m_dwAutoDesign & QVASSI_AD_REDESIGN) {
        vCalcButtons(0);
        RedesignSheet();
    }
    BOOL result = CQV_AssistentSheet::OnInitDialog();
    // Without the agenda rectangle, or when CreateAgenda fails, m_bReady stays false and Return is
    // ignored.
    if (::GetDlgItem(m_hWnd, IDC_QV_AGENDA_RECT) == NULL)
        return result;
    CRect agendaRect = ChildRect(IDC_QV_AGENDA_RECT);
    if (m_dwAssiStyle & QVASSI_SEPARATOR)
        CreateSeparatorLine(agendaRect);
    if (!(m_dwAssiStyle & QVASSI_NOAGENDA) && !CreateAgenda(agendaRect))
        return result;
    if (back != NULL && forward != NULL) {
        // On the first enabled page Back is disabled; on the last one the sheet goes into close
        // mode.
        if (GetNextActivePage(GetCurrentPageIndex(), -1) == 0) {
            OkToClose(0);
            ::EnableWindow(back, FALSE);
        }
        if (GetNextActivePage(GetCurrentPageIndex(), 1) == 0)
            OkToClose(1);
    }
    m_bReady = true;
    return result;
}

void CQvBarAssiSheet20::CreateSeparatorLine(const CRect& agendaRect)
{
    CRect client;
    GetClientRect(&client);
    int y = 0;
    // Below the agenda by 10 when there is no extra size or QVASSI_AD_LINEBELOWAGENDA is set; 12
    // above Help, or Cancel without Help, with QVASSI_AD_LINEABOVEHELP; otherwise y stays 0. The
    // line is 2 pixels high across the client width.
    if (GetAdditionalSize().cy == 0 || (m_dwAutoDesign & QVASSI_AD_LINEBELOWAGENDA)) {
        y = agendaRect.bottom + 10;
    } else if (m_dwAutoDesign & QVASSI_AD_LINEABOVEHELP) {
        CRect help = ChildRect(IDC_QV_HELP);
        y = (::GetDlgItem(m_hWnd, IDC_QV_HELP) != NULL ? help.top : ChildRect(IDCANCEL).top) - 12;
    }
    m_line.CreateEx(WS_EX_STATICEDGE, "STATIC", "Line", 0x5000000B, CRect(0, y, client.right, y + 2), this, 0);
}

// Creates the agenda on the rectangle of 1030 and loads its view; false when the control
// cannot be created or asked for its interface.
bool CQvBarAssiSheet20::IsShownByStyle(HWND control)
{
    // Reads only the WS_VISIBLE style bit, so a button counts as shown even while the sheet itself
    // is hidden.
    return control != NULL && (::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool CQvBarAssiSheet20::CreateAgenda(const CRect& agendaRect)
{
    try {
        // The site gets the sheet's window before the control exists, so its events have somewhere
        // to go.
        m_agendaWnd.SetSheet(m_hWnd);
        if (!m_agendaWnd.CreateControl(CLSID_QvAgenda, "", WS_CHILD | WS_VISIBLE, agendaRect, this, IDC_QV_AGENDA))
            return false;
        IUnknown* unknown = m_agendaWnd.GetControlUnknown();
        // When the interface is not available, the control is destroyed and m_pAgenda left NULL.
        if (unknown == NULL || FAILED(unknown->QueryInterface(IID_IQvAgenda, (void**)&m_pAgenda))) {
            m_pAgenda = NULL;
            m_agendaWnd.DestroyControl();
            return false;
        }
    } catch (...) {
        return false;
    }
    // A load error is reported but the control is kept and true is returned. If the load call
    // fails, m_bAgendaLoaded stays false, so page changes leave the agenda alone.
    try {
        if (!m_strHtmlBaseDir.IsEmpty())
            ComCheck(m_pAgenda->LoadBaseDir(CBstr(m_strHtmlBaseDir)));
        else
            ComCheck(m_pAgenda->LoadDefaultView());
        OnDocumentCompleteQvagenda();
    } catch (const _com_error& error) {
        ReportComError("QvBarAssiSheet20", 331, error);
    }
    return true;
}

void CQvBarAssiSheet20::OnDocumentCompleteQvagenda()
{
    m_bAgendaLoaded = true;
    InitAgenda();
}

void CQvBarAssiSheet20::InitAgenda()
{
    if (m_pAgenda == NULL)
        return;
    // Images are also hidden when navigation is free.
    bool hide = m_bHideImages || (m_dwAssiStyle & QVASSI_NAVIGATEFREE);
    ComCheck(m_pAgenda->ShowImages(hide ? 0 : (VARIANT_BOOL)0xFFFF));
    if (m_nImageWidth != -1 && m_nImageHeight != -1)
        ComCheck(m_pAgenda->SetImageSize(m_nImageWidth, m_nImageHeight));
    // Pages are added in order so item i matches page i.
    for (int i = 0; i < GetPageCount(); ++i)
        AddAgendaItem(GetPage(i));
    // Selects the current page's item only when the current index is a valid page.
    if (GetPage(GetCurrentPageIndex()) != NULL)
        ComCheck(m_pAgenda->SelectItem(GetCurrentPageIndex()));
}

void CQvBarAssiSheet20::OnDestroy()
{
    if (m_line.m_hWnd != NULL)
        m_line.DestroyWindow();
    // Cleared before the control goes away, so page calls during teardown skip the agenda.
    m_bAgendaLoaded = false;
    m_agendaWnd.DestroyControl();
    if (m_pAgenda != NULL) {
        m_pAgenda->Release();
        m_pAgenda = NULL;
    }
    CQV_AssistentSheet::OnDestroy();
}

// ---- navigation ------------------------------------------------------------------------------

void CQvBarAssiSheet20::OkToClose(int close)
{
    HWND closeButton = m_hWnd != NULL ? ::GetDlgItem(m_hWnd, IDC_QV_CLOSE) : NULL;
    HWND forward = m_hWnd != NULL ? ::GetDlgItem(m_hWnd, IDC_QV_FORWARD) : NULL;
    // In wizard mode with both buttons present, close mode disables Forward instead. Focus on
    // Forward moves to Close first, so it is not left on a disabled control; other cases go to the
    // base unchanged.
    if (close && IsAssistentSheet() == eWizardMode && closeButton != NULL && forward != NULL) {
        CQV_AssistentSheet::OkToClose(0);
        if (::GetFocus() == forward)
            ::SetFocus(closeButton);
        ::EnableWindow(forward, FALSE);
        return;
    }
    CQV_AssistentSheet::OkToClose(close);
}

void CQvBarAssiSheet20::UpdateNavigationButtons()
{
    int current = GetCurrentPageIndex();
    // Forward is enabled only when an enabled page follows; otherwise the sheet is in close mode.
    // Back is enabled only when an enabled page precedes.
    if (GetNextActivePage(current, 1) != 0) {
        OkToClose(0);
        EnableButton(IDC_QV_FORWARD, TRUE);
    } else {
        OkToClose(1);
    }
    EnableButton(IDC_QV_BACK, GetNextActivePage(current, -1) != 0);
}

WORD CQvBarAssiSheet20::CheckPageAsChange(CQV_AssistentPage* page)
{
    // The scope lasts for the CheckPage call; OnSelfCanChange refuses while m_pageChange reports
    // busy.
    PageChangeGuard::Scope changing(m_pageChange);
    return page->CheckPage();
}

// A sheet ended while the page's check for an agenda click ran changes no page.
bool CQvBarAssiSheet20::PageCompleteForAgenda(CQvBarAssiPage20* page)
{
    // CheckPage must return 0 for a complete page.
    return CheckPageAsChange(page) == 0 && IsRunning() != 0;
}

// Vetoes through the short that lParam points to. A forward click on an item without
// QVAGENDA_ITEM_FREEJUMP must target the next enabled page and pass its check: from page 1, a
// click on 3 is refused when 2 is enabled. Backward clicks skip the check unless navigation is
// free.
LRESULT CQvBarAssiSheet20::OnSelfCanChange(WPARAM wParam, LPARAM lParam)
{
    short* allow = reinterpret_cast<short*>(lParam);
    if (allow == NULL)
        return 0;
    int index = (int)wParam;
    int current = GetCurrentPageIndex();
    long agendaCurrent = -1;
    // A click on the item already current in the agenda is refused.
    if (m_pAgenda != NULL)
        m_pAgenda->GetCurrentItem(&agendaCurrent);
    CQvBarAssiPage20* target = GetPage(index);
    CQvBarAssiPage20* page = GetActivePage();
    // An item clicked while a page's check runs (it pumps messages) starts no second change.
    if (!m_nNavigation || m_pageChange.IsBusy() || index == agendaCurrent || target == NULL || target->IsDisabled() ||
        page == NULL) {
        *allow = 0;
        return 0;
    }
    bool forward = index > current;
    if (m_dwAssiStyle & QVASSI_NAVIGATEFREE) {
        if (!PageCompleteForAgenda(page))
            *allow = 0;
    } else {
        long flags = 0;
        if (m_pAgenda != NULL)
            m_pAgenda->GetItemFlags(index, &flags);
        if (!(flags & QVAGENDA_ITEM_FREEJUMP) && forward) {
            if (index != NearestEnabled(current, 1) || !PageCompleteForAgenda(page))
                *allow = 0;
        }
    }
    HWND button = ::GetDlgItem(m_hWnd, forward ? IDC_QV_FORWARD : IDC_QV_BACK);
    // A disabled Forward or Back button refuses moves in its direction.
    if (button != NULL && !::IsWindowEnabled(button))
        *allow = 0;
    if (*allow == 0)
        return 0;
    // The button states are saved so a veto from OnTabChanging can put them back.
    bool forwardEnabled = ButtonEnabled(IDC_QV_FORWARD), backEnabled = ButtonEnabled(IDC_QV_BACK);
    UpdateNavigationButtons();
    if (OnTabChanging(current, index) != 0) {
        *allow = 0;
        EnableButton(IDC_QV_FORWARD, forwardEnabled);
        EnableButton(IDC_QV_BACK, backEnabled);
    }
    return 0;
}

// Runs after the agenda has changed its selection: OnTabChanged switches the page, then the
// buttons are recalculated for the new current page.
LRESULT CQvBarAssiSheet20::OnSelfItemClicked(WPARAM wParam, LPARAM unused)
{
    UNUSED(unused);
    bool forwardEnabled = ButtonEnabled(IDC_QV_FORWARD), backEnabled = ButtonEnabled(IDC_QV_BACK);
    OnTabChanged(wParam, 0);
    int current = GetCurrentPageIndex();
    if (GetNextActivePage(current, 1) != 0) {
        OkToClose(0);
        // Forward is re-enabled only if the page change left its state as it was before, so a
        // state set during the change is kept.
        if (ButtonEnabled(IDC_QV_FORWARD) == forwardEnabled)
            EnableButton(IDC_QV_FORWARD, TRUE);
    } else {
        OkToClose(1);
    }
    // Back is disabled on the first enabled page; otherwise it is enabled only when its state did
    // not change during the switch.
    if (GetNextActivePage(current, -1) == 0)
        EnableButton(IDC_QV_BACK, FALSE);
    else if (ButtonEnabled(IDC_QV_BACK) == backEnabled)
        EnableButton(IDC_QV_BACK, TRUE);
    return 0;
}

void CQvBarAssiSheet20::OnOK()
{
    if (!m_bReady)
        return;
    // In wizard mode Return acts on Forward, otherwise on Close.
    int forwardId = IsAssistentSheet() == eWizardMode ? IDC_QV_FORWARD : IDC_QV_CLOSE;
    HWND forward = ::GetDlgItem(m_hWnd, forwardId);
    if (forward != NULL && ::GetFocus() == forward) {
        // With focus on that button, Return sends the same WM_COMMAND as a click.
        SendMessage(WM_COMMAND, MAKEWPARAM(forwardId, BN_CLICKED), (LPARAM)forward);
        return;
    }
    CQvBarAssiPage20* page = GetActivePage();
    // Otherwise the page handles Return; a result of 0 moves focus to the button.
    if (page != NULL && page->OnReturn() == 0 && forward != NULL)
        ::SetFocus(forward);
}

// Handles only key-downs while the agenda has focus. Returns 1 when the key is consumed: Tab moves
// focus into the page, and arrow keys return 0 so the control gets them. Every other key is
// swallowed.
int CQvBarAssiSheet20::PreProcessKeyOnAgendaControl(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || m_agendaWnd.m_hWnd == NULL || ::GetFocus() != m_agendaWnd.m_hWnd)
        return 0;
    if (pMsg->wParam == VK_TAB) {
        CQvBarAssiPage20* page = GetActivePage();
        HWND target = NULL;
        if (page != NULL && page->m_hWnd != NULL) {
            // A negative GetKeyState means Shift is down; Shift+Tab takes the last WS_TABSTOP
            // child in window order, Tab the first.
            bool last = ::GetKeyState(VK_SHIFT) < 0;
            for (HWND child = ::GetWindow(page->m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
                if ((::GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP) && (last || target == NULL))
                    target = child;
        }
        if (target != NULL)
            ::SetFocus(target);
        // Tab is consumed even when the page has no tab stop.
        return 1;
    }
    if (pMsg->wParam >= VK_LEFT && pMsg->wParam <= VK_DOWN)
        return 0;
    return 1;
}
