#pragma once
// CRoundCornerStyle: the look of a round-corner frame, filled from style-attribute texts
// (StyleAttr.h): corner radii, gradient fills and border lines for the normal and the highlight
// state, and an optional picture. Colours are ARGB values (alpha in the top byte).
// While at least one record exists, GDI+ is started for the process.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CRoundCornerStyle {
public:
    enum State { eStateNormal, eStateHighlight };
    // GDI+ linear-gradient modes.
    enum { eModeHorizontal = 0, eModeVertical = 1, eModeForwardDiagonal = 2, eModeBackwardDiagonal = 3 };
    enum BorderIndex {
        eNormalTop, eNormalBottom, eNormalLeft, eNormalRight,
        eHighlightTop, eHighlightBottom, eHighlightLeft, eHighlightRight,
        eBorderCount
    };

    struct Fill {
        DWORD clrFrom = 0x00808080;
        DWORD clrTo = 0x00808080;
        int nMode = eModeHorizontal;
    };
    struct Border {
        int nWidth = 0;            // 0 draws no line
        DWORD clr = 0xFF000000;
    };

    CRoundCornerStyle();
    ~CRoundCornerStyle();
    CRoundCornerStyle(const CRoundCornerStyle&) = delete;
    CRoundCornerStyle& operator=(const CRoundCornerStyle&) = delete;

    void SetRadii(int topLeft, int topRight, int bottomLeft, int bottomRight);
    // Width or colour of all four sides of the normal and/or the highlight state.
    void SetBorderWidths(bool normal, bool highlight, int width);
    void SetBorderColors(bool normal, bool highlight, DWORD clr);

    // Paints outline, fill, borders and picture of the state into rect on the device context.
    void Paint(HDC hDC, const RECT& rect, State state) const;

    // Number of records alive in the process.
    static int GetInstanceCount();

    int m_nRadiusTopLeft = 0;
    int m_nRadiusTopRight = 0;
    int m_nRadiusBottomLeft = 0;
    int m_nRadiusBottomRight = 0;
    Fill m_fillNormal;
    Fill m_fillHighlight;
    Border m_borders[eBorderCount];
    int m_nImageX = 0;
    int m_nImageY = 0;
    int m_nImageWidth = -1;        // -1: the picture's own size
    int m_nImageHeight = -1;
    float m_fImageAlpha = 1.0f;    // opacity factor
    float m_fImageGray = 0.0f;     // 0 colours unchanged, 1 grey
    CString m_strImageSource;      // path of the picture file
};
