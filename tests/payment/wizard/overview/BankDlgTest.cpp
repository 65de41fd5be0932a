// The bank connection dialog: what it accepts for land 0, land 151 and EU connections, Return,
// the fields of the correction mode, and the account manager's contact taken over.
#include "OverviewHost.h"

#include <algorithm>
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "TempDir.h"
#include "StandinRegistration.h"
#include "wizard/bank/BankDlg.h"
#include "../../../../resources/Remitto/wizard_overview_ids.h"

namespace {

struct Eingabe {
    short land;
    const char* textKey;
    const char* blz;
    const char* konto;
    const char* iban;
    const char* bic;
    INT_PTR ergebnis;        // IDOK, or IDCANCEL after the message
    const char* meldung;     // empty when none
    int fokus;               // the field that has the focus after the message
};

const char kBlz[] = "Bankleitzahl fehlt oder ist falsch. Bitte korrigieren Sie die Bankleitzahl!";
const char kKonto[] = "KontoNr. fehlt oder ist falsch! Bitte korrigieren Sie die KontoNr!";
const char kIban[] = "IBAN fehlt oder ist falsch. Bitte korrigieren Sie die IBAN!";
const char kBic[] = "BIC fehlt oder ist falsch. Bitte korrigieren Sie die BIC!";

const Eingabe kFaelle[] = {
    {0, "51000", "1234567", "123", "", "", IDCANCEL, kBlz, IDC_ZVK_BANK_BLZ},
    {0, "51000", "", "123", "", "", IDCANCEL, kBlz, IDC_ZVK_BANK_BLZ},
    {0, "51000", "12345", "123", "", "", IDCANCEL, kBlz, IDC_ZVK_BANK_BLZ},
    {0, "51000", "37040044", "", "", "", IDCANCEL, kKonto, IDC_ZVK_BANK_KONTO},
    {0, "51000", "37040044", "123", "", "", IDOK, "", 0},
    {151, "51000", "1234567", "123", "", "", IDCANCEL, kBlz, IDC_ZVK_BANK_BLZ},
    {151, "51000", "12345", "123", "", "", IDOK, "", 0},
    {151, "51000", "12345", "", "", "", IDCANCEL, kKonto, IDC_ZVK_BANK_KONTO},
    {0, "13000", "", "", "", "", IDCANCEL, kIban, IDC_ZVK_BANK_IBAN},
    {0, "13000", "", "", "AT611904300234573201", "", IDCANCEL, kBic, IDC_ZVK_BANK_BIC},
    {0, "13000", "", "", "AT611904300234573201", "BKAUATWW", IDOK, "", 0},
};

void Klicke(HWND dialog, int id)
{
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)::GetDlgItem(dialog, id));
}

int FokusId(HWND dialog)
{
    HWND fokus = ::GetFocus();
    return fokus != NULL && ::GetParent(fokus) == dialog ? ::GetDlgCtrlID(fokus) : 0;
}

} // namespace

TEST(BankDlgTest, SavesOnlyABankConnectionThatFitsLandAndKind)
{
    for (const Eingabe& fall : kFaelle) {
        SCOPED_TRACE(std::string(fall.textKey) + " land " + std::to_string(fall.land) + " BLZ " + fall.blz);
        CBankDlg dialog;
        dialog.m_nLand = fall.land;
        dialog.m_strTextKey = fall.textKey;
        std::vector<std::string> boxen;
        int fokus = -1;
        HWND fensterDesDialogs = NULL, besitzer = NULL;
        DialogDriver driver({[&](HWND fenster) {
                                 fensterDesDialogs = fenster;
                                 ::SetDlgItemTextA(fenster, IDC_ZVK_BANK_BLZ, fall.blz);
                                 ::SetDlgItemTextA(fenster, IDC_ZVK_BANK_KONTO, fall.konto);
                                 ::SetDlgItemTextA(fenster, IDC_ZVK_BANK_IBAN, fall.iban);
                                 ::SetDlgItemTextA(fenster, IDC_ZVK_BANK_BIC, fall.bic);
                                 Klicke(fenster, IDC_ZVK_BANK_SPEICHERN);
                                 if (::IsWindow(fenster)) {
                                     fokus = FokusId(fenster);
                                     ::PostMessageA(fenster, WM_COMMAND, IDCANCEL, 0);
                                 }
                             },
                             [&](HWND box) {
                                 besitzer = ::GetWindow(box, GW_OWNER);
                                 Antworte(IDOK, &boxen)(box);
                             }});
        EXPECT_EQ(dialog.DoModal(), fall.ergebnis);
        if (*fall.meldung != '\0') {
            EXPECT_EQ(boxen, (std::vector<std::string>{std::string("Zahlungsverkehr: ") + fall.meldung}));
            EXPECT_EQ(fokus, fall.fokus);
            EXPECT_EQ(fensterDesDialogs, besitzer) << "the message belongs to the dialog";
        } else {
            EXPECT_TRUE(boxen.empty());
        }
    }
}

// Austrian account numbers have up to 11 digits (the order's check takes them): the dialog
// shows, takes and saves them; a German one stops at 10.
TEST(BankDlgTest, AccountNumberTakesTheDigitsOfTheLand)
{
    const struct {
        short land;
        long blz;
        const char* vorgabe;    // the caller's account number
        const char* getippt;    // typed over it, when not NULL
        const char* gespeichert;
    } faelle[] = {
        {151, 12345, "12345678901", NULL, "12345678901"},
        {151, 12345, "", "12345678901", "12345678901"},
        {0, 37040044, "", "12345678901", "1234567890"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.land) + " " + fall.vorgabe);
        CBankDlg dialog;
        dialog.m_nLand = fall.land;
        dialog.m_lBLZ = fall.blz;
        dialog.m_strKonto = fall.vorgabe;
        dialog.m_bKorrektur = 1;
        std::vector<std::string> boxen;
        // The dialog gets the typing and the save; a message box, wherever it comes, is noted
        // and answered.
        DialogDriver::Action verteile = [&](HWND fenster) {
            if (::GetDlgItem(fenster, IDC_ZVK_BANK_KONTO) == NULL) {
                Antworte(IDOK, &boxen)(fenster);
                return;
            }
            if (fall.getippt != NULL) {
                HWND konto = ::GetDlgItem(fenster, IDC_ZVK_BANK_KONTO);
                ::SetFocus(konto);
                KeyTyper::TypeText(konto, fall.getippt);
                KeyTyper::PumpMessages();
            }
            Klicke(fenster, IDC_ZVK_BANK_SPEICHERN);
            if (::IsWindow(fenster))
                ::PostMessageA(fenster, WM_COMMAND, IDCANCEL, 0);
        };
        DialogDriver driver(std::vector<DialogDriver::Action>(4, verteile));
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(boxen, std::vector<std::string>{});
        EXPECT_EQ(std::string(dialog.m_strKonto), fall.gespeichert);
    }
}

TEST(BankDlgTest, ReturnMovesToTheNextFieldAndNeverCloses)
{
    BankCodeStandin lookup;
    ASSERT_TRUE(lookup.Bereit());
    CBankDlg dialog;
    dialog.m_lBLZ = 37040044;
    dialog.m_strKonto = "123";
    std::vector<int> felder;
    bool offen = false;
    DialogDriver driver({[&](HWND fenster) {
        ::SetFocus(::GetDlgItem(fenster, IDC_ZVK_BANK_NAME));
        for (int i = 0; i < 3; ++i) {
            // As the modal loop hands the key to the dialog manager.
            MSG taste = {::GetFocus(), WM_KEYDOWN, VK_RETURN, 0x001C0001};
            ::IsDialogMessageA(fenster, &taste);
            felder.push_back(FokusId(fenster));
        }
        offen = ::IsWindowVisible(fenster) != 0;
        ::PostMessageA(fenster, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(offen);
    // The bank's name of a code the lookup knows is read-only and out of the way.
    EXPECT_EQ(felder, (std::vector<int>{IDC_ZVK_BANK_BLZ, IDC_ZVK_BANK_KONTO, IDC_ZVK_BANK_IBAN}));
}

// A bank code the lookup does not know gives no bank name: the field becomes editable and empty,
// not the name of the bank before, which would be saved with the new code. A name the user types
// for the new code stays when the focus passes the unchanged code again; the stored name of the
// code the dialog opened with stays as well.
TEST(BankDlgTest, AnUnknownBankCodeClearsTheBankNameOfTheCodeBefore)
{
    BankCodeStandin lookup;
    ASSERT_TRUE(lookup.Bereit());
    struct Fall {
        const char* fall;
        long blzVorher;
        const char* bankVorher;
        const char* blz;        // typed into the bank-code field
        const char* getippt;    // then typed as the bank's name (null: nothing)
        const char* bank;       // the field after the focus left the code the second time
        bool frei;              // and whether it is editable
    };
    const Fall faelle[] = {
        {"neuer unbekannter Code", 37040044, "Commerzbank", "12345678", NULL, "", true},
        {"Name zum neuen Code getippt", 37040044, "Commerzbank", "12345678", "Meine Bank", "Meine Bank", true},
        {"unbekannter Code behalten", 12345678, "Hausbank", "12345678", NULL, "Hausbank", true},
        {"bekannter Code", 12345678, "Hausbank", "37040044", NULL, "Commerzbank", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        CBankDlg dialog;
        dialog.m_lBLZ = fall.blzVorher;
        dialog.m_strBank = fall.bankVorher;
        dialog.m_strKonto = "123";
        std::string bank;
        bool frei = !fall.frei;
        DialogDriver driver({[&](HWND fenster) {
            auto verlasseBlz = [fenster] {
                ::SetFocus(::GetDlgItem(fenster, IDC_ZVK_BANK_BLZ));
                ::SetFocus(::GetDlgItem(fenster, IDC_ZVK_BANK_KONTO));
                KeyTyper::PumpMessages();
            };
            ::SetFocus(::GetDlgItem(fenster, IDC_ZVK_BANK_BLZ));
            ::SetDlgItemTextA(fenster, IDC_ZVK_BANK_BLZ, fall.blz);
            verlasseBlz();
            if (fall.getippt != NULL)
                ::SetDlgItemTextA(fenster, IDC_ZVK_BANK_BANKNAME, fall.getippt);
            verlasseBlz();
            bank = ItemText(fenster, IDC_ZVK_BANK_BANKNAME);
            frei = ::IsWindowEnabled(::GetDlgItem(fenster, IDC_ZVK_BANK_BANKNAME)) != FALSE;
            Klicke(fenster, IDC_ZVK_BANK_SPEICHERN);
        }});
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(bank, fall.bank);
        EXPECT_EQ(frei, fall.frei);
        EXPECT_EQ(dialog.m_strBank, fall.bank);
    }
}

TEST(BankDlgTest, CorrectionModeLeavesOnlyTheFieldsOfTheConnectionsKindEditable)
{
    struct Fall {
        const char* textKey;
        std::vector<int> offen;
        std::vector<int> gesperrt;
    };
    const Fall faelle[] = {
        {"51000", {IDC_ZVK_BANK_BLZ, IDC_ZVK_BANK_KONTO}, {IDC_ZVK_BANK_NAME, IDC_ZVK_BANK_IBAN, IDC_ZVK_BANK_BIC}},
        {"13000", {IDC_ZVK_BANK_IBAN, IDC_ZVK_BANK_BIC}, {IDC_ZVK_BANK_NAME, IDC_ZVK_BANK_BLZ, IDC_ZVK_BANK_KONTO}},
    };
    for (const Fall& fall : faelle) {
        CBankDlg dialog;
        dialog.m_bKorrektur = 1;
        dialog.m_bOnlineAnzeigen = 0;
        dialog.m_strTextKey = fall.textKey;
        dialog.m_strTitel = "Korrektur der Bankverbindung";
        dialog.m_strEmpfaenger = "Anna Adler";
        std::vector<int> offen, gesperrt;
        std::string titel;
        bool onlineSichtbar = true;
        DialogDriver driver({[&](HWND fenster) {
            for (int id : {IDC_ZVK_BANK_NAME, IDC_ZVK_BANK_BLZ, IDC_ZVK_BANK_KONTO, IDC_ZVK_BANK_IBAN, IDC_ZVK_BANK_BIC})
                (::IsWindowEnabled(::GetDlgItem(fenster, id)) ? offen : gesperrt).push_back(id);
            titel = WindowText(fenster);
            onlineSichtbar = ::IsWindowVisible(::GetDlgItem(fenster, IDC_ZVK_BANK_ONLINE)) ||
                             ::IsWindowVisible(::GetDlgItem(fenster, IDC_ZVK_BANK_KONTAKT));
            ::PostMessageA(fenster, WM_COMMAND, IDCANCEL, 0);
        }});
        dialog.DoModal();
        std::sort(offen.begin(), offen.end());
        std::sort(gesperrt.begin(), gesperrt.end());
        std::vector<int> erwartetGesperrt = fall.gesperrt;
        std::sort(erwartetGesperrt.begin(), erwartetGesperrt.end());
        std::vector<int> erwartetOffen = fall.offen;
        std::sort(erwartetOffen.begin(), erwartetOffen.end());
        EXPECT_EQ(offen, erwartetOffen) << fall.textKey;
        EXPECT_EQ(gesperrt, erwartetGesperrt) << fall.textKey;
        EXPECT_EQ(titel, "Korrektur der Bankverbindung  Anna Adler");
        EXPECT_FALSE(onlineSichtbar);
    }
}

namespace {

// The online-banking folder the account manager's stand-in keeps its contacts in.
class OnlineOrdner {
public:
    OnlineOrdner()
    {
        HKEY key = NULL;
        ::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEL\\Tessel", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL);
        char alt[MAX_PATH] = "";
        DWORD groesse = sizeof alt;
        m_bHatte = ::RegQueryValueExA(key, "TSL32DIR", NULL, NULL, (BYTE*)alt, &groesse) == ERROR_SUCCESS;
        m_alt = alt;
        const std::string pfad = m_dir.Path();
        ::RegSetValueExA(key, "TSL32DIR", 0, REG_SZ, (const BYTE*)pfad.c_str(), (DWORD)pfad.size() + 1);
        ::RegCloseKey(key);
    }
    ~OnlineOrdner()
    {
        HKEY key = NULL;
        ::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEL\\Tessel", 0, KEY_ALL_ACCESS, &key);
        if (m_bHatte)
            ::RegSetValueExA(key, "TSL32DIR", 0, REG_SZ, (const BYTE*)m_alt.c_str(), (DWORD)m_alt.size() + 1);
        else
            ::RegDeleteValueA(key, "TSL32DIR");
        ::RegCloseKey(key);
    }

private:
    TempDir m_dir;
    bool m_bHatte = false;
    std::string m_alt;
};

} // namespace

TEST(BankDlgTest, ContactOfTheAccountManagerIsSavedWithItsBankName)
{
    BankCodeStandin lookup;
    ASSERT_TRUE(lookup.Bereit());
    StandinLock lock("QvOnlineStandinRegistry");
    ASSERT_TRUE(lock.Held());
    ASSERT_EQ(CallStandinEntry("AccountsStandin.dll", "DllRegisterServer"), S_OK);
    OnlineOrdner ordner;
    ::SetEnvironmentVariableA("MORVANE_STANDIN_PICK", "20070000/998877");
    CBankDlg dialog;
    dialog.m_strName = "Anna Adler";
    std::string blz, konto, bank;
    DialogDriver driver({[&](HWND fenster) {
        Klicke(fenster, IDC_ZVK_BANK_KONTAKT);
        KeyTyper::PumpMessages();
        blz = ItemText(fenster, IDC_ZVK_BANK_BLZ);
        konto = ItemText(fenster, IDC_ZVK_BANK_KONTO);
        bank = ItemText(fenster, IDC_ZVK_BANK_BANKNAME);
        Klicke(fenster, IDC_ZVK_BANK_SPEICHERN);
    }});
    INT_PTR ergebnis = dialog.DoModal();
    ::SetEnvironmentVariableA("MORVANE_STANDIN_PICK", NULL);
    EXPECT_EQ(blz, "20070000");
    EXPECT_EQ(konto, "998877");
    EXPECT_EQ(bank, "Deutsche Bank");
    EXPECT_EQ(ergebnis, IDOK);
    EXPECT_EQ(dialog.m_lBLZ, 20070000);
    EXPECT_EQ(dialog.m_strKonto, "998877");
    EXPECT_EQ(dialog.m_strBank, "Deutsche Bank");
}
