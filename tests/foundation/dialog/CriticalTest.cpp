// The two-threshold dialog on the host's template: thresholds read from and written to the
// current user's registry, the title, and the two statics ordered as the user types.
#include "DialogHost.h"
#include "KeyTyper.h"
#include "resource.h"
#include "controls/edit/QorEdit.h"
#include "frames/dialogs/Critical.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

const UINT WM_RUN_CHECKS = WM_APP + 7;

// The dialog as a host shows it, with the test's checks run inside its modal loop.
class DrivenCritical : public CCritical {
public:
    DrivenCritical(const CString& name, const CString& application) : CCritical(name, application) {}
    std::function<void(DrivenCritical&)> m_checks;

    std::string Text(int id)
    {
        CString text;
        GetDlgItemText(id, text);
        return (const char*)text;
    }
    // Replaces the amount in an edit by typed keys, then lets the posted update run.
    void Type(int id, const std::string& amount)
    {
        HWND edit = ::GetDlgItem(m_hWnd, id);
        ::SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        KeyTyper::PressKey(edit, VK_DELETE);
        KeyTyper::TypeText(edit, amount);
        KeyTyper::PumpMessages();
    }

protected:
    BOOL OnInitDialog() override
    {
        BOOL result = CCritical::OnInitDialog();
        PostMessage(WM_RUN_CHECKS);
        return result;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_RUN_CHECKS) {
            if (m_checks)
                m_checks(*this);
            return 0;
        }
        return CCritical::WindowProc(message, wParam, lParam);
    }
};

class CriticalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, CQorEdit::RegisterControlClasses(::GetModuleHandleA(NULL)));
        m_application = "Schwellentest " + UniqueProfileName();
        m_key = "Software\\Quorvel\\" + m_application;
    }
    void TearDown() override { RegDeleteTree(HKEY_CURRENT_USER, "Software\\Quorvel\\" + m_application); }

    std::string Stored(const std::string& value) { return RegText(HKEY_CURRENT_USER, m_key, value); }
    void Store(const std::string& value, const std::string& text) { RegWriteText(HKEY_CURRENT_USER, m_key, value, text); }
    // Runs the dialog for the value Lager; the checks end it.
    INT_PTR Run(const std::function<void(DrivenCritical&)>& checks)
    {
        DrivenCritical dialog("Lager", m_application.c_str());
        dialog.m_checks = checks;
        return dialog.DoModal();
    }

    std::string m_application;
    std::string m_key;
};

TEST_F(CriticalTest, StoredThresholdsAreShownAndTheStaticsKeepLowerBeforeHigher)
{
    Store("Lager Normal", "80.000000");
    Store("Lager Critical", "95.000000");
    std::string title, lower, higher, normalText, criticalText, swappedLower, swappedHigher;
    double normal = 0, critical = 0;
    INT_PTR result = Run([&](DrivenCritical& d) {
        char caption[128] = "";
        ::GetWindowTextA(d.m_hWnd, caption, sizeof caption);
        title = caption;
        normal = d.m_dNormal;
        critical = d.m_dCritical;
        normalText = d.Text(IDC_CRIT_NORMAL);
        criticalText = d.Text(IDC_CRIT_CRITICAL);
        lower = d.Text(IDC_CRIT_LOWER);
        higher = d.Text(IDC_CRIT_HIGHER);
        d.Type(IDC_CRIT_NORMAL, "99");
        d.Type(IDC_CRIT_CRITICAL, "12,5");
        swappedLower = d.Text(IDC_CRIT_LOWER);
        swappedHigher = d.Text(IDC_CRIT_HIGHER);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("Schwellen - Lager", title);
    EXPECT_DOUBLE_EQ(80.0, normal);
    EXPECT_DOUBLE_EQ(95.0, critical);
    EXPECT_EQ("80,00", normalText);
    EXPECT_EQ("95,00", criticalText);
    EXPECT_EQ(normalText, lower);
    EXPECT_EQ(criticalText, higher);
    EXPECT_EQ("12,5", swappedLower) << "the critical threshold typed below the normal one comes first";
    EXPECT_EQ("99,00", swappedHigher) << "the normal threshold as its edit shows it after leaving";
    EXPECT_EQ("80.000000", Stored("Lager Normal")) << "Cancel writes nothing";
}

TEST_F(CriticalTest, OkWritesBothThresholdsAsText)
{
    Store("Lager Normal", "80.000000");
    Store("Lager Critical", "95.000000");
    INT_PTR result = Run([](DrivenCritical& d) {
        d.Type(IDC_CRIT_NORMAL, "120,5");
        d.Type(IDC_CRIT_CRITICAL, "250");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ("120.500000", Stored("Lager Normal"));
    EXPECT_EQ("250.000000", Stored("Lager Critical"));
}

// Thresholds that were never stored are created on OK, with what the dialog shows.
TEST_F(CriticalTest, OkCreatesThresholdsThatWereNeverStored)
{
    struct Case {
        const char* storedNormal; // NULL: not stored
        const char* typedCritical; // NULL: left as shown
        const char* normal;
        const char* critical;
    } cases[] = {
        {NULL, NULL, "0.000000", "0.000000"},
        {NULL, "75", "0.000000", "75.000000"},
        {"42.250000", NULL, "42.250000", "0.000000"},
    };
    for (const Case& c : cases) {
        RegDeleteTree(HKEY_CURRENT_USER, m_key);
        if (c.storedNormal != NULL)
            Store("Lager Normal", c.storedNormal);
        double shownNormal = -1, shownCritical = -1;
        INT_PTR result = Run([&](DrivenCritical& d) {
            shownNormal = d.m_dNormal;
            shownCritical = d.m_dCritical;
            if (c.typedCritical != NULL)
                d.Type(IDC_CRIT_CRITICAL, c.typedCritical);
            d.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(IDOK, result);
        EXPECT_DOUBLE_EQ(atof(c.storedNormal ? c.storedNormal : "0"), shownNormal);
        EXPECT_DOUBLE_EQ(0.0, shownCritical);
        EXPECT_EQ(c.normal, Stored("Lager Normal")) << (c.storedNormal ? c.storedNormal : "-");
        EXPECT_EQ(c.critical, Stored("Lager Critical")) << (c.typedCritical ? c.typedCritical : "-");
    }
}

TEST_F(CriticalTest, UnreadableStoredValuesLeaveTheThresholdsAtZero)
{
    Store("Lager Normal", "viel");
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, m_key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    const BYTE bytes[3] = {1, 2, 3};
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetValueExA(key, "Lager Critical", 0, REG_BINARY, bytes, sizeof bytes));
    ::RegCloseKey(key);
    double normal = -1, critical = -1;
    bool shown = false;
    Run([&](DrivenCritical& d) {
        shown = ::IsWindow(d.m_hWnd) != 0;
        normal = d.m_dNormal;
        critical = d.m_dCritical;
        d.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(shown);
    EXPECT_DOUBLE_EQ(0.0, normal);
    EXPECT_DOUBLE_EQ(0.0, critical);
}

} // namespace
