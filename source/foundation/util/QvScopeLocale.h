#pragma once
// Sets a C run-time locale category for the life of the object and restores the old locale.
#include "qvtool_export.h"

class QVTOOL_API CQvScopeLocale {
public:
    CQvScopeLocale();
    CQvScopeLocale(int category, const char* locale);
    ~CQvScopeLocale();
    CQvScopeLocale(const CQvScopeLocale&) = delete;
    CQvScopeLocale& operator=(const CQvScopeLocale&) = delete;

    void SetLocale(int category, const char* locale);

private:
    void ResetLocale();

    char* m_pszSavedLocale;
};
