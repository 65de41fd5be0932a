// The DDX_ helpers of plain controls, both directions, on a real dialog from the host's template.
#include "DialogHost.h"
#include "MessageBoxCatcher.h"
#include "TestDialog.h"
#include "foundation/dialog/ddx.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class DdxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dialog = std::make_unique<CTestDialog>(IDD_EXCHANGE);
        ASSERT_TRUE(m_dialog->Create(IDD_EXCHANGE, NULL));
        FillBox(IDC_INDEXLIST, LB_ADDSTRING, LB_SETITEMDATA);
        FillBox(IDC_DATALIST, LB_ADDSTRING, LB_SETITEMDATA);
        FillBox(IDC_INDEXCOMBO, CB_ADDSTRING, CB_SETITEMDATA);
        FillBox(IDC_DATACOMBO, CB_ADDSTRING, CB_SETITEMDATA);
        ::SetScrollRange(Item(IDC_SCROLL), SB_CTL, 0, 100, FALSE);
    }
    void TearDown() override { m_dialog->DestroyWindow(); }

    // Entries "eins", "zwei", "drei" with the item data 10, 20, 30.
    void FillBox(int id, UINT add, UINT setData)
    {
        const char* texts[] = {"eins", "zwei", "drei"};
        for (int i = 0; i < 3; i++) {
            LRESULT index = ::SendMessageA(Item(id), add, 0, (LPARAM)texts[i]);
            ::SendMessageA(Item(id), setData, (WPARAM)index, (i + 1) * 10);
        }
    }
    HWND Item(int id) { return ::GetDlgItem(m_dialog->m_hWnd, id); }
    bool Checked(int id) { return ::SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void Check(int id, bool on) { ::SendMessageA(Item(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }
    std::string Text(int id)
    {
        char text[256] = {};
        ::GetWindowTextA(Item(id), text, sizeof(text));
        return text;
    }
    void Exchange(BOOL save, const std::function<void(CDataExchange*)>& exchange)
    {
        CDataExchange dx(m_dialog.get(), save);
        exchange(&dx);
    }

    std::unique_ptr<CTestDialog> m_dialog;
};

TEST_F(DdxTest, WordTextUsesTheSignedSixteenBitExchange)
{
    WORD value = 1234;
    Exchange(FALSE, [&](CDataExchange* dx) { DDX_Text(dx, IDC_WORDEDIT, value); });
    EXPECT_EQ(Text(IDC_WORDEDIT), "1234");
    ::SetWindowTextA(Item(IDC_WORDEDIT), "-1");
    Exchange(TRUE, [&](CDataExchange* dx) { DDX_Text(dx, IDC_WORDEDIT, value); });
    EXPECT_EQ(value, 0xFFFF);
    value = 40000;
    Exchange(FALSE, [&](CDataExchange* dx) { DDX_Text(dx, IDC_WORDEDIT, value); });
    EXPECT_EQ(Text(IDC_WORDEDIT), "-25536");
}

TEST_F(DdxTest, ShortVariablesGoThroughTheIntExchanges)
{
    short check = 1, radio = 2, lbIndex = 1, cbIndex = 2, scroll = 40;
    auto all = [&](CDataExchange* dx) {
        DDX_Check(dx, IDC_SHORTCHECK, check);
        DDX_Radio(dx, IDC_RADIO1, radio);
        DDX_LBIndex(dx, IDC_INDEXLIST, lbIndex);
        DDX_CBIndex(dx, IDC_INDEXCOMBO, cbIndex);
        DDX_Scroll(dx, IDC_SCROLL, scroll);
    };
    Exchange(FALSE, all);
    EXPECT_TRUE(Checked(IDC_SHORTCHECK));
    EXPECT_TRUE(Checked(IDC_RADIO3));
    EXPECT_FALSE(Checked(IDC_RADIO1));
    EXPECT_EQ(::SendMessageA(Item(IDC_INDEXLIST), LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(::SendMessageA(Item(IDC_INDEXCOMBO), CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(::GetScrollPos(Item(IDC_SCROLL), SB_CTL), 40);

    Check(IDC_SHORTCHECK, false);
    Check(IDC_RADIO3, false);
    Check(IDC_RADIO2, true);
    ::SendMessageA(Item(IDC_INDEXLIST), LB_SETCURSEL, 0, 0);
    ::SendMessageA(Item(IDC_INDEXCOMBO), CB_SETCURSEL, (WPARAM)-1, 0);
    ::SetScrollPos(Item(IDC_SCROLL), SB_CTL, 70, FALSE);
    Exchange(TRUE, all);
    EXPECT_EQ(check, 0);
    EXPECT_EQ(radio, 1);
    EXPECT_EQ(lbIndex, 0);
    EXPECT_EQ(cbIndex, -1);
    EXPECT_EQ(scroll, 70);
}

struct RadioCase {
    std::vector<int> checked;
    WORD saved;
};

TEST_F(DdxTest, BorRadioCountsOnlyTheAutoRadioButtonsOfTheGroup)
{
    const RadioCase cases[] = {
        {{IDC_BOR1}, 0},
        {{IDC_BOR2}, 1},
        {{IDC_BOR3}, 2},
        {{IDC_BORPUSH}, 0xFFFF},
        {{IDC_NEXTGROUP}, 0xFFFF},
        {{}, 0xFFFF},
    };
    const int all[] = {IDC_BOR1, IDC_BOR2, IDC_BORPUSH, IDC_BOR3, IDC_NEXTGROUP};
    for (const RadioCase& c : cases) {
        for (int id : all)
            Check(id, false);
        for (int id : c.checked)
            Check(id, true);
        WORD value = 1234;
        Exchange(TRUE, [&](CDataExchange* dx) { DDX_BorRadio(dx, IDC_BOR1, value); });
        EXPECT_EQ(value, c.saved) << (c.checked.empty() ? 0 : c.checked[0]);
    }
}

TEST_F(DdxTest, BorRadioLoadChecksTheIndexAndUnchecksTheOthers)
{
    Check(IDC_BOR1, true);
    Check(IDC_BORPUSH, true);
    Check(IDC_NEXTGROUP, true);
    WORD value = 2;
    Exchange(FALSE, [&](CDataExchange* dx) { DDX_BorRadio(dx, IDC_BOR1, value); });
    EXPECT_FALSE(Checked(IDC_BOR1));
    EXPECT_FALSE(Checked(IDC_BOR2));
    EXPECT_TRUE(Checked(IDC_BOR3));
    EXPECT_TRUE(Checked(IDC_BORPUSH)) << "not an auto radio button";
    EXPECT_TRUE(Checked(IDC_NEXTGROUP)) << "outside the group";
    value = 0xFFFF;
    Exchange(FALSE, [&](CDataExchange* dx) { DDX_BorRadio(dx, IDC_BOR1, value); });
    EXPECT_FALSE(Checked(IDC_BOR3));
}

TEST_F(DdxTest, ThreeDRadioRunsFromFirstToLastId)
{
    const RadioCase cases[] = {
        {{IDC_3D2}, 1},
        {{IDC_3D1}, 0},
        {{IDC_3D3}, 2},
        {{}, 0xFFFF},
    };
    for (const RadioCase& c : cases) {
        for (int id : {IDC_3D1, IDC_3D2, IDC_3D3})
            Check(id, false);
        for (int id : c.checked)
            Check(id, true);
        WORD value = 7;
        Exchange(TRUE, [&](CDataExchange* dx) { DDX_3dRadio(dx, IDC_3D1, IDC_3D3, value); });
        EXPECT_EQ(value, c.saved);
    }
    Check(IDC_3D3, true);
    WORD shorter = 7;
    Exchange(TRUE, [&](CDataExchange* dx) { DDX_3dRadio(dx, IDC_3D1, IDC_3D2, shorter); });
    EXPECT_EQ(shorter, 0xFFFF) << "the last id ends the run";

    WORD value = 1;
    Exchange(FALSE, [&](CDataExchange* dx) { DDX_3dRadio(dx, IDC_3D1, IDC_3D3, value); });
    EXPECT_FALSE(Checked(IDC_3D1));
    EXPECT_TRUE(Checked(IDC_3D2));
    EXPECT_FALSE(Checked(IDC_3D3));
}

TEST_F(DdxTest, YesNoPairAndBorCheck)
{
    int yes = 1, check = 1;
    Exchange(FALSE, [&](CDataExchange* dx) {
        DDX_JN_Radio(dx, IDC_JA, yes);
        DDX_BorCheck(dx, IDC_BORCHECK, check);
    });
    EXPECT_TRUE(Checked(IDC_JA));
    EXPECT_FALSE(Checked(IDC_NEIN));
    EXPECT_TRUE(Checked(IDC_BORCHECK));
    yes = 0;
    check = 0;
    Exchange(FALSE, [&](CDataExchange* dx) {
        DDX_JN_Radio(dx, IDC_JA, yes);
        DDX_BorCheck(dx, IDC_BORCHECK, check);
    });
    EXPECT_FALSE(Checked(IDC_JA));
    EXPECT_TRUE(Checked(IDC_NEIN));
    EXPECT_FALSE(Checked(IDC_BORCHECK));

    Check(IDC_NEIN, false);
    Check(IDC_JA, true);
    Check(IDC_BORCHECK, true);
    Exchange(TRUE, [&](CDataExchange* dx) {
        DDX_JN_Radio(dx, IDC_JA, yes);
        DDX_BorCheck(dx, IDC_BORCHECK, check);
    });
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(check, 1);
}

struct ItemDataCase {
    int id;
    UINT getCurSel;
    UINT setCurSel;
    std::function<void(CDataExchange*, int, long&)> exchange;
};

TEST_F(DdxTest, ItemDataSelectsAndReadsTheEntryCarryingTheValue)
{
    const ItemDataCase cases[] = {
        {IDC_DATACOMBO, CB_GETCURSEL, CB_SETCURSEL,
         [](CDataExchange* dx, int id, long& v) { DDX_CBItemData(dx, id, v); }},
        {IDC_DATALIST, LB_GETCURSEL, LB_SETCURSEL,
         [](CDataExchange* dx, int id, long& v) { DDX_LBItemData(dx, id, v); }},
    };
    for (const ItemDataCase& c : cases) {
        long value = 20;
        Exchange(FALSE, [&](CDataExchange* dx) { c.exchange(dx, c.id, value); });
        EXPECT_EQ(::SendMessageA(Item(c.id), c.getCurSel, 0, 0), 1) << c.id;
        value = 99;
        Exchange(FALSE, [&](CDataExchange* dx) { c.exchange(dx, c.id, value); });
        EXPECT_EQ(::SendMessageA(Item(c.id), c.getCurSel, 0, 0), -1) << "no entry carries 99";

        long saved = 5;
        Exchange(TRUE, [&](CDataExchange* dx) { c.exchange(dx, c.id, saved); });
        EXPECT_EQ(saved, 5) << "nothing selected: unchanged";
        ::SendMessageA(Item(c.id), c.setCurSel, 2, 0);
        Exchange(TRUE, [&](CDataExchange* dx) { c.exchange(dx, c.id, saved); });
        EXPECT_EQ(saved, 30);
    }
}

TEST_F(DdxTest, TextArrayLimitsTheEditAndCopiesAtMostMaxLength)
{
    char buffer[11] = "Hallo";
    Exchange(FALSE, [&](CDataExchange* dx) { DDX_TextArray(dx, IDC_ARRAYEDIT, buffer, 10); });
    EXPECT_EQ(Text(IDC_ARRAYEDIT), "Hallo");
    EXPECT_EQ(::SendMessageA(Item(IDC_ARRAYEDIT), EM_GETLIMITTEXT, 0, 0), 10);

    char guarded[16];
    memset(guarded, '#', sizeof(guarded));
    ::SetWindowTextA(Item(IDC_ARRAYEDIT), "0123456789ABCDEF");
    Exchange(TRUE, [&](CDataExchange* dx) { DDX_TextArray(dx, IDC_ARRAYEDIT, guarded, 10); });
    EXPECT_STREQ(guarded, "0123456789");
    EXPECT_EQ(guarded[11], '#') << "nothing written past maxLength + 1";
}

TEST_F(DdxTest, CBArraySavesTheComboTextAndLoadsNothing)
{
    ::SetWindowTextA(Item(IDC_ARRAYCOMBO), "\xDC" "berweisung");
    char buffer[8];
    Exchange(TRUE, [&](CDataExchange* dx) { DDX_CBArray(dx, IDC_ARRAYCOMBO, buffer, 7); });
    EXPECT_STREQ(buffer, "\xDC" "berwei");
    char other[8] = "andere";
    Exchange(FALSE, [&](CDataExchange* dx) { DDX_CBArray(dx, IDC_ARRAYCOMBO, other, 7); });
    EXPECT_EQ(Text(IDC_ARRAYCOMBO), "\xDC" "berweisung");
}

TEST_F(DdxTest, StaticHelpersShowTheirValueAndNeverSave)
{
    double amount = 1234.5;
    long number = -42;
    long packed = 5 | (3 << 8) | (2024L << 16);
    CDate date(5, 3, 2024);
    auto all = [&](CDataExchange* dx) {
        DDX_StaticDouble(dx, IDC_STATIC1, amount);
        DDX_StaticLong(dx, IDC_STATIC2, number);
        DDX_StaticDatum(dx, IDC_STATIC3, packed);
        DDX_StaticDate(dx, IDC_STATIC4, date, 5);
        DDX_StaticText(dx, IDC_STATIC5, "Text");
        DDX_StaticText(dx, IDC_STATIC6, CString("Zeichenkette"));
    };
    Exchange(FALSE, all);
    EXPECT_EQ(Text(IDC_STATIC1), "1234.50");
    EXPECT_EQ(Text(IDC_STATIC2), "-42");
    EXPECT_EQ(Text(IDC_STATIC3), "05.03.2024");
    EXPECT_EQ(Text(IDC_STATIC4), "05. M\xE4rz 2024");
    EXPECT_EQ(Text(IDC_STATIC5), "Text");
    EXPECT_EQ(Text(IDC_STATIC6), "Zeichenkette");

    for (int id = IDC_STATIC1; id <= IDC_STATIC6; id++)
        ::SetWindowTextA(Item(id), "alt");
    Exchange(TRUE, all);
    for (int id = IDC_STATIC1; id <= IDC_STATIC6; id++)
        EXPECT_EQ(Text(id), "alt") << id;
    EXPECT_EQ(amount, 1234.5);
    EXPECT_EQ(number, -42);
}

TEST_F(DdxTest, StaticDatumLeavesTheTextForTheZeroDateAndDateFollowsItsFlags)
{
    ::SetWindowTextA(Item(IDC_STATIC3), "alt");
    long zero = 0;
    CDate date(5, 3, 2024);
    Exchange(FALSE, [&](CDataExchange* dx) {
        DDX_StaticDatum(dx, IDC_STATIC3, zero);
        DDX_StaticDate(dx, IDC_STATIC4, date, 4);
        DDX_StaticDate(dx, IDC_STATIC5, date, 0);
    });
    EXPECT_EQ(Text(IDC_STATIC3), "alt");
    EXPECT_EQ(Text(IDC_STATIC4), "05.03.2024");
    EXPECT_EQ(Text(IDC_STATIC5), "05.03.24");
}

TEST_F(DdxTest, NullExchangeDoesNothing)
{
    ::SetWindowTextA(Item(IDC_STATIC5), "alt");
    Check(IDC_BOR2, true);
    WORD word = 0, radio = 9;
    short small = 3;
    int flag = 7;
    long data = 20;
    double amount = 1;
    char buffer[8] = "neu";
    DDX_Text(NULL, IDC_WORDEDIT, word);
    DDX_Check(NULL, IDC_SHORTCHECK, small);
    DDX_BorRadio(NULL, IDC_BOR1, radio);
    DDX_3dRadio(NULL, IDC_3D1, IDC_3D3, radio);
    DDX_JN_Radio(NULL, IDC_JA, flag);
    DDX_BorCheck(NULL, IDC_MISSING, flag);
    DDX_CBItemData(NULL, IDC_DATACOMBO, data);
    DDX_TextArray(NULL, IDC_ARRAYEDIT, buffer, 7);
    DDX_StaticDouble(NULL, IDC_MISSING, amount);
    DDX_StaticText(NULL, IDC_STATIC5, "neu");
    EXPECT_EQ(Text(IDC_STATIC5), "alt");
    EXPECT_TRUE(Checked(IDC_BOR2));
    EXPECT_EQ(radio, 9);
    EXPECT_EQ(small, 3);
    EXPECT_EQ(::SendMessageA(Item(IDC_DATACOMBO), CB_GETCURSEL, 0, 0), -1);
}

struct MissingCase {
    const char* name;
    std::function<void(CDataExchange*)> exchange;
    const char* line;
};

TEST_F(DdxTest, MissingControlIsReportedWithFileAndLine)
{
    static double amount = 1;
    static long number = 1;
    static int flag = 1;
    const MissingCase cases[] = {
        {"StaticDouble", [](CDataExchange* dx) { DDX_StaticDouble(dx, IDC_MISSING, amount); }, "124"},
        {"StaticLong", [](CDataExchange* dx) { DDX_StaticLong(dx, IDC_MISSING, number); }, "153"},
        {"StaticDatum", [](CDataExchange* dx) { DDX_StaticDatum(dx, IDC_MISSING, number); }, "187"},
        {"StaticDate", [](CDataExchange* dx) { DDX_StaticDate(dx, IDC_MISSING, CDate(1, 2, 2020), 4); }, "227"},
        {"StaticText", [](CDataExchange* dx) { DDX_StaticText(dx, IDC_MISSING, "x"); }, "253"},
        {"StaticString", [](CDataExchange* dx) { DDX_StaticText(dx, IDC_MISSING, CString("x")); }, "276"},
        {"BorCheck", [](CDataExchange* dx) { DDX_BorCheck(dx, IDC_MISSING, flag); }, "300"},
    };
    ShieldFromCatcher(m_dialog->m_hWnd);
    for (const MissingCase& c : cases) {
        MessageBoxCatcher catcher(IDOK);
        Exchange(FALSE, c.exchange);
        ASSERT_EQ(catcher.Count(), 1u) << c.name;
        EXPECT_EQ(catcher.Last().caption, "Assertion-Error");
        EXPECT_NE(catcher.Last().text.find("hWndCtrl != NULL"), std::string::npos) << catcher.Last().text;
        EXPECT_NE(catcher.Last().text.find("..\\source\\ddx"), std::string::npos) << catcher.Last().text;
        EXPECT_NE(catcher.Last().text.find(c.line), std::string::npos) << c.name << ": " << catcher.Last().text;
    }
}

// A host's dialog exchanging its members through the helpers.
class CExchangeDialog : public CTestDialog {
public:
    CExchangeDialog() : CTestDialog(IDD_EXCHANGE) {}

    WORD m_amount = 250;
    WORD m_kind = 2;
    int m_yes = 1;
    char m_name[9] = "Kasse";
    long m_shown = 77;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog3d::DoDataExchange(pDX);
        DDX_Text(pDX, IDC_WORDEDIT, m_amount);
        DDX_BorRadio(pDX, IDC_BOR1, m_kind);
        DDX_JN_Radio(pDX, IDC_JA, m_yes);
        DDX_TextArray(pDX, IDC_ARRAYEDIT, m_name, 8);
        DDX_StaticLong(pDX, IDC_STATIC2, m_shown);
    }
};

TEST(DdxDialogTest, ModalDialogLoadsOnStartAndSavesOnOk)
{
    CExchangeDialog dialog;
    std::string shown[4];
    dialog.m_step = [&](CTestDialog& d) {
        char text[64];
        ::GetDlgItemTextA(d, IDC_WORDEDIT, text, sizeof(text));
        shown[0] = text;
        shown[1] = ::IsDlgButtonChecked(d, IDC_BOR3) ? "C" : "-";
        ::GetDlgItemTextA(d, IDC_ARRAYEDIT, text, sizeof(text));
        shown[2] = text;
        ::GetDlgItemTextA(d, IDC_STATIC2, text, sizeof(text));
        shown[3] = text;
        ::SetDlgItemTextA(d, IDC_WORDEDIT, "1200");
        ::SendMessageA(::GetDlgItem(d, IDC_BOR1), BM_CLICK, 0, 0);
        ::SendMessageA(::GetDlgItem(d, IDC_NEIN), BM_CLICK, 0, 0);
        ::SetDlgItemTextA(d, IDC_ARRAYEDIT, "Hauptkasse 2");
        d.SendMessage(WM_COMMAND, IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown[0], "250");
    EXPECT_EQ(shown[1], "C");
    EXPECT_EQ(shown[2], "Kasse");
    EXPECT_EQ(shown[3], "77");
    EXPECT_EQ(dialog.m_amount, 1200);
    EXPECT_EQ(dialog.m_kind, 0);
    EXPECT_EQ(dialog.m_yes, 0);
    EXPECT_STREQ(dialog.m_name, "Hauptkas");
}

} // namespace
