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
    QV_TIME duration = {};
    CString pic;
    int picAsText = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_QorInt(pDX, IDC_CLASS_INT, number, min, max, validate);
        DDX_QorInt(pDX, IDC_CLASS_INT_GROUPED, grouped);
        DDX_QorTime(pDX, IDC_CLASS_TIME, time);
        DDX_QorTime(pDX, IDC_CLASS_DURATION, duration);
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
    // Types text into the emptied field, as the user would.
    void Type(UINT id, const char* text)
    {
        HWND field = ::GetDlgItem(dlg.m_hWnd, id);
        dlg.ShowWindow(SW_SHOW);
        ::SetFocus(field);
        Put(id, "");
        KeyTyper::TypeText(field, text);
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

// One dialog shows record after record. A member with more digits than its field takes was not
// shown: the field kept the previous record's value (opened with it, its mask text), and saving
// gave the record that value (or 0), without a word. The field is emptied now, the loading fails
// with a message and goes on with the fields after it, and saving keeps the member until
// something is typed.
TEST_F(EditDdx, AMemberTheFieldCannotShowIsToldAndKept)
{
    struct Record {
        long number, grouped;
        double amount;
        int hour;
    };
    struct Case {
        const char* label;
        UINT id;
        Record record;
        const char* told;
    } cases[] = {
        {"Zahl 9999", IDC_CLASS_INT, {123456, 7654321, 3.75, 11}, "123.456"},
        {"gegliedert 9999999", IDC_CLASS_INT_GROUPED, {4321, 12345678, 3.75, 11}, "12.345.678"},
        {"Betrag 99999,99", IDC_CLASS_FLOAT, {4321, 7654321, 123456.78, 11}, "123.456,78"},
    };
    auto load = [](DdxDialog& dialog, const Record& record) {
        dialog.number = record.number;
        dialog.grouped = record.grouped;
        dialog.amount = record.amount;
        dialog.time = At(record.hour, 0);
        return dialog.UpdateData(FALSE);
    };
    auto saved = [](DdxDialog& dialog) {
        EXPECT_TRUE(dialog.UpdateData(TRUE));
        return Record{dialog.number, dialog.grouped, dialog.amount, dialog.time.part.byHour};
    };
    auto expectRecord = [](const Record& expected, const Record& got) {
        EXPECT_EQ(expected.number, got.number);
        EXPECT_EQ(expected.grouped, got.grouped);
        EXPECT_DOUBLE_EQ(expected.amount, got.amount);
        EXPECT_EQ(expected.hour, got.hour);
    };
    // The amount field keeps the five integer places of its mask from the first exchange on.
    DdxDialog records;
    records.negative = 1;
    ASSERT_TRUE(records.Create(IDD_EDIT_CLASSES));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string told = std::string("Der Wert ") + c.told + " passt nicht in dieses Feld.";
        ASSERT_TRUE(load(records, Record{1234, 1234567, 2.5, 9}));
        {
            MessageBoxCatcher boxes(IDOK, MessageBoxCatcher::MessagesOnly);
            EXPECT_FALSE(load(records, c.record));
            ASSERT_EQ(1u, boxes.Count());
            EXPECT_EQ(0u, boxes.Last().text.find(told)) << boxes.Last().text;
        }
        EXPECT_EQ("", WindowText(::GetDlgItem(records.m_hWnd, c.id)));
        // The fields after it show this record.
        EXPECT_EQ("11:00", WindowText(::GetDlgItem(records.m_hWnd, IDC_CLASS_TIME)));
        expectRecord(c.record, saved(records));
        // A dialog opened with the record shows no mask text as if it were data.
        DdxDialog opened;
        MessageBoxCatcher boxes(IDOK, MessageBoxCatcher::MessagesOnly);
        opened.number = c.record.number;
        opened.grouped = c.record.grouped;
        opened.amount = c.record.amount;
        opened.negative = 1;
        ASSERT_TRUE(opened.Create(IDD_EDIT_CLASSES));
        EXPECT_EQ(1u, boxes.Count());
        EXPECT_EQ("", WindowText(::GetDlgItem(opened.m_hWnd, c.id)));
        EXPECT_TRUE(opened.UpdateData(TRUE));
        EXPECT_EQ(c.record.number, opened.number);
        EXPECT_EQ(c.record.grouped, opened.grouped);
        EXPECT_DOUBLE_EQ(c.record.amount, opened.amount);
        opened.DestroyWindow();
    }
    // What the user types in the empty field is saved.
    KeyTyper::TypeText(::GetDlgItem(records.m_hWnd, IDC_CLASS_FLOAT), "77");
    ASSERT_TRUE(records.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(77, records.amount);
    records.DestroyWindow();
}

// A time of day of 100 hours or more, which its field shows, was read as its first two digits:
// 100:00 was saved as 10:00, and leaving the field turned it into 10:00 without a warning.
TEST_F(EditDdx, ATimeOfDayOfAHundredHoursIsNoTimeOfItsFirstTwoDigits)
{
    for (int hour : {100, 123, 200}) {
        SCOPED_TRACE(hour);
        dlg.time = At(hour, 45);
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        std::string shown = std::to_string(hour) + ":45";
        EXPECT_EQ(shown, Text(IDC_CLASS_TIME));
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(At(23, 59).dwTime, dlg.time.dwTime);
        dlg.time = At(hour, 45);
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        HWND field = ::GetDlgItem(dlg.m_hWnd, IDC_CLASS_TIME);
        dlg.ShowWindow(SW_SHOW);
        ::SetFocus(field);
        MessageBoxCatcher boxes;
        ::SetFocus(::GetDlgItem(dlg.m_hWnd, IDC_CLASS_INT));
        KeyTyper::PumpMessages();
        ASSERT_EQ(1u, boxes.Count());
        EXPECT_EQ(0u, boxes.Last().text.find("Die eingegebene Uhrzeit ist ung\xFCltig!")) << boxes.Last().text;
        EXPECT_EQ("23:59", Text(IDC_CLASS_TIME));
    }
}

// A duration that may be negative is stored in signed bytes: -1:30 came back from its member as
// 255:30, -0:30 as 3:46. A duration the member cannot hold is refused with a message, and the
// member keeps its time: 200:00 came back as -56:00.
TEST_F(EditDdx, ANegativeDurationComesBackFromItsPackedMember)
{
    struct Case {
        const char* typed;
        int hour, minute;
    } cases[] = {{"-1:30", -1, 30}, {"-0:30", 0, -30}, {"-12:05", -12, 5}, {"127:59", 127, 59}, {"-128:59", -128, 59}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(IDC_CLASS_DURATION, c.typed);
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(At(c.hour, c.minute).dwTime, dlg.duration.dwTime);
        Put(IDC_CLASS_DURATION, "");
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        EXPECT_EQ(c.typed, Text(IDC_CLASS_DURATION));
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(At(c.hour, c.minute).dwTime, dlg.duration.dwTime);
    }
    for (const char* typed : {"200:00", "128:00", "-129:00"}) {
        SCOPED_TRACE(typed);
        Type(IDC_CLASS_DURATION, typed);
        MessageBoxCatcher boxes;
        EXPECT_FALSE(dlg.UpdateData(TRUE));
        ASSERT_EQ(1u, boxes.Count());
        EXPECT_EQ(std::string("Die Zeit ") + typed + " kann hier nicht gespeichert werden.\n\nM\xF6glich sind Zeiten von -128:59 bis 127:59.",
                  boxes.Last().text);
        EXPECT_EQ(At(-128, 59).dwTime, dlg.duration.dwTime);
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
