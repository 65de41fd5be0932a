// CQvScopeLocale: a C run-time locale change undone at the end of a scope.
#include "foundation/util/QvScopeLocale.h"

#include <locale.h>
#include <stdlib.h>
#include <string.h>

CQvScopeLocale::CQvScopeLocale() : m_pszSavedLocale(NULL) {}

CQvScopeLocale::CQvScopeLocale(int category, const char* locale) : m_pszSavedLocale(NULL)
{
    SetLocale(category, locale);
}

CQvScopeLocale::~CQvScopeLocale()
{
    ResetLocale();
}

// Undoes any earlier change first, so the saved locale is the one from before this object's
// changes. The whole LC_ALL string is copied because the next setlocale call overwrites the buffer
// it returns; when nothing was saved, nothing is restored.
void CQvScopeLocale::SetLocale(int category, const char* locale)
{
    ResetLocale();
    const char* current = setlocale(LC_ALL, NULL);
    if (current != NULL)
        m_pszSavedLocale = _strdup(current);
    setlocale(category, locale);
}

void CQvScopeLocale::ResetLocale()
{
    if (m_pszSavedLocale == NULL)
        return;
    setlocale(LC_ALL, m_pszSavedLocale);
    free(m_pszSavedLocale);
    m_pszSavedLocale = NULL;
}
