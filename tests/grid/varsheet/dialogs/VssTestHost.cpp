// Test host of the configurable sheet's dialogs.
#include "VssTestHost.h"
#include "FrameworkHost.h"
#include "KeyTyper.h"
#include "controls/edit/QorEdit.h"
#include "grid/sheet/QorSheet.h"
#include "resource.h"

#include <gtest/gtest.h>

const char kVssCompany[] = "QvVssTest";
const char kVssApp[] = "VssDialogTest";

namespace {
CWinApp theApp(kVssApp);

void StartHost()
{
    theApp.SetRegistryKey(kVssCompany);
    ASSERT_EQ(1, CQorEdit::RegisterControlClasses(::GetModuleHandleA(NULL)));
    ASSERT_EQ(1, CQorSheet::bRegisterControlClass(::GetModuleHandleA(NULL)));
}

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp, StartHost));

ModalSteps* s_steps = nullptr;
const int kGiveUpTicks = 300;
} // namespace

std::vector<VARSHEET_COLDEF> TestDefinitions()
{
    // name, title, parameter, width, stretch, type, alignment, flags
    const long table[DEF_COUNT][8] = {
        {0, 0, 0, 6, 0, VS_TYPE_LONG, 3, VS_FLAG_TECHNICAL},
        {0, 0, 30, 20, 1, VS_TYPE_TEXT, 1, VS_FLAG_ALWAYS | VS_FLAG_FIXED},
        {0, 0, 2, 10, 0, VS_TYPE_AMOUNT, 3, VS_FLAG_SUM},
        {0, 0, 0, 10, 0, VS_TYPE_DATE, 2, 0},
        {0, 0, 0, 8, 0, VS_TYPE_LONG, 3, 0},
        {0, 0, 0, 10, 0, VS_TYPE_KTONR, 3, 0},
        {0, 0, 0, 4, 0, VS_TYPE_TEXT2, 2, 0},
        {0, 0, 30, 15, 0, VS_TYPE_TEXT, 1, 0},
        {0, 0, 0, 6, 0, VS_TYPE_LONG, 3, VS_FLAG_TECHNICAL},
        {0, 0, 10, 8, 0, VS_TYPE_TEXT, 1, VS_FLAG_NOFIND},
        {0, 0, 0, 4, 0, VS_TYPE_CHECK, 2, VS_FLAG_FIXED},
        {0, 0, 30, 15, 0, VS_TYPE_TEXT2, 1, 0},
    };
    std::vector<VARSHEET_COLDEF> defs(DEF_COUNT);
    for (int n = 0; n < DEF_COUNT; ++n) {
        const long* f = table[n];
        defs[n] = VARSHEET_COLDEF{IDS_VSS_NAME_FIRST + n, IDS_VSS_NAME_FIRST + n, f[2], f[3], f[4], f[5], f[6], f[7]};
    }
    return defs;
}

void PlantBehind(std::vector<VARSHEET_COLDEF>& defs, VARSHEET_COLDEF def)
{
    defs.reserve(defs.size() + 1);
    defs.push_back(def);
    defs.pop_back();
}

std::string DefName(int n)
{
    char text[64] = "";
    ::LoadStringA(::GetModuleHandleA(NULL), IDS_VSS_NAME_FIRST + n, text, sizeof text);
    return text;
}

ModalSteps::ModalSteps(std::function<HWND()> window, std::vector<std::function<void()>> steps)
    : m_window(std::move(window)), m_steps(std::move(steps))
{
    s_steps = this;
    m_timer = ::SetTimer(NULL, 0, 15, &ModalSteps::Tick);
}

ModalSteps::~ModalSteps()
{
    ::KillTimer(NULL, m_timer);
    s_steps = nullptr;
}

void CALLBACK ModalSteps::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    ModalSteps* self = s_steps;
    if (self == nullptr || self->m_busy)
        return;
    HWND window = self->m_window();
    bool shown = window != NULL && ::IsWindowVisible(window);
    if (shown && self->m_next < self->m_steps.size()) {
        self->m_busy = true;
        self->m_steps[self->m_next++]();
        self->m_busy = false;
        return;
    }
    if (++self->m_idle > kGiveUpTicks || (shown && self->m_next == self->m_steps.size() && self->m_idle > 5)) {
        HWND target = window != NULL ? window : ::GetActiveWindow();
        if (target != NULL)
            ::PostMessageA(target, WM_COMMAND, IDCANCEL, 0);
    }
}

HWND Item(HWND dialog, int id)
{
    return ::GetDlgItem(dialog, id);
}

bool Enabled(HWND dialog, int id)
{
    return ::IsWindowEnabled(Item(dialog, id)) != FALSE;
}

bool Visible(HWND dialog, int id)
{
    return ::IsWindowVisible(Item(dialog, id)) != FALSE;
}

bool ClickButton(HWND dialog, int id)
{
    HWND button = Item(dialog, id);
    if (button == NULL || !::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return false;
    ::SendMessageA(button, BM_CLICK, 0, 0);
    return true;
}

void ClickListItem(HWND list, int index, bool twice)
{
    RECT rc;
    ::SendMessageA(list, LB_GETITEMRECT, index, (LPARAM)&rc);
    LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(list, WM_LBUTTONUP, 0, at);
    if (twice) {
        ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::SendMessageA(list, WM_LBUTTONUP, 0, at);
    }
}

std::vector<std::string> ListTexts(HWND list)
{
    std::vector<std::string> texts;
    char text[256];
    int count = (int)::SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        ::SendMessageA(list, LB_GETTEXT, i, (LPARAM)text);
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> ComboTexts(HWND combo)
{
    std::vector<std::string> texts;
    char text[256];
    int count = (int)::SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        ::SendMessageA(combo, CB_GETLBTEXT, i, (LPARAM)text);
        texts.push_back(text);
    }
    return texts;
}

std::string Text(HWND window)
{
    char text[512] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

void ChooseComboItem(HWND dialog, int id, int index)
{
    HWND combo = Item(dialog, id);
    ::SendMessageA(combo, CB_SETCURSEL, index, 0);
    ::SendMessageA(::GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)combo);
}

void TypeInto(HWND dialog, int id, const std::string& text)
{
    HWND edit = Item(dialog, id);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    ::SendMessageA(edit, WM_KEYDOWN, VK_DELETE, 0);
    ::SendMessageA(edit, WM_KEYUP, VK_DELETE, 0);
    KeyTyper::TypeText(edit, text);
}

std::string ProfileValue(const std::string& section, const std::string& name)
{
    std::string key = std::string("Software\\") + kVssCompany + "\\" + kVssApp + "\\" + section;
    char value[256] = "";
    DWORD size = sizeof value;
    DWORD type = 0;
    HKEY hKey;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return "<none>";
    LONG rc = ::RegQueryValueExA(hKey, name.c_str(), NULL, &type, (BYTE*)value, &size);
    ::RegCloseKey(hKey);
    return rc == ERROR_SUCCESS && type == REG_SZ ? std::string(value) : "<none>";
}

void DeleteProfileSection(const std::string& section)
{
    std::string key = std::string("Software\\") + kVssCompany + "\\" + kVssApp + "\\" + section;
    ::RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str());
}
