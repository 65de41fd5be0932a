/*
 * Holds a four-part version number and keeps its dotted text in step with it. Every write (the
 * constructors, assignment, Set, Clear, Parse) ends in Assign, which copies the parts and then
 * rebuilds the text, so GetText always matches GetParts. Parse accepts commas or dots as
 * separators. IsGreater orders versions part by part, and CComponentVersionInfo::IsValid compares
 * against a default, all-zero version.
 */
#include "frames/version/VersionNumber.h"
#include <cstdio>
#include <cstdlib>

CVersionNumber::CVersionNumber()
{
    Clear();
}

CVersionNumber::CVersionNumber(const CVersionNumber& other)
{
    Assign(other.m_parts);
}

CVersionNumber& CVersionNumber::operator=(const CVersionNumber& other)
{
    Assign(other.m_parts);
    return *this;
}

void CVersionNumber::Set(unsigned major, unsigned minor, unsigned third, unsigned fourth)
{
    const unsigned parts[4] = {major, minor, third, fourth};
    Assign(parts);
}

void CVersionNumber::Clear()
{
    Set(0, 0, 0, 0);
}

void CVersionNumber::Assign(const unsigned parts[4])
{
    for (int i = 0; i < 4; i++)
        m_parts[i] = parts[i];
    UpdateText();
}

void CVersionNumber::Parse(const char* text)
{
    unsigned parts[4] = {0, 0, 0, 0};
    // A NULL text parses like an empty one, and atoi of an empty string gives 0, so the result is
    // 0.0.0.0.
    std::string rest(text != NULL ? text : "");
    for (char& c : rest)
        if (c == ',') c = '.';
    int taken = 0;
    size_t stop;
    while (taken < 4 && (stop = rest.find('.')) != std::string::npos) {
        parts[taken++] = (unsigned)atoi(rest.substr(0, stop).c_str());
        rest.erase(0, stop + 1);
    }
    if (taken < 4) parts[taken] = (unsigned)atoi(rest.c_str());
    Assign(parts);
}

bool CVersionNumber::IsGreater(const CVersionNumber& other) const
{
    for (int i = 0; i < 4; i++)
        if (m_parts[i] != other.m_parts[i]) return m_parts[i] > other.m_parts[i];
    return false;
}

void CVersionNumber::UpdateText()
{
    char text[64];
    snprintf(text, sizeof(text), "%u.%u.%u.%u", m_parts[0], m_parts[1], m_parts[2], m_parts[3]);
    m_strText = text;
}

CComponentVersionInfo::~CComponentVersionInfo() {}

bool CComponentVersionInfo::IsValid() const
{
    return m_version.IsGreater(CVersionNumber());
}
