#pragma once
// A one- or two-dimensional array of variants (rows by columns, from 0) handed to automation
// as one value.
#include "framework.h"

class CVariantArray {
public:
    // One dimension of `rows` elements when cols is 0, else rows by cols.
    explicit CVariantArray(long rows, long cols = 0);
    ~CVariantArray();
    CVariantArray(const CVariantArray&) = delete;
    CVariantArray& operator=(const CVariantArray&) = delete;

    // Stores at (row, col); col is ignored for one dimension.
    void Put(long row, long col, const VARIANT& value);
    const VARIANT& Value() const { return m_value; }

private:
    VARIANT m_value;
    bool m_twoDims;
};
