#pragma once
// SheetInputLock: the sheet and its pages take no input for the time of a piece of work that
// uses what the pages show (a run over the list a page shows, a list being built for a page) and
// pumps messages meanwhile: its questions, dialogs, progress, or a host that handles waiting
// messages. The sheet is then what the owner of a modal box is: its window is disabled, so that no
// click reaches it or a page, and the focus leaves it, so that no key does. A box or dialog that
// ends meanwhile enables its owner again; the sheet stays disabled until the work is done. Then the
// input that waits for it (given while the work ran without pumping) is dropped, it is enabled
// again and, when it is still the active window, its focus goes back where it was.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API SheetInputLock {
public:
    explicit SheetInputLock(CWnd* sheet) : m_sheet(sheet) {}

    // Whether a piece of work runs: the sheet takes no input.
    bool IsLocked() const { return m_depth > 0; }

    // Holds the lock for its time; work inside work nests. A null lock holds nothing.
    class Scope {
    public:
        explicit Scope(SheetInputLock* lock) : m_lock(lock)
        {
            if (m_lock != nullptr)
                m_lock->Begin();
        }
        ~Scope()
        {
            if (m_lock != nullptr)
                m_lock->End();
        }

    private:
        SheetInputLock* m_lock;
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The sheet's window was enabled (WM_ENABLE): while locked it is disabled again. True when so.
    bool KeepsDisabled(BOOL enabled);
    // Whether the message is the user's input (keys, mouse) to the sheet or one of its windows,
    // which a locked sheet does not translate. (The system itself refuses a disabled window's
    // system commands, Alt+F4's close.)
    bool Drops(const MSG& msg) const;

private:
    void Begin();
    void End();
    void RestoreFocus(HWND sheet);

    CWnd* m_sheet;
    int m_depth = 0;
    HWND m_focus = NULL;       // the sheet's focus window when the lock began
    bool m_wasActive = false;  // the sheet was the active window then
    bool m_wasEnabled = false; // and enabled (a sheet disabled by others stays so)
    SheetInputLock(const SheetInputLock&) = delete;
    SheetInputLock& operator=(const SheetInputLock&) = delete;
};
