// Class factory, module entry points and registration of the stand-in ("Excel.Application").
#include "ExcelObjects.h"
#include "StandinRecord.h"
#include "StandinServer.h"
#include <olectl.h>

namespace {

// {3D7B2E91-5C4A-4F0E-8A6D-2E19C7B40F58}
const CLSID CLSID_ExcelStandin = {0x3d7b2e91, 0x5c4a, 0x4f0e, {0x8a, 0x6d, 0x2e, 0x19, 0xc7, 0xb4, 0x0f, 0x58}};
const char kClsidText[] = "{3D7B2E91-5C4A-4F0E-8A6D-2E19C7B40F58}";
const char kProgID[] = "Excel.Application";
const char kVersionedProgID[] = "Excel.Application.12";

// A process can ask for an application that cannot be started, as on a machine without it.
HRESULT CreateApplication(REFIID riid, void** ppv)
{
    if (StandinSwitch("EXCEL_STANDIN_REFUSE"))
        return REGDB_E_CLASSNOTREG;
    return StandinCreate<ExcelApplication>(riid, ppv);
}

StandinClassFactory g_factory(CreateApplication);
const StandinClass kClasses[] = {{&CLSID_ExcelStandin, &g_factory}};

} // namespace

extern const StandinIdentity g_standinIdentity = {L"Excel", "EXCEL_STANDIN_LOG", L"EXCEL_STANDIN_REJECT"};

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    return StandinClassObject(kClasses, 1, clsid, riid, ppv);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return StandinObject::Alive() == 0 && StandinServerLocks() == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    return StandinRegisterProgID(kClsidText, "Excel stand-in", kProgID, kVersionedProgID) ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    StandinUnregisterProgID(kClsidText, kProgID, kVersionedProgID);
    return S_OK;
}
