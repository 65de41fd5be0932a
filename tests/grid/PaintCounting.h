#pragma once
// A grid of any sheet class that counts its paints (OnDraw calls).
#include "framework.h"

template <class Sheet> class PaintCounting : public Sheet {
public:
    void OnDraw(CDC* pDC, CRect rect) override
    {
        ++paints;
        Sheet::OnDraw(pDC, rect);
    }
    int paints = 0;
};
