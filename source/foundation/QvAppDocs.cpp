// Document helpers of the application base. The framework layer keeps no document
// templates, so an application has none: there is no first template and no MDI frame
// of a document to close.
#include "foundation/QVAPPBAS.h"

CDocTemplate* CQVAppBase::GetFirstDocTemplate()
{
    return NULL;
}

void CQVAppBase::CloseAllMDI()
{
}
