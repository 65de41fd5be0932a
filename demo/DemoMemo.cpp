// A memo for a record: the host keeps its notes in a folder of its own. A new record's note is
// written under number 0 and renamed once the record has its number; the note is then edited
// in the memo dialog. Unless the host runs interactively, the dialog adds a line, saves and
// closes by itself.
#include "DemoApp.h"
#include "controls/memo/Memo.h"
#include "controls/memo/MemoIds.h"

#include <cstdio>
#include <string>

namespace {
const long kRecord = 4711;
const char kAddition[] = "\r\nR\xFC" "ckruf zugesagt.";

std::string MemoFolder()
{
    char temp[MAX_PATH] = "";
    ::GetTempPathA(sizeof temp, temp);
    std::string folder = std::string(temp) + "QvBeispielNotizen\\";
    ::CreateDirectoryA(folder.c_str(), NULL);
    return folder;
}

bool WriteNote(const std::string& path, const std::string& text)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (f == NULL)
        return false;
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    return true;
}

std::string ReadNote(const std::string& path)
{
    std::string text;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == NULL)
        return text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    fclose(f);
    return text;
}

// The new record's note, given the record's number.
bool PrepareNote(const std::string& folder)
{
    ::DeleteFileA((folder + (const char*)MemoFileName(kRecord)).c_str());
    return WriteNote(folder + (const char*)MemoFileName(0),
                     "Kunde bittet um R\xFC" "ckruf wegen der Lastschrift vom 3. M\xE4rz.\r\n"
                     "Ansprechpartnerin: Frau B\xF6" "hm, Buchhaltung.") &&
           ChangeMemoFile(kRecord, folder.c_str()) == 0;
}

// Adds a line at the end of the note in the shown memo dialog, saves it and closes.
void CALLBACK EditByItself(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    HWND dialog = ::GetActiveWindow();
    HWND memo = ::GetDlgItem(dialog, IDC_QV_MEMO_EDIT);
    if (memo == NULL)
        return;
    ::SendMessageA(memo, EM_SETSEL, ::GetWindowTextLengthA(memo), ::GetWindowTextLengthA(memo));
    ::SendMessageA(memo, EM_REPLACESEL, TRUE, (LPARAM)kAddition);
    ::SendMessageA(::GetDlgItem(dialog, IDC_QV_MEMO_SAVE), BM_CLICK, 0, 0);
    ::PostMessageA(::GetDlgItem(dialog, IDC_QV_MEMO_CLOSE), BM_CLICK, 0, 0);
}
} // namespace

void DemoMemoPicture()
{
    std::string folder = MemoFolder();
    PrepareNote(folder);
    EditMemo(kRecord, folder.c_str(), "Notiz zu Kunde 4711");
}

bool DemoMemo(bool interactive)
{
    printf("\nNotiz zum Datensatz:\n");
    std::string folder = MemoFolder();
    if (!PrepareNote(folder)) {
        printf("  Die Notiz des neuen Datensatzes konnte nicht angelegt werden.\n");
        return false;
    }
    std::string before = ReadNote(folder + (const char*)MemoFileName(kRecord));
    if (!interactive)
        ::SetTimer(NULL, 0, 300, EditByItself);
    short result = EditMemo(kRecord, folder.c_str(), "Notiz zu Kunde 4711");
    std::string after = ReadNote(folder + (const char*)MemoFileName(kRecord));
    printf("  Datei %s, Ergebnis %s, %u Bytes vorher, %u nachher\n", (const char*)MemoFileName(kRecord),
           result == IDOK ? "gespeichert" : "nicht gespeichert", (unsigned)before.size(), (unsigned)after.size());
    return interactive || (result == IDOK && after == before + kAddition);
}
