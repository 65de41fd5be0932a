#pragma once
// The test host of the base dialog: an application object derived from CQVAppBase, a hidden
// main window that answers UWM_HOST_PALETTE and records what it is sent, and registry and
// INI readers for checks.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"

#include <string>
#include <vector>

class CDialogTestApp : public CQVAppBase {
public:
    // Routes the profile to the framework's INI functions with the given file.
    void UseIniProfile(const std::string& iniFile);
};

extern CDialogTestApp theApp;

// The host's main window.
class CHostMainWnd : public CWnd {
public:
    struct PaletteRequest {
        WPARAM wParam;
        LPARAM lParam;
    };

    // Creates the hidden window and makes it the application's main window.
    void CreateHost();
    void Answer(CPalette* palette) { m_answer = palette; }
    const std::vector<PaletteRequest>& Requests() const { return m_requests; }

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    CPalette* m_answer = nullptr;
    std::vector<PaletteRequest> m_requests;
};

std::string RegText(HKEY root, const std::string& key, const std::string& value);
void RegWriteText(HKEY root, const std::string& key, const std::string& value, const std::string& text);
void RegDeleteTree(HKEY root, const std::string& key);
std::string IniText(const std::string& file, const std::string& section, const std::string& key);

// A profile name unique to the running test and process.
std::string UniqueProfileName();
// MessageBoxCatcher answers every "#32770" window that becomes active, and so also a
// dialog re-activated when a message box above it closes; this marks the dialog as
// already answered so that only the message box is caught.
void ShieldFromCatcher(HWND dialog);
// Processes the thread's pending messages.
void PumpMessages();
