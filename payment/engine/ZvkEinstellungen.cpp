#include "ZvkEinstellungen.h"
#include "AppClassRef.h"
#include "foundation/app/QVAPPBAS.h"

int ZvkProfileInt(const char* section, const char* key, int standard, int store)
{
    CQVAppBase* app = CAppClassRef::Get();
    return app ? static_cast<int>(app->GetProfileIntA(section, key, standard, store)) : standard;
}

CString ZvkProfileString(const char* section, const char* key, const char* standard, int store)
{
    CQVAppBase* app = CAppClassRef::Get();
    return app ? app->GetProfileStringA(section, key, standard, store) : CString(standard);
}

void ZvkWriteProfileInt(const char* section, const char* key, int value, int store)
{
    if (CQVAppBase* app = CAppClassRef::Get())
        app->WriteProfileInt(section, key, value, store);
}

void ZvkWriteProfileString(const char* section, const char* key, const char* value, int store)
{
    if (CQVAppBase* app = CAppClassRef::Get())
        app->WriteProfileStringA(section, key, value, store);
}

CDate ZvkProfileDate(const char* section, const char* key, const CDate& standard, int store)
{
    CQVAppBase* app = CAppClassRef::Get();
    return app ? app->GetProfileDate(section, key, standard, store) : standard;
}

void ZvkWriteProfileDate(const char* section, const char* key, const CDate& value, int store)
{
    if (CQVAppBase* app = CAppClassRef::Get())
        app->WriteProfileDate(section, key, value, store);
}
