// Pictures of the boxes of the form road that name orders a print run leaves unpaid: each is shown
// by the payment engine itself, on a run whose printer spoils a page as told, or whose user says
// the printer is not ready for the transfers.
#include "DemoApp.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkFormularDruck.h"

#include <string>

namespace {

const char kDruckerBereit[] = "Ist der Drucker f\xFCr den Ausdruck der ";
const UINT_PTR kFrageTimer = 0x5A47;
const UINT kFrageText = 0xFFFF;  // the text of a message box

// A printer that spoils the page of one receiver and, when told, does not complete its job.
class CDemoVerdorbenerDruck : public CZvkFormularDruck {
public:
    CDemoVerdorbenerDruck(const char* verdorben, bool unfertig) : m_verdorben(verdorben), m_unfertig(unfertig) {}
    CString Waehle(const CZahlungsVerkehr&, const CString& name) override { return name + ".frm"; }
    int Lade(const CZahlungsVerkehr&, const CString&) override { return ZVK_FORMULAR_GELADEN; }
    bool Beginne(HGLOBAL, HGLOBAL) override { return true; }
    int Drucke(CZahlungsSatz& satz) override
    {
        return satz.m_strName1 == m_verdorben ? ZVF_SEITE_VERDORBEN : ZVF_SEITE_GEDRUCKT;
    }
    bool Beende() override { return !m_unfertig; }

private:
    CString m_verdorben;
    bool m_unfertig;
};

// Answers the question whether the printer is ready, as the user of the picture would; the box
// that follows is the picture.
class CDemoDruckerFrage {
public:
    explicit CDemoDruckerFrage(int antwort)
    {
        s_antwort = antwort;
        m_hook = ::SetWindowsHookExA(WH_CBT, Hook, NULL, ::GetCurrentThreadId());
    }
    ~CDemoDruckerFrage() { ::UnhookWindowsHookEx(m_hook); }
    CDemoDruckerFrage(const CDemoDruckerFrage&) = delete;
    CDemoDruckerFrage& operator=(const CDemoDruckerFrage&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_ACTIVATE)
            ::SetTimer(reinterpret_cast<HWND>(wParam), kFrageTimer, 50, Antworte);
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }
    static void CALLBACK Antworte(HWND box, UINT, UINT_PTR id, DWORD)
    {
        ::KillTimer(box, id);
        char text[256] = "";
        ::GetDlgItemTextA(box, kFrageText, text, sizeof text);
        if (std::string(text).compare(0, sizeof kDruckerBereit - 1, kDruckerBereit) == 0)
            ::PostMessageA(box, WM_COMMAND, s_antwort, 0);
    }

    HHOOK m_hook;
    static int s_antwort;
};
int CDemoDruckerFrage::s_antwort = IDYES;

void Auftrag(CZahlungsVerkehr& zv, const char* name, const char* konto, double betrag, const char* zweck)
{
    CZahlungsSatz satz(ZA_KEINE, LAND_DEUTSCHLAND);
    satz.SetSatz(name, "", konto, "Sparkasse K\xF6ln", 37050198, betrag, BK_EUR, zweck, "", "51000");
    zv.InsertZahlung(&satz);
}

void Absender(CZahlungsVerkehr& zv, CZvkFormularDruck& druck)
{
    zv.SetAbsenderBankVerb("Muster GmbH", "1234567", 37040044, "Commerzbank K\xF6ln", "", "DE89370400440532013000");
    zv.SetAbsenderAdresse("Hauptstra\xDF" "e 1", "50667", "K\xF6ln");
    zv.SetFormularDruck(&druck);
    zv.m_strFormScheck = "Scheck";
    zv.m_strFormUeberweisung = "Ueberweisung";
    zv.m_strFormEU = "EU-Ueberweisung";
    zv.m_strSchecknummer = "4711";
}

// Prints a list of the kind with three orders on the demo's printer, the user answering the
// question for the printer as given.
void DruckeListe(char art, CZvkFormularDruck& druck, int antwort, bool mitEu)
{
    CZahlungsVerkehr zv(art, &theApp);
    Absender(zv, druck);
    Auftrag(zv, "Anna Adler", "532013000", 10.5, "Rechnung 2026-117");
    Auftrag(zv, "Bernd Bauer", "1234567890", 89.9, "Kundennummer 4711");
    Auftrag(zv, "Clara Czerny", "3456789", 7, "Beitrag 2026");
    if (mitEu) {
        CZahlungsSatz eu(ZA_KEINE, LAND_DEUTSCHLAND);
        eu.SetSatzEU("Soci\xE9t\xE9 G\xE9n\xE9rale SA", "", "FR1420041010050500013M02606", "PSSTFRPPXXX", 1250,
                     BK_EUR, "Facture 2026-88", "", ZVK_TEXTKEY_EU);
        zv.InsertZahlung(&eu);
    }
    CDemoDruckerFrage frage(antwort);
    zv.Bezahle();
}

} // namespace

// The printer spoils Bernd's transfer form.
void DemoFormularVerdorbenPicture()
{
    CDemoVerdorbenerDruck druck("Bernd Bauer", false);
    DruckeListe(ZA_UEBERWEISUNG, druck, IDYES, false);
}

// The printer spoils Bernd's cheque and does not complete the job of Anna's and Clara's.
void DemoDruckauftragUnfertigPicture()
{
    CDemoVerdorbenerDruck druck("Bernd Bauer", true);
    DruckeListe(ZA_SCHECK, druck, IDYES, false);
}

// The user says the printer is not ready for the transfers: the EU transfer is not printed either.
void DemoGruppeNichtGedrucktPicture()
{
    CDemoVerdorbenerDruck druck("", false);
    DruckeListe(ZA_UEBERWEISUNG, druck, IDNO, true);
}

// A job of 80 transfers the printer does not complete: the box naming them all fits the screen,
// its text scrolls.
void DemoDruckauftragVielePicture()
{
    CDemoVerdorbenerDruck druck("", true);
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, &theApp);
    Absender(zv, druck);
    for (int i = 1; i <= 80; ++i) {
        CString name, zweck;
        name.Format("Mitglied %02d", i);
        zweck.Format("Beitrag 2026 Nr. %d", i);
        Auftrag(zv, name, "532013000", 12.5 + i, zweck);
    }
    CDemoDruckerFrage frage(IDYES);
    zv.Bezahle();
}
