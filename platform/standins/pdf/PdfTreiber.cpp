// Stand-in for the interface library of a PDF printer driver: records every call and, when the
// driver is ended, writes the file it was given (after a delay the caller's environment sets, or
// never), as the driver writes its PDF only after the print job.
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Treiber {
    std::string drucker;
    std::string datei;
    long optionen = 0;
};

Treiber g_treiber;
long g_handle = 0;
CRITICAL_SECTION g_sperre;

std::string Umgebung(const char* name)
{
    char wert[MAX_PATH] = "";
    DWORD laenge = ::GetEnvironmentVariableA(name, wert, sizeof wert);
    return laenge > 0 && laenge < sizeof wert ? std::string(wert) : std::string();
}

// Appends one line to the file named by PDF_STANDIN_LOG.
void Protokoll(const std::string& zeile)
{
    std::string pfad = Umgebung("PDF_STANDIN_LOG");
    if (pfad.empty())
        return;
    ::EnterCriticalSection(&g_sperre);
    if (FILE* datei = fopen(pfad.c_str(), "ab")) {
        fprintf(datei, "%s\r\n", zeile.c_str());
        fclose(datei);
    }
    ::LeaveCriticalSection(&g_sperre);
}

struct Auftrag {
    std::string datei;
    std::string drucker;
    DWORD verzoegerung;
    HMODULE modul;
};

// Written beside the file and moved into place, so that the file appears whole and after the
// record says so.
void SchreibePdf(const Auftrag& auftrag)
{
    const std::string teil = auftrag.datei + ".teil";
    FILE* datei = fopen(teil.c_str(), "wb");
    if (datei == NULL) {
        Protokoll("Datei nicht schreibbar: " + auftrag.datei);
        return;
    }
    fprintf(datei, "%%PDF-1.4\n%% Zahlungsvorschlag vom Drucker %s\n%%%%EOF\n", auftrag.drucker.c_str());
    fclose(datei);
    Protokoll("Datei geschrieben: " + auftrag.datei);
    if (!::MoveFileExA(teil.c_str(), auftrag.datei.c_str(), MOVEFILE_REPLACE_EXISTING))
        Protokoll("Datei nicht schreibbar: " + auftrag.datei);
}

// Writes the file after the delay; holds a reference on the library, which the caller releases
// right after DriverEnd.
DWORD WINAPI Schreiber(void* parameter)
{
    Auftrag* auftrag = static_cast<Auftrag*>(parameter);
    ::Sleep(auftrag->verzoegerung);
    SchreibePdf(*auftrag);
    HMODULE modul = auftrag->modul;
    delete auftrag;
    ::FreeLibraryAndExitThread(modul, 0);
    return 0;
}

void PlaneDatei(const Treiber& treiber)
{
    const std::string verzoegerung = Umgebung("PDF_STANDIN_DELAY");
    if (treiber.datei.empty() || verzoegerung == "nie") {
        Protokoll("Datei wird nicht geschrieben");
        return;
    }
    Auftrag* auftrag = new Auftrag{treiber.datei, treiber.drucker, (DWORD)atol(verzoegerung.c_str()), NULL};
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, (LPCSTR)&Schreiber, &auftrag->modul);
    HANDLE faden = ::CreateThread(NULL, 0, Schreiber, auftrag, 0, NULL);
    if (faden != NULL) {
        ::CloseHandle(faden);
        return;
    }
    ::FreeLibrary(auftrag->modul);
    delete auftrag;
}

bool Gueltig(long handle)
{
    return handle != 0 && handle == g_handle;
}

} // namespace

extern "C" {

long WINAPI DriverInit(LPCSTR drucker)
{
    const std::string name = drucker != NULL ? drucker : "";
    long handle = Umgebung("PDF_STANDIN_INIT") == "fehler" ? 0 : ++g_handle;
    if (handle != 0) {
        g_treiber = Treiber();
        g_treiber.drucker = name;
    }
    Protokoll("DriverInit(" + name + ") = " + std::to_string(handle));
    return handle;
}

long WINAPI SetDefaultFileName(long handle, LPCSTR datei)
{
    const std::string name = datei != NULL ? datei : "";
    Protokoll("SetDefaultFileName(" + std::to_string(handle) + ", " + name + ")");
    if (!Gueltig(handle))
        return 0;
    g_treiber.datei = name;
    return 1;
}

long WINAPI SetFileNameOptions(long handle, long optionen)
{
    Protokoll("SetFileNameOptions(" + std::to_string(handle) + ", " + std::to_string(optionen) + ")");
    if (!Gueltig(handle))
        return 0;
    g_treiber.optionen = optionen;
    return 1;
}

long WINAPI DriverEnd(long handle)
{
    Protokoll("DriverEnd(" + std::to_string(handle) + ")");
    if (!Gueltig(handle))
        return 0;
    PlaneDatei(g_treiber);
    g_treiber = Treiber();
    g_handle = 0;
    return 1;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD grund, LPVOID)
{
    if (grund == DLL_PROCESS_ATTACH)
        ::InitializeCriticalSection(&g_sperre);
    else if (grund == DLL_PROCESS_DETACH)
        ::DeleteCriticalSection(&g_sperre);
    return TRUE;
}

} // extern "C"
