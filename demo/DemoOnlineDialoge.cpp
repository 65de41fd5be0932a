// Pictures of the payment wizard's online dialogs (result protocol, account statement), of the
// list of the user's own single payments and of their entry page, filled with sample data.
#include "DemoApp.h"
#include "controls/buttons/BmpTextButton.h"
#include "controls/edit/QorEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "grid/sheet/QorSheet.h"
#include "wizard/protocol/ZvkProtocolDlg.h"
#include "wizard/protocol/ZvkStmtDlg.h"
#include "wizard/sheet/ZvkSheet.h"
#include "wizard/single/EinzelListDlg.h"
#include "../resources/Remitto/einzel_ids.h"
#include <utility>

namespace {

// The payment module's templates name the grid's window class.
void RegistriereGrid()
{
    // Uses Remitto.dll's instance, the module whose templates the dialogs load. A dialog whose
    // template names an unregistered class cannot be created, so each grid dialog below calls this
    // first.
    CQorSheet::bRegisterControlClass(::GetModuleHandleA("Remitto.dll"));
}

// The payment sheet with the entry page alone; once it is up, a transfer is typed into the form.
class CDemoEinzelSheet : public CZvkSheet {
public:
    // The sheet has no parent window and is given theApp.
    CDemoEinzelSheet() : CZvkSheet((CWnd*)NULL, &theApp) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // WM_KICKIDLE comes when the modal loop goes idle, and by then the entry page's window
        // exists. m_bGefuellt limits the filling to the first such message.
        if (message == WM_KICKIDLE && !m_bGefuellt && m_pageEinzel.m_hWnd != NULL) {
            m_bGefuellt = true;
            const struct {
                int id;
                const char* text;
            } felder[] = {{IDC_ZVK_EIN_NAME, "Hausverwaltung Schmitz"}, {IDC_ZVK_EIN_KONTO, "532013000"},
                          {IDC_ZVK_EIN_BLZ, "37040044"},                {IDC_ZVK_EIN_BANK, "Commerzbank"},
                          {IDC_ZVK_EIN_ZWECK1, "Miete M\xE4rz 2026"},  {IDC_ZVK_EIN_ZWECK2, "Objekt Poststra\xDF" "e 4"}};
            // Name, account, bank code, bank and the two purpose lines are plain text fields, set
            // directly.
            for (const auto& feld : felder)
                m_pageEinzel.SetDlgItemText(feld.id, feld.text);
            // The amount edit keeps its mask in the window text: its value is set as a number.
            if (CQorFloatEdit* betrag = dynamic_cast<CQorFloatEdit*>(
                    CWnd::FromHandlePermanent(::GetDlgItem(m_pageEinzel.m_hWnd, IDC_ZVK_EIN_BETRAG))))
                betrag->SetValue(1250);
            // As after typing: the page reads the amount, and the tab takes the receiver's name.
            for (const auto& meldung : {std::make_pair(IDC_ZVK_EIN_BETRAG, EN_CHANGE),
                                        std::make_pair(IDC_ZVK_EIN_NAME, EN_KILLFOCUS)})
                m_pageEinzel.SendMessage(WM_COMMAND, MAKEWPARAM(meldung.first, meldung.second),
                                         (LPARAM)::GetDlgItem(m_pageEinzel.m_hWnd, meldung.first));
        }
        // Every message, including the idle one that filled the form, still reaches the base
        // sheet.
        return CZvkSheet::WindowProc(message, wParam, lParam);
    }

private:
    // Set on the first fill, so later idle messages leave the user's typing alone.
    bool m_bGefuellt = false;
};

// Builds one TRANSACTION element for the result protocol. The sender, the receiver's account, IBAN
// and BIC are fixed. zusatz is inserted right after STATE_OF_EXECUTION, e.g. a
// STATE_OF_EXECUTION_DESC giving a reason. Values are inserted unescaped, so they must contain no
// '<', '&' or single quote.
std::string Transaktion(const char* schluessel, const char* zustand, const char* betrag, const char* name,
                        const char* zweck, const char* zusatz = "", const char* waehrung = "EUR")
{
    return std::string("<TRANSACTION><SENDER><ADDRESS><NAME>Muster GmbH</NAME></ADDRESS><ACCOUNT>"
                       "<ACCOUNTID>1234567</ACCOUNTID><FI NAME='Commerzbank K\xF6ln'>37040044</FI></ACCOUNT></SENDER>"
                       "<STATE_OF_EXECUTION>") +
           zustand + "</STATE_OF_EXECUTION>" + zusatz + "<RECEIVER><ADDRESS><NAME>" + name +
           "</NAME></ADDRESS><ACCOUNT><ACCOUNTID>2002</ACCOUNTID><FI NAME='Sparkasse Bonn'>38050000</FI>"
           "<IBAN>FR7630006000011234567890189</IBAN><BIC>AGRIFRPP</BIC></ACCOUNT></RECEIVER><AMOUNT>"
           "<VALUE PREFIX='+' CURRENCY='" + waehrung + "'>" + betrag + "</VALUE></AMOUNT><PURPOSE><TEXT>" + zweck +
           "</TEXT></PURPOSE><TRANSACTION_KEY>" + schluessel + "</TRANSACTION_KEY></TRANSACTION>";
}

// Builds one statement booking. tag is the day of both the creation and the execution date, while
// month and year are fixed. prefix gives the sign: '-' for money going out, '+' for money coming
// in.
std::string Buchung(const char* tag, const char* name, const char* betrag, const char* prefix, const char* zweck)
{
    return std::string("<TRANSACTION><SENDER><ADDRESS><NAME>") + name + "</NAME></ADDRESS></SENDER><AMOUNT>"
           "<VALUE PREFIX='" + prefix + "' CURRENCY='EUR'>" + betrag + "</VALUE></AMOUNT><DATE_CREATION><DATE DAY='" +
           tag + "' MONTH='3' YEAR='2026'/></DATE_CREATION><DATE_EXECUTED><DATE DAY='" + tag +
           "' MONTH='3' YEAR='2026'/></DATE_EXECUTED><PURPOSE><TEXT>" + zweck + "</TEXT></PURPOSE></TRANSACTION>";
}

} // namespace

void DemoProtokollPicture()
{
    RegistriereGrid();
    CZvkProtocolDlg dialog;
    // Four results: a plain one, one with a negative state and its reason text, one under another
    // transaction key, and one in a second currency.
    dialog.m_bstrErgebnis =
        ("<TRANSACTIONS>" + Transaktion("51", "10", "1250.00", "Hausverwaltung Schmitz", "Miete M\xE4rz 2026") +
         Transaktion("51", "-10", "89.90", "Stadtwerke Bonn", "Kundennummer 4711",
                     "<STATE_OF_EXECUTION_DESC>Konto erloschen</STATE_OF_EXECUTION_DESC>") +
         Transaktion("13", "10", "430.00", "Dupont SARL", "Facture 2026-118") +
         Transaktion("51", "10", "200.00", "Altmieter Krause", "Kaution 1998", "", "DEM") + "</TRANSACTIONS>")
            .c_str();
    // Returns when the user closes the protocol.
    dialog.DoModal();
}

void DemoKontoauszugPicture()
{
    RegistriereGrid();
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    zv.SetAbsenderBankVerb("Muster GmbH", "1234567", 37040044, "Commerzbank K\xF6ln", "", "DE89370400440532013000");
    zv.SetVonBisDatum(CDate(1, 3, 2026), CDate(31, 3, 2026));
    CZvkStmtDlg dialog;
    // The dialog is given zv, which holds the sender's account and the period set above. zv is a
    // local, so it outlives DoModal.
    dialog.m_pZahlungsVerkehr = &zv;
    // The balances agree with the bookings: 5200.00 - 1250.00 + 3480.00 - 89.90 = 7340.10.
    dialog.m_bstrAuszug = ("<TRANSACTIONS>" + Buchung("2", "Hausverwaltung Schmitz", "1250.00", "-", "Miete M\xE4rz 2026") +
                           Buchung("5", "Kunde Becker KG", "3480.00", "+", "Rechnung 2026-041") +
                           Buchung("17", "Stadtwerke Bonn", "89.90", "-", "Abschlag Strom") +
                           "<OLD_BALANCE><VALUE PREFIX='+' CURRENCY='EUR'>5200.00</VALUE></OLD_BALANCE>"
                           "<NEW_BALANCE><VALUE PREFIX='+' CURRENCY='EUR'>7340.10</VALUE></NEW_BALANCE></TRANSACTIONS>")
                              .c_str();
    dialog.DoModal();
}

void DemoEinzelListePicture()
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    zv.SetAbsenderBankVerb("Muster GmbH", "1234567", 37040044, "Commerzbank K\xF6ln", "", "DE89370400440532013000");
    CObList zahlungen;
    const struct {
        const char* name;
        const char* konto;
        double betrag;
        const char* zweck;
    } daten[] = {{"Hausverwaltung Schmitz", "2002", 1250, "Miete M\xE4rz 2026"},
                 {"Stadtwerke Bonn", "30303", 89.9, "Kundennummer 4711"},
                 {"Kanzlei Weber", "777001", 410.55, "Honorar Februar"}};
    for (const auto& d : daten) {
        // The records are created on the heap and stay owned by this function. The dialog only
        // receives a pointer to the list.
        CZahlungsSatz* satz = new CZahlungsSatz(ZA_ONLINE_UEBERWEISUNG, 0);
        satz->SetSatz(d.name, "Muster GmbH", d.konto, "Sparkasse Bonn", 38050000, d.betrag, BK_EUR, d.zweck, "",
                      "51000");
        zahlungen.AddTail(satz);
    }
    CEinzelListDlg dialog(&zv, NULL);
    dialog.m_pZahlungen = &zahlungen;
    dialog.DoModal();
    // After the dialog closes, each record left in the list is removed and deleted. RemoveHead
    // yields a CObject*, which is cast back to the record type.
    while (!zahlungen.IsEmpty())
        delete static_cast<CZahlungsSatz*>(zahlungen.RemoveHead());
}

void DemoEinzelPagePicture()
{
    HINSTANCE remitto = ::GetModuleHandleA("Remitto.dll");
    // The entry page's template uses the edit and bitmap-button classes, so they are registered in
    // the same module's instance before the sheet opens.
    CQorEdit::RegisterControlClasses(remitto);
    CBmpTextButton::RegisterBmpBttnClass(remitto);
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    zv.SetAbsenderBankVerb("Muster GmbH", "1234567", 37040044, "Commerzbank K\xF6ln", "", "DE89370400440532013000");
    CDemoEinzelSheet sheet;
    sheet.m_pZahlungsVerkehr = &zv;
    // m_cZahlungsArt is set to the same payment kind as zv.
    sheet.m_cZahlungsArt = ZA_ONLINE_UEBERWEISUNG;
    // The entry page is the sheet's only page, so the sheet opens on it, and CDemoEinzelSheet
    // fills it once the sheet goes idle.
    sheet.AddPage(&sheet.m_pageEinzel);
    sheet.DoModal();
}
