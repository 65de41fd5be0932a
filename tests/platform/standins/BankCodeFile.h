#pragma once
// The installed Bundesbank bank-code file, read by the tests on their own to check the lookup
// stand-in's answers: code (8 digits), flag ("1" a bank's own record), name (58), ... in
// ISO 8859-1.
#include <string>
#include <vector>

struct BankCodeRecord {
    long code;
    bool main;
    std::wstring name;
};

const std::vector<BankCodeRecord>& InstalledBankCodes();
// The bank's own records, in file order.
std::vector<BankCodeRecord> MainRecords();
