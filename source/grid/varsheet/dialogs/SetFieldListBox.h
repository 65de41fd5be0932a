#pragma once
// CSetFieldListBox: the list of shown columns in the column chooser; Ctrl+Up and Ctrl+Down
// move the selected column through the chooser page.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CSetFieldListBox : public CListBox {
    DECLARE_DYNAMIC(CSetFieldListBox)
public:
    CSetFieldListBox();
    virtual ~CSetFieldListBox();

protected:
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
