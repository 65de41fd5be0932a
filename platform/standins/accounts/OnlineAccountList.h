#pragma once
// The online accounts of the installation, shared by the transaction processing (which lists
// them) and the account manager (which adds the accounts whose contact it sets up): the file
// "OnlineKonten.txt" in the installation's folder (HKLM "SOFTWARE\QUORVEL\Tessel", value
// "TSL32DIR"), one account a line as bank code, tab, account number (ANSI code page).
#include <string>
#include <vector>

struct OnlineAccount {
    std::wstring bankCode;
    std::wstring number;
};

// The accounts of the file (none when it does not exist yet); throws std::runtime_error (German
// text) when the installation's folder is not set.
std::vector<OnlineAccount> ReadOnlineAccounts();
// Adds an account unless it is listed already.
void AddOnlineAccount(const OnlineAccount& account);
// The accounts document: <ACCOUNTS> with one ACCOUNT (ACCOUNTID, FI) per account.
std::wstring OnlineAccountsDocument(const std::vector<OnlineAccount>& accounts);
