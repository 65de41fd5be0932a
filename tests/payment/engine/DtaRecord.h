#pragma once
// Builds an expected DTAUS record field by field from its layout: a blank record of fixed
// length into which each field is placed at its position with its exact width.
#include <gtest/gtest.h>
#include <string>

class DtaRecord {
public:
    explicit DtaRecord(size_t length) : m_bytes(length, ' ') {}

    // A field written exactly as given (numbers already zero-padded).
    DtaRecord& At(size_t position, const std::string& field)
    {
        EXPECT_LE(position + field.size(), m_bytes.size()) << "field at " << position << " leaves the record";
        m_bytes.replace(position, field.size(), field);
        return *this;
    }

    // A text field: the (already converted) text, blank-padded to the width.
    DtaRecord& Text(size_t position, const std::string& text, size_t width = 27)
    {
        EXPECT_LE(text.size(), width) << "text at " << position << " wider than its field";
        return At(position, text + std::string(width - text.size(), ' '));
    }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Compares two files record by record so that a failure names the record and position.
inline void ExpectSameRecords(const std::string& expected, const std::string& actual, size_t recordLength)
{
    EXPECT_EQ(expected.size(), actual.size());
    for (size_t start = 0; start < expected.size() && start < actual.size(); start += recordLength) {
        std::string e = expected.substr(start, recordLength);
        std::string a = actual.substr(start, recordLength);
        if (e == a)
            continue;
        size_t diff = 0;
        while (diff < e.size() && diff < a.size() && e[diff] == a[diff])
            ++diff;
        ADD_FAILURE() << "record at byte " << start << " differs from position " << diff << "\nexpected: ["
                      << e << "]\nactual:   [" << a << "]";
    }
}
