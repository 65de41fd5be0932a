#include "BeepCounter.h"

namespace {
int g_beeps = 0;
BOOL(WINAPI* g_systemBeep)(UINT) = nullptr;

// The import address slot of module that holds target; null when it imports no such function.
void** ImportSlotOf(HMODULE module, void* target)
{
    BYTE* base = reinterpret_cast<BYTE*>(module);
    IMAGE_NT_HEADERS* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (dir.VirtualAddress == 0)
        return nullptr;
    for (IMAGE_IMPORT_DESCRIPTOR* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
         desc->Name != 0; ++desc) {
        for (IMAGE_THUNK_DATA* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->FirstThunk);
             thunk->u1.Function != 0; ++thunk) {
            if (reinterpret_cast<void*>(thunk->u1.Function) == target)
                return reinterpret_cast<void**>(&thunk->u1.Function);
        }
    }
    return nullptr;
}
}

BeepCounter::BeepCounter(const char* module)
{
    HMODULE counted = ::GetModuleHandleA(module);
    void* system = reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("user32.dll"), "MessageBeep"));
    if (counted == nullptr || system == nullptr)
        return;
    m_slot = ImportSlotOf(counted, system);
    if (m_slot == nullptr)
        return;
    m_original = system;
    g_systemBeep = reinterpret_cast<BOOL(WINAPI*)(UINT)>(system);
    g_beeps = 0;
    Point(m_slot, reinterpret_cast<void*>(&CountedBeep));
}

BeepCounter::~BeepCounter()
{
    if (m_slot != nullptr)
        Point(m_slot, m_original);
}

int BeepCounter::Take()
{
    int beeps = g_beeps;
    g_beeps = 0;
    return beeps;
}

BOOL WINAPI BeepCounter::CountedBeep(UINT type)
{
    ++g_beeps;
    return g_systemBeep(type);
}

void BeepCounter::Point(void** slot, void* target)
{
    DWORD old = 0;
    ::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
    *slot = target;
    ::VirtualProtect(slot, sizeof *slot, old, &old);
}
