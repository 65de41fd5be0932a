// What the overview shows follows the kind the run will pay by: the kind chosen in the wizard,
// or, while none is chosen (a host without the kind page and no kind in its settings), the kind
// the host built its executor with.
#include "OverviewHost.h"
#include "DialogDriver.h"
#include "../../../../resources/Remitto/wizard_overview_ids.h"

namespace {

// The kind-dependent parts of the overview: its hint, which help text shows, column 9 (shown,
// editable) and whether the single-transaction box can be ticked.
struct Ansicht {
    std::string hinweis;
    bool lastschriftHilfe = false;
    bool fehlerHilfe = false;
    short spalte9 = -1;
    short spalte9Editierbar = -1;
    bool einzelTransaktion = false;

    bool operator==(const Ansicht& a) const
    {
        return hinweis == a.hinweis && lastschriftHilfe == a.lastschriftHilfe && fehlerHilfe == a.fehlerHilfe &&
               spalte9 == a.spalte9 && spalte9Editierbar == a.spalte9Editierbar &&
               einzelTransaktion == a.einzelTransaktion;
    }
};

std::ostream& operator<<(std::ostream& out, const Ansicht& a)
{
    return out << "\"" << a.hinweis << "\" Hilfe " << a.fehlerHilfe << "/" << a.lastschriftHilfe << " Spalte 9 "
               << a.spalte9 << "/" << a.spalte9Editierbar << " Einzel " << a.einzelTransaktion;
}

} // namespace

class OverviewKindTest : public OverviewTest, public ::testing::WithParamInterface<char> {
protected:
    // The overview of two orders of the kind, the sheet's own kind set to `sheetArt`.
    Ansicht Zeige(char sheetArt)
    {
        Baue(GetParam(), {{"Anna Adler", 37040044, "1", 100.0, BK_EUR}, {"Bernd Bauer", 37040044, "2", 25.0, BK_EUR}});
        m_sheet->m_cZahlungsArt = sheetArt;
        Ansicht ansicht;
        Laufe(*m_sheet, {}, [&] {
            CZvkListePage& seite = m_sheet->m_pageListe;
            ansicht.hinweis = ItemText(seite.m_hWnd, IDC_ZVK_LISTE_HINWEIS);
            ansicht.fehlerHilfe = ::IsWindowVisible(::GetDlgItem(seite.m_hWnd, IDC_ZVK_LISTE_HILFE)) != FALSE;
            ansicht.lastschriftHilfe =
                ::IsWindowVisible(::GetDlgItem(seite.m_hWnd, IDC_ZVK_LISTE_LASTSCHRIFT_HILFE)) != FALSE;
            ansicht.spalte9 = seite.GetGrid().bIsColShown(ZVK_SPALTE_EU);
            ansicht.spalte9Editierbar = seite.GetGrid().bGetAllowEdit(ZVK_SPALTE_EU, 1);
            ansicht.einzelTransaktion = ::IsWindowEnabled(::GetDlgItem(seite.m_hWnd, IDC_ZVK_LISTE_EINZEL)) != FALSE;
        });
        return ansicht;
    }
};

// Without a kind of its own the sheet shows what it shows with the executor's kind chosen.
TEST_P(OverviewKindTest, WithoutAChosenKindTheOverviewShowsTheExecutorsKind)
{
    const Ansicht gewaehlt = Zeige(GetParam());
    const Ansicht ohne = Zeige(ZA_KEINE);
    EXPECT_EQ(gewaehlt, ohne);
    EXPECT_EQ(std::string::npos, ohne.hinweis.find("keine Zahlungsform")) << ohne;
}

INSTANTIATE_TEST_SUITE_P(Arten, OverviewKindTest,
                         ::testing::Values(ZA_SCHECK, ZA_UEBERWEISUNG, ZA_DTA, ZA_LASTSCHRIFT, ZA_LASTSCHRIFT_DTA,
                                           ZA_ONLINE_UEBERWEISUNG, ZA_ONLINE_LASTSCHRIFT));

// The host of the report: overview page only, no kind stored, an executor built for DTAUS. The
// overview names the DTAUS folder the run writes into.
TEST_F(OverviewTest, AnExecutorForDtausShowsItsTargetFolder)
{
    Baue(ZA_DTA, {{"Anna Adler", 37040044, "1", 100.0, BK_EUR}, {"Bernd Bauer", 37040044, "2", 25.0, BK_EUR}});
    m_sheet->m_cZahlungsArt = ZA_KEINE;
    m_sheet->m_strDtaVerzeichnis = "C:\\Zahlungen\\";
    std::string hinweis;
    Laufe(*m_sheet, {}, [&] { hinweis = ItemText(m_sheet->m_pageListe.m_hWnd, IDC_ZVK_LISTE_HINWEIS); });
    EXPECT_EQ(hinweis, "Datentr\xE4geraustausch  nach        C:\\Zahlungen\\");
}
