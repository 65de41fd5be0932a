#pragma once
// CQvAboutBoxHelper: what the about box needs, for hosts to use without it: values below
// HKEY_LOCAL_MACHINE, the auxiliary programs registered below the maker's "Gemeinsame Dateien"
// key (the event viewer, the remote support), the header title with year and version, and the
// one-line description of the operating system.
#include "framework.h"
#include "qvtool_export.h"

#include <string>

class QVTOOL_API CQvAboutBoxHelper {
public:
    // Starts the event viewer at viewerPath with the parameters; an empty path starts the
    // registered viewer.
    static void StartTulvane(const CString& parameters, const CString& viewerPath);
    // Starts the registered event viewer.
    static void StartTulvane(const CString& parameters);
    static void StartTulvane();
    // Starts the registered remote-support program.
    static void StartDarOdidav();
    // appName, " <year>" and " V <version>" from the values "Jahr", "ProductCode" (through the
    // Windows Installer) or "Version" of hklmKey; longForm gives all four parts.
    static CString GetHeaderTitle(const CString& appName, const CString& hklmKey, bool longForm);
    static std::string GetMachineOS();

    // The program path (trimmed) in quotes when it has blanks and is not quoted yet, so that it
    // is never split into a shorter program and arguments, whether the file exists or not.
    static CString QuoteProgramPath(const CString& path);
    // ShellExecute "open" of the program with the parameters; an empty path starts nothing.
    static void OpenProgram(const CString& path, const char* parameters);

private:
    static CString GetHKLMRegValue(const char* key, const char* valueName);
    static void CallExeFromRegKeyValue(const char* key, const char* valueName, const char* parameters);
};
