// The simple search dialog on the host's template: the value control follows the chosen
// column's kind, the record is copied in at the start and written by kind by a search button.
#include "VssTestHost.h"
#include "KeyTyper.h"
#include "controls/edit/QorDateEdit.h"
#include "grid/varsheet/dialogs/VSS_SuchenDlg.h"
#include "grid/varsheet/dialogs/VarSheetDialogIds.h"

#include <gtest/gtest.h>

namespace {

// Grid columns 1 to 6 of the test's visible list.
enum { COL_NONE, COL_NAME, COL_BETRAG, COL_DATUM, COL_MENGE, COL_ERLEDIGT, COL_KONTO };

class SuchenDlgTest : public ::testing::Test {
protected:
    SuchenDlgTest() : m_defs(TestDefinitions())
    {
        for (int n : {DEF_NAME, DEF_BETRAG, DEF_DATUM, DEF_MENGE, DEF_ERLEDIGT, DEF_KONTO})
            m_cols.Add((WORD)n);
        m_dlg.m_pCols = &m_cols;
        m_dlg.m_pSuchen = &m_suchen;
        m_dlg.m_pColDef = m_defs.data();
    }
    INT_PTR Run(std::vector<std::function<void()>> steps)
    {
        ModalSteps driver([this] { return m_dlg.m_hWnd; }, std::move(steps));
        return m_dlg.DoModal();
    }
    HWND Dlg() const { return m_dlg.m_hWnd; }

    std::vector<VARSHEET_COLDEF> m_defs;
    CWordArray m_cols;
    CVSSSuchen m_suchen;
    CVSS_SuchenDlg m_dlg;
};

struct ShownCase {
    int column;
    int valueControl;   // the one value control shown (0: none but the radios)
    bool textEnabled;
    bool opShown;
    bool radiosShown;
};

class SuchenDlgShownTest : public SuchenDlgTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(SuchenDlgShownTest, TheColumnsKindChoosesTheValueControl)
{
    const ShownCase c = GetParam();
    std::vector<int> shown;
    bool textEnabled = false, opShown = false, radios = false, otherCondition = false;
    std::string text;
    INT_PTR result = Run({
        [&] {
            TypeInto(Dlg(), IDC_VSS_TEXT1, "alt");
            ChooseComboItem(Dlg(), IDC_VSS_COLUMN1, c.column);
            for (int id : {IDC_VSS_AMOUNT1, IDC_VSS_LONG1, IDC_VSS_TEXT1, IDC_VSS_DATE1})
                if (Visible(Dlg(), id))
                    shown.push_back(id);
            textEnabled = Enabled(Dlg(), IDC_VSS_TEXT1);
            text = Text(Item(Dlg(), IDC_VSS_TEXT1));
            opShown = Visible(Dlg(), IDC_VSS_OP1);
            radios = Visible(Dlg(), IDC_VSS_MARK1) && Visible(Dlg(), IDC_VSS_NOMARK1);
            otherCondition = Visible(Dlg(), IDC_VSS_TEXT2) && !Enabled(Dlg(), IDC_VSS_TEXT2);
            ::PostMessageA(Dlg(), WM_COMMAND, IDCANCEL, 0);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(shown, c.valueControl ? std::vector<int>{c.valueControl} : std::vector<int>{});
    EXPECT_EQ(textEnabled, c.textEnabled);
    EXPECT_EQ(opShown, c.opShown);
    EXPECT_EQ(radios, c.radiosShown);
    if (c.column == COL_NONE)
        EXPECT_EQ(text, "") << "the blank column empties the text";
    EXPECT_TRUE(otherCondition) << "the second condition without a column";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SuchenDlgShownTest,
                         ::testing::Values(ShownCase{COL_NONE, IDC_VSS_TEXT1, false, false, false},
                                           ShownCase{COL_NAME, IDC_VSS_TEXT1, true, false, false},
                                           ShownCase{COL_BETRAG, IDC_VSS_AMOUNT1, false, true, false},
                                           ShownCase{COL_DATUM, IDC_VSS_DATE1, false, true, false},
                                           ShownCase{COL_MENGE, IDC_VSS_LONG1, false, true, false},
                                           ShownCase{COL_ERLEDIGT, 0, false, false, true},
                                           ShownCase{COL_KONTO, IDC_VSS_LONG1, false, true, false}));

TEST_F(SuchenDlgTest, TheColumnListStartsWithABlankAndNamesTheVisibleDefinitions)
{
    std::vector<std::string> columns, ops;
    Run({[&] {
        columns = ComboTexts(Item(Dlg(), IDC_VSS_COLUMN2));
        ops = ComboTexts(Item(Dlg(), IDC_VSS_OP2));
    }});
    EXPECT_EQ(columns, (std::vector<std::string>{" ", "Name", "Betrag", "Datum", "Menge", "Erledigt", "Konto"}));
    EXPECT_EQ(ops, (std::vector<std::string>{"gleich", "kleiner als", "kleiner gleich", "gr\xF6\xDF" "er als",
                                             "gr\xF6\xDF" "er gleich", "ungleich"}));
}

// An entry of the visible list beyond the table the host names (a stored layout of another
// version) is a column without kind: no name, and its text value stays disabled; what lies
// behind the table is never read.
TEST_F(SuchenDlgTest, AColumnTheTableDoesNotKnowHasNoKind)
{
    PlantBehind(m_defs, m_defs[DEF_BETRAG]);
    m_dlg.m_pColDef = m_defs.data();
    m_dlg.m_nMaxCol = DEF_COUNT;
    m_cols.InsertAt(1, (WORD)DEF_COUNT);
    std::vector<std::string> columns;
    bool textEnabled = true, amountShown = true;
    Run({[&] {
        columns = ComboTexts(Item(Dlg(), IDC_VSS_COLUMN1));
        ChooseComboItem(Dlg(), IDC_VSS_COLUMN1, 2);
        textEnabled = Enabled(Dlg(), IDC_VSS_TEXT1);
        amountShown = Visible(Dlg(), IDC_VSS_AMOUNT1);
        ::PostMessageA(Dlg(), WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(columns, (std::vector<std::string>{" ", "Name", "", "Betrag", "Datum", "Menge", "Erledigt", "Konto"}));
    EXPECT_FALSE(textEnabled);
    EXPECT_FALSE(amountShown);
}

struct SaveCase {
    int column;
    std::function<void(HWND)> enter;
    int op;
    std::function<void(const SuchDef&)> check;
};

class SuchenDlgSaveTest : public SuchenDlgTest, public ::testing::WithParamInterface<int> {};

std::vector<SaveCase> SaveCases()
{
    return {
        {COL_NAME, [](HWND d) { TypeInto(d, IDC_VSS_TEXT1, "M\xFCller"); }, 3,
         [](const SuchDef& s) {
             EXPECT_EQ(s.lKind, VS_TYPE_TEXT);
             EXPECT_STREQ(s.strText, "M\xFCller");
             EXPECT_EQ(s.lOp, 0) << "text always contains";
             EXPECT_EQ(s.lValue, 0);
         }},
        {COL_BETRAG, [](HWND d) { TypeInto(d, IDC_VSS_AMOUNT1, "1234,5"); }, 4,
         [](const SuchDef& s) {
             EXPECT_EQ(s.lKind, VS_TYPE_AMOUNT);
             EXPECT_DOUBLE_EQ(s.dValue, 1234.5);
             EXPECT_EQ(s.lOp, 4);
             EXPECT_STREQ(s.strText, "");
         }},
        {COL_MENGE, [](HWND d) { TypeInto(d, IDC_VSS_LONG1, "77"); }, 1,
         [](const SuchDef& s) {
             EXPECT_EQ(s.lKind, VS_TYPE_LONG);
             EXPECT_EQ(s.lValue, 77);
             EXPECT_EQ(s.lOp, 1);
             EXPECT_DOUBLE_EQ(s.dValue, 0.0);
         }},
        {COL_KONTO, [](HWND d) { TypeInto(d, IDC_VSS_LONG1, "4711"); }, 5,
         [](const SuchDef& s) {
             EXPECT_EQ(s.lKind, VS_TYPE_KTONR);
             EXPECT_EQ(s.lValue, 4711);
             EXPECT_EQ(s.lOp, 5);
         }},
        {COL_DATUM,
         [](HWND d) {
             auto edit = dynamic_cast<CQorDateEdit*>(CWnd::FromHandlePermanent(Item(d, IDC_VSS_DATE1)));
             ASSERT_TRUE(edit != NULL);
             edit->SetValue(CDate(24, 12, 2026));
         },
         2,
         [](const SuchDef& s) {
             EXPECT_EQ(s.lKind, VS_TYPE_DATE);
             EXPECT_EQ(s.date, (QV_DATE)CDate(24, 12, 2026));
             EXPECT_EQ(s.lOp, 2);
             EXPECT_EQ(s.lMark, 1);
         }},
        {COL_ERLEDIGT, [](HWND d) { ClickButton(d, IDC_VSS_NOMARK1); }, 3,
         [](const SuchDef& s) {
             EXPECT_EQ(s.lKind, VS_TYPE_TEXT2);
             EXPECT_EQ(s.lMark, 0) << "second radio: no X expected";
             EXPECT_EQ(s.lOp, 0);
         }},
        {COL_ERLEDIGT, [](HWND d) { ClickButton(d, IDC_VSS_MARK1); }, 3,
         [](const SuchDef& s) { EXPECT_EQ(s.lMark, 1) << "first radio: X expected"; }},
        {COL_NONE, [](HWND d) { TypeInto(d, IDC_VSS_TEXT1, "weg"); }, 2,
         [](const SuchDef& s) {
             EXPECT_EQ(s.lKind, 0);
             EXPECT_EQ(s.lCol, 0);
             EXPECT_STREQ(s.strText, "");
         }},
    };
}

TEST_P(SuchenDlgSaveTest, SearchingForwardWritesTheConditionByItsKind)
{
    SaveCase c = SaveCases()[GetParam()];
    m_suchen.such[0].strText = "vorher";
    m_suchen.such[0].lValue = 99;
    m_suchen.such[0].dValue = 9.9;
    INT_PTR result = Run({
        [&] {
            ChooseComboItem(Dlg(), IDC_VSS_COLUMN1, c.column);
            ChooseComboItem(Dlg(), IDC_VSS_OP1, c.op);
            c.enter(Dlg());
        },
        [&] { EXPECT_TRUE(ClickButton(Dlg(), IDC_VSS_SEARCHFWD)); },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_suchen.such[0].lCol, c.column);
    c.check(m_suchen.such[0]);
    EXPECT_EQ(m_suchen.lDirection, 0);
    EXPECT_EQ(m_suchen.such[1].lKind, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SuchenDlgSaveTest, ::testing::Range(0, (int)SaveCases().size()));

TEST_F(SuchenDlgTest, BackwardWithOderWritesLinkAndDirection)
{
    INT_PTR result = Run({
        [&] {
            ChooseComboItem(Dlg(), IDC_VSS_COLUMN2, COL_NAME);
            TypeInto(Dlg(), IDC_VSS_TEXT2, "Bremen");
            ClickButton(Dlg(), IDC_VSS_OR);
        },
        [&] { ClickButton(Dlg(), IDC_VSS_SEARCHBACK); },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_suchen.lLink, 1);
    EXPECT_EQ(m_suchen.lDirection, 1);
    EXPECT_EQ(m_suchen.such[1].lCol, COL_NAME);
    EXPECT_STREQ(m_suchen.such[1].strText, "Bremen");
}

TEST_F(SuchenDlgTest, TheStoredSearchIsShownAndCancelLeavesIt)
{
    m_suchen.lLink = 1;
    m_suchen.such[0].lCol = COL_BETRAG;
    m_suchen.such[0].lKind = VS_TYPE_AMOUNT;
    m_suchen.such[0].lOp = 3;
    m_suchen.such[0].dValue = 12.5;
    m_suchen.such[1].lCol = COL_DATUM;
    m_suchen.such[1].lKind = VS_TYPE_DATE;
    m_suchen.such[1].date = 0;
    int column1 = -1, op1 = -1;
    bool oder = false, amountShown = false, dateShown = false;
    std::string amount;
    CDate date;
    INT_PTR result = Run({[&] {
        column1 = (int)::SendMessageA(Item(Dlg(), IDC_VSS_COLUMN1), CB_GETCURSEL, 0, 0);
        op1 = (int)::SendMessageA(Item(Dlg(), IDC_VSS_OP1), CB_GETCURSEL, 0, 0);
        oder = ::SendMessageA(Item(Dlg(), IDC_VSS_OR), BM_GETCHECK, 0, 0) == BST_CHECKED;
        amountShown = Visible(Dlg(), IDC_VSS_AMOUNT1);
        amount = Text(Item(Dlg(), IDC_VSS_AMOUNT1));
        dateShown = Visible(Dlg(), IDC_VSS_DATE2);
        auto edit = dynamic_cast<CQorDateEdit*>(CWnd::FromHandlePermanent(Item(Dlg(), IDC_VSS_DATE2)));
        if (edit != NULL)
            edit->GetValue(&date, 0);
        ClickButton(Dlg(), IDCANCEL);
    }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(column1, COL_BETRAG);
    EXPECT_EQ(op1, 3);
    EXPECT_TRUE(oder);
    EXPECT_TRUE(amountShown);
    EXPECT_NE(amount.find("12,50"), std::string::npos) << amount;
    EXPECT_TRUE(dateShown);
    EXPECT_EQ((QV_DATE)date, (QV_DATE)CDate::AktDatum()) << "a date of 0 shows today";
    EXPECT_EQ(m_suchen.such[1].date, 0u) << "cancel writes nothing";
    EXPECT_DOUBLE_EQ(m_suchen.such[0].dValue, 12.5);
}

} // namespace
