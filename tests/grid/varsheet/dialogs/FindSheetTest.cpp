// The criteria search sheet and its page on the host's templates: the field decides operators
// and value edit, criteria are added to and taken back from the grid, U and O set the link,
// the search buttons rebuild the sheet's criteria array.
#include "VssTestHost.h"
#include "KeyTyper.h"
#include "MenuDriver.h"
#include "grid/sheet/SheetMessages.h"
#include "grid/varsheet/dialogs/VarSheetDialogIds.h"
#include "grid/varsheet/dialogs/VarSheetFindSheet.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace {

const char kEnthaelt[] = "enth\xE4lt";
const char kGroesser[] = "gr\xF6\xDF" "er";

class FindSheetTest : public ::testing::Test {
protected:
    FindSheetTest() : m_defs(TestDefinitions())
    {
        for (int n : {DEF_NAME, DEF_BETRAG, DEF_DATUM, DEF_MENGE, DEF_KENNUNG, DEF_ORT})
            m_cols.Add((WORD)n);
    }
    ~FindSheetTest() override
    {
        for (int i = 0; i < m_crit.GetSize(); ++i)
            delete static_cast<CCritDef*>(m_crit.GetAt(i));
    }
    void Build()
    {
        m_sheet.SetMaxCol((int)m_defs.size());
        m_sheet.SetColDef(m_defs.data());
        m_sheet.SetCols(&m_cols);
        m_sheet.SetSearchCrit(&m_crit);
    }
    INT_PTR Run(std::vector<std::function<void()>> steps)
    {
        Build();
        ModalSteps driver([this] { return m_sheet.m_hWnd; }, std::move(steps));
        return m_sheet.DoModal();
    }
    HWND Page() { return m_sheet.GetPageDef().m_hWnd; }
    CQorSheet& Grid() { return m_sheet.GetPageDef().GetCritSheet(); }
    CCritDef* Crit(int i) { return static_cast<CCritDef*>(m_crit.GetAt(i)); }
    void AddCrit(long col, long kind, long op, long link)
    {
        CCritDef* crit = new CCritDef;
        crit->lCol = col;
        crit->lKind = kind;
        crit->lOp = op;
        crit->lLink = link;
        m_crit.Add(crit);
    }
    std::string Cell(long col, long row)
    {
        CString text;
        Grid().bGetCellText(col, row, text);
        return (const char*)text;
    }
    long Link(long row)
    {
        QGS_CELLFORMAT format;
        Grid().vGetFormat(6, row, &format);
        long value = 0;
        if (format.iType != SS_TYPE_LIST || !Grid().bGetListData(6, row, value))
            return 0;
        return value;
    }
    // Field, value (typed into the edit the field shows) and the Add button.
    void AddCriterion(const std::string& field, int valueEdit, const std::string& value)
    {
        TypeInto(Page(), IDC_VSS_FIELD, field);
        TypeInto(Page(), valueEdit, value);
        EXPECT_TRUE(ClickButton(Page(), IDC_VSS_CRITADD)) << field;
    }

    std::vector<VARSHEET_COLDEF> m_defs;
    CWordArray m_cols;
    CPtrArray m_crit;
    CVarSheetFindSheet m_sheet;
};

struct FieldCase {
    const char* field;
    int valueEdit;   // 0: no valid field
    std::vector<std::string> ops;
};

class FindFieldTest : public FindSheetTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FindFieldTest, TheTypedFieldChoosesOperatorsAndValueEdit)
{
    const FieldCase c = GetParam();
    std::vector<int> shown;
    std::vector<std::string> ops;
    bool enabled = false, disabled = false;
    COLORREF valueColour = 0;
    Run({[&] {
        TypeInto(Page(), IDC_VSS_FIELD, c.field);
        for (int id = IDC_VSS_TEXTVALUE; id <= IDC_VSS_AMOUNTVALUE; ++id)
            if (Visible(Page(), id))
                shown.push_back(id);
        ops = ComboTexts(Item(Page(), IDC_VSS_OPERATOR));
        enabled = disabled = true;
        for (int id : {IDC_VSS_FIELDDEP1, IDC_VSS_FIELDDEP2, IDC_VSS_OPERATOR, IDC_VSS_TEXTVALUE, IDC_VSS_DATEVALUE,
                       IDC_VSS_LONGVALUE, IDC_VSS_AMOUNTVALUE}) {
            enabled = enabled && Enabled(Page(), id);
            disabled = disabled && !Enabled(Page(), id);
        }
        HDC dc = ::GetDC(Page());
        HBRUSH brush = (HBRUSH)::SendMessageA(Page(), WM_CTLCOLOREDIT, (WPARAM)dc,
                                              (LPARAM)Item(Page(), IDC_VSS_TEXTVALUE));
        LOGBRUSH lb = {};
        ::GetObjectA(brush, sizeof lb, &lb);
        valueColour = lb.lbColor;
        ::ReleaseDC(Page(), dc);
    }});
    if (c.valueEdit) {
        EXPECT_EQ(shown, std::vector<int>{c.valueEdit});
        EXPECT_TRUE(enabled);
        EXPECT_EQ(valueColour, ::GetSysColor(COLOR_WINDOW));
    } else {
        EXPECT_TRUE(disabled);
        EXPECT_EQ(valueColour, ::GetSysColor(COLOR_BTNFACE));
    }
    EXPECT_EQ(ops, c.ops);
}

const std::vector<std::string> kNumberOps = {"gleich", "kleiner", "kleiner gleich", kGroesser, std::string(kGroesser) + " gleich",
                                             "ungleich"};
const std::vector<std::string> kTextOps = {kEnthaelt, "gleich", "ungleich"};

INSTANTIATE_TEST_SUITE_P(Fields, FindFieldTest,
                         ::testing::Values(FieldCase{"Name", IDC_VSS_TEXTVALUE, kTextOps},
                                           FieldCase{"Betrag", IDC_VSS_AMOUNTVALUE, kNumberOps},
                                           FieldCase{"Datum", IDC_VSS_DATEVALUE, kNumberOps},
                                           FieldCase{"Menge", IDC_VSS_LONGVALUE, kNumberOps},
                                           FieldCase{"Kennung", IDC_VSS_TEXTVALUE, kTextOps},
                                           FieldCase{"Nam", 0, {}},
                                           FieldCase{"Konto", 0, {}}));

TEST_F(FindSheetTest, TheSheetOpensOnTheFieldWithTheSpareControlHidden)
{
    HWND focus = NULL, field = NULL;
    bool spare = true, addEnabled = true, delEnabled = true;
    INT_PTR result = Run({[&] {
        focus = ::GetFocus();
        field = Item(Page(), IDC_VSS_FIELD);
        spare = Visible(m_sheet.m_hWnd, IDC_VSS_HIDDEN);
        addEnabled = Enabled(Page(), IDC_VSS_CRITADD);
        delEnabled = Enabled(Page(), IDC_VSS_CRITDEL);
        ClickButton(m_sheet.m_hWnd, IDCANCEL);
    }});
    EXPECT_EQ(result, 2);
    EXPECT_EQ(focus, field);
    EXPECT_FALSE(spare);
    EXPECT_FALSE(addEnabled);
    EXPECT_FALSE(delEnabled);
}

TEST_F(FindSheetTest, AddNeedsAValueOnlyForTextAndDate)
{
    std::vector<bool> states;
    Run({[&] {
        TypeInto(Page(), IDC_VSS_FIELD, "Name");
        states.push_back(Enabled(Page(), IDC_VSS_CRITADD));
        TypeInto(Page(), IDC_VSS_TEXTVALUE, "M");
        states.push_back(Enabled(Page(), IDC_VSS_CRITADD));
        TypeInto(Page(), IDC_VSS_FIELD, "Menge");
        states.push_back(Enabled(Page(), IDC_VSS_CRITADD));
        TypeInto(Page(), IDC_VSS_FIELD, "Datum");
        states.push_back(Enabled(Page(), IDC_VSS_CRITADD));
    }});
    EXPECT_EQ(states, (std::vector<bool>{false, true, true, true})) << "the date edit starts on today";
}

TEST_F(FindSheetTest, AddedCriteriaAreLinkedWithUndAndDeletingTakesOneBack)
{
    std::vector<std::string> rows;
    std::vector<long> links;
    std::string field, op, value, afterDel;
    long rowsAfter = -1, linkAfter = -1;
    bool delEnabled = false;
    Run({
        [&] {
            AddCriterion("Name", IDC_VSS_TEXTVALUE, "Meier");
            rows.push_back(Text(Item(Page(), IDC_VSS_FIELD)));
            TypeInto(Page(), IDC_VSS_FIELD, "Betrag");
            ChooseComboItem(Page(), IDC_VSS_OPERATOR, 3);
            TypeInto(Page(), IDC_VSS_AMOUNTVALUE, "100");
            ClickButton(Page(), IDC_VSS_CRITADD);
            for (long row = 1; row <= Grid().lGetMaxRow(); ++row) {
                rows.push_back(Cell(2, row) + "|" + Cell(3, row) + "|" + Cell(4, row) + "|" + Cell(6, row));
                links.push_back(Link(row));
            }
        },
        [&] {
            Grid().vSetCurSel(2, 0);
            EXPECT_TRUE(ClickButton(Page(), IDC_VSS_CRITDEL));
            field = Text(Item(Page(), IDC_VSS_FIELD));
            op = Text(Item(Page(), IDC_VSS_OPERATOR));
            value = Text(Item(Page(), IDC_VSS_AMOUNTVALUE));
            rowsAfter = Grid().lGetMaxRow();
            linkAfter = Link(1);
            afterDel = Cell(6, 1);
            delEnabled = Enabled(Page(), IDC_VSS_CRITDEL);
        },
    });
    EXPECT_EQ(rows, (std::vector<std::string>{"", std::string("Name|") + kEnthaelt + "|Meier|UND",
                                              std::string("Betrag|") + kGroesser + "|100,00|"}));
    EXPECT_EQ(links, (std::vector<long>{1, 0}));
    EXPECT_EQ(field, "Betrag");
    EXPECT_EQ(op, kGroesser);
    EXPECT_NE(value.find("100,00"), std::string::npos) << value;
    EXPECT_EQ(rowsAfter, 1);
    EXPECT_EQ(linkAfter, 0) << "the new last row has no link";
    EXPECT_EQ(afterDel, "");
    EXPECT_TRUE(delEnabled);
}

TEST_F(FindSheetTest, UAndOOnTheGridSetTheLinkExceptOnTheLastRow)
{
    AddCrit(1, VS_TYPE_TEXT, VS_OP_CONTAINS, 1);
    AddCrit(2, VS_TYPE_AMOUNT, VS_OP_EQUAL, 1);
    AddCrit(4, VS_TYPE_LONG, VS_OP_LESS, 0);
    std::vector<long> links;
    Run({[&] {
        ::SetFocus(Grid().m_hWnd);
        Grid().vSetCurSel(1, 0);
        KeyTyper::PressKey(Grid().m_hWnd, 'O');
        Grid().vSetCurSel(2, 0);
        KeyTyper::PressKey(Grid().m_hWnd, 'O');
        KeyTyper::PressKey(Grid().m_hWnd, 'U', KeyTyper::Shift);
        Grid().vSetCurSel(3, 0);
        KeyTyper::PressKey(Grid().m_hWnd, 'O');
        for (long row = 1; row <= 3; ++row)
            links.push_back(Link(row));
    }});
    EXPECT_EQ(links, (std::vector<long>{2, 1, 0}));
}

TEST_F(FindSheetTest, SearchingRebuildsTheArrayAndDropsFieldsNoLongerVisible)
{
    AddCrit(1, VS_TYPE_TEXT, VS_OP_CONTAINS, 1);
    Crit(0)->strText = "Meier";
    AddCrit(2, VS_TYPE_AMOUNT, VS_OP_GREATER, 2);
    Crit(1)->dValue = 100.0;
    AddCrit(4, VS_TYPE_LONG, VS_OP_NOT_EQUAL, 0);
    Crit(2)->lValue = 7;
    INT_PTR result = Run({[&] {
        m_cols.RemoveAt(1);   // "Betrag" is no longer shown
        ClickButton(m_sheet.m_hWnd, IDC_VSS_BACKWARD);
    }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_sheet.GetSearchDirection(), 2);
    ASSERT_EQ(m_crit.GetSize(), 2);
    EXPECT_EQ(Crit(0)->lCol, 1);
    EXPECT_EQ(Crit(0)->lKind, VS_TYPE_TEXT);
    EXPECT_EQ(Crit(0)->lOp, VS_OP_CONTAINS);
    EXPECT_STREQ(Crit(0)->strText, "Meier");
    EXPECT_EQ(Crit(0)->lLink, 1);
    EXPECT_EQ(Crit(1)->lCol, 3) << "Menge moved one column to the left";
    EXPECT_EQ(Crit(1)->lKind, VS_TYPE_LONG);
    EXPECT_EQ(Crit(1)->lOp, VS_OP_NOT_EQUAL);
    EXPECT_EQ(Crit(1)->lValue, 7);
    EXPECT_EQ(Crit(1)->lLink, 0);
}

TEST_F(FindSheetTest, ForwardTakesTheGridOverAndCancelLeavesTheArray)
{
    AddCrit(3, VS_TYPE_DATE, VS_OP_LESS_EQUAL, 0);
    Crit(0)->date = CDate(1, 2, 2026);
    INT_PTR result = Run({[&] {
        AddCriterion("Ort", IDC_VSS_TEXTVALUE, "Bremen");
        ClickButton(m_sheet.m_hWnd, IDC_VSS_FORWARD);
    }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_sheet.GetSearchDirection(), 1);
    ASSERT_EQ(m_crit.GetSize(), 2);
    EXPECT_EQ(Crit(0)->lCol, 3);
    EXPECT_EQ((QV_DATE)Crit(0)->date, (QV_DATE)CDate(1, 2, 2026));
    EXPECT_EQ(Crit(0)->lOp, VS_OP_LESS_EQUAL);
    EXPECT_EQ(Crit(0)->lLink, 1) << "adding a criterion links the one before with UND";
    EXPECT_EQ(Crit(1)->lCol, 6);
    EXPECT_STREQ(Crit(1)->strText, "Bremen");

    CVarSheetFindSheet again;
    again.SetMaxCol((int)m_defs.size());
    again.SetColDef(m_defs.data());
    again.SetCols(&m_cols);
    again.SetSearchCrit(&m_crit);
    ModalSteps driver([&] { return again.m_hWnd; }, {[&] {
        ClickButton(again.GetPageDef().m_hWnd, IDC_VSS_CRITDEL);
        ClickButton(again.m_hWnd, IDCANCEL);
    }});
    EXPECT_EQ(again.DoModal(), 2);
    EXPECT_EQ(m_crit.GetSize(), 2) << "cancel keeps the criteria";
}

TEST_F(FindSheetTest, TheFieldMenuOffersVisibleFieldsSearchable)
{
    std::vector<std::string> items;
    std::string chosen;
    HWND focus = NULL, operators = NULL;
    Run({[&] {
        CMenu& menu = m_sheet.GetPageDef().GetFieldMenu();
        char text[64];
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            ::GetMenuStringA(menu.m_hMenu, i, text, sizeof text, MF_BYPOSITION);
            items.push_back(text);
        }
        MenuDriver::Arm({VK_DOWN, VK_DOWN, VK_RETURN});
        ClickButton(Page(), IDC_VSS_FIELDMENU);
        KeyTyper::PumpMessages();
        chosen = Text(Item(Page(), IDC_VSS_FIELD));
        focus = ::GetFocus();
        operators = Item(Page(), IDC_VSS_OPERATOR);
    }});
    EXPECT_EQ(items, (std::vector<std::string>{"Name", "Betrag", "Datum", "Menge", "Ort"})) << "Kennung is not searchable";
    EXPECT_EQ(chosen, "Betrag");
    EXPECT_EQ(focus, operators);
}

// A visible list from a stored layout may name definitions the table does not have (another
// version wrote it, or it was edited by hand): they are offered nowhere and never read, not
// even what lies just behind the table.
TEST_F(FindSheetTest, DefinitionsTheTableDoesNotKnowAreNotOffered)
{
    PlantBehind(m_defs, m_defs[DEF_ORT]);
    m_cols.RemoveAll();
    for (int n : {(int)DEF_NAME, 65535, (int)DEF_BETRAG, (int)DEF_COUNT, 99})
        m_cols.Add((WORD)n);
    AddCrit(2, VS_TYPE_TEXT, VS_OP_CONTAINS, 0);   // on the unknown entry
    Crit(0)->strText = "alt";
    std::vector<std::string> items;
    std::string fieldOfUnknown = "<unread>";
    bool amountShown = false;
    INT_PTR result = Run({[&] {
        CMenu& menu = m_sheet.GetPageDef().GetFieldMenu();
        char text[64];
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            ::GetMenuStringA(menu.m_hMenu, i, text, sizeof text, MF_BYPOSITION);
            items.push_back(text);
        }
        fieldOfUnknown = Cell(2, 1);
        TypeInto(Page(), IDC_VSS_FIELD, "");   // an empty name matches no entry, known or not
        EXPECT_FALSE(Enabled(Page(), IDC_VSS_OPERATOR));
        AddCriterion("Betrag", IDC_VSS_AMOUNTVALUE, "12,50");
        amountShown = Visible(Page(), IDC_VSS_AMOUNTVALUE);
        ClickButton(m_sheet.m_hWnd, IDC_VSS_FORWARD);
    }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(items, (std::vector<std::string>{"Name", "Betrag"}));
    EXPECT_EQ(fieldOfUnknown, "");
    EXPECT_TRUE(amountShown);
    ASSERT_EQ(m_crit.GetSize(), 1) << "the criterion on the unknown entry is dropped";
    EXPECT_EQ(Crit(0)->lCol, 3);
    EXPECT_EQ(Crit(0)->lKind, VS_TYPE_AMOUNT);
}

// A host that does not give the number of definitions (as hosts of earlier versions did not):
// the fields of the visible list are offered and a typed field is taken, as before.
TEST_F(FindSheetTest, AHostWithoutTheNumberOfDefinitionsStillSearches)
{
    CVarSheetFindSheet old;
    old.SetColDef(m_defs.data());
    old.SetCols(&m_cols);
    old.SetSearchCrit(&m_crit);
    std::vector<std::string> items;
    ModalSteps driver([&] { return old.m_hWnd; }, {[&] {
        CMenu& menu = old.GetPageDef().GetFieldMenu();
        char text[64];
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            ::GetMenuStringA(menu.m_hMenu, i, text, sizeof text, MF_BYPOSITION);
            items.push_back(text);
        }
        HWND page = old.GetPageDef().m_hWnd;
        TypeInto(page, IDC_VSS_FIELD, "Betrag");
        TypeInto(page, IDC_VSS_AMOUNTVALUE, "12,50");
        EXPECT_TRUE(ClickButton(page, IDC_VSS_CRITADD));
        ClickButton(old.m_hWnd, IDC_VSS_FORWARD);
    }});
    EXPECT_EQ(old.DoModal(), 1);
    EXPECT_EQ(items, (std::vector<std::string>{"Name", "Betrag", "Datum", "Menge", "Ort"}));
    ASSERT_EQ(m_crit.GetSize(), 1);
    EXPECT_EQ(Crit(0)->lCol, 2);
}

// A table of 70 definitions, all shown: the menu lists them, but only commands up to
// definition 63 are taken.
class WideFindSheetTest : public FindSheetTest, public ::testing::WithParamInterface<std::pair<int, std::string>> {
protected:
    WideFindSheetTest()
    {
        m_defs.clear();
        m_cols.RemoveAll();
        for (int n = 0; n < 70; ++n) {
            m_defs.push_back(VARSHEET_COLDEF{IDS_VSS_WIDE_FIRST + n, IDS_VSS_WIDE_FIRST + n, 10, 10, 0, VS_TYPE_TEXT, 1, 0});
            if (n > 0)
                m_cols.Add((WORD)n);
        }
    }
};

TEST_P(WideFindSheetTest, DefinitionsFrom64OnAreListedButDoNothing)
{
    const int definition = GetParam().first;
    int items = 0;
    std::string chosen = "<unchanged>";
    bool seen = false;
    Run({[&] {
        items = m_sheet.GetPageDef().GetFieldMenu().GetMenuItemCount();
        std::vector<UINT> keys(definition, VK_DOWN);   // item index definition - 1
        keys.push_back(VK_RETURN);
        MenuDriver::Arm(keys);
        ClickButton(Page(), IDC_VSS_FIELDMENU);
        KeyTyper::PumpMessages();
        seen = MenuDriver::MenuSeen();
        chosen = Text(Item(Page(), IDC_VSS_FIELD));
    }});
    EXPECT_EQ(items, 69);
    EXPECT_TRUE(seen);
    EXPECT_EQ(chosen, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Definitions, WideFindSheetTest,
                         ::testing::Values(std::make_pair(5, std::string("Feld 5")),
                                           std::make_pair(63, std::string("Feld 63")),
                                           std::make_pair(64, std::string("")),
                                           std::make_pair(69, std::string(""))));

} // namespace
