#pragma once
// Quorvel::UI::CQvAutoSizing: moves and stretches the controls of a resizable dialog when it
// is resized. Per control it keeps the start rectangle and four factors in thousandths that say
// how much of the width and height change each edge follows; the factors come from an XML
// layout (Settings/Dialoge/<dialog>/Elemente) or from code. It keeps the window from becoming
// smaller than it started and can remember the window's position in the profile.
#include "framework.h"
#include "qvtool_export.h"
#include "core/msxml.h"
#include <map>

namespace Quorvel {
namespace UI {

class QVTOOL_API CQvAutoSizing : public CObject {
    DECLARE_DYNAMIC(CQvAutoSizing)
public:
    CQvAutoSizing(CWnd* pWnd = NULL, long lReserved = 65468);
    virtual ~CQvAutoSizing();

    int Init(CWnd* pWnd, const CString& layoutFile, const CString& dialogName, IXMLDOMDocumentPtr doc,
             int screenWidth);
    // 0 loaded, -1 not found (or no window), -3 an exception occurred.
    int LoadSettings(IXMLDOMDocumentPtr doc, const CString& dialogName, const CString& unused);
    int LoadSettings(const CString& layoutFile, const CString& dialogName);
    bool AddControl(int nID, CRect factors);
    void SetControl(int nID, int x, int y, int cx, int cy);
    void MoveControl(int nID, int dx, int dy);
    void CopySize(int nID, int nSourceID);
    int OnSize(UINT nType, int cx, int cy);
    void OnSizing(UINT nSide, RECT* pRect);
    void RestrictSize(UINT nSide, RECT* pRect);
    int OnExitSizing(UINT, long);
    void OnDestroy();
    void SetRegEntry(const char* name) { m_strRegEntry = name; }
    int GetDialogActive() const { return m_bActive; }
    void AlignSizeToMainWnd(CRect, CRect*) {}

    // The factors of a control (left, top, right, bottom); false when it is not registered.
    bool GetFactors(int nID, CRect& factors) const;
    CSize GetLastDelta() const { return CSize(m_nLastDx, m_nLastDy); }

protected:
    virtual bool GetSize(int nID, CRect& rect);
    virtual bool SetSize(int nID, const CRect& rect);
    void AshureOrgPosition();
    bool Register(int nID, const CRect& factors);
    bool StartRect(int nID, CRect& rc);
    void PlaceControl(int nID);
    void SavePos();
    void RestorePos();

    CWnd* m_pWnd;
    std::map<int, CRect> m_factors;
    std::map<int, CRect> m_start;
    CRect m_rcStartClient;
    CRect m_rcMinWindow;
    int m_nLastDx;
    int m_nLastDy;
    int m_bActive;
    int m_bStartCaptured;
    int m_bRememberPosition;
    CString m_strRegEntry;
    long m_lScreenWidth;
    long m_lReserved;
    HBITMAP m_hSizeGrip;
};

} // namespace UI
} // namespace Quorvel
