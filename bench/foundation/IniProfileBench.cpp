// Reads and writes of an INI profile through the application base against the system's INI
// functions (GetPrivateProfileStringA, WritePrivateProfileStringA) on the same file in the same
// run: the times of both, their ratio and the goal for it.
#include "FoundationBench.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <string>

namespace {

const int kSections = 4;
const int kKeysPerSection = 15;
const int kReads = 1000;
const int kWrites = 200;
const int kRounds = 3;
// Each round alternates blocks of the two ways, so that a change of the machine's load meets both.
const int kBlocks = 10;
const double kReadGoal = 1.2;
const double kWriteGoal = 1.5;

std::string Section(int n)
{
    return "Sektion" + std::to_string(n % kSections);
}

std::string Key(int n)
{
    return "Schluessel" + std::to_string(n / kSections % kKeysPerSection);
}

std::string Value(int n, int round)
{
    return "Wert " + std::to_string(n) + " der Runde " + std::to_string(round);
}

// A profile as hosts keep it: a few sections of settings.
void WriteProfile(const std::string& file)
{
    std::string text;
    for (int s = 0; s < kSections; s++) {
        text += "[" + Section(s) + "]\r\n";
        for (int k = 0; k < kKeysPerSection; k++)
            text += Key(k * kSections) + "=" + Value(k * kSections + s, 0) + "\r\n";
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

void MeasureWrites(const std::string& file, int round, Times& best)
{
    double system = 0, profile = 0;
    for (int block = 0; block < kBlocks; block++) {
        LARGE_INTEGER t0 = BenchNow();
        for (int i = block; i < kWrites; i += kBlocks)
            best.ok = ::WritePrivateProfileStringA(Section(i).c_str(), Key(i).c_str(), Value(i, round).c_str(),
                                                   file.c_str()) && best.ok;
        LARGE_INTEGER t1 = BenchNow();
        for (int i = block; i < kWrites; i += kBlocks)
            best.ok = BenchApp().WriteProfileStringA(Section(i).c_str(), Key(i).c_str(), Value(i + 1, round).c_str(),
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
    best.ok = Value(kWrites, round) == text && best.ok;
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
    Times reads, writes;
    for (int round = 1; round <= kRounds; round++) {
        MeasureReads(file, reads);
        MeasureWrites(file, round, writes);
    }
    printf("INI profile of %d keys, best of %d rounds, against the system's INI functions on the same file:\n",
           kSections * kKeysPerSection, kRounds);
    Print("reads", kReads, reads, kReadGoal);
    Print("writes", kWrites, writes, kWriteGoal);
    ::DeleteFileA(file.c_str());
    ::RemoveDirectoryA(folder.c_str());
    return reads.ok && writes.ok;
}
