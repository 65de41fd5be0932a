#pragma once
// PageChangeGuard: one page change of a wizard sheet at a time. A change, a close or an apply
// runs the pages' code, whose checks may pump messages. What the user does meanwhile (Back,
// Forward, Apply, a tab, an agenda item, their keys: all of it arrives as messages) starts no
// second change inside the running one. The pages' own calls from that code (ActivatePage
// from a close, from Apply's OnOK, from a check) are part of the running change and go
// through; the page change they make holds the guard in turn.

class PageChangeGuard {
public:
    // Whether a change, close or apply runs: the user's input starts nothing.
    bool IsBusy() const { return m_depth > 0; }

    // Marks a change as running for the time of its scope; a page's own change inside a
    // running one nests.
    class Scope {
    public:
        explicit Scope(PageChangeGuard& guard) : m_guard(guard) { ++m_guard.m_depth; }
        ~Scope() { --m_guard.m_depth; }

    private:
        PageChangeGuard& m_guard;
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The tab strip reports the sheet's own selection (a jump in tab mode) the way it reports
    // a click on a tab. For the time of its scope the selection of that tab is the sheet's own.
    class OwnSelection {
    public:
        OwnSelection(PageChangeGuard& guard, int index) : m_guard(guard) { m_guard.m_ownSelection = index; }
        ~OwnSelection() { m_guard.m_ownSelection = -1; }

    private:
        PageChangeGuard& m_guard;
        OwnSelection(const OwnSelection&) = delete;
        OwnSelection& operator=(const OwnSelection&) = delete;
    };

    // Whether the strip's change to the tab may start: it is the sheet's own selection
    // (admitted once: a click while the page is asked is the user's), or no change runs.
    bool AdmitsTabChange(int index)
    {
        const bool own = index >= 0 && index == m_ownSelection;
        m_ownSelection = -1;
        return own || !IsBusy();
    }

private:
    int m_depth = 0;
    int m_ownSelection = -1;
};
