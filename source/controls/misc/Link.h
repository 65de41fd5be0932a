#pragma once
// Quorvel::UI::CLink: a notifying static control shown as a hyperlink (blue, 8 points,
// underlined while its owner says the mouse is over it) that opens its target with the shell
// when clicked. OpenLink opens a file, folder or web address and explains a failure.
#include "framework.h"
#include "qvtool_export.h"

// 1 when the shell opened the target; 0 for NULL or an empty target, and after a failure,
// which is explained in a message box owned by the foreground window.
QVTOOL_API int OpenLink(const char* pszTarget);

namespace Quorvel {
namespace UI {

class QVTOOL_API CLink : public CStatic {
public:
    CLink();
    virtual ~CLink();

    // Shows the target as the window text and keeps it as the link.
    void SetLink(const CString& strTarget);
    // Shows the caption; the link stays.
    void SetCaption(const CString& strCaption);
    const CString& GetLink() const { return m_strLink; }
    const CString& GetCaption() const { return m_strCaption; }
    void OnClicked();

    // Set by the owner while the mouse is over the link (it invalidates the link each time).
    int m_bUnderline;

protected:
    virtual HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()

private:
    CString m_strLink;
    CString m_strCaption;
    int m_bFocused;
    CFont m_font;
};

}
}
