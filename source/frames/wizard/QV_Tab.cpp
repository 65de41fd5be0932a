// The tab strip of the tab-mode wizard sheet.
#include "QV_Tab.h"

// Draws and runs a home-made tab strip: each CQV_TabItem keeps its text, its measured full width,
// its visible and disabled flags and the rectangle it gets in the last layout. SetFirstTab lays
// the tabs out from m_nFirstTab, and a tab cut at the right edge brings up the scroll arrows in
// the bottom right corner, which step the strip while held. A selection made by click, arrow key
// or the sheet's own call goes through SetCurSel, which sends UWM_TAB_CHANGING and then
// UWM_TAB_CHANGED to the parent. The parent can refuse the change, or name another tab through
// SetShownTab while UWM_TAB_CHANGED is handled.
IMPLEMENT_DYNAMIC(CQV_Tab, CWnd)

BEGIN_MESSAGE_MAP(CQV_Tab, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace {

// Layout spacing in pixels; the wide invalidation and the selected tab's outline reach 2 to 3
// pixels past a tab's rectangle, so these gaps keep neighbours from being painted over.
const int kGap = 2;        // between tabs and before the first
const int kInset = 2;      // above and below the tabs
const int kTextPad = 10;   // left and right of the text
const int kHeightPad = 3;  // above and below the text
// Auto-repeat timer for a held scroll arrow: one step every 500 ms.
const UINT_PTR kScrollTimer = 15;
const UINT kScrollInterval = 500;

const char* const kBitmapNames[5] = {"QV_IDB_SCROLL", "QV_IDB_SCROLL_LEFT", "QV_IDB_SCROLL_RIGHT",
                                     "QV_IDB_SCROLL_LEFT_DIS", "QV_IDB_SCROLL_RIGHT_DIS"};
// Indexes into kBitmapNames and m_bitmaps, in the same order.
enum { eBmpBoth, eBmpLeftPressed, eBmpRightPressed, eBmpLeftDisabled, eBmpRightDisabled };

HBITMAP LoadStripBitmap(const char* name)
{
    // Looks up the module that holds the bitmap; a missing resource gives a NULL handle, which
    // DrawTransparent skips.
    HINSTANCE instance = AfxFindResourceHandle(name, RT_BITMAP);
    return (HBITMAP)::LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
}

// Draws a bitmap with magenta as the transparent colour: a monochrome mask, then XOR, AND, XOR.
void DrawTransparent(HDC dc, HBITMAP bitmap, const CRect& rect)
{
    BITMAP info = {};
    if (bitmap == NULL || !::GetObject(bitmap, sizeof(info), &info))
        return;
    int cx = info.bmWidth, cy = info.bmHeight;
    HDC image = ::CreateCompatibleDC(dc);
    HDC mask = ::CreateCompatibleDC(dc);
    // The monochrome mask is as large as the bitmap; the blits below use the bitmap's size, not
    // the size of rect.
    HBITMAP maskBitmap = ::CreateBitmap(cx, cy, 1, 1, NULL);
    HGDIOBJ oldImage = ::SelectObject(image, bitmap);
    HGDIOBJ oldMask = ::SelectObject(mask, maskBitmap);
    ::SetBkColor(image, RGB(255, 0, 255));
    ::BitBlt(mask, 0, 0, cx, cy, image, 0, 0, SRCCOPY);
    ::SetBkColor(dc, RGB(255, 255, 255));
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::BitBlt(dc, rect.left, rect.top, cx, cy, image, 0, 0, SRCINVERT);
    ::BitBlt(dc, rect.left, rect.top, cx, cy, mask, 0, 0, SRCAND);
    ::BitBlt(dc, rect.left, rect.top, cx, cy, image, 0, 0, SRCINVERT);
    ::SelectObject(mask, oldMask);
    ::SelectObject(image, oldImage);
    ::DeleteObject(maskBitmap);
    ::DeleteDC(mask);
    ::DeleteDC(image);
}

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

} // namespace

CQV_Tab::CQV_Tab()
    : m_nArrowWidth(0), m_nArrowHeight(0), m_rectScroll(0, 0, 0, 0), m_nSelected(0), m_nFirstTab(0),
      m_nHeld(eNone), m_bReleased(0), m_nChangingTo(-1)
{
    // A bitmap that fails to load stays NULL; the arrow size is taken from the both-arrows bitmap,
    // and stays 0 when that one is missing.
    for (int i = 0; i < 5; ++i)
        m_bitmaps[i] = LoadStripBitmap(kBitmapNames[i]);
    BITMAP info = {};
    if (m_bitmaps[eBmpBoth] != NULL && ::GetObject(m_bitmaps[eBmpBoth], sizeof(info), &info)) {
        m_nArrowWidth = info.bmWidth;
        m_nArrowHeight = info.bmHeight;
    }
}

CQV_Tab::~CQV_Tab()
{
    // The strip owns its items: each was allocated in InsertTab.
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        delete Item((int)i);
    m_items.RemoveAll();
    for (HBITMAP bitmap : m_bitmaps)
        if (bitmap != NULL)
            ::DeleteObject(bitmap);
}

BOOL CQV_Tab::Create(const RECT& rect, CWnd* parent, UINT id)
{
    // The class uses an arrow cursor and the button-face brush; WS_TABSTOP lets the dialog's Tab
    // key give the strip focus, so its arrow keys can work.
    LPCTSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(NULL, IDC_ARROW),
                                      (HBRUSH)(COLOR_BTNFACE + 1));
    return CWnd::Create(cls, "Quorvel TabControl FL", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP, rect, parent, id);
}

int CQV_Tab::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    LOGFONT lf = {};
    HDC screen = ::GetDC(NULL);
    // An 8-point height at the screen's resolution, rounded: at 96 dpi, 96 * 8 / 72 = 10.67, plus
    // 0.5, truncates to 11, and the minus sign asks for an 11-pixel character height.
    lf.lfHeight = -(int)(::GetDeviceCaps(screen, LOGPIXELSY) * 8 / 72.0 + 0.5);
    ::ReleaseDC(NULL, screen);
    lf.lfWeight = FW_NORMAL;
    lstrcpynA(lf.lfFaceName, "Tahoma", LF_FACESIZE);
    m_font.CreateFontIndirect(&lf);
    return 0;
}

void CQV_Tab::OnDestroy()
{
    m_font.DeleteObject();
    CWnd::OnDestroy();
}

CQV_TabItem* CQV_Tab::GetTabItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? Item(index) : NULL;
}

void CQV_Tab::RedrawStrip()
{
    if (m_hWnd == NULL)
        return;
    SetFirstTab(m_nFirstTab);
    Invalidate();
}

void CQV_Tab::AddTab(CString& text)
{
    InsertTab(text, GetItemCount());
}

void CQV_Tab::InsertTab(CString& text, int index)
{
    // Any index outside 0..count appends the tab at the end.
    if (index < 0 || index > GetItemCount())
        index = GetItemCount();
    m_items.InsertAt(index, new CQV_TabItem(text));
    // Before the window exists there is no layout; the first OnSize lays the tabs out.
    if (m_hWnd != NULL)
        SetFirstTab(m_nFirstTab);
}

void CQV_Tab::RemoveTab(int index)
{
    CQV_TabItem* item = GetTabItem(index);
    if (item == NULL)
        return;
    m_items.RemoveAt(index);
    delete item;
    // Keeps the first shown and the selected index inside the shrunken list, or at 0 when the list
    // is empty.
    if (m_nFirstTab >= GetItemCount())
        m_nFirstTab = GetItemCount() > 0 ? GetItemCount() - 1 : 0;
    if (m_nSelected >= GetItemCount())
        m_nSelected = GetItemCount() > 0 ? GetItemCount() - 1 : 0;
    RedrawStrip();
}

void CQV_Tab::DisableTab(int index)
{
    if (CQV_TabItem* item = GetTabItem(index))
        item->m_bDisabled = 1;
}

void CQV_Tab::EnableTab(int index)
{
    if (CQV_TabItem* item = GetTabItem(index))
        item->m_bDisabled = 0;
}

void CQV_Tab::ShowTab(int index, int show)
{
    CQV_TabItem* item = GetTabItem(index);
    if (item == NULL)
        return;
    item->m_bVisible = show;
    int first = -1;
    if (index == m_nFirstTab) {
        // GetNextTab counts from index itself, so index + step - 1 is the first visible enabled
        // tab at or after it.
        int step = GetNextTab(index, 0);
        if (step > 0)
            first = index + step - 1;
    }
    // Otherwise the strip goes back to the first visible tab, or to 0 when none is visible.
    if (first < 0)
        first = GetFirstActiveTab();
    m_nFirstTab = first < 0 ? 0 : first;
    RedrawStrip();
}

int CQV_Tab::SetCurSel(int index)
{
    CQV_TabItem* item = GetTabItem(index);
    // A disabled tab cannot be selected, neither by the user nor by the sheet.
    if (item == NULL || item->m_bDisabled)
        return 0;
    if (index == m_nSelected)
        return 1;
    CWnd* parent = m_hWnd != NULL ? GetParent() : NULL;
    if (parent == NULL)
        return 0;
    // A nonzero answer to UWM_TAB_CHANGING refuses the change, and the strip keeps its selection.
    if (parent->SendMessage(UWM_TAB_CHANGING, m_nSelected, index) != 0)
        return 0;
    // While the parent handles UWM_TAB_CHANGED, SetShownTab only records here which tab to show;
    // the sheet's OnTabChanged names the previous tab there when the new page fails to show.
    m_nChangingTo = index;
    parent->SendMessage(UWM_TAB_CHANGED, index, 0);
    const int shown = m_nChangingTo;
    m_nChangingTo = -1;
    Select(shown);
    // 1 only when the tab finally shown is the one asked for.
    return shown == index ? 1 : 0;
}

void CQV_Tab::SetShownTab(int index)
{
    if (m_nChangingTo >= 0)
        m_nChangingTo = index;
    else
        Select(index);
}

void CQV_Tab::Select(int index)
{
    if (index == m_nSelected || GetTabItem(index) == NULL)
        return;
    InvalidateTab(m_nSelected, 1);
    InvalidateTab(index, 1);
    m_nSelected = index;
    ScrollIntoView(index);
}

int CQV_Tab::GetDesiredHeight()
{
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, m_font.GetSafeHandle() != NULL ? (HGDIOBJ)m_font.GetSafeHandle()
                                                                    : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {};
    ::GetTextExtentPoint32A(dc, "M", 1, &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    // Text height plus the insets and pads: a text height of 13 gives 13 + 4 + 6 = 23 pixels.
    return size.cy + 2 * kInset + 2 * kHeightPad;
}

// Returns the distance plus one from from to the first visible tab at or after it, skipping
// disabled tabs unless includeDisabled is set; 0 when there is none. With from 2 and the match at
// 4, the result is 3.
int CQV_Tab::GetNextTab(int from, int includeDisabled)
{
    for (int i = from < 0 ? 0 : from; i < GetItemCount(); ++i) {
        CQV_TabItem* item = Item(i);
        if (item->m_bVisible && (includeDisabled || !item->m_bDisabled))
            return 1 + i - from;
    }
    return 0;
}

// The backward mirror of GetNextTab: 1 + from - i, with from clamped to the last item, and never
// counting disabled tabs.
int CQV_Tab::GetPrevTab(int from)
{
    for (int i = from >= GetItemCount() ? GetItemCount() - 1 : from; i >= 0; --i) {
        CQV_TabItem* item = Item(i);
        if (item->m_bVisible && !item->m_bDisabled)
            return 1 + from - i;
    }
    return 0;
}

// Counts a tab as active when it is visible, whether or not it is disabled; -1 when every tab is
// hidden.
int CQV_Tab::GetFirstActiveTab()
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (Item(i)->m_bVisible)
            return i;
    return -1;
}

int CQV_Tab::GetLastActiveTab()
{
    for (int i = GetItemCount() - 1; i >= 0; --i)
        if (Item(i)->m_bVisible)
            return i;
    return -1;
}

// A tab is visible when its laid-out rectangle is not empty, and fully visible when it also has
// its full measured width, i.e. it was not cut at the right edge.
int CQV_Tab::IsTabVisible(int index, int fully) const
{
    CQV_TabItem* item = GetTabItem(index);
    if (item == NULL || item->m_rect.IsRectEmpty())
        return 0;
    return !fully || item->m_rect.Width() == item->m_nFullWidth;
}

int CQV_Tab::CanScroll()
{
    int first = GetFirstActiveTab(), last = GetLastActiveTab();
    if (first < 0)
        return 0;
    return IsTabVisible(first, 1) && IsTabVisible(last, 1) ? 0 : 1;
}

int CQV_Tab::TabFromPoint(CPoint point)
{
    // The arrow area is hit-tested only while scrolling is possible, and its left half counts as
    // the left arrow.
    if (CanScroll() && m_rectScroll.PtInRect(point))
        return point.x < m_rectScroll.left + m_rectScroll.Width() / 2 ? eScrollLeft : eScrollRight;
    for (int i = 0; i < GetItemCount(); ++i)
        if (Item(i)->m_rect.PtInRect(point))
            return i;
    return -1;
}

void CQV_Tab::InvalidateTab(int index, int wide)
{
    if (m_hWnd == NULL || index == eNone)
        return;
    if (index == eScrollLeft || index == eScrollRight) {
        InvalidateRect(&m_rectScroll, FALSE);
        return;
    }
    CQV_TabItem* item = GetTabItem(index);
    if (item == NULL)
        return;
    CRect rect = item->m_rect;
    // The wide area covers the whole strip height and 2 pixels left and 3 pixels right of the tab:
    // the inflated outline of a selected tab and the break in the baseline beneath it.
    if (wide) {
        CRect client;
        GetClientRect(&client);
        rect.left -= 2;
        rect.right += 3;
        rect.top = client.top;
        rect.bottom = client.bottom;
    }
    InvalidateRect(&rect, TRUE);
}

void CQV_Tab::MeasureTabs(CDC* pDC)
{
    CFont* old = pDC->SelectObject(&m_font);
    for (int i = 0; i < GetItemCount(); ++i) {
        CQV_TabItem* item = Item(i);
        // A negative width marks a tab not yet measured; its width is the text extent in the
        // strip's font plus 10 pixels on each side.
        if (item->m_nFullWidth < 0)
            item->m_nFullWidth = pDC->GetTextExtent(item->m_strText).cx + 2 * kTextPad;
    }
    pDC->SelectObject(old);
}

void CQV_Tab::SetFirstTab(int first)
{
    if (m_hWnd == NULL)
        return;
    CClientDC dc(this);
    MeasureTabs(&dc);
    CRect client;
    GetClientRect(&client);
    int x = kGap;
    for (int i = 0; i < GetItemCount(); ++i) {
        CQV_TabItem* item = Item(i);
        // Tabs before first and hidden tabs get empty rectangles, so hit-testing and painting pass
        // them by.
        if (i < first || !item->m_bVisible) {
            item->m_rect.SetRectEmpty();
            continue;
        }
        item->m_rect.SetRect(x, kInset, x + item->m_nFullWidth, client.bottom - kInset);
        x += item->m_nFullWidth + kGap;
    }
    int last = GetLastActiveTab();
    // The limit leaves room for the arrows plus a third of their width: with a client right edge
    // of 300 and arrows 30 wide, the limit is 300 - 10 - 30 = 260.
    int limit = client.right - m_nArrowWidth / 3 - m_nArrowWidth;
    // When the strip starts at its first tab, clipping starts only once the last tab overruns the
    // whole width; after that, every tab is clipped to the limit.
    if (last >= 0 && Item(last)->m_rect.right > (first != 0 ? limit : client.right)) {
        for (int i = last; i >= first; --i) {
            CQV_TabItem* item = Item(i);
            if (item->m_rect.IsRectEmpty())
                continue;
            // Tabs starting past the limit vanish, and the one crossing it is cut short; its width
            // then differs from its full width, which makes CanScroll true and DrawTab draw a
            // zigzag edge.
            if (item->m_rect.left > limit)
                item->m_rect.SetRectEmpty();
            else if (item->m_rect.right > limit)
                item->m_rect.right = limit;
        }
    }
    m_nFirstTab = first;
}

int CQV_Tab::LastFullyShown() const
{
    int last = -1;
    for (int i = 0; i < GetItemCount(); ++i)
        if (IsTabVisible(i, 1))
            last = i;
    return last;
}

void CQV_Tab::Scroll(int direction)
{
    int first = GetFirstActiveTab(), last = GetLastActiveTab();
    if (first < 0)
        return;
    int newFirst = m_nFirstTab;
    if (direction == eScrollRight) {
        // Scrolling right stops once the last visible tab is fully shown; otherwise the next
        // visible tab after the current first one moves to the front.
        if (IsTabVisible(last, 1))
            return;
        newFirst = last;
        for (int i = m_nFirstTab + 1; i < last; ++i)
            if (Item(i)->m_bVisible) {
                newFirst = i;
                break;
            }
    } else if (direction == eScrollLeft) {
        // Scrolling left stops once the first visible tab shows even in part.
        if (IsTabVisible(first, 0))
            return;
        for (int i = m_nFirstTab - 1; i >= 0; --i)
            if (Item(i)->m_bVisible) {
                newFirst = i;
                break;
            }
    } else {
        return;
    }
    SetFirstTab(newFirst);
    CRect client;
    GetClientRect(&client);
    // Only the tab area is erased and repainted, and the arrows are redrawn without erasing, which
    // keeps them from flickering.
    client.right = m_rectScroll.left;
    InvalidateRect(&client, TRUE);
    InvalidateRect(&m_rectScroll, FALSE);
}

void CQV_Tab::ScrollIntoView(int index)
{
    if (m_hWnd == NULL || GetTabItem(index) == NULL)
        return;
    bool forward = index > m_nFirstTab;
    bool moved = false;
    // Moves the first shown tab one visible tab at a time toward index until index is fully shown
    // or becomes the first tab itself; the loop breaks when no visible tab is left in that
    // direction.
    while (!IsTabVisible(index, 1) && index != m_nFirstTab) {
        int before = m_nFirstTab;
        int next = -1;
        if (forward) {
            for (int i = m_nFirstTab + 1; i < GetItemCount() && next < 0; ++i)
                if (Item(i)->m_bVisible)
                    next = i;
        } else {
            for (int i = m_nFirstTab - 1; i >= 0 && next < 0; --i)
                if (Item(i)->m_bVisible)
                    next = i;
        }
        if (next < 0)
            break;
        SetFirstTab(next);
        moved = moved || m_nFirstTab != before;
    }
    if (moved)
        Invalidate();
}

void CQV_Tab::Capture(int arrow)
{
    // Releasing the arrow drops the mouse capture and the repeat timer; holding one captures the
    // mouse so the button-up arrives even outside the strip.
    if (arrow == eNone) {
        if (GetCapture() == this)
            ::ReleaseCapture();
        KillTimer(kScrollTimer);
    } else {
        SetCapture();
        SetTimer(kScrollTimer, kScrollInterval);
    }
    m_bReleased = 0;
    m_nHeld = arrow;
    // The arrows are redrawn so the pressed bitmap appears or goes.
    InvalidateRect(&m_rectScroll, FALSE);
}

BOOL CQV_Tab::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_LEFT || pMsg->wParam == VK_RIGHT)) {
        int count = GetItemCount();
        if (count > 0) {
            if (pMsg->wParam == VK_LEFT) {
                // GetPrevTab returns a = m_nSelected - i, so (count + m_nSelected - a) % count is
                // i: with 5 tabs, 3 selected and tab 1 the previous enabled one, a = 2 and (5 + 3
                // - 2) % 5 = 1. At the first tab there is no wrap, since a is 0.
                int a = GetPrevTab(m_nSelected - 1);
                if (a != 0)
                    SetCurSel((count + m_nSelected - a) % count);
            } else {
                // Here a = i - m_nSelected, so (a + m_nSelected) % count is again the found tab i.
                int a = GetNextTab(m_nSelected + 1, 0);
                if (a != 0)
                    SetCurSel((a + m_nSelected) % count);
            }
        }
        // Left and right are consumed even when no tab moves, so the dialog does not treat them as
        // navigation keys.
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CQV_Tab::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // The arrow area sits in the bottom right corner, one pixel above the bottom edge.
    m_rectScroll.SetRect(cx - m_nArrowWidth, cy - m_nArrowHeight - 1, cx, cy - 1);
    SetFirstTab(m_nFirstTab);
    ScrollIntoView(m_nSelected);
}

void CQV_Tab::OnLButtonDown(UINT nFlags, CPoint point)
{
    UNUSED(nFlags);
    int hit = TabFromPoint(point);
    if (hit == eScrollRight) {
        if (!IsTabVisible(GetLastActiveTab(), 1)) {
            Scroll(eScrollRight);
            Capture(eScrollRight);
        }
    } else if (hit == eScrollLeft) {
        // A press on an arrow scrolls one step at once; Capture then repeats the step on the
        // timer.
        if (!IsTabVisible(0, 0)) {
            Scroll(eScrollLeft);
            Capture(eScrollLeft);
        }
    } else if (hit >= 0) {
        SetCurSel(hit);
    }
    // The click also gives the strip keyboard focus, so its arrow keys and focus rectangle apply.
    SetFocus();
}

void CQV_Tab::OnLButtonUp(UINT nFlags, CPoint point)
{
    UNUSED(nFlags);
    UNUSED(point);
    if (m_nHeld != eNone)
        Capture(eNone);
}

void CQV_Tab::OnMouseMove(UINT nFlags, CPoint point)
{
    UNUSED(nFlags);
    if (GetCapture() != this || m_nHeld == eNone)
        return;
    // Sliding off the held arrow stops the repeat and shows it unpressed; sliding back restarts
    // the timer and takes one step right away.
    int outside = TabFromPoint(point) != m_nHeld ? 1 : 0;
    if (outside == m_bReleased)
        return;
    if (outside) {
        KillTimer(kScrollTimer);
    } else {
        SetTimer(kScrollTimer, kScrollInterval);
        Scroll(m_nHeld);
    }
    m_bReleased = outside;
    InvalidateRect(&m_rectScroll, FALSE);
}

void CQV_Tab::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kScrollTimer && m_nHeld != eNone)
        Scroll(m_nHeld);
    else
        CWnd::OnTimer(nIDEvent);
}

void CQV_Tab::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    InvalidateTab(m_nSelected, 1);
}

void CQV_Tab::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    if (IsWindowVisible())
        InvalidateTab(m_nSelected, 1);
}

BOOL CQV_Tab::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    ::FillRect(pDC->GetSafeHdc(), &client, (HBRUSH)::GetStockObject(LTGRAY_BRUSH));
    return TRUE;
}

void CQV_Tab::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

LRESULT CQV_Tab::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    UNUSED(lParam);
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    if (pDC != NULL)
        Paint(pDC);
    return 0;
}

void CQV_Tab::Paint(CDC* pDC)
{
    CDC& dc = *pDC;
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    CFont* oldFont = dc.SelectObject(&m_font);
    // Unselected tabs are drawn from right to left, and the selected one last, so its larger
    // outline lies over its neighbours.
    for (int i = GetItemCount() - 1; i >= 0; --i)
        if (i != m_nSelected && !Item(i)->m_rect.IsRectEmpty())
            DrawTab(&dc, Item(i), 0);
    CQV_TabItem* selected = GetTabItem(m_nSelected);
    CPen highlight(PS_SOLID, 0, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen* oldPen = dc.SelectObject(&highlight);
    int y = client.bottom - 1;
    if (selected != NULL && !selected->m_rect.IsRectEmpty()) {
        // The highlight baseline breaks beneath the selected tab, so the tab looks joined to the
        // page below it.
        Line(&dc, 0, y, selected->m_rect.left - 2, y);
        Line(&dc, selected->m_rect.right + 3, y, client.right, y);
    } else {
        Line(&dc, 0, y, client.right, y);
    }
    dc.SelectObject(oldPen);
    if (selected != NULL && !selected->m_rect.IsRectEmpty())
        DrawTab(&dc, selected, 1);
    if (CanScroll())
        DrawScrollers(&dc);
    if (GetFocus() == this)
        DrawFocus(&dc);
    dc.SelectObject(oldFont);
}

void CQV_Tab::DrawFocus(CDC* pDC)
{
    CQV_TabItem* selected = GetTabItem(m_nSelected);
    if (selected != NULL && !selected->m_rect.IsRectEmpty())
        ::DrawFocusRect(pDC->GetSafeHdc(), &selected->m_rect);
}

void CQV_Tab::DrawTab(CDC* pDC, CQV_TabItem* item, int selected)
{
    CRect rect = item->m_rect;
    if (selected)
        rect.InflateRect(2, 2);
    CPen highlight(PS_SOLID, 0, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadow(PS_SOLID, 0, ::GetSysColor(COLOR_BTNSHADOW));
    CPen text(PS_SOLID, 0, ::GetSysColor(COLOR_BTNTEXT));
    CPen* oldPen = pDC->SelectObject(&highlight);
    // Left and top edges in the highlight colour, with a 2-pixel cut at the top left corner.
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.top + 2);
    pDC->LineTo(rect.left + 2, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);

    int index = -1;
    for (int i = 0; i < GetItemCount(); ++i)
        if (Item(i) == item)
            index = i;
    int next = -1;
    for (int i = index + 1; i < GetItemCount() && next < 0; ++i)
        if (Item(i)->m_bVisible)
            next = i;
    CQV_TabItem* sel = GetTabItem(m_nSelected);
    bool selectedShown = sel != NULL && !sel->m_rect.IsRectEmpty();
    // The right edge is left out when the next visible tab is the selected one on show, since that
    // tab's wider outline covers it.
    if (selected || next != m_nSelected || !selectedShown) {
        if (item->m_rect.Width() == item->m_nFullWidth) {
            pDC->SelectObject(&shadow);
            Line(pDC, rect.right - 1, rect.top + 1, rect.right - 1, rect.bottom);
            pDC->SelectObject(&text);
            Line(pDC, rect.right, rect.top + 2, rect.right, rect.bottom);
        } else {
            pDC->SelectObject(&shadow);
            // A cut tab gets a shadow zigzag in 3-pixel segments, offset 0, 1, 0, -1 pixels from
            // its right edge.
            static const int kZig[4] = {0, 1, 0, -1};
            for (int y = rect.top, step = 0; y < rect.bottom; y += 3, ++step)
                Line(pDC, rect.right + kZig[step % 4], y, rect.right + kZig[step % 4], y + 3 > rect.bottom ? rect.bottom : y + 3);
        }
    }
    pDC->SelectObject(oldPen);

    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(item->m_bDisabled ? COLOR_BTNSHADOW : COLOR_BTNTEXT));
    CSize extent = pDC->GetTextExtent(item->m_strText);
    // The text is centred on the tab's full width, 4 pixels wider for the inflated selected tab,
    // and clipped to the rectangle, so a cut tab shows only the start of its text.
    int x = rect.left + (item->m_nFullWidth + (selected ? 4 : 0) - extent.cx) / 2;
    int y = rect.top + (rect.Height() - extent.cy) / 2;
    ::ExtTextOutA(pDC->GetSafeHdc(), x, y, ETO_CLIPPED, &rect, item->m_strText, item->m_strText.GetLength(), NULL);
}

void CQV_Tab::DrawScrollers(CDC* pDC)
{
    int choice = eBmpBoth;
    // The left arrow shows disabled when the first tab is fully shown, or else the right arrow
    // when the last one is; a held arrow with the pointer still on it shows pressed instead.
    if (IsTabVisible(GetFirstActiveTab(), 1))
        choice = eBmpLeftDisabled;
    else if (IsTabVisible(GetLastActiveTab(), 1))
        choice = eBmpRightDisabled;
    if (m_nHeld != eNone && !m_bReleased)
        choice = m_nHeld == eScrollLeft ? eBmpLeftPressed : eBmpRightPressed;
    DrawTransparent(pDC->GetSafeHdc(), m_bitmaps[choice], m_rectScroll);
}
