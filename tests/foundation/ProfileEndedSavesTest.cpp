// Saves of INI profiles in a second process that the test ends, as the task manager or a crash
// ends a program: amid the save at a chosen point, and at points after it began. Whatever the
// point, the profile is the old one or the new one, whole; every setting the save did not touch
// stays; the next save of this process reaches the file at once and leaves no scratch copy.
#include <gtest/gtest.h>

#include "FoundationHost.h"
#include "ProfileEnding.h"
#include "ProfileWriters.h"
#include "SecondProcess.h"
#include "SmallVolume.h"
#include "TemporaryFilesIn.h"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace ended_saves {

// The accounts of a profile saved together, and of one written account by account.
const int kAccounts = 300;
const int kWrittenAccounts = 1500;
const int kListEntries = 120;

const char kPrinter[] = "[Drucker]\r\nName=Buchungsdrucker\r\n";

std::string Account(const std::string& prefix, int number)
{
    return prefix + " " + std::to_string(number) + ", Girokonto bei der Sparkasse Musterstadt";
}

// A profile of the printer's settings and kAccounts accounts of the prefix.
std::string AccountsProfile(const std::string& prefix)
{
    std::string bytes = std::string(kPrinter) + "[Konten]\r\n";
    for (int n = 1; n <= kAccounts; n++)
        bytes += "Konto" + std::to_string(n) + "=" + Account(prefix, n) + "\r\n";
    return bytes;
}

// A profile of the printer's settings and kWrittenAccounts accounts of the prefix, a section each
// (about 90 KB; the system's INI writer writes a file section by section).
std::string AccountSectionsProfile(const std::string& prefix)
{
    std::string bytes = kPrinter;
    for (int n = 1; n <= kWrittenAccounts; n++)
        bytes += "[Konto" + std::to_string(n) + "]\r\nName=" + Account(prefix, n) + "\r\n";
    return bytes;
}

std::string ListEntry(const std::string& prefix, int number)
{
    return prefix + " " + std::to_string(number);
}

// A profile of the printer's settings and a list of kListEntries entries of the prefix.
std::string ListProfile(const std::string& prefix)
{
    std::string bytes = std::string(kPrinter) + "[Verzeichnisse]\r\n";
    for (int n = 1; n <= kListEntries; n++)
        bytes += "Liste" + std::to_string(n) + "=" + ListEntry(prefix, n) + "\r\n";
    return bytes;
}

// The prefix whose whole set of values the section of the file at path holds (the section's keys
// key1 to key<count>, each value(prefix, n), and no other key), with the printer's settings kept;
// else a description of what the file holds.
std::string WholeSetIn(const std::string& path, const std::string& section, const std::string& key, int count,
                       std::string (*value)(const std::string&, int), const std::vector<std::string>& prefixes)
{
    IniSections found = FileSections(path);
    if (found["Drucker"]["Name"] != "Buchungsdrucker")
        return "the printer's setting is lost";
    for (const std::string& prefix : prefixes) {
        bool whole = found[section].size() == (size_t)count;
        for (int n = 1; whole && n <= count; n++)
            whole = found[section][key + std::to_string(n)] == value(prefix, n);
        if (whole)
            return prefix;
    }
    std::string held = std::to_string(found[section].size()) + " keys:";
    for (const std::string& prefix : prefixes) {
        int of = 0;
        for (int n = 1; n <= count; n++)
            of += found[section][key + std::to_string(n)] == value(prefix, n);
        held += " " + std::to_string(of) + " of '" + prefix + "'";
    }
    return held;
}

std::string AccountsIn(const std::string& path, const std::vector<std::string>& prefixes)
{
    return WholeSetIn(path, "Konten", "Konto", kAccounts, Account, prefixes);
}

std::string ListIn(const std::string& path, const std::vector<std::string>& prefixes)
{
    return WholeSetIn(path, "Verzeichnisse", "Liste", kListEntries, ListEntry, prefixes);
}

// Runs the routine once to its end with the arguments; the time from its first step to its end.
DWORD TimeOfAWholeSave(const char* routine, const std::vector<std::string>& arguments)
{
    Ending ending = EndAmidItsSave(routine, 1, false, INFINITE, arguments);
    EXPECT_TRUE(ending.reached);
    EXPECT_EQ(ending.exitCode, 0u) << "the save was refused";
    return ending.afterPointMs;
}

// The second process "kontensicherung": a profile save of the file (first argument) of
// kAccounts accounts of the prefix (second argument), a step after each account.
int AccountSaver(const std::vector<std::string>& arguments)
{
    SaveAmid amid(arguments);
    if (!amid.Ready() || amid.Arguments().size() != 2)
        return -1;
    CQvProfile profile(amid.Arguments()[0].c_str());
    for (int n = 1; n <= kAccounts; n++) {
        ItemWithStepAmid* item =
            new ItemWithStepAmid(("INI\\Konten\\Konto" + std::to_string(n)).c_str(), [&amid] { amid.Step(); });
        *static_cast<CQvProfileStrBase*>(item) = Account(amid.Arguments()[1], n).c_str();
        profile.AddProfileItem(item);
    }
    return profile.Save() == 1 ? 0 : 1;
}

const bool s_accountSaverRegistered = RegisterSecondProcess("kontensicherung", AccountSaver);

// The second process "kontenschreiber": the application base's profile is the file (first
// argument); it writes the accounts of the prefix (second argument), each in its section, one by
// one, over and over, a step after each write.
int AccountWriter(const std::vector<std::string>& arguments)
{
    SaveAmid amid(arguments);
    if (!amid.Ready() || amid.Arguments().size() != 2)
        return -1;
    theApp.UseIniProfile(amid.Arguments()[0]);
    for (int written = 0;; written++) {
        int n = written % kWrittenAccounts + 1;
        std::string value = Account(amid.Arguments()[1] + std::to_string(written / kWrittenAccounts), n);
        if (!theApp.WriteProfileStringA(("Konto" + std::to_string(n)).c_str(), "Name", value.c_str(), QV_STORE_USER))
            return 1;
        amid.Step();
    }
}

const bool s_accountWriterRegistered = RegisterSecondProcess("kontenschreiber", AccountWriter);

// The second process "listenschreiber": the application base's profile is the file (first
// argument); it writes a list of kListEntries entries of the prefix (second argument) with
// WriteProfileList, a step before each entry is read. 0 when the whole list was written.
int ListWriter(const std::vector<std::string>& arguments)
{
    SaveAmid amid(arguments);
    if (!amid.Ready() || amid.Arguments().size() != 2)
        return -1;
    std::vector<std::string> entries;
    for (int n = 1; n <= kListEntries; n++)
        entries.push_back(ListEntry(amid.Arguments()[1], n));
    theApp.UseIniProfile(amid.Arguments()[0]);
    return WriteListStepping(entries, amid) == kListEntries ? 0 : 1;
}

const bool s_listWriterRegistered = RegisterSecondProcess("listenschreiber", ListWriter);

// Ends a profile save of accounts in a second process first amid it, where the save took half
// of them, and then at two points between its first step and its end (a third and two thirds of
// the time one whole save takes). Each time the file (named name for the library, at path) holds the accounts
// before the save or those it saved, whole, and the next save starts from what the file holds.
void EndAccountSavesOf(const std::string& name, const std::string& path, const std::string& shown)
{
    Ending amid = EndAmidItsSave("kontensicherung", kAccounts / 2, true, 0, { name, "Neu" });
    EXPECT_TRUE(amid.EndedAmid()) << shown;
    EXPECT_EQ(AccountsIn(path, { "Alt", "Neu" }), "Alt") << shown << ": ended amid the save";
    DWORD whole = TimeOfAWholeSave("kontensicherung", { name, "Ganz" });
    EXPECT_EQ(AccountsIn(path, { "Ganz" }), "Ganz") << shown << ": a save to its end";
    std::string before = "Ganz";
    for (int round = 1; round <= 2; round++) {
        std::string saved = "Runde" + std::to_string(round);
        Ending ending = EndAmidItsSave("kontensicherung", 1, false, whole * round / 3, { name, saved });
        EXPECT_TRUE(ending.reached) << shown;
        std::string found = AccountsIn(path, { before, saved });
        EXPECT_TRUE(found == before || found == saved)
            << shown << ", round " << round << " (exit code " << ending.exitCode << "): " << found;
        before = found;
    }
}

typedef std::vector<std::pair<std::string, std::vector<std::string>>> FolderFiles;

// This process's save after the ended ones (of the file named name, at path) reaches the file
// at once, and the folders hold the files they are to hold: no scratch copy is left.
void ExpectASaveAfterwardsLeavingNothingBehind(const std::string& name, const std::string& path,
                                               const FolderFiles& folders, const std::string& shown)
{
    WriteResult after = WriteAlone(name, "Drucker", "Schacht", "2");
    EXPECT_EQ(after.written, 1) << shown << ", error " << after.error;
    EXPECT_LT(after.took, 10000u) << shown << ": the save waited for an ended process";
    EXPECT_EQ(InFile(path, "Drucker", "Schacht"), "2") << shown;
    for (const auto& folder : folders)
        EXPECT_EQ(FilesIn(folder.first), folder.second) << shown << ": " << folder.first;
}

// A profile named by its bare file name lies in the Windows directory. A save of it ended amid
// it leaves the accounts before it, whole; ended at any point, the old or the new accounts.
TEST(ProfileEndedSaves, AProfileNamedByItsBareNameIsTheOldOrTheNewOneWhereverItsSaveEnds)
{
    WindowsDirectoryProfile profile("qvkonten", AccountsProfile("Alt"));
    TempDir temporary;
    TemporaryFilesIn temporaryFiles(temporary.Path());
    EndAccountSavesOf(profile.Bare(), profile.Full(), "bare name");
    ExpectASaveAfterwardsLeavingNothingBehind(profile.Bare(), profile.Full(), { { temporary.Path(), {} } },
                                              "bare name");
}

// The application's profile before SetProfileName is the program's INI file, named by its bare
// name. A process writing accounts to it one by one, ended at any point, loses no account: each
// holds its value before the write or the one written. (The system's INI writer, writing the file
// in place, empties it and writes it section by section: a process ended amid that loses most
// accounts.)
TEST(ProfileEndedSaves, AWriteToTheApplicationsBareNameProfileEndedAtAnyPointLosesNoSetting)
{
    WindowsDirectoryProfile profile("qvprogramm", AccountSectionsProfile("Alt"));
    TempDir temporary;
    TemporaryFilesIn temporaryFiles(temporary.Path());
    for (DWORD delay : { 30, 60, 120, 250 }) {
        Ending ending = EndAmidItsSave("kontenschreiber", 1, false, delay, { profile.Bare(), "Neu" });
        EXPECT_TRUE(ending.EndedAmid()) << delay;
        IniSections found = FileSections(profile.Full());
        EXPECT_EQ(found["Drucker"]["Name"], "Buchungsdrucker") << delay;
        int lost = 0;
        for (int n = 1; n <= kWrittenAccounts; n++) {
            const std::string& value = found["Konto" + std::to_string(n)]["Name"];
            lost += value.compare(0, 4, "Alt ") != 0 && value.compare(0, 3, "Neu") != 0;
        }
        EXPECT_EQ(lost, 0) << "ended after " << delay << " ms";
    }
    ExpectASaveAfterwardsLeavingNothingBehind(profile.Bare(), profile.Full(), { { temporary.Path(), {} } },
                                              "bare name");
}

// A profile named by its full path whose scratch copy cannot be made among the temporary files
// (TMP and TEMP name a missing folder, or one on a full volume): its save goes on beside the
// file, never into the file itself. Ended anywhere, it is the old or the new profile.
TEST(ProfileEndedSaves, AProfileWithoutRoomAmongTheTemporaryFilesIsTheOldOrTheNewOneWhereverItsSaveEnds)
{
    TempDir dir;
    SmallVolume volume(dir.File("klein"), 16);
    struct Case {
        const char* shown;
        std::string temporaryFiles;
    };
    std::vector<Case> cases = { { "TMP and TEMP name a missing folder", dir.File("fehlt") } };
    if (volume.Mounted())
        cases.push_back({ "the folder of temporary files is on a full volume", volume.Path() });
    else
        std::cout << "no volume of its own can be mounted here: the full volume is left out\n";
    for (const Case& c : cases) {
        dir.Write("fibu.ini", AccountsProfile("Alt"));
        const std::string ini = dir.File("fibu.ini");
        volume.Fill(0);
        {
            TemporaryFilesIn temporaryFiles(c.temporaryFiles);
            EndAccountSavesOf(ini, ini, c.shown);
            ExpectASaveAfterwardsLeavingNothingBehind(ini, ini, { { dir.Path(), { "fibu.ini" } } }, c.shown);
        }
        volume.Empty();
        if (volume.Mounted()) {
            EXPECT_EQ(FilesIn(volume.Path()), std::vector<std::string>{}) << c.shown;
        }
    }
}

// A list written with WriteProfileList over a list of as many entries, ended amid the call
// (half of the entries taken), leaves the old list; ended at any point, the old list or the new
// one, never a mix.
TEST(ProfileEndedSaves, AListWrittenOverAnotherIsTheOldOrTheNewOneWhereverTheCallEnds)
{
    TempDir dir;
    TempDir temporary;
    TemporaryFilesIn temporaryFiles(temporary.Path());
    dir.Write("listen.ini", ListProfile("Alt"));
    const std::string ini = dir.File("listen.ini");
    Ending amid = EndAmidItsSave("listenschreiber", kListEntries / 2, true, 0, { ini, "Neu" });
    EXPECT_TRUE(amid.EndedAmid());
    EXPECT_EQ(ListIn(ini, { "Alt", "Neu" }), "Alt") << "ended amid the call";
    DWORD whole = TimeOfAWholeSave("listenschreiber", { ini, "Ganz" });
    EXPECT_EQ(ListIn(ini, { "Ganz" }), "Ganz");
    std::string before = "Ganz";
    for (int round = 1; round <= 2; round++) {
        std::string saved = "Runde" + std::to_string(round);
        Ending ending = EndAmidItsSave("listenschreiber", 1, false, whole * round / 3, { ini, saved });
        EXPECT_TRUE(ending.reached);
        std::string found = ListIn(ini, { before, saved });
        EXPECT_TRUE(found == before || found == saved)
            << "round " << round << " (exit code " << ending.exitCode << "): " << found;
        before = found;
    }
    ExpectASaveAfterwardsLeavingNothingBehind(ini, ini, { { dir.Path(), { "listen.ini" } }, { temporary.Path(), {} } },
                                              "list");
}

} // namespace ended_saves
