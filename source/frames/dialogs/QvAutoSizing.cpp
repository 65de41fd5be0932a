#include "frames/dialogs/QvAutoSizing.h"
#include <cstdio>
#include <cstdlib>

namespace Quorvel {
namespace UI {

IMPLEMENT_DYNAMIC(CQvAutoSizing, CObject)

namespace {
const char kSection[] = "SizeableDialog";
const int kMinShrink = 10;
const int kObmSize = 32761; // the system size-grip bitmap

// A whole number, or false for text that is not one (a missing attribute counts 0).
bool ReadFactor(IXMLDOMElementPtr element, const wchar_t* name, long& value)
{
    value = 0;
    _variant_t attribute;
    if (element->getAttribute(_bstr_t(name), &attribute) != S_OK || attribute.vt != VT_BSTR) return true;
    _bstr_t text(attribute.bstrVal);
    const char* s = (const char*)text;
    char* end = NULL;
    value = strtol(s, &end, 10);
    while (end != NULL && *end == ' ')
        end++;
    return end != s && end != NULL && *end == '\0';
}

IXMLDOMNodePtr FindElements(IXMLDOMDocumentPtr doc, const CString& dialogName, int screenWidth)
{
    CString path;
    IXMLDOMNodePtr node;
    if (screenWidth >= 1) {
        path.Format("Settings/Dialoge[@iCXScreen=\"%d\"]/%s/Elemente", screenWidth, (const char*)dialogName);
        doc->selectSingleNode(_bstr_t((const char*)path), &node);
    }
    if (!node) {
        path.Format("Settings/Dialoge/%s/Elemente", (const char*)dialogName);
        doc->selectSingleNode(_bstr_t((const char*)path), &node);
    }
    return node;
}
} // namespace

CQvAutoSizing::CQvAutoSizing(CWnd* pWnd, long lReserved)
    : m_pWnd(pWnd), m_rcStartClient(0, 0, 0, 0), m_rcMinWindow(0, 0, 0, 0), m_nLastDx(0), m_nLastDy(0),
      m_bActive(0), m_bStartCaptured(0), m_bRememberPosition(0), m_lScreenWidth(0), m_lReserved(lReserved),
      m_hSizeGrip(::LoadBitmap(NULL, MAKEINTRESOURCE(kObmSize)))
{
}

CQvAutoSizing::~CQvAutoSizing()
{
    if (m_hSizeGrip != NULL) ::DeleteObject(m_hSizeGrip);
}

int CQvAutoSizing::Init(CWnd* pWnd, const CString& layoutFile, const CString& dialogName, IXMLDOMDocumentPtr doc,
                        int screenWidth)
{
    m_pWnd = pWnd;
    m_lScreenWidth = screenWidth;
    int result = -1;
    if (doc) result = LoadSettings(doc, dialogName, CString());
    if (!layoutFile.IsEmpty()) result = LoadSettings(layoutFile, dialogName);
    AshureOrgPosition();
    m_bActive = 1;
    RestorePos();
    return result;
}

int CQvAutoSizing::LoadSettings(IXMLDOMDocumentPtr doc, const CString& dialogName, const CString&)
{
    if (m_pWnd == NULL || m_pWnd->GetSafeHwnd() == NULL || !doc) return -1;
    try {
        IXMLDOMNodePtr elements = FindElements(doc, dialogName, (int)m_lScreenWidth);
        if (!elements) return -1;
        IXMLDOMNodeListPtr children;
        elements->get_childNodes(&children);
        long count = 0;
        if (children) children->get_length(&count);
        for (long i = 0; i < count; i++) {
            IXMLDOMNodePtr child;
            children->get_item(i, &child);
            IXMLDOMElementPtr element(child);
            if (!element) continue;
            long id, left, right, top, bottom;
            if (!ReadFactor(element, L"id", id) || m_pWnd->GetDlgItem((int)id) == NULL) continue;
            if (!ReadFactor(element, L"left", left) || !ReadFactor(element, L"right", right) ||
                !ReadFactor(element, L"top", top) || !ReadFactor(element, L"bottom", bottom))
                continue; // a factor that is no number is refused with its control
            Register((int)id, CRect(left, top, right, bottom));
        }
    } catch (...) {
        return -3;
    }
    return 0;
}

int CQvAutoSizing::LoadSettings(const CString& layoutFile, const CString& dialogName)
{
    try {
        IXMLDOMDocumentPtr doc;
        if (FAILED(doc.CreateInstance(CLSID_DOMDocument30))) return -3;
        doc->put_async(VARIANT_FALSE);
        VARIANT_BOOL loaded = VARIANT_FALSE;
        LoadXmlFile(doc, layoutFile, &loaded);
        if (loaded != VARIANT_TRUE) return -1;
        return LoadSettings(doc, dialogName, CString());
    } catch (...) {
        return -3;
    }
}

bool CQvAutoSizing::AddControl(int nID, CRect factors)
{
    return Register(nID, factors);
}

// Records the factors; once the start is captured, the control's start rectangle too, so that
// a control added later keeps its place. False when it comes late and does not exist.
bool CQvAutoSizing::Register(int nID, const CRect& factors)
{
    m_factors[nID] = factors;
    if (!m_bStartCaptured)
        return true;
    CRect rc;
    if (!StartRect(nID, rc)) {
        m_factors.erase(nID);
        m_start.erase(nID);
        return false;
    }
    m_start[nID] = rc;
    return true;
}

// The rectangle at which the control would stand at the start size: where it is now, less
// what its factors add for the size change the last OnSize laid out.
bool CQvAutoSizing::StartRect(int nID, CRect& rc)
{
    if (!GetSize(nID, rc)) {
        CWnd* control = m_pWnd->GetDlgItem(nID);
        if (control == NULL)
            return false;
        control->GetWindowRect(&rc);
        m_pWnd->ScreenToClient(&rc);
    }
    const CRect& f = m_factors[nID];
    rc.left -= f.left * m_nLastDx / 1000;
    rc.top -= f.top * m_nLastDy / 1000;
    rc.right -= f.right * m_nLastDx / 1000;
    rc.bottom -= f.bottom * m_nLastDy / 1000;
    return true;
}

bool CQvAutoSizing::GetFactors(int nID, CRect& factors) const
{
    std::map<int, CRect>::const_iterator it = m_factors.find(nID);
    if (it == m_factors.end()) return false;
    factors = it->second;
    return true;
}

void CQvAutoSizing::SetControl(int nID, int x, int y, int cx, int cy)
{
    std::map<int, CRect>::iterator it = m_start.find(nID);
    if (it == m_start.end()) return;
    CRect& rc = it->second;
    int width = cx != -1 ? cx : rc.Width();
    int height = cy != -1 ? cy : rc.Height();
    if (x != -1) rc.left = x;
    if (y != -1) rc.top = y;
    rc.right = rc.left + width;
    rc.bottom = rc.top + height;
}

void CQvAutoSizing::MoveControl(int nID, int dx, int dy)
{
    std::map<int, CRect>::iterator it = m_start.find(nID);
    if (it != m_start.end()) it->second.OffsetRect(dx, dy);
}

void CQvAutoSizing::CopySize(int nID, int nSourceID)
{
    if (!m_bActive || m_start.count(nID) == 0 || m_start.count(nSourceID) == 0) return;
    m_start[nID] = m_start[nSourceID];
    m_factors[nID] = m_factors[nSourceID];
    PlaceControl(nID);
}

bool CQvAutoSizing::GetSize(int, CRect&)
{
    return false;
}

bool CQvAutoSizing::SetSize(int, const CRect&)
{
    return false;
}

void CQvAutoSizing::AshureOrgPosition()
{
    if (m_bStartCaptured || m_pWnd == NULL || m_pWnd->GetSafeHwnd() == NULL) return;
    m_pWnd->GetClientRect(&m_rcStartClient);
    m_start.clear();
    for (std::map<int, CRect>::iterator it = m_factors.begin(); it != m_factors.end();) {
        CRect rc;
        if (!StartRect(it->first, rc)) {
            it = m_factors.erase(it);
            continue;
        }
        m_start[it->first] = rc;
        ++it;
    }
    m_pWnd->GetWindowRect(&m_rcMinWindow);
    m_rcMinWindow.right -= kMinShrink;
    m_rcMinWindow.bottom -= kMinShrink;
    m_bStartCaptured = 1;
}

void CQvAutoSizing::PlaceControl(int nID)
{
    const CRect& f = m_factors[nID];
    CRect rc = m_start[nID];
    rc.left += f.left * m_nLastDx / 1000;
    rc.top += f.top * m_nLastDy / 1000;
    rc.right += f.right * m_nLastDx / 1000;
    rc.bottom += f.bottom * m_nLastDy / 1000;
    if (SetSize(nID, rc)) return;
    CWnd* control = m_pWnd->GetDlgItem(nID);
    if (control == NULL) return;
    control->MoveWindow(&rc, FALSE);
    control->Invalidate(FALSE);
}

int CQvAutoSizing::OnSize(UINT, int cx, int cy)
{
    if (m_pWnd == NULL || m_pWnd->GetSafeHwnd() == NULL) return -2;
    if (!m_bActive) {
        m_pWnd->Invalidate();
        return m_factors.empty() ? -2 : 0;
    }
    // Remembered also without controls, for controls added later.
    m_nLastDx = cx - m_rcStartClient.right;
    m_nLastDy = cy - m_rcStartClient.bottom;
    if (m_factors.empty()) return -2;
    for (std::map<int, CRect>::iterator it = m_factors.begin(); it != m_factors.end(); ++it)
        PlaceControl(it->first);
    return 0;
}

void CQvAutoSizing::OnSizing(UINT nSide, RECT* pRect)
{
    RestrictSize(nSide, pRect);
}

void CQvAutoSizing::RestrictSize(UINT nSide, RECT* pRect)
{
    if (!m_bActive || pRect == NULL) return;
    int minWidth = m_rcMinWindow.Width(), minHeight = m_rcMinWindow.Height();
    if (pRect->right - pRect->left < minWidth) {
        if (nSide == WMSZ_RIGHT || nSide == WMSZ_TOPRIGHT || nSide == WMSZ_BOTTOMRIGHT)
            pRect->right = pRect->left + minWidth;
        else
            pRect->left = pRect->right - minWidth;
    }
    if (pRect->bottom - pRect->top < minHeight) {
        if (nSide == WMSZ_BOTTOM || nSide == WMSZ_BOTTOMLEFT || nSide == WMSZ_BOTTOMRIGHT)
            pRect->bottom = pRect->top + minHeight;
        else
            pRect->top = pRect->bottom - minHeight;
    }
}

int CQvAutoSizing::OnExitSizing(UINT, long)
{
    if (m_pWnd != NULL && m_pWnd->GetSafeHwnd() != NULL)
        ::RedrawWindow(m_pWnd->m_hWnd, NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_INTERNALPAINT | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return 0;
}

void CQvAutoSizing::OnDestroy()
{
    SavePos();
    m_bActive = 0;
}

void CQvAutoSizing::SavePos()
{
    if (!m_bRememberPosition || m_pWnd == NULL || m_pWnd->GetSafeHwnd() == NULL || m_strRegEntry.IsEmpty()) return;
    WINDOWPLACEMENT placement = {sizeof(placement)};
    if (!m_pWnd->GetWindowPlacement(&placement)) return;
    const RECT& rc = placement.rcNormalPosition;
    CString text;
    text.Format("%d, %d, %d, %d", (int)rc.left, (int)rc.top, (int)rc.right, (int)rc.bottom);
    if (CWinApp* app = AfxGetApp()) app->WriteProfileString(kSection, m_strRegEntry, text);
}

void CQvAutoSizing::RestorePos()
{
    CWinApp* app = AfxGetApp();
    if (!m_bRememberPosition || m_pWnd == NULL || m_pWnd->GetSafeHwnd() == NULL || app == NULL) return;
    CString text = app->GetProfileString(kSection, m_strRegEntry, "");
    int left, top, right, bottom;
    if (sscanf((const char*)text, "%d, %d, %d, %d", &left, &top, &right, &bottom) != 4) return;
    if (left < 0 || top < 0 || right > ::GetSystemMetrics(SM_CXSCREEN) || bottom > ::GetSystemMetrics(SM_CYSCREEN))
        return;
    m_pWnd->SetWindowPos(NULL, left, top, right - left, bottom - top, SWP_NOZORDER | SWP_NOREDRAW);
}

} // namespace UI
} // namespace Quorvel
