// CBmpTextButton: window class, style language, bitmap holder and colours.
#include "controls/buttons/BmpTextButton.h"
#include "controls/buttons/ButtonClass.h"

#include <cstdlib>

// IMPLEMENT_DYNAMIC gives the run-time class that ShareBitmapOf checks with IsKindOf before
// sharing a holder.
IMPLEMENT_DYNAMIC(CBmpTextButton, CButton)

BEGIN_MESSAGE_MAP(CBmpTextButton, CButton)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_WM_TIMER()
    ON_WM_KEYUP()
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(BM_SETCHECK, OnSetCheck)
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

unsigned long CBmpTextButton::s_rgCommonColors[CBmpTextButton::eColourCount] = {(unsigned long)-1, (unsigned long)-1,
                                                                                (unsigned long)-1, (unsigned long)-1,
                                                                                (unsigned long)-1, (unsigned long)-1};
// Nonzero once SetCommonColors got an array; FindMyColor consults s_rgCommonColors only then.
int CBmpTextButton::s_fCommonColorsSet = 0;
CWnd* CBmpTextButton::s_pWndColorParent = NULL;
CString CBmpTextButton::s_strCommonStyles;
CWnd* CBmpTextButton::s_pWndStyleParent = NULL;
WNDPROC CBmpTextButton::pfnSuper = NULL;

namespace {
// All bits set marks a colour as not chosen; RGB values leave the top byte zero, so no real colour
// equals it.
const unsigned long kUnset = (unsigned long)-1;
}

// m_dwStyleCopy starts as eStyleSingleRow, the transparent key as magenta, and the holder as a
// fresh owned, empty CBitmap; SetColors(NULL, 0) marks every own colour unset.
CBmpTextButton::CBmpTextButton()
    : m_bInitialised(0), m_nCheck(0), m_bAnimating(0), m_bNoEdge(0), m_bFlat(0), m_bHot(0), m_bOutlineFocus(0),
      m_bShape(0), m_nLeftArrows(0), m_nRightArrows(0), m_pHolder(NewHolder()), m_dwStyleCopy(0x400), m_nColumns(1),
      m_nCurrentColumn(0), m_crTransparent(RGB(255, 0, 255)), m_hPrevFocus(NULL), m_nAnimFirst(0), m_nAnimLast(0),
      m_nAnimCounter(0), m_nAnimSteps(0), m_nAnimTimer(0), m_bTipEnabled(1), m_hTheme(NULL), m_bThemePending(1),
      m_bUseTheme(1)
{
    ::ZeroMemory(&m_bmInfo, sizeof(m_bmInfo));
    SetColors(NULL, 0);
}

// ---- window class ------------------------------------------------------------------------------------

int CBmpTextButton::RegisterBmpBttnClass(HINSTANCE hInstance)
{
    // Registration counts as success both when it happened now and when the class already holds
    // this hook.
    QvButtonClass::Result result =
        QvButtonClass::Register(QvButtonClass::InstanceOr(hInstance), "QorBmpBttn", WndProcHook, &pfnSuper);
    return result == QvButtonClass::eRegistered || result == QvButtonClass::eOurs ? 1 : 0;
}

LRESULT CALLBACK CBmpTextButton::WndProcHook(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Every message goes to QvButtonClass::AttachNew together with pfnSuper, the procedure saved
    // when the class was registered.
    return QvButtonClass::AttachNew<CBmpTextButton>(hWnd, message, wParam, lParam, pfnSuper);
}

// ---- colours and common settings ---------------------------------------------------------------------

void CBmpTextButton::SetCommonColors(unsigned long* pColors, int nCount, CWnd* pParent)
{
    // Every entry is reset first, so a shorter array leaves the rest unset: nCount 3 fills indexes
    // 0 to 2 only. Entries past eColourCount are ignored, and NULL turns common colours off.
    for (int i = 0; i < eColourCount; ++i)
        s_rgCommonColors[i] = kUnset;
    if (pColors == NULL) {
        s_fCommonColorsSet = 0;
        s_pWndColorParent = NULL;
        return;
    }
    for (int i = 0; i < nCount && i < eColourCount; ++i)
        s_rgCommonColors[i] = pColors[i];
    s_fCommonColorsSet = 1;
    s_pWndColorParent = pParent;
}

void CBmpTextButton::SetCommonStyles(const char* pszStyles, CWnd* pParent)
{
    // NULL stores an empty string, which makes ParseBitmapName skip the common pass.
    s_strCommonStyles = pszStyles != NULL ? pszStyles : "";
    s_pWndStyleParent = pParent;
}

void CBmpTextButton::SetColors(unsigned long* pColors, int nCount)
{
    for (int i = 0; i < eColourCount; ++i)
        m_colours[i] = kUnset;
    // Same rule as the common colours, but for this button alone; its entries take precedence over
    // common ones.
    for (int i = 0; pColors != NULL && i < nCount && i < eColourCount; ++i)
        m_colours[i] = pColors[i];
}

bool CBmpTextButton::IsBelow(CWnd* pAncestor) const
{
    // A NULL ancestor admits every button. Otherwise the button's window must exist and lie
    // anywhere below the ancestor, since IsChild checks all descendants.
    return pAncestor == NULL || (m_hWnd != NULL && ::IsChild(pAncestor->GetSafeHwnd(), m_hWnd));
}

// Looks up the own colour, then the common one when set and this button lies below
// s_pWndColorParent, then the system colour. eColEnabledBack alone retries once as eColBack before
// that, still falling back to nSysColor: with eColEnabledBack unset and eColBack set to red, the
// result is red.
COLORREF CBmpTextButton::FindMyColor(unsigned long nIndex, int nSysColor) const
{
    for (;;) {
        unsigned long colour = m_colours[nIndex];
        if (colour == kUnset && s_fCommonColorsSet && IsBelow(s_pWndColorParent))
            colour = s_rgCommonColors[nIndex];
        if (colour != kUnset)
            return colour;
        if (nIndex != eColEnabledBack)
            return ::GetSysColor(nSysColor);
        nIndex = eColBack;
    }
}

void CBmpTextButton::SetStyleBits(unsigned long dwBits)
{
    // Bits are only ever added here; before the window exists they live in m_dwStyleCopy alone.
    m_dwStyleCopy |= dwBits;
    if (m_hWnd != NULL)
        ModifyStyle(0, dwBits);
}

void CBmpTextButton::SetUseTheme(int bUse)
{
    m_bUseTheme = bUse;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

// ---- bitmap holder ---------------------------------------------------------------------------------

CBmpTextButton::Holder* CBmpTextButton::NewHolder()
{
    // A new holder has one reference and owns its empty CBitmap.
    Holder* pHolder = new Holder;
    pHolder->pBitmap = new CBitmap;
    pHolder->nRefs = 1;
    pHolder->bOwns = 1;
    return pHolder;
}

void CBmpTextButton::Release(Holder* pHolder)
{
    // Only the last reference frees anything, and the bitmap only when the holder owns it.
    if (pHolder == NULL || --pHolder->nRefs > 0)
        return;
    if (pHolder->bOwns)
        delete pHolder->pBitmap;
    delete pHolder;
}

void CBmpTextButton::ReadBitmapInfo()
{
    ::ZeroMemory(&m_bmInfo, sizeof(m_bmInfo));
    CBitmap* pBitmap = m_pHolder->pBitmap;
    if (pBitmap != NULL && pBitmap->GetSafeHandle() != NULL)
        pBitmap->GetBitmap(&m_bmInfo);
}

CBitmap* CBmpTextButton::GetBitmap() const
{
    return m_pHolder->pBitmap;
}

// A non-NULL bitmap replaces the holder's, deleting the previous one only if owned and different;
// NULL deletes just the GDI object. The holder may be shared, so every sharer sees the change, but
// only this button rereads the size and repaints.
void CBmpTextButton::SetBitmap(CBitmap* pBitmap, int bOwns)
{
    if (pBitmap != NULL) {
        if (m_pHolder->bOwns && m_pHolder->pBitmap != pBitmap)
            delete m_pHolder->pBitmap;
        m_pHolder->pBitmap = pBitmap;
        m_pHolder->bOwns = bOwns;
    } else if (m_pHolder->pBitmap != NULL) {
        m_pHolder->pBitmap->DeleteObject();
    }
    ReadBitmapInfo();
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

// Finds a sibling by dialog ID; it must be a permanently attached CBmpTextButton other than this
// one, or nothing changes. This button then drops its holder and adds a reference to the
// sibling's.
void CBmpTextButton::ShareBitmapOf(int nID)
{
    CWnd* pParent = GetParent();
    HWND hOther = pParent != NULL ? ::GetDlgItem(pParent->m_hWnd, nID) : NULL;
    CWnd* pOther = hOther != NULL ? CWnd::FromHandlePermanent(hOther) : NULL;
    if (pOther == NULL || pOther == this || !pOther->IsKindOf(RUNTIME_CLASS(CBmpTextButton)))
        return;
    CBmpTextButton* pButton = static_cast<CBmpTextButton*>(pOther);
    Release(m_pHolder);
    m_pHolder = pButton->m_pHolder;
    ++m_pHolder->nRefs;
    // If the sibling has not loaded its picture yet, it parses its own window text now so the
    // shared holder gets one.
    if (m_pHolder->pBitmap->GetSafeHandle() == NULL && pButton->m_hWnd != NULL)
        pButton->OnNewText(NULL);
}

void CBmpTextButton::LoadNamedBitmap(const char* pszName)
{
    // A holder shared with another button keeps that button's picture.
    if (m_pHolder->nRefs > 1) {
        Release(m_pHolder);
        m_pHolder = NewHolder();
    }
    // A bitmap the holder doesn't own is left to its owner and replaced by a new owned CBitmap.
    if (m_pHolder->pBitmap == NULL || !m_pHolder->bOwns) {
        m_pHolder->pBitmap = new CBitmap;
        m_pHolder->bOwns = 1;
    }
    m_pHolder->pBitmap->DeleteObject();
    // The previous GDI object is deleted before loading; if the name is not found the handle stays
    // empty and drawing shows no picture.
    m_pHolder->pBitmap->LoadBitmap(pszName);
}

// ---- window text and the style language ---------------------------------------------------------------

void CBmpTextButton::Init()
{
    // The flag is set before the text is re-set so this runs once. The window keeps only the
    // caption, so the re-parse sees no '|' part: it reapplies the common styles and keeps the
    // caption.
    m_bInitialised = 1;
    CString text;
    GetWindowText(text);
    SetWindowText(text);
}

// The full text is parsed first; the window itself then stores only the caption part.
LRESULT CBmpTextButton::OnSetText(WPARAM, LPARAM lParam)
{
    const char* pszText = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
    OnNewText(pszText);
    return DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>((const char*)m_strCaption));
}

// Splits the text at the first '|': the left part becomes the caption, the right part holds a
// style group and a bitmap name. "Hilfe|(+S)QV_BMP" gives caption "Hilfe" and loads QV_BMP; a name
// such as "#1001" shares the bitmap of sibling 1001 instead. NULL rereads the window text, cut to
// 99 characters.
void CBmpTextButton::OnNewText(const char* pszText)
{
    char buffer[100];
    if (pszText == NULL) {
        ::GetWindowTextA(m_hWnd, buffer, sizeof buffer);
        pszText = buffer;
    }
    CString text = pszText;
    int nBar = text.Find('|');
    CString tail = nBar >= 0 ? text.Mid(nBar + 1) : CString();
    int bAutoSize = 0;
    CString name = ParseBitmapName(tail, bAutoSize);
    if (!name.IsEmpty()) {
        if (name[0] == '#')
            ShareBitmapOf(atoi((const char*)name + 1));
        else
            LoadNamedBitmap(name);
        ReadBitmapInfo();
    }
    // Sizing happens here, before m_strCaption takes the new caption.
    if (bAutoSize)
        SizeToContent();
    m_strCaption = nBar >= 0 ? text.Left(nBar) : text;
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

// Reads the letters between the first '(' and the next ')' or the end; text without '(' changes
// nothing, not even bGroupSeen. '+' or '-' in front decides whether a letter sets or clears, and
// other characters gather in prefix. For "(+rD-RE+S-F)": "+rD" sets eStyleDisabledImage and
// eStyleEmbossed, "-RE" gives a shaped face with no edge, "+S" sets eStyleSingleRow, "-F" sets
// eStyleNoFocus.
void CBmpTextButton::ParsePass(const char* pszText, bool& bGroupSeen, const char*& pszAfterGroup, int& bAutoSize)
{
    int plus = 0, minus = 0;
    CString prefix;
    char previous = 0;
    const char* p = strchr(pszText, '(');
    if (p == NULL)
        return;
    bGroupSeen = true;
    for (++p; *p != '\0' && *p != ')'; ++p) {
        char ch = *p;
        switch (ch) {
        case ' ':
            // Spaces are skipped before previous is updated, so "_ F" still counts as "_F".
            continue;
        case '+':
            ++plus, minus = 0, prefix.Empty();
            break;
        case '-':
            ++minus, plus = 0, prefix.Empty();
            break;
        case ';':
            plus = minus = 0;
            break;
        case '<':
            ++m_nLeftArrows, m_bShape = 1;
            break;
        case '>':
            ++m_nRightArrows, m_bShape = 1;
            break;
        case '~':
            // '~' marks both sides with -1: shaped, with square corners, but counted as having
            // arrows.
            m_nLeftArrows = m_nRightArrows = -1, m_bShape = 1;
            break;
        case 'A':
            bAutoSize = 1;
            break;
        case 'D': {
            // Only the first prefix character counts; embossing is cleared whatever the sign, so
            // "+D" gives only eStyleDisabledImage and "-rD" clears both bits.
            DWORD bits = prefix.Left(1) == "r" ? 0x300 : 0x200;
            m_dwStyleCopy &= ~(DWORD)0x100;
            if (plus)
                m_dwStyleCopy |= bits;
            else if (minus)
                m_dwStyleCopy &= ~bits;
            prefix.Empty();
            break;
        }
        case 'E':
            m_bShape = prefix == "R" ? 1 : 0;
            if (plus)
                m_bNoEdge = 0;
            else if (minus)
                m_bNoEdge = 1;
            plus = minus = 0;
            break;
        case 'F':
            if (plus)
                m_dwStyleCopy &= ~(DWORD)eStyleNoFocus;
            else if (minus)
                m_dwStyleCopy |= eStyleNoFocus;
            // "--F" also removes the tab stop; '_' right before F chooses the dotted outline
            // instead of the usual focus rectangle.
            if (minus >= 2)
                m_dwStyleCopy &= ~(DWORD)WS_TABSTOP;
            m_bOutlineFocus = previous == '_' ? 1 : 0;
            plus = minus = 0;
            break;
        case 'L':
            if (plus)
                m_bFlat = 1;
            else if (minus)
                m_bFlat = 0;
            // 'L', 'T' and 'D' keep the sign, so "+LT" sets both; 'E', 'F' and 'S' consume it.
            break;
        case 'S':
            if (plus)
                m_dwStyleCopy |= eStyleSingleRow;
            else if (minus)
                m_dwStyleCopy &= ~(DWORD)eStyleSingleRow;
            plus = minus = 0;
            break;
        case 'T':
            if (plus || minus)
                SetUseTheme(plus ? 1 : 0);
            break;
        default:
            prefix += ch;
            break;
        }
        previous = ch;
    }
    // Points past the ')' or at the terminator when the group is not closed.
    pszAfterGroup = *p == ')' ? p + 1 : p;
}

const char* CBmpTextButton::ParseBitmapName(const char* pszText, int& bAutoSize)
{
    // The real window style is the starting point whenever the window exists; other parsed flags
    // keep their earlier values unless a letter changes them.
    if (m_hWnd != NULL)
        m_dwStyleCopy = GetStyle();
    DWORD dwRead = m_dwStyleCopy;
    bAutoSize = 0;
    bool bGroupSeen = false;
    const char* pszAfter = pszText;
    // Common styles are parsed first so this button's own letters override them; only the own pass
    // decides bGroupSeen and the returned name.
    if (!s_strCommonStyles.IsEmpty() && IsBelow(s_pWndStyleParent))
        ParsePass(s_strCommonStyles, bGroupSeen, pszAfter, bAutoSize);
    bGroupSeen = false;
    pszAfter = pszText;
    // Arrow counts reset after the common pass, so arrows from common styles survive only when the
    // own text is empty.
    if (*pszText != '\0')
        m_nLeftArrows = m_nRightArrows = 0;
    ParsePass(pszText, bGroupSeen, pszAfter, bAutoSize);
    if (m_dwStyleCopy != dwRead && m_hWnd != NULL)
        ::SetWindowLong(m_hWnd, GWL_STYLE, (LONG)m_dwStyleCopy);
    // The name is what follows the group, or the whole text when it has no '(', e.g. "(+S)QV_BMP"
    // gives "QV_BMP".
    return bGroupSeen ? pszAfter : pszText;
}
