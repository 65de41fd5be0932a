#pragma once
// Stand-in for a printer: a PostScript printer of Wine's own driver on the port "FILE:",
// installed once per prefix, and the device blocks a print dialog would hand over for it.
// Pages go into the file that the device-names block names as its output.
#include <windows.h>
#include <string>

class FilePrinter {
public:
    static const char* Name();
    // The second printer, "Quorvel PDF-Datei": the same PostScript printer under the driver name
    // "Amyuni PDF Converter", so that the payment proposal takes it for a PDF printer.
    static const char* PdfName();
    // Installs the printer unless it is there; false with a reason when that fails. Reserves
    // the printers first (below).
    static bool Install(std::string* error = nullptr);
    // Wine's spooler and PostScript driver run inside each process and share the prefix's
    // files: the driver opens a printer's PPD file exclusively while it reads it (at the
    // printer's first use in a process, so a second process fails to create a device context
    // or get a device mode then), and each process numbers its print jobs from 1 and spools
    // them under the same file names (so jobs of two processes overwrite and delete each
    // other's spool files). A process that prints therefore takes the prefix's printers for the
    // rest of its life: the first call waits (at most two minutes) until no other process has
    // them; they are free again when the process ends.
    static void Reserve();
    // Moveable blocks (free with GlobalFree): device names with the driver "winspool", the
    // printer (this one unless named) and `output` as the output; the printer's default device
    // mode.
    static HGLOBAL DevNames(const std::string& output);
    static HGLOBAL DevNames(const std::string& printer, const std::string& output);
    static HGLOBAL DevMode();
    // The Unix path of a Windows path, for ports that name one ("" when Wine cannot tell).
    static std::string UnixPath(const std::string& path);
    // An information context of the printer (delete with DeleteDC).
    static HDC InfoContext();
    // The print jobs of the printer that this process began and neither ended nor aborted
    // (Wine's spooler numbers a process's jobs from 1 and keeps them until they are ended).
    static int OpenJobs(const std::string& printer = Name());
};

// A printer of the same driver on a port of its own, as Wine's spooler knows them besides
// "FILE:": a Unix path ("/...") or a command that takes the document on its input ("|...").
// Installed by the constructor (after the file printer), deleted by the destructor. Given a
// driver name, the printer's driver is the same PostScript driver installed under that name.
class PortPrinter {
public:
    PortPrinter(const std::string& name, const std::string& port, const std::string& driver = std::string());
    ~PortPrinter();
    PortPrinter(const PortPrinter&) = delete;
    PortPrinter& operator=(const PortPrinter&) = delete;
    // False with the reason when the printer could not be installed.
    bool Ready(std::string* error = nullptr) const;
    // Device names as the print dialog hands them over for this printer: its port as output.
    HGLOBAL DevNames() const;

private:
    std::string m_name;
    std::string m_port;
    std::string m_error;
};
