/*
 * Describe writes every field of a style record as text in a fixed order: radii, the normal and
 * highlight fills, the border array and the image settings. Tests compare these texts so that a
 * mismatch shows the differing field. StderrCapture redirects std::cerr into a string buffer from
 * construction to destruction. Tests use it either to read the parser's syntax reports or to keep
 * them out of the output.
 */
#include "StyleRecord.h"

#include <cstdio>
#include <iostream>
#include <sstream>

std::string Describe(const CRoundCornerStyle& s)
{
    char buffer[200];
    std::string out;
    snprintf(buffer, sizeof buffer, "radii %d %d %d %d\n", s.m_nRadiusTopLeft, s.m_nRadiusTopRight,
             s.m_nRadiusBottomLeft, s.m_nRadiusBottomRight);
    out += buffer;
    // The normal fill comes before the highlight fill, the same order as in the defaults test.
    for (const CRoundCornerStyle::Fill* fill : {&s.m_fillNormal, &s.m_fillHighlight}) {
        snprintf(buffer, sizeof buffer, "fill %08lX %08lX %d\n", fill->clrFrom, fill->clrTo, fill->nMode);
        out += buffer;
    }
    for (const CRoundCornerStyle::Border& border : s.m_borders) {
        snprintf(buffer, sizeof buffer, "border %d %08lX\n", border.nWidth, border.clr);
        out += buffer;
    }
    snprintf(buffer, sizeof buffer, "image %d %d %d %d %.3f %.3f [%s]\n", s.m_nImageX, s.m_nImageY,
             s.m_nImageWidth, s.m_nImageHeight, s.m_fImageAlpha, s.m_fImageGray, (const char*)s.m_strImageSource);
    out += buffer;
    return out;
}

struct StderrCapture::Impl {
    std::ostringstream text;
    std::streambuf* previous;
};

StderrCapture::StderrCapture() : m_impl(new Impl)
{
    // The previous buffer is saved so that the destructor can restore it.
    m_impl->previous = std::cerr.rdbuf(m_impl->text.rdbuf());
}

StderrCapture::~StderrCapture()
{
    // The stream is restored before the buffer is deleted, so std::cerr never points into freed
    // memory.
    std::cerr.rdbuf(m_impl->previous);
    delete m_impl;
}

std::string StderrCapture::Text() const
{
    return m_impl->text.str();
}
