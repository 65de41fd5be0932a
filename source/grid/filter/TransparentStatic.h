#pragma once
// CTransparentStatic: the column title above a filter cell, drawn like a header cell of the
// grid (themed colours when the grid follows the theme, a push-button frame otherwise).
#include "framework.h"
#include "qvtool_export.h"

class CQorSheet;

class QVTOOL_API CTransparentStatic : public CButton {
public:
    CTransparentStatic(const char* text, CWnd* pParent, UINT x, UINT width, CQorSheet* pSheet);
    virtual ~CTransparentStatic();
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CQorSheet* m_pSheet;
    HFONT m_hOwnFont;
};
