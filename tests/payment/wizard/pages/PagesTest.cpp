// The payment wizard's small pages in the sheet: the query page's choice, the hint page's flag,
// the form page's directory, form, printer and cheque number, the EU form page's kind and the
// statement page's period, each with the host's profile before and after, driven by real
// clicks and keys.
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "PagesHost.h"
#include "controls/edit/QorEdit.h"
#include "../../../../resources/Remitto/wizard_ids.h"
#include "../../../../resources/Remitto/wizard_pages_ids.h"

namespace {

HWND ItemOf(CWnd& page, int id)
{
    return ::GetDlgItem(page.m_hWnd, id);
}

bool Checked(CWnd& page, int id)
{
    return ::SendMessageA(ItemOf(page, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// A real click: the button's own BM_CLICK, sent, so that it is done when the step returns.
void Press(HWND button)
{
    ::SendMessageA(button, BM_CLICK, 0, 0);
}

std::string ComboSelection(HWND combo)
{
    int index = (int)::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (index < 0)
        return "";
    char text[256] = "";
    ::SendMessageA(combo, CB_GETLBTEXT, index, (LPARAM)text);
    return text;
}

// The message boxes of the steps: each step that may show one answers through Catch, which
// leaves the sheet itself (a dialog box too) alone.
class Boxes {
public:
    explicit Boxes(int answer) : m_answer(answer) {}
    template <class F> void Catch(F action)
    {
        MessageBoxCatcher catcher(m_answer);
        action();
        m_boxes.insert(m_boxes.end(), catcher.Boxes().begin(), catcher.Boxes().end());
    }
    size_t Count() const { return m_boxes.size(); }
    const CaughtBox& Last() const { return m_boxes.back(); }
    const std::vector<CaughtBox>& All() const { return m_boxes; }

private:
    int m_answer;
    std::vector<CaughtBox> m_boxes;
};

// ---- query page ----

struct AbfrageCase {
    const char* before;
    int shownChecked;
    int click;
    short mode;
};

TEST_F(PagesTest, TheQueryPageShowsTheStoredChoiceAndStoresTheClickedOne)
{
    const AbfrageCase cases[] = {
        {"0", IDC_ZVK_ABFRAGE_NICHT, IDC_ZVK_ABFRAGE_IMMER, 2},
        {"1", IDC_ZVK_ABFRAGE_BESTAETIGUNG, IDC_ZVK_ABFRAGE_NICHT, 0},
        {"2", IDC_ZVK_ABFRAGE_IMMER, IDC_ZVK_ABFRAGE_BESTAETIGUNG, 1},
        {"", IDC_ZVK_ABFRAGE_BESTAETIGUNG, IDC_ZVK_ABFRAGE_IMMER, 2},
    };
    for (const AbfrageCase& c : cases) {
        SCOPED_TRACE(c.before);
        WriteProfile("Zvk", "Auswahl", c.before[0] ? c.before : NULL);
        CTestZvkSheet& sheet = Sheet();
        sheet.AddPage(&sheet.m_pageAbfrage);
        bool shown = false;
        short modeAfterClick = -1;
        Step([&](CTestZvkSheet& s) {
            shown = Checked(s.m_pageAbfrage, c.shownChecked);
            Press(ItemOf(s.m_pageAbfrage, c.click));
            modeAfterClick = s.m_nAuswahl;
        });
        Run();
        EXPECT_TRUE(shown);
        EXPECT_EQ(modeAfterClick, c.mode);
        EXPECT_EQ(ReadProfile("Zvk", "Auswahl"), std::to_string(c.mode));
    }
}

TEST_F(PagesTest, ForwardWithoutAClickKeepsTheQueryChoice)
{
    WriteProfile("Zvk", "Auswahl", "0");
    CTestZvkSheet& sheet = Sheet();
    sheet.AddPage(&sheet.m_pageAbfrage);
    sheet.AddPage(&sheet.m_pageHintEuro);
    bool weiter = false;
    Step([](CTestZvkSheet& s) { Press(s.Item(IDC_QV_FORWARD)); });
    Step([&](CTestZvkSheet& s) { weiter = s.GetActivePage() == &s.m_pageHintEuro; });
    Run();
    EXPECT_TRUE(weiter);
    EXPECT_EQ(ReadProfile("Zvk", "Auswahl"), "0");
}

TEST_F(PagesTest, ClosingOnTheQueryPageStoresTheChoiceAndKeepsTheSheetOpen)
{
    CTestZvkSheet& sheet = Sheet();
    sheet.AddPage(&sheet.m_pageAbfrage);
    bool offen = false;
    std::string knopf;
    Step([&](CTestZvkSheet& s) {
        knopf = s.ItemText(IDC_QV_FORWARD);
        ::SendMessageA(ItemOf(s.m_pageAbfrage, IDC_ZVK_ABFRAGE_NICHT), BM_SETCHECK, BST_CHECKED, 0);
        ::SendMessageA(ItemOf(s.m_pageAbfrage, IDC_ZVK_ABFRAGE_BESTAETIGUNG), BM_SETCHECK, BST_UNCHECKED, 0);
        Press(s.Item(IDC_QV_FORWARD));
    });
    Step([&](CTestZvkSheet& s) { offen = ::IsWindowVisible(s.m_hWnd) != FALSE; });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(knopf, "&\xDC" "berweisen");
    EXPECT_TRUE(offen);
    EXPECT_EQ(ReadProfile("Zvk", "Auswahl"), "0");
}

// ---- hint page ----

TEST_F(PagesTest, TheHintPageWritesItsFlagWhenLeftAndShowsItsTitleBold)
{
    for (bool ankreuzen : {true, false}) {
        SCOPED_TRACE(ankreuzen);
        WriteProfile("Zahlungsverkehr", "HideHintEuroPage", NULL);
        CTestZvkSheet& sheet = Sheet();
        sheet.AddPage(&sheet.m_pageHintEuro);
        sheet.AddPage(&sheet.m_pageAbfrage);
        LONG gewicht = 0;
        Step([&](CTestZvkSheet& s) {
            LOGFONTA schrift = {};
            HFONT font = (HFONT)::SendMessageA(ItemOf(s.m_pageHintEuro, IDC_ZVK_HINT_TITEL), WM_GETFONT, 0, 0);
            ::GetObjectA(font, sizeof schrift, &schrift);
            gewicht = schrift.lfWeight;
            if (ankreuzen)
                Press(ItemOf(s.m_pageHintEuro, IDC_ZVK_HINT_NICHT_MEHR));
            Press(s.Item(IDC_QV_FORWARD));
        });
        Run();
        EXPECT_EQ(gewicht, FW_BOLD);
        EXPECT_EQ(ReadProfile("Zahlungsverkehr", "HideHintEuroPage"), ankreuzen ? "1" : "0");
    }
}

// ---- form page ----

TEST_F(PagesTest, TheFormPageSelectsTheStoredFormAndStoresTheChosenOne)
{
    Form("druck00.frm", "Formular A");
    Form("druck01.frm", "Formular B");
    WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", m_formDir.c_str());
    WriteProfile("Zvk", "Ueberweisung", "Formular B");
    CTestZvkSheet& sheet = Sheet();
    sheet.m_cZahlungsArt = ZA_UEBERWEISUNG;
    sheet.AddPage(&sheet.m_pageFormular);
    std::string vorher, nachher, verzeichnis;
    int anzahl = 0;
    Step([&](CTestZvkSheet& s) {
        HWND liste = ItemOf(s.m_pageFormular, IDC_ZVK_FORM_LISTE);
        anzahl = (int)::SendMessageA(liste, CB_GETCOUNT, 0, 0);
        vorher = ComboSelection(liste);
        verzeichnis = ComboSelection(ItemOf(s.m_pageFormular, IDC_ZVK_FORM_VERZEICHNIS));
        KeyTyper::PressKey(liste, VK_UP);
        nachher = (const char*)s.m_strFormUeberweisung;
    });
    Run();
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(vorher, "Formular B");
    EXPECT_EQ(verzeichnis, m_formDir);
    EXPECT_EQ(nachher, "Formular A");
    EXPECT_EQ(ReadProfile("Zvk", "Ueberweisung"), "Formular A");
}

TEST_F(PagesTest, TheStoredFormNameMayBeTheBeginningOfAnEntry)
{
    Form("druck00.frm", "Alpha");
    Form("druck01.frm", "Scheck Sparkasse");
    WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", m_formDir.c_str());
    WriteProfile("Zvk", "Scheck", "Scheck");
    CTestZvkSheet& sheet = Sheet();
    sheet.m_cZahlungsArt = ZA_SCHECK;
    sheet.AddPage(&sheet.m_pageFormular);
    std::string gewaehlt;
    Step([&](CTestZvkSheet& s) { gewaehlt = ComboSelection(ItemOf(s.m_pageFormular, IDC_ZVK_FORM_LISTE)); });
    Run();
    EXPECT_EQ(gewaehlt, "Scheck Sparkasse");
}

// The sheet's kind and its executor's; a sheet without a kind of its own pays by the executor's.
struct ChequeCase {
    char art;
    char laufArt;
    bool shown;
};

TEST_F(PagesTest, TheChequeNumberIsShownForChequesOnlyAndWrittenToTheProfile)
{
    for (const ChequeCase& c : {ChequeCase{ZA_SCHECK, ZA_SCHECK, true}, ChequeCase{ZA_UEBERWEISUNG, ZA_UEBERWEISUNG, false},
                                ChequeCase{ZA_KEINE, ZA_SCHECK, true}}) {
        SCOPED_TRACE((int)c.art);
        Form("druck00.frm", "Formular A");
        WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", m_formDir.c_str());
        WriteProfile("Zvk", "Schecknr", "17");
        CTestZvkSheet& sheet = Sheet();
        sheet.m_cZahlungsArt = c.art;
        m_zv->SetZahlungsArt(c.laufArt);
        sheet.AddPage(&sheet.m_pageFormular);
        bool nummerSichtbar = !c.shown, labelSichtbar = !c.shown;
        std::string angezeigt;
        Step([&](CTestZvkSheet& s) {
            HWND nummer = ItemOf(s.m_pageFormular, IDC_ZVK_FORM_SCHECKNR);
            nummerSichtbar = ::IsWindowVisible(nummer) != FALSE;
            labelSichtbar = ::IsWindowVisible(ItemOf(s.m_pageFormular, IDC_ZVK_FORM_SCHECKNR_LABEL)) != FALSE;
            CString daten;
            ((CQorEdit*)CWnd::FromHandlePermanent(nummer))->GetData(daten, 1);
            angezeigt = (const char*)daten;
            if (c.shown) {
                ((CQorEdit*)CWnd::FromHandlePermanent(nummer))->SetData("4711", 0, 0, 1);
            }
            Press(s.Item(IDC_QV_FORWARD));
        });
        Run();
        EXPECT_EQ(nummerSichtbar, c.shown);
        EXPECT_EQ(labelSichtbar, c.shown);
        EXPECT_EQ(angezeigt, "17");
        EXPECT_EQ(ReadProfile("Zvk", "Schecknr"), c.shown ? "4711" : "17");
    }
}

TEST_F(PagesTest, BackFromTheFormPageNeedsNoForm)
{
    WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", m_formDir.c_str());
    CTestZvkSheet& sheet = Sheet();
    sheet.m_cZahlungsArt = ZA_UEBERWEISUNG;
    sheet.AddPage(&sheet.m_pageAbfrage);
    sheet.AddPage(&sheet.m_pageFormular);
    bool aufFormular = false, zurueck = false;
    Boxes boxes(IDOK);
    Step([&](CTestZvkSheet& s) { boxes.Catch([&] { Press(s.Item(IDC_QV_FORWARD)); }); });
    Step([&](CTestZvkSheet& s) {
        aufFormular = s.GetActivePage() == &s.m_pageFormular;
        boxes.Catch([&] { Press(s.Item(IDC_QV_BACK)); });
    });
    Step([&](CTestZvkSheet& s) { zurueck = s.GetActivePage() == &s.m_pageAbfrage; });
    Run();
    EXPECT_TRUE(aufFormular);
    EXPECT_TRUE(zurueck);
    EXPECT_EQ(boxes.Count(), 0u);
}

// The EU kind holds while the page is active; leaving it restores the sheet's kind and the
// executor's, also when the sheet has none of its own and pays by the executor's.
TEST_F(PagesTest, TheEuFormPageHoldsTheEuKindOnlyWhileActive)
{
    for (const char art : {(char)ZA_UEBERWEISUNG, (char)ZA_KEINE}) {
        SCOPED_TRACE((int)art);
        Form("druck00.frm", "EU-Standard");
        WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", m_formDir.c_str());
        CTestZvkSheet& sheet = Sheet();
        sheet.m_cZahlungsArt = art;
        m_zv->SetZahlungsArt(ZA_UEBERWEISUNG);
        sheet.AddPage(&sheet.m_pageAbfrage);
        sheet.AddPage(&sheet.m_pageFormularEU);
        int artAktiv = 0, listeAktiv = 0, artZurueck = -1, listeZurueck = 0;
        std::string eu;
        Step([](CTestZvkSheet& s) { Press(s.Item(IDC_QV_FORWARD)); });
        Step([&](CTestZvkSheet& s) {
            artAktiv = s.m_cZahlungsArt;
            listeAktiv = m_zv->GetZahlungsArt();
            ::SendMessageA(ItemOf(s.m_pageFormularEU, IDC_ZVK_FORM_LISTE), CB_SETCURSEL, 0, 0);
            ::SendMessageA(s.m_pageFormularEU.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_ZVK_FORM_LISTE, CBN_SELCHANGE),
                           (LPARAM)ItemOf(s.m_pageFormularEU, IDC_ZVK_FORM_LISTE));
            eu = (const char*)s.m_strFormEU;
            Press(s.Item(IDC_QV_BACK));
        });
        Step([&](CTestZvkSheet& s) {
            artZurueck = s.m_cZahlungsArt;
            listeZurueck = m_zv->GetZahlungsArt();
        });
        Run();
        EXPECT_EQ(artAktiv, ZA_EU_UEBERWEISUNG);
        EXPECT_EQ(listeAktiv, ZA_EU_UEBERWEISUNG);
        EXPECT_EQ(eu, "EU-Standard");
        EXPECT_EQ(artZurueck, art);
        EXPECT_EQ(listeZurueck, ZA_UEBERWEISUNG);
        EXPECT_EQ(ReadProfile("Zvk", "EU-Ueberweisung"), "EU-Standard");
    }
}

TEST_F(PagesTest, CancelOnTheEuFormPageLeavesTheFormerKindInTheProfile)
{
    WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", m_formDir.c_str());
    CTestZvkSheet& sheet = Sheet();
    sheet.m_cZahlungsArt = ZA_UEBERWEISUNG;
    sheet.AddPage(&sheet.m_pageFormularEU);
    int artAktiv = 0;
    Step([&](CTestZvkSheet& s) { artAktiv = s.m_cZahlungsArt; });
    Run();
    EXPECT_EQ(artAktiv, ZA_EU_UEBERWEISUNG);
    EXPECT_EQ(ReadProfile("Zvk", "Ziel"), std::to_string(ZA_UEBERWEISUNG));
}

// Forward on a form page without a form is refused: 11601 when the form directory exists but
// holds no form for the kind, 11622 when the directory is missing (whose name the page first
// asks to replace as soon as the focus leaves it: No). Both form pages alike.
TEST_F(PagesTest, ForwardWithoutAFormNamesWhyAndKeepsThePage)
{
    const std::string leer = m_dir.Path() + "\\Leer";
    ASSERT_TRUE(::CreateDirectoryA(leer.c_str(), NULL));
    const std::string keineFormulare = "Es wurde keine Formularvorlage f\xFC" "r den Ausdruck ausgew\xE4hlt!";
    const std::string ungueltig =
        "Das Verzeichnis f\xFC" "r die Formulardateien ist ung\xFC" "ltig.\nBitte w\xE4hlen Sie ein neues Verzeichnis.";
    const std::string frage = ungueltig + " M\xF6" "chten Sie dies sofort tun?";
    const struct { bool eu; std::string verzeichnis; std::vector<std::string> texte; } faelle[] = {
        {false, leer, {keineFormulare}},
        {false, m_dir.Path() + "\\fehlt", {frage, ungueltig}},
        {true, leer, {keineFormulare}},
        {true, m_dir.Path() + "\\fehlt", {frage, ungueltig}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.verzeichnis + (f.eu ? " EU" : ""));
        WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", f.verzeichnis.c_str());
        CTestZvkSheet& sheet = Sheet();
        sheet.m_cZahlungsArt = ZA_UEBERWEISUNG;
        CZvkFormularPage& seite = f.eu ? sheet.m_pageFormularEU : sheet.m_pageFormular;
        sheet.AddPage(&seite);
        sheet.AddPage(&sheet.m_pageAbfrage);
        std::vector<CaughtBox> boxen;
        int formulare = -1;
        bool bleibt = false;
        // The focus leaves the directory first (a missing one is not replaced: No), then Forward.
        Step([&](CTestZvkSheet&) {
            HWND liste = ItemOf(seite, IDC_ZVK_FORM_LISTE);
            formulare = (int)::SendMessageA(liste, CB_GETCOUNT, 0, 0);
            MessageBoxCatcher catcher(IDNO);
            ::SetFocus(liste);
            boxen = catcher.Boxes();
        });
        Step([&](CTestZvkSheet& s) {
            MessageBoxCatcher catcher(IDOK);
            Press(s.Item(IDC_QV_FORWARD));
            bleibt = s.GetActivePage() == &seite;
            boxen.insert(boxen.end(), catcher.Boxes().begin(), catcher.Boxes().end());
        });
        Run();
        EXPECT_EQ(formulare, 0);
        EXPECT_TRUE(bleibt);
        std::vector<std::string> texte;
        for (const CaughtBox& box : boxen) {
            EXPECT_EQ(box.caption, "Zahlungsverkehr");
            texte.push_back(box.text);
        }
        EXPECT_EQ(texte, f.texte);
    }
}

// A form directory typed into the combo that does not exist asks for another one when the
// combo loses the focus: No empties the text, Yes returns to the combo.
TEST_F(PagesTest, AnUnknownTypedFormDirectoryAsksForAnotherOne)
{
    Form("druck00.frm", "Formular A");
    WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", m_formDir.c_str());
    const std::string frage = "Das Verzeichnis f\xFC" "r die Formulardateien ist ung\xFC" "ltig.\nBitte w\xE4hlen Sie ein "
                              "neues Verzeichnis. M\xF6" "chten Sie dies sofort tun?";
    const struct { int antwort; const char* text; bool fokusImCombo; } faelle[] = {
        {IDNO, "", false},
        {IDYES, "C:\\Gibt\\Es\\Nicht", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort);
        CTestZvkSheet& sheet = Sheet();
        sheet.m_cZahlungsArt = ZA_UEBERWEISUNG;
        sheet.AddPage(&sheet.m_pageFormular);
        Boxes boxes(f.antwort);
        std::string text;
        bool fokusImCombo = !f.fokusImCombo;
        Step([&](CTestZvkSheet& s) {
            HWND combo = ItemOf(s.m_pageFormular, IDC_ZVK_FORM_VERZEICHNIS);
            HWND feld = ::GetWindow(combo, GW_CHILD);
            ::SetFocus(feld);
            ::SendMessageA(feld, EM_SETSEL, 0, -1);
            KeyTyper::TypeText(feld, "C:\\Gibt\\Es\\Nicht");
            boxes.Catch([&] { ::SetFocus(ItemOf(s.m_pageFormular, IDC_ZVK_FORM_LISTE)); });
        });
        Step([&](CTestZvkSheet& s) {
            HWND combo = ItemOf(s.m_pageFormular, IDC_ZVK_FORM_VERZEICHNIS);
            text = TextOf(combo);
            HWND fokus = ::GetFocus();
            fokusImCombo = fokus == combo || ::GetParent(fokus) == combo;
            // A directory that exists, so that closing the sheet asks nothing more.
            ::SetWindowTextA(combo, m_formDir.c_str());
        });
        Run();
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Last().caption, "Zahlungsverkehr");
        EXPECT_EQ(boxes.Last().text, frage);
        EXPECT_EQ(text, f.text);
        EXPECT_EQ(fokusImCombo, f.fokusImCombo);
    }
}

// The question about an unknown form directory has no owner, so the sheet is not disabled under
// it. A click on "Weiter >" meanwhile would leave the page whose directory the answer is about
// (No then empties the form directory behind the page already left); the sheet's buttons stay
// blocked until the user has answered.
TEST_F(PagesTest, TheSheetTakesNoClickWhileTheFormDirectoryQuestionIsOpen)
{
    Form("druck00.frm", "Formular A");
    WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", m_formDir.c_str());
    CTestZvkSheet& sheet = Sheet();
    sheet.m_cZahlungsArt = ZA_UEBERWEISUNG;
    sheet.AddPage(&sheet.m_pageFormular);
    sheet.AddPage(&sheet.m_pageAbfrage);
    bool weiterFrei = true, abbrechenFrei = true, bleibt = false;
    size_t fragen = 0;
    Step([&](CTestZvkSheet& s) {
        HWND feld = ::GetWindow(ItemOf(s.m_pageFormular, IDC_ZVK_FORM_VERZEICHNIS), GW_CHILD);
        ::SetFocus(feld);
        ::SendMessageA(feld, EM_SETSEL, 0, -1);
        KeyTyper::TypeText(feld, "C:\\Gibt\\Es\\Nicht");
        DialogDriver driver({[&](HWND frage) {
            weiterFrei = ::IsWindowEnabled(s.Item(IDC_QV_FORWARD)) != FALSE;
            abbrechenFrei = ::IsWindowEnabled(s.Item(IDCANCEL)) != FALSE;
            if (weiterFrei)
                Press(s.Item(IDC_QV_FORWARD));
            Click(frage, IDNO);
        }});
        driver.Ignore(s.m_hWnd);
        ::SetFocus(ItemOf(s.m_pageFormular, IDC_ZVK_FORM_LISTE));
        fragen = driver.DialogsSeen();
    });
    Step([&](CTestZvkSheet& s) {
        bleibt = s.GetActivePage() == &s.m_pageFormular;
        // A directory that exists, so that closing the sheet asks nothing more.
        ::SetWindowTextA(ItemOf(s.m_pageFormular, IDC_ZVK_FORM_VERZEICHNIS), m_formDir.c_str());
    });
    Run();
    EXPECT_EQ(1u, fragen);
    EXPECT_FALSE(weiterFrei);
    EXPECT_FALSE(abbrechenFrei);
    EXPECT_TRUE(bleibt) << "the page the question is about is not left under it";
}

// "Formularvorlage einrichten..." without a chosen form asks whether to make a new one; the
// question has no owner. A click on "Abbrechen" under it would end the wizard, and Yes would
// then open the form editor for a page that is gone. The sheet's buttons stay blocked until
// the user has answered.
TEST_F(PagesTest, TheSheetTakesNoClickWhileTheNewFormQuestionIsOpen)
{
    WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", m_formDir.c_str());
    CTestZvkSheet& sheet = Sheet();
    sheet.m_cZahlungsArt = ZA_UEBERWEISUNG;
    sheet.AddPage(&sheet.m_pageFormular);
    bool abbrechenFrei = true, offen = false;
    std::vector<std::string> dialoge;
    Step([&](CTestZvkSheet& s) {
        DialogDriver driver({[&](HWND frage) {
                                 dialoge.push_back(WindowText(frage));
                                 abbrechenFrei = ::IsWindowEnabled(s.Item(IDCANCEL)) != FALSE;
                                 if (abbrechenFrei)
                                     Press(s.Item(IDCANCEL));
                                 Click(frage, IDYES);
                             },
                             [&](HWND editor) {
                                 dialoge.push_back(WindowText(editor));
                                 Click(editor, IDCANCEL);
                             }});
        driver.Ignore(s.m_hWnd);
        Press(ItemOf(s.m_pageFormular, IDC_ZVK_FORM_EINRICHTEN));
    });
    Step([&](CTestZvkSheet& s) { offen = s.m_hWnd != NULL && s.GetActivePage() == &s.m_pageFormular; });
    Run();
    EXPECT_FALSE(abbrechenFrei);
    ASSERT_GE(dialoge.size(), 1u);
    EXPECT_EQ("Zahlungsverkehr", dialoge[0]);
    EXPECT_TRUE(offen) << "the wizard is still up on the form page once the question is answered";
    EXPECT_EQ(2u, dialoge.size()) << "Yes opens the form editor, over the wizard";
}

// The form pages' folder choice and their refusal to go on without a form belong to the sheet:
// while one is up the sheet is their owner and takes no click. "Weiter >" under the folder
// choice left the page (the folder picked afterwards became the form directory behind it), a
// second "Weiter >" under the refusal stacked a second one, and "Abbrechen" ended the wizard
// under it.
TEST_F(PagesTest, TheSheetTakesNoClickWhileAFormPagesDialogIsUp)
{
    const std::string leer = m_dir.Path() + "\\Leer";
    ASSERT_TRUE(::CreateDirectoryA(leer.c_str(), NULL));
    const struct {
        const char* fall;
        bool eu;
        int knopf; // pressed on the page or the sheet
        int antwort;
    } faelle[] = {
        {"Durchsuchen", false, IDC_ZVK_FORM_DURCHSUCHEN, IDCANCEL},
        {"keine Formularvorlage", false, IDC_QV_FORWARD, IDOK},
        {"keine Formularvorlage EU", true, IDC_QV_FORWARD, IDOK},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        WriteProfile("VERZEICHNISSE", "ZVKFORMULAR1", leer.c_str());
        CTestZvkSheet& sheet = Sheet();
        sheet.m_cZahlungsArt = ZA_UEBERWEISUNG;
        CZvkFormularPage& seite = f.eu ? sheet.m_pageFormularEU : sheet.m_pageFormular;
        sheet.AddPage(&seite);
        sheet.AddPage(&sheet.m_pageAbfrage);
        bool weiterFrei = true, abbrechenFrei = true, bleibt = false;
        HWND besitzer = NULL, sheetFenster = NULL;
        size_t dialoge = 0;
        Step([&](CTestZvkSheet& s) {
            sheetFenster = s.m_hWnd;
            DialogDriver driver({[&](HWND dialog) {
                besitzer = ::GetWindow(dialog, GW_OWNER);
                weiterFrei = ::IsWindowEnabled(s.Item(IDC_QV_FORWARD)) != FALSE;
                abbrechenFrei = ::IsWindowEnabled(s.Item(IDCANCEL)) != FALSE;
                if (weiterFrei)
                    Press(s.Item(IDC_QV_FORWARD));
                if (abbrechenFrei)
                    Press(s.Item(IDCANCEL));
                Click(dialog, f.antwort);
            }});
            driver.Ignore(s.m_hWnd);
            HWND knopf = f.knopf == IDC_QV_FORWARD ? s.Item(IDC_QV_FORWARD) : ItemOf(seite, f.knopf);
            Press(knopf);
            KeyTyper::PumpMessages();
            dialoge = driver.DialogsSeen();
        });
        Step([&](CTestZvkSheet& s) { bleibt = s.m_hWnd != NULL && s.GetActivePage() == &seite; });
        Run();
        EXPECT_EQ(1u, dialoge);
        EXPECT_EQ(sheetFenster, besitzer);
        EXPECT_FALSE(weiterFrei);
        EXPECT_FALSE(abbrechenFrei);
        EXPECT_TRUE(bleibt) << "the wizard is still up on the form page";
    }
}

// ---- statement page ----

TEST_F(PagesTest, TheStatementPageShowsTheSenderAndRenamesForward)
{
    CTestZvkSheet& sheet = Sheet();
    sheet.AddPage(&sheet.m_pageKontoAuszug);
    sheet.AddPage(&sheet.m_pageAbfrage);
    std::string bank, blz, konto, hinweis, weiter, status, weiterDanach;
    Step([&](CTestZvkSheet& s) {
        CZvkKontoAuszugPage& seite = s.m_pageKontoAuszug;
        bank = TextOf(ItemOf(seite, IDC_ZVK_AUSZUG_BANK));
        blz = TextOf(ItemOf(seite, IDC_ZVK_AUSZUG_BLZ));
        konto = TextOf(ItemOf(seite, IDC_ZVK_AUSZUG_KONTO));
        hinweis = TextOf(ItemOf(seite, IDC_ZVK_AUSZUG_HINWEIS));
        weiter = s.ItemText(IDC_QV_FORWARD);
        status = s.ItemText(IDC_ZVK_STATUS);
        Press(s.Item(IDC_QV_FORWARD));
    });
    Step([&](CTestZvkSheet& s) { weiterDanach = s.ItemText(IDC_QV_FORWARD); });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(bank, "Musterbank K\xF6ln");
    EXPECT_EQ(blz, "37040044");
    EXPECT_EQ(konto, "1234567890");
    EXPECT_EQ(hinweis, "(Erstmaliges Abholen von Ausz\xFCgen)");
    EXPECT_EQ(weiter, "Abholen");
    EXPECT_EQ(status, "");
    EXPECT_EQ(weiterDanach, "&\xDC" "berweisen");
}

// A from date after the to date is set back to the to date and reported; an empty from date
// asks for one. Both when the field loses the focus and again when the page is left.
TEST_F(PagesTest, TheStatementPagesFromDateMustBeSetAndNotAfterTheToDate)
{
    CDate::SetAktDatum(CDate(15, 5, 2024));
    char von[QV_DATE_STRLEN + 1] = "", bis[QV_DATE_STRLEN + 1] = "";
    CDate(20, 6, 2024).String(von, 6);
    CDate(15, 5, 2024).String(bis, 6);
    const std::string folge = std::string("Das 'Lesen ab' Datum: ") + von + " kann nicht nach dem 'Lesen bis' Datum: " +
                              bis + " liegen!\n\nBitte korrigieren Sie das Datum!";
    const struct { const char* getippt; std::string text; const char* danach; } faelle[] = {
        {"20062024", folge, "15.05.2024"},
        {"", "Bitte geben Sie ein Abholdatum ein.", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        CTestZvkSheet& sheet = Sheet();
        sheet.AddPage(&sheet.m_pageKontoAuszug);
        sheet.AddPage(&sheet.m_pageAbfrage);
        Boxes verlassen(IDOK), weiter(IDOK);
        std::string danach;
        bool fokusAufVon = false, bleibt = false;
        Step([&](CTestZvkSheet& s) {
            HWND feld = ItemOf(s.m_pageKontoAuszug, IDC_ZVK_AUSZUG_VON);
            ::SetFocus(feld);
            ::SendMessageA(feld, EM_SETSEL, 0, -1);
            if (*f.getippt != 0)
                KeyTyper::TypeText(feld, f.getippt);
            else
                KeyTyper::PressKey(feld, VK_DELETE);
            verlassen.Catch([&] { ::SetFocus(ItemOf(s.m_pageKontoAuszug, IDC_ZVK_AUSZUG_KALENDER)); });
            danach = TextOf(feld);
            fokusAufVon = ::GetFocus() == feld;
        });
        Step([&](CTestZvkSheet& s) {
            HWND feld = ItemOf(s.m_pageKontoAuszug, IDC_ZVK_AUSZUG_VON);
            ::SendMessageA(feld, EM_SETSEL, 0, -1);
            if (*f.getippt != 0)
                KeyTyper::TypeText(feld, f.getippt);
            else
                KeyTyper::PressKey(feld, VK_DELETE);
            // Return in the field is the sheet's OK: forward without the field losing the focus.
            weiter.Catch([&] { ::SendMessageA(s.m_hWnd, WM_COMMAND, IDOK, 0); });
            bleibt = s.GetActivePage() == &s.m_pageKontoAuszug;
        });
        // Cancel takes the focus from the field without a check.
        Step([](CTestZvkSheet& s) { Press(s.Item(IDCANCEL)); });
        Run();
        ASSERT_EQ(verlassen.Count(), 1u);
        EXPECT_EQ(verlassen.Last().caption, "Falsche Datumsangaben");
        EXPECT_EQ(verlassen.Last().text, f.text);
        EXPECT_TRUE(fokusAufVon);
        if (f.danach != nullptr) {
            EXPECT_EQ(danach, f.danach) << "the from date is set back to the to date";
        }
        EXPECT_TRUE(bleibt);
        ASSERT_EQ(weiter.Count(), 1u);
        EXPECT_EQ(weiter.Last().text, f.text);
    }
    CDate::SetAktDatum(CDate());
}

} // namespace
