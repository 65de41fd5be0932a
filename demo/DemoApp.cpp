// Sample host: derives its application object from the application base, as hosts do,
// and runs the walk-through from InitInstance.
#include "DemoApp.h"
#include "QvUISettingsApi.h"
#include "controls/edit/QorEdit.h"
#include "grid/sheet/QorSheet.h"

#include <cstdio>

// The framework's AfxWinMain, called from main below, drives InitInstance and ExitInstance on this
// global object, so it has to exist at namespace scope before main runs.
CDemoApp theApp;

// m_nResult starts at 0, so the exit code is 0 unless a mode or the walk-through sets it.
CDemoApp::CDemoApp() : m_bInteractive(false), m_nResult(0)
{
}

BOOL CDemoApp::InitInstance()
{
    // The base part runs first, before the profile, COM and the UI library are set up.
    CQVAppBase::InitInstance();
    // This is a case-sensitive substring search over the whole command line, program path
    // included. Every step of the walk-through is handed this flag.
    m_bInteractive = strstr(m_lpCmdLine, "/interaktiv") != NULL;
    SetProfileName("Quorvel", "Beispiel-Host", QV_STORE_USER);
    ::CoInitialize(NULL);
    // COM is initialised first and the UI library after it. ExitInstance undoes them in the
    // reverse order.
    Quorvel_UI_Init(NULL);
    // The window classes the host's dialog templates name.
    CQorEdit::RegisterControlClasses(AfxGetInstanceHandle());
    // These classes must be registered before any step opens a dialog, because the host's
    // templates create these controls by class name.
    CQorSheet::bRegisterControlClass(AfxGetInstanceHandle());
    DemoRegisterButtonClasses();

    // Picture mode replaces the walk-through. The folder is all the text after "/bilder ", so
    // "demo /bilder C:\out" passes "C:\out".
    if (const char* pictures = strstr(m_lpCmdLine, "/bilder ")) {
        m_nResult = DemoPictures(pictures + strlen("/bilder ")) ? 0 : 1;
        return FALSE;
    }
    // The text right after the switch is passed as the folder. When nothing follows, that is an
    // empty string, not NULL.
    if (const char* road = strstr(m_lpCmdLine, "/zahlungsweg")) {
        m_nResult = DemoZahlungsweg(m_bInteractive, road + strlen("/zahlungsweg")) ? 0 : 1;
        return FALSE;
    }

    // Each step is called before `&& ok`, so a failed step never skips the later ones. ok only
    // collects the results.
    bool ok = DemoModules();
    ok = DemoFoundation(*this) && ok;
    ok = DemoTheme() && ok;
    ok = DemoIdentifiers() && ok;
    ok = DemoPayment() && ok;
    ok = DemoZahlungslauf(m_bInteractive) && ok;
    ok = DemoZahlungsassistent(m_bInteractive) && ok;
    ok = DemoZahlungsweg(m_bInteractive, NULL) && ok;
    ok = DemoDialog(m_bInteractive) && ok;
    ok = DemoRoundCorner(m_bInteractive) && ok;
    ok = DemoWizard(m_bInteractive) && ok;
    ok = DemoMessageBox(m_bInteractive) && ok;
    ok = DemoEdits(m_bInteractive) && ok;
    ok = DemoAssistant(m_bInteractive) && ok;
    ok = DemoButtons(m_bInteractive) && ok;
    ok = DemoProgressBox(m_bInteractive) && ok;
    ok = DemoMemo(m_bInteractive) && ok;
    ok = DemoCritical(m_bInteractive) && ok;
    ok = DemoAbout(m_bInteractive) && ok;
    ok = DemoOnline() && ok;
    ok = DemoBankverbindung(m_bInteractive) && ok;
    ok = DemoFrames(m_bInteractive) && ok;
    ok = DemoForms() && ok;
    ok = DemoExport() && ok;
    ok = DemoVarSheet(m_bInteractive) && ok;
    ok = DemoDragDrop(m_bInteractive) && ok;
    m_nResult = ok ? 0 : 1;
    printf("\n%s\n", ok ? "Alle Schritte erfolgreich." : "Mindestens ein Schritt ist fehlgeschlagen.");
    // The framework then calls ExitInstance, which returns m_nResult.
    return FALSE; // no message loop: the walk-through is done
}

int CDemoApp::ExitInstance()
{
    Quorvel_UI_Cleanup();
    ::CoUninitialize();
    CQVAppBase::ExitInstance();
    // This value becomes AfxWinMain's return value and so the process exit code.
    return m_nResult;
}

int main()
{
    // Unbuffered output makes each step's report appear at once, in step with the dialogs that
    // open and close.
    setvbuf(stdout, NULL, _IONBF, 0);
    // The full ANSI command line is passed on and ends up in m_lpCmdLine.
    return AfxWinMain(::GetModuleHandleA(NULL), NULL, ::GetCommandLineA(), SW_SHOWNORMAL);
}
