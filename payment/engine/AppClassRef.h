#pragma once
// The payment module's holder of the host application object, read by all settings code of
// the module. Empty when the module loads; without an application object settings keep
// their defaults and nothing is written.
#include "remitto_export.h"

class CQVAppBase;

class REMITTO_API CAppClassRef {
public:
    static CQVAppBase* Get();
    static void Set(CQVAppBase* app);
};
