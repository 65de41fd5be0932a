// Reads and writes of an INI profile through the application base, and saves of a profile of
// items, against the system's INI functions (GetPrivateProfileStringA, WritePrivateProfileStringA)
// on the same file in the same run: the times of both, their ratio and the goal for it.
#include "FoundationBench.h"
#include "foundation/profile/QvProfile.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int kSections = 4;
const int kKeysPerSection = 15;
const int kReads = 1000;
const int kWrites = 200;
const int kRounds = 3;
// Each round alternates blocks of the two ways, so that a change of the machine's load meets both.
const int kBlocks = 10;
const int kSaveBlocks = 5;
const double kReadGoal = 1.2;
// A single-key write changes the profile through a scratch copy, so that a process that ends amid
// it never leaves an emptied profile: the copy is made, the system writes into it, and its bytes
// are put in place of the file's in one write. The goal allows for that price: within 4 times the
// system's writer, which writes the file in place (3.1 to 3.3 times on a quiet machine).
const double kWriteGoal = 4.0;
// A profile's save brings all its keys into the file in one change, through one scratch copy.
const double kSaveGoal = 1.5;

std::string Section(int n)
{
    return "Sektion" + std::to_string(n % kSections);
}

std::string Key(int n)
{
    return "Schluessel" + std::to_string(n / kSections % kKeysPerSection);
}

// A value no write gave before, so that every write changes the file (the system's writer leaves
// a file alone when the value is the one it holds).
std::string NewValue()
{
    static int s_written = 0;
    return "Wert " + std::to_string(++s_written);
}

// A profile as hosts keep it: a few sections of settings.
void WriteProfile(const std::string& file)
{
    std::string text;
    for (int s = 0; s < kSections; s++) {
        text += "[" + Section(s) + "]\r\n";
        for (int k = 0; k < kKeysPerSection; k++)
            text += Key(k * kSections) + "=" + NewValue() + "\r\n";
    }
    HANDLE handle = ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD written = 0;
    ::WriteFile(handle, text.data(), (DWORD)text.size(), &written, NULL);
    ::CloseHandle(handle);
}

// The application base's calls go to the INI file as before SetProfileName.
void RouteProfileTo(const std::string& file)
{
    CQVAppBase& app = BenchApp();
    free((void*)app.m_pszRegistryKey);
    free((void*)app.m_pszProfileName);
    app.m_pszRegistryKey = NULL;
    app.m_pszProfileName = _strdup(file.c_str());
}

struct Times {
    double system = 1e300;
    double profile = 1e300;
    bool ok = true;
};

// One round: the reads of both ways in alternating blocks; each keeps its best round.
void MeasureReads(const std::string& file, Times& best)
{
    double system = 0, profile = 0;
    char text[256];
    for (int block = 0; block < kBlocks; block++) {
        LARGE_INTEGER t0 = BenchNow();
        for (int i = block; i < kReads; i += kBlocks)
            ::GetPrivateProfileStringA(Section(i).c_str(), Key(i).c_str(), "", text, sizeof(text), file.c_str());
        LARGE_INTEGER t1 = BenchNow();
        for (int i = block; i < kReads; i += kBlocks)
            BenchApp().GetProfileStringA(Section(i).c_str(), Key(i).c_str(), "", QV_STORE_USER);
        LARGE_INTEGER t2 = BenchNow();
        system += BenchMilliseconds(t0, t1);
        profile += BenchMilliseconds(t1, t2);
    }
    best.system = std::min(best.system, system);
    best.profile = std::min(best.profile, profile);
    for (int i = 0; i < kSections * kKeysPerSection; i++) {
        ::GetPrivateProfileStringA(Section(i).c_str(), Key(i).c_str(), "", text, sizeof(text), file.c_str());
        best.ok = BenchApp().GetProfileStringA(Section(i).c_str(), Key(i).c_str(), "", QV_STORE_USER) == text && best.ok;
    }
}

void MeasureWrites(const std::string& file, Times& best)
{
    std::vector<std::string> values;
    for (int i = 0; i < 2 * kWrites; i++)
        values.push_back(NewValue());
    double system = 0, profile = 0;
    for (int block = 0; block < kBlocks; block++) {
        LARGE_INTEGER t0 = BenchNow();
        for (int i = block; i < kWrites; i += kBlocks)
            best.ok = ::WritePrivateProfileStringA(Section(i).c_str(), Key(i).c_str(), values[i].c_str(), file.c_str()) &&
                      best.ok;
        LARGE_INTEGER t1 = BenchNow();
        for (int i = block; i < kWrites; i += kBlocks)
            best.ok = BenchApp().WriteProfileStringA(Section(i).c_str(), Key(i).c_str(), values[kWrites + i].c_str(),
                                                     QV_STORE_USER) && best.ok;
        LARGE_INTEGER t2 = BenchNow();
        system += BenchMilliseconds(t0, t1);
        profile += BenchMilliseconds(t1, t2);
    }
    best.system = std::min(best.system, system);
    best.profile = std::min(best.profile, profile);
    char text[256];
    ::WritePrivateProfileStringA(NULL, NULL, NULL, file.c_str());
    ::GetPrivateProfileStringA(Section(kWrites - 1).c_str(), Key(kWrites - 1).c_str(), "", text, sizeof(text), file.c_str());
    best.ok = values[2 * kWrites - 1] == text && best.ok;
}

// Saves of every key of the profile: through the system key by key, and through a profile whose
// items save together.
void MeasureSaves(const std::string& file, Times& best)
{
    const int keys = kSections * kKeysPerSection;
    CQvProfile profile(file.c_str());
    std::vector<CQvProfileStrBase*> items;
    for (int i = 0; i < keys; i++) {
        std::string path = "INI\\" + Section(i) + "\\" + Key(i);
        items.push_back(static_cast<CQvProfileStrBase*>(
            profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), path.c_str(), NULL, 0)));
    }
    double system = 0, saved = 0;
    std::string last;
    for (int block = 0; block < kSaveBlocks; block++) {
        std::vector<std::string> values;
        for (int i = 0; i < 2 * keys; i++)
            values.push_back(NewValue());
        LARGE_INTEGER t0 = BenchNow();
        for (int i = 0; i < keys; i++)
            best.ok = ::WritePrivateProfileStringA(Section(i).c_str(), Key(i).c_str(), values[i].c_str(), file.c_str()) &&
                      best.ok;
        LARGE_INTEGER t1 = BenchNow();
        for (int i = 0; i < keys; i++)
            *items[i] = values[keys + i].c_str();
        best.ok = profile.Save() == 1 && best.ok;
        LARGE_INTEGER t2 = BenchNow();
        system += BenchMilliseconds(t0, t1);
        saved += BenchMilliseconds(t1, t2);
        last = values[keys];
    }
    best.system = std::min(best.system, system);
    best.profile = std::min(best.profile, saved);
    char text[256];
    ::WritePrivateProfileStringA(NULL, NULL, NULL, file.c_str());
    ::GetPrivateProfileStringA(Section(0).c_str(), Key(0).c_str(), "", text, sizeof(text), file.c_str());
    best.ok = last == text && best.ok;
}

void Print(const char* what, int count, const Times& times, double goal)
{
    double ratio = times.profile / times.system;
    printf("%-6s %5d: system %8.1f ms, profile %8.1f ms, ratio %.2f (goal %.1f: %s)%s\n", what, count, times.system,
           times.profile, ratio, goal, ratio <= goal ? "met" : "missed", times.ok ? "" : ", WRONG RESULTS");
}

} // namespace

bool MeasureIniProfile()
{
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "QvIniBench" + std::to_string(::GetCurrentProcessId());
    ::CreateDirectoryA(folder.c_str(), NULL);
    std::string file = folder + "\\fibu.ini";
    WriteProfile(file);
    RouteProfileTo(file);
    Times reads, writes, saves;
    for (int round = 1; round <= kRounds; round++) {
        MeasureReads(file, reads);
        MeasureWrites(file, writes);
        MeasureSaves(file, saves);
    }
    printf("INI profile of %d keys, best of %d rounds, against the system's INI functions on the same file:\n",
           kSections * kKeysPerSection, kRounds);
    Print("reads", kReads, reads, kReadGoal);
    Print("writes", kWrites, writes, kWriteGoal);
    Print("saves", kSaveBlocks * kSections * kKeysPerSection, saves, kSaveGoal);
    ::DeleteFileA(file.c_str());
    ::RemoveDirectoryA(folder.c_str());
    return reads.ok && writes.ok && saves.ok;
}
