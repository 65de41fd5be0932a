// The statement page against the transaction database's stand-in: the date of the last
// download is the one stored for the sender's own account.
#include "EinzelTest.h"
#include "DialogDriver.h"
#include "ZvkTestSheet.h"
#include "engine/online/OnlineKonten.h"
#include "../../../../resources/Remitto/wizard_ids.h"
#include "../../../../resources/Remitto/wizard_pages_ids.h"
#include <algorithm>
#include <cctype>

namespace {

const char kAbsenderKonto[] = "1234567";
const long kAbsenderBlz = 37040044;

// An account of the transaction database with its last download ("day.month.year"; NULL: none).
struct Konto {
    const char* nummer;
    const char* abruf;
};

class KontoAuszugPageTest : public EinzelTest {
protected:
    void TearDown() override
    {
        m_sheet.reset();
        EinzelTest::TearDown();
    }

    void LegeAn(const Konto& konto)
    {
        TestAdapter adapter(&m_zv);
        CString konten = adapter.SelectAccount(OnlineKontoDokument(konto.nummer, kAbsenderBlz, "EUR"), true);
        ASSERT_FALSE(konten.IsEmpty());
        if (konto.abruf == NULL)
            return;
        long id = atol(konten.Mid(konten.Find("<ID>") + 4));
        int tag = 0, monat = 0, jahr = 0;
        ASSERT_EQ(3, sscanf(konto.abruf, "%d.%d.%d", &tag, &monat, &jahr));
        CString dokument;
        dokument.Format("<KONTEN><KONTO><NAME>Muster GmbH</NAME><DATE_LASTDOWNLOAD><DATE DAY='%d' MONTH='%d' "
                        "YEAR='%d'/></DATE_LASTDOWNLOAD></KONTO></KONTEN>",
                        tag, monat, jahr);
        ASSERT_EQ(S_OK, adapter.GetIQorTxnDB()->UpdateAccount(id, _bstr_t((const char*)dokument)));
    }

    // Shows the statement page; the texts of the last-download field and of the note below it.
    void Zeige(std::string& letztes, std::string& hinweis)
    {
        m_sheet.reset(new CTestZvkSheet(NULL));
        m_sheet->m_pZahlungsVerkehr = &m_zv;
        m_sheet->AddPage(&m_sheet->m_pageKontoAuszug);
        m_sheet->Fuehre({[&](CTestZvkSheet& s) {
            letztes = WindowText(s.Control(IDC_ZVK_AUSZUG_LETZTES));
            hinweis = WindowText(s.Control(IDC_ZVK_AUSZUG_HINWEIS));
        }});
    }

    std::unique_ptr<CTestZvkSheet> m_sheet;
};

bool OhneZiffern(const std::string& text)
{
    return std::none_of(text.begin(), text.end(), [](char c) { return std::isdigit((unsigned char)c) != 0; });
}

} // namespace

TEST_F(KontoAuszugPageTest, TheLastDownloadIsTheSenderAccountsOwn)
{
    const char kErstmalig[] = "(Erstmaliges Abholen von Ausz\xFCgen)";
    const struct {
        std::vector<Konto> konten;
        const char* letztes; // NULL: the empty date
    } faelle[] = {
        {{{kAbsenderKonto, "3.11.2025"}}, "03.11.2025"},
        {{{"9999999", "1.1.2025"}, {kAbsenderKonto, "29.2.2024"}}, "29.02.2024"},
        {{{kAbsenderKonto, NULL}, {"9999999", "1.2.2024"}}, NULL},
        {{{"9999999", "1.2.2024"}}, NULL},
        {{}, NULL},
        {{{kAbsenderKonto, "31.12.1969"}}, NULL},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.letztes != NULL ? fall.letztes : "leer");
        ::DeleteFileA(DatenbankDatei().c_str());
        for (const Konto& konto : fall.konten)
            LegeAn(konto);
        std::string letztes, hinweis;
        Zeige(letztes, hinweis);
        if (fall.letztes != NULL) {
            EXPECT_EQ(fall.letztes, letztes);
            EXPECT_EQ("", hinweis);
        } else {
            EXPECT_TRUE(OhneZiffern(letztes)) << letztes;
            EXPECT_EQ(kErstmalig, hinweis);
        }
    }
}

// A bank name with "&" is shown as it is written: the page's bank statics and the sheet's status
// line take no "&" as an accelerator mark.
TEST_F(KontoAuszugPageTest, ABankNameWithAnAmpersandIsShownAsWritten)
{
    m_zv.m_strAbsBank = "Hauck & Aufh\xE4user";
    m_sheet.reset(new CTestZvkSheet(NULL));
    m_sheet->m_pZahlungsVerkehr = &m_zv;
    m_sheet->AddPage(&m_sheet->m_pageKontoAuszug);
    std::string bank;
    std::vector<std::pair<int, bool>> ohnePrefix;
    m_sheet->Fuehre({[&](CTestZvkSheet& s) {
        bank = WindowText(s.Control(IDC_ZVK_AUSZUG_BANK));
        for (int id : {IDC_ZVK_AUSZUG_BANK, IDC_ZVK_AUSZUG_BLZ, IDC_ZVK_AUSZUG_KONTO})
            ohnePrefix.push_back({id, (::GetWindowLongA(s.Control(id), GWL_STYLE) & SS_NOPREFIX) != 0});
        HWND status = ::GetDlgItem(s.m_hWnd, IDC_ZVK_STATUS);
        ohnePrefix.push_back({IDC_ZVK_STATUS, (::GetWindowLongA(status, GWL_STYLE) & SS_NOPREFIX) != 0});
    }});
    EXPECT_EQ("Hauck & Aufh\xE4user", bank);
    for (const auto& feld : ohnePrefix)
        EXPECT_TRUE(feld.second) << feld.first;
    EXPECT_EQ(4u, ohnePrefix.size());
}
