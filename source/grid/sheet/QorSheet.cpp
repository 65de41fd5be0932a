// CQorSheet: construction, creation, binding to a template's window, the window class
// "QorSheet" and the messages of this concern.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetClass.h"
#include "grid/sheet/SheetMessages.h"
#include "controls/roundcorner/QvRoundCorner.h"
#include "foundation/app/QvToolLib.h"
#include <cstring>

namespace {
// The wheel message of mouse drivers that predate WM_MOUSEWHEEL.
const UINT g_nMsWheelMessage = ::RegisterWindowMessageA("MSWHEEL_ROLLMSG");
}

// The same string gives the same message number system-wide, so the posted bar-paint request
// matches the map entry.
const UINT CQorSheet::s_nPaintBarsMessage = ::RegisterWindowMessageA("QorSheetPaintBars");

IMPLEMENT_DYNAMIC(CQorSheet, CWnd)
IMPLEMENT_DYNAMIC(CQorSheetExport, CQorSheet)

BEGIN_MESSAGE_MAP(CQorSheet, CWnd)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETREDRAW, OnSetRedraw)
    ON_WM_SIZE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_REGISTERED_MESSAGE(g_nMsWheelMessage, OnRegisteredMouseWheel)
    ON_REGISTERED_MESSAGE(s_nPaintBarsMessage, OnPaintBars)
    ON_MESSAGE(WM_SS_TITLEBUTTON, OnTitleButton)
    ON_WM_GETDLGCODE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_ACTIVATE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_SYSKEYDOWN()
    ON_WM_KEYUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_SS_TEST, OnTest)
    ON_MESSAGE(WM_SS_SEARCH, OnSearch)
    ON_EN_KILLFOCUS(1, OnEditKillFocus)
    ON_CBN_KILLFOCUS(2, OnEditKillFocus)
    ON_CBN_SELCHANGE(2, OnCbnSelChange)
    ON_CBN_CLOSEUP(2, OnCbnCloseUp)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CQorSheetExport, CQorSheet)
    ON_WM_NCCREATE()
END_MESSAGE_MAP()

namespace {
// Shared by the class Create registers through MFC and the one Register makes for templates.
const char kClassName[] = "QorSheet";
const UINT kClassStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
const UINT kClassIconId = 16000;

// Default processing of windows made by the class procedure.
WNDPROC g_pfnClassDefault = NULL;

// Create passes this library's module, Register the instance it registers for.
HICON ClassIcon(HINSTANCE hInstance)
{
    return ::LoadIconA(hInstance, MAKEINTRESOURCEA(kClassIconId));
}
}

// m_bound is handed m_rowData, which the header declares before it, so that vector exists first;
// keep that declaration order.
CQorSheet::CQorSheet()
    : m_bound(m_rowData), m_lMaxCol(0), m_lMaxRow(0), m_lAllocCols(1), m_lAllocRows(1), m_lOldAllocCols(1), m_pColMap(NULL),
      m_bModified(0), m_hDefaultFont(NULL), m_hBoldFont(NULL), m_pParent(NULL), m_nId(0), m_dwStyle(0),
      m_bUseSendMessageOnEditClose(0), m_bTabAfterReturn(1), m_bTabToEditCell(0), m_bTabVertical(false),
      m_nEditSelStart(0), m_nEditSelEnd(-1), m_bLayoutValid(0), m_bAllowResize(0), m_bHasCaption(0),
      m_nFrameCx(0), m_nFrameCy(0), m_bRedraw(TRUE), m_bAllInvalid(false), m_crBkGnd(::GetSysColor(COLOR_BTNFACE)), m_lCursorCol(1),
      m_pEdit(NULL), m_pRetiredEdit(NULL), m_lEditCol(1),
      m_bEditCorrected(0), m_bEditLoaded(0), m_bPacketCharDue(0), m_bEditMessageGuard(0), m_bListClosedUp(0), m_iHeaderClick(0x30), m_bAllowColResize(1),
      m_bAllowRowResize(1), m_bShiftDown(0), m_bCtrlDown(0), m_bReturnAtFocus(1),
      m_bReturnHandled(0), m_bMousePress(0), m_iDefaultButton(0), m_bSuppressFocusNotices(0), m_iDragMode(0),
      m_bCellClickHandled(0), m_bOnColBorder(0), m_bOnRowBorder(0), m_bOnButton(0), m_lResizeIndex(0),
      m_lResizeStart(0), m_lResizeLine(-1), m_nAutoScrollTimer(0), m_bPaging(0),
      m_lWindowOffset(0), m_pSumsFooter(NULL)
{
    m_sep.Read();
    vCreateDefaultFont(NULL);
    try {
        // A throwing constructor runs no destructor, so the blocks and default font made so far
        // are released before rethrowing.
        vAllocateBlocks(1, 1);
    } catch (...) {
        vReleaseAllMemory();
        ::DeleteObject(m_hDefaultFont);
        throw;
    }
    // One column and one row are allocated, yet the table starts with no data columns or rows.
    m_lMaxCol = m_lMaxRow = 0;
    // -1, -1: every column and row, headers included.
    vApplyDefaults(-1, -1);
    vInitLayoutState();
    vInitLookState();
}

CQorSheet::~CQorSheet()
{
    // Partners go before the footer: if the footer is one of them it is deleted there and
    // m_pSumsFooter cleared, so the delete below gets NULL rather than freeing it twice.
    vDestroyFilter();
    vDestroyPartners();
    vFreeResources();
    vCloseThemes();
    delete m_pEdit;
    delete m_pRetiredEdit;
    delete m_pSumsFooter;
    if (m_hDefaultFont)
        ::DeleteObject(m_hDefaultFont);
    if (m_hBoldFont)
        ::DeleteObject(m_hBoldFont);
}

// Base is the given LOGFONT or a 12-unit Swiss variable-pitch ANSI font; weight 200 is forced on
// either. If CreateFontIndirect fails the previous default font stays.
void CQorSheet::vCreateDefaultFont(const LOGFONT* pBase)
{
    LOGFONT lf;
    if (pBase) {
        lf = *pBase;
    } else {
        memset(&lf, 0, sizeof lf);
        lf.lfHeight = -12;
        lf.lfCharSet = ANSI_CHARSET;
        lf.lfPitchAndFamily = FF_SWISS | VARIABLE_PITCH;
    }
    lf.lfWeight = 200;
    HFONT hFont = ::CreateFontIndirectA(&lf);
    if (!hFont)
        return;
    if (m_hDefaultFont)
        ::DeleteObject(m_hDefaultFont);
    m_hDefaultFont = hFont;
}

void CQorSheet::vDestroyPartners()
{
    // Only live windows are destroyed; each object is deleted. m_pCaption is cleared because it
    // points at one of them.
    for (Partner& partner : m_partners) {
        if (partner.pWnd == m_pSumsFooter)
            m_pSumsFooter = NULL;
        if (partner.pWnd->GetSafeHwnd())
            partner.pWnd->DestroyWindow();
        delete partner.pWnd;
    }
    m_partners.clear();
    m_pCaption = NULL;
}

int CQorSheet::Create(DWORD style, const RECT& rect, CWnd* pParent, UINT nId)
{
    // The style accumulates in m_dwStyle. A popup gets id 0 since for WS_POPUP that parameter is a
    // menu handle. Resources load only once the window exists.
    m_dwStyle |= style;
    m_pParent = pParent;
    m_nId = nId;
    LPCTSTR className = AfxRegisterWndClass(kClassStyle, NULL, (HBRUSH)(COLOR_BTNFACE + 1), ClassIcon(GetQvToolDll()));
    UINT windowId = (m_dwStyle & WS_POPUP) ? 0 : nId;
    if (!CreateEx(0, className, "", m_dwStyle, rect, pParent, windowId))
        return 0;
    vLoadResources();
    return 1;
}

int CQorSheet::SubclassDlgItem(UINT nId, CWnd* pParent)
{
    if (pParent == NULL)
        return 0;
    HWND hChild = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nId);
    if (hChild == NULL)
        return 0;
    vDestroyPartners();
    // Another object of this class attached to the child (the one the window class made) hands
    // over its style, frame size, resize and caption flags, then is detached, so deleting it
    // leaves the window, and deleted.
    CQorSheet* pOld = dynamic_cast<CQorSheet*>(CWnd::FromHandlePermanent(hChild));
    if (pOld != NULL && pOld != this) {
        m_dwStyle = pOld->m_dwStyle;
        m_nFrameCx = pOld->m_nFrameCx;
        m_nFrameCy = pOld->m_nFrameCy;
        m_bAllowResize = pOld->m_bAllowResize;
        m_bHasCaption = pOld->m_bHasCaption;
        pOld->Detach();
        delete pOld;
    }
    if (!SubclassWindow(hChild))
        return 0;
    m_pParent = pParent;
    m_nId = nId;
    // The dialog's font becomes the base of the default font, set on every cell; without one, or
    // when GetObject returns a short size, the current font stays.
    HFONT hParentFont = (HFONT)pParent->SendMessage(WM_GETFONT);
    LOGFONT lf;
    if (hParentFont && ::GetObjectA(hParentFont, sizeof lf, &lf) == sizeof lf) {
        vCreateDefaultFont(&lf);
        vSetFont(-1, -1, m_hDefaultFont);
    }
    vLoadResources();
    return 1;
}

int QorSheetClass::Register(HINSTANCE hInstance, RegisterFn registerClass)
{
    // Null registers for this library's module. A class already there returns 1 at once, skipping
    // the round-corner class; registration goes through the passed function, and failure shows a
    // system-modal message box and returns 0.
    if (hInstance == NULL)
        hInstance = GetQvToolDll();
    WNDCLASSA wc;
    if (::GetClassInfoA(hInstance, kClassName, &wc))
        return 1;
    CQvRoundCorner::RegisterRoundCornerClass(hInstance);
    memset(&wc, 0, sizeof wc);
    wc.style = kClassStyle;
    wc.lpfnWndProc = &AfxSelfAttachWndProc<CQorSheetExport, &g_pfnClassDefault>;
    wc.hInstance = hInstance;
    wc.hIcon = ClassIcon(hInstance);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    if (registerClass(&wc))
        return 1;
    ::MessageBoxA(NULL, "Fensterklasse <QorSheet> konnte nicht registriert werden.",
                  "Fehler beim Registrieren eines Objektes", MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
    return 0;
}

int CQorSheet::bRegisterControlClass(HINSTANCE hInstance)
{
    return QorSheetClass::Register(hInstance, &::RegisterClassA);
}

int CQorSheet::UnregisterWindowClass()
{
    return 0;
}

LRESULT CQorSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A child control's WM_COMMAND with code 1 or EN_CHANGE marks the grid modified and reaches
    // the parent before the grid's own handlers; EN_CHANGE is noted for the editor first.
    if (message == WM_COMMAND && lParam != 0 && (HIWORD(wParam) == 1 || HIWORD(wParam) == EN_CHANGE)) {
        if (HIWORD(wParam) == EN_CHANGE)
            vNoteEditorChange((HWND)lParam);
        SetModified(1);
        HWND hParent = ::GetParent(m_hWnd);
        if (hParent)
            ::SendMessageA(hParent, WM_COMMAND, wParam, lParam);
    }
    LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // The grid's own copy of an editor's posted notice comes after the host's.
    if (message == WM_SS_CELLCHANGE && lParam == (LPARAM)&m_bound.notice)
        vNoticeArrived();
    return result;
}

void CQorSheet::SetModified(int bModified)
{
    m_bModified = bModified;
}

int CQorSheet::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CWnd::OnCreate(lpCreateStruct);
}

BOOL CQorSheetExport::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    // A child window's control id comes in hMenu; m_dwStyle is added to the creation parameters
    // and to the window's style before default processing.
    m_nId = (UINT)(UINT_PTR)lpCreateStruct->hMenu;
    lpCreateStruct->style |= (LONG)m_dwStyle;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, ::GetWindowLongA(m_hWnd, GWL_STYLE) | (LONG)m_dwStyle);
    return (BOOL)Default();
}
