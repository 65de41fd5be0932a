// CSelectButton: entries, options, the parent's veto and the pop-up.
#include "controls/buttons/SelectButton.h"
#include "controls/buttons/ButtonClass.h"
#include "controls/tips/TipWnd.h"

IMPLEMENT_DYNAMIC(CSelectButton, CButton)

BEGIN_MESSAGE_MAP(CSelectButton, CButton)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MENUCHAR()
    ON_WM_MENUSELECT()
    ON_WM_MOUSEMOVE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_INITMENU()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_COMMAND_RANGE(2000, 2149, OnPopupCommand)
END_MESSAGE_MAP()

int CSelectButton::s_fShowTip = 1;
// One saved procedure is shared by both window classes.
WNDPROC CSelectButton::pfnSuper = NULL;

namespace {
// Separator and sub-menu values lie just above the "....." id (2150) and outside the command range
// 2000-2149, so choosing them never reaches OnPopupCommand.
const long kSeparatorValue = 2151;
const long kSubMenuValue = 2152;
const char kMoreEntriesText[] = ".....";

bool IsPopupEntry(const CSelItem* pItem)
{
    // The "....." entry counts as a pop-up entry here; IsChoice excludes it separately.
    return pItem->m_lValue != kSeparatorValue && pItem->m_lValue != kSubMenuValue;
}

struct OptionLetter {
    char letter;
    DWORD bit;
};
// Maps each option letter to its style bit. 'Y', '<' and '>' are handled apart from this table.
const OptionLetter kLetters[] = {{'F', 0x0001}, {'S', 0x0002}, {'L', 0x0004}, {'P', 0x0008}, {'T', 0x0020},
                                 {'B', 0x0040}, {'b', 0x0080}, {'O', 0x0100}, {'A', 0x0200}, {'s', 0x0400},
                                 {'f', 0x0800}, {'R', 0x1000}, {'p', 0x2000}};
}

CSelItem::CSelItem(long lValue, CString strText, CBitmap* pBitmap)
    : m_lValue(lValue), m_strText(strText), m_pBitmap(pBitmap)
{
}

CSelItem::~CSelItem() {}

CSelectButton::CSelectButton()
    : m_pList(NULL), m_posCurrent(NULL), m_nClickFlags(0), m_dwStyle(eStyleDefault), m_bHot(0), m_bInitialised(0),
      m_bUserChange(0), m_bPopupPending(0), m_bSettingEntryText(0), m_dwMode(eModeAskParent), m_nArrowWidth(18),
      m_colourSet(0), m_nMinWidth(UINT_MAX), m_nMaxWidth(UINT_MAX), m_bReportReselect(0), m_bFitText(1),
      m_hTheme(NULL), m_bThemePending(1), m_bUseTheme(1), m_pGivenList(NULL), m_pOwnList(NULL), m_pMoreItem(NULL)
{
    // No colour is fixed yet, so all four are taken from the system.
    RefreshColours();
}

CSelectButton::~CSelectButton()
{
    // Only the shortened copy and its "....." item are freed; the given list and its items stay
    // the caller's.
    FreeOwnList();
}

// ---- window class ------------------------------------------------------------------------------------

int CSelectButton::RegisterClassA()
{
    return RegisterClassFor(QvButtonClass::InstanceOr(NULL));
}

int CSelectButton::RegisterClassFor(HINSTANCE hInstance)
{
    QvButtonClass::Result first = QvButtonClass::Register(hInstance, "QorSelBtn", SelButtonWndProcHook, &pfnSuper);
    // If even BUTTON cannot be read, registration gives up silently. Otherwise a message box
    // appears and the second class is still tried; only the second result decides the return
    // value.
    if (first == QvButtonClass::eFailed) {
        WNDCLASSA probe;
        if (!::GetClassInfoA(NULL, "BUTTON", &probe))
            return 0;
        ::MessageBoxA(NULL, "Fensterklasse <Selectbutton> konnte nicht registriert werden.",
                      "Fehler beim Registrieren eines Objektes", MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
    }
    QvButtonClass::Result second =
        QvButtonClass::Register(hInstance, "QorSelBtn32", SelButtonWndProcHook, &pfnSuper);
    return second != QvButtonClass::eFailed ? 1 : 0;
}

LRESULT CALLBACK CSelectButton::SelButtonWndProcHook(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return QvButtonClass::AttachNew<CSelectButton>(hWnd, message, wParam, lParam, pfnSuper);
}

// ---- the list and the current entry -------------------------------------------------------------------

CSelItem* CSelectButton::Current() const
{
    return m_pList != NULL && m_posCurrent != NULL ? static_cast<CSelItem*>(m_pList->GetAt(m_posCurrent)) : NULL;
}

void CSelectButton::FreeOwnList()
{
    delete m_pOwnList;
    m_pOwnList = NULL;
    delete m_pMoreItem;
    m_pMoreItem = NULL;
}

void CSelectButton::SetSelItemList(CObList* pList, int bForce, int bSelectFirst)
{
    if (pList == NULL)
        return;
    // The same list without bForce keeps the copy and the selection, but the pop-up below is still
    // rebuilt, for example after the 'b' option changed.
    if (bForce || pList != m_pGivenList) {
        FreeOwnList();
        m_pGivenList = pList;
        m_pList = pList;
        // The old position belongs to the previous list.
        m_posCurrent = NULL;
        // With 200 entries, the copy holds the first 150 items, shared with the given list, plus
        // the "....." item with value 150.
        if (pList->GetCount() > eMaxEntries) {
            m_pOwnList = new CObList;
            POSITION pos = pList->GetHeadPosition();
            for (int i = 0; i < eMaxEntries; ++i)
                m_pOwnList->AddTail(pList->GetNext(pos));
            m_pMoreItem = new CSelItem(eMaxEntries, kMoreEntriesText, NULL);
            m_pOwnList->AddTail(m_pMoreItem);
            m_pList = m_pOwnList;
        }
        if (bSelectFirst)
            SelectFirstAccepted();
    }
    // The pop-up is emptied and refilled in list order.
    while (m_popup.GetMenuItemCount() > 0)
        m_popup.RemoveMenu(0, MF_BYPOSITION);
    UINT nID = ePopupFirstId;
    for (POSITION pos = m_pList->GetHeadPosition(); pos != NULL;) {
        CSelItem* pItem = static_cast<CSelItem*>(m_pList->GetNext(pos));
        CString text = pItem->m_strText;
        KillAmpersand(text);
        if (!IsPopupEntry(pItem))
            m_popup.AppendMenuA((UINT)pItem->m_lValue, text, pItem->m_pBitmap);
        else if (pItem == m_pMoreItem)
            m_popup.AppendMenuA(ePopupFirstId + eMaxEntries, text, NULL);  // outside the choices' range
        else
            m_popup.AppendMenuA(nID++, text, (m_dwStyle & eStylePopupBitmaps) ? pItem->m_pBitmap : NULL);
    }
}

// The first choice the parent accepts (each is offered once), or the first choice when the
// parent is not asked. Nothing is selected when every choice is refused.
void CSelectButton::SelectFirstAccepted()
{
    const std::vector<POSITION> choices = Choices();
    // The parent is asked only with a window, a parent and eModeAskParent.
    bool ask = m_hWnd != NULL && GetParent() != NULL && (m_dwMode & eModeAskParent);
    for (POSITION pos : choices) {
        // Without a window, SetItem returns 0 and nothing is selected, but the loop still ends
        // there.
        if (!ask || AskParent(static_cast<CSelItem*>(m_pList->GetAt(pos))->m_lValue) == 0) {
            SetItem(pos);
            return;
        }
    }
}

bool CSelectButton::IsChoice(const CSelItem* pItem) const
{
    return IsPopupEntry(pItem) && pItem != m_pMoreItem;
}

std::vector<POSITION> CSelectButton::Choices() const
{
    std::vector<POSITION> choices;
    if (m_pList == NULL)
        return choices;
    for (POSITION pos = m_pList->GetHeadPosition(); pos != NULL;) {
        // The position is kept before GetNext moves past it.
        POSITION at = pos;
        if (IsChoice(static_cast<CSelItem*>(m_pList->GetNext(pos))))
            choices.push_back(at);
    }
    return choices;
}

POSITION CSelectButton::PopupEntryPosition(int n) const
{
    const std::vector<POSITION> choices = Choices();
    // An out-of-range n yields NULL, for which SetItem returns 0.
    return n >= 0 && n < (int)choices.size() ? choices[n] : NULL;
}

void CSelectButton::KillAmpersand(CString& strText)
{
    strText.Remove('&');
}

LRESULT CSelectButton::AskParent(long lValue)
{
    CWnd* pParent = GetParent();
    // Without a parent the change counts as accepted.
    return pParent != NULL ? pParent->SendMessage(UWM_SELBTN_SELCHANGING, GetDlgCtrlID(), lValue) : 0;
}

void CSelectButton::NotifyParent(UINT message, long lValue)
{
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->SendMessage(message, GetDlgCtrlID(), lValue);
}

void CSelectButton::SetEntryText(const CSelItem* pItem)
{
    CString text = pItem->m_strText;
    KillAmpersand(text);
    CString old;
    GetWindowText(old);
    int nBar = old.Find('|');
    // The "|options" tail of the old window text is kept, so option letters survive an entry
    // change; m_bSettingEntryText stops OnSetText from parsing them again.
    if (nBar >= 0)
        text += old.Mid(nBar);
    m_bSettingEntryText = 1;
    SetWindowText(text);
    m_bSettingEntryText = 0;
}

int CSelectButton::SetItem(POSITION pos)
{
    if (m_hWnd == NULL || pos == NULL)
        return 0;
    if (pos != m_posCurrent) {
        CSelItem* pItem = static_cast<CSelItem*>(m_pList->GetAt(pos));
        // Only changes flagged as user changes are put to the parent; a refusal clears the flag
        // and leaves the entry as it was.
        if (m_bUserChange && (m_dwMode & eModeAskParent) && GetParent() != NULL && AskParent(pItem->m_lValue) != 0) {
            m_bUserChange = 0;
            return 0;
        }
        m_posCurrent = pos;
        // Resize reads Current(), so m_posCurrent must already be set.
        if (m_dwStyle & eStyleAutoWidth)
            Resize();
        Invalidate(TRUE);
        SetEntryText(pItem);
        NotifyParent(UWM_SELBTN_SELCHANGED, pItem->m_lValue);
    } else if (m_bReportReselect) {
        NotifyParent(UWM_SELBTN_SELCHANGED, Current()->m_lValue);
    }
    // The user-change flag covers a single change and is cleared on every path.
    m_bUserChange = 0;
    return 1;
}

int CSelectButton::SetText(const char* pszText)
{
    if (m_pList == NULL || pszText == NULL)
        return 0;
    for (POSITION pos = m_pList->GetHeadPosition(); pos != NULL;) {
        POSITION at = pos;
        // Texts are compared without ampersands, exactly and case-sensitively; the first match
        // wins, and any entry, separators included, can match.
        CString text = static_cast<CSelItem*>(m_pList->GetNext(pos))->m_strText;
        KillAmpersand(text);
        if (text == pszText)
            return SetItem(at);
    }
    return 0;
}

int CSelectButton::SetChar(char ch)
{
    if (m_pList == NULL)
        return 0;
    for (POSITION pos = m_pList->GetHeadPosition(); pos != NULL;) {
        POSITION at = pos;
        const CString& text = static_cast<CSelItem*>(m_pList->GetNext(pos))->m_strText;
        int nAmp = text.Find('&');
        // The mnemonic is the character after the first '&', compared in upper case, so "E&uro"
        // matches 'u' or 'U'.
        if (nAmp >= 0 && nAmp + 1 < text.GetLength() &&
            ::CharUpperA((LPSTR)(UINT_PTR)(BYTE)text[nAmp + 1]) == ::CharUpperA((LPSTR)(UINT_PTR)(BYTE)ch))
            return SetItem(at);
    }
    return 0;
}

int CSelectButton::SetParam(long lValue)
{
    if (m_pList == NULL)
        return 0;
    for (POSITION pos = m_pList->GetHeadPosition(); pos != NULL;) {
        POSITION at = pos;
        // The first entry with the value wins.
        if (static_cast<CSelItem*>(m_pList->GetNext(pos))->m_lValue == lValue)
            return SetItem(at);
    }
    return 0;
}

// Steps over the choices only: separators, sub-menus and "....." are never selected.
int CSelectButton::SetNext(int n, int bWrap)
{
    if (m_pList == NULL || m_posCurrent == NULL)
        return 0;
    if (n == 0)
        return SetItem(m_posCurrent);
    const std::vector<POSITION> choices = Choices();
    const int nCount = (int)choices.size();
    if (nCount == 0)
        return 0;
    // The current entry's place among the choices; one that is none stands before the next.
    int nIndex = 0;
    // Counts the choices before the current entry.
    for (POSITION pos = m_pList->GetHeadPosition(); pos != m_posCurrent;) {
        if (IsChoice(static_cast<CSelItem*>(m_pList->GetNext(pos))))
            ++nIndex;
    }
    // With choices A, B, C and a separator current between A and B, nIndex is 1: n = +1 gives 1
    // (B) because of the subtraction, while n = -1 gives 0 (A).
    int nTarget = nIndex + n - (!IsChoice(Current()) && n > 0 ? 1 : 0);
    if (nTarget < 0 || nTarget >= nCount) {
        if (!bWrap)
            return 0;
        // With 3 choices, a target of -1 wraps to 2 and a target of 4 wraps to 1; any distance
        // wraps.
        nTarget = ((nTarget % nCount) + nCount) % nCount;
    }
    return SetItem(choices[nTarget]);
}

int CSelectButton::SetFirst()
{
    const std::vector<POSITION> choices = Choices();
    return choices.empty() ? 0 : SetItem(choices.front());
}

int CSelectButton::SetLast()
{
    const std::vector<POSITION> choices = Choices();
    return choices.empty() ? 0 : SetItem(choices.back());
}

long CSelectButton::GetParam()
{
    if (m_pList == NULL)
        return -1;
    if (m_posCurrent == NULL)
        AfxThrowInvalidArgException();
    return Current()->m_lValue;
}

// ---- settings ----------------------------------------------------------------------------------------

void CSelectButton::SetWidthOfArrowPart(int nWidth)
{
    m_nArrowWidth = nWidth;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CSelectButton::SetHorizontalMinMaxSize(UINT a, UINT b)
{
    // The arguments may come in either order; the new limits take effect only with
    // eStyleAutoWidth.
    m_nMinWidth = a < b ? a : b;
    m_nMaxWidth = a < b ? b : a;
    Resize();
}

void CSelectButton::SetColors(COLORREF crBack, COLORREF crHighlight, COLORREF crShadow, COLORREF crText)
{
    // -1 leaves a colour to the system. Each call starts from nothing fixed, so a colour fixed
    // earlier and now given as -1 returns to the system colour.
    const COLORREF given[eColourCount] = {crBack, crHighlight, crShadow, crText};
    m_colourSet = 0;
    for (int i = 0; i < eColourCount; ++i) {
        if (given[i] != (COLORREF)-1) {
            m_colourSet |= 1 << i;
            m_colours[i] = given[i];
        }
    }
    RefreshColours();
}

void CSelectButton::RefreshColours()
{
    static const int kSystem[eColourCount] = {COLOR_BTNFACE, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_BTNTEXT};
    for (int i = 0; i < eColourCount; ++i) {
        // Unfixed colours are read again on every call, including each WM_WINDOWPOSCHANGING.
        if (!(m_colourSet & (1 << i)))
            m_colours[i] = ::GetSysColor(kSystem[i]);
    }
}

void CSelectButton::SetPopupColors(COLORREF crMenuBack, COLORREF crSelBack, COLORREF crText, COLORREF crSelText,
                                   COLORREF crHighlight, COLORREF crShadow)
{
    m_popup.SetColors(crMenuBack, crSelBack, crText, crSelText, crHighlight, crShadow);
}

void CSelectButton::SetStyleBits(DWORD dwBits)
{
    // The bits go to the window style, not to m_dwStyle, which GetSBStyle returns.
    ModifyStyle(0, dwBits);
}

void CSelectButton::SetUseTheme(int bUse)
{
    m_bUseTheme = bUse;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CSelectButton::SetTipText(const char* pszText)
{
    if (pszText != NULL)
        m_hoverTip.SetText(pszText);
}

void CSelectButton::EnableToolTip(int bEnable)
{
    // The flag is static, so it switches the tips of every select button.
    s_fShowTip = bEnable;
    if (!bEnable)
        HideTip();
}

void CSelectButton::HideTip()
{
    m_hoverTip.Hide();
}

// ---- window text and options ----------------------------------------------------------------------------

void CSelectButton::Init()
{
    // The flag is set first because SetWindowText re-enters OnSetText.
    m_bInitialised = 1;
    CString text;
    GetWindowText(text);
    SetWindowText(text);
}

void CSelectButton::ParseOptions(const CString& strOptions)
{
    // Each parse starts from the defaults, so a letter not named keeps its default bit.
    m_dwStyle = eStyleDefault;
    bool bPlus = false, bMinus = false;
    for (int i = 0; i < strOptions.GetLength(); ++i) {
        char ch = strOptions[i];
        if (ch == '+' || ch == '-') {
            (ch == '+' ? bPlus : bMinus) = true;
            continue;
        }
        if (ch == '<' || ch == '>') {
            m_dwStyle = ch == '<' ? (m_dwStyle | eStylePopupLeft) : (m_dwStyle & ~(DWORD)eStylePopupLeft);
            continue;
        }
        if (ch == 'Y') {
            // "+Y" gives a 12-pixel arrow part, "Y" or "-Y" none; without 'Y' the width stays as
            // it was.
            m_nArrowWidth = bPlus ? 12 : 0;
            bPlus = bMinus = false;
            continue;
        }
        for (const OptionLetter& option : kLetters) {
            if (option.letter != ch)
                continue;
            if (bPlus)
                m_dwStyle |= option.bit;
            if (bMinus)
                m_dwStyle &= ~option.bit;
            bPlus = bMinus = false;
            // 'b' rebuilds the pop-up from the given list without forcing, so only the bitmap
            // setting changes while the list and selection stay.
            if (ch == 'b' && m_pGivenList != NULL)
                SetSelItemList(m_pGivenList, 0, 0);
        }
    }
    DWORD dwPopup = m_popup.GetPopupStyle();
    // Report-only (O) clears the pop-up's checks-and-frames style; otherwise it is set.
    m_popup.SetPopupStyle((m_dwStyle & eStyleReportOnly) ? (dwPopup & ~(DWORD)CPopup::eStyleChecksAndFrames)
                                                          : (dwPopup | CPopup::eStyleChecksAndFrames));
}

LRESULT CSelectButton::OnSetText(WPARAM, LPARAM lParam)
{
    // Texts written by SetEntryText or during a user change skip option parsing; any other text is
    // parsed, and one without a bar restores the default style.
    if (!m_bUserChange && !m_bSettingEntryText) {
        CString text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
        int nBar = text.Find('|');
        ParseOptions(nBar >= 0 ? text.Mid(nBar + 1) : CString());
        Resize();
        Invalidate(TRUE);
    }
    // The default procedure stores the full text, options included.
    return Default();
}

// ---- sizing --------------------------------------------------------------------------------------------

void CSelectButton::Resize()
{
    CSelItem* pItem = Current();
    if (!(m_dwStyle & eStyleAutoWidth) || pItem == NULL || m_hWnd == NULL)
        return;
    // Width is arrow part + 1, plus text width + 7 with T and bitmap width + 3 with B, then
    // clamped. Arrow 18, text 40 and bitmap 16 give 19 + 47 + 19 = 85.
    UINT nWidth = (UINT)m_nArrowWidth + 1;
    if (m_dwStyle & eStyleText) {
        CString text = pItem->m_strText;
        KillAmpersand(text);
        CClientDC dc(this);
        // The text is measured in the button's own font, and the previous font is put back.
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, (HFONT)SendMessage(WM_GETFONT));
        nWidth += dc.GetTextExtent(text).cx + 7;
        ::SelectObject(dc.m_hDC, hOld);
    }
    BITMAP info;
    if ((m_dwStyle & eStyleBitmap) && pItem->m_pBitmap != NULL && pItem->m_pBitmap->GetSafeHandle() &&
        pItem->m_pBitmap->GetBitmap(&info))
        nWidth += info.bmWidth + 3;
    if (nWidth < m_nMinWidth)
        nWidth = m_nMinWidth;
    if (nWidth > m_nMaxWidth)
        nWidth = m_nMaxWidth;
    CRect rect;
    GetWindowRect(&rect);
    // Only the width changes; position, height and z-order stay.
    if ((UINT)rect.Width() != nWidth)
        SetWindowPos(NULL, 0, 0, (int)nWidth, rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSelectButton::OnSize(UINT, int cx, int)
{
    Default();
    // On the first size the limits are still UINT_MAX, so both become that width. A button created
    // 80 wide then always resizes to 80 unless SetHorizontalMinMaxSize gave other limits.
    if (m_nMinWidth == UINT_MAX || m_nMaxWidth == UINT_MAX)
        m_nMinWidth = m_nMaxWidth = (UINT)cx;
    Invalidate(TRUE);
}

void CSelectButton::OnWindowPosChanging(WINDOWPOS*)
{
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    RefreshColours();
    // The background is filled with the current face colour before default processing.
    dc.FillSolidRect(&rect, Colour(eBack));
    Default();
}

// ---- creation ---------------------------------------------------------------------------------------

int CSelectButton::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The hover tip is created together with the window.
    m_hoverTip.Create(this);
    return 0;
}
