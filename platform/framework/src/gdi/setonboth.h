#pragma once
// Shared by the CDC sources: state changes that both of a CDC's contexts take.
#include "gdi/gdi.h"

// Applies a state change to the output context and, when it is a different
// one, to the attribute context; answers what the attribute context returned.
template <class TSet> auto SetOnBoth(const CDC& dc, TSet set) -> decltype(set(HDC()))
{
    decltype(set(HDC())) result {};
    if (dc.m_hDC != NULL && dc.m_hDC != dc.m_hAttribDC) result = set(dc.m_hDC);
    if (dc.m_hAttribDC != NULL) result = set(dc.m_hAttribDC);
    return result;
}
