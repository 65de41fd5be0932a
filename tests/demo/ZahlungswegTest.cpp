// The sample host's payment road, run as a process of its own with a folder of the test's: the
// faulty order corrected through the bank dialog, the proposal printed on the file printer, the
// DTAUS file with every order and each order's final state.
#include <gtest/gtest.h>
#include <windows.h>
#include "TempDir.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

const DWORD kHoechstens = 110000;

// Runs DemoHost.exe with the arguments; its exit code, or STILL_ACTIVE when it did not end in time.
DWORD StarteHost(const std::string& argumente)
{
    std::string zeile = "DemoHost.exe " + argumente;
    STARTUPINFOA si = {sizeof si};
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessA(NULL, &zeile[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return ::GetLastError();
    DWORD code = STILL_ACTIVE;
    if (::WaitForSingleObject(pi.hProcess, kHoechstens) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(pi.hProcess, &code);
    else
        ::TerminateProcess(pi.hProcess, 1);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return code;
}

struct CSatz {
    std::string name;
    long blz;
    long long cent;
    bool operator==(const CSatz& o) const { return name == o.name && blz == o.blz && cent == o.cent; }
};

std::ostream& operator<<(std::ostream& out, const CSatz& s)
{
    return out << s.name << " " << s.blz << " " << s.cent;
}

std::string Feld(const std::string& satz, size_t position, size_t laenge)
{
    std::string text = satz.substr(position, laenge);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The payment records of a DTAUS file (umlauts in the DOS code page) (each 128-byte blocks long as its length field says).
std::vector<CSatz> ZahlungsSaetze(const std::string& dta)
{
    std::vector<CSatz> saetze;
    size_t position = 128;
    while (position + 256 <= dta.size() && dta[position + 4] == 'C') {
        const size_t laenge = std::atoi(dta.substr(position, 4).c_str());
        saetze.push_back({Feld(dta, position + 93, 27), std::atol(dta.substr(position + 13, 8).c_str()),
                          std::atoll(dta.substr(position + 79, 11).c_str())});
        position += (laenge + 127) / 128 * 128;
    }
    return saetze;
}

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::istringstream in(text);
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(zeile);
    }
    return zeilen;
}

} // namespace

TEST(Zahlungsweg, TheFaultyOrderIsCorrectedTheProposalPrintedAndEveryOrderPaidByDtaus)
{
    TempDir ordner;
    ASSERT_EQ(StarteHost("/zahlungsweg \"" + ordner.Path() + "\""), 0u);

    const std::string dta = ordner.Read("DTAUS1");
    ASSERT_GE(dta.size(), 4u * 128);
    EXPECT_EQ(dta.substr(4, 3), "AGK");
    EXPECT_EQ(ZahlungsSaetze(dta), (std::vector<CSatz>{{"B\x9A" "ROBEDARF SCHMITZ KG", 37050198, 124990},
                                                     {"STADTWERKE K\x99LN", 37050198, 31000},
                                                     {"DRUCKEREI WEI\xE1", 37040044, 45560},
                                                     {"FUHRPARK MEYER", 20050550, 89945},
                                                     {"KANZLEI BRANDT", 37040044, 62000}}));

    EXPECT_EQ(Zeilen(ordner.Read("Zustaende.txt")),
              (std::vector<std::string>{"B\xFCrobedarf Schmitz KG;37050198;4711008150;1.249,90;bezahlt",
                                        "Stadtwerke K\xF6ln;37050198;123456789;310,00;bezahlt",
                                        "Druckerei Wei\xDF;37040044;98765;455,60;bezahlt",
                                        "Fuhrpark Meyer;20050550;5566778;899,45;bezahlt",
                                        "Kanzlei Brandt;37040044;7700112;620,00;bezahlt"}));

    const std::string vorschlag = ordner.Read("Zahlungsvorschlag.ps");
    EXPECT_EQ(vorschlag.substr(0, 4), "%!PS");
    EXPECT_NE(vorschlag.find("Zahlungsvorschlagsliste"), std::string::npos);
    EXPECT_EQ(::GetFileAttributesA("FILE:"), INVALID_FILE_ATTRIBUTES);
}
