// The form editor "Einrichten einer Formularvorlage": loading a form into its table and
// fields, saving the table back into the form's own file, the field buttons, a new form,
// opening and deleting form files, the test page and the free text.
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include "FormsTestSupport.h"
#include "DialogDriver.h"
#include "FilePrinter.h"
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

// A form with one field of each given type, 3 cm apart downwards.
void SchreibeFelder(const std::string& pfad, const char* name, std::initializer_list<int> typen)
{
    CZvFeldList form;
    form.m_strName = name;
    double y = 300.0;
    for (int typ : typen) {
        form.AddItem(typ, "", 200.0, y, 0, 1);
        y += 300.0;
    }
    ASSERT_TRUE(form.Save(pfad.c_str()));
}

bool Existiert(const std::string& pfad)
{
    return ::GetFileAttributesA(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The rows of the form-file dialog's grid, by name.
std::vector<std::string> Zeilen(HWND dialog)
{
    CQorSheet* grid = GridIn(dialog, IDC_ZVK_FORMULARLISTE);
    return grid != NULL ? Spalte(*grid, 1) : std::vector<std::string>{"<kein Grid>"};
}

// Clicks the form-file dialog's row of the named form.
void WaehleZeile(HWND dialog, const char* name)
{
    CQorSheet* grid = GridIn(dialog, IDC_ZVK_FORMULARLISTE);
    ASSERT_NE(grid, nullptr);
    const std::vector<std::string> namen = Spalte(*grid, 1);
    const auto zeile = std::find(namen.begin(), namen.end(), name);
    ASSERT_NE(zeile, namen.end()) << name;
    Klick(*grid, 1, (long)(zeile - namen.begin()) + 1);
}

// An action for the form-file dialog: chooses the named form and presses the OK button.
DialogDriver::Action Waehle(const char* name)
{
    return [name](HWND dialog) {
        WaehleZeile(dialog, name);
        Click(dialog, IDOK);
    };
}

// A message box's caption and text, kept by the action that answers it.
struct Meldung {
    std::string titel;
    std::string text;
    DialogDriver::Action Antworte(int knopf)
    {
        return [this, knopf](HWND box) {
            titel = WindowText(box);
            text = ItemText(box, 0xFFFF);
            Click(box, knopf);
        };
    }
};

std::string Zelle(CZvFormular& editor, long col, long row)
{
    return Zelle(editor.m_grid, col, row);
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
    // Prints the test page on the file printer into probe.ps of `ausgabe`; no box may come up.
    void DruckeAuf(TempDir& ausgabe)
    {
        editor.m_hDevNames = FilePrinter::DevNames(ausgabe.File("probe.ps"));
        editor.m_hDevMode = FilePrinter::DevMode();
        ASSERT_TRUE(editor.m_hDevMode != NULL);
        MessageBoxCatcher boxes(IDOK);
        Befehl(ID_ZVK_FORMULAR_DRUCKEN);
        ::GlobalFree(editor.m_hDevNames);
        ::GlobalFree(editor.m_hDevMode);
        editor.m_hDevNames = editor.m_hDevMode = NULL;
        EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Last().text : "");
    }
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

// The table shows every label whole, needs no horizontal scrolling, and the buttons beside
// it stay clear of it; the margins are written in the dialog's font.
TEST_F(FormularEditor, ColumnsFitTheirLongestTextsAndTheTableItsColumns)
{
    Schreibe(dir.File("druck00.frm"), "Scheck");
    Oeffne("Scheck");
    struct Case {
        long col;
        const char* text;
        bool list;
    };
    const Case cases[] = {
        {1, "Absender IBAN (Kontonummer)", true}, {1, "noch Betrag in Worten", true}, {1, "Empf\xE4nger Name", true},
        {1, "Verwendungszweck 2", true},          {2, "-10,00", false},               {3, "29,70", false},
        {4, "rechts", true},                      {4, "Ausr.", false},                {5, "Breite", false},
    };
    CClientDC dc(&editor.m_grid);
    CFont* pOld = dc.SelectObject(editor.GetFont());
    for (const Case& c : cases) {
        long needed = dc.GetTextExtent(c.text, (int)strlen(c.text)).cx + 5;   // 2 pixels left, 3 right
        if (c.list)
            needed += editor.m_grid.lListButtonWidth();
        EXPECT_LE(needed, editor.m_grid.iGetColWidthInPixels(c.col)) << c.text;
    }
    dc.SelectObject(pOld);
    CRect last, client;
    editor.m_grid.vGetCellRect(5, 0, last);
    editor.m_grid.GetClientRect(&client);
    EXPECT_LE(last.right, client.right) << "Breite is shown without scrolling";
    EXPECT_FALSE(editor.m_grid.bHorzScrollBarVisible());
    CRect table;
    editor.m_grid.GetWindowRect(&table);
    for (int id : {IDC_ZVK_FELD_EINFUEGEN, IDC_ZVK_FELD_LOESCHEN, IDC_ZVK_FELD_AUF, IDC_ZVK_FELD_AB, IDCANCEL}) {
        CRect button, dialog;
        editor.GetDlgItem(id)->GetWindowRect(&button);
        editor.GetClientRect(&dialog);
        editor.ClientToScreen(&dialog);
        EXPECT_GT(button.left, table.right) << id;
        EXPECT_LE(button.right, dialog.right) << id;
    }
    HFONT dialogFont = (HFONT)editor.SendMessage(WM_GETFONT);
    for (int id : {IDC_ZVK_RAND_LINKS, IDC_ZVK_RAND_OBEN})
        EXPECT_EQ((LRESULT)dialogFont, editor.GetDlgItem(id)->SendMessage(WM_GETFONT)) << id;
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
    EXPECT_STREQ(editor.GetFormular()->m_strName, "<unbenannt>");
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

// Öffnen: the form chosen in the form-file dialog replaces the edited one in the table and the
// fields, and saving then writes the file it came from.
TEST_F(FormularEditor, OeffnenLoadsTheChosenFormAndSavesBackIntoItsFile)
{
    Schreibe(dir.File("druck00.frm"), "Scheck");
    SchreibeFelder(dir.File("druck01.frm"), "Lastschrift", {ZVF_DATUM});
    Oeffne("Scheck");
    std::vector<std::string> angeboten;
    DialogDriver driver({[&](HWND dlg) {
        angeboten = Zeilen(dlg);
        Waehle("Lastschrift")(dlg);
    }});
    driver.Ignore(editor.GetSafeHwnd());
    Befehl(ID_ZVK_FORMULAR_OEFFNEN);
    EXPECT_EQ(1u, driver.DialogsSeen());
    EXPECT_EQ(2u, angeboten.size());
    ASSERT_EQ(1, editor.m_grid.lGetMaxRow());
    EXPECT_EQ("Datum", Zelle(editor, 1, 1));
    EXPECT_EQ("2,00", Zelle(editor, 2, 1));
    EXPECT_EQ("3,00", Zelle(editor, 3, 1));
    EXPECT_EQ("Lastschrift", Text(editor, IDC_ZVK_FORMULARNAME));
    EXPECT_EQ("0,00", Text(editor, IDC_ZVK_RAND_LINKS));
    EXPECT_EQ(dir.File("druck01.frm"), Text(editor, IDC_ZVK_FORMULARPFAD));
    EXPECT_STREQ(editor.GetFormular()->m_strName, "Lastschrift");
    EXPECT_FALSE(editor.m_bGeaendert);

    editor.m_grid.vSetDoubleData(2, 1, 4.5);
    MessageBoxCatcher boxes(IDNO);
    Befehl(ID_ZVK_FORMULAR_SPEICHERN);
    EXPECT_EQ(0u, boxes.Count());
    CZvFeldList gelesen;
    ASSERT_EQ(0, gelesen.Load(dir.File("druck01.frm").c_str()));
    ASSERT_EQ(1, gelesen.GetCount());
    EXPECT_DOUBLE_EQ(450.0, gelesen.GetItem(0)->m_dX);
    ASSERT_EQ(0, gelesen.Load(dir.File("druck00.frm").c_str()));
    EXPECT_EQ(2, gelesen.GetCount());
}

// Cancelling the form-file dialog changes nothing; a chosen form that cannot be read is
// reported and the edited form stays.
TEST_F(FormularEditor, OeffnenKeepsTheEditedFormOnCancelAndOnADamagedFile)
{
    Schreibe(dir.File("druck00.frm"), "Scheck");
    // The head and name of a form, cut off before its fields.
    dir.Dir().Write("druck01.frm", Bytes().Long(65450).Double(0).Double(0).Word(0).Str("Kaputt").Get());
    Oeffne("Scheck");
    Meldung meldung;
    DialogDriver driver({[](HWND dlg) { Click(dlg, IDCANCEL); }, Waehle("Kaputt"), meldung.Antworte(IDOK)});
    driver.Ignore(editor.GetSafeHwnd());
    Befehl(ID_ZVK_FORMULAR_OEFFNEN);
    EXPECT_EQ(1u, driver.DialogsSeen());
    Befehl(ID_ZVK_FORMULAR_OEFFNEN);
    EXPECT_EQ(3u, driver.DialogsSeen());
    EXPECT_EQ("Die Formularvorlage konnte nicht ge\xF6" "ffnet werden!", meldung.text);
    EXPECT_EQ("Zahlungsverkehr", meldung.titel);
    EXPECT_EQ(2, editor.m_grid.lGetMaxRow());
    EXPECT_EQ("Betrag", Zelle(editor, 1, 1));
    EXPECT_EQ("Scheck", Text(editor, IDC_ZVK_FORMULARNAME));
    EXPECT_EQ(dir.File("druck00.frm"), Text(editor, IDC_ZVK_FORMULARPFAD));
    EXPECT_STREQ(editor.GetFormular()->m_strName, "Scheck");
    EXPECT_EQ(2, editor.GetFormular()->GetCount());
}

// Löschen offers the other forms in delete mode, asks with the chosen file as caption and
// deletes it after Yes only; its free-text file and the edited form stay.
TEST_F(FormularEditor, LoeschenDeletesAnotherFormFileAfterYesOnly)
{
    Schreibe(dir.File("druck00.frm"), "Scheck");
    Schreibe(dir.File("druck01.frm"), "Alt", "frei");
    Oeffne("Scheck");
    for (int antwort : {IDNO, IDYES}) {
        std::vector<std::string> angeboten;
        std::string knopf;
        Meldung frage;
        DialogDriver driver({[&](HWND dlg) {
                                 angeboten = Zeilen(dlg);
                                 knopf = ItemText(dlg, IDOK);
                                 Waehle("Alt")(dlg);
                             },
                             frage.Antworte(antwort)});
        driver.Ignore(editor.GetSafeHwnd());
        Befehl(ID_ZVK_FORMULAR_LOESCHEN);
        EXPECT_EQ(2u, driver.DialogsSeen()) << antwort;
        EXPECT_EQ(std::vector<std::string>{"Alt"}, angeboten);
        EXPECT_EQ("L\xF6schen", knopf);
        EXPECT_EQ("Soll die Formulardatei wirklich gel\xF6scht werden?", frage.text);
        EXPECT_STRCASEEQ(dir.File("druck01.frm").c_str(), frage.titel.c_str());
        EXPECT_EQ(antwort == IDNO, Existiert(dir.File("druck01.frm"))) << antwort;
    }
    EXPECT_TRUE(Existiert(dir.File("druck01.frt")));
    EXPECT_TRUE(Existiert(dir.File("druck00.frm")));
    EXPECT_EQ(dir.File("druck00.frm"), Text(editor, IDC_ZVK_FORMULARPFAD));
    EXPECT_EQ(2, editor.GetFormular()->GetCount());
}

// Drucken prints the table as it stands, filled with the sample order and sender, as one
// page on the editor's printer; the focus returns to the table.
TEST_F(FormularEditor, DruckenPrintsOneTestPageOfTheTableWithTheSampleOrder)
{
    std::string fehler;
    ASSERT_TRUE(FilePrinter::Install(&fehler)) << fehler;
    SchreibeFelder(dir.File("druck00.frm"), "Probe",
                   {ZVF_EMPF_NAME, ZVF_BETRAG, ZVF_EMPF_IBAN, ZVF_VERWENDUNG1, ZVF_EMPF_STRASSE, ZVF_ABS_NAME,
                    ZVF_ABS_ORT, ZVF_ABS_BLZ});
    Oeffne("Probe");
    editor.m_grid.vSetListData(1, 8, ZVF_ABS_IBAN_KONTO);   // changed in the table, not saved
    TempDir ausgabe;
    ::SetFocus(::GetDlgItem(editor.GetSafeHwnd(), IDC_ZVK_FORMULARNAME));
    DruckeAuf(ausgabe);

    const std::string ps = ausgabe.Read("probe.ps");
    EXPECT_EQ(0u, ps.rfind("%!PS", 0));
    EXPECT_NE(std::string::npos, ps.find("%%Pages: 1"));
    EXPECT_EQ(std::string::npos, ps.find("%%Page: 2"));
    EXPECT_NE(std::string::npos, ps.find("Probe"));
    const CZvFeldList& form = *editor.GetFormular();
    ASSERT_EQ(8, form.GetCount());
    const char* erwartet[] = {"Name   des  Empf\xE4ngers", "12345,99", "FR1234567890123456789012345",
                              "der  erste Verwendungszweck", "Stra\xDF" "e des Empf\xE4ngers", "Name des Absenders",
                              "Wohnort des Absender ", "123456789012345"};
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(erwartet[i], form.GetItem(i)->m_strText) << i;
    EXPECT_EQ(editor.m_grid.GetSafeHwnd(), ::GetFocus());
}

// The test page takes the table as the user sees it: a column closed to no width and one hidden
// still give their values, a value changed in the table is printed where it now stands, and a
// row moved up prints its field in its new place in the table's order.
TEST_F(FormularEditor, DruckenTakesTheTableAsShownWithClosedColumnsAndMovedRows)
{
    std::string fehler;
    ASSERT_TRUE(FilePrinter::Install(&fehler)) << fehler;
    SchreibeFelder(dir.File("druck00.frm"), "Probe", {ZVF_EMPF_NAME, ZVF_BETRAG, ZVF_ABS_NAME});
    Oeffne("Probe");
    editor.m_grid.vSetColWidthInPixels(2, 0);   // X closed by a drag of its border
    editor.m_grid.vShowCol(5, 0);               // Breite hidden
    editor.m_grid.vSetDoubleData(3, 2, 4.5);    // the amount's y: 4,50 cm
    editor.m_grid.vSetLongData(5, 3, 12);
    editor.m_grid.vMoveCursor(1, 3, 0, 0, 1);
    Befehl(IDC_ZVK_FELD_AUF);                   // the sender's name before the amount
    TempDir ausgabe;
    DruckeAuf(ausgabe);
    EXPECT_NE(std::string::npos, ausgabe.Read("probe.ps").find("%%Pages: 1"));
    const CZvFeldList& form = *editor.GetFormular();
    ASSERT_EQ(3, form.GetCount());
    const struct {
        int typ;
        double y, breite;
    } erwartet[] = {{ZVF_EMPF_NAME, 300.0, 0}, {ZVF_ABS_NAME, 900.0, 12}, {ZVF_BETRAG, 450.0, 0}};
    for (int i = 0; i < 3; ++i) {
        const CItem& item = *form.GetItem(i);
        EXPECT_EQ(erwartet[i].typ, item.m_nTyp) << i;
        EXPECT_NEAR(200.0, item.m_dX, 1e-6) << i;
        EXPECT_NEAR(erwartet[i].y, item.m_dY, 1e-6) << i;
        EXPECT_EQ(erwartet[i].breite, item.m_dBreite) << i;
    }
}

TEST_F(FormularEditor, DruckenWithoutAPrinterSaysSo)
{
    Schreibe(dir.File("druck00.frm"), "Scheck");
    Oeffne("Scheck");
    MessageBoxCatcher boxes(IDOK);
    Befehl(ID_ZVK_FORMULAR_DRUCKEN);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Es wurde kein Drucker f\xFCr die Formularausgabe ausgew\xE4hlt!", boxes.Last().text);
}

// The free-text button edits the text file beside the form: Speichern writes it and gives
// the form the text, Abbrechen leaves both.
TEST_F(FormularEditor, FreeTextButtonEditsTheTextFileBesideTheForm)
{
    Schreibe(dir.File("druck00.frm"), "Scheck", "alte Zeile");
    Oeffne("Scheck");
    std::string gezeigt;
    DialogDriver driver({[&](HWND dlg) {
                             gezeigt = ItemText(dlg, IDC_ZVK_FREITEXT);
                             ::SetDlgItemTextA(dlg, IDC_ZVK_FREITEXT, "Zeile 1\r\nZeile 2");
                             Click(dlg, IDOK);
                         },
                         [](HWND dlg) {
                             ::SetDlgItemTextA(dlg, IDC_ZVK_FREITEXT, "verworfen");
                             Click(dlg, IDCANCEL);
                         }});
    driver.Ignore(editor.GetSafeHwnd());
    Befehl(IDC_ZVK_FREI_TEXT);
    EXPECT_EQ("alte Zeile", gezeigt);
    EXPECT_STREQ(editor.GetFormular()->m_strFreiText, "Zeile 1\r\nZeile 2");
    const std::string gespeichert = Bytes().Str("Zeile 1\r\nZeile 2").Get();
    EXPECT_EQ(gespeichert, ReadFileBytes(dir.File("druck00.frt")));
    Befehl(IDC_ZVK_FREI_TEXT);
    EXPECT_EQ(2u, driver.DialogsSeen());
    EXPECT_STREQ(editor.GetFormular()->m_strFreiText, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(gespeichert, ReadFileBytes(dir.File("druck00.frt")));
}

// A form without a file yet keeps its free text until it is saved: the dialog shows that text
// again (Speichern then does not empty it), and saving the form writes it beside the form.
TEST_F(FormularEditor, FreeTextOfAFormWithoutAFileIsShownAgainAndSavedWithTheForm)
{
    Oeffne("");
    std::vector<std::string> gezeigt;
    std::vector<std::string> meldungen;
    // The free-text dialog each time; a message box in between is recorded and answered.
    DialogDriver::Action antworte = [&](HWND dlg) {
        if (::GetDlgItem(dlg, IDC_ZVK_FREITEXT) == NULL) {
            meldungen.push_back(ItemText(dlg, 0xFFFF));
            Click(dlg, IDOK);
            return;
        }
        gezeigt.push_back(ItemText(dlg, IDC_ZVK_FREITEXT));
        if (gezeigt.size() == 1)
            ::SetDlgItemTextA(dlg, IDC_ZVK_FREITEXT, "Bitte sofort");
        Click(dlg, IDOK);
    };
    DialogDriver driver({antworte, antworte, antworte, antworte});
    driver.Ignore(editor.GetSafeHwnd());
    Befehl(IDC_ZVK_FREI_TEXT);
    Befehl(IDC_ZVK_FREI_TEXT);
    EXPECT_EQ((std::vector<std::string>{"", "Bitte sofort"}), gezeigt);
    EXPECT_STREQ(editor.GetFormular()->m_strFreiText, "Bitte sofort");
    ::SetDlgItemTextA(editor.GetSafeHwnd(), IDC_ZVK_FORMULARNAME, "Neu");
    Befehl(ID_ZVK_FORMULAR_SPEICHERN);
    EXPECT_EQ(Bytes().Str("Bitte sofort").Get(), ReadFileBytes(dir.File("druck00.frt")));
    EXPECT_EQ(std::vector<std::string>{}, meldungen);
}
