#pragma once
// Counts the warning beeps a module of the program sounds: while the counter lives, the module's
// imported MessageBeep is pointed at a function that counts the call and passes it on to the
// system's MessageBeep.
#include <windows.h>

class BeepCounter {
public:
    // module: the loaded module whose beeps are counted (the tools library by default).
    explicit BeepCounter(const char* module = "QvTool.dll");
    ~BeepCounter();
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    // Whether the module's import of MessageBeep was found and is counted.
    bool Counting() const { return m_slot != nullptr; }
    // The beeps since the counter was made or last read; reading starts the count again.
    int Take();

private:
    static BOOL WINAPI CountedBeep(UINT type);

    void** m_slot = nullptr;
    void* m_original = nullptr;
};
