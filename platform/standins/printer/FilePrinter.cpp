/*
 * Installs Wine's PostScript driver and two printers on the "FILE:" port, and builds the DEVNAMES
 * and DEVMODE blocks that a print dialog would return for them. Install writes the PPD that Wine
 * keeps in winspool.drv into the printer-driver folder. It then registers the driver under both
 * driver names and adds the printers, and it skips all of this when both printers already exist.
 * Reserve runs first, so only one process at a time uses the prefix's printers. PortPrinter reuses
 * the same helpers: it installs the file printers, deletes a leftover printer of its name, and
 * adds its own printer on its port.
 */
#include "FilePrinter.h"
#include <winspool.h>
#include <vector>

namespace {

const char kPrinter[] = "Quorvel PS-Datei";
const char kDriver[] = "Quorvel PostScript";
// The second printer: the same driver under the name of a PDF printer driver, whose interface
// library the PDF stand-in (cdintf.dll) takes the place of.
const char kPdfPrinter[] = "Quorvel PDF-Datei";
const char kPdfDriver[] = "Amyuni PDF Converter";

// Appends GetLastError's code to the message only when the caller passed a place for it, and
// always returns false, so callers can write `return Fail(...)`.
bool Fail(std::string* error, const std::string& what)
{
    if (error != nullptr)
        *error = what + " (Fehler " + std::to_string(GetLastError()) + ")";
    return false;
}

// Tests whether the printer exists by opening it with default access; the handle is closed again
// at once.
bool PrinterExists(const char* name)
{
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<char*>(name), &printer, nullptr))
        return false;
    ClosePrinter(printer);
    return true;
}

// The generic PostScript description that Wine keeps in winspool.drv, written next to the
// printer drivers.
bool WritePpd(std::string& path, std::string* error)
{
    // The module is loaded only as data, so none of its code runs. If it cannot be loaded, res
    // stays null and the call fails with the same message as a missing resource.
    HMODULE spool = LoadLibraryExA("winspool.drv", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC res = spool ? FindResourceA(spool, MAKEINTRESOURCEA(1), "PPDFILE") : nullptr;
    if (res == nullptr)
        return Fail(error, "PPD in winspool.drv nicht gefunden");
    // The resource bytes belong to the loaded module, so they are written before FreeLibrary
    // below.
    const void* data = LockResource(LoadResource(spool, res));
    const DWORD size = SizeofResource(spool, res);
    char dir[MAX_PATH] = {};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, (BYTE*)dir, sizeof dir, &needed))
        return Fail(error, "GetPrinterDriverDirectory");
    path = std::string(dir) + "\\quorvel-generic.ppd";
    // CREATE_ALWAYS overwrites a PPD left by an earlier run; the result is true only when the file
    // opened and every byte was written.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    const bool ok = file != INVALID_HANDLE_VALUE && WriteFile(file, data, size, &written, nullptr) && written == size;
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    FreeLibrary(spool);
    return ok ? true : Fail(error, "PPD schreiben");
}

bool AddDriver(const char* name, const std::string& ppd, std::string* error)
{
    DRIVER_INFO_3A di = {};
    di.cVersion = 3;
    di.pName = const_cast<char*>(name);
#ifdef _WIN64
    di.pEnvironment = const_cast<char*>("Windows x64");
#else
    di.pEnvironment = const_cast<char*>("Windows NT x86");
#endif
    di.pDriverPath = const_cast<char*>("wineps.drv");
    di.pDataFile = const_cast<char*>(ppd.c_str());
    di.pConfigFile = const_cast<char*>("wineps.drv");
    di.pDefaultDataType = const_cast<char*>("RAW");
    // The first attempt copies the files from the driver directory and the second registers
    // without copying. A driver already installed under this name also counts as success, so
    // repeated installs pass.
    if (AddPrinterDriverExA(nullptr, 3, (BYTE*)&di, APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY) ||
        AddPrinterDriverExA(nullptr, 3, (BYTE*)&di, 0) || GetLastError() == ERROR_PRINTER_DRIVER_ALREADY_INSTALLED)
        return true;
    return Fail(error, "AddPrinterDriverEx");
}

bool AddPortPrinter(const char* name, const char* driver, const char* port, std::string* error)
{
    PRINTER_INFO_2A pi = {};
    pi.pPrinterName = const_cast<char*>(name);
    pi.pPortName = const_cast<char*>(port);
    pi.pDriverName = const_cast<char*>(driver);
    pi.pPrintProcessor = const_cast<char*>("winprint");
    pi.pDatatype = const_cast<char*>("RAW");
    pi.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    // If AddPrinter fails but a printer of the name exists anyway, for example one added by an
    // earlier run, the call still succeeds.
    HANDLE printer = AddPrinterA(nullptr, 2, (BYTE*)&pi);
    if (printer == nullptr)
        return PrinterExists(name) ? true : Fail(error, "AddPrinter");
    ClosePrinter(printer);
    return true;
}

bool AddFilePrinter(const char* name, const char* driver, std::string* error)
{
    return AddPortPrinter(name, driver, "FILE:", error);
}

// True when no printer of the name is left.
bool RemovePrinter(const char* name)
{
    HANDLE printer = nullptr;
    // Deleting needs full access. A printer that cannot be opened this way counts as absent.
    PRINTER_DEFAULTSA rights = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (!OpenPrinterA(const_cast<char*>(name), &printer, &rights))
        return true;
    DeletePrinter(printer);
    ClosePrinter(printer);
    // DeletePrinter's own result is not used; the result comes from checking again whether the
    // printer exists.
    return !PrinterExists(name);
}

HGLOBAL CopyToGlobal(const void* data, size_t size)
{
    // The block is zero-filled and moveable, the form in which print dialogs hand over their
    // device blocks.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    memcpy(GlobalLock(block), data, size);
    GlobalUnlock(block);
    return block;
}

}

const char* FilePrinter::Name()
{
    return kPrinter;
}

const char* FilePrinter::PdfName()
{
    return kPdfPrinter;
}

void FilePrinter::Reserve()
{
    // Owned by the waiting thread until it ends; a mutex left by an ending thread or process
    // goes to the next waiter.
    static const HANDLE reserved = [] {
        HANDLE mutex = CreateMutexA(nullptr, FALSE, "QuorvelPrintersInUse");
        if (mutex != nullptr)
            WaitForSingleObject(mutex, 120000);
        return mutex;
    }();
    (void)reserved;
}

bool FilePrinter::Install(std::string* error)
{
    // Reserve comes before the install mutex, so a process first waits for the printers and only
    // then for the install.
    Reserve();
    // Test processes run side by side: one installs, the others wait for it.
    HANDLE mutex = CreateMutexA(nullptr, FALSE, "QuorvelFilePrinterInstall");
    // After one minute the install proceeds even if another process still holds the mutex.
    WaitForSingleObject(mutex, 60000);
    std::string ppd;
    // Both drivers share one PPD. Each step runs only if the one before it succeeded, and the
    // first failure leaves its reason in error.
    const bool ok = (PrinterExists(kPrinter) && PrinterExists(kPdfPrinter)) ||
                    (WritePpd(ppd, error) && AddDriver(kDriver, ppd, error) && AddDriver(kPdfDriver, ppd, error) &&
                     AddFilePrinter(kPrinter, kDriver, error) && AddFilePrinter(kPdfPrinter, kPdfDriver, error));
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return ok;
}

HGLOBAL FilePrinter::DevNames(const std::string& output)
{
    return DevNames(kPrinter, output);
}

HGLOBAL FilePrinter::DevNames(const std::string& printer, const std::string& output)
{
    const std::string driver = "winspool";
    const std::string& device = printer;
    // The block is the DEVNAMES header followed by three NUL-terminated strings at the offsets the
    // header records. Example: with an 8-byte header, "winspool" sits at 8, a 16-character printer
    // name at 17 and the output "FILE:" at 34, for a total of 8+8+16+5+3 = 40 bytes.
    std::vector<char> block(sizeof(DEVNAMES) + driver.size() + device.size() + output.size() + 3);
    DEVNAMES* dn = (DEVNAMES*)block.data();
    dn->wDriverOffset = sizeof(DEVNAMES);
    dn->wDeviceOffset = (WORD)(dn->wDriverOffset + driver.size() + 1);
    dn->wOutputOffset = (WORD)(dn->wDeviceOffset + device.size() + 1);
    dn->wDefault = 0;
    lstrcpyA(block.data() + dn->wDriverOffset, driver.c_str());
    lstrcpyA(block.data() + dn->wDeviceOffset, device.c_str());
    lstrcpyA(block.data() + dn->wOutputOffset, output.c_str());
    return CopyToGlobal(block.data(), block.size());
}

HGLOBAL FilePrinter::DevMode()
{
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<char*>(kPrinter), &printer, nullptr))
        return nullptr;
    // The first call, with no buffer, returns the size needed. The second call fills the buffer
    // with the printer's defaults, and a size of zero or less gives null.
    const LONG size = DocumentPropertiesA(nullptr, printer, const_cast<char*>(kPrinter), nullptr, nullptr, 0);
    std::vector<char> mode(size > 0 ? size : 0);
    const bool ok = size > 0 && DocumentPropertiesA(nullptr, printer, const_cast<char*>(kPrinter),
                                                    (DEVMODEA*)mode.data(), nullptr, DM_OUT_BUFFER) == IDOK;
    ClosePrinter(printer);
    return ok ? CopyToGlobal(mode.data(), mode.size()) : nullptr;
}

HDC FilePrinter::InfoContext()
{
    return CreateICA("winspool", kPrinter, nullptr, nullptr);
}

int FilePrinter::OpenJobs(const std::string& printer)
{
    // Job numbers are a process's count of StartDoc calls; no test process begins this many.
    const DWORD kLetzteNummer = 4096;
    HANDLE handle = nullptr;
    if (!OpenPrinterA(const_cast<char*>(printer.c_str()), &handle, nullptr))
        return -1;
    int offen = 0;
    std::vector<BYTE> info(4096);
    // Each job id from 1 to kLetzteNummer is probed with GetJob level 1, and a job counts when the
    // spooler still knows it. If the printer cannot be opened, the result is -1.
    for (DWORD job = 1; job <= kLetzteNummer; ++job) {
        DWORD noetig = 0;
        if (GetJobA(handle, job, 1, info.data(), (DWORD)info.size(), &noetig))
            ++offen;
    }
    ClosePrinter(handle);
    return offen;
}

std::string FilePrinter::UnixPath(const std::string& path)
{
    typedef char*(CDECL * UnixName)(LPCWSTR);
    // On Wine, kernel32 exports wine_get_unix_file_name. Where the lookup fails, the result is an
    // empty string.
    const auto unixName = (UnixName)(void*)GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    wchar_t wide[MAX_PATH] = {};
    if (unixName == nullptr || !MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH))
        return std::string();
    char* name = unixName(wide);
    if (name == nullptr)
        return std::string();
    std::string result = name;
    // The name that Wine returns lives on the process heap and is freed there after it has been
    // copied.
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// A printer of that name left by an earlier run would keep its old port: it goes first.
PortPrinter::PortPrinter(const std::string& name, const std::string& port, const std::string& driver)
    : m_name(name), m_port(port)
{
    std::string ppd;
    // The steps run in order and stop at the first failure: install the file printers, remove any
    // old printer of this name, and, when a driver name is given, register the PostScript driver
    // under it. The port printer is then added with that driver, or with the default driver
    // otherwise. A failure of AddPortPrinter itself lands in m_error.
    if (FilePrinter::Install(&m_error) && RemovePrinter(m_name.c_str()) &&
        (driver.empty() || (WritePpd(ppd, &m_error) && AddDriver(driver.c_str(), ppd, &m_error))))
        AddPortPrinter(m_name.c_str(), driver.empty() ? kDriver : driver.c_str(), m_port.c_str(), &m_error);
    else if (m_error.empty())
        m_error = "alter Drucker " + m_name + " bleibt";
}

PortPrinter::~PortPrinter()
{
    // This runs whether or not the constructor succeeded; a printer that is already missing counts
    // as removed.
    RemovePrinter(m_name.c_str());
}

bool PortPrinter::Ready(std::string* error) const
{
    if (error != nullptr)
        *error = m_error;
    // Ready needs both: no recorded error, and the printer still present now.
    return m_error.empty() && PrinterExists(m_name.c_str());
}

HGLOBAL PortPrinter::DevNames() const
{
    // The port becomes the output entry, so a job started from these names goes to that port.
    return FilePrinter::DevNames(m_name, m_port);
}
