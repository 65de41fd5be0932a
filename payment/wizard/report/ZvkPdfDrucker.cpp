// The PDF printer driver of the payment proposal: recognised by its driver name, set up through
// its interface library (loaded by name), and the wait for the file it writes.
#include "engine/ZvkResource.h"
#include "foundation/shell/QvSafeLoad.h"
#include "wizard/sheet/ZvkSheet.h"

#include <winspool.h>
#include <vector>

namespace {

struct PdfTreiber {
    const char* treiber;
    const char* bibliothek;
};

// Longer names first: the comparison covers the length of the known name only.
const PdfTreiber kPdfTreiber[] = {
    {"Amyuni Document Converter 2.50", "cdintf250.dll"},
    {"Amyuni Document Converter 2.10", "cdintf210.dll"},
    {"Amyuni PDF Converter", "cdintf.dll"},
};

typedef long(WINAPI* DriverInitFn)(LPCSTR printer);
typedef long(WINAPI* SetDefaultFileNameFn)(long driver, LPCSTR file);
typedef long(WINAPI* SetFileNameOptionsFn)(long driver, long options);
typedef long(WINAPI* DriverEndFn)(long driver);

const long kDateiOptionen = 3;

void SystemFehler(CWnd* besitzer)
{
    char* text = NULL;
    ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL,
                     ::GetLastError(), 0, (LPSTR)&text, 0, NULL);
    ZvkMessageBox(besitzer, text != NULL ? text : "", CZvkSheet::kPdfCaption, MB_OK | MB_ICONSTOP);
    if (text != NULL)
        ::LocalFree(text);
}

// The interface library of a printer's driver, or null when the driver is no PDF driver (or
// the printer cannot be opened).
const char* PdfBibliothek(const CString& drucker)
{
    HANDLE handle = NULL;
    if (!::OpenPrinterA(const_cast<char*>((const char*)drucker), &handle, NULL))
        return NULL;
    DWORD groesse = 0;
    ::GetPrinterA(handle, 2, NULL, 0, &groesse);
    std::vector<BYTE> daten(groesse > 0 ? groesse : 1);
    bool gelesen = groesse > 0 && ::GetPrinterA(handle, 2, daten.data(), groesse, &groesse);
    ::ClosePrinter(handle);
    const char* treiber = gelesen ? ((const PRINTER_INFO_2A*)daten.data())->pDriverName : NULL;
    if (treiber == NULL)
        return NULL;
    for (const PdfTreiber& pdf : kPdfTreiber)
        if (_strnicmp(treiber, pdf.treiber, strlen(pdf.treiber)) == 0)
            return pdf.bibliothek;
    return NULL;
}

} // namespace

int CZvkSheet::InitAmyuniPdfPrn(CString& printer)
{
    if (m_nPdfDriver != 0)
        return 1;
    if (m_hPdfLib == NULL) {
        const char* bibliothek = PdfBibliothek(printer);
        if (bibliothek == NULL)
            return 1;
        // The module's, the program's or the system folder, where the driver installs it: a
        // library of that name in the current folder is never loaded.
        m_hPdfLib = QvLoadLibraryBeside(bibliothek, AfxGetStaticModuleState()->m_hCurrentInstanceHandle);
        if (m_hPdfLib == NULL) {
            CString text;
            text.Format("Die Schnittstellenbibliothek \"%s\" des PDF-Druckertreibers konnte nicht geladen werden.\n"
                        "Sie wird nur aus dem Ordner des Programms oder dem Systemordner geladen.",
                        bibliothek);
            ZvkMessageBox(this, text, CZvkSheet::kPdfCaption, MB_OK | MB_ICONSTOP);
            return 0;
        }
    }
    DriverInitFn init = reinterpret_cast<DriverInitFn>(::GetProcAddress(m_hPdfLib, "DriverInit"));
    if (init == NULL) {
        SystemFehler(this);
    } else {
        m_nPdfDriver = (int)init(printer);
        if (m_nPdfDriver != 0)
            return 1;
        ZvkMessageBox(this, "Der Amyuni PDF Druckertreiber konnte nicht initialisiert werden!", CZvkSheet::kPdfCaption,
                      MB_OK | MB_ICONSTOP);
    }
    ::FreeLibrary(m_hPdfLib);
    m_hPdfLib = NULL;
    return 0;
}

int CZvkSheet::SetAmyuniPdfFile(CString& file)
{
    if (m_hPdfLib == NULL || m_nPdfDriver == 0)
        return 1;
    SetDefaultFileNameFn name = reinterpret_cast<SetDefaultFileNameFn>(::GetProcAddress(m_hPdfLib, "SetDefaultFileName"));
    SetFileNameOptionsFn optionen = reinterpret_cast<SetFileNameOptionsFn>(::GetProcAddress(m_hPdfLib, "SetFileNameOptions"));
    if (name == NULL || optionen == NULL) {
        SystemFehler(this);
        return 0;
    }
    name(m_nPdfDriver, file);
    optionen(m_nPdfDriver, kDateiOptionen);
    return 1;
}

void CZvkSheet::TermAmyuniPdfPrn()
{
    if (m_nPdfDriver != 0 && m_hPdfLib != NULL) {
        DriverEndFn ende = reinterpret_cast<DriverEndFn>(::GetProcAddress(m_hPdfLib, "DriverEnd"));
        if (ende != NULL)
            ende(m_nPdfDriver);
        else
            SystemFehler(this);
    }
    m_nPdfDriver = 0;
    if (m_hPdfLib != NULL)
        ::FreeLibrary(m_hPdfLib);
    m_hPdfLib = NULL;
}

void CZvkSheet::SchliessePdfMeldung()
{
    if (m_hPdfNotify != INVALID_HANDLE_VALUE && m_hPdfNotify != NULL)
        ::FindCloseChangeNotification(m_hPdfNotify);
    m_hPdfNotify = INVALID_HANDLE_VALUE;
}

namespace {

// The file is there with content written after `vorher` (a zero time: it did not exist).
bool DateiGeschrieben(const CString& datei, const FILETIME& vorher)
{
    WIN32_FILE_ATTRIBUTE_DATA daten;
    if (!::GetFileAttributesExA(datei, GetFileExInfoStandard, &daten))
        return false;
    if (daten.nFileSizeHigh == 0 && daten.nFileSizeLow == 0)
        return false;
    return ::CompareFileTime(&daten.ftLastWriteTime, &vorher) != 0;
}

void PumpeNachrichten()
{
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

} // namespace

// Waits, with messages pumped, until the driver has written the file or the bound has passed;
// the folder's change notification wakes the wait, a short tick covers changes it misses.
void CZvkSheet::WarteAufPdfDatei(const CString& datei, const FILETIME& vorher)
{
    const DWORD tick = 250, start = ::GetTickCount();
    bool fertig = DateiGeschrieben(datei, vorher);
    while (!fertig && ::GetTickCount() - start < m_nPdfWartezeit) {
        const DWORD anzahl = m_hPdfNotify != INVALID_HANDLE_VALUE ? 1 : 0;
        DWORD grund = ::MsgWaitForMultipleObjects(anzahl, &m_hPdfNotify, FALSE, tick, QS_ALLINPUT);
        if (anzahl == 1 && grund == WAIT_OBJECT_0)
            ::FindNextChangeNotification(m_hPdfNotify);
        PumpeNachrichten();
        fertig = DateiGeschrieben(datei, vorher);
    }
    SchliessePdfMeldung();
    if (fertig)
        return;
    CString text;
    text.Format("Die PDF-Datei \"%s\" wurde nicht innerhalb von %lu Sekunden erstellt.\n"
                "Bitte pr\xFC" "fen Sie den PDF-Druckertreiber und drucken Sie den Zahlungsvorschlag erneut.",
                (const char*)datei, (unsigned long)(m_nPdfWartezeit / 1000));
    ZvkMessageBox(this, text, CZvkSheet::kPdfCaption, MB_OK | MB_ICONSTOP);
}
