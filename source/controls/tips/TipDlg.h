#pragma once
// CTipDlg: a base dialog that owns one tip window, forwards the tip operations to it and
// keeps the tip with the dialog when the dialog moves, hides or loses activation.
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/dialog/Dialog3d.h"
#include "controls/tips/TipWnd.h"

class QVTOOL_API CTipDlg : public CDialog3d {
public:
    CTipDlg(UINT nTemplateId, CWnd* pParent = NULL);
    virtual ~CTipDlg();

    // 0 when the tip exists already; otherwise the result of the tip's Init.
    int InitTipWnd(int nStyle, const char* pszFace, short nSize);

    void ShowTip(const char* pszText, short nTime);
    void ShowTip(CString strText, short nTime);
    void ShowTip(UINT nStringId, short nTime);
    void ShowTipBmp(const char* pszName, short nTime);
    void ShowTipBmp(UINT nId, short nTime);
    void HideTip();
    void MoveTip(short dx, short dy);
    void SetTipBorder(short nHorizontal, short nVertical);
    void SetTipAllign(UINT nFlags);
    void SetTipRef(CWnd* pWnd, unsigned short nFlags, short nWidth);
    void SetTipRef(UINT nID, unsigned short nFlags, short nWidth);
    void SetTipRef(RECT* pRect, unsigned short nFlags, short nWidth);
    void SetTipPos(short x, short y, short nWidth, unsigned short nFlags);

    CTipWnd* GetTipWnd() const { return m_pTipWnd; }

protected:
    virtual void OnDestroy();
    virtual void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    virtual void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    virtual void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);

    DECLARE_MESSAGE_MAP()

private:
    CTipWnd* m_pTipWnd;
    CRect m_rectBeforeMove;
};
