#pragma once
// Descriptor of one theme: identifier, display name, xtreme identifier, HTML subdirectory.
#include "qvui_export.h"
#include <framework.h>

namespace Quorvel {
namespace UI {

class QVUI_API CQvTheme
{
public:
    CQvTheme();
    CQvTheme(const CString& id, const CString& name, int xtremeId, const CString& htmlSubdirectory);
    CQvTheme(const CQvTheme& other);
    virtual ~CQvTheme();
    CQvTheme& operator=(const CQvTheme& other);

    CString GetID() const { return m_id; }
    CString GetName() const { return m_name; }
    int GetQvXtremeID() const { return m_xtremeId; }
    CString GetHtmlSubdirectory() const { return m_htmlSubdirectory; }

private:
    CString m_id;
    CString m_name;
    int m_xtremeId;
    CString m_htmlSubdirectory;
};

} // namespace UI
} // namespace Quorvel
