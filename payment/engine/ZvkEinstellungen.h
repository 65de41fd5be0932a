#pragma once
// Settings of the payment module, read and written through the host application object of
// CAppClassRef.
#include "framework.h"
#include "remitto_export.h"

class CDate;

// A setting of the host's profile (store 1 machine-wide, -1 the application default);
// the default without an application object.
REMITTO_API int ZvkProfileInt(const char* section, const char* key, int standard, int store);
REMITTO_API CString ZvkProfileString(const char* section, const char* key, const char* standard, int store);
// Writes a setting; nothing without an application object.
REMITTO_API void ZvkWriteProfileInt(const char* section, const char* key, int value, int store);
REMITTO_API void ZvkWriteProfileString(const char* section, const char* key, const char* value, int store);
REMITTO_API CDate ZvkProfileDate(const char* section, const char* key, const CDate& standard, int store);
REMITTO_API void ZvkWriteProfileDate(const char* section, const char* key, const CDate& value, int store);
