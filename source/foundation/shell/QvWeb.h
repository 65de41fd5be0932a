#pragma once
// CQvWeb: the menu handler whose entries are web addresses or documents. A chosen entry's
// variables are resolved, an internet connection through the T-Online access program is
// made sure of where the user uses one, and the address is opened with the system's
// default program.
#include "foundation/shell/RegMenuHandler.h"

class QVTOOL_API CQvWeb : public CRegMenuHandler {
public:
    explicit CQvWeb(HWND hWnd);
    virtual ~CQvWeb();

    void SetHandleTOnline(int bHandle) { m_bHandleTOnline = bHandle; }
    // Opens the address as a chosen entry would; 0 when it was opened, else 1.
    int CallWebURL(const char* address);

    // Makes sure that a browser can be reached: 1 a browser runs, 0 no T-Online access in
    // use, -1 the access program runs without a browser or no browser appeared, -2 the access
    // program could not be started, -3 a start is under way already.
    static int StartupInternet();
    // The first top-level window whose title contains text (case-sensitive), or NULL.
    static HWND FindTopLevelWindow(const char* text);
    static HWND FindTOnline();
    static HWND FindBrowser();

    // 1 while StartupInternet waits for the browser.
    static int s_fInStartupInternet;

protected:
    virtual int HandleMenuCommand(UINT id, int index, const char* caption, const char* command);
    // Beeps and tells the user to start the browser and open the address by hand.
    virtual int ShowErrorMsg(UINT nType, const char* address);

    HWND m_hWndOwner;
    int m_bHandleTOnline;
};
