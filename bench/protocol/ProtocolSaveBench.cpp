// Time of saving the result protocol of an online run as HTML and as text, for runs of growing
// size of numbered transfers (direct debits, transfers and EU transfers mixed), measured against
// the goal of 2 s for 10,000 transactions per file in a Release build. The document is read once
// beforehand, as the open dialog has read it for its grid.
//
//   tools/wine-run.sh build-release/bin/protocol_bench.exe [transactions ...]
//
// Without arguments it runs 1,000, 3,500 and 10,000 transactions.
#include "framework.h"
#include "wizard/protocol/ZvkProtocolDlg.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class CBenchApp : public CWinApp {
public:
    CBenchApp() : CWinApp("Benchbuchhaltung") {}
};

CBenchApp theApp;

const double kZielSekunden = 2.0;

double Sekunden()
{
    static LARGE_INTEGER frequenz;
    if (frequenz.QuadPart == 0)
        ::QueryPerformanceFrequency(&frequenz);
    LARGE_INTEGER jetzt;
    ::QueryPerformanceCounter(&jetzt);
    return static_cast<double>(jetzt.QuadPart) / static_cast<double>(frequenz.QuadPart);
}

// A result document of n transactions: every seventh an EU transfer, every fifth a direct
// debit, the others transfers; every tenth rejected, the others accepted.
std::wstring Ergebnis(int anzahl)
{
    const char* const schluessel[] = {"51", "51", "51", "51", "5", "51", "13"};
    std::string xml = "<TRANSACTIONS>";
    char transaktion[1024];
    for (int i = 0; i < anzahl; ++i) {
        snprintf(transaktion, sizeof transaktion,
                 "<TRANSACTION><SENDER><ADDRESS><NAME>Muster GmbH</NAME></ADDRESS><ACCOUNT><ACCOUNTID>1234567"
                 "</ACCOUNTID><FI NAME='Testbank'>37040044</FI></ACCOUNT></SENDER><STATE_OF_EXECUTION>%s"
                 "</STATE_OF_EXECUTION><RECEIVER><ADDRESS><NAME>Empf\xC3\xA4nger %d</NAME></ADDRESS><ACCOUNT>"
                 "<ACCOUNTID>%d</ACCOUNTID><FI NAME='Sparkasse'>50050050</FI><IBAN>DE02120300000000202051</IBAN>"
                 "<BIC>BYLADEM1001</BIC></ACCOUNT></RECEIVER><AMOUNT><VALUE PREFIX='+' CURRENCY='EUR'>%d.%02d"
                 "</VALUE></AMOUNT><DATE_EXECUTED><DATE DAY='3' MONTH='4' YEAR='2026'/></DATE_EXECUTED><PURPOSE>"
                 "<TEXT>Rechnung %d</TEXT><TEXT>Kunde %d</TEXT></PURPOSE><TRANSACTION_KEY>%s</TRANSACTION_KEY>"
                 "</TRANSACTION>",
                 i % 10 == 9 ? "-10" : "10", i, 100000 + i, 1 + i % 5000, i % 100, 4711 + i, i % 97,
                 schluessel[i % 7]);
        xml += transaktion;
    }
    xml += "</TRANSACTIONS>";
    std::wstring breit(xml.size(), L'\0');
    breit.resize(::MultiByteToWideChar(CP_UTF8, 0, xml.c_str(), (int)xml.size(), &breit[0], (int)breit.size()));
    return breit;
}

// Saves the protocol into the file and prints the time; false when it was not saved or took
// longer than the goal (which counts only from 10,000 transactions on).
bool Miss(CZvkProtocolDlg& dialog, const CString& pfad, int anzahl)
{
    double start = Sekunden();
    bool gespeichert = dialog.SpeichereUnter(pfad);
    double dauer = Sekunden() - start;
    WIN32_FILE_ATTRIBUTE_DATA daten = {};
    ::GetFileAttributesExA(pfad, GetFileExInfoStandard, &daten);
    bool imZiel = anzahl < 10000 || dauer <= kZielSekunden;
    printf("  %-14s %10.1f ms %8.1f us/Transaktion %8.1f KB%s\n", (const char*)pfad.Mid(pfad.ReverseFind('\\') + 1),
           dauer * 1000.0, dauer * 1e6 / anzahl, daten.nFileSizeLow / 1024.0,
           !gespeichert ? "  nicht gespeichert" : imZiel ? "" : "  ueber dem Ziel");
    ::DeleteFileA(pfad);
    return gespeichert && imZiel;
}

bool Lauf(int anzahl, const CString& verzeichnis)
{
    printf("\n%d Transaktionen:\n", anzahl);
    CZvkProtocolDlg dialog;
    dialog.m_bstrErgebnis = _bstr_t(Ergebnis(anzahl).c_str());
    // The dialog reads its document once, when it opens and fills its grid; saves reuse it.
    double start = Sekunden();
    bool geladen = dialog.Dokument() != NULL;
    printf("  %-14s %10.1f ms (beim \xD6" "ffnen des Dialogs)\n", "Laden", (Sekunden() - start) * 1000.0);
    if (!geladen)
        return false;
    bool html = Miss(dialog, verzeichnis + "\\Protokoll.htm", anzahl);
    bool text = Miss(dialog, verzeichnis + "\\Protokoll.txt", anzahl);
    return html && text;
}

} // namespace

int main(int argc, char** argv)
{
    char befehlszeile[] = "";
    if (!AfxWinInit(::GetModuleHandleA(NULL), NULL, befehlszeile, SW_HIDE))
        return 2;
    ::CoInitialize(NULL);
    std::vector<int> groessen;
    for (int i = 1; i < argc; ++i)
        groessen.push_back(atoi(argv[i]));
    if (groessen.empty())
        groessen = {1000, 3500, 10000};
    char temp[MAX_PATH] = "";
    ::GetTempPathA(sizeof temp, temp);
    CString verzeichnis = CString(temp) + "QvProtocolBench";
    ::CreateDirectoryA(verzeichnis, NULL);
    printf("Ergebnisprotokoll speichern (Ziel: %.0f s je Datei bei 10.000 Transaktionen)\n", kZielSekunden);
    bool ok = true;
    for (int anzahl : groessen)
        ok = anzahl > 0 && Lauf(anzahl, verzeichnis) && ok;
    ::RemoveDirectoryA(verzeichnis);
    ::CoUninitialize();
    return ok ? 0 : 1;
}
