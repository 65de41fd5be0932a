// The settings sheet on the host's templates: the column chooser's lists and buttons with the
// fixed, always-shown and technical definitions, and the print options in the registry.
#include "VssTestHost.h"
#include "KeyTyper.h"
#include "grid/varsheet/VarSheet.h"
#include "grid/varsheet/dialogs/VarSheetDialogIds.h"
#include "grid/varsheet/dialogs/VarSheetToolSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// A sheet that does not offer "Konto".
class CNoKontoSheet : public CVarSheet {
public:
    // Every definition except DEF_KONTO counts as available, so a chooser bound to this sheet
    // should leave Konto out of its available list.
    int IsColAvailable(short definition) override { return definition != DEF_KONTO; }
};

// Each test fills m_cols with Show, then Run configures m_sheet and shows it modally while
// ModalSteps performs the steps inside it; the values gathered in the steps are checked after
// DoModal returns.
class SettingsSheetTest : public ::testing::Test {
protected:
    // m_defs is handed to the sheet as a raw pointer in Run, so it must stay alive for the whole
    // dialog; being a member of the fixture, it does.
    SettingsSheetTest() : m_defs(TestDefinitions()) {}
    // Items are appended in the given order, which matters because the shown list and the
    // written-back columns are compared against it.
    void Show(std::initializer_list<int> visible)
    {
        for (int n : visible)
            m_cols.Add((WORD)n);
    }
    // Returns DoModal's result; the tests expect 1 after Close and 2 after Cancel. SetCols takes
    // the address of m_cols, so a confirmed sheet writes its list back into the fixture, where
    // Cols reads it.
    INT_PTR Run(std::vector<std::function<void()>> steps)
    {
        m_sheet.SetHideAgenda(1);
        m_sheet.SetHideHeader(1);
        m_sheet.SetMaxCol((int)m_defs.size());
        m_sheet.SetColDef(m_defs.data());
        m_sheet.SetCols(&m_cols);
        // The window lambda reads m_hWnd when it is called, because the handle exists only once
        // DoModal has created the sheet.
        ModalSteps driver([this] { return m_sheet.m_hWnd; }, std::move(steps));
        return m_sheet.DoModal();
    }
    // Page one holds both list boxes and the Add, Remove, Up and Down buttons.
    HWND Page() { return m_sheet.GetPageOne().m_hWnd; }
    HWND Shown() { return Item(Page(), IDC_VSS_SHOWN); }
    HWND Available() { return Item(Page(), IDC_VSS_AVAILABLE); }
    // Maps definitions to their display names, so expectations can be compared with the list box
    // texts.
    std::vector<std::string> Names(std::initializer_list<int> defs)
    {
        std::vector<std::string> names;
        for (int n : defs)
            names.push_back(DefName(n));
        return names;
    }
    // Read after the dialog has closed: after OK it holds what the sheet wrote back, and after
    // Cancel it holds the original input.
    std::vector<int> Cols()
    {
        std::vector<int> cols;
        for (int i = 0; i < m_cols.GetSize(); ++i)
            cols.push_back(m_cols.GetAt(i));
        return cols;
    }
    // Four characters for Add, Remove, Up and Down in that order, with 1 for enabled; "1101", for
    // example, means only Up is disabled.
    std::string Buttons()
    {
        std::string state;
        for (int id : {IDC_VSS_ADD, IDC_VSS_REMOVE, IDC_VSS_UP, IDC_VSS_DOWN})
            state += Enabled(Page(), id) ? "1" : "0";
        return state;
    }

    std::vector<VARSHEET_COLDEF> m_defs;
    CWordArray m_cols;
    CVarSheetToolSheet m_sheet;
};

TEST_F(SettingsSheetTest, ListsSplitShownAvailableAndTechnicalDefinitions)
{
    // Nummer appears in neither list afterwards. Name is not passed here, yet it shows up at the
    // end of the shown list.
    Show({DEF_NUMMER, DEF_BETRAG, DEF_GESPERRT, DEF_DATUM});
    std::vector<std::string> shown, available;
    std::string buttons;
    HWND focus = NULL, shownList = NULL;
    Run({[&] {
        shown = ListTexts(Shown());
        available = ListTexts(Available());
        // Read before anything is clicked, so "1100" is the state of the item that is current when
        // the page opens.
        buttons = Buttons();
        // Focus is captured while the sheet is still open; after it closes, the handle would mean
        // nothing.
        focus = ::GetFocus();
        shownList = Shown();
    }});
    EXPECT_EQ(shown, Names({DEF_BETRAG, DEF_GESPERRT, DEF_DATUM, DEF_NAME})) << "Name is always shown";
    EXPECT_EQ(available, Names({DEF_MENGE, DEF_KONTO, DEF_ERLEDIGT, DEF_ORT, DEF_KENNUNG, DEF_TEXT2}));
    EXPECT_EQ(buttons, "1100") << "Betrag sits above the fixed Gesperrt";
    EXPECT_EQ(focus, shownList);
}

// Back and Forward only where there is a second page to go to; without them the close
// buttons keep their places at the right edge.
TEST_F(SettingsSheetTest, BackAndForwardOnlyWithTheSecondPage)
{
    // The label only tags failure messages; print decides whether the second page is added.
    struct Case {
        const char* label;
        bool print;
    };
    for (const Case& c : {Case{"Felder", false}, Case{"Felder und Druck", true}}) {
        CWordArray cols;
        cols.Add(DEF_BETRAG);
        // A fresh local sheet for each case, set up the same way as in Run, so that each iteration
        // opens its own dialog.
        CVarSheetToolSheet sheet(NULL);
        sheet.SetHideAgenda(1);
        sheet.SetHideHeader(1);
        sheet.SetMaxCol((int)m_defs.size());
        sheet.SetColDef(m_defs.data());
        sheet.SetCols(&cols);
        // Naming a registry section adds the print page; the section is deleted after the loop.
        if (c.print)
            sheet.ShowDruckOptionen("Druck_BackAndForward");
        bool back = false, forward = false;
        CRect ok, cancel, client;
        ModalSteps driver([&sheet] { return sheet.m_hWnd; }, {[&] {
                              back = ::IsWindowVisible(Item(sheet.m_hWnd, IDC_QV_BACK)) != 0;
                              forward = ::IsWindowVisible(Item(sheet.m_hWnd, IDC_QV_FORWARD)) != 0;
                              ::GetWindowRect(Item(sheet.m_hWnd, IDC_VSS_CLOSE), &ok);
                              ::GetWindowRect(Item(sheet.m_hWnd, IDCANCEL), &cancel);
                              ::GetClientRect(sheet.m_hWnd, &client);
                              ::MapWindowPoints(sheet.m_hWnd, NULL, (POINT*)&client, 2);
                          }});
        sheet.DoModal();
        // Without this check, the rectangles and flags below would not come from the dialog at
        // all.
        ASSERT_EQ(1u, driver.StepsRun()) << c.label;
        EXPECT_EQ(c.print, back) << c.label;
        EXPECT_EQ(c.print, forward) << c.label;
        // In both cases Cancel ends 10 pixels inside the client's right edge, and Close lies
        // entirely to its left.
        EXPECT_EQ(client.right - 10, cancel.right) << c.label;
        EXPECT_LT(ok.right, cancel.left) << c.label;
    }
    DeleteProfileSection("Druck_BackAndForward");
}

TEST_F(SettingsSheetTest, TheSheetOffersOnlyWhatItsSheetAllows)
{
    Show({DEF_BETRAG});
    // Attached before Run, so the sheet consults it while building the lists. Konto is missing
    // from the expected list, and Gesperrt, not passed to Show, appears there as available.
    CNoKontoSheet varSheet;
    m_sheet.SetVarSheet(&varSheet);
    std::vector<std::string> available;
    Run({[&] { available = ListTexts(Available()); }});
    EXPECT_EQ(available, Names({DEF_DATUM, DEF_MENGE, DEF_ERLEDIGT, DEF_ORT, DEF_KENNUNG, DEF_GESPERRT, DEF_TEXT2}));
}

// Name at index 1 is the always-shown item. Neither Remove nor a call with the third argument true
// takes it out, but the same call on Betrag at index 0 does.
TEST_F(SettingsSheetTest, AnAlwaysShownDefinitionCannotBeRemoved)
{
    Show({DEF_BETRAG, DEF_NAME});
    std::vector<std::string> afterButton, afterDouble, afterOther;
    Run({[&] {
        ClickListItem(Shown(), 1);
        ClickButton(Page(), IDC_VSS_REMOVE);
        afterButton = ListTexts(Shown());
        ClickListItem(Shown(), 1, true);
        afterDouble = ListTexts(Shown());
        ClickListItem(Shown(), 0, true);
        afterOther = ListTexts(Shown());
    }});
    EXPECT_EQ(afterButton, Names({DEF_BETRAG, DEF_NAME}));
    EXPECT_EQ(afterDouble, Names({DEF_BETRAG, DEF_NAME}));
    EXPECT_EQ(afterOther, Names({DEF_NAME}));
}

// With Betrag selected, Gesperrt and Name follow it as a run of fixed items. Konto is inserted
// after the run at index 3, not directly below Betrag, and becomes the selection there.
TEST_F(SettingsSheetTest, AddingBelowARunOfFixedItemsLandsAfterIt)
{
    Show({DEF_BETRAG, DEF_GESPERRT, DEF_NAME, DEF_DATUM});
    std::vector<std::string> shown, available;
    int selected = -1, availableSelected = -1;
    Run({[&] {
        ClickListItem(Shown(), 0);
        ClickListItem(Available(), 1);   // Konto
        ClickButton(Page(), IDC_VSS_ADD);
        shown = ListTexts(Shown());
        available = ListTexts(Available());
        selected = (int)::SendMessageA(Shown(), LB_GETCURSEL, 0, 0);
        availableSelected = (int)::SendMessageA(Available(), LB_GETCURSEL, 0, 0);
    }});
    EXPECT_EQ(shown, Names({DEF_BETRAG, DEF_GESPERRT, DEF_NAME, DEF_KONTO, DEF_DATUM}));
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(available, Names({DEF_MENGE, DEF_ERLEDIGT, DEF_ORT, DEF_KENNUNG, DEF_TEXT2}));
    // Index 1 of the available list now holds Erledigt, because Konto has left it.
    EXPECT_EQ(availableSelected, 1) << "the same index in the list it came from";
}

TEST_F(SettingsSheetTest, MovesPastAFixedItemAreRefusedByButtonsAndKeys)
{
    Show({DEF_BETRAG, DEF_GESPERRT, DEF_DATUM, DEF_MENGE, DEF_ORT});
    std::vector<std::string> states;
    std::vector<std::string> afterKeys, afterMoves;
    Run({[&] {
        // The first state, "1101", has Up disabled because the fixed Gesperrt sits directly above
        // Datum.
        ClickListItem(Shown(), 2);   // Datum, below the fixed Gesperrt
        states.push_back(Buttons());
        ::SetFocus(Shown());
        KeyTyper::PressKey(Shown(), VK_UP, KeyTyper::Control);
        // Ctrl+Up is refused, so the order is unchanged apart from the appended Name.
        afterKeys = ListTexts(Shown());
        KeyTyper::PressKey(Shown(), VK_DOWN, KeyTyper::Control);
        ClickButton(Page(), IDC_VSS_DOWN);
        // Ctrl+Down moved Datum from index 2 to 3 and Down moved it to 4, directly above the fixed
        // Name, so Down is now disabled: "1110".
        states.push_back(Buttons());
        ClickButton(Page(), IDC_VSS_UP);
        afterMoves = ListTexts(Shown());
        // With the last item selected, Up and Down are both off, while Remove stays enabled:
        // "1100".
        ClickListItem(Shown(), 5);   // Name, the last
        states.push_back(Buttons());
    }});
    EXPECT_EQ(afterKeys, Names({DEF_BETRAG, DEF_GESPERRT, DEF_DATUM, DEF_MENGE, DEF_ORT, DEF_NAME}));
    EXPECT_EQ(afterMoves, Names({DEF_BETRAG, DEF_GESPERRT, DEF_MENGE, DEF_DATUM, DEF_ORT, DEF_NAME}))
        << "Ctrl+Down and Down moved Datum two places, Up one back";
    EXPECT_EQ(states, (std::vector<std::string>{"1101", "1110", "1100"})) << "Datum above the fixed Name";
}

TEST_F(SettingsSheetTest, OkWritesTheListWithTechnicalDefinitionsAtTheEnd)
{
    // Nummer and Intern appear in neither list; the shown list starts as Betrag, Name, Datum.
    Show({DEF_NUMMER, DEF_BETRAG, DEF_NAME, DEF_INTERN, DEF_DATUM});
    std::vector<std::string> available;
    INT_PTR result = Run({[&] {
        ClickListItem(Shown(), 0);
        ClickButton(Page(), IDC_VSS_REMOVE);
        available = ListTexts(Available());
        // Index 4 is Ort only because Betrag was inserted at index 1, below the selected Menge.
        ClickListItem(Available(), 4, true);   // Ort
        EXPECT_TRUE(ClickButton(m_sheet.m_hWnd, IDC_VSS_CLOSE));
    }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(available, Names({DEF_MENGE, DEF_BETRAG, DEF_KONTO, DEF_ERLEDIGT, DEF_ORT, DEF_KENNUNG, DEF_GESPERRT,
                                DEF_TEXT2}))
        << "Betrag went below the selected Menge";
    // The shown Name, Ort, Datum come first, then Nummer and Intern in their input order.
    EXPECT_EQ(Cols(), (std::vector<int>{DEF_NAME, DEF_ORT, DEF_DATUM, DEF_NUMMER, DEF_INTERN}));
    // Expected to be 1 once the list was changed and confirmed.
    EXPECT_EQ(m_sheet.GetChangeFlags(), 1);
}

TEST_F(SettingsSheetTest, CancelKeepsTheList)
{
    Show({DEF_BETRAG, DEF_NAME});
    INT_PTR result = Run({[&] {
        ClickListItem(Available(), 0, true);
        ClickButton(m_sheet.m_hWnd, IDCANCEL);
    }});
    // 2 is IDCANCEL; m_cols keeps its input even though an item was added in the dialog.
    EXPECT_EQ(result, 2);
    EXPECT_EQ(Cols(), (std::vector<int>{DEF_BETRAG, DEF_NAME}));
    EXPECT_EQ(m_sheet.GetChangeFlags(), 1) << "the list changed, but it was not taken over";
}

// Return is posted rather than sent, so it is handled only after the first step returns and the
// dialog pumps messages again; the second step then finds focus on Add.
TEST_F(SettingsSheetTest, ReturnMovesToTheNextControl)
{
    Show({DEF_BETRAG});
    HWND focus = NULL, add = NULL;
    Run({
        [&] {
            ::SetFocus(Available());
            ::PostMessageA(Available(), WM_KEYDOWN, VK_RETURN, 0);
        },
        [&] {
            focus = ::GetFocus();
            add = Item(Page(), IDC_VSS_ADD);
        },
    });
    EXPECT_EQ(focus, add);
}

// ---- print options ----------------------------------------------------------------------

class PrintPageTest : public SettingsSheetTest {
protected:
    // A section of each test's own: the tests run in parallel processes on one registry.
    PrintPageTest() : m_section(std::string("Druck_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
    // The section is deleted first as well, so values left over from an earlier run cannot mask
    // the defaults.
    void SetUp() override
    {
        DeleteProfileSection(m_section.c_str());
        Show({DEF_BETRAG});
    }
    void TearDown() override { DeleteProfileSection(m_section.c_str()); }
    std::string m_section;
    HWND Print() { return m_sheet.GetDruckPage().m_hWnd; }
    // The font is read from the sample control via WM_GETFONT. The zero-initialised LOGFONTA
    // leaves an empty face and zero height if the lookup fails.
    LOGFONTA SampleFont()
    {
        LOGFONTA font = {};
        HFONT handle = (HFONT)::SendMessageA(Item(Print(), IDC_VSS_FONTSAMPLE), WM_GETFONT, 0, 0);
        ::GetObjectA(handle, sizeof font, &font);
        return font;
    }
    // Converts points to pixels at the screen's vertical DPI, truncating: at 96 DPI, 12 points
    // gives 12*96/72 = 16. The expected lfHeight is its negative, the LOGFONT form for character
    // height.
    int Pixels(int points)
    {
        HDC dc = ::CreateCompatibleDC(NULL);
        int pixels = points * ::GetDeviceCaps(dc, LOGPIXELSY) / 72;
        ::DeleteDC(dc);
        return pixels;
    }
};

TEST_F(PrintPageTest, StoredValuesAreShownWithTheirSample)
{
    CWinApp* app = AfxGetApp();
    app->WriteProfileString(m_section.c_str(), "DruckSchriftArt", "Courier New");
    app->WriteProfileString(m_section.c_str(), "DruckSchriftGroesse", "12");
    app->WriteProfileString(m_section.c_str(), "DruckQuerformat", "0");
    // The values are written before ShowDruckOptionen, so the page finds them when it opens.
    m_sheet.ShowDruckOptionen(m_section.c_str());
    std::vector<std::string> orientations, fonts;
    std::string font, size, orientation;
    LOGFONTA sample = {};
    Run({[&] {
        orientations = ComboTexts(Item(Print(), IDC_VSS_ORIENTATION));
        fonts = ComboTexts(Item(Print(), IDC_VSS_FONTNAME));
        font = Text(Item(Print(), IDC_VSS_FONTNAME));
        size = Text(Item(Print(), IDC_VSS_FONTSIZE));
        orientation = Text(Item(Print(), IDC_VSS_ORIENTATION));
        sample = SampleFont();
    }});
    EXPECT_EQ(orientations, (std::vector<std::string>{"Hochformat", "Querformat"}));
    EXPECT_FALSE(fonts.empty());
    // The set collapses duplicates, so equal sizes mean no face is listed twice.
    EXPECT_EQ(std::set<std::string>(fonts.begin(), fonts.end()).size(), fonts.size()) << "each face once";
    EXPECT_EQ(font, "Courier New");
    EXPECT_EQ(size, "12");
    // A stored DruckQuerformat of "0" is shown as Hochformat.
    EXPECT_EQ(orientation, "Hochformat");
    EXPECT_STREQ(sample.lfFaceName, "Courier New");
    EXPECT_EQ(sample.lfHeight, -Pixels(12));
    EXPECT_EQ(sample.lfWeight, FW_NORMAL);
}

TEST_F(PrintPageTest, WithoutStoredValuesTheDefaultsShow)
{
    m_sheet.ShowDruckOptionen(m_section.c_str());
    std::string font, size, orientation;
    Run({[&] {
        font = Text(Item(Print(), IDC_VSS_FONTNAME));
        size = Text(Item(Print(), IDC_VSS_FONTSIZE));
        orientation = Text(Item(Print(), IDC_VSS_ORIENTATION));
    }});
    EXPECT_EQ(font, "Arial");
    EXPECT_EQ(size, "8");
    // Without stored values the page shows Arial, 8 and Querformat.
    EXPECT_EQ(orientation, "Querformat");
}

TEST_F(PrintPageTest, ChangesFollowTheSampleAndOkWritesThemToTheRegistry)
{
    m_sheet.ShowDruckOptionen(m_section.c_str());
    std::string chosenFace;
    std::vector<LONG> heights;
    std::string sampleFace;
    INT_PTR result = Run({
        [&] {
            ::SendMessageA(m_sheet.m_hWnd, WM_COMMAND, IDC_QV_FORWARD, 0);
        },
        [&] {
            HWND names = Item(Print(), IDC_VSS_FONTNAME);
            // If Courier New is not in the list, index 0 is used instead. chosenFace records
            // whatever face that index holds, so the expectations hold either way.
            int index = (int)::SendMessageA(names, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)"Courier New");
            if (index < 0)
                index = 0;
            char face[LF_FACESIZE] = "";
            ::SendMessageA(names, CB_GETLBTEXT, index, (LPARAM)face);
            chosenFace = face;
            ChooseComboItem(Print(), IDC_VSS_FONTNAME, index);
            sampleFace = SampleFont().lfFaceName;
            TypeInto(Print(), IDC_VSS_FONTSIZE, "20");
            // One height is recorded after typing 20; the test expects -Pixels(20).
            heights.push_back(SampleFont().lfHeight);
            ChooseComboItem(Print(), IDC_VSS_ORIENTATION, 0);
            EXPECT_TRUE(ClickButton(m_sheet.m_hWnd, IDC_VSS_CLOSE));
        },
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(sampleFace, chosenFace);
    // The sample already follows the typed size before OK, since the height is read inside the
    // step.
    EXPECT_EQ(heights, std::vector<LONG>{-Pixels(20)});
    EXPECT_EQ(ProfileValue(m_section.c_str(), "DruckSchriftArt"), chosenFace);
    EXPECT_EQ(ProfileValue(m_section.c_str(), "DruckSchriftGroesse"), "20");
    // Choosing index 0, Hochformat, stores "0".
    EXPECT_EQ(ProfileValue(m_section.c_str(), "DruckQuerformat"), "0");
}

TEST_F(PrintPageTest, CancelWritesNothing)
{
    m_sheet.ShowDruckOptionen(m_section.c_str());
    INT_PTR result = Run({[&] {
        TypeInto(Print(), IDC_VSS_FONTSIZE, "14");
        ClickButton(m_sheet.m_hWnd, IDCANCEL);
    }});
    EXPECT_EQ(result, 2);
    EXPECT_EQ(ProfileValue(m_section.c_str(), "DruckSchriftGroesse"), "<none>");
}

TEST_F(PrintPageTest, WithoutThePrintPageNothingIsWritten)
{
    INT_PTR result = Run({[&] { ClickButton(m_sheet.m_hWnd, IDC_VSS_CLOSE); }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ProfileValue(m_section.c_str(), "DruckSchriftArt"), "<none>");
    // Without ShowDruckOptionen the sheet has only its first page, and OK writes nothing to the
    // section.
    EXPECT_EQ(m_sheet.GetPageCount(), 1);
}

} // namespace
