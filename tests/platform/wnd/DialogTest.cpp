// CDialog and data exchange with a dialog from the test's resources: both directions,
// validation messages, the modal loop and in-memory templates.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include "DialogTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const UINT WM_TEST_DRIVE = WM_APP + 20;

class CDdxDialog : public CDialog {
public:
    explicit CDdxDialog(CWnd* pParent = NULL) : CDialog(IDD_DDX, pParent) {}

    CString m_strName = "Meier";
    int m_nCount = 5;
    double m_dAmount = 12.5;
    short m_nSmall = -7;
    UINT m_nUnsigned = 4000000000u;
    int m_nActive = 1;
    int m_nKind = 1;
    int m_nCombo = 2;
    CString m_strListItem = "Beta";
    CString m_strCity = "Bremen";
    int m_nListIndex = -1;
    BOOL m_bListByIndex = FALSE;
    BOOL m_bCountFailsLoading = FALSE; // the count's control tells the exchange it could not take the member
    std::vector<std::string> m_log;

protected:
    BOOL OnInitDialog() override
    {
        const char* items[] = {"Alpha", "Beta", "Gamma"};
        for (const char* item : items) {
            SendDlgItemMessage(IDC_COMBO, CB_ADDSTRING, 0, (LPARAM)item);
            SendDlgItemMessage(IDC_LIST, LB_ADDSTRING, 0, (LPARAM)item);
        }
        SendDlgItemMessage(IDC_CITY, CB_ADDSTRING, 0, (LPARAM)"Berlin");
        SendDlgItemMessage(IDC_CITY, CB_ADDSTRING, 0, (LPARAM)"M\xFCnchen");
        m_log.push_back("init");
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDV_MaxChars(pDX, m_strName, 8);
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        if (m_bCountFailsLoading)
            pDX->FailLoading();
        DDV_MinMaxInt(pDX, m_nCount, 1, 10);
        DDX_Text(pDX, IDC_AMOUNT, m_dAmount);
        DDX_Text(pDX, IDC_SMALL, m_nSmall);
        DDX_Text(pDX, IDC_UNSIGNED, m_nUnsigned);
        DDX_Check(pDX, IDC_ACTIVE, m_nActive);
        DDX_Radio(pDX, IDC_RADIO1, m_nKind);
        DDX_CBIndex(pDX, IDC_COMBO, m_nCombo);
        if (m_bListByIndex)
            DDX_LBIndex(pDX, IDC_LIST, m_nListIndex);
        else
            DDX_LBString(pDX, IDC_LIST, m_strListItem);
        DDX_CBString(pDX, IDC_CITY, m_strCity);
    }
};

std::string ItemText(const CWnd& dlg, int nID)
{
    CString str;
    dlg.GetDlgItemText(nID, str);
    return (LPCTSTR)str;
}

class DdxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dlg.Create(IDD_DDX)); }
    void TearDown() override { m_dlg.DestroyWindow(); }
    CTestApp m_app;
    CDdxDialog m_dlg;
};

TEST_F(DdxTest, InitDialogMovesMembersIntoControls)
{
    EXPECT_EQ((std::vector<std::string>{"init"}), m_dlg.m_log);
    EXPECT_EQ("Meier", ItemText(m_dlg, IDC_NAME));
    EXPECT_EQ("5", ItemText(m_dlg, IDC_COUNT));
    EXPECT_EQ("12.5", ItemText(m_dlg, IDC_AMOUNT));
    EXPECT_EQ("-7", ItemText(m_dlg, IDC_SMALL));
    EXPECT_EQ("4000000000", ItemText(m_dlg, IDC_UNSIGNED));
    EXPECT_EQ((UINT)BST_CHECKED, m_dlg.IsDlgButtonChecked(IDC_ACTIVE));
    EXPECT_EQ(IDC_RADIO2, m_dlg.GetCheckedRadioButton(IDC_RADIO1, IDC_RADIO3));
    EXPECT_EQ(2, m_dlg.SendDlgItemMessage(IDC_COMBO, CB_GETCURSEL));
    EXPECT_EQ(1, m_dlg.SendDlgItemMessage(IDC_LIST, LB_GETCURSEL));
    EXPECT_EQ("Bremen", ItemText(m_dlg, IDC_CITY)); // not in the list: shown as text
    EXPECT_EQ(8, m_dlg.SendDlgItemMessage(IDC_NAME, EM_GETLIMITTEXT));
}

TEST_F(DdxTest, SaveMovesControlsIntoMembers)
{
    m_dlg.SetDlgItemText(IDC_NAME, "M\xFCller");
    m_dlg.SetDlgItemText(IDC_COUNT, " 9 ");
    m_dlg.SetDlgItemText(IDC_AMOUNT, "-0.25");
    m_dlg.SetDlgItemText(IDC_SMALL, "32767");
    m_dlg.SetDlgItemText(IDC_UNSIGNED, "17");
    m_dlg.CheckDlgButton(IDC_ACTIVE, BST_UNCHECKED);
    m_dlg.CheckRadioButton(IDC_RADIO1, IDC_RADIO3, IDC_RADIO3);
    m_dlg.SendDlgItemMessage(IDC_COMBO, CB_SETCURSEL, 0);
    m_dlg.SendDlgItemMessage(IDC_LIST, LB_SETCURSEL, 2);
    m_dlg.SendDlgItemMessage(IDC_CITY, CB_SETCURSEL, 1);

    ASSERT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_STREQ("M\xFCller", (LPCTSTR)m_dlg.m_strName);
    EXPECT_EQ(9, m_dlg.m_nCount);
    EXPECT_DOUBLE_EQ(-0.25, m_dlg.m_dAmount);
    EXPECT_EQ(32767, m_dlg.m_nSmall);
    EXPECT_EQ(17u, m_dlg.m_nUnsigned);
    EXPECT_EQ(0, m_dlg.m_nActive);
    EXPECT_EQ(2, m_dlg.m_nKind);
    EXPECT_EQ(0, m_dlg.m_nCombo);
    EXPECT_STREQ("Gamma", (LPCTSTR)m_dlg.m_strListItem);
    EXPECT_STREQ("M\xFCnchen", (LPCTSTR)m_dlg.m_strCity);
}

TEST_F(DdxTest, RadioGroupWithoutCheckSavesMinusOneAndListIndexRoundTrips)
{
    m_dlg.m_bListByIndex = TRUE;
    m_dlg.m_nKind = -1;
    m_dlg.m_nListIndex = 2;
    ASSERT_TRUE(m_dlg.UpdateData(FALSE));
    EXPECT_EQ(0, m_dlg.GetCheckedRadioButton(IDC_RADIO1, IDC_RADIO3));
    EXPECT_EQ(2, m_dlg.SendDlgItemMessage(IDC_LIST, LB_GETCURSEL));
    m_dlg.m_nKind = 1;
    m_dlg.m_nListIndex = 0;
    ASSERT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_EQ(-1, m_dlg.m_nKind);
    EXPECT_EQ(2, m_dlg.m_nListIndex);
}

TEST_F(DdxTest, ExchangeStopsAtTheFirstBadField)
{
    m_dlg.SetDlgItemText(IDC_NAME, "Neu");
    m_dlg.SetDlgItemText(IDC_COUNT, "viele");
    m_dlg.SetDlgItemText(IDC_AMOUNT, "99");
    MessageBoxCatcher catcher(IDOK);
    EXPECT_FALSE(m_dlg.UpdateData(TRUE));
    EXPECT_STREQ("Neu", (LPCTSTR)m_dlg.m_strName); // exchanged before the failure
    EXPECT_EQ(5, m_dlg.m_nCount);                  // unparsable: unchanged
    EXPECT_DOUBLE_EQ(12.5, m_dlg.m_dAmount);        // after the failure: not reached
}

// A control that cannot show its member fails the loading without breaking it off: the controls
// after it show this record's values, not the last one's. Saving stops there, as Fail does.
TEST_F(DdxTest, AFailedLoadingGoesOnWithTheOtherControls)
{
    m_dlg.m_bCountFailsLoading = TRUE;
    m_dlg.m_dAmount = 99.5;
    m_dlg.m_strCity = "K\xF6ln";
    EXPECT_FALSE(m_dlg.UpdateData(FALSE));
    EXPECT_EQ("99.5", ItemText(m_dlg, IDC_AMOUNT));
    EXPECT_EQ("K\xF6ln", ItemText(m_dlg, IDC_CITY));
    m_dlg.SetDlgItemText(IDC_AMOUNT, "1.25");
    EXPECT_FALSE(m_dlg.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(99.5, m_dlg.m_dAmount); // after the failure: not reached
    m_dlg.m_bCountFailsLoading = FALSE;
    EXPECT_TRUE(m_dlg.UpdateData(FALSE));
}

struct ValidationCase {
    int nID;
    const char* pszText;
    const char* pszMessage;
};

class DdxValidationTest : public DdxTest, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(DdxValidationTest, BadInputIsReportedAndFocused)
{
    const ValidationCase& c = GetParam();
    m_dlg.ShowWindow(SW_SHOW);
    m_dlg.SetDlgItemText(c.nID, c.pszText);
    MessageBoxCatcher catcher(IDOK);
    EXPECT_FALSE(m_dlg.UpdateData(TRUE));
    // The first box is the message; the dialog's own reactivation may be recorded after it.
    ASSERT_GE(catcher.Count(), 1u);
    EXPECT_EQ(c.pszMessage, catcher.Boxes()[0].text);
    EXPECT_EQ("WndTestApp", catcher.Boxes()[0].caption);
    EXPECT_EQ(::GetDlgItem(m_dlg.m_hWnd, c.nID), ::GetFocus()); // back on the faulty control
}

INSTANTIATE_TEST_SUITE_P(
    GermanMessages, DdxValidationTest,
    ::testing::Values(ValidationCase{IDC_COUNT, "abc", "Geben Sie eine ganze Zahl ein."},
                      ValidationCase{IDC_COUNT, "3x", "Geben Sie eine ganze Zahl ein."},
                      ValidationCase{IDC_COUNT, "11", "Geben Sie eine ganze Zahl zwischen 1 und 10 ein."},
                      ValidationCase{IDC_COUNT, "0", "Geben Sie eine ganze Zahl zwischen 1 und 10 ein."},
                      ValidationCase{IDC_AMOUNT, "1,5x", "Geben Sie eine Zahl ein."},
                      ValidationCase{IDC_AMOUNT, "", "Geben Sie eine Zahl ein."},
                      ValidationCase{IDC_SMALL, "40000", "Geben Sie eine ganze Zahl ein."},
                      ValidationCase{IDC_UNSIGNED, "-5", "Geben Sie eine ganze Zahl ein."},
                      ValidationCase{IDC_NAME, "Mustermann", "Geben Sie nicht mehr als 8 Zeichen ein."}));

// ---- modal dialogs ---------------------------------------------------------------

// Drives itself from inside the modal loop through a posted message.
class CDrivenDialog : public CDdxDialog {
public:
    enum Mode { TypeAndEnter, PostQuit, CloseOnKickIdle };
    explicit CDrivenDialog(Mode mode, CWnd* pParent = NULL) : CDdxDialog(pParent), m_mode(mode) {}
    BOOL m_bOwnerEnabledDuringLoop = TRUE;
    int m_nKickIdles = 0;

protected:
    BOOL OnInitDialog() override
    {
        BOOL bResult = CDdxDialog::OnInitDialog();
        if (m_mode == PostQuit) ::PostQuitMessage(7);
        PostMessage(WM_TEST_DRIVE);
        return bResult;
    }
    LRESULT OnDrive(WPARAM, LPARAM)
    {
        if (m_pParentWnd != NULL) m_bOwnerEnabledDuringLoop = m_pParentWnd->IsWindowEnabled();
        if (m_mode != TypeAndEnter) return 0;
        CWnd* pName = GetDlgItem(IDC_NAME);
        GotoDlgCtrl(pName);
        pName->SendMessage(EM_SETSEL, 0, -1);
        KeyTyper::TypeText(pName->m_hWnd, "Kr\xE4mer");
        // Enter through the queue, so that the dialog manager of the modal loop sees it.
        pName->PostMessage(WM_KEYDOWN, VK_RETURN, 0x001C0001);
        return 0;
    }
    LRESULT OnKickIdle(WPARAM, LPARAM lCount)
    {
        ++m_nKickIdles;
        if (m_mode == CloseOnKickIdle && lCount == 0) EndDialog(55);
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    Mode m_mode;
};

BEGIN_MESSAGE_MAP(CDrivenDialog, CDdxDialog)
    ON_MESSAGE(WM_TEST_DRIVE, OnDrive)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

class COwnerWnd : public CWnd {
public:
    int m_nEnterIdles = 0;
    HWND m_hWndIdleDialog = NULL;

protected:
    LRESULT OnEnterIdle(WPARAM, LPARAM lParam)
    {
        ++m_nEnterIdles;
        m_hWndIdleDialog = (HWND)lParam;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerWnd, CWnd)
    ON_MESSAGE(WM_ENTERIDLE, OnEnterIdle)
END_MESSAGE_MAP()

TEST(ModalDialogTest, TypingAndEnterEndWithOkAndSavedData)
{
    CTestApp app;
    COwnerWnd owner;
    ASSERT_TRUE(CreateTopWindow(owner));
    CDrivenDialog dlg(CDrivenDialog::TypeAndEnter, &owner);
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_STREQ("Kr\xE4mer", (LPCTSTR)dlg.m_strName);
    EXPECT_FALSE(dlg.m_bOwnerEnabledDuringLoop);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(NULL, dlg.m_hWnd);
    owner.DestroyWindow();
}

TEST(ModalDialogTest, IdleMessagesReachOwnerAndDialog)
{
    CTestApp app;
    COwnerWnd owner;
    ASSERT_TRUE(CreateTopWindow(owner));
    CDrivenDialog dlg(CDrivenDialog::CloseOnKickIdle, &owner);
    EXPECT_EQ(55, dlg.DoModal());
    EXPECT_GE(dlg.m_nKickIdles, 1);
    EXPECT_GE(owner.m_nEnterIdles, 1);
    EXPECT_TRUE(owner.m_hWndIdleDialog != NULL);
    EXPECT_FALSE(::IsWindow(owner.m_hWndIdleDialog));
    owner.DestroyWindow();
}

TEST(ModalDialogTest, QuitMessageEndsTheLoopAndIsPostedAgain)
{
    CTestApp app;
    COwnerWnd owner;
    ASSERT_TRUE(CreateTopWindow(owner));
    CDrivenDialog dlg(CDrivenDialog::PostQuit, &owner);
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_TRUE(owner.IsWindowEnabled());
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, (UINT)msg.wParam);
    owner.DestroyWindow();
}

TEST(ModalDialogTest, MissingTemplateFailsWithMinusOne)
{
    CTestApp app;
    CDialog dlg(4711);
    EXPECT_EQ(-1, dlg.DoModal());
}

// ---- dialogs from in-memory templates ---------------------------------------------------

// A template with one edit control (id 300), built the way a resource compiler lays it out.
std::vector<WORD> MakeTemplate()
{
    std::vector<WORD> t;
    auto dword = [&t](DWORD v) {
        t.push_back(LOWORD(v));
        t.push_back(HIWORD(v));
    };
    auto text = [&t](const char* s) {
        for (; *s; ++s) t.push_back((WORD)(unsigned char)*s);
        t.push_back(0);
    };
    dword(WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT);
    dword(0);
    t.push_back(1);                   // controls
    t.push_back(0); t.push_back(0);   // x, y
    t.push_back(100); t.push_back(40);
    t.push_back(0);                   // menu
    t.push_back(0);                   // class
    text("Im Speicher");
    t.push_back(8);
    text("MS Sans Serif");
    if (t.size() % 2) t.push_back(0); // DWORD alignment of the item
    dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL);
    dword(0);
    t.push_back(5); t.push_back(5); t.push_back(80); t.push_back(12);
    t.push_back(300);
    t.push_back(0xFFFF); t.push_back(0x0081); // EDIT
    text("vorbelegt");
    t.push_back(0);                   // creation data
    return t;
}

class CIndirectDialog : public CDialog {
public:
    BOOL m_bCancelAtOnce = FALSE;
    CString m_strText;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_bCancelAtOnce) PostMessage(WM_COMMAND, IDCANCEL);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 300, m_strText); }
};

TEST(IndirectDialogTest, ModelessFromMemory)
{
    CTestApp app;
    std::vector<WORD> t = MakeTemplate();
    CIndirectDialog dlg;
    dlg.m_strText = "geladen";
    ASSERT_TRUE(dlg.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(&t[0])));
    EXPECT_EQ("geladen", ItemText(dlg, 300));
    CRect rc(0, 0, 4, 8);
    dlg.MapDialogRect(&rc);
    EXPECT_GT(rc.Width(), 0);
    EXPECT_GT(rc.Height(), 0);
    dlg.SetDefID(300);
    EXPECT_EQ(300u, LOWORD(dlg.GetDefID()));
    dlg.DestroyWindow();
}

TEST(IndirectDialogTest, ModalFromMemoryEndsWithCancel)
{
    CTestApp app;
    std::vector<WORD> t = MakeTemplate();
    CIndirectDialog dlg;
    dlg.m_bCancelAtOnce = TRUE;
    ASSERT_TRUE(dlg.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(&t[0])));
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_STREQ("", (LPCTSTR)dlg.m_strText); // cancel does not save
}

} // namespace

namespace {

// Counts EN_CHANGE of the name field.
class CNotifyDialog : public CDdxDialog {
public:
    int m_nChanges = 0;

protected:
    void OnNameChange() { ++m_nChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifyDialog, CDdxDialog)
    ON_EN_CHANGE(IDC_NAME, OnNameChange)
END_MESSAGE_MAP()

TEST(DdxNotifyTest, ControlNotificationsAreIgnoredDuringUpdateData)
{
    CTestApp app;
    CNotifyDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_DDX));
    EXPECT_EQ(0, dlg.m_nChanges); // the initial exchange set the text silently
    dlg.m_strName = "Schulz";
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(0, dlg.m_nChanges);
    dlg.SetDlgItemText(IDC_NAME, "Wagner");
    EXPECT_EQ(1, dlg.m_nChanges);
    dlg.DestroyWindow();
}

// Throws from its pre-translation, which runs in the modal loop, outside any window procedure.
class CThrowingLoopDialog : public CDialog {
public:
    CThrowingLoopDialog(CWnd* pParent) : CDialog(IDD_DDX, pParent) {}
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN) throw std::runtime_error("Abbruch");
        return CDialog::PreTranslateMessage(pMsg);
    }

protected:
    BOOL OnInitDialog() override
    {
        GetDlgItem(IDC_NAME)->PostMessage(WM_KEYDOWN, 'A', 0);
        return CDialog::OnInitDialog();
    }
};

TEST(ModalDialogTest, ExceptionFromTheLoopLeavesNoDisabledOwner)
{
    CTestApp app;
    COwnerWnd owner;
    ASSERT_TRUE(CreateTopWindow(owner));
    CThrowingLoopDialog dlg(&owner);
    EXPECT_THROW(dlg.DoModal(), std::runtime_error);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(NULL, dlg.m_hWnd);
    owner.DestroyWindow();
}

} // namespace

namespace {

// Reads the items the template's initial-item resource put into the boxes, before OnInitDialog.
class CDlgInitDialog : public CDialog {
public:
    CDlgInitDialog() : CDialog(IDD_DLGINIT) {}
    std::vector<std::string> m_atInit;

protected:
    BOOL OnInitDialog() override
    {
        char text[64];
        for (int i = 0; i < (int)SendDlgItemMessage(IDC_INIT_COMBO, CB_GETCOUNT); ++i) {
            SendDlgItemMessage(IDC_INIT_COMBO, CB_GETLBTEXT, i, (LPARAM)text);
            m_atInit.push_back(std::string("combo:") + text);
        }
        for (int i = 0; i < (int)SendDlgItemMessage(IDC_INIT_LIST, LB_GETCOUNT); ++i) {
            SendDlgItemMessage(IDC_INIT_LIST, LB_GETTEXT, i, (LPARAM)text);
            m_atInit.push_back(std::string("list:") + text);
        }
        return CDialog::OnInitDialog();
    }
};

TEST(DlgInitTest, TemplateItemsAreInTheBoxesBeforeOnInitDialog)
{
    CTestApp app;
    CDlgInitDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_DLGINIT));
    EXPECT_EQ(dlg.m_atInit,
              (std::vector<std::string>{"combo:Hochformat", "combo:Querformat", "list:Linie", "list:Ma\xDFstab"}));
    dlg.DestroyWindow();
}

TEST(DlgInitTest, ATemplateWithoutItemsLeavesTheBoxesEmpty)
{
    CTestApp app;
    CDialog dlg(IDD_SORTED);
    ASSERT_TRUE(dlg.Create(IDD_SORTED));
    EXPECT_EQ(0, (int)dlg.SendDlgItemMessage(IDC_SORTED_COMBO, CB_GETCOUNT));
    EXPECT_EQ(0, (int)dlg.SendDlgItemMessage(IDC_SORTED_LIST, LB_GETCOUNT));
    dlg.DestroyWindow();
}

} // namespace
