#include "QvTheme.h"

namespace Quorvel {
namespace UI {

CQvTheme::CQvTheme() : m_xtremeId(0)
{
}

CQvTheme::CQvTheme(const CString& id, const CString& name, int xtremeId, const CString& htmlSubdirectory)
    : m_id(id), m_name(name), m_xtremeId(xtremeId), m_htmlSubdirectory(htmlSubdirectory)
{
}

CQvTheme::CQvTheme(const CQvTheme& other)
    : m_id(other.m_id), m_name(other.m_name), m_xtremeId(other.m_xtremeId),
      m_htmlSubdirectory(other.m_htmlSubdirectory)
{
}

CQvTheme::~CQvTheme()
{
}

CQvTheme& CQvTheme::operator=(const CQvTheme& other)
{
    m_id = other.m_id;
    m_name = other.m_name;
    m_xtremeId = other.m_xtremeId;
    m_htmlSubdirectory = other.m_htmlSubdirectory;
    return *this;
}

} // namespace UI
} // namespace Quorvel
