#pragma once
// Quorvel::UI::CLink: a notifying static control shown as a hyperlink (blue, 8 points,
// underlined while its owner says the mouse is over it) that opens its target with the shell
// when clicked (through OpenLink).
#include "foundation/shell/OpenLink.h"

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
