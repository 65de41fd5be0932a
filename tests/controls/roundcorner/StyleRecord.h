#pragma once
// Helpers for comparing style records field by field.
#include <string>
#include "controls/roundcorner/RoundCornerStyle.h"
#include "controls/roundcorner/StyleAttr.h"

// Every field of the record as text, so that a failed comparison shows what differs.
std::string Describe(const CRoundCornerStyle& style);

// Captures what is written to the standard error stream while it lives.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    std::string Text() const;

private:
    struct Impl;
    Impl* m_impl;
};
