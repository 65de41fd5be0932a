// The libraries' own dialog templates create their controls in a host that registered none
// of the libraries' window classes, or registered them only for its own instance.
#include <gtest/gtest.h>
#include <string>
#include "DialogDriver.h"
#include "KeyTyper.h"
#include <cstring>
#include <functional>
#include "controls/QvModuleClasses.h"
#include "controls/buttons/BmpTextButton.h"
#include "grid/sheet/QorSheet.h"
#include "controls/calendar/KalenderDlg.h"
#include "controls/edit/QorDateCombo.h"
#include "foundation/app/QvToolLib.h"
#include "../../../../resources/QvTool/calendar_ids.h"
#include "../../../../resources/QvTool/resource.h"
#include "../../../../resources/Remitto/resource.h"
#include "../../../../resources/Remitto/wizard_ids.h"

namespace {
// Every class the libraries' templates may name.
const char* const kClasses[] = {"QorFloat", "QorFloat32", "QorInt",    "QorInt32",    "QorDatum",  "QorDatum32",
                                "QorTime",  "QorTime32",  "QorPic",    "QorPic32",    "QorBmpBttn", "QorSelBtn",
                                "QorSelBtn32", "QorCurBtn", "QorCurBtn32", "QorSheet", "QvRoundCorner"};

// The payment module, loaded as a host loads it (nothing of it is linked here).
HMODULE Remitto()
{
    // The static local runs LoadLibraryA once, on the first call, so every test shares one handle.
    // Nothing here frees it, so the module and its class registrations stay for the whole process.
    // The result is NULL if loading failed, which is why tests that depend on it assert on it
    // first.
    static HMODULE s_remitto = ::LoadLibraryA("Remitto.dll");
    return s_remitto;
}

std::string ClassOf(HWND hwnd)
{
    // The buffer starts empty, so a call that writes nothing (for example, for a NULL handle from
    // a missing dialog item) gives "" and the class comparison fails with a readable value. Names
    // longer than 63 characters are cut.
    char name[64] = "";
    ::GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// Whether the class procedure attached an object of the control's kind to the window.
bool HasObject(HWND hwnd, const char* kind)
{
    // FromHandlePermanent finds only objects that were attached to the window, never temporary
    // wrappers. For a plain control it gives NULL, the dynamic_cast of NULL is NULL, and the
    // answer is false. Any kind other than "edit" or "button" is checked as a sheet.
    CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
    if (strcmp(kind, "edit") == 0)
        return dynamic_cast<CQorEdit*>(pWnd) != NULL;
    if (strcmp(kind, "button") == 0)
        return dynamic_cast<CBmpTextButton*>(pWnd) != NULL;
    return dynamic_cast<CQorSheet*>(pWnd) != NULL;
}

// This procedure returns TRUE only for WM_INITDIALOG, which lets the default focus be set. Every
// other message gets FALSE and default handling, so the controls come from the template alone,
// with no code of the test's own.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

// A visible top-level window of the host for templates and fields.
class HostWindow {
public:
    // STATIC is a system class, so the host window needs no class of its own. It is created with
    // the executable's instance, the same instance the tests later check holds no library classes.
    HostWindow()
        : m_hwnd(::CreateWindowExA(0, "STATIC", "Wirt", WS_POPUP | WS_VISIBLE, 50, 50, 700, 500, NULL, NULL,
                                   ::GetModuleHandleA(NULL), NULL))
    {
    }
    ~HostWindow() { ::DestroyWindow(m_hwnd); }
    HWND hwnd() const { return m_hwnd; }

private:
    HWND m_hwnd;
};
}

// GetClassInfoA finds a class only for the instance it was registered with, or for any instance if
// it was registered with CS_GLOBALCLASS. The host check therefore fails both when a library
// registered a class for the executable and when it registered it globally.
TEST(ModuleClasses, EachLibraryRegistersEveryClassForItselfAndNothingForTheHost)
{
    ASSERT_TRUE(Remitto() != NULL);
    const struct { const char* name; HMODULE module; } modules[] = {{"QvTool", GetQvToolDll()}, {"Remitto", Remitto()}};
    WNDCLASSA wc;
    for (const char* cls : kClasses) {
        for (const auto& m : modules)
            EXPECT_TRUE(::GetClassInfoA(m.module, cls, &wc)) << m.name << ": " << cls;
        EXPECT_FALSE(::GetClassInfoA(::GetModuleHandleA(NULL), cls, &wc)) << "host: " << cls;
    }
}

TEST(ModuleClasses, RemittoTemplatesCreateTheirControlsInAHostThatRegisteredNothing)
{
    HostWindow host;
    const struct { UINT dialog; int control; const char* cls; const char* object; } cases[] = {
        {IDD_ZVK_SHEET, 57670, "QorBmpBttn", "button"},
        {IDD_ZVK_ZIEL, IDC_ZVK_ZIEL_BILD, "QorBmpBttn", "button"},
        {IDD_ZVK_ZIEL, IDC_ZVK_ZIEL_JAHR, "QorInt", "edit"},
        {IDD_ZVK_ZIEL, IDC_ZVK_ZIEL_VON, "QorDatum", "edit"},
        {IDD_ZVK_ZIEL, IDC_ZVK_ZIEL_BIS, "QorDatum", "edit"},
    };
    for (const auto& c : cases) {
        // CreateDialogParamA creates each control of the template with the instance passed here.
        // The control class names are therefore resolved against the payment module's
        // registrations, while the executable has none.
        HWND dialog = ::CreateDialogParamA(Remitto(), MAKEINTRESOURCEA(c.dialog), host.hwnd(), PlainDialogProc, 0);
        // ASSERT ends the test at the first template that cannot be opened, because every later
        // step would only repeat the failure on a NULL dialog.
        ASSERT_TRUE(dialog != NULL) << c.dialog;
        HWND control = ::GetDlgItem(dialog, c.control);
        EXPECT_EQ(c.cls, ClassOf(control)) << c.dialog << "/" << c.control;
        EXPECT_TRUE(HasObject(control, c.object)) << c.dialog << "/" << c.control;
        ::DestroyWindow(dialog);
    }
}

// A framework dialog created modeless from a module's template (as the wizard sheets create
// themselves and their pages) makes its controls with that module's instance.
TEST(ModuleClasses, AFrameworkDialogFromRemittosTemplateCreatesItsControls)
{
    ASSERT_TRUE(Remitto() != NULL);
    HostWindow host;
    const struct { UINT dialog; int control; const char* cls; const char* object; } cases[] = {
        {IDD_ZVK_SHEET, 57670, "QorBmpBttn", "button"},
        {IDD_ZVK_ZIEL, IDC_ZVK_ZIEL_BILD, "QorBmpBttn", "button"},
        {IDD_ZVK_ZIEL, IDC_ZVK_ZIEL_JAHR, "QorInt", "edit"},
    };
    for (const auto& c : cases) {
        CDialog dialog;
        // Unlike the plain API test, no instance is passed here. CDialog::Create finds the
        // template by id on its own, so this checks which module the framework takes it from and
        // which instance its controls are created with.
        ASSERT_TRUE(dialog.Create(c.dialog, CWnd::FromHandle(host.hwnd()))) << c.dialog;
        HWND control = ::GetDlgItem(dialog.m_hWnd, c.control);
        EXPECT_EQ(c.cls, ClassOf(control)) << c.dialog << "/" << c.control;
        EXPECT_TRUE(HasObject(control, c.object)) << c.dialog << "/" << c.control;
        dialog.DestroyWindow();
    }
}

TEST(ModuleClasses, TheCalendarTemplateOpensInAHostThatRegisteredNothing)
{
    HostWindow host;
    // The same plain procedure is used, but with the tools library's instance and its calendar
    // template.
    HWND dialog = ::CreateDialogParamA(GetQvToolDll(), MAKEINTRESOURCEA(IDD_QV_KALENDER), host.hwnd(),
                                       PlainDialogProc, 0);
    ASSERT_TRUE(dialog != NULL);
    HWND year = ::GetDlgItem(dialog, IDC_QV_KAL_JAHR);
    EXPECT_EQ("QorInt", ClassOf(year));
    EXPECT_TRUE(HasObject(year, "edit"));
    ::DestroyWindow(dialog);
}

// A host that registered the edit classes only for itself, as the sample host does: the field
// menu's "Kalender" opens the calendar, and the day chosen there becomes the value.
TEST(ModuleClasses, TheDateCombosCalendarOpensWhenTheHostRegisteredOnlyForItself)
{
    // The edit classes are registered for the executable's own instance only, and 1 is the success
    // result.
    ASSERT_EQ(1, CQorEdit::RegisterControlClasses(::GetModuleHandleA(NULL)));
    // The current date is fixed so the calendar always opens in the same state. It is reset at the
    // end of the test so later tests are not affected.
    CDate::SetAktDatum(CDate(14, 6, 2026));
    // The range is wide enough to contain the field's value, 5 March 2010.
    CKalenderDlg::SetMinMaxDate(CDate(1, 1, 1900), CDate(31, 12, 2999));
    HostWindow host;
    ::SetForegroundWindow(host.hwnd());
    const struct { const char* how; std::function<void(HWND)> open; } cases[] = {
        {"Kalender", [](HWND field) { ::SendMessageA(field, WM_COMMAND, ID_QV_EDIT_CALENDAR, 0); }},
    };
    for (const auto& c : cases) {
        CQorDateCombo combo;
        ASSERT_EQ(1, combo.Create(WS_VISIBLE | WS_VSCROLL | WS_BORDER | WS_TABSTOP, RECT{20, 20, 160, 42},
                                  CWnd::FromHandle(host.hwnd()), 100));
        combo.SetValue(CDate(5, 3, 2010));
        ::SetFocus(combo.m_hWnd);
        std::string yearClass;
        // The handler runs on the dialog the driver sees. It records the year field's class,
        // presses Right in the focused control, and clicks the accept button. Right moves the
        // chosen day from 5 to 6 March 2010, the value expected afterwards.
        DialogDriver driver({[&](HWND calendar) {
            yearClass = ClassOf(::GetDlgItem(calendar, IDC_QV_KAL_JAHR));
            KeyTyper::PressKey(::GetFocus(), VK_RIGHT);
            Click(calendar, IDC_QV_KAL_UEBERNEHMEN);
        }});
        // SendMessageA returns only after the command handler finishes, so the driver's handler
        // must close the calendar first. After that, exactly one dialog must have been seen.
        c.open(combo.m_hWnd);
        EXPECT_EQ(1u, driver.DialogsSeen()) << c.how;
        EXPECT_EQ("QorInt", yearClass) << c.how;
        CDate value;
        combo.GetValue(&value, 0);
        EXPECT_TRUE(value == CDate(6, 3, 2010)) << c.how;
        combo.DestroyWindow();
    }
    CDate::SetAktDatum(CDate());
}

TEST(ModuleClasses, UnregisteringTakesBackEveryClassOfTheInstance)
{
    HINSTANCE host = ::GetModuleHandleA(NULL);
    // Registering all module classes for the executable and then unregistering them must leave
    // none of the listed classes for it. Unregistering is per instance: the payment module's own
    // QorInt stays registered.
    ASSERT_EQ(1, QvRegisterModuleClasses(host));
    QvUnregisterModuleClasses(host);
    WNDCLASSA wc;
    for (const char* cls : kClasses)
        EXPECT_FALSE(::GetClassInfoA(host, cls, &wc)) << cls;
    EXPECT_TRUE(::GetClassInfoA(Remitto(), "QorInt", &wc)) << "other instances keep theirs";
}
