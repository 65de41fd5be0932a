// Runs the machine's Ghostscript (a Unix program, started through Wine) with its text device.
#include "PostScriptText.h"
#include "FilePrinter.h"
#include "TextLines.h"

#include <windows.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Ghostscript as tools/setup.sh installs it, started through the Unix shell that Wine reaches on
// its drive of the Unix root. Wine hands out no handle of a Unix process, so the shell leaves
// Ghostscript's exit code in a file of its own once it is done, and that file is awaited.
const char kShell[] = "Z:\\bin\\sh";
const char kGhostscript[] = "/usr/bin/gs";
const DWORD kWaitMs = 60000;

bool Fail(std::string* error, const std::string& reason)
{
    if (error != nullptr)
        *error = reason;
    return false;
}

std::string ReadFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Quoted(const std::string& unixPath)
{
    return "'" + unixPath + "'";
}

bool RunGhostscript(const std::string& input, const std::string& output, std::string* error)
{
    if (::GetFileAttributesA(input.c_str()) == INVALID_FILE_ATTRIBUTES)
        return Fail(error, input + " was not printed");
    const std::string done = output + ".rc", messages = output + ".log";
    ::DeleteFileA(done.c_str());
    const std::string von = FilePrinter::UnixPath(input), nach = FilePrinter::UnixPath(output),
                      fertig = FilePrinter::UnixPath(done), meldungen = FilePrinter::UnixPath(messages);
    if (von.empty() || nach.empty() || fertig.empty() || meldungen.empty())
        return Fail(error, "no Unix path for " + input);
    const std::string script = std::string(kGhostscript) + " -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=" +
                               Quoted(nach) + " " + Quoted(von) + " >" + Quoted(meldungen) + " 2>&1; echo $? >" +
                               Quoted(fertig + ".tmp") + "; mv " + Quoted(fertig + ".tmp") + " " + Quoted(fertig);
    std::string command = std::string(kShell) + " -c \"" + script + "\"";
    STARTUPINFOA start = {sizeof start};
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &start, &process))
        return Fail(error, "the shell does not start: error " + std::to_string(::GetLastError()));
    for (HANDLE handle : {process.hThread, process.hProcess})
        if (handle != NULL)
            ::CloseHandle(handle);
    const DWORD start_ = ::GetTickCount();
    while (::GetFileAttributesA(done.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (::GetTickCount() - start_ > kWaitMs)
            return Fail(error, "Ghostscript did not finish within a minute on " + input);
        ::Sleep(50);
    }
    const std::string code = ReadFile(done), log = ReadFile(messages);
    ::DeleteFileA(done.c_str());
    ::DeleteFileA(messages.c_str());
    if (atoi(code.c_str()) != 0)
        return Fail(error, "Ghostscript failed on " + input + " (exit code " + code + "): " + log);
    return true;
}

// Ghostscript writes UTF-8 and reads the printer font's blank as a no-break space and its hyphen
// as a soft hyphen.
std::string ToCodePage1252(const std::string& utf8)
{
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), NULL, 0);
    std::wstring wide(length, L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &wide[0], length);
    for (wchar_t& zeichen : wide)
        if (zeichen == 0xA0)
            zeichen = L' ';
        else if (zeichen == 0xAD)
            zeichen = L'-';
    const int bytes = ::WideCharToMultiByte(1252, 0, wide.data(), (int)wide.size(), NULL, 0, NULL, NULL);
    std::string text(bytes, '\0');
    ::WideCharToMultiByte(1252, 0, wide.data(), (int)wide.size(), &text[0], bytes, NULL, NULL);
    return text;
}

} // namespace

std::vector<std::string> PostScriptText(const std::string& file, std::string* error)
{
    const std::string output = file + ".txt";
    std::vector<std::string> lines;
    if (!RunGhostscript(file, output, error))
        return lines;
    lines = TextLines(ToCodePage1252(ReadFile(output)));
    ::DeleteFileA(output.c_str());
    if (lines.empty())
        Fail(error, "Ghostscript found no text in " + file);
    return lines;
}
