#pragma once
// CVersionNumber: a four-part version (major, minor, third, fourth) with its text form
// "a.b.c.d", and CComponentVersionInfo, the base of the version records.
#include "qvtool_export.h"
#include <string>

class QVTOOL_API CVersionNumber {
public:
    CVersionNumber();
    CVersionNumber(const CVersionNumber& other);
    CVersionNumber& operator=(const CVersionNumber& other);

    void Set(unsigned major, unsigned minor, unsigned third, unsigned fourth);
    void Clear();
    void Assign(const unsigned parts[4]);
    // "1,2,3,4" and "1.2.3.4" give 1.2.3.4, "7" gives 7.0.0.0; text beyond the fourth part is ignored.
    void Parse(const char* text);
    std::string GetText() const { return m_strText; }
    const unsigned* GetParts() const { return m_parts; }
    // The first unequal part decides; equal versions are not greater.
    bool IsGreater(const CVersionNumber& other) const;

private:
    void UpdateText();

    unsigned m_parts[4];
    std::string m_strText;
};

class QVTOOL_API CComponentVersionInfo {
public:
    virtual ~CComponentVersionInfo();
    const unsigned* GetVersion() const { return m_version.GetParts(); }
    const CVersionNumber& GetVersionNumber() const { return m_version; }
    // Greater than 0.0.0.0.
    bool IsValid() const;

protected:
    CVersionNumber m_version;
};
