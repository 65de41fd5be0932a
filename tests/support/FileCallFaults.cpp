#include "FileCallFaults.h"
#include "ImportSlots.h"
#include <type_traits>

namespace {

struct Counter {
    long calls = 0;
    long failAt = 0;
    bool fromThenOn = false;
    long failed = 0;
    std::string firstFailed;
    std::string only;
};
Counter g_counter;

std::string Narrow(const wchar_t* text)
{
    if (text == nullptr)
        return std::string();
    char buffer[MAX_PATH * 2] = "";
    ::WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    return buffer;
}
std::string Named(const char* text)
{
    return text != nullptr ? text : "";
}
std::string Named(const wchar_t* text)
{
    return Narrow(text);
}
template <typename T>
std::string Named(T)
{
    return std::string();
}

// Whether the call fails; a failing call sets the error a disk would give.
template <typename First>
bool Fails(const char* function, bool write, First first)
{
    Counter& c = g_counter;
    if (!c.only.empty() && c.only != function)
        return false;
    ++c.calls;
    if (c.failAt == 0 || !(c.calls == c.failAt || (c.fromThenOn && c.calls > c.failAt)))
        return false;
    if (c.failed++ == 0)
        c.firstFailed = std::string(function) + " " + Named(first);
    ::SetLastError(write ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED);
    return true;
}

template <typename R>
R FailureValue()
{
    if constexpr (std::is_same<R, HANDLE>::value)
        return INVALID_HANDLE_VALUE;
    else
        return R();
}

// One function of the system the modules import: the counting replacement and the original.
template <int N, typename Signature>
struct Fake;
template <int N, typename R, typename First, typename... Rest>
struct Fake<N, R(WINAPI*)(First, Rest...)> {
    static R(WINAPI* original)(First, Rest...);
    static const char* name;
    static bool write;
    static R WINAPI Call(First first, Rest... rest)
    {
        return Fails(name, write, first) ? FailureValue<R>() : original(first, rest...);
    }
};
template <int N, typename R, typename First, typename... Rest>
R(WINAPI* Fake<N, R(WINAPI*)(First, Rest...)>::original)(First, Rest...) = nullptr;
template <int N, typename R, typename First, typename... Rest>
const char* Fake<N, R(WINAPI*)(First, Rest...)>::name = nullptr;
template <int N, typename R, typename First, typename... Rest>
bool Fake<N, R(WINAPI*)(First, Rest...)>::write = false;

struct Hooked {
    void* system;
    void* replacement;
};

template <int N, typename Signature>
Hooked Hook(const char* name, Signature system, bool write)
{
    using F = Fake<N, Signature>;
    F::original = system;
    F::name = name;
    F::write = write;
    return {reinterpret_cast<void*>(system), reinterpret_cast<void*>(&F::Call)};
}

std::vector<Hooked> HookedFunctions()
{
    return {Hook<0>("CreateFileA", &::CreateFileA, false),
            Hook<1>("CreateFileW", &::CreateFileW, false),
            Hook<2>("WriteFile", &::WriteFile, true),
            Hook<3>("FlushFileBuffers", &::FlushFileBuffers, true),
            Hook<4>("SetEndOfFile", &::SetEndOfFile, true),
            Hook<5>("MoveFileA", &::MoveFileA, false),
            Hook<6>("MoveFileExA", &::MoveFileExA, false),
            Hook<7>("MoveFileExW", &::MoveFileExW, false),
            Hook<8>("ReplaceFileA", &::ReplaceFileA, false),
            Hook<9>("ReplaceFileW", &::ReplaceFileW, false),
            Hook<10>("DeleteFileA", &::DeleteFileA, false),
            Hook<11>("DeleteFileW", &::DeleteFileW, false),
            Hook<12>("GetTempFileNameA", &::GetTempFileNameA, false),
            Hook<13>("CopyFileA", &::CopyFileA, false),
            Hook<14>("CreateDirectoryA", &::CreateDirectoryA, false)};
}

} // namespace

FileCallFaults::FileCallFaults(const std::vector<std::string>& modules)
{
    g_counter = Counter();
    for (const std::string& name : modules) {
        HMODULE module = ::GetModuleHandleA(name.c_str());
        if (module == nullptr)
            continue;
        for (const Hooked& function : HookedFunctions()) {
            void** slot = ImportSlotOf(module, function.system);
            if (slot == nullptr)
                continue;
            m_slots.emplace_back(slot, function.system);
            PointImportSlot(slot, function.replacement);
        }
    }
}

FileCallFaults::~FileCallFaults()
{
    for (const auto& slot : m_slots)
        PointImportSlot(slot.first, slot.second);
}

void FileCallFaults::FailAt(long n, bool fromThenOn, const char* only)
{
    g_counter = Counter();
    g_counter.failAt = n;
    g_counter.fromThenOn = fromThenOn;
    g_counter.only = only != nullptr ? only : "";
}

long FileCallFaults::Calls() const
{
    return g_counter.calls;
}

long FileCallFaults::Failed() const
{
    return g_counter.failed;
}

std::string FileCallFaults::FirstFailed() const
{
    return g_counter.firstFailed;
}
