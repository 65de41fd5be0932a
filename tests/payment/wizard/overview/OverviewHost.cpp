// The overview tests' host and fixture.
#include "OverviewHost.h"
#include "DialogDriver.h"
#include "FilePrinter.h"
#include "FrameworkHost.h"
#include "StandinRegistration.h"
#include "ZvkHostRegistriert.h"
#include "foundation/app/QVAPPBAS.h"
#include "grid/sheet/QorSheet.h"

namespace {

class COverviewTestApp : public CQVAppBase {
};

COverviewTestApp theApp;

// The host's start: OLE for the grid and the file printer for the proposal report. The payment
// module's templates create the library's classes by themselves.
void Starte()
{
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(NULL)));
    std::string fehler;
    ASSERT_TRUE(FilePrinter::Install(&fehler)) << fehler;
}

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp, Starte));

} // namespace

void CTestZvkSheet::ErstelleZahlungsListe()
{
    if (fuelle)
        fuelle(*m_pZahlungsVerkehr);
}

int CTestZvkSheet::GetBank(CZahlungsSatz* satz, CString&)
{
    gefragt.push_back((const char*)satz->m_strName1);
    return korrigierbar;
}

void CTestZvkSheet::SetBank(CZahlungsSatz* satz)
{
    gespeichert.push_back(*satz);
}

void OverviewTest::SetUp()
{
    CDate::SetAktDatum(CDate(14, 12, 2026));
    ZvkHostGiltAlsRegistriert();
}

void OverviewTest::TearDown()
{
    m_sheet.reset();
    m_zv.reset();
}

void OverviewTest::Fuege(CZahlungsVerkehr& zv, const Auftrag& a)
{
    CZahlungsSatz satz(zv.GetZahlungsArt(), 0);
    satz.SetCheckFlag(CF_WAEHRUNG);
    satz.SetSatz(a.name, "", a.konto, a.bank, a.blz, a.betrag, a.waehrung, a.verwendung1, "", "51000");
    satz.m_lHost3 = a.empfaenger;
    satz.MarkAsLastschrift(zv.IsZvkLastschrift());
    ASSERT_EQ(zv.InsertZahlung(&satz), 1) << a.name;
}

void OverviewTest::Baue(char art, const std::vector<Auftrag>& auftraege)
{
    m_zv.reset(new CZahlungsVerkehr(NULL));
    m_zv->SetAbsenderBankVerb("Muster GmbH", "1234567", 37040044, "Commerzbank", "", "");
    m_zv->SetAbsenderAdresse("Hauptstr. 1", "50667", "K\xF6ln");
    m_zv->SetZahlungsArt(art);
    m_sheet.reset(new CTestZvkSheet());
    m_sheet->m_cZahlungsArt = art;
    m_sheet->SetZahlungsVerkehr(m_zv.get());
    m_sheet->AddPage(&m_sheet->m_pageListe);
    m_sheet->fuelle = [auftraege](CZahlungsVerkehr& zv) {
        for (const Auftrag& auftrag : auftraege)
            Fuege(zv, auftrag);
    };
}

std::string Zelle(CQorSheet& grid, long spalte, long zeile)
{
    CString text;
    grid.bGetCellText(spalte, zeile, text);
    return (const char*)text;
}

bool HatBild(CQorSheet& grid, long spalte, long zeile)
{
    HBITMAP bild = NULL;
    return grid.bGetCellBitmap(spalte, zeile, bild) && bild != NULL;
}

short Haken(CQorSheet& grid, long zeile)
{
    short wert = -1;
    grid.bGetCheckData(ZVK_SPALTE_AUSWAHL, zeile, wert);
    return wert;
}

struct BankCodeStandin::Impl {
    StandinLock lock{"QvBankCodeStandinRegistry"};
    HRESULT registriert = CallStandinEntry("BankCodeStandin.dll", "DllRegisterServer");
};

BankCodeStandin::BankCodeStandin() : m_impl(new Impl)
{
}

BankCodeStandin::~BankCodeStandin()
{
}

bool BankCodeStandin::Bereit() const
{
    return m_impl->lock.Held() && m_impl->registriert == S_OK;
}

void Laufe(CTestZvkSheet& sheet, std::vector<std::function<void(HWND)>> vorher, std::function<void()> schritt,
           std::vector<std::function<void(HWND)>> danach)
{
    // The sheet is told apart by its window, so that a question more or less than the test
    // expects shows in its checks instead of giving the sheet a box's answer.
    vorher.insert(vorher.end(), danach.begin(), danach.end());
    size_t naechste = 0;
    DialogDriver::Action verteile = [&](HWND fenster) {
        if (fenster == sheet.m_hWnd) {
            schritt();
            ::PostMessageA(fenster, WM_COMMAND, IDCANCEL, 0);
        } else if (naechste < vorher.size()) {
            vorher[naechste++](fenster);
        } else {
            ADD_FAILURE() << "unexpected dialog \"" << WindowText(fenster) << "\"";
            ::PostMessageA(fenster, WM_COMMAND, IDCANCEL, 0);
        }
    };
    DialogDriver driver(std::vector<DialogDriver::Action>(vorher.size() + 1, verteile));
    EXPECT_EQ(sheet.DoModal(), 2);
    EXPECT_EQ(naechste, vorher.size()) << "dialogs the test expected did not come";
}

std::function<void(HWND)> Antworte(int knopf, std::vector<std::string>* boxen)
{
    return [knopf, boxen](HWND box) {
        if (boxen != nullptr)
            boxen->push_back(WindowText(box) + ": " + ItemText(box, 0xFFFF));
        ::PostMessageA(box, WM_COMMAND, knopf, 0);
    };
}
