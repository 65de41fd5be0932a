#include "TestPrinter.h"
#include "FilePrinter.h"
#include <windows.h>
#include <winspool.h>
#include <string.h>

namespace {

const char kPrinterName[] = "QvTestDrucker";
const char kDriverName[] = "QvTestPostScript";

struct Found {
    const char* data = NULL;
    DWORD size = 0;
};

BOOL CALLBACK FindPpdName(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR param)
{
    Found* found = (Found*)param;
    HRSRC info = ::FindResourceA(module, name, type);
    HGLOBAL loaded = info != NULL ? ::LoadResource(module, info) : NULL;
    const char* data = loaded != NULL ? (const char*)::LockResource(loaded) : NULL;
    DWORD size = info != NULL ? ::SizeofResource(module, info) : 0;
    if (data != NULL && size > 10 && memcmp(data, "*PPD-Adobe", 10) == 0) {
        found->data = data;
        found->size = size;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindPpdType(HMODULE module, LPSTR type, LONG_PTR param)
{
    ::EnumResourceNamesA(module, type, &FindPpdName, param);
    return ((Found*)param)->data == NULL;
}

bool WritePpd(const std::string& path)
{
    HMODULE spooler = ::LoadLibraryExA("winspool.drv", NULL, LOAD_LIBRARY_AS_DATAFILE);
    if (spooler == NULL) return false;
    Found found;
    ::EnumResourceTypesA(spooler, &FindPpdType, (LONG_PTR)&found);
    bool written = false;
    if (found.data != NULL) {
        HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        DWORD done = 0;
        written = file != INVALID_HANDLE_VALUE && ::WriteFile(file, found.data, found.size, &done, NULL);
        if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
    }
    ::FreeLibrary(spooler);
    return written;
}

bool Installed()
{
    HANDLE printer = NULL;
    if (!::OpenPrinterA((LPSTR)kPrinterName, &printer, NULL)) return false;
    ::ClosePrinter(printer);
    return true;
}

// The spooler keeps a version-3 driver's files in the "3" folder of its driver directory.
std::string PpdPath()
{
    char dir[MAX_PATH] = "";
    DWORD needed = 0;
    if (!::GetPrinterDriverDirectoryA(NULL, NULL, 1, (LPBYTE)dir, sizeof(dir), &needed)) return std::string();
    return std::string(dir) + "\\3\\qvtest.ppd";
}

bool Install(const std::string& ppd)
{
    DRIVER_INFO_3A driver = {};
    driver.cVersion = 3;
    driver.pName = (LPSTR)kDriverName;
    driver.pDriverPath = (LPSTR) "wineps.drv";
    driver.pConfigFile = (LPSTR) "wineps.drv";
    driver.pDataFile = (LPSTR)ppd.c_str();
    if (!::AddPrinterDriverExA(NULL, 3, (LPBYTE)&driver, APD_COPY_NEW_FILES)
        && ::GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED)
        return false;

    PRINTER_INFO_2A info = {};
    info.pPrinterName = (LPSTR)kPrinterName;
    info.pPortName = (LPSTR) "FILE:";
    info.pDriverName = (LPSTR)kDriverName;
    info.pPrintProcessor = (LPSTR) "winprint";
    info.pDatatype = (LPSTR) "RAW";
    HANDLE printer = ::AddPrinterA(NULL, 2, (LPBYTE)&info);
    if (printer == NULL) return ::GetLastError() == ERROR_PRINTER_ALREADY_EXISTS;
    ::ClosePrinter(printer);
    return true;
}

// Test processes run side by side: one installs while the others wait.
bool Ready()
{
    FilePrinter::Reserve();
    HANDLE mutex = ::CreateMutexA(NULL, FALSE, "QvTestPrinterSetup");
    if (mutex != NULL) ::WaitForSingleObject(mutex, 30000);
    std::string ppd = PpdPath();
    bool ready = !ppd.empty() &&
                 (::GetFileAttributesA(ppd.c_str()) != INVALID_FILE_ATTRIBUTES || WritePpd(ppd)) &&
                 (Installed() || Install(ppd));
    if (mutex != NULL) {
        ::ReleaseMutex(mutex);
        ::CloseHandle(mutex);
    }
    return ready;
}

} // namespace

const std::string& TestPrinter::Name()
{
    static const std::string name = Ready() ? kPrinterName : "";
    return name;
}
