#include "BeepCounter.h"
#include "ImportSlots.h"

namespace {
int g_beeps = 0;
BOOL(WINAPI* g_systemBeep)(UINT) = nullptr;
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
    PointImportSlot(m_slot, reinterpret_cast<void*>(&CountedBeep));
}

BeepCounter::~BeepCounter()
{
    if (m_slot != nullptr)
        PointImportSlot(m_slot, m_original);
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
