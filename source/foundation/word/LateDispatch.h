#pragma once
// An automation driver that finds members by name (GetIDsOfNames), so that an outside
// program is driven without its type library at build time. Failures arrive as
// COleException or COleDispatchException.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CLateDispatch : public COleDispatchDriver
{
public:
    CLateDispatch() {}
    explicit CLateDispatch(LPDISPATCH lpDispatch) : COleDispatchDriver(lpDispatch) {}

    DISPID MemberId(LPCOLESTR name);
    // A property that holds an object.
    LPDISPATCH GetObjectProperty(LPCOLESTR name);
};
