// Speed of the payment engine on realistic German EUR transfers: adding orders to a list,
// validating them, sorting by name and by amount, and writing the DTAUS file; measured
// against the limit, a plain buffered loop writing the same number of bytes.
//
//   tools/wine-run.sh build-release/bin/payment_bench.exe [orders ...]
//
// Without arguments it runs 1,000, 10,000, 100,000 and 1,000,000 orders.
#include "framework.h"
#include "engine/DtaDatei.h"
#include "engine/ZahlungsListe.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkCodes.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// One generated transfer: names and purposes of 15 to 27 characters, some umlauts, every
// fifth with a second name line and a second purpose line.
struct Eingabe {
    // Holds the first name, last name and firm suffix; snprintf cuts longer texts to 27 characters
    // plus the terminator.
    char name1[28];
    char name2[28];
    char verwendung1[28];
    char verwendung2[28];
    // Six to ten digits: up to five digits from 1 to 99999, then five zero-padded digits, so 1 and
    // 42 give "100042", which fits with its terminator.
    char konto[11];
    long blz;
    // Between 0.01 and 25000.00, in whole cents, because it comes from (1 + Naechste(2500000)) /
    // 100.
    double betrag;
};

// Deterministic generator with a fixed seed, so runs of the same size build the same orders and
// their times can be compared.
class Zufall {
public:
    explicit Zufall(unsigned long long start) : m_wert(start) {}
    unsigned Naechste(unsigned grenze)
    {
        // The multiply-add wraps modulo 2^64, since unsigned overflow is defined.
        m_wert = m_wert * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the bits from 33 up and reduces them modulo grenze; grenze must not be zero.
        return static_cast<unsigned>((m_wert >> 33) % grenze);
    }

private:
    unsigned long long m_wert;
};

// Twelve entries, matching the Naechste(12) calls in Erzeuge; adding names needs those bounds
// changed too.
const char* const VORNAMEN[] = {"Hans", "J\xFCrgen", "Erika", "Stefanie", "Bj\xF6rn", "Karl-Heinz", "Anna",
                                "Gr\xE9gory", "Martina", "Uwe", "S\xF6ren", "Ines"};
// The literal is split so the hex escape ends before the next letter; d and e are hex digits and
// would otherwise join the escape.
const char* const NACHNAMEN[] = {"M\xFCller", "Schmidt", "Wei\xDF", "Schr\xF6" "der", "Becker", "Hoffmann",
                                 "K\xF6nig", "Gro\xDFmann", "Zimmermann", "Bauer", "Fischer", "Lange"};
// Six entries, matching Naechste(6).
const char* const FIRMEN[] = {"GmbH", "KG", "e.K.", "AG", "GbR", "& S\xF6hne"};

// Each value depends on the order of the Naechste calls, so reordering or adding a call changes
// all later orders.
std::vector<Eingabe> Erzeuge(int anzahl)
{
    Zufall zufall(4711);
    std::vector<Eingabe> eingaben(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        Eingabe& e = eingaben[i];
        // Zeroing leaves name2 and verwendung2 as empty strings for the orders that get no second
        // line.
        memset(&e, 0, sizeof e);
        snprintf(e.name1, sizeof e.name1, "%s %s %s", VORNAMEN[zufall.Naechste(12)], NACHNAMEN[zufall.Naechste(12)],
                 FIRMEN[zufall.Naechste(6)]);
        snprintf(e.verwendung1, sizeof e.verwendung1, "Rechnung %u vom %02u.%02u.", 100000 + zufall.Naechste(900000),
                 1 + zufall.Naechste(28), 1 + zufall.Naechste(12));
        // Orders 0, 5, 10 and so on get second lines; of 1,000 orders, 200 do.
        if (i % 5 == 0) {
            snprintf(e.name2, sizeof e.name2, "z. Hd. %s %s", VORNAMEN[zufall.Naechste(12)],
                     NACHNAMEN[zufall.Naechste(12)]);
            snprintf(e.verwendung2, sizeof e.verwendung2, "Kundennummer %u", 10000 + zufall.Naechste(90000));
        }
        snprintf(e.konto, sizeof e.konto, "%u%05u", 1 + zufall.Naechste(99999), zufall.Naechste(100000));
        // Always eight digits, from 10000000 to 99999998.
        e.blz = 10000000 + static_cast<long>(zufall.Naechste(89999999));
        e.betrag = (1 + zufall.Naechste(2500000)) / 100.0;
    }
    return eingaben;
}

// The frequency is queried once and kept in the static; the absolute value has no meaning, only
// differences of two calls.
double Sekunden()
{
    static LARGE_INTEGER frequenz;
    if (frequenz.QuadPart == 0)
        QueryPerformanceFrequency(&frequenz);
    LARGE_INTEGER jetzt;
    QueryPerformanceCounter(&jetzt);
    return static_cast<double>(jetzt.QuadPart) / static_cast<double>(frequenz.QuadPart);
}

double Miss(const std::function<void()>& schritt)
{
    double start = Sekunden();
    schritt();
    return Sekunden() - start;
}

void Zeile(const char* schritt, double sekunden, int anzahl)
{
    // For example, 0.5 s for 10,000 orders prints 500.0 ms and 50.00 us per order.
    printf("  %-30s %10.1f ms %10.2f us/Auftrag\n", schritt, sekunden * 1000.0, sekunden * 1e6 / anzahl);
}

void Fuege(CZahlungsListe& liste, const std::vector<Eingabe>& eingaben)
{
    for (const Eingabe& e : eingaben) {
        CZahlungsSatz satz(ZA_DTA, LAND_DEUTSCHLAND);
        satz.SetSatz(e.name1, e.name2, e.konto, "Beispielbank", e.blz, e.betrag, BK_EUR, e.verwendung1,
                     e.verwendung2, "51000");
        liste.InsertZahlung(&satz);
    }
}

void Pruefe(CZahlungsListe& liste)
{
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;)
        liste.GetNextZahlung(pos)->CheckSatz();
}

void Sortiere(CZahlungsListe& liste, short sortierung)
{
    // The flag chooses the key, so it must be set before SortList.
    liste.SetSortFlag(sortierung);
    liste.SortList();
}

bool SchreibeDtaus(const CZahlungsListe& liste, const CString& verzeichnis)
{
    CDtaDatei datei;
    // The writer's calls report success as 1; any other value ends the run.
    if (datei.Open(verzeichnis, 0) != 1)
        return false;
    datei.SetWaehrung(BK_EUR);
    if (datei.WriteASatz("Firma Muster GmbH", "1234567", 37050198) != 1)
        return false;
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        // Orders that are not ready to pay are skipped; the short-circuit keeps WriteCSatz from
        // being called for them.
        if (satz->ReadyToPay() && datei.WriteCSatz(DtaAuftragAus(*satz), satz->m_strTextKey) != 1)
            return false;
    }
    return datei.WriteESatz() == 1 && datei.Close(NULL) == 1;
}

// The limit: the same number of bytes, 128-byte records copied into a 64 KiB buffer that is
// written whenever it is full.
bool SchreibeGrenze(const CString& pfad, ULONGLONG bytes)
{
    HANDLE datei = ::CreateFileA(pfad, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (datei == INVALID_HANDLE_VALUE)
        return false;
    char satz[128];
    memset(satz, '0', sizeof satz);
    // Holds 512 records of 128 bytes.
    std::vector<char> puffer(64 * 1024);
    size_t gefuellt = 0;
    bool ok = true;
    for (ULONGLONG geschrieben = 0; ok && geschrieben < bytes; geschrieben += sizeof satz) {
        // The last record may be partial: 300 bytes are copied as 128, 128 and 44.
        size_t laenge = static_cast<size_t>(bytes - geschrieben < sizeof satz ? bytes - geschrieben : sizeof satz);
        memcpy(puffer.data() + gefuellt, satz, laenge);
        gefuellt += laenge;
        // Writes when the next whole record would not fit or all bytes are copied; after the 512th
        // record gefuellt is 65536, and 65536 + 128 exceeds the buffer.
        if (gefuellt + sizeof satz > puffer.size() || geschrieben + laenge >= bytes) {
            DWORD n = 0;
            // A short write counts as a failure, as does a failed call.
            ok = ::WriteFile(datei, puffer.data(), static_cast<DWORD>(gefuellt), &n, NULL) && n == gefuellt;
            gefuellt = 0;
        }
    }
    return ::CloseHandle(datei) && ok;
}

// Returns 0 when the attributes cannot be read; Lauf treats 0 as a failed run.
ULONGLONG Dateigroesse(const CString& pfad)
{
    WIN32_FILE_ATTRIBUTE_DATA daten;
    if (!::GetFileAttributesExA(pfad, GetFileExInfoStandard, &daten))
        return 0;
    return (static_cast<ULONGLONG>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
}

bool Lauf(int anzahl, const CString& verzeichnis)
{
    printf("\n%d Auftr\xE4ge:\n", anzahl);
    std::vector<Eingabe> eingaben = Erzeuge(anzahl);
    CZahlungsListe liste(ZA_DTA);
    // The steps work on the same list in this order, so validation and both sorts see all inserted
    // orders, and the amount sort starts from the name order.
    double hinzufuegen = Miss([&] { Fuege(liste, eingaben); });
    double pruefen = Miss([&] { Pruefe(liste); });
    double nachName = Miss([&] { Sortiere(liste, ZVK_SORT_NAME); });
    double nachBetrag = Miss([&] { Sortiere(liste, ZVK_SORT_BETRAG); });
    bool geschrieben = true;
    double schreiben = Miss([&] { geschrieben = SchreibeDtaus(liste, verzeichnis); });
    CString dtaus = verzeichnis + "\\DTAUS1";
    // The limit writes exactly as many bytes as the DTAUS file has, so both rates describe the
    // same amount of data.
    ULONGLONG bytes = Dateigroesse(dtaus);
    CString grenzDatei = verzeichnis + "\\GRENZE";
    bool grenzeOk = true;
    double grenze = Miss([&] { grenzeOk = SchreibeGrenze(grenzDatei, bytes); });
    ::DeleteFileA(dtaus);
    ::DeleteFileA(grenzDatei);
    // Checked after both files are deleted, so a failed run leaves none behind; the count
    // comparison also catches orders the list did not take.
    if (!geschrieben || !grenzeOk || bytes == 0 || liste.GetCount() != anzahl) {
        printf("  Fehler: DTAUS-Datei oder Grenzdatei nicht geschrieben\n");
        return false;
    }

    Zeile("Hinzuf\xFCgen", hinzufuegen, anzahl);
    Zeile("Alle pr\xFC" "fen", pruefen, anzahl);
    Zeile("Sortieren nach Name", nachName, anzahl);
    Zeile("Sortieren nach Betrag", nachBetrag, anzahl);
    Zeile("DTAUS schreiben", schreiben, anzahl);
    Zeile("Grenze (gepufferte Schleife)", grenze, anzahl);
    printf("  DTAUS-Datei %.1f MB, %.0f MB/s; Grenze %.0f MB/s\n", bytes / 1e6, bytes / 1e6 / schreiben,
           bytes / 1e6 / grenze);
    // 1.00 means writing DTAUS is as fast as the plain buffered loop.
    printf("  Verh\xE4ltnis DTAUS schreiben / Grenze:                %6.2f\n", schreiben / grenze);
    printf("  Verh\xE4ltnis Hinzuf\xFCgen+Pr\xFC" "fen+Schreiben / Grenze: %6.2f\n",
           (hinzufuegen + pruefen + schreiben) / grenze);
    return true;
}

}

int main(int argc, char** argv)
{
    std::vector<int> groessen;
    // atoi gives 0 for text that is not a number; such sizes are counted as failures below.
    for (int i = 1; i < argc; ++i)
        groessen.push_back(atoi(argv[i]));
    if (groessen.empty())
        groessen = {1000, 10000, 100000, 1000000};

    char temp[MAX_PATH] = "";
    ::GetTempPathA(sizeof temp, temp);
    // GetTempPathA returns the path with a trailing backslash, so this names a subdirectory of the
    // temp folder.
    CString verzeichnis = CString(temp) + "QvPaymentBench";
    ::CreateDirectoryA(verzeichnis, NULL);
    // Files a broken-off run left behind: the writer would ask whether to overwrite them.
    ::DeleteFileA(verzeichnis + "\\DTAUS1");
    ::DeleteFileA(verzeichnis + "\\GRENZE");
    printf("Zahlungsverkehr: Geschwindigkeit (Verzeichnis %s)\n", (const char*)verzeichnis);
    bool ok = true;
    for (int anzahl : groessen)
        ok = anzahl > 0 && Lauf(anzahl, verzeichnis) && ok;
    ::RemoveDirectoryA(verzeichnis);
    // Exit code 1 when any size failed.
    return ok ? 0 : 1;
}
