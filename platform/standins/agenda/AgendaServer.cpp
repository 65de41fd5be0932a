// Class factory, module entry points and registration of the agenda stand-in.
#include "AgendaControl.h"
#include "StandinServer.h"


namespace {

const char kClsidText[] = "{1B281E3C-0496-4D0E-84D3-BB8D2EEBB703}";

// A process can ask for a control that cannot be created.
HRESULT CreateControl(REFIID riid, void** ppv)
{
    if (GetEnvironmentVariableA("AGENDA_STANDIN_REFUSE", NULL, 0) != 0)
        return E_OUTOFMEMORY;
    return StandinCreate<AgendaControl>(riid, ppv);
}

StandinClassFactory g_factory(CreateControl);
const StandinClass kClasses[] = {{&CLSID_QvAgenda, &g_factory}};

} // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    return StandinClassObject(kClasses, 1, clsid, riid, ppv);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return AgendaControl::Alive() == 0 && StandinServerLocks() == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    return StandinRegisterControl(kClsidText, "Agenda stand-in") ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    StandinUnregisterClass(kClsidText);
    return S_OK;
}
