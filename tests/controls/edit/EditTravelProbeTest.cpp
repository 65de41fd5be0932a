// Probes of a member's way through a dialog's field and back (DDX) in a dialog used for several
// records: what the field cannot show is told and kept, what it shows comes back as shown.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include "EditHost.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorEditDdx.h"

namespace {
class ProbeDialog : public CDialog {
public:
    ProbeDialog() : CDialog(IDD_EDIT_CLASSES, NULL) {}
    std::function<void(CDataExchange*)> exchange;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        if (exchange)
            exchange(pDX);
    }
};

class TravelProbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, CQorEdit::RegisterControlClasses(GetModuleHandleA(NULL)));
        ASSERT_TRUE(dlg.Create(IDD_EDIT_CLASSES));
        dlg.ShowWindow(SW_SHOW);
    }
    void TearDown() override { dlg.DestroyWindow(); }
    HWND Field(UINT id) { return ::GetDlgItem(dlg.m_hWnd, id); }
    // Types into the emptied field, as the user does; the focus stays in it.
    void Type(HWND field, const char* text)
    {
        ::SetFocus(field);
        dynamic_cast<CQorEdit*>(CWnd::FromHandlePermanent(field))->SetData("", 0, 0, 1);
        KeyTyper::TypeText(field, text);
    }
    ProbeDialog dlg;
};
}

// A pattern member the mask's places do not take (letters where it takes digits, no literal where
// it has one): the text exchange checked only the length, so the field showed something else or
// nothing, and saving replaced the member without a word.
TEST_F(TravelProbe, APatternTextTheFieldCannotShowIsToldAndKept)
{
    CString member;
    dlg.exchange = [&](CDataExchange* pDX) { DDX_QorPicText(pDX, IDC_CLASS_PIC, member); };
    for (const char* value : {"ABC-DEF", "1234567", "12-3456", "12a-456"}) {
        SCOPED_TRACE(value);
        member = "111-222";
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        member = value;
        MessageBoxCatcher boxes(IDOK, MessageBoxCatcher::MessagesOnly);
        BOOL loaded = dlg.UpdateData(FALSE);
        std::string shown = WindowText(Field(IDC_CLASS_PIC));
        if (loaded && boxes.Count() == 0) {
            EXPECT_EQ(value, shown) << "gezeigt ohne Meldung";
        }
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(std::string(value), (const char*)member) << "Feld zeigte " << shown << ", " << boxes.Count() << " Meldung(en)";
    }
}

// The same for the data exchange of a pattern field (its data positions).
TEST_F(TravelProbe, PatternDataTheFieldCannotShowIsToldAndKept)
{
    CString member;
    dlg.exchange = [&](CDataExchange* pDX) { DDX_QorPicData(pDX, IDC_CLASS_PIC, member); };
    for (const char* value : {"ABCDEF", "12345a", "1234567", " 23456"}) {
        SCOPED_TRACE(value);
        member = "111222";
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        member = value;
        MessageBoxCatcher boxes(IDOK, MessageBoxCatcher::MessagesOnly);
        dlg.UpdateData(FALSE);
        std::string shown = WindowText(Field(IDC_CLASS_PIC));
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(std::string(value), (const char*)member) << "Feld zeigte " << shown << ", " << boxes.Count() << " Meldung(en)";
    }
}

// Oracle finding (b): "72-" in a time of day. The minus is a separator of a time of day (its keys
// type it there), so "72-" is 72 hours as "72:" is; saving with checking brings both, as it brings
// 99:59, to the maximum without a word, and without checking both give 72:00. 7-30 is 7:30.
TEST_F(TravelProbe, ATimeOfDayWithADashAsSeparatorIsReadAsWithAColon)
{
    short hour = 0, minute = 0;
    int validate = 1;
    dlg.exchange = [&](CDataExchange* pDX) { DDX_QorTime(pDX, IDC_CLASS_TIME, hour, minute, validate); };
    struct Case {
        const char* typed;
        int validate;
        short hour, minute;
    } cases[] = {{"72-", 1, 23, 59}, {"72:", 1, 23, 59}, {"99:59", 1, 23, 59}, {"72-", 0, 72, 0},
                 {"72:", 0, 72, 0},  {"7-30", 1, 7, 30}, {"7:30", 1, 7, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.validate ? " gepr\xFC" "ft" : ""));
        validate = c.validate;
        hour = minute = 1;
        Type(Field(IDC_CLASS_TIME), c.typed);
        EXPECT_EQ(c.typed, WindowText(Field(IDC_CLASS_TIME)));
        MessageBoxCatcher boxes;
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(0u, boxes.Count());
        EXPECT_EQ(c.hour, hour);
        EXPECT_EQ(c.minute, minute);
    }
}

// Oracle finding (a): "00.00.1900" in a partial date field whose range starts on 01.01.1900 stands
// for the year 1900, all of it in the range; it is stored as the partial date's own form (the 1st
// of July, day and month unknown) and comes back as typed.
TEST_F(TravelProbe, APartialDateOfTheFirstYearOfTheRangeIsStoredAsTyped)
{
    std::unique_ptr<CQorGebDateEdit> edit(new CQorGebDateEdit);
    ASSERT_TRUE(edit->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, RECT{150, 10, 330, 32}, &dlg, 2190));
    CDate date;
    long day = CQorGebDateEdit::kComplete, month = CQorGebDateEdit::kComplete;
    dlg.exchange = [&](CDataExchange* pDX) {
        DDX_QorGebDatum(pDX, 2190, date, CDate(1, 1, 1900), CDate(31, 12, 2026), 1, day, month);
    };
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    struct Case {
        const char* typed;
        int storedDay, storedMonth;
        long day, month;
    } cases[] = {{"00.00.1900", 1, 7, 0, 0}, {"00.03.1900", 15, 3, 0, 3}, {"00.00.2026", 1, 7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(edit->m_hWnd, c.typed);
        MessageBoxCatcher boxes;
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(0u, boxes.Count());
        EXPECT_EQ(c.storedDay, date.m_bTag);
        EXPECT_EQ(c.storedMonth, date.m_bMonat);
        EXPECT_EQ(std::stoi(c.typed + 6), date.m_uiJahr);
        EXPECT_EQ(c.day, day);
        EXPECT_EQ(c.month, month);
        edit->SetData("", 0, 0, 1);
        ::SetFocus(Field(IDC_CLASS_OTHER));
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        EXPECT_EQ(c.typed, WindowText(edit->m_hWnd));
    }
    edit->SetNoWarning(1);
    edit->DestroyWindow();
}

// A member the field cannot show, then the user only passes through the field (focus in and out,
// as clicking OK does): the member is kept, the field stays empty.
TEST_F(TravelProbe, AnUnshownMemberIsKeptWhenTheFieldIsOnlyPassedThrough)
{
    long number = 0;
    double amount = 0;
    QV_TIME duration = {};
    dlg.exchange = [&](CDataExchange* pDX) {
        DDX_QorInt(pDX, IDC_CLASS_INT, number);
        DDX_QorFloat(pDX, IDC_CLASS_FLOAT, amount, 0, 0, 1, 1);
        DDX_QorTime(pDX, IDC_CLASS_DURATION, duration);
    };
    number = 12;
    amount = 2.5;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    number = 123456;
    amount = 123456.78;
    duration.part.byHour = 200; // -56 hours in a field of negative durations: shown as such
    {
        MessageBoxCatcher boxes(IDOK, MessageBoxCatcher::MessagesOnly);
        EXPECT_FALSE(dlg.UpdateData(FALSE));
        EXPECT_EQ(2u, boxes.Count());
    }
    for (UINT id : {IDC_CLASS_INT, IDC_CLASS_FLOAT}) {
        ::SetFocus(Field(id));
        KeyTyper::PumpMessages();
        ::SetFocus(Field(IDC_CLASS_OTHER));
        KeyTyper::PumpMessages();
        EXPECT_EQ("", WindowText(Field(id))) << id;
    }
    MessageBoxCatcher boxes;
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(0u, boxes.Count());
    EXPECT_EQ(123456, number);
    EXPECT_DOUBLE_EQ(123456.78, amount);
    EXPECT_EQ(200, duration.part.byHour);
}
