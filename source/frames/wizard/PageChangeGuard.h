#pragma once
// PageChangeGuard: one page change of a wizard sheet at a time. A change, a close or an apply
// runs the pages' code (their checks may pump messages); the guard marks it as running so that
// the sheet can keep out a second change arriving meanwhile.

class PageChangeGuard {
public:
    // Whether a change, close or apply runs.
    bool IsBusy() const { return m_depth > 0; }

    // Marks a change as running for the time of its scope.
    class Scope {
    public:
        explicit Scope(PageChangeGuard& guard) : m_guard(guard) { ++m_guard.m_depth; }
        ~Scope() { --m_guard.m_depth; }

    private:
        PageChangeGuard& m_guard;
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    int m_depth = 0;
};
