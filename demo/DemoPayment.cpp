// Step 5: a list of payment orders, their validation, and a DTAUS file of the ready ones,
// read back record by record.
#include "DemoApp.h"
#include "DemoOrders.h"
#include "engine/DtaDatei.h"
#include "engine/ZahlungsListe.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkCodes.h"
#include "engine/ZvkFehler.h"
#include "foundation/util/wtools.h"

#include <cstdio>
#include <cstdlib>

namespace {
void FillList(CZahlungsListe& list)
{
    for (const DemoOrder& order : kDemoOrders) {
        CZahlungsSatz satz(ZA_DTA, LAND_DEUTSCHLAND);
        satz.SetSatz(order.name, "", order.konto, "Beispielbank", order.blz, order.betrag, BK_EUR, order.zweck, "",
                     "51000");
        short code = satz.CheckSatz();
        CString verdict = code == 0 ? CString("in Ordnung") : ZvkFehlerText(code, LAND_DEUTSCHLAND);
        verdict.Trim();
        printf("  %-24s %12s EUR  %s\n", order.name, (const char*)FormatBetrag(order.betrag, 2),
               (const char*)verdict);
        list.InsertZahlung(&satz);
    }
}

// Writes header, one record per ready order with an amount, and trailer.
bool WriteDtaus(const CZahlungsListe& list, const CString& directory)
{
    CDtaDatei file;
    file.SetWaehrung(BK_EUR);
    if (file.Open(directory, 0) != 1 || file.WriteASatz("Firma Muster GmbH", "1234567", 37050198) != 1)
        return false;
    POSITION pos = list.GetHeadPosition();
    while (pos) {
        CZahlungsSatz* satz = list.GetNextZahlung(pos);
        if (satz->m_nFehler == 0 && satz->GetBetrag() != 0 && file.WriteCSatz(DtaAuftragAus(*satz), "51000") != 1)
            return false;
    }
    DtaBegleitzettel zettel = {};
    if (file.WriteESatz() != 1 || file.Close(&zettel) != 1)
        return false;
    printf("  Datei %s: %ld Zahlungen, Summe %s EUR (Begleitzettel: %s Cent)\n", (const char*)file.GetPath(),
           zettel.lAnzahl, (const char*)WinDoubleText("%.2f", _atoi64(zettel.szSummeEUR) / 100.0), zettel.szSummeEUR);
    return true;
}

long long Field(const CString& record, int position, int length)
{
    return _atoi64(record.Mid(position, length));
}

// Reads the file as a bank would: the trailer's count and sums must match the payment records.
bool CheckDtaus(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    CString bytes;
    UINT length = static_cast<UINT>(file.GetLength());
    file.Read(bytes.GetBufferSetLength(length), length);
    bytes.ReleaseBuffer(length);
    long long count = 0, euro = 0, konto = 0, blz = 0;
    int position = 128;
    while (position + 256 <= bytes.GetLength() && bytes[position + 4] == 'C') {
        CString record = bytes.Mid(position, 128);
        int extensions = static_cast<int>(Field(bytes.Mid(position + 128, 128), 57, 2));
        blz += Field(record, 13, 8);
        konto += Field(record, 21, 10);
        euro += Field(record, 79, 11);
        ++count;
        position += 128 * (2 + (extensions > 2 ? (extensions - 2 + 3) / 4 : 0));
    }
    CString trailer = bytes.Mid(position, 128);
    bool ok = trailer.Left(5) == "0128E" && Field(trailer, 10, 7) == count && Field(trailer, 30, 17) == konto &&
              Field(trailer, 47, 17) == blz && Field(trailer, 64, 13) == euro;
    printf("  Nachsatz gepr\xFC" "ft:      %lld Zahlungen, %s EUR (Feld: %lld Cent) - %s\n", count,
           (const char*)WinDoubleText("%.2f", euro / 100.0), euro,
           ok ? "stimmt mit den Zahlungss\xE4tzen \xFC" "berein" : "FEHLER");
    return ok;
}
}

bool DemoPayment()
{
    printf("\nZahlungsverkehr:\n");
    CZahlungsListe list(ZA_DTA);
    list.SetAbsenderBankVerb("Firma Muster GmbH", "1234567", 37050198, "Beispielbank", "", "");
    FillList(list);

    char temp[MAX_PATH] = {};
    ::GetTempPathA(sizeof temp, temp);
    CString directory = CString(temp) + "QvBeispielDTAUS";
    ::CreateDirectoryA(directory, NULL);
    ::DeleteFileA(directory + "\\DTAUS1");
    return WriteDtaus(list, directory) && CheckDtaus(directory + "\\DTAUS1");
}
