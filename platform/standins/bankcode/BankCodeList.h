#pragma once
// The bank-code list behind the lookup stand-in: the Bundesbank's bank-code file, copied at build
// time next to the stand-in DLL as "Bankleitzahlen.txt" (fixed-width records in ISO 8859-1:
// code 8, flag 1, name 58, postcode 5, place 35, short name 27, PAN 5, BIC 11, check method 2,
// ...). Flag "1" marks a bank's own record, "2" a further branch under the same code.
#include <string>
#include <vector>

struct BankCodeEntry {
    long code = 0;
    bool main = false;
    std::wstring name;
    std::wstring shortName;
    std::wstring bic;
};

class BankCodeList {
public:
    // The list of the file next to the module, read on first use; throws std::runtime_error
    // (German text) when the file is missing or holds no record.
    static const BankCodeList& Instance();
    // Reads the records of a file's bytes.
    explicit BankCodeList(const std::string& bytes);

    // The bank's own record of a code (the first record of the code when none is marked); NULL
    // when the code is unknown.
    const BankCodeEntry* Find(long code) const;
    // The code of the first bank's own record whose name equals the text, blanks around it and
    // case ignored; 0 when there is none.
    long CodeOf(const std::wstring& name) const;
    size_t Size() const { return m_entries.size(); }

private:
    std::vector<BankCodeEntry> m_entries;
};
