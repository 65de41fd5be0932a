#include "AppClassRef.h"

namespace {
CQVAppBase* s_app = nullptr;
}

CQVAppBase* CAppClassRef::Get()
{
    return s_app;
}

void CAppClassRef::Set(CQVAppBase* app)
{
    s_app = app;
}
