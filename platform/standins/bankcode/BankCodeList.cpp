/*
 * Parses fixed-width bank-code records into entries and answers lookups by code or by name. The
 * constructor keeps only lines that are long enough to hold every field used and that start with
 * an eight-digit code. Instance builds the one shared list from the file next to the module. Find
 * and CodeOf scan the entries linearly, and both favour records flagged as a bank's own.
 */
#include "BankCodeList.h"
#include "StandinRecord.h"
#include "StandinServer.h"

#include <windows.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

const char kFileName[] = "Bankleitzahlen.txt";
const UINT kLatin1 = 28591;

// Record layout: offset and width of each field used.
const size_t kCodeWidth = 8, kFlagAt = 8, kNameAt = 9, kNameWidth = 58, kShortAt = 107, kShortWidth = 27, kBicAt = 139, kBicWidth = 11;
// The BIC is the last field read, so shorter lines are skipped before any substr can run past the
// end.
const size_t kMinimumLength = kBicAt + kBicWidth;

std::wstring Trimmed(const std::wstring& text)
{
    size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return std::wstring();
    // For example, "  Bank  " gives first 2 and last 5, so substr(2, 4) is "Bank"; an all-blank
    // text yields an empty string.
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

std::wstring Field(const std::string& line, size_t at, size_t width)
{
    std::string bytes = line.substr(at, width);
    // The first call only measures the wide length; the second converts into the buffer of that
    // size.
    std::wstring text(MultiByteToWideChar(kLatin1, 0, bytes.data(), (int)bytes.size(), NULL, 0), L'\0');
    MultiByteToWideChar(kLatin1, 0, bytes.data(), (int)bytes.size(), &text[0], (int)text.size());
    return Trimmed(text);
}

bool Digits(const std::string& text)
{
    return text.find_first_not_of("0123456789") == std::string::npos;
}

std::string ModuleFolder()
{
    std::string path = StandinModulePath();
    // Keeps the trailing backslash. With none, npos + 1 is 0 and the folder is empty.
    return path.substr(0, path.rfind('\\') + 1);
}

bool SameName(const std::wstring& a, const std::wstring& b)
{
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), (int)a.size(), b.data(), (int)b.size()) ==
           CSTR_EQUAL;
}

} // namespace

BankCodeList::BankCodeList(const std::string& bytes)
{
    for (const std::string& line : StandinLines(bytes)) {
        if (line.size() < kMinimumLength || !Digits(line.substr(0, kCodeWidth)))
            continue;
        BankCodeEntry entry;
        entry.code = atol(line.substr(0, kCodeWidth).c_str());
        entry.main = line[kFlagAt] == '1';
        entry.name = Field(line, kNameAt, kNameWidth);
        entry.shortName = Field(line, kShortAt, kShortWidth);
        entry.bic = Field(line, kBicAt, kBicWidth);
        m_entries.push_back(entry);
    }
}

const BankCodeList& BankCodeList::Instance()
{
    // A throw leaves the static uninitialised, so the next call tries to read the file again.
    static const BankCodeList list = [] {
        std::string path = ModuleFolder() + kFileName;
        std::ifstream file(path, std::ios::binary);
        BankCodeList read((std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())));
        if (read.Size() == 0)
            throw std::runtime_error("Die Bankleitzahlendatei " + path + " fehlt oder ist leer.");
        return read;
    }();
    return list;
}

const BankCodeEntry* BankCodeList::Find(long code) const
{
    const BankCodeEntry* first = NULL;
    // A branch record of the code is only a fallback: a later own record of the same code still
    // wins.
    for (const BankCodeEntry& entry : m_entries) {
        if (entry.code != code)
            continue;
        if (entry.main)
            return &entry;
        if (first == NULL)
            first = &entry;
    }
    return first;
}

long BankCodeList::CodeOf(const std::wstring& name) const
{
    std::wstring wanted = Trimmed(name);
    if (wanted.empty())
        return 0;
    for (const BankCodeEntry& entry : m_entries)
        if (entry.main && SameName(entry.name, wanted))
            return entry.code;
    return 0;
}
