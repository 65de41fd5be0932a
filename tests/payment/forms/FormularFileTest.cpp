// The form files of the current form directory: listing, finding, opening, saving under
// the next free name, deleting, and the dialog that lists them.
#include <gtest/gtest.h>
#include "FormsTestSupport.h"
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/forms/ZvFormularFile.h"
#include "grid/sheet/QorSheet.h"
#include "../../../resources/Remitto/resource.h"
#include <algorithm>

namespace {

// Writes a valid form file with one field, the given form name and the given free text.
// ASSERT_TRUE in a void helper ends only this helper on failure, so the calling test keeps running
// without the file.
void SchreibeFormular(const std::string& pfad, const char* name, const char* freiText = "")
{
    CZvFeldList form;
    form.m_strName = name;
    form.m_strFreiText = freiText;
    form.AddItem(1, "", 100, 200, 0, 1);
    ASSERT_TRUE(form.Save(pfad.c_str()));
}

// The files of a pattern in the order the file search yields them.
std::vector<std::string> SuchReihenfolge(const std::string& muster)
{
    std::vector<std::string> namen;
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA(muster.c_str(), &data);
    // weiter starts true only for a valid handle. A pattern without matches therefore yields an
    // empty list and skips FindClose.
    for (BOOL weiter = h != INVALID_HANDLE_VALUE; weiter; weiter = FindNextFileA(h, &data))
        namen.push_back(data.cFileName);
    if (h != INVALID_HANDLE_VALUE)
        FindClose(h);
    return namen;
}

// A form of two fields to save over one of one field.
void ZweiFelder(CZvFeldList& form, const char* name)
{
    // Appends to whatever the form already holds. Callers pass a fresh form, which then has two
    // fields and can be told apart from the one-field files SchreibeFormular writes.
    form.m_strName = name;
    form.AddItem(5, "", 1, 2, 0, 0);
    form.AddItem(6, "", 1, 2, 0, 0);
}

// Gives the field count of the file, or -1 when Load reports non-zero. A read failure can never
// pass for a count of 1 or 2.
int FelderIn(const std::string& pfad)
{
    CZvFeldList gelesen;
    return gelesen.Load(pfad.c_str()) == 0 ? gelesen.GetCount() : -1;
}

// Row names from the last EnumFormulare without a combo box, in the order the rows were listed.
std::vector<std::string> Namen(const CZvFormularFile& datei)
{
    std::vector<std::string> namen;
    for (const auto& zeile : datei.GetZeilen())
        namen.push_back((LPCSTR)zeile.name);
    return namen;
}

}

// Only druck plus exactly two characters plus .frm counts for land 0. druck1 and druck123 are too
// short or too long, and dru_au01 belongs to land 151. A text file, a truncated file and a
// directory named like a form are all left out.
TEST(FormularFile, ListingTakesOnlyFormFilesOfThePrefixAndTwoCharacters)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "Scheck");
    SchreibeFormular(dir.File("druck07.frm"), "\xDC" "berweisung");
    SchreibeFormular(dir.File("druck1.frm"), "zu kurz");
    SchreibeFormular(dir.File("druck123.frm"), "zu lang");
    SchreibeFormular(dir.File("dru_au01.frm"), "\xD6sterreich");
    dir.Dir().Write("druck08.frm", "kein Formular");
    dir.Dir().Write("druck09.frm", std::string("\xAA\xFF\x00\x00\x01", 5));  // cut short
    CreateDirectoryA(dir.File("druck10.frm").c_str(), NULL);

    CZvFormularFile datei(2, 0);
    // EnumFormulare returns 1 here although two rows are listed.
    EXPECT_EQ(datei.EnumFormulare(NULL), 1);
    std::vector<std::string> namen = Namen(datei);
    // Rows follow the file search order, so they are sorted before comparing.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"Scheck", "\xDC" "berweisung"}));
    // m_strPfad is empty, so no row is marked as chosen.
    EXPECT_EQ(datei.m_nZeile, -1);
    for (const auto& zeile : datei.GetZeilen())
        EXPECT_STRCASEEQ(zeile.pfad, dir.File(zeile.name == "Scheck" ? "druck00.frm" : "druck07.frm").c_str());

    // With land 151 the listing takes only the dru_au files.
    CZvFormularFile oesterreich(2, 151);
    oesterreich.EnumFormulare(NULL);
    EXPECT_EQ(Namen(oesterreich), std::vector<std::string>{"\xD6sterreich"});
}

// A combo box receives the names, and GetZeilen stays empty.
TEST(FormularFile, ListingIntoAComboBoxAddsTheNames)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "Scheck");
    CWnd parent;
    // The combo box is created as WS_CHILD, so it needs a parent window; a hidden popup STATIC
    // serves.
    parent.Attach(CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 100, 100, NULL, NULL, NULL, NULL));
    CComboBox combo;
    combo.Attach(CreateWindowA("COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100, parent, NULL, NULL, NULL));
    CZvFormularFile datei(2, 0);
    EXPECT_EQ(datei.EnumFormulare(&combo), 1);
    ASSERT_EQ(combo.GetCount(), 1);
    CString text;
    combo.GetLBText(0, text);
    EXPECT_STREQ(text, "Scheck");
    EXPECT_TRUE(datei.GetZeilen().empty());
    ::DestroyWindow(parent.Detach());
    combo.Detach();
}

// A preset m_strPfad marks the row of that file as chosen, here row B.
TEST(FormularFile, ListingMarksTheDialogsOwnPathAsChosenRow)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "A");
    SchreibeFormular(dir.File("druck01.frm"), "B");
    CZvFormularFile datei(2, 0);
    datei.m_strPfad = dir.File("druck01.frm").c_str();
    datei.EnumFormulare(NULL);
    ASSERT_GE(datei.m_nZeile, 0);
    EXPECT_STREQ(datei.GetZeilen()[datei.m_nZeile].name, "B");

    // In delete mode the file at m_strPfad is left out of the list, and no row is chosen.
    datei.m_bLoeschModus = TRUE;
    datei.EnumFormulare(NULL);
    EXPECT_EQ(Namen(datei), std::vector<std::string>{"A"});
    EXPECT_EQ(datei.m_nZeile, -1);
}

// The assertion makes sure the directory has no trailing backslash, so the appended backslash can
// only come from FindFormular.
TEST(FormularFile, DirectoryWithoutBackslashGetsOne)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "Scheck");
    ASSERT_NE(g_strFormularVerzeichnis.Right(1), "\\");
    CZvFormularFile datei(1, 0);
    EXPECT_EQ(datei.FindFormular("Scheck"), 1);
    EXPECT_STREQ(g_strFormularVerzeichnis, (dir.Dir().Path() + "\\").c_str());
}

// The result is the 1-based position among valid forms in file search order. That order is taken
// from the system rather than assumed, and druck02 is dropped because it is no form. If the search
// yields druck01, druck03, druck05, the first Gleich is druck03 at position 2.
TEST(FormularFile, FindCountsFormsInSearchOrderAndTakesTheFirstOfAName)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck03.frm"), "Gleich");
    SchreibeFormular(dir.File("druck01.frm"), "Anders");
    SchreibeFormular(dir.File("druck05.frm"), "Gleich");
    dir.Dir().Write("druck02.frm", "kein Formular");
    std::vector<std::string> formulare;
    for (const std::string& name : SuchReihenfolge(dir.Dir().Path() + "\\druck??.frm"))
        if (name != "druck02.frm")
            formulare.push_back(name);
    ASSERT_EQ(formulare.size(), 3u);
    // Every form other than druck01 is named Gleich, so the first other entry is the first Gleich.
    const auto ersteGleich = std::find_if(formulare.begin(), formulare.end(),
                                          [](const std::string& n) { return n != "druck01.frm"; });

    CZvFormularFile datei(2, 0);
    EXPECT_EQ(datei.FindFormular("Gleich"), (int)(ersteGleich - formulare.begin()) + 1);
    EXPECT_STRCASEEQ(datei.m_strPfad, dir.File(*ersteGleich).c_str());
    EXPECT_STREQ(datei.m_strName, "Gleich");
    // m_strText is the form name, a space, then the path.
    EXPECT_STREQ(datei.m_strText, "Gleich " + datei.m_strPfad);

    // Name matching is case-sensitive, and an empty or unknown name gives 0.
    EXPECT_EQ(datei.FindFormular("gleich"), 0);
    EXPECT_EQ(datei.FindFormular(""), 0);
    EXPECT_EQ(datei.FindFormular("Fehlt"), 0);
}

TEST(FormularFile, OpenReadsTheFoundFormAndRefusesADamagedOne)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "Gut", "frei");
    std::string kaputt = ReadFileBytes(dir.File("druck00.frm"));
    // The damaged copy is the good file made 3 bytes shorter, with 3 bytes at offset 23
    // overwritten by "Bad".
    dir.Dir().Write("druck01.frm", kaputt.substr(0, kaputt.size() - 3).replace(23, 3, "Bad"));

    CZvFormularFile datei(2, 0);
    CZvFeldList form;
    EXPECT_TRUE(datei.OpenFormular("Gut", &form));
    EXPECT_EQ(form.GetCount(), 1);
    EXPECT_STREQ(form.m_strFreiText, "frei");
    EXPECT_FALSE(datei.OpenFormular("Bad", &form));
    // A failed open leaves the passed form without fields.
    EXPECT_EQ(form.GetCount(), 0);
    EXPECT_FALSE(datei.OpenFormular("Fehlt", &form));
}

TEST(FormularFile, NewFormGoesToTheFirstFreeNumberOfItsLandsPrefix)
{
    // Each case gives the land, the files already there, and the file name the new form must get.
    const struct {
        short land;
        std::vector<const char*> vorhanden;
        const char* neu;
    } faelle[] = {{0, {"druck00.frm", "druck02.frm"}, "druck01.frm"}, {151, {"druck00.frm"}, "dru_au00.frm"},
                  {151, {"dru_au00.frm", "druck01.frm"}, "dru_au01.frm"}};
    for (const auto& fall : faelle) {
        FormDir dir;
        for (const char* name : fall.vorhanden)
            SchreibeFormular(dir.File(name), name);
        CZvFeldList form;
        form.m_strName = "Neu";
        CZvFormularFile datei(2, fall.land);
        EXPECT_TRUE(datei.SaveFormular("Neu", &form, FALSE));
        EXPECT_STRCASEEQ(datei.m_strPfad, dir.File(fall.neu).c_str());
        EXPECT_EQ(datei.FindFormular("druck00.frm") != 0, fall.land == 0);
        CZvFeldList gelesen;
        ASSERT_EQ(gelesen.Load(dir.File(fall.neu).c_str()), 0);
        EXPECT_STREQ(gelesen.m_strName, "Neu");
    }
}

// All hundred two-digit numbers are taken by empty files. They are no valid forms, yet they still
// block every number.
TEST(FormularFile, HundredFormsAreTheLimit)
{
    FormDir dir;
    for (int i = 0; i < 100; ++i) {
        char name[16];
        sprintf(name, "druck%02d.frm", i);
        dir.Dir().Write(name, "");
    }
    // The catcher answers each message box with IDOK and records its text and caption.
    MessageBoxCatcher catcher(IDOK);
    CZvFeldList form;
    CZvFormularFile datei(2, 0);
    EXPECT_FALSE(datei.SaveFormular("Neu", &form, FALSE));
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text, "Es k\xF6nnen maximal nur 100 Formulare bereitgestellt werden!");
    EXPECT_EQ(catcher.Last().caption, "Zahlungsverkehr");
    // Nothing is saved, and m_strPfad stays empty.
    EXPECT_TRUE(datei.m_strPfad.IsEmpty());
}

TEST(FormularFile, SaveAsAsksBeforeOverwritingAFoundForm)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "Vorhanden");
    const std::string vorher = ReadFileBytes(dir.File("druck00.frm"));
    CZvFeldList form;
    ZweiFelder(form, "Vorhanden");
    CZvFormularFile datei(2, 0);
    // Both No and Cancel leave the file byte for byte unchanged.
    for (int antwort : {IDNO, IDCANCEL}) {
        MessageBoxCatcher catcher(antwort);
        EXPECT_FALSE(datei.SaveFormular("Vorhanden", &form, TRUE));
        ASSERT_EQ(catcher.Count(), 1u);
        EXPECT_EQ(catcher.Last().text, "Das Formular existiert bereits.\n Soll es \xFC" "berschrieben werden?");
        EXPECT_EQ(ReadFileBytes(dir.File("druck00.frm")), vorher);
    }
    MessageBoxCatcher ja(IDYES);
    EXPECT_TRUE(datei.SaveFormular("Vorhanden", &form, TRUE));
    EXPECT_EQ(ja.Count(), 1u);
    // Yes replaces the one-field file with the two-field form.
    EXPECT_EQ(FelderIn(dir.File("druck00.frm")), 2);
}

// "Speichern" of a form under the name of another form file must not replace that file
// unasked; the form's own file is saved without a question.
TEST(FormularFile, SaveUnderTheNameOfAnotherFormFileAsksFirst)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "Fremd");
    SchreibeFormular(dir.File("druck01.frm"), "Eigen");
    const std::string fremd = ReadFileBytes(dir.File("druck00.frm"));
    CZvFeldList form;
    ZweiFelder(form, "Fremd");
    CZvFormularFile datei(2, 0);
    const CString eigenerPfad = dir.File("druck01.frm").c_str();
    {
        MessageBoxCatcher catcher(IDNO);
        // The form's own file is druck01, but the name Fremd belongs to druck00, so a question
        // comes and No keeps druck00.
        EXPECT_FALSE(datei.SaveFormular("Fremd", &form, FALSE, eigenerPfad));
        ASSERT_EQ(catcher.Count(), 1u);
        EXPECT_EQ(catcher.Last().text, "Das Formular existiert bereits.\n Soll es \xFC" "berschrieben werden?");
        EXPECT_EQ(ReadFileBytes(dir.File("druck00.frm")), fremd);
        // Without an own path the same name also asks first.
        EXPECT_FALSE(datei.SaveFormular("Fremd", &form, FALSE));
        EXPECT_EQ(catcher.Count(), 2u);
        EXPECT_EQ(ReadFileBytes(dir.File("druck00.frm")), fremd);
    }
    {
        MessageBoxCatcher catcher(IDNO);
        form.m_strName = "Eigen";
        // The name of the form in its own file saves without a question.
        EXPECT_TRUE(datei.SaveFormular("Eigen", &form, FALSE, eigenerPfad));
        EXPECT_EQ(catcher.Count(), 0u);
        EXPECT_EQ(FelderIn(dir.File("druck01.frm")), 2);
    }
    MessageBoxCatcher ja(IDYES);
    form.m_strName = "Fremd";
    // Yes lets the form overwrite the other file.
    EXPECT_TRUE(datei.SaveFormular("Fremd", &form, FALSE, eigenerPfad));
    EXPECT_EQ(ja.Count(), 1u);
    EXPECT_NE(ReadFileBytes(dir.File("druck00.frm")), fremd);
}

TEST(FormularFileDialog, OkTakesThePreselectedRow)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "A");
    SchreibeFormular(dir.File("druck01.frm"), "B");
    MessageBoxCatcher catcher(IDOK);
    CZvFormularFile datei(2, 0);
    datei.m_strPfad = dir.File("druck01.frm").c_str();
    // The catcher records the dialog by its caption and ends it with IDOK, which takes the
    // preselected row B.
    EXPECT_EQ(datei.DoModal(), IDOK);
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().caption, "Auswahl der Formularvorlagedatei");
    EXPECT_STREQ(datei.m_strName, "B");
    EXPECT_STRCASEEQ(datei.m_strPfad, dir.File("druck01.frm").c_str());
    EXPECT_STREQ(datei.m_strText, "B " + datei.m_strPfad);
}

// In the running dialog the keys come through its message loop: Down moves the cursor in the
// grid, Return presses "Öffnen".
TEST(FormularFileDialog, DownAndReturnInTheModalDialogOpenTheNextForm)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "A");
    SchreibeFormular(dir.File("druck01.frm"), "B");
    CZvFormularFile datei(2, 0);
    std::string fokus;
    // The driver runs the lambda with the shown dialog. Keys are posted, not sent, so they go
    // through the dialog's message loop.
    DialogDriver driver({[&](HWND dialog) {
        HWND grid = ::GetDlgItem(dialog, IDC_ZVK_FORMULARLISTE);
        fokus = ::GetFocus() == grid ? "grid" : "other";
        // The key-down lParam carries a repeat count of 1. The key-up lParam also sets the
        // previous-state and transition bits that a real key release has.
        for (UINT taste : {VK_DOWN, VK_RETURN}) {
            ::PostMessageA(grid, WM_KEYDOWN, taste, 1);
            ::PostMessageA(grid, WM_KEYUP, taste, 0xC0000001);
        }
    }});
    EXPECT_EQ(datei.DoModal(), IDOK);
    // The grid has the focus when the dialog opens.
    EXPECT_EQ(fokus, "grid");
    ASSERT_EQ(datei.GetZeilen().size(), 2u);
    // Down moves from the first form row to index 1, and Return opens it.
    EXPECT_EQ(datei.m_nZeile, 1);
    EXPECT_STREQ(datei.m_strName, datei.GetZeilen()[1].name);
}

// A double click on the head row opens nothing; one on a form's row opens that form.
TEST(FormularFileDialog, ADoubleClickOnAFormsRowOpensIt)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "A");
    SchreibeFormular(dir.File("druck01.frm"), "B");
    SchreibeFormular(dir.File("druck02.frm"), "C");
    CZvFormularFile datei(2, 0);
    bool nachKopfzeileOffen = false;
    DialogDriver driver({[&](HWND dialog) {
        CQorSheet* grid = GridIn(dialog, IDC_ZVK_FORMULARLISTE);
        ASSERT_NE(grid, nullptr);
        // Grid row 0 is the head row. Form rows start at grid row 1, so grid row 3 is form index
        // 2.
        DoppelKlick(*grid, 1, 0);
        // The dialog is still visible after the head-row double click, so nothing was opened.
        nachKopfzeileOffen = ::IsWindowVisible(dialog) != FALSE;
        DoppelKlick(*grid, 1, 3);
    }});
    EXPECT_EQ(datei.DoModal(), IDOK);
    EXPECT_TRUE(nachKopfzeileOffen);
    ASSERT_EQ(datei.GetZeilen().size(), 3u);
    EXPECT_EQ(datei.m_nZeile, 2);
    EXPECT_STREQ(datei.m_strName, datei.GetZeilen()[2].name);
}

TEST(FormularFileDialog, EmptyDirectoryShowsTheHintAndCancels)
{
    FormDir dir;
    MessageBoxCatcher catcher(IDOK);
    CZvFormularFile datei(2, 0);
    EXPECT_EQ(datei.DoModal(), IDCANCEL);
    // Further boxes may follow the hint; only the first one is checked.
    ASSERT_GE(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Boxes()[0].text, "Es sind keine Formularvorlagen im aktuellen Verzeichnis vorhanden!");
    EXPECT_EQ(catcher.Boxes()[0].caption, "Zahlungsverkehr");
}

TEST(FormularFileDialog, DeleteModeOffersTheOtherFormsAndDeletesAfterYes)
{
    FormDir dir;
    SchreibeFormular(dir.File("druck00.frm"), "Bleibt", "frei");
    SchreibeFormular(dir.File("druck01.frm"), "Geht", "frei");
    {
        MessageBoxCatcher catcher(IDOK);
        // The first answer ends the selection dialog, and the second answers the delete
        // confirmation.
        catcher.QueueAnswers({IDOK, IDNO});
        CZvFormularFile datei(2, 0);
        // druck00 is the current form, so only druck01 is offered. No keeps that file and returns
        // FALSE.
        EXPECT_FALSE(datei.LoescheFormular(dir.File("druck00.frm").c_str()));
        ASSERT_EQ(catcher.Count(), 2u);
        EXPECT_NE(GetFileAttributesA(dir.File("druck01.frm").c_str()), INVALID_FILE_ATTRIBUTES);
    }
    MessageBoxCatcher catcher(IDOK);
    catcher.QueueAnswers({IDOK, IDYES});
    CZvFormularFile datei(2, 0);
    EXPECT_TRUE(datei.LoescheFormular(dir.File("druck00.frm").c_str()));
    ASSERT_EQ(catcher.Count(), 2u);
    EXPECT_EQ(catcher.Boxes()[1].text, "Soll die Formulardatei wirklich gel\xF6scht werden?");
    // The confirmation's caption is the path of the file about to be deleted.
    EXPECT_STRCASEEQ(catcher.Boxes()[1].caption.c_str(), dir.File("druck01.frm").c_str());
    EXPECT_EQ(GetFileAttributesA(dir.File("druck01.frm").c_str()), INVALID_FILE_ATTRIBUTES);
    // The .frt file beside the form, which the test never writes itself, is still there after the
    // delete.
    EXPECT_NE(GetFileAttributesA(dir.File("druck01.frt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA(dir.File("druck00.frm").c_str()), INVALID_FILE_ATTRIBUTES);
}
