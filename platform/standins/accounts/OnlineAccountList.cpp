/*
 * Reads and appends the online account list and renders accounts as a small XML document. The file
 * path is resolved from the registry on each read and each add, so a missing folder value throws
 * every time.
 */
#include "OnlineAccountList.h"
#include "StandinRecord.h"

#include <windows.h>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

const char kInstallationKey[] = "SOFTWARE\\QUORVEL\\Tessel";

std::string ListFile()
{
    char folder[MAX_PATH] = "";
    DWORD size = sizeof(folder);
    // Only string values are accepted, and an empty folder counts as missing.
    if (RegGetValueA(HKEY_LOCAL_MACHINE, kInstallationKey, "TSL32DIR", RRF_RT_REG_SZ, NULL, folder, &size) !=
            ERROR_SUCCESS ||
        folder[0] == '\0')
        throw std::runtime_error("Das Onlinemodul ist nicht eingerichtet (TSL32DIR fehlt).");
    std::string path(folder);
    // A separator is added only when missing, so "C:\X" and "C:\X\" name the same file.
    if (path.back() != '\\' && path.back() != '/')
        path += '\\';
    return path + "OnlineKonten.txt";
}

std::wstring Escaped(const std::wstring& text)
{
    std::wstring result;
    for (wchar_t c : text) {
        switch (c) {
        case L'&': result += L"&amp;"; break;
        case L'<': result += L"&lt;"; break;
        case L'>': result += L"&gt;"; break;
        case L'"': result += L"&quot;"; break;
        case L'\'': result += L"&apos;"; break;
        default: result += c;
        }
    }
    return result;
}

} // namespace

std::vector<OnlineAccount> ReadOnlineAccounts()
{
    // A file that does not exist leaves the stream failed and the text empty, which yields an
    // empty list, not an error.
    std::ifstream file(ListFile(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<OnlineAccount> accounts;
    for (const std::string& line : StandinLines(bytes)) {
        // Lines without a tab are skipped; only the first tab splits, so any later tabs stay in
        // the account number.
        size_t tab = line.find('\t');
        if (tab != std::string::npos)
            accounts.push_back(OnlineAccount{StandinWide(line.substr(0, tab)), StandinWide(line.substr(tab + 1))});
    }
    return accounts;
}

void AddOnlineAccount(const OnlineAccount& account)
{
    // Both fields must match exactly, case included, for the add to be skipped.
    for (const OnlineAccount& listed : ReadOnlineAccounts())
        if (listed.bankCode == account.bankCode && listed.number == account.number)
            return;
    std::ofstream file(ListFile(), std::ios::binary | std::ios::app);
    file << StandinAnsi(account.bankCode) << '\t' << StandinAnsi(account.number) << "\r\n";
    // Checked after the write, so a failed open and a failed write both end in the exception.
    if (!file)
        throw std::runtime_error("Die Liste der Onlinekonten kann nicht geschrieben werden.");
}

std::wstring OnlineAccountsDocument(const std::vector<OnlineAccount>& accounts)
{
    std::wstring document = L"<ACCOUNTS>";
    for (const OnlineAccount& account : accounts)
        document += L"<ACCOUNT><ACCOUNTID>" + Escaped(account.number) + L"</ACCOUNTID><FI>" +
                    Escaped(account.bankCode) + L"</FI></ACCOUNT>";
    return document + L"</ACCOUNTS>";
}
