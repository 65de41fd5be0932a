#include "BankCodeFile.h"
#include "InstalledBankCodeFile.h"

#include <windows.h>
#include <cstdio>
#include <cstdlib>

namespace {

std::wstring Latin1(const std::string& bytes)
{
    std::string text = bytes.substr(0, bytes.find_last_not_of(' ') + 1);
    std::wstring wide(MultiByteToWideChar(28591, 0, text.data(), (int)text.size(), NULL, 0), L'\0');
    MultiByteToWideChar(28591, 0, text.data(), (int)text.size(), &wide[0], (int)wide.size());
    return wide;
}

std::vector<BankCodeRecord> ReadFile()
{
    std::vector<BankCodeRecord> records;
    FILE* file = fopen(QV_BANKCODE_FILE, "rb");
    if (file == NULL)
        return records;
    char line[512];
    while (fgets(line, sizeof(line), file) != NULL) {
        std::string text(line);
        if (text.size() < 150)
            continue;
        records.push_back(BankCodeRecord{atol(text.substr(0, 8).c_str()), text[8] == '1', Latin1(text.substr(9, 58))});
    }
    fclose(file);
    return records;
}

} // namespace

const std::vector<BankCodeRecord>& InstalledBankCodes()
{
    static const std::vector<BankCodeRecord> records = ReadFile();
    return records;
}

std::vector<BankCodeRecord> MainRecords()
{
    std::vector<BankCodeRecord> main;
    for (const BankCodeRecord& record : InstalledBankCodes())
        if (record.main)
            main.push_back(record);
    return main;
}
