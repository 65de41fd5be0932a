#pragma once
// Settings of the payment module, read and written through the host application object of
// CAppClassRef.
#include "framework.h"

// A setting of the host's profile (store 1 machine-wide, -1 the application default);
// the default without an application object.
int ZvkProfileInt(const char* section, const char* key, int standard, int store);
CString ZvkProfileString(const char* section, const char* key, const char* standard, int store);
// Writes a setting; nothing without an application object.
void ZvkWriteProfileInt(const char* section, const char* key, int value, int store);
