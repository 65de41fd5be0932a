// Class factory, module entry points and registration of the stand-in ("Word.Application").
#include "WordObjects.h"
#include "StandinServer.h"
#include <olectl.h>

namespace {

// {6A3E1C52-8F0B-4D7E-9C21-5B0D7E3A9F14}
const CLSID CLSID_WordStandin = {0x6a3e1c52, 0x8f0b, 0x4d7e, {0x9c, 0x21, 0x5b, 0x0d, 0x7e, 0x3a, 0x9f, 0x14}};
const char kClsidText[] = "{6A3E1C52-8F0B-4D7E-9C21-5B0D7E3A9F14}";
const char kProgID[] = "Word.Application";
const char kVersionedProgID[] = "Word.Application.12";

HRESULT CreateApplication(REFIID riid, void** ppv)
{
    return StandinCreate<WordApplication>(riid, ppv);
}

StandinClassFactory g_factory(CreateApplication);
const StandinClass kClasses[] = {{&CLSID_WordStandin, &g_factory}};

} // namespace

extern const StandinIdentity g_standinIdentity = {L"Word", "WORD_STANDIN_LOG", L"WORD_STANDIN_REJECT"};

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
    return StandinRegisterProgID(kClsidText, "Word stand-in", kProgID, kVersionedProgID) ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    StandinUnregisterProgID(kClsidText, kProgID, kVersionedProgID);
    return S_OK;
}
