// The list of the user's own single payments: rows, checks, the OK button, edit, new and
// delete (with the stored transaction), and the single-transaction switch.
#include "EinzelTest.h"
#include "DialogDriver.h"
#include <commctrl.h>
#include "wizard/single/EinzelListDlg.h"
#include "wizard/sheet/ZvkSheet.h"

namespace {

// Fixture for the single-payment list: it owns every payment record it creates in m_zahlungen and
// runs CEinzelListDlg modally under a DialogDriver that acts on each dialog as it appears. It also
// records the texts of the message boxes it answers and the record the dialog handed back.
class EinzelListDlgTest : public EinzelTest {
protected:
    void TearDown() override
    {
        // CObList holds only pointers and does not delete them, so each record still in the list
        // is freed here before the base teardown runs.
        while (!m_zahlungen.IsEmpty())
            delete static_cast<CZahlungsSatz*>(m_zahlungen.RemoveHead());
        EinzelTest::TearDown();
    }

    // Each record is an online transfer with the same fixed bank details; only payee, account,
    // amount and purpose lines vary. It is appended to m_zahlungen, so TearDown frees it, and
    // returned so tests can check its flags afterwards.
    CZahlungsSatz* Zahlung(const char* name, const char* konto, double betrag, const char* zweck1 = "Rechnung 1",
                           const char* zweck2 = "")
    {
        CZahlungsSatz* satz = new CZahlungsSatz(ZA_ONLINE_UEBERWEISUNG, 0);
        satz->SetSatz(name, "Muster GmbH", konto, "Sparkasse", 50050050, betrag, BK_EUR, zweck1, zweck2, "51000");
        m_zahlungen.AddTail(satz);
        return satz;
    }

    // Stores the payments as the entry page does.
    void Speichere()
    {
        // The flag is set only around the update so the adapter stores the list as the user's own
        // online transfers, and it is cleared afterwards so later code starts with it unset.
        COnlineAdapter::m_bEigeneOnlineUeberweisungen = true;
        {
            // The inner block ends the adapter's lifetime before the flag is cleared.
            TestAdapter adapter(&m_zv);
            ASSERT_EQ(0, adapter.UpdateZahlungsListe(&m_zahlungen));
        }
        COnlineAdapter::m_bEigeneOnlineUeberweisungen = false;
    }

    // Runs the dialog with one action inside it; the message boxes it shows are answered in
    // turn with the answers given (their texts go to m_boxen). The result of DoModal.
    int Zeige(std::function<void(CEinzelListDlg&, HWND)> aktion, CZvkSheet* sheet = NULL,
              std::vector<int> antworten = {})
    {
        // m_pZahlungen points at the fixture's own list, so deletions made in the dialog show up
        // directly in m_zahlungen, which the tests check.
        CEinzelListDlg dialog(&m_zv, NULL);
        dialog.m_pZahlungen = &m_zahlungen;
        dialog.m_pSheet = sheet;
        // The first driver action runs on the list dialog; each further action is used for the
        // next dialog that appears, in order, which here means the message boxes.
        std::vector<DialogDriver::Action> aktionen{[&](HWND fenster) { aktion(dialog, fenster); }};
        for (int antwort : antworten)
            aktionen.push_back([this, antwort](HWND box) {
                // The box text is read before the answer is posted, because the answer closes the
                // box.
                m_boxen.push_back(ItemText(box, 0xFFFF));
                ::PostMessageA(box, WM_COMMAND, antwort, 0);
            });
        DialogDriver driver(aktionen);
        int ergebnis = (int)dialog.DoModal();
        // The chosen record is read after DoModal has returned, while the dialog object still
        // exists.
        m_gewaehlt = dialog.m_pGewaehlt;
        return ergebnis;
    }

    // Deletes the first row with the boxes answered as given and cancels; the rows left.
    int LoescheErste(std::vector<int> antworten)
    {
        // The value stays -1 if the action never ran, which a test can then tell apart from a real
        // row count.
        int zeilen = -1;
        auto loesche = [&](CEinzelListDlg& dialog, HWND fenster) {
            // Delete acts on the selected row, so row 0 is selected first. SendMessage runs the
            // handler synchronously, including its modal boxes, so the row count on the next lines
            // is taken after the boxes have been answered.
            Waehle(dialog, 0);
            ::SendMessage(fenster, WM_COMMAND, 11747, 0);
            zeilen = dialog.m_list.GetItemCount();
            Click(fenster, IDCANCEL);
        };
        Zeige(loesche, NULL, antworten);
        return zeilen;
    }

    // In a list view's state images, index 2 shows a ticked box and index 1 an empty one, so this
    // sets or clears the row's check.
    static void Markiere(CEinzelListDlg& dialog, int zeile, bool an)
    {
        ListView_SetItemState(dialog.m_list.m_hWnd, zeile, INDEXTOSTATEIMAGEMASK(an ? 2 : 1), LVIS_STATEIMAGEMASK);
    }
    static void Waehle(CEinzelListDlg& dialog, int zeile)
    {
        // Edit and delete take the selected row, so the row is both selected and focused.
        ListView_SetItemState(dialog.m_list.m_hWnd, zeile, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // In these tests the OK button is enabled only while at least one row is checked.
    static bool OkAn(HWND fenster) { return ::IsWindowEnabled(::GetDlgItem(fenster, IDOK)) != FALSE; }

    CObList m_zahlungen;
    CZahlungsSatz* m_gewaehlt = NULL;
    std::vector<std::string> m_boxen;
};

// Only records with content get a row. The ZA_KEINE record is neither listed nor counted, so there
// are two rows, numbered 1 and 2.
TEST_F(EinzelListDlgTest, ShowsOneCheckedRowPerPaymentWithContent)
{
    Zahlung("Meier", "2002", 10.5, "Rechnung 1", " und 2");
    m_zahlungen.AddTail(new CZahlungsSatz(ZA_KEINE, 0));
    CZahlungsSatz* eu = Zahlung("Dupont", "", 7);
    // After SetSatzEU with an empty account, the row shows IBAN and BIC instead of bank, BLZ and
    // account number.
    eu->SetSatzEU("Dupont", "", "FR7630006000011234567890189", "AGRIFRPP", 7, BK_EUR, "Facture", "", "13000");
    std::vector<std::vector<std::string>> zeilen;
    std::string titel, anzahl;
    int ergebnis = Zeige([&](CEinzelListDlg& dialog, HWND fenster) {
        titel = WindowText(fenster);
        anzahl = ItemText(fenster, 1027);
        for (int z = 0; z < dialog.m_list.GetItemCount(); ++z) {
            std::vector<std::string> zeile;
            // There are five text columns (number, name, amount, bank, purpose); a sixth entry
            // records the row's check state.
            for (int s = 0; s < 5; ++s)
                zeile.push_back((const char*)dialog.m_list.GetItemText(z, s));
            zeile.push_back(dialog.m_list.GetCheck(z) ? "an" : "aus");
            zeilen.push_back(zeile);
        }
        EXPECT_TRUE(OkAn(fenster));
        EXPECT_EQ("&\xDC" "berweisen", ItemText(fenster, IDOK));
        Click(fenster, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, ergebnis);
    // The title names a different bank from the one in the payments (Sparkasse), so it describes
    // the account that pays.
    EXPECT_EQ("Zahlungen f\xFCr Muster GmbH & Co bei Commerzbank K\xF6ln, BLZ: 37040044, KtoNr.: 1234567", titel);
    EXPECT_EQ("Anzahl der Zahlungen 2, davon aktiv: 2", anzahl);
    ASSERT_EQ(2u, zeilen.size());
    EXPECT_EQ((std::vector<std::string>{"1", "Meier", "10.50 \x80", "Sparkasse, BLZ: 50050050, KtoNr.: 2002",
                                        "Rechnung 1 und 2", "an"}),
              zeilen[0]);
    EXPECT_EQ((std::vector<std::string>{"2", "Dupont", "7.00 \x80",
                                        "IBAN: FR7630006000011234567890189, BIC: AGRIFRPP", "Facture", "an"}),
              zeilen[1]);
}

// The checks are written back to the records when OK is pressed: a ends up inactive and b active.
TEST_F(EinzelListDlgTest, ChecksDecideWhatIsPaidAndEnableTheRun)
{
    CZahlungsSatz* a = Zahlung("A", "2002", 1);
    CZahlungsSatz* b = Zahlung("B", "3003", 2);
    int ergebnis = Zeige([&](CEinzelListDlg& dialog, HWND fenster) {
        Markiere(dialog, 0, false);
        Markiere(dialog, 1, false);
        EXPECT_FALSE(OkAn(fenster));
        EXPECT_EQ("Anzahl der Zahlungen 2, davon aktiv: 0", ItemText(fenster, 1027));
        Markiere(dialog, 1, true);
        EXPECT_TRUE(OkAn(fenster));
        EXPECT_EQ("Anzahl der Zahlungen 2, davon aktiv: 1", ItemText(fenster, 1027));
        Click(fenster, IDOK);
    });
    EXPECT_EQ(IDOK, ergebnis);
    EXPECT_FALSE(a->IsZSatzActive());
    EXPECT_TRUE(b->IsZSatzActive());
}

// Leaving the list without a run ("Abbrechen", "Neu", "Bearbeiten") gives every payment back the
// active flag it had before the list: a tick taken off there decides no later run.
TEST_F(EinzelListDlgTest, LeavingWithoutARunGivesBackTheActiveFlags)
{
    // Each case pairs a command with the DoModal result it must produce; 11745 and 11746 are the
    // commands for new and edit.
    const struct {
        int befehl;
        int ergebnis;
    } faelle[] = {{IDCANCEL, IDCANCEL}, {11745, ZVK_ELISTE_NEU}, {11746, ZVK_ELISTE_BEARBEITEN}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        CZahlungsSatz* a = Zahlung("A", "2002", 1);
        CZahlungsSatz* b = Zahlung("B", "3003", 2);
        // b starts inactive. The dialog reverses both ticks, so the end state shows that the flags
        // from before the list were restored.
        b->ActivateZSatz(false);
        int ergebnis = Zeige([&](CEinzelListDlg& dialog, HWND fenster) {
            Markiere(dialog, 0, false);
            Markiere(dialog, 1, true);
            Waehle(dialog, 0);
            ::SendMessage(fenster, WM_COMMAND, fall.befehl, 0);
        });
        EXPECT_EQ(fall.ergebnis, ergebnis);
        EXPECT_TRUE(a->IsZSatzActive());
        EXPECT_FALSE(b->IsZSatzActive());
        // The records are freed in each case so that the next case starts from two fresh ones.
        while (!m_zahlungen.IsEmpty())
            delete static_cast<CZahlungsSatz*>(m_zahlungen.RemoveHead());
    }
}

// The delete question belongs to the list: while it is up the list takes no click (a second
// "L\xF6schen" or "\xDC" "berweisen" under it would act on the payment being deleted).
TEST_F(EinzelListDlgTest, TheDeleteQuestionKeepsTheListFromTakingClicks)
{
    Zahlung("A", "2002", 1);
    // The dialog is built by hand instead of through Zeige, so the list's window handle can be
    // kept and compared inside the question's action.
    CEinzelListDlg dialog(&m_zv, NULL);
    dialog.m_pZahlungen = &m_zahlungen;
    HWND liste = NULL, besitzer = NULL;
    bool frei = true;
    DialogDriver driver({[&](HWND fenster) {
                             liste = fenster;
                             Waehle(dialog, 0);
                             ::SendMessage(fenster, WM_COMMAND, 11747, 0);
                             Click(fenster, IDCANCEL);
                         },
                         [&](HWND frage) {
                             // Both values are read while the question is still up: the list must
                             // be disabled and must own the question, which makes the question
                             // modal to the list.
                             frei = ::IsWindowEnabled(liste) != FALSE;
                             besitzer = ::GetWindow(frage, GW_OWNER);
                             ::PostMessageA(frage, WM_COMMAND, IDNO, 0);
                         }});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    // Exactly two dialogs are seen: the list and the question. Answering IDNO keeps the payment,
    // so one record remains.
    EXPECT_EQ(2u, driver.DialogsSeen());
    EXPECT_FALSE(frei);
    EXPECT_EQ(liste, besitzer);
    EXPECT_EQ(1, m_zahlungen.GetCount());
}

TEST_F(EinzelListDlgTest, EditNeedsASelectedRowAndHandsItBack)
{
    Zahlung("A", "2002", 1);
    CZahlungsSatz* b = Zahlung("B", "3003", 2);
    int ergebnis = Zeige([&](CEinzelListDlg& dialog, HWND fenster) {
        ::SendMessage(fenster, WM_COMMAND, 11746, 0);
        // Edit with no row selected does nothing, so the window still exists after SendMessage
        // returns.
        EXPECT_TRUE(::IsWindow(fenster)) << "ohne Auswahl bleibt der Dialog offen";
        Waehle(dialog, 1);
        ::SendMessage(fenster, WM_COMMAND, 11746, 0);
    });
    EXPECT_EQ(ZVK_ELISTE_BEARBEITEN, ergebnis);
    EXPECT_EQ(b, m_gewaehlt);
}

TEST_F(EinzelListDlgTest, NewEndsWithTwelve)
{
    Zahlung("A", "2002", 1);
    EXPECT_EQ(ZVK_ELISTE_NEU, Zeige([](CEinzelListDlg&, HWND fenster) { ::SendMessage(fenster, WM_COMMAND, 11745, 0); }));
}

TEST_F(EinzelListDlgTest, DeleteRemovesRowRecordAndStoredTransaction)
{
    Zahlung("A", "2002", 1);
    CZahlungsSatz* b = Zahlung("B", "3003", 2);
    Speichere();
    // Storing gives b a transaction id above zero. Deleting b must then remove that row from
    // T_Transaction as well.
    ASSERT_GT(b->m_lOnlineTxnId, 0);
    int zeilen = -1;
    bool okNachLetzter = true;
    auto loesche = [&](CEinzelListDlg& dialog, HWND fenster) {
        Waehle(dialog, 1);
        ::SendMessage(fenster, WM_COMMAND, 11747, 0);
        // Taken between the two deletes, this count must be 1.
        zeilen = dialog.m_list.GetItemCount();
        Waehle(dialog, 0);
        ::SendMessage(fenster, WM_COMMAND, 11747, 0);
        okNachLetzter = OkAn(fenster);
        Click(fenster, IDCANCEL);
    };
    Zeige(loesche, NULL, {IDYES, IDYES});
    EXPECT_EQ(1, zeilen);
    EXPECT_FALSE(okNachLetzter) << "an empty list cannot be paid";
    // Each question names the number the row was shown with: index 1 is asked about as "2", and
    // after renumbering index 0 is asked about as "1".
    EXPECT_EQ((std::vector<std::string>{"Wollen Sie die ausgew\xE4hlte Zahlung 2 wirklich l\xF6schen ?",
                                        "Wollen Sie die ausgew\xE4hlte Zahlung 1 wirklich l\xF6schen ?"}),
              m_boxen);
    EXPECT_TRUE(m_zahlungen.IsEmpty());
    EXPECT_TRUE(Abfrage("SELECT TxnId FROM T_Transaction").empty());
}

TEST_F(EinzelListDlgTest, NoKeepsThePayment)
{
    CZahlungsSatz* a = Zahlung("A", "2002", 1);
    Speichere();
    EXPECT_EQ(1, LoescheErste({IDNO}));
    ASSERT_EQ(1, m_zahlungen.GetCount());
    EXPECT_EQ(a, m_zahlungen.GetHead());
    EXPECT_EQ(1u, Abfrage("SELECT TxnId FROM T_Transaction").size());
}

TEST_F(EinzelListDlgTest, DeleteThatTheDatabaseRefusesKeepsThePayment)
{
    CZahlungsSatz* a = Zahlung("A", "2002", 1);
    Speichere();
    // After the directory is moved to a path that is absent from the test folder, the database
    // delete fails. The second answer, IDOK, closes the error box that follows.
    SetzeVerzeichnis(m_dir.File("fehlt"));
    EXPECT_EQ(1, LoescheErste({IDYES, IDOK}));
    ASSERT_EQ(2u, m_boxen.size());
    EXPECT_EQ("Die Zahlung an \"A\" konnte nicht aus der Datenbank gel\xF6scht werden.\nSie bleibt in der Liste.",
              m_boxen[1]);
    ASSERT_EQ(1, m_zahlungen.GetCount());
    EXPECT_EQ(a, m_zahlungen.GetHead());
    EXPECT_EQ(1u, Abfrage("SELECT TxnId FROM T_Transaction").size());
}

// After a delete the rows left are numbered 1.. again (the question names that number), the
// count tells the rows and checks left, and "&Überweisen" needs a checked row as before.
TEST_F(EinzelListDlgTest, DeleteRenumbersTheRowsAndRecountsTheActiveOnes)
{
    // Row B's check is set per case, C is unticked and A is deleted. B and C remain, so the active
    // count is 1 when B is ticked and 0 otherwise, and OK follows that count.
    const struct {
        bool zweiteAn;
        const char* anzahl;
        bool ok;
    } faelle[] = {{false, "Anzahl der Zahlungen 2, davon aktiv: 0", false},
                  {true, "Anzahl der Zahlungen 2, davon aktiv: 1", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.anzahl);
        Zahlung("A", "2002", 1);
        Zahlung("B", "3003", 2);
        Zahlung("C", "4004", 3);
        std::vector<std::string> nummern, namen;
        std::string anzahl;
        // ok starts opposite to the expected value, so an action that never ran fails the check.
        bool ok = !fall.ok;
        Zeige(
            [&](CEinzelListDlg& dialog, HWND fenster) {
                Markiere(dialog, 1, fall.zweiteAn);
                Markiere(dialog, 2, false);
                Waehle(dialog, 0);
                ::SendMessage(fenster, WM_COMMAND, 11747, 0);
                for (int z = 0; z < dialog.m_list.GetItemCount(); ++z) {
                    nummern.push_back((const char*)dialog.m_list.GetItemText(z, 0));
                    namen.push_back((const char*)dialog.m_list.GetItemText(z, 1));
                }
                anzahl = ItemText(fenster, 1027);
                ok = OkAn(fenster);
                Waehle(dialog, 1);
                ::SendMessage(fenster, WM_COMMAND, 11747, 0);
                Click(fenster, IDCANCEL);
            },
            NULL, {IDYES, IDNO});
        EXPECT_EQ((std::vector<std::string>{"B", "C"}), namen);
        EXPECT_EQ((std::vector<std::string>{"1", "2"}), nummern);
        EXPECT_EQ(fall.anzahl, anzahl);
        EXPECT_EQ(fall.ok, ok);
        ASSERT_EQ(2u, m_boxen.size());
        EXPECT_EQ("Wollen Sie die ausgew\xE4hlte Zahlung 2 wirklich l\xF6schen ?", m_boxen[1]) << "the row shown as 2";
        m_boxen.clear();
        while (!m_zahlungen.IsEmpty())
            delete static_cast<CZahlungsSatz*>(m_zahlungen.RemoveHead());
    }
}

TEST_F(EinzelListDlgTest, SingleTransactionSwitchActsOnlyForOnlineKinds)
{
    Zahlung("A", "2002", 1);
    // The sheet gives the dialog the payment kind. calls.log is deleted in each case so that
    // Aufrufe sees only the calls from that run.
    CZvkSheet sheet(NULL, NULL);
    sheet.m_pZahlungsVerkehr = &m_zv;
    const struct {
        char art;
        bool gemeldet;
    } faelle[] = {{ZA_DTA, false}, {ZA_ONLINE_UEBERWEISUNG, true}, {ZA_ONLINE_LASTSCHRIFT, true}};
    for (const auto& fall : faelle) {
        ::DeleteFileA(m_dir.File("calls.log").c_str());
        sheet.m_cZahlungsArt = fall.art;
        Zeige(
            [](CEinzelListDlg&, HWND fenster) {
                Click(fenster, 1032);
                Click(fenster, IDCANCEL);
            },
            &sheet);
        // Only the online kinds must report SingleTransactionMode=1; the DTA case must not report
        // it.
        EXPECT_EQ(fall.gemeldet, Aufrufe().find("SingleTransactionMode=1") != std::string::npos)
            << (int)fall.art << Aufrufe();
    }
}

} // namespace

// The toolbar stays where it is placed, right of the count, so "Anzahl der Zahlungen ..." is
// read whole and not hidden under the toolbar.
TEST_F(EinzelListDlgTest, ToolbarStandsBesideTheCountAboveTheList)
{
    Zahlung("Meier", "2002", 10.5);
    Zahlung("Schulz", "3003", 20);
    RECT toolbar = {}, liste = {}, anzahl = {};
    Zeige([&](CEinzelListDlg&, HWND fenster) {
        // Window rectangles are in screen coordinates; mapping them into the dialog's client area
        // lets the three rectangles be compared with one another.
        auto rechteck = [fenster](int id) {
            RECT rc = {};
            ::GetWindowRect(::GetDlgItem(fenster, id), &rc);
            ::MapWindowPoints(NULL, fenster, reinterpret_cast<POINT*>(&rc), 2);
            return rc;
        };
        toolbar = rechteck(99);
        liste = rechteck(1026);
        anzahl = rechteck(1027);
        Click(fenster, IDCANCEL);
    });
    // The toolbar starts 120 units right of the list's left edge, ends at its right edge and lies
    // wholly above the list. It must not overlap the count's rectangle.
    EXPECT_EQ(liste.left + 120, toolbar.left);
    EXPECT_EQ(liste.right, toolbar.right);
    EXPECT_LE(toolbar.bottom, liste.top);
    RECT ueberdeckt;
    EXPECT_FALSE(::IntersectRect(&ueberdeckt, &toolbar, &anzahl))
        << "count " << anzahl.left << "-" << anzahl.right << ", toolbar from " << toolbar.left;
}
