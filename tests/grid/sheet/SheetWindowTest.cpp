// Creating the grid's window with Create, binding a dialog template's "QorSheet" window with
// SubclassDlgItem, registering the window class, and the commands the grid passes on.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "MessageBoxCatcher.h"
#include "SheetResources.h"
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetClass.h"

namespace {
// One WM_COMMAND as the host window received it, kept so a test can check that the grid passed
// wParam and lParam on unchanged.
struct Command {
    WPARAM wParam;
    LPARAM lParam;
};
// Global because HostProc is a plain window procedure with no object to hold it; SetUp clears it
// after the host exists, so messages sent while the window is created do not count.
std::vector<Command> g_commands;

// Records each WM_COMMAND and then hands every message, recorded or not, to DefWindowProcA so the
// host still behaves as an ordinary window.
LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        g_commands.push_back({wParam, lParam});
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

// A visible top-level window that records the WM_COMMAND messages it gets.
class SheetHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = ::GetModuleHandleA(NULL);
        wc.lpszClassName = "SheetTestHost";
        ::RegisterClassA(&wc);
        // The RegisterClassA result is not checked: from the second test on, the class already
        // exists and registration fails, but the window is still created from the class registered
        // first.
        host = ::CreateWindowExA(0, "SheetTestHost", "Gastgeber", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300,
                                 NULL, NULL, wc.hInstance, NULL);
        ASSERT_TRUE(host != NULL);
        g_commands.clear();
    }
    void TearDown() override { ::DestroyWindow(host); }
    // Wraps the host's handle so it can be passed to MFC calls that take a CWnd* parent.
    CWnd* Parent() { return CWnd::FromHandle(host); }
    HWND host = NULL;
};

class SheetDialog : public CDialog {
public:
    SheetDialog() : CDialog(IDD_SHEET_DIALOG, NULL) {}
};

class TemplateSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration has to come before dlg.Create, because the template contains a QorSheet
        // control and the dialog cannot create a child of a class that is not registered.
        ASSERT_EQ(1, CQorSheet::bRegisterControlClass(::GetModuleHandleA(NULL)));
        ASSERT_TRUE(dlg.Create(IDD_SHEET_DIALOG));
        dlg.ShowWindow(SW_SHOW);
    }
    void TearDown() override { dlg.DestroyWindow(); }
    // Looks the handle up again on each call, so it stays correct after SubclassDlgItem and reads
    // NULL once the dialog is gone.
    HWND Item() { return ::GetDlgItem(dlg.m_hWnd, IDC_SHEET); }
    SheetDialog dlg;
};

LOGFONT FontOf(HFONT font)
{
    // Zero-initialised, so a failed GetObjectA returns an empty LOGFONT and the comparisons fail
    // rather than read garbage.
    LOGFONT lf = {};
    ::GetObjectA(font, sizeof lf, &lf);
    return lf;
}
}

TEST_F(SheetHost, CreateMakesAChildWithItsIdAndClassStyles)
{
    CQorSheet sheet;
    ASSERT_EQ(1, sheet.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 205, 105), Parent(), 77));
    EXPECT_EQ(77, ::GetDlgCtrlID(sheet.m_hWnd));
    EXPECT_EQ(host, ::GetParent(sheet.m_hWnd));
    UINT style = (UINT)::GetClassLongA(sheet.m_hWnd, GCL_STYLE);
    EXPECT_EQ((UINT)(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), style & (CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
    // For class brushes, Win32 uses a system colour index plus one, so COLOR_BTNFACE + 1 means the
    // button-face colour.
    EXPECT_EQ((ULONG_PTR)(COLOR_BTNFACE + 1), (ULONG_PTR)::GetClassLongPtrA(sheet.m_hWnd, GCLP_HBRBACKGROUND));
    EXPECT_EQ(NULL, ::GetClassLongPtrA(sheet.m_hWnd, GCLP_HCURSOR));
    EXPECT_EQ(0, ::GetWindowTextLengthA(sheet.m_hWnd));
    EXPECT_TRUE(::IsWindowVisible(sheet.m_hWnd));
    // Create is expected to enter the sheet object itself in MFC's permanent handle map, not a
    // temporary wrapper.
    EXPECT_EQ(&sheet, CWnd::FromHandlePermanent(sheet.m_hWnd));
}

TEST_F(SheetHost, APopupGridHasNoControlId)
{
    CQorSheet sheet;
    ASSERT_EQ(1, sheet.Create(WS_POPUP, CRect(0, 0, 100, 100), Parent(), 77));
    // For a WS_POPUP window the Win32 menu parameter is a menu handle and not a control id, so the
    // test expects the 77 that was passed in not to become the window's id.
    EXPECT_EQ(0, ::GetWindowLongA(sheet.m_hWnd, GWL_ID));
}

TEST_F(SheetHost, ChangesOfChildrenMarkTheGridModifiedAndReachTheParent)
{
    CQorSheet sheet;
    ASSERT_EQ(1, sheet.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 205, 105), Parent(), 77));
    EXPECT_EQ(0, sheet.IsModified());
    HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, sheet.m_hWnd, (HMENU)5, NULL, NULL);
    ASSERT_TRUE(edit != NULL);
    ::SendMessageA(sheet.m_hWnd, WM_COMMAND, MAKEWPARAM(5, BN_CLICKED), (LPARAM)edit);
    // The BN_CLICKED sent just above from the child is expected neither to reach the host nor to
    // mark the grid modified.
    EXPECT_TRUE(g_commands.empty());
    EXPECT_EQ(0, sheet.IsModified());
    ::SetWindowTextA(edit, "12");
    // SetWindowTextA on an edit control sends EN_CHANGE to its parent, the grid; the grid is
    // expected to pass it to the host with wParam and lParam unchanged and to set its modified
    // flag.
    ASSERT_EQ(1u, g_commands.size());
    EXPECT_EQ(MAKEWPARAM(5, EN_CHANGE), g_commands[0].wParam);
    EXPECT_EQ((LPARAM)edit, g_commands[0].lParam);
    EXPECT_EQ(1, sheet.IsModified());
    ::SendMessageA(sheet.m_hWnd, WM_COMMAND, MAKEWPARAM(5, 1), (LPARAM)edit);
    // A notification code of 1 is passed on as well, bringing the recorded count to two.
    EXPECT_EQ(2u, g_commands.size());
    sheet.SetModified(0);
    EXPECT_EQ(0, sheet.IsModified());
}

TEST_F(SheetHost, StoreWorksTheSameWithAWindow)
{
    CQorSheet sheet;
    ASSERT_EQ(1, sheet.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 205, 105), Parent(), 77));
    // Worked through: 100 rows; inserting 5 at row 1 moves old row 100 to 105, and deleting 10
    // rows from row 50 brings it to 95, which is why row 95 still holds the 3 written through the
    // wildcard.
    sheet.vSetMaxColRow(3, 100);
    sheet.vSetStringData(-2, 0, "Kopf");
    sheet.vSetLongData(-2, -2, 3);
    sheet.vInsertRows(1, 5);
    sheet.vDeleteRows(50, 10);
    ::UpdateWindow(sheet.m_hWnd);
    EXPECT_EQ(95, sheet.lGetMaxRow());
    long value = 0;
    EXPECT_EQ(1, sheet.bGetLongData(3, 95, value));
    EXPECT_EQ(3, value);
    // Row 5 is one of the five inserted rows, which are expected to have no value.
    EXPECT_EQ(0, sheet.bGetLongData(3, 5, value));
    sheet.vResetAll();
    EXPECT_EQ(1, sheet.lGetMaxRow());
}

TEST_F(TemplateSheet, TheClassMakesAnObjectThatTheHostsMemberReplaces)
{
    // Creating the dialog made a window of the registered class, and the class's own code attached
    // a CQorSheetExport to it before any test code ran.
    CQorSheetExport* made = dynamic_cast<CQorSheetExport*>(CWnd::FromHandlePermanent(Item()));
    ASSERT_TRUE(made != NULL);
    CQorSheet sheet;
    // Subclassing replaces that object in the permanent map, so from here on the host's member
    // handles the window's messages.
    ASSERT_EQ(1, sheet.SubclassDlgItem(IDC_SHEET, &dlg));
    EXPECT_EQ(&sheet, CWnd::FromHandlePermanent(Item()));
    EXPECT_EQ(Item(), sheet.m_hWnd);
    LOGFONT dialogFont = FontOf((HFONT)dlg.SendMessage(WM_GETFONT));
    // The grid is enlarged first so that cell (2, 3) exists before its format is read.
    sheet.vSetMaxColRow(2, 3);
    QGS_CELLFORMAT format;
    sheet.vGetFormat(2, 3, &format);
    ASSERT_TRUE(format.hFont != NULL);
    LOGFONT cellFont = FontOf(format.hFont);
    EXPECT_STREQ(dialogFont.lfFaceName, cellFont.lfFaceName);
    EXPECT_EQ(dialogFont.lfHeight, cellFont.lfHeight);
    // Face and height are expected to come from the dialog's font, but the weight is expected to
    // be 200, the grid's own default, and not the dialog's.
    EXPECT_EQ(200, cellFont.lfWeight);
    sheet.vSetLongData(2, 2, 9);
    ::UpdateWindow(sheet.m_hWnd);
    long value = 0;
    EXPECT_EQ(1, sheet.bGetLongData(2, 2, value));
    dlg.DestroyWindow();
    // Destroying the dialog destroys its child as well, and the sheet object is expected to let go
    // of the handle.
    EXPECT_EQ(NULL, sheet.m_hWnd);
}

TEST_F(TemplateSheet, SubclassDlgItemNeedsAParentWithThatChild)
{
    CQorSheet sheet;
    // A NULL parent and an id the template does not contain (4711) both fail and leave the object
    // with no window.
    EXPECT_EQ(0, sheet.SubclassDlgItem(IDC_SHEET, NULL));
    EXPECT_EQ(0, sheet.SubclassDlgItem(4711, &dlg));
    EXPECT_EQ(NULL, sheet.m_hWnd);
}

TEST_F(TemplateSheet, RegisteringTwiceLeavesTheClassAlone)
{
    // A second registration also returns 1, and the class keeps the styles and zero extra bytes it
    // was registered with first.
    EXPECT_EQ(1, CQorSheet::bRegisterControlClass(::GetModuleHandleA(NULL)));
    WNDCLASSA wc;
    ASSERT_TRUE(::GetClassInfoA(::GetModuleHandleA(NULL), "QorSheet", &wc));
    EXPECT_EQ((UINT)(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), wc.style);
    EXPECT_EQ(0, wc.cbClsExtra);
    EXPECT_EQ(0, wc.cbWndExtra);
    // Registration also registers the QvRoundCorner class for the same instance.
    EXPECT_TRUE(::GetClassInfoA(::GetModuleHandleA(NULL), "QvRoundCorner", &wc));
    // Win32 refuses to unregister a class while a window of it exists, and the dialog's item is
    // still open here, so 0 is expected.
    EXPECT_EQ(0, CQorSheet::UnregisterWindowClass());
}

namespace {
// Has the signature of RegisterClassA and fails the way it does, returning 0 with a last error
// set, without registering anything.
ATOM WINAPI RefuseRegistration(const WNDCLASSA*)
{
    ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
}
}

// A class the system refuses to register: the grid says so in its error box and reports the
// failure to its caller.
TEST(SheetClass, AFailedRegistrationIsReportedAsFailure)
{
    // An instance no other test registers the class for.
    HINSTANCE instance = ::GetModuleHandleA("kernel32.dll");
    int result;
    std::vector<CaughtBox> boxes;
    {
        MessageBoxCatcher catcher(IDOK);
        result = QorSheetClass::Register(instance, &RefuseRegistration);
        // The caught boxes are copied out while the catcher is still in scope.
        boxes = catcher.Boxes();
    }
    EXPECT_EQ(0, result);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Fensterklasse <QorSheet> konnte nicht registriert werden.", boxes[0].text);
    EXPECT_EQ("Fehler beim Registrieren eines Objektes", boxes[0].caption);
    WNDCLASSA wc;
    EXPECT_FALSE(::GetClassInfoA(instance, "QorSheet", &wc));
    // The failed attempt leaves nothing behind, so the real RegisterClassA then succeeds for the
    // same instance.
    EXPECT_EQ(1, QorSheetClass::Register(instance, &::RegisterClassA));
    EXPECT_TRUE(::GetClassInfoA(instance, "QorSheet", &wc));
}
