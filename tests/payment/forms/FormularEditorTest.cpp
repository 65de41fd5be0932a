// The form editor "Einrichten einer Formularvorlage": loading a form into its table and
// fields, saving the table back into the form's own file, the field buttons, a new form.
#include <gtest/gtest.h>
#include "FormsTestSupport.h"
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/forms/ZvFormular.h"
#include "grid/sheet/QorSheet.h"
#include "../../../resources/Remitto/resource.h"

namespace {

void Schreibe(const std::string& pfad, const char* name, const char* freiText = "")
{
    CZvFeldList form;
    form.m_strName = name;
    form.m_strFreiText = freiText;
    form.SetOffset(150.0, -50.0);
    form.AddItem(ZVF_BETRAG, "", 1500.0, 250.0, 10, 0);
    form.AddItem(ZVF_EMPF_NAME, "", 100.0, 200.0, 0, 1);
    ASSERT_TRUE(form.Save(pfad.c_str()));
}

std::string Zelle(CZvFormular& editor, long col, long row)
{
    CString text;
    editor.m_grid.bGetCellText(col, row, text);
    return (const char*)text;
}

std::string Text(CZvFormular& editor, int id)
{
    char text[MAX_PATH] = {};
    ::GetDlgItemTextA(editor.GetSafeHwnd(), id, text, sizeof text);
    return text;
}

class FormularEditor : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (editor.GetSafeHwnd())
            editor.DestroyWindow();
    }
    void Oeffne(const char* name)
    {
        ASSERT_TRUE(editor.LoadFormular(name));
        ASSERT_TRUE(editor.Create(IDD_ZVK_FORMULAR, NULL));
    }
    void Befehl(UINT id) { editor.SendMessage(WM_COMMAND, id, 0); }
    FormDir dir;
    CZvFormular editor{1, 0};
};

} // namespace

TEST_F(FormularEditor, AnEmptyNameGivesANewFormAndAnUnknownNameNone)
{
    ASSERT_TRUE(editor.LoadFormular(""));
    ASSERT_TRUE(editor.GetFormular() != NULL);
    EXPECT_STREQ(editor.GetFormular()->m_strName, "<unbenannt>");
    EXPECT_TRUE(editor.m_strPfad.IsEmpty());
    MessageBoxCatcher boxes(IDOK);
    EXPECT_FALSE(editor.LoadFormular("Gibt es nicht"));
    EXPECT_TRUE(editor.GetFormular() == NULL);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Das Formular wurde nicht gefunden!", boxes.Last().text);
    EXPECT_EQ("Gibt es nicht", boxes.Last().caption);
}

TEST_F(FormularEditor, OpensWithOneRowPerFieldInCentimetres)
{
    Schreibe(dir.File("druck00.frm"), "Scheck");
    Oeffne("Scheck");
    EXPECT_EQ(2, editor.m_grid.lGetMaxRow());
    EXPECT_EQ("Betrag", Zelle(editor, 1, 1));
    EXPECT_EQ("15,00", Zelle(editor, 2, 1));
    EXPECT_EQ("2,50", Zelle(editor, 3, 1));
    EXPECT_EQ("rechts", Zelle(editor, 4, 1));
    EXPECT_EQ("10", Zelle(editor, 5, 1));
    EXPECT_EQ("Empf\xE4nger Name", Zelle(editor, 1, 2));
    EXPECT_EQ("links", Zelle(editor, 4, 2));
    EXPECT_EQ("Feld", Zelle(editor, 1, 0));
    EXPECT_EQ("Breite", Zelle(editor, 5, 0));
    EXPECT_EQ("Scheck", Text(editor, IDC_ZVK_FORMULARNAME));
    EXPECT_EQ("1,50", Text(editor, IDC_ZVK_RAND_LINKS));
    EXPECT_EQ(dir.File("druck00.frm"), Text(editor, IDC_ZVK_FORMULARPFAD));
    EXPECT_EQ(editor.m_grid.GetSafeHwnd(), ::GetFocus());
    EXPECT_FALSE(editor.m_bGeaendert);
}

// Saving writes the form's own file without asking, although its name is found there.
TEST_F(FormularEditor, SpeichernWritesTheTableBackIntoTheFormsOwnFile)
{
    Schreibe(dir.File("druck00.frm"), "Scheck");
    Oeffne("Scheck");
    editor.m_grid.vSetDoubleData(2, 1, 12.5);
    HWND rand = ::GetDlgItem(editor.GetSafeHwnd(), IDC_ZVK_RAND_OBEN);
    ::SetFocus(rand);
    ::SendMessageA(rand, EM_SETSEL, 0, -1);
    KeyTyper::TypeText(rand, "0,75");
    EXPECT_TRUE(editor.m_bGeaendert);
    MessageBoxCatcher boxes(IDNO);
    Befehl(ID_ZVK_FORMULAR_SPEICHERN);
    EXPECT_EQ(0u, boxes.Count());
    EXPECT_TRUE(editor.m_bGespeichert);
    EXPECT_FALSE(editor.m_bGeaendert);
    CZvFeldList gelesen;
    ASSERT_EQ(0, gelesen.Load(dir.File("druck00.frm").c_str()));
    ASSERT_EQ(2, gelesen.GetCount());
    EXPECT_DOUBLE_EQ(1250.0, gelesen.GetItem(0)->m_dX);
    EXPECT_EQ(0, gelesen.GetItem(0)->m_bLinks);
    double x = 0, y = 0;
    gelesen.GetOffset(x, y);
    EXPECT_DOUBLE_EQ(150.0, x);
    EXPECT_DOUBLE_EQ(75.0, y);
}

TEST_F(FormularEditor, SpeichernUnderTheNameOfAnotherFormAsksFirst)
{
    Schreibe(dir.File("druck00.frm"), "Scheck");
    Schreibe(dir.File("druck01.frm"), "Andere");
    const std::string andere = ReadFileBytes(dir.File("druck01.frm"));
    Oeffne("Scheck");
    ::SetDlgItemTextA(editor.GetSafeHwnd(), IDC_ZVK_FORMULARNAME, "Andere");
    editor.m_grid.vDeleteRows(1, 1);
    MessageBoxCatcher boxes(IDNO);
    Befehl(ID_ZVK_FORMULAR_SPEICHERN);
    EXPECT_EQ(1u, boxes.Count());
    EXPECT_EQ(andere, ReadFileBytes(dir.File("druck01.frm")));
    EXPECT_FALSE(editor.m_bGespeichert);
}

TEST_F(FormularEditor, RowsWithoutTypeOrAlignmentAreNotSaved)
{
    Oeffne("");
    EXPECT_EQ(1, editor.m_grid.lGetMaxRow());   // a form without fields gets one empty row
    ::SetDlgItemTextA(editor.GetSafeHwnd(), IDC_ZVK_FORMULARNAME, "Leer");
    Befehl(IDC_ZVK_FELD_EINFUEGEN);
    Befehl(IDC_ZVK_FELD_EINFUEGEN);
    ASSERT_EQ(3, editor.m_grid.lGetMaxRow());
    editor.m_grid.vSetListData(1, 2, ZVF_DATUM);
    editor.m_grid.vSetListData(1, 3, ZVF_BETRAG);
    editor.m_grid.vSetMissing(4, 3);
    Befehl(ID_ZVK_FORMULAR_SPEICHERN);
    ASSERT_FALSE(editor.m_strPfad.IsEmpty());
    EXPECT_EQ(dir.File("druck00.frm"), Text(editor, IDC_ZVK_FORMULARPFAD));
    CZvFeldList gelesen;
    ASSERT_EQ(0, gelesen.Load(editor.m_strPfad));
    ASSERT_EQ(1, gelesen.GetCount());
    EXPECT_EQ(ZVF_DATUM, gelesen.GetItem(0)->m_nTyp);
    EXPECT_STREQ(gelesen.m_strName, "Leer");
}

TEST_F(FormularEditor, FieldsMoveUpAndDownWithinTheTable)
{
    Schreibe(dir.File("druck00.frm"), "Scheck");
    Oeffne("Scheck");
    Befehl(IDC_ZVK_FELD_AUF);   // row 1: nothing
    EXPECT_EQ("Betrag", Zelle(editor, 1, 1));
    Befehl(IDC_ZVK_FELD_AB);
    EXPECT_EQ("Empf\xE4nger Name", Zelle(editor, 1, 1));
    EXPECT_EQ("Betrag", Zelle(editor, 1, 2));
    EXPECT_EQ(2, editor.m_grid.lGetCursorRow());
    Befehl(IDC_ZVK_FELD_AB);    // the last row: nothing
    EXPECT_EQ("Betrag", Zelle(editor, 1, 2));
    Befehl(IDC_ZVK_FELD_LOESCHEN);
    EXPECT_EQ(1, editor.m_grid.lGetMaxRow());
    EXPECT_EQ("Empf\xE4nger Name", Zelle(editor, 1, 1));
}

TEST_F(FormularEditor, NeuStartsAnEmptyFormWithoutTheOldFreeText)
{
    Schreibe(dir.File("druck00.frm"), "Scheck", "Zeile des alten Formulars");
    Oeffne("Scheck");
    ASSERT_STREQ(editor.GetFormular()->m_strFreiText, "Zeile des alten Formulars");
    Befehl(ID_ZVK_FORMULAR_NEU);
    EXPECT_STREQ(editor.GetFormular()->m_strFreiText, "");
    EXPECT_STREQ(editor.GetFormular()->m_strName, "<unbennant>");
    EXPECT_EQ("", Text(editor, IDC_ZVK_FORMULARPFAD));
    EXPECT_EQ(1, editor.m_grid.lGetMaxRow());
    EXPECT_EQ("", Zelle(editor, 1, 1));
}

TEST_F(FormularEditor, ClosingAfterASaveAndFurtherChangesAnsweredNoEndsWithOk)
{
    ASSERT_TRUE(editor.LoadFormular(""));
    DialogDriver driver({[](HWND dlg) {
                             ::SetDlgItemTextA(dlg, IDC_ZVK_FORMULARNAME, "Lastschrift");
                             ::SendMessageA(dlg, WM_COMMAND, ID_ZVK_FORMULAR_SPEICHERN, 0);
                             ::SetDlgItemTextA(dlg, IDC_ZVK_FORMULARNAME, "Lastschrift 2");
                             ::PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
                         },
                         [](HWND box) { Click(box, IDNO); }});
    EXPECT_EQ(IDOK, editor.DoModal());
    EXPECT_EQ(2u, driver.DialogsSeen());
    CZvFeldList gelesen;
    ASSERT_EQ(0, gelesen.Load(dir.File("druck00.frm").c_str()));
    EXPECT_STREQ(gelesen.m_strName, "Lastschrift");
}

TEST_F(FormularEditor, ClosingWithoutChangesOrSaveEndsWithCancel)
{
    ASSERT_TRUE(editor.LoadFormular(""));
    DialogDriver driver({[](HWND dlg) { ::PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_EQ(IDCANCEL, editor.DoModal());
    EXPECT_EQ(1u, driver.DialogsSeen());
}
