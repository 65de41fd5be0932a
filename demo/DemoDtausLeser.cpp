// Reads a DTAUS file back as a bank would: the header, each payment record with its receiver,
// bank code, account, amount and purpose, and the trailer's count and sums compared with them.
#include "DemoDtausLeser.h"
#include "engine/ZvkBetrag.h"

#include <cstdio>
#include <cstdlib>

namespace {

// DTAUS is written in blocks of 128 bytes. The header A and the trailer E take one block each, and
// a payment record C takes as many blocks as its length needs.
const int kBlock = 128;

// A text field; DTAUS keeps umlauts in the DOS code page.
CString Text(const CString& satz, int position, int laenge)
{
    // Mid clips at the end of the string, so a short record yields a shorter field. The code page
    // conversion works in place at the same length.
    CString text = satz.Mid(position, laenge);
    text.TrimRight();
    ::OemToCharBuffA(text.GetBuffer(), text.GetBuffer(), text.GetLength());
    text.ReleaseBuffer();
    return text;
}

long long Zahl(const CString& satz, int position, int laenge)
{
    // _atoi64 stops at the first non-digit, so a blank field reads as 0.
    return _atoi64(satz.Mid(position, laenge));
}

bool LiesDatei(const CString& pfad, CString& bytes)
{
    CFile datei;
    if (!datei.Open(pfad, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    const ULONGLONG laenge = datei.GetLength();
    // Files over 16 MiB are refused, which also keeps the length within UINT.
    if (laenge > 16 * 1024 * 1024)
        return false;
    const UINT n = static_cast<UINT>(laenge);
    datei.Read(bytes.GetBufferSetLength(n), n);
    bytes.ReleaseBuffer(n);
    return true;
}

} // namespace

bool DemoLiesDtaus(const CString& pfad, std::vector<DemoDtausSatz>& saetze)
{
    saetze.clear();
    CString bytes;
    // There must be at least a header and one more block. Byte 4, after the four-digit record
    // length, holds the record type.
    if (!LiesDatei(pfad, bytes) || bytes.GetLength() < 2 * kBlock || bytes.Mid(4, 1) != "A") {
        printf("    %s: keine DTAUS-Datei\n", (const char*)pfad);
        return false;
    }
    printf("    Datensatz A: %s, Absender %s, BLZ %lld\n", Text(bytes, 5, 2) == "GK" ? "Gutschriften" : "Lastschriften",
           (const char*)Text(bytes, 23, 27), Zahl(bytes, 7, 8));
    long long cent = 0, konten = 0, blzSumme = 0;
    int position = kBlock;
    // Each record must leave room for a trailer block after it; the loop ends at the first block
    // that is not a C record.
    while (position + 2 * kBlock <= bytes.GetLength() && bytes[position + 4] == 'C') {
        const int laenge = static_cast<int>(Zahl(bytes, position, 4));
        // For example, a length of 187 gives (187 + 127) / 128 = 2 blocks, so the next record
        // starts 256 bytes later. 187 is the shortest length accepted.
        const int bloecke = (laenge + kBlock - 1) / kBlock;
        if (laenge < 187 || position + bloecke * kBlock > bytes.GetLength())
            break;
        DemoDtausSatz satz;
        satz.name = Text(bytes, position + 93, 27);
        satz.blz = static_cast<long>(Zahl(bytes, position + 13, 8));
        satz.konto = Zahl(bytes, position + 21, 10);
        satz.cent = Zahl(bytes, position + 79, 11);
        // The purpose lies in the record's second block, at offset 27.
        satz.zweck = Text(bytes, position + kBlock + 27, 27);
        saetze.push_back(satz);
        printf("    Datensatz C %u: %-27s BLZ %08ld Konto %010lld %10s EUR \"%s\"\n", (unsigned)saetze.size(),
               (const char*)satz.name, satz.blz, satz.konto, (const char*)FormatBetrag(satz.cent / 100.0, 2),
               (const char*)satz.zweck);
        cent += satz.cent;
        konten += satz.konto;
        blzSumme += satz.blz;
        position += bloecke * kBlock;
    }
    const CString nachsatz = bytes.Mid(position, kBlock);
    // The trailer must be of type E and match in four fields: the count at offset 10, the account
    // sum at 30, the bank code sum at 47 and the cent sum at 64. For example, payments of 125000
    // and 8640 cents require 133640 in the cent sum.
    const bool stimmt = nachsatz.Mid(4, 1) == "E" && Zahl(nachsatz, 10, 7) == (long long)saetze.size() &&
                        Zahl(nachsatz, 30, 17) == konten && Zahl(nachsatz, 47, 17) == blzSumme &&
                        Zahl(nachsatz, 64, 13) == cent;
    printf("    Datensatz E: %u Zahlungen, %s EUR - %s\n", (unsigned)saetze.size(), (const char*)FormatBetrag(cent / 100.0, 2),
           stimmt ? "Summen stimmen" : "Summen stimmen NICHT");
    return stimmt;
}
