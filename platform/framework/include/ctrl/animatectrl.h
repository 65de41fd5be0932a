#pragma once
// CAnimateCtrl: plays a silent AVI clip from a file or an "AVI" resource.
#include "../wnd/wnd.h"

class FW_API CAnimateCtrl : public CWnd {
    DECLARE_DYNAMIC(CAnimateCtrl)
public:
    CAnimateCtrl() {}
    virtual ~CAnimateCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // A file name, or a resource name searched through the module resource chain.
    BOOL Open(LPCTSTR lpszFileName);
    BOOL Open(UINT nID) { return Open(MAKEINTRESOURCE(nID)); }
    BOOL Close() { return (BOOL)SendMessage(ACM_OPEN, 0, 0); }
    BOOL Play(UINT nFrom, UINT nTo, UINT nRep) { return (BOOL)SendMessage(ACM_PLAY, nRep, MAKELPARAM(nFrom, nTo)); }
    BOOL Stop() { return (BOOL)SendMessage(ACM_STOP); }
    BOOL Seek(UINT nTo) { return Play(nTo, nTo, 1); }
};
