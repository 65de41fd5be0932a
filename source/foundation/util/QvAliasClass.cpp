// RegisterAliasClass: a window class registered under a second name that forwards to the first.
#include "foundation/util/wtools.h"

namespace {

const int kMaxAliases = 5;

int s_aliasCount = 0;
WNDPROC s_originalProcs[kMaxAliases];

// Each alias needs its own procedure because a window procedure gets no context to find the
// original one; instantiation N reads slot N of s_originalProcs, which is filled before
// RegisterClassA.
template <int N>
LRESULT CALLBACK ForwardingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::CallWindowProcA(s_originalProcs[N], hwnd, message, wParam, lParam);
}

const WNDPROC kForwarders[kMaxAliases] = {
    ForwardingProc<0>, ForwardingProc<1>, ForwardingProc<2>, ForwardingProc<3>, ForwardingProc<4>
};

} // namespace

int RegisterAliasClass(const char*, const char* className, const char* aliasName)
{
    if (s_aliasCount >= kMaxAliases || className == NULL || aliasName == NULL)
        return 0;
    WNDCLASSA wc;
    HINSTANCE instance = AfxGetResourceHandle();
    if (!::GetClassInfoA(instance, className, &wc))
        return 0;
    s_originalProcs[s_aliasCount] = wc.lpfnWndProc;
    wc.hInstance = instance;
    wc.lpszClassName = aliasName;
    // The alias is registered for the resource instance as a local class, even when the original
    // class was global.
    wc.style &= ~CS_GLOBALCLASS;
    wc.lpfnWndProc = kForwarders[s_aliasCount];
    if (!::RegisterClassA(&wc))
        return 0;
    // The slot is taken only after registration succeeds, so a failed call leaves it for the next
    // call; at most five aliases can exist.
    s_aliasCount++;
    return 1;
}
