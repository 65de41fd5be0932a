// The payment kind page in the running sheet of a host that registered no window class for
// itself: the sheet's and the page's bitmap buttons, the kind tree for the offered kinds, the
// period, the DTAUS directory and the executor list's kind when the page is left, driven by
// real clicks and keys.
#include "NachbarSeite.h"
#include "ZvkWizardFixture.h"
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/buttons/BmpTextButton.h"
#include "engine/ZvkCodes.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "../../../../resources/Remitto/wizard_ids.h"

namespace {

std::string Text(HWND fenster)
{
    char text[512] = "";
    ::GetWindowTextA(fenster, text, sizeof text);
    return text;
}

std::string Klasse(HWND fenster)
{
    char name[64] = "";
    ::GetClassNameA(fenster, name, sizeof name);
    return name;
}

std::string EintragText(HWND tree, HTREEITEM item)
{
    char text[128] = "";
    TVITEMA tv = {};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = text;
    tv.cchTextMax = sizeof text;
    ::SendMessageA(tree, TVM_GETITEMA, 0, (LPARAM)&tv);
    return text;
}

// The texts of the root's items in order.
std::vector<std::string> Eintraege(HWND tree)
{
    std::vector<std::string> texte;
    HTREEITEM wurzel = TreeView_GetRoot(tree);
    for (HTREEITEM item = TreeView_GetChild(tree, wurzel); item != NULL; item = TreeView_GetNextSibling(tree, item))
        texte.push_back(EintragText(tree, item));
    return texte;
}

std::string Auswahl(HWND tree)
{
    HTREEITEM item = TreeView_GetSelection(tree);
    return item != NULL ? EintragText(tree, item) : "<keine>";
}

// The kind page between two pages of the host, on an executor with a complete sender.
class ZvkZielSeite : public ZvkWizardTest {
protected:
    void SetUp() override
    {
        ZvkWizardTest::SetUp();
        CDate::SetAktDatum(CDate(15, 5, 2024));
        Baue();
    }
    void TearDown() override
    {
        CDate::SetAktDatum(CDate());
        ZvkWizardTest::TearDown();
    }
    // A new sheet with the kind page between the host's two pages (each case runs its own).
    void Baue()
    {
        m_sheet.reset();
        m_vorne.reset(new CNachbarSeite);
        m_hinten.reset(new CNachbarSeite);
        BaueSheet({m_vorne.get()});
        m_sheet->AddPage(&m_sheet->m_pageZiel);
        m_sheet->AddPage(m_hinten.get());
    }
    // The steps that bring the sheet from the host's first page to the kind page.
    static CTestZvkSheet::Schritt ZurZielseite()
    {
        return [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); };
    }
    bool AufZielseite() const { return m_sheet->GetActivePage() == &m_sheet->m_pageZiel; }

    std::unique_ptr<CNachbarSeite> m_vorne, m_hinten;
};

} // namespace

// The sheet's Help button and the page's picture name the library's bitmap button class in
// the payment module's templates; the test program registered that class for nothing.
TEST_F(ZvkZielSeite, TheHelpButtonAndThePagePictureAreTheLibrarysBitmapButtons)
{
    WNDCLASSA wc;
    ASSERT_FALSE(::GetClassInfoA(::GetModuleHandleA(NULL), "QorBmpBttn", &wc));
    struct Knopf { std::string klasse, text; bool objekt = false, sichtbar = false; };
    Knopf hilfe, bild;
    auto lies = [](HWND fenster, Knopf& knopf) {
        knopf.klasse = Klasse(fenster);
        knopf.text = Text(fenster);
        knopf.objekt = dynamic_cast<CBmpTextButton*>(CWnd::FromHandlePermanent(fenster)) != NULL;
        knopf.sichtbar = ::IsWindowVisible(fenster) != FALSE;
    };
    Knopf status;
    RECT statusRect = {}, zurueckRect = {}, hilfeRect = {};
    INT_PTR ergebnis = m_sheet->Fuehre({ZurZielseite(), [&](CTestZvkSheet& s) {
                                            lies(::GetDlgItem(s.m_hWnd, IDC_QV_HELP), hilfe);
                                            lies(s.Control(IDC_ZVK_ZIEL_BILD), bild);
                                            lies(::GetDlgItem(s.m_hWnd, IDC_ZVK_STATUS), status);
                                            ::GetWindowRect(::GetDlgItem(s.m_hWnd, IDC_ZVK_STATUS), &statusRect);
                                            ::GetWindowRect(::GetDlgItem(s.m_hWnd, IDC_QV_BACK), &zurueckRect);
                                            ::GetWindowRect(::GetDlgItem(s.m_hWnd, IDC_QV_HELP), &hilfeRect);
                                        }});
    EXPECT_EQ(IDCANCEL, ergebnis);
    EXPECT_EQ(0, m_sheet->m_nSchritteUebrig);
    EXPECT_EQ("QorBmpBttn", hilfe.klasse);
    EXPECT_TRUE(hilfe.objekt);
    EXPECT_TRUE(hilfe.sichtbar);
    EXPECT_EQ("Hilfe", hilfe.text);
    EXPECT_EQ("QorBmpBttn", bild.klasse);
    EXPECT_TRUE(bild.objekt);
    EXPECT_TRUE(bild.sichtbar);
    // The status line between them names the sender's account.
    EXPECT_EQ("Finanzkonto:  Commerzbank K\xF6ln   BLZ: 37040044   KtoNr: 1234567", status.text);
    EXPECT_TRUE(status.sichtbar);
    EXPECT_GE(statusRect.left, hilfeRect.right);
    EXPECT_LE(statusRect.right, zurueckRect.left);
    EXPECT_GT(statusRect.right - statusRect.left, 200) << statusRect.left << ".." << statusRect.right;
}

// A sheet that opens on the kind page builds that page before its own controls exist; the
// status line still names the sender's account once the sheet is up.
TEST_F(ZvkZielSeite, TheStatusLineIsWrittenWhenTheSheetOpensOnTheKindPage)
{
    m_sheet.reset();
    BaueSheet({});
    m_sheet->AddPage(&m_sheet->m_pageZiel);
    m_zv->m_strAbsKonto = "532013000";
    std::string status;
    RECT platz = {}, noetig = {};
    m_sheet->Fuehre({[&](CTestZvkSheet& s) {
        HWND zeile = ::GetDlgItem(s.m_hWnd, IDC_ZVK_STATUS);
        status = Text(zeile);
        ::GetClientRect(zeile, &platz);
        noetig = platz;
        HDC dc = ::GetDC(zeile);
        HGDIOBJ alt = ::SelectObject(dc, (HGDIOBJ)::SendMessageA(zeile, WM_GETFONT, 0, 0));
        ::DrawTextA(dc, status.c_str(), -1, &noetig, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
        ::SelectObject(dc, alt);
        ::ReleaseDC(zeile, dc);
    }});
    EXPECT_EQ("Finanzkonto:  Commerzbank K\xF6ln   BLZ: 37040044   KtoNr: 532013000", status);
    // The text as the centred line breaks it fits in the line: no word is cut off or hidden.
    EXPECT_LE(noetig.right - noetig.left, platz.right);
    EXPECT_LE(noetig.bottom - noetig.top, platz.bottom) << "Zeile " << platz.right << " x " << platz.bottom;
}

// The tree offers the kinds whose bits are set. The sheet's kind is selected; a kind the tree
// does not offer selects the first offered one, and kind 0 (or no kind offered) the root alone,
// on which Forward keeps the page with the focus on the tree.
TEST_F(ZvkZielSeite, TheTreeOffersTheKindsOfTheSheetsBits)
{
    const std::string ueberweisung = "\xDC" "berweisungsdruck";
    const struct {
        int bits;
        char art;
        std::vector<std::string> eintraege;
        std::string auswahl;
        bool bleibt;
    } faelle[] = {
        {15, ZA_LASTSCHRIFT, {ueberweisung, "Scheckdruck", "Datentr\xE4geraustausch"}, ueberweisung, false},
        {15, ZA_SCHECK, {ueberweisung, "Scheckdruck", "Datentr\xE4geraustausch"}, "Scheckdruck", false},
        {15, ZA_EU_UEBERWEISUNG, {ueberweisung, "Scheckdruck", "Datentr\xE4geraustausch"}, ueberweisung, false},
        {15, 0, {ueberweisung, "Scheckdruck", "Datentr\xE4geraustausch"}, "Art der Zahlung", true},
        {256, ZA_LASTSCHRIFT, {"Quorvel online-banking"}, "Quorvel online-banking", true},
        {1, ZA_LASTSCHRIFT, {}, "Art der Zahlung", true},
        {0, ZA_LASTSCHRIFT, {}, "Art der Zahlung", true},
        {2 | 32 | 64, ZA_UEBERWEISUNG, {"Scheckdruck", "Lastschrift DTA", "Lastschrift Druck"}, "Scheckdruck", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.bits) + "/" + std::to_string(f.art));
        Baue();
        m_sheet->m_nVisibleOnTree = f.bits;
        m_sheet->m_cZahlungsArt = f.art;
        std::vector<std::string> eintraege;
        std::string auswahl, wurzel, fokus;
        bool bleibt = false;
        std::vector<CTestZvkSheet::Schritt> schritte = {ZurZielseite(), [&](CTestZvkSheet& s) {
            HWND tree = s.Control(IDC_ZVK_ZIEL_TREE);
            eintraege = Eintraege(tree);
            auswahl = Auswahl(tree);
            wurzel = EintragText(tree, TreeView_GetRoot(tree));
        }};
        // The online kind asks the account check when left: only the kinds without it go on.
        if (f.bits != 256)
            schritte.push_back([&](CTestZvkSheet& s) {
                s.Klicke(IDC_QV_FORWARD);
                bleibt = AufZielseite();
                fokus = Klasse(::GetFocus());
            });
        m_sheet->Fuehre(schritte);
        EXPECT_EQ("Art der Zahlung", wurzel);
        EXPECT_EQ(f.eintraege, eintraege);
        EXPECT_EQ(f.auswahl, auswahl);
        if (f.bits != 256) {
            EXPECT_EQ(f.bleibt, bleibt);
            EXPECT_EQ(f.bleibt, fokus == "SysTreeView32") << fokus;
        }
    }
}

// In month mode the period is the chosen month: February of a leap year has 29 days.
TEST_F(ZvkZielSeite, TheChosenMonthBecomesThePeriod)
{
    const struct { int jahr; int runter; const char* von; const char* bis; } faelle[] = {
        {2024, 1, "01.02.2024", "29.02.2024"},
        {2023, 1, "01.02.2023", "28.02.2023"},
        {2024, 2, "01.03.2024", "31.03.2024"},
        {2024, 11, "01.12.2024", "31.12.2024"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.von);
        Baue();
        m_sheet->m_cZahlungsArt = ZA_SCHECK;
        m_sheet->m_nZeitraumArt = 0;
        m_sheet->m_datVon = m_sheet->m_datBis = CDate(10, 1, (short)f.jahr);
        bool weiter = false;
        m_sheet->Fuehre({ZurZielseite(),
                         [&](CTestZvkSheet& s) {
                             HWND monat = s.Control(IDC_ZVK_ZIEL_MONAT);
                             ::SetFocus(monat);
                             for (int i = 0; i < f.runter; ++i)
                                 KeyTyper::PressKey(monat, VK_DOWN);
                         },
                         [&](CTestZvkSheet& s) {
                             s.Klicke(IDC_QV_FORWARD);
                             weiter = !AufZielseite();
                         }});
        EXPECT_TRUE(weiter);
        EXPECT_EQ(f.von, DatumText(m_sheet->m_datVon));
        EXPECT_EQ(f.bis, DatumText(m_sheet->m_datBis));
        EXPECT_EQ(0, m_sheet->m_nZeitraumArt);
    }
}

// A free period whose start is typed after its end: the end follows the start when the start
// field loses the focus; Return in the start field leaves the page without that and is refused.
TEST_F(ZvkZielSeite, AStartAfterTheEndIsCorrectedOrRefused)
{
    const struct { bool fokusWeg; const char* bis; bool bleibt; size_t boxen; } faelle[] = {
        {true, "20.04.2024", false, 0},
        {false, "31.03.2024", true, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fokusWeg);
        Baue();
        m_sheet->m_cZahlungsArt = ZA_SCHECK;
        m_sheet->m_nZeitraumArt = 1;
        m_sheet->m_datVon = CDate(1, 3, 2024);
        m_sheet->m_datBis = CDate(31, 3, 2024);
        std::string bis;
        bool bleibt = false;
        std::vector<CaughtBox> boxen;
        m_sheet->Fuehre({ZurZielseite(),
                         [&](CTestZvkSheet& s) {
                             HWND von = s.Control(IDC_ZVK_ZIEL_VON);
                             ::SetFocus(von);
                             ::SendMessageA(von, EM_SETSEL, 0, -1);
                             KeyTyper::TypeText(von, "20042024");
                             if (f.fokusWeg)
                                 ::SetFocus(s.Control(IDC_ZVK_ZIEL_BIS));
                             bis = Text(s.Control(IDC_ZVK_ZIEL_BIS));
                         },
                         [&](CTestZvkSheet& s) {
                             MessageBoxCatcher catcher(IDOK);
                             // Return in a field is the sheet's OK, which goes forward.
                             ::SendMessageA(s.m_hWnd, WM_COMMAND, IDOK, 0);
                             bleibt = AufZielseite();
                             boxen = catcher.Boxes();
                         }});
        EXPECT_EQ(f.bis, bis);
        EXPECT_EQ(f.bleibt, bleibt);
        ASSERT_EQ(f.boxen, boxen.size());
        if (f.boxen > 0) {
            EXPECT_EQ("Bitte korrigieren Sie die Datumsangaben!", boxen[0].caption);
            EXPECT_EQ("Der ausgew\xE4hlte Zeitraum ist ung\xFCltig!", boxen[0].text);
            EXPECT_EQ("01.03.2024", DatumText(m_sheet->m_datVon)) << "the refused period is not stored";
        } else {
            EXPECT_EQ("20.04.2024", DatumText(m_sheet->m_datVon));
            EXPECT_EQ("20.04.2024", DatumText(m_sheet->m_datBis));
        }
    }
}

// Forward on "Datenträgeraustausch" needs a DTAUS directory that exists.
TEST_F(ZvkZielSeite, ForwardOnDtausNeedsAnExistingDirectory)
{
    const std::string fehlt = m_dir.Path() + "\\fehlt";
    const struct { std::string verzeichnis; bool bleibt; } faelle[] = {
        {"", true},
        {fehlt, true},
        {m_dir.Path(), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.verzeichnis);
        Baue();
        m_sheet->m_nVisibleOnTree = 15;
        m_sheet->m_cZahlungsArt = ZA_SCHECK;
        bool bleibt = false;
        std::vector<CaughtBox> boxen;
        m_sheet->Fuehre({ZurZielseite(),
                         [&](CTestZvkSheet& s) {
                             s.WaehleArt(ZA_DTA);
                             HWND box = s.Control(IDC_ZVK_ZIEL_DTA_VERZEICHNIS);
                             ::SetWindowTextA(box, f.verzeichnis.c_str());
                         },
                         [&](CTestZvkSheet& s) {
                             MessageBoxCatcher catcher(IDOK);
                             s.Klicke(IDC_QV_FORWARD);
                             bleibt = AufZielseite();
                             boxen = catcher.Boxes();
                         }});
        EXPECT_EQ(f.bleibt, bleibt);
        if (f.bleibt) {
            ASSERT_EQ(1u, boxen.size());
            EXPECT_EQ("Zahlungsverkehr", boxen[0].caption);
            EXPECT_EQ("Das Verzeichnis f\xFC" "r den Datentr\xE4geraustausch\nist ung\xFC" "ltig.\nBitte w\xE4hlen Sie "
                      "ein neues Verzeichnis.",
                      boxen[0].text);
        } else {
            EXPECT_TRUE(boxen.empty());
            EXPECT_EQ(ZA_DTA, m_sheet->m_cZahlungsArt);
            EXPECT_EQ(f.verzeichnis, std::string((const char*)m_sheet->m_strDtaVerzeichnis));
        }
    }
}

// The message on a missing DTAUS directory has no owner: under it the sheet takes no click, or
// Forward would leave the page a second time and Cancel end the sheet under the message.
TEST_F(ZvkZielSeite, TheSheetTakesNoClickWhileTheDirectoryMessageIsOpen)
{
    m_sheet->m_nVisibleOnTree = 15;
    m_sheet->m_cZahlungsArt = ZA_SCHECK;
    CTestZvkSheet::Knoepfe knoepfe;
    size_t dialoge = 0;
    bool bleibt = false;
    INT_PTR ergebnis = m_sheet->Fuehre({ZurZielseite(),
                                        [&](CTestZvkSheet& s) {
                                            s.WaehleArt(ZA_DTA);
                                            ::SetWindowTextA(s.Control(IDC_ZVK_ZIEL_DTA_VERZEICHNIS), "");
                                        },
                                        [&](CTestZvkSheet& s) {
                                            DialogDriver driver({s.KlickeUnterFrage(knoepfe, IDOK)});
                                            driver.Ignore(s.m_hWnd);
                                            s.Klicke(IDC_QV_FORWARD);
                                            dialoge = driver.DialogsSeen();
                                            bleibt = AufZielseite() && !s.IsBlocked();
                                        }});
    EXPECT_FALSE(knoepfe.weiterFrei);
    EXPECT_FALSE(knoepfe.abbrechenFrei);
    EXPECT_EQ(1u, dialoge);
    EXPECT_TRUE(bleibt);
    EXPECT_EQ(IDCANCEL, ergebnis);
}

// The DTAUS folder choice belongs to the sheet: under it the sheet is its owner and takes no
// click, so the page cannot be left while the folder is being chosen.
TEST_F(ZvkZielSeite, TheSheetTakesNoClickWhileTheDtausFolderIsChosen)
{
    m_sheet->m_nVisibleOnTree = 15;
    m_sheet->m_cZahlungsArt = ZA_SCHECK;
    CTestZvkSheet::Knoepfe knoepfe;
    size_t dialoge = 0;
    bool bleibt = false;
    HWND besitzer = NULL, sheet = NULL;
    INT_PTR ergebnis = m_sheet->Fuehre({ZurZielseite(), [&](CTestZvkSheet& s) { s.WaehleArt(ZA_DTA); },
                                        [&](CTestZvkSheet& s) {
                                            sheet = s.m_hWnd;
                                            auto klicke = s.KlickeUnterFrage(knoepfe, IDCANCEL);
                                            DialogDriver driver({[&](HWND auswahl) {
                                                besitzer = ::GetWindow(auswahl, GW_OWNER);
                                                klicke(auswahl);
                                            }});
                                            driver.Ignore(s.m_hWnd);
                                            ::SendMessageA(s.Control(IDC_ZVK_ZIEL_DURCHSUCHEN), BM_CLICK, 0, 0);
                                            KeyTyper::PumpMessages();
                                            dialoge = driver.DialogsSeen();
                                            bleibt = AufZielseite() && !s.IsBlocked();
                                        }});
    EXPECT_FALSE(knoepfe.weiterFrei);
    EXPECT_FALSE(knoepfe.abbrechenFrei);
    EXPECT_EQ(sheet, besitzer);
    EXPECT_EQ(1u, dialoge);
    EXPECT_TRUE(bleibt);
    EXPECT_EQ(IDCANCEL, ergebnis);
}

// Forward stores the kind in the executor's list; Back from the kind page takes it back to 0.
TEST_F(ZvkZielSeite, BackFromTheKindPageResetsTheListsKind)
{
    m_sheet->m_cZahlungsArt = ZA_SCHECK;
    char nachVorwaerts = -1, nachZurueck = -1;
    m_sheet->Fuehre({ZurZielseite(),
                     [&](CTestZvkSheet& s) {
                         s.Klicke(IDC_QV_FORWARD);
                         nachVorwaerts = m_zv->GetZahlungsArt();
                     },
                     [&](CTestZvkSheet& s) { s.Klicke(IDC_QV_BACK); },
                     [&](CTestZvkSheet& s) {
                         s.Klicke(IDC_QV_BACK);
                         nachZurueck = m_zv->GetZahlungsArt();
                     }});
    EXPECT_EQ(ZA_SCHECK, nachVorwaerts);
    EXPECT_EQ(0, nachZurueck);
    EXPECT_EQ(ZA_SCHECK, m_sheet->m_cZahlungsArt) << "the sheet keeps the chosen kind";
}

// The year field and the date fields take years from 1970 to 2030, and the month box only the
// months the sheet offers. Their own checks act when the focus leaves a field; Return in a field
// leaves the page without that, and a period outside those limits is refused all the same
// instead of being stored (a month the box does not list, or a year beyond the date range, would
// else become the period the host pays for).
TEST_F(ZvkZielSeite, APeriodOutsideThePagesLimitsIsRefused)
{
    const struct {
        const char* fall;
        short zeitraumArt;
        int feld;          // the field typed into, 0: none
        const char* text;  // typed into it
        int ersterMonat;   // the sheet's first and last month, 0: none
        int letzterMonat;
        bool bleibt;
        const char* von;   // the sheet's period afterwards
        const char* bis;
    } faelle[] = {
        {"Jahr 2099", 0, IDC_ZVK_ZIEL_JAHR, "2099", 0, 0, true, "10.05.2024", "10.05.2024"},
        {"Jahr 1969", 0, IDC_ZVK_ZIEL_JAHR, "1969", 0, 0, true, "10.05.2024", "10.05.2024"},
        {"Jahr 5000", 0, IDC_ZVK_ZIEL_JAHR, "5000", 0, 0, true, "10.05.2024", "10.05.2024"},
        {"Jahr 2030", 0, IDC_ZVK_ZIEL_JAHR, "2030", 0, 0, false, "01.05.2030", "31.05.2030"},
        {"bis 2031", 1, IDC_ZVK_ZIEL_BIS, "31122031", 0, 0, true, "10.05.2024", "10.05.2024"},
        {"von 1969", 1, IDC_ZVK_ZIEL_VON, "31121969", 0, 0, true, "10.05.2024", "10.05.2024"},
        {"von 1970", 1, IDC_ZVK_ZIEL_VON, "01011970", 0, 0, false, "01.01.1970", "10.05.2024"},
        {"Mai nicht angeboten", 0, 0, "", 6, 8, true, "10.05.2024", "10.05.2024"},
        {"Mai angeboten", 0, 0, "", 4, 8, false, "01.05.2024", "31.05.2024"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Baue();
        m_sheet->m_cZahlungsArt = ZA_SCHECK;
        m_sheet->m_nZeitraumArt = f.zeitraumArt;
        m_sheet->m_datVon = m_sheet->m_datBis = CDate(10, 5, 2024);
        if (f.ersterMonat != 0) {
            m_sheet->m_datErsterMonat = CDate(1, (short)f.ersterMonat, 2024);
            m_sheet->m_datLetzterMonat = CDate(1, (short)f.letzterMonat, 2024);
        }
        bool bleibt = false;
        std::vector<CaughtBox> boxen;
        m_sheet->Fuehre({ZurZielseite(),
                         [&](CTestZvkSheet& s) {
                             if (f.feld == 0)
                                 return;
                             HWND feld = s.Control(f.feld);
                             ::SetFocus(feld);
                             ::SendMessageA(feld, EM_SETSEL, 0, -1);
                             KeyTyper::TypeText(feld, f.text);
                         },
                         [&](CTestZvkSheet& s) {
                             MessageBoxCatcher catcher(IDOK);
                             // Return in a field is the sheet's OK, which goes forward.
                             ::SendMessageA(s.m_hWnd, WM_COMMAND, IDOK, 0);
                             bleibt = AufZielseite();
                             boxen = catcher.Boxes();
                         }});
        // The refusal comes first; a date field that loses the focus to it may then correct
        // itself with its own warning.
        std::string erste = boxen.empty() ? "<keine>" : boxen[0].caption + ": " + boxen[0].text;
        EXPECT_EQ(f.bleibt, bleibt);
        EXPECT_EQ(f.von, DatumText(m_sheet->m_datVon));
        EXPECT_EQ(f.bis, DatumText(m_sheet->m_datBis));
        EXPECT_EQ(f.bleibt ? "Bitte korrigieren Sie die Datumsangaben!: Der ausgew\xE4hlte Zeitraum ist ung\xFCltig!"
                           : "<keine>",
                  erste);
    }
}

// The date edit's warning on an impossible start date belongs to the sheet: it is its owner, which
// takes no input while it is up (the framework's default owner, the application's main window,
// this host does not have); the wrong date is replaced.
TEST_F(ZvkZielSeite, TheDateWarningBelongsToTheSheet)
{
    m_sheet->m_cZahlungsArt = ZA_SCHECK;
    m_sheet->m_nZeitraumArt = 1;
    m_sheet->m_datVon = CDate(1, 3, 2024);
    m_sheet->m_datBis = CDate(31, 3, 2024);
    std::string text, von;
    bool eigener = false, sheetFrei = true, bleibt = false;
    size_t dialoge = 0;
    INT_PTR ergebnis = m_sheet->Fuehre({ZurZielseite(), [&](CTestZvkSheet& s) {
                                            DialogDriver driver({[&](HWND meldung) {
                                                text = ItemText(meldung, 0xFFFF);
                                                eigener = ::GetWindow(meldung, GW_OWNER) == s.m_hWnd;
                                                sheetFrei = ::IsWindowEnabled(s.m_hWnd) != FALSE;
                                                Click(meldung, IDOK);
                                            }});
                                            driver.Ignore(s.m_hWnd);
                                            HWND feld = s.Control(IDC_ZVK_ZIEL_VON);
                                            ::SetFocus(feld);
                                            ::SendMessageA(feld, EM_SETSEL, 0, -1);
                                            KeyTyper::TypeText(feld, "31022024");
                                            ::SendMessageA(s.Control(IDC_ZVK_ZIEL_ZEITRAUM_RADIO), BM_CLICK, 0, 0);
                                            KeyTyper::PumpMessages();
                                            dialoge = driver.DialogsSeen();
                                            bleibt = AufZielseite() && ::IsWindowEnabled(s.m_hWnd);
                                            von = Text(s.Control(IDC_ZVK_ZIEL_VON));
                                        }});
    EXPECT_EQ(1u, dialoge);
    EXPECT_EQ(0u, text.find("Das eingegebene Datum ist ung\xFCltig!")) << text;
    EXPECT_TRUE(eigener);
    EXPECT_FALSE(sheetFrei);
    EXPECT_TRUE(bleibt);
    EXPECT_NE("31.02.2024", von);
    EXPECT_EQ(IDCANCEL, ergebnis);
}
