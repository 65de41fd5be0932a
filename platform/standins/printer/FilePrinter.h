#pragma once
// Stand-in for a printer: a PostScript printer of Wine's own driver on the port "FILE:",
// installed once per prefix, and the device blocks a print dialog would hand over for it.
// Pages go into the file that the device-names block names as its output.
#include <windows.h>
#include <string>

class FilePrinter {
public:
    static const char* Name();
    // Installs the printer unless it is there; false with a reason when that fails.
    static bool Install(std::string* error = nullptr);
    // Moveable blocks (free with GlobalFree): device names with the driver "winspool", the
    // printer and `output` as the output; the printer's default device mode.
    static HGLOBAL DevNames(const std::string& output);
    static HGLOBAL DevMode();
    // An information context of the printer (delete with DeleteDC).
    static HDC InfoContext();
};
