// What the user does on the wizard's pages while a run or a list build uses the overview's list:
// under the run's DTAUS question, while the host builds the list anew and under the box of a
// faulty order, a click on a tick, Space on a row, Return on a faulty row and a click on its error
// button, a click on "Zahlungsvorschlag drucken", its mnemonic, Escape and Alt+F4 change no order
// and start no other work. The input goes through the system's input queue as a user's does; the DTAUS file,
// the orders' states and the overview are read back.
#include "UebersichtZeilen.h"
#include "ZvkWizardFixture.h"
#include "DialogDriver.h"
#include "MessageBoxCatcher.h"
#include "UserInput.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkCodes.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "../../../../resources/Remitto/wizard_ids.h"
#include "../../../../resources/Remitto/wizard_overview_ids.h"

#include <functional>
#include <map>
#include <utility>

namespace {

const char kDtausFrage[] = "Es stehen 2  EUR-Auftr\xE4ge an!\nSoll jetzt der Datentr\xE4ger erstellt werden?";

const ZvkTestAuftrag kAnna{"Anna Adler", "1234567", 37040044, 10.5};
const ZvkTestAuftrag kBernd{"Bernd Bauer", "2345678", 37040044, 20.0};
const ZvkTestAuftrag kClara{"Clara Czerny", "3456789", 37040044, 30.0};
const ZvkTestAuftrag kDieter{"Dieter Dorn", "4567890", 37040044, 40.0};
// Faulty: the host checks it, and its bank code is missing.
const ZvkTestAuftrag kErik{"Erik Engel", "5678901", 0, 5.0, 0, true};

void Liefere()
{
    UserInput::Deliver();
}

// Where the grid showed its cells when the user last looked (MerkeZellen): a row the grid no
// longer shows is clicked where the user saw it.
std::map<std::pair<long, long>, CRect> s_gesehen;

void MerkeZellen(CTestZvkSheet& s)
{
    CQorSheet& grid = s.m_pageListe.GetGrid();
    s_gesehen.clear();
    for (long zeile = 1; zeile <= grid.lGetMaxRow(); ++zeile)
        for (long spalte = ZVK_SPALTE_AUSWAHL; spalte <= ZVK_SPALTE_BETRAG; ++spalte)
            grid.vGetCellRect(spalte, zeile, s_gesehen[{spalte, zeile}]);
}

// A click into a cell of the overview's grid.
void KlickeZelle(CTestZvkSheet& s, long spalte, long zeile)
{
    CQorSheet& grid = s.m_pageListe.GetGrid();
    CRect zelle;
    grid.vGetCellRect(spalte, zeile, zelle);
    if (zelle.IsRectEmpty())
        zelle = s_gesehen[{spalte, zeile}];
    ASSERT_FALSE(zelle.IsRectEmpty()) << "column " << spalte << ", row " << zeile;
    UserInput::ClickAt(grid.m_hWnd, zelle.CenterPoint());
    Liefere();
}

void KlickeKnopf(HWND knopf)
{
    UserInput::ClickAt(knopf, UserInput::Centre(knopf));
    Liefere();
}

void Taste(UINT vk, int zusatz = UserInput::None)
{
    UserInput::PressKey(vk, zusatz);
    Liefere();
}

// The overview: each row's name with "+" (ticked), "-" (not ticked) or "!" (faulty), then the
// sum text.
std::string Uebersicht(CTestZvkSheet& s)
{
    std::string text;
    for (const UebersichtZeile& zeile : UebersichtZeilen(s.m_pageListe.GetGrid()))
        text += zeile.name + (zeile.fehlerhaft ? " !" : zeile.angehakt ? " +" : " -") + ", ";
    char summe[128] = "";
    ::GetDlgItemTextA(s.m_pageListe.m_hWnd, IDC_ZVK_LISTE_SUMME, summe, sizeof summe);
    return text + summe;
}

// The orders of the executor's list with their states.
std::string Zustaende(const CZahlungsVerkehr& zv)
{
    std::string text;
    for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = zv.GetNextZahlung(pos);
        text += std::string(text.empty() ? "" : ", ") + (const char*)satz->m_strName1 + " " +
                std::to_string(satz->m_nStatus);
    }
    return text;
}

// The DTAUS file as a bank reads it: the receivers of its payment records, and the count and the
// sum in cents its trailer gives.
std::string Dtaus(const TempDir& dir)
{
    if (::GetFileAttributesA(dir.File("DTAUS1").c_str()) == INVALID_FILE_ATTRIBUTES)
        return "<keine Datei>";
    const std::string bytes = dir.Read("DTAUS1");
    std::string text;
    size_t pos = 128;
    while (pos + 256 <= bytes.size() && bytes[pos + 4] == 'C') {
        std::string name = bytes.substr(pos + 93, 27);
        text += name.erase(name.find_last_not_of(' ') + 1) + ", ";
        pos += 128 * ((std::stoul(bytes.substr(pos, 4)) + 127) / 128);
    }
    if (pos + 128 > bytes.size() || bytes[pos + 4] != 'E')
        return text + "<kein Nachsatz>";
    return text + "E: " + std::to_string(std::stoul(bytes.substr(pos + 10, 7))) + " Zahlungen, " +
           std::to_string(std::stoull(bytes.substr(pos + 64, 13))) + " Cent";
}

// A dialog as the user sees it: its caption and its text (a message box's).
std::string Dialog(HWND dialog)
{
    return WindowText(dialog) + ": " + ItemText(dialog, 0xFFFF);
}

// What the user does while the work runs, on the row of an order the user leaves alone and on
// the row of the faulty order.
struct Handlung {
    const char* name;
    std::function<void(CTestZvkSheet&, long zeile, long fehler)> tue;
};

const Handlung kHaken{"Klick auf den Haken",
                      [](CTestZvkSheet& s, long zeile, long) { KlickeZelle(s, ZVK_SPALTE_AUSWAHL, zeile); }};
const Handlung kLeertaste{"Leertaste auf der Zeile", [](CTestZvkSheet& s, long zeile, long) {
                              KlickeZelle(s, ZVK_SPALTE_NAME, zeile);
                              Taste(VK_SPACE);
                          }};
const Handlung kEingabetaste{"Eingabetaste auf der fehlerhaften Zeile", [](CTestZvkSheet& s, long, long fehler) {
                                 KlickeZelle(s, ZVK_SPALTE_NAME, fehler);
                                 Taste(VK_RETURN);
                             }};
const Handlung kFehlerknopf{"Klick auf den Fehlerknopf der fehlerhaften Zeile",
                            [](CTestZvkSheet& s, long, long fehler) { KlickeZelle(s, ZVK_SPALTE_FEHLER, fehler); }};
const Handlung kDrucken{"Klick auf Zahlungsvorschlag drucken", [](CTestZvkSheet& s, long, long) {
                            KlickeKnopf(::GetDlgItem(s.m_pageListe.m_hWnd, IDC_ZVK_LISTE_DRUCKEN));
                        }};
const Handlung kAltD{"Alt+D", [](CTestZvkSheet& s, long zeile, long) {
                         KlickeZelle(s, ZVK_SPALTE_NAME, zeile);
                         Taste('D', UserInput::Alt);
                     }};
const Handlung kEscape{"Escape", [](CTestZvkSheet& s, long zeile, long) {
                           KlickeZelle(s, ZVK_SPALTE_NAME, zeile);
                           Taste(VK_ESCAPE);
                       }};
const Handlung kAltF4{"Alt+F4", [](CTestZvkSheet& s, long zeile, long) {
                          KlickeZelle(s, ZVK_SPALTE_NAME, zeile);
                          Taste(VK_F4, UserInput::Alt);
                      }};

// What a sheet's run left.
struct Gelesen {
    INT_PTR ergebnis = -7;
    std::vector<std::string> dialoge; // every dialog that came up, in order
    std::vector<HWND> besitzer;       // and the window that owned it
    std::string uebersicht;           // the overview before the pay button was pressed
    std::string dtaus;
    std::string zustaende;
};

class ZvkEingabeSperre : public ZvkWizardTest {
protected:
    void SetUp() override
    {
        ZvkWizardTest::SetUp();
        CDate::SetAktDatum(CDate(14, 11, 2026));
        s_gesehen.clear();
    }
    void TearDown() override
    {
        CDate::SetAktDatum(CDate());
        ZvkWizardTest::TearDown();
    }

    // The kind page and the overview for transfers of November on the DTAUS road; the host
    // lists the orders given.
    void Baue(const std::vector<ZvkTestAuftrag>& auftraege)
    {
        BaueSheet({});
        m_sheet->m_nVisibleOnTree = ZVK_TREE_UEBERWEISUNG | ZVK_TREE_DTA;
        m_sheet->AddPage(&m_sheet->m_pageZiel);
        m_sheet->AddPage(&m_sheet->m_pageListe);
        m_sheet->m_cZahlungsArt = ZA_UEBERWEISUNG;
        m_sheet->m_nZeitraumArt = 0;
        m_sheet->m_datVon = m_sheet->m_datBis = CDate(1, 11, 2026);
        m_sheet->m_auftraege = auftraege;
    }
    // The steps to the overview: DTAUS chosen with its directory, then "Weiter >".
    std::vector<CTestZvkSheet::Schritt> ZurUebersicht()
    {
        return {[this](CTestZvkSheet& s) {
                    ::SetForegroundWindow(s.m_hWnd);
                    s.WaehleArt(ZA_DTA);
                    ::SetWindowTextA(s.Control(IDC_ZVK_ZIEL_DTA_VERZEICHNIS), m_dir.Path().c_str());
                },
                [](CTestZvkSheet& s) { KlickeKnopf(::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD)); },
                [](CTestZvkSheet& s) { ASSERT_EQ(s.GetActivePage(), &s.m_pageListe); }};
    }
    // Every dialog is noted; a message box is answered with OK, another dialog (the print
    // dialog, say) is cancelled. The first dialog gets `zuerst` before its answer.
    static DialogDriver::Action NotiereEinen(Gelesen& gelesen, std::function<void()> zuerst = nullptr)
    {
        return [&gelesen, zuerst](HWND dialog) {
            gelesen.dialoge.push_back(Dialog(dialog));
            gelesen.besitzer.push_back(::GetWindow(dialog, GW_OWNER));
            const bool box = ::GetDlgItem(dialog, 0xFFFF) != NULL;
            if (zuerst)
                zuerst();
            if (::IsWindow(dialog))
                Click(dialog, box ? IDOK : IDCANCEL);
        };
    }
    static std::vector<DialogDriver::Action> Notiere(Gelesen& gelesen, std::function<void()> zuerst)
    {
        std::vector<DialogDriver::Action> aktionen = {NotiereEinen(gelesen, zuerst)};
        for (int i = 0; i < 4; ++i)
            aktionen.push_back(NotiereEinen(gelesen));
        return aktionen;
    }
    // Presses "Überweisen" on the overview: every dialog is noted; the first gets `unter`.
    CTestZvkSheet::Schritt Bezahle(Gelesen& gelesen, std::function<void(CTestZvkSheet&)> unter = nullptr)
    {
        return [this, &gelesen, unter](CTestZvkSheet& s) {
            gelesen.uebersicht = Uebersicht(s);
            DialogDriver driver(Notiere(gelesen, unter ? std::function<void()>([&s, unter] { unter(s); }) : nullptr));
            // Activated again when a box closes, the sheet is no new dialog.
            driver.Ignore(s.m_hWnd);
            KlickeKnopf(::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD));
        };
    }
    Gelesen Lies(Gelesen gelesen)
    {
        gelesen.dtaus = Dtaus(m_dir);
        gelesen.zustaende = Zustaende(*m_zv);
        return gelesen;
    }

public:

    // The host lists Anna, Bernd, Clara and the faulty Erik; the user unticks Clara and pays.
    // Under the DTAUS question the user does what is given.
    Gelesen UnterDerDtausFrage(const Handlung& handlung)
    {
        Baue({kAnna, kBernd, kClara, kErik});
        Gelesen gelesen;
        auto schritte = ZurUebersicht();
        schritte.push_back([](CTestZvkSheet& s) { KlickeZelle(s, ZVK_SPALTE_AUSWAHL, 3); });
        schritte.push_back(Bezahle(gelesen, [&handlung](CTestZvkSheet& s) { handlung.tue(s, 3, 4); }));
        gelesen.ergebnis = m_sheet->Fuehre(schritte);
        return Lies(gelesen);
    }
    // As above; before paying, the user presses Return on Erik's row and, under the box that
    // tells what is wrong with his order, does what is given.
    Gelesen UnterDemFehler(const Handlung& handlung)
    {
        Baue({kAnna, kBernd, kClara, kErik});
        Gelesen gelesen;
        auto schritte = ZurUebersicht();
        schritte.push_back([](CTestZvkSheet& s) { KlickeZelle(s, ZVK_SPALTE_AUSWAHL, 3); });
        schritte.push_back([this, &gelesen, &handlung](CTestZvkSheet& s) {
            DialogDriver driver(Notiere(gelesen, [&s, &handlung] { handlung.tue(s, 3, 4); }));
            driver.Ignore(s.m_hWnd);
            KlickeZelle(s, ZVK_SPALTE_NAME, 4);
            Taste(VK_RETURN);
        });
        schritte.push_back(Bezahle(gelesen));
        gelesen.ergebnis = m_sheet->Fuehre(schritte);
        return Lies(gelesen);
    }
    // The user has seen November's overview (Anna, Bernd, the faulty Erik), goes Back, sets
    // December and "Weiter >"; while the host builds December's list (Clara, Dieter, Erik) and
    // handles waiting messages, the user does what is given on the rows still shown. Then pays.
    Gelesen WaehrendDesListenbaus(const Handlung& handlung)
    {
        Baue({kAnna, kBernd, kErik});
        Gelesen gelesen;
        auto schritte = ZurUebersicht();
        schritte.push_back([](CTestZvkSheet& s) {
            MerkeZellen(s);
            s.m_auftraege = {kClara, kDieter, kErik};
            KlickeKnopf(::GetDlgItem(s.m_hWnd, IDC_QV_BACK));
        });
        schritte.push_back([&gelesen, &handlung](CTestZvkSheet& s) {
            ASSERT_EQ(s.GetActivePage(), &s.m_pageZiel);
            ::SetFocus(s.Control(IDC_ZVK_ZIEL_MONAT));
            Taste(VK_DOWN);
            bool gegeben = false;
            s.m_beimListenBau = [&] {
                if (gegeben)
                    return;
                gegeben = true;
                MessageBoxCatcher dialoge(IDCANCEL);
                handlung.tue(s, 2, 3);
                for (const CaughtBox& box : dialoge.Boxes())
                    gelesen.dialoge.push_back(box.caption + ": " + box.text);
            };
            KlickeKnopf(::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD));
            s.m_beimListenBau = nullptr;
        });
        schritte.push_back(Bezahle(gelesen));
        gelesen.ergebnis = m_sheet->Fuehre(schritte);
        return Lies(gelesen);
    }
};

void ErwarteGleich(const Gelesen& erwartet, const Gelesen& gelesen)
{
    EXPECT_EQ(erwartet.ergebnis, gelesen.ergebnis);
    EXPECT_EQ(erwartet.dialoge, gelesen.dialoge);
    EXPECT_EQ(erwartet.uebersicht, gelesen.uebersicht);
    EXPECT_EQ(erwartet.dtaus, gelesen.dtaus);
    EXPECT_EQ(erwartet.zustaende, gelesen.zustaende);
}

} // namespace

// The host lists Anna 10,50, Bernd 20,00 and Clara 30,00; the user unticks Clara, presses
// "Überweisen" and, while the DTAUS question counts two orders, ticks Clara again with Space on
// her row. The question is the sheet's, and the run pays what it asked about: Anna and Bernd.
TEST_F(ZvkEingabeSperre, ATickGivenUnderTheDtausQuestionIsNotPaid)
{
    Baue({kAnna, kBernd, kClara});
    Gelesen gelesen;
    HWND sheet = NULL;
    auto schritte = ZurUebersicht();
    schritte.push_back([&sheet](CTestZvkSheet& s) {
        sheet = s.m_hWnd;
        KlickeZelle(s, ZVK_SPALTE_AUSWAHL, 3);
    });
    schritte.push_back(Bezahle(gelesen, [](CTestZvkSheet& s) { kLeertaste.tue(s, 3, 0); }));
    gelesen.ergebnis = m_sheet->Fuehre(schritte);
    gelesen = Lies(gelesen);
    EXPECT_EQ(gelesen.besitzer, std::vector<HWND>{sheet}) << "the question belongs to the sheet";
    EXPECT_EQ(gelesen.uebersicht, "Anna Adler +, Bernd Bauer +, Clara Czerny -, Summe: 30,50 EUR ");
    EXPECT_EQ(gelesen.dialoge, std::vector<std::string>{std::string("Zahlungsverkehr: ") + kDtausFrage});
    EXPECT_EQ(gelesen.dtaus, "ANNA ADLER, BERND BAUER, E: 2 Zahlungen, 3050 Cent");
    EXPECT_EQ(gelesen.zustaende, "Anna Adler 1, Bernd Bauer 1, Clara Czerny 0");
    EXPECT_EQ(gelesen.ergebnis, IDOK);
}

// The user chooses the DTAUS road and double-clicks "Weiter >"; the host lists at once and pumps
// nothing meanwhile. The overview comes up and nothing is paid: the second half of the double
// click was aimed at the kind page and presses no "Überweisen" in the same place. One ordinary
// click there pays the list once.
TEST_F(ZvkEingabeSperre, ADoubleClickOnWeiterShowsTheOverviewAndPaysNothingUntilTheUserPays)
{
    Baue({kAnna, kBernd});
    Gelesen doppelklick, gelesen;
    auto schritte = ZurUebersicht();
    schritte[1] = [this, &doppelklick](CTestZvkSheet& s) {
        DialogDriver driver(Notiere(doppelklick, nullptr));
        driver.Ignore(s.m_hWnd);
        HWND weiter = ::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD);
        UserInput::DoubleClickAt(weiter, UserInput::Centre(weiter));
        Liefere();
        doppelklick = Lies(doppelklick);
    };
    schritte.push_back(Bezahle(gelesen));
    gelesen.ergebnis = m_sheet->Fuehre(schritte);
    gelesen = Lies(gelesen);
    EXPECT_EQ(doppelklick.dialoge, std::vector<std::string>{});
    EXPECT_EQ(doppelklick.dtaus, "<keine Datei>");
    EXPECT_EQ(doppelklick.zustaende, "Anna Adler 0, Bernd Bauer 0");
    EXPECT_EQ(gelesen.uebersicht, "Anna Adler +, Bernd Bauer +, Summe: 30,50 EUR ");
    EXPECT_EQ(gelesen.dialoge, std::vector<std::string>{std::string("Zahlungsverkehr: ") + kDtausFrage});
    EXPECT_EQ(gelesen.dtaus, "ANNA ADLER, BERND BAUER, E: 2 Zahlungen, 3050 Cent");
    EXPECT_EQ(gelesen.zustaende, "Anna Adler 1, Bernd Bauer 1");
    EXPECT_EQ(gelesen.ergebnis, IDOK);
}

// November's overview shows Anna and Bernd ticked; Back, December, "Weiter >". While the host
// builds December's list, the user presses Space where Bernd's row was shown. December comes up
// with Clara and Dieter ticked, 70,00 EUR, and both are paid. No row of the overview named an
// order while the page was left or while the host built the list (its old orders are gone then).
TEST_F(ZvkEingabeSperre, AKeyOnTheOldRowsWhileTheListIsBuiltChangesNoOrder)
{
    Baue({kAnna, kBernd});
    Gelesen gelesen;
    long zeilenVerlassen = -1, zeilenBeimBau = -1;
    auto schritte = ZurUebersicht();
    schritte.push_back([](CTestZvkSheet& s) {
        MerkeZellen(s);
        s.m_auftraege = {kClara, kDieter};
        KlickeKnopf(::GetDlgItem(s.m_hWnd, IDC_QV_BACK));
    });
    schritte.push_back([&](CTestZvkSheet& s) {
        zeilenVerlassen = s.m_pageListe.GetGrid().lGetMaxRow();
        ::SetFocus(s.Control(IDC_ZVK_ZIEL_MONAT));
        Taste(VK_DOWN);
        int bauten = 0;
        s.m_beimListenBau = [&] {
            if (bauten++ > 0)
                return;
            zeilenBeimBau = s.m_pageListe.GetGrid().lGetMaxRow();
            kLeertaste.tue(s, 2, 0);
        };
        KlickeKnopf(::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD));
        s.m_beimListenBau = nullptr;
    });
    schritte.push_back(Bezahle(gelesen));
    gelesen.ergebnis = m_sheet->Fuehre(schritte);
    gelesen = Lies(gelesen);
    EXPECT_EQ(zeilenVerlassen, 0);
    EXPECT_EQ(zeilenBeimBau, 0);
    EXPECT_EQ(gelesen.uebersicht, "Clara Czerny +, Dieter Dorn +, Summe: 70,00 EUR ");
    EXPECT_EQ(gelesen.dtaus, "CLARA CZERNY, DIETER DORN, E: 2 Zahlungen, 7000 Cent");
    EXPECT_EQ(gelesen.zustaende, "Clara Czerny 1, Dieter Dorn 1");
    EXPECT_EQ(gelesen.ergebnis, IDOK);
}

// Every control of the overview, under each piece of work that pumps messages while the list is
// used or built: nothing the user does changes an order or starts other work. Keys that reach a
// question answer it as its own keys do (Space and Return press its OK).
TEST_F(ZvkEingabeSperre, NothingTheUserDoesMeanwhileChangesTheListOrStartsOtherWork)
{
    const Gelesen bezahlt = [] {
        Gelesen g;
        g.ergebnis = IDOK;
        g.uebersicht = "Anna Adler +, Bernd Bauer +, Clara Czerny -, Erik Engel !, Summe: 30,50 EUR ";
        g.dtaus = "ANNA ADLER, BERND BAUER, E: 2 Zahlungen, 3050 Cent";
        g.zustaende = "Anna Adler 1, Bernd Bauer 1, Clara Czerny 0, Erik Engel 2";
        return g;
    }();
    const std::string frage = std::string("Zahlungsverkehr: ") + kDtausFrage;
    Gelesen unterFrage = bezahlt;
    unterFrage.dialoge = {frage};
    Gelesen unterFehler = bezahlt;
    unterFehler.dialoge = {"Erik Engel: Die Bankleitzahl des Empf\xE4ngers mu\xDF im Bereich\nzwischen 100 000 00 und "
                           "999 999 99 liegen!",
                           frage};
    Gelesen nachBau;
    nachBau.ergebnis = IDOK;
    nachBau.dialoge = {frage};
    nachBau.uebersicht = "Clara Czerny +, Dieter Dorn +, Erik Engel !, Summe: 70,00 EUR ";
    nachBau.dtaus = "CLARA CZERNY, DIETER DORN, E: 2 Zahlungen, 7000 Cent";
    nachBau.zustaende = "Clara Czerny 1, Dieter Dorn 1, Erik Engel 2";

    struct Lage {
        const char* name;
        Gelesen (ZvkEingabeSperre::*laufe)(const Handlung&);
        const Gelesen& erwartet;
        std::vector<const Handlung*> handlungen;
    };
    const Lage lagen[] = {
        {"unter der DTAUS-Frage", &ZvkEingabeSperre::UnterDerDtausFrage, unterFrage,
         {&kHaken, &kLeertaste, &kEingabetaste, &kFehlerknopf, &kDrucken, &kAltD}},
        {"unter dem Fehler eines Auftrags", &ZvkEingabeSperre::UnterDemFehler, unterFehler,
         {&kHaken, &kLeertaste, &kEingabetaste, &kFehlerknopf, &kDrucken, &kAltD}},
        {"w\xE4hrend des Listenbaus", &ZvkEingabeSperre::WaehrendDesListenbaus, nachBau,
         {&kHaken, &kLeertaste, &kEingabetaste, &kFehlerknopf, &kDrucken, &kAltD, &kEscape, &kAltF4}},
    };
    for (const Lage& lage : lagen) {
        for (const Handlung* handlung : lage.handlungen) {
            SCOPED_TRACE(std::string(lage.name) + ": " + handlung->name);
            ErwarteGleich(lage.erwartet, (this->*lage.laufe)(*handlung));
            TearDown();
            ::DeleteFileA(m_dir.File("DTAUS1").c_str());
            SetUp();
        }
    }
}
