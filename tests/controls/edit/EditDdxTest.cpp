// DDX_Qor round trips between dialog members and template edits.
#include <gtest/gtest.h>
#include "EditHost.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorEditDdx.h"

namespace {
class DdxDialog : public CDialog {
public:
    DdxDialog() : CDialog(IDD_EDIT_CLASSES, NULL) {}
    double amount = 0;
    double amountMin = 0, amountMax = 0;
    int negative = 0;
    long number = 0;
    long grouped = 0;
    long min = 0, max = 0;
    int validate = 0;
    QV_TIME time = {};
    CString pic;
    int picAsText = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_QorInt(pDX, IDC_CLASS_INT, number, min, max, validate);
        DDX_QorInt(pDX, IDC_CLASS_INT_GROUPED, grouped);
        DDX_QorTime(pDX, IDC_CLASS_TIME, time);
        DDX_QorFloat(pDX, IDC_CLASS_FLOAT, amount, amountMin, amountMax, negative, 1);
        if (picAsText)
            DDX_QorPicText(pDX, IDC_CLASS_PIC, pic);
        else
            DDX_QorPicData(pDX, IDC_CLASS_PIC, pic);
    }
};

class EditDdx : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, CQorEdit::RegisterControlClasses(GetModuleHandleA(NULL)));
        ASSERT_TRUE(dlg.Create(IDD_EDIT_CLASSES));
    }
    void TearDown() override { dlg.DestroyWindow(); }
    std::string Text(UINT id) { return WindowText(::GetDlgItem(dlg.m_hWnd, id)); }
    void Put(UINT id, const char* data)
    {
        CQorEdit* edit = dynamic_cast<CQorEdit*>(CWnd::FromHandlePermanent(::GetDlgItem(dlg.m_hWnd, id)));
        ASSERT_TRUE(edit != NULL);
        edit->SetData(data, 0, 0, 1);
    }
    DdxDialog dlg;
};

QV_TIME At(int hour, int minute)
{
    QV_TIME t;
    t.dwTime = 0;
    t.part.byHour = (BYTE)hour;
    t.part.byMinute = (BYTE)minute;
    return t;
}
}

TEST_F(EditDdx, MembersRoundTrip)
{
    dlg.number = 42;
    dlg.grouped = 1234567;
    dlg.time = At(9, 5);
    dlg.pic = "123456";
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ("42", Text(IDC_CLASS_INT));
    EXPECT_EQ("1.234.567", Text(IDC_CLASS_INT_GROUPED));
    EXPECT_EQ("9:05", Text(IDC_CLASS_TIME));
    EXPECT_EQ("123-456", Text(IDC_CLASS_PIC));
    dlg.number = dlg.grouped = 0;
    dlg.time = At(0, 0);
    dlg.pic.Empty();
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(42, dlg.number);
    EXPECT_EQ(1234567, dlg.grouped);
    EXPECT_EQ(At(9, 5).dwTime, dlg.time.dwTime);
    EXPECT_EQ("123456", std::string((const char*)dlg.pic));
}

TEST_F(EditDdx, RangesAndValidationNeverFailTheExchange)
{
    struct Case { long min; long max; int validate; const char* typed; long stored; } cases[] = {
        {10, 100, 1, "5", 10},  {10, 100, 1, "500", 100}, {10, 100, 0, "5", 5},
        // Without a usable range the edit keeps the one it had.
        {0, 0, 1, "5000", 100}, {100, 10, 1, "5", 10},
    };
    for (const Case& c : cases) {
        dlg.min = c.min;
        dlg.max = c.max;
        dlg.validate = c.validate;
        Put(IDC_CLASS_INT, c.typed);
        MessageBoxCatcher boxes;
        EXPECT_TRUE(dlg.UpdateData(TRUE)) << c.typed;
        EXPECT_EQ(c.stored, dlg.number) << c.min << " " << c.max << " " << c.typed;
        EXPECT_EQ(0u, boxes.Count());
    }
}

TEST_F(EditDdx, TimeIsAlwaysValidatedOnSave)
{
    Put(IDC_CLASS_TIME, "25:30");
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(At(23, 59).dwTime, dlg.time.dwTime);
}

TEST_F(EditDdx, PatternDataUntrimmedTextUpToTheFirstGap)
{
    Put(IDC_CLASS_PIC, "1234");
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ("1234  ", std::string((const char*)dlg.pic));
    dlg.picAsText = 1;
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ("123-4", std::string((const char*)dlg.pic));
    dlg.pic = "987-654";
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ("987-654", Text(IDC_CLASS_PIC));
}

TEST_F(EditDdx, AmountRangesFromTheLimitsAndTheSignFlag)
{
    struct Case { double min; double max; int negative; const char* typed; double stored; } cases[] = {
        {0, 0, 0, "-5", 0},          // no limits, no negatives: 0 to 9.9e90
        {-10, 10, 0, "-5", 0},       // a negative minimum without the flag becomes 0
        {-10, 10, 1, "-5", -5},
        {-10, 10, 1, "-50", -10},
        {1, 100, 0, "1234", 100},
    };
    for (const Case& c : cases) {
        dlg.amountMin = c.min;
        dlg.amountMax = c.max;
        dlg.negative = c.negative;
        Put(IDC_CLASS_FLOAT, c.typed);
        EXPECT_TRUE(dlg.UpdateData(TRUE)) << c.typed;
        EXPECT_DOUBLE_EQ(c.stored, dlg.amount) << c.min << " " << c.max << " " << c.typed;
    }
    dlg.amount = 2.5;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ("2,50", Text(IDC_CLASS_FLOAT));
}

// ---- the select button ----------------------------------------------------------------------------

namespace {
class SelDialog : public CDialog {
public:
    SelDialog() : CDialog(IDD_EDIT_CLASSES, NULL) {}
    UINT currency = 0;
    UINT other = 4711;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_QorSel(pDX, 300, currency);
        DDX_QorSel(pDX, IDC_CLASS_OTHER, other); // no select button: left alone
    }
};
}

TEST(EditDdxSel, TheCurrentEntrysValueRoundTrips)
{
    ASSERT_EQ(1, CSelectButton::RegisterClassA());
    SelDialog dlg;
    ASSERT_EQ(1, CQorEdit::RegisterControlClasses(GetModuleHandleA(NULL)));
    ASSERT_TRUE(dlg.Create(IDD_EDIT_CLASSES));
    HWND hButton = ::CreateWindowA("QorSelBtn", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 90, 80, 20, dlg.m_hWnd,
                                   (HMENU)300, AfxGetInstanceHandle(), NULL);
    CSelectButton* button = DYNAMIC_DOWNCAST(CSelectButton, CWnd::FromHandlePermanent(hButton));
    ASSERT_TRUE(button != NULL);
    CObList list;
    list.AddTail(new CSelItem(978, "&Euro", NULL));
    list.AddTail(new CSelItem(840, "US-&Dollar", NULL));
    list.AddTail(new CSelItem(756, "Schweizer &Franken", NULL));
    button->SetSelItemList(&list, 0, 1);
    dlg.currency = 840;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(840, button->GetParam());
    button->SetChar('F');
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(756u, dlg.currency);
    EXPECT_EQ(4711u, dlg.other);
    dlg.DestroyWindow();
    while (!list.IsEmpty())
        delete (CSelItem*)list.RemoveHead();
}
