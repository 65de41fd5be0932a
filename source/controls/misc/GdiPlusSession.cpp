// CGdiPlusSession: the process's GDI+ start-up, shared by every holder.
#include "controls/misc/GdiPlusSession.h"

#include <objidl.h>
#include <gdiplus.h>

namespace {
// What the sessions of this process share: the number of holders, and the marker and
// token of the start-up one of them made.
struct GdiPlusProcessState {
    int holders = 0;
    bool startedHere = false;
    HANDLE marker = NULL;
    ULONG_PTR token = 0;
};

GdiPlusProcessState& ProcessState()
{
    static GdiPlusProcessState state;
    return state;
}

// Creates the marker and starts GDI+; false when neither happened. A marker made by
// another module of the process means GDI+ runs already and is not started again.
bool StartForProcess(GdiPlusProcessState& state)
{
    HANDLE marker = ::CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, 4,
                                         CGdiPlusSession::MarkerName());
    if (marker == NULL)
        return false;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(marker);
        state.startedHere = false;
        return true;
    }
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&state.token, &input, NULL) != Gdiplus::Ok) {
        ::CloseHandle(marker);
        return false;
    }
    state.marker = marker;
    state.startedHere = true;
    return true;
}
}

CGdiPlusSession::CGdiPlusSession(bool start)
    : m_bStarted(false), m_bStopOnDestruction(start), m_bCounted(false), m_nStartCount(0)
{
    if (start)
        Start();
}

CGdiPlusSession::~CGdiPlusSession()
{
    if (m_bStopOnDestruction)
        Stop();
}

CString CGdiPlusSession::MarkerName()
{
    CString name;
    name.Format("GDIPlusInitID=%x", (unsigned)::GetCurrentProcessId());
    return name;
}

void CGdiPlusSession::Start()
{
    ++m_nStartCount;
    if (m_bCounted)
        return;
    GdiPlusProcessState& state = ProcessState();
    if (state.holders == 0 && !StartForProcess(state))
        return;
    ++state.holders;
    m_bCounted = true;
    m_bStarted = state.startedHere && state.holders == 1;
}

void CGdiPlusSession::Stop()
{
    if (m_nStartCount == 0)
        return;
    if (--m_nStartCount > 0 || !m_bCounted)
        return;
    m_bCounted = false;
    GdiPlusProcessState& state = ProcessState();
    if (--state.holders > 0 || !state.startedHere)
        return;
    Gdiplus::GdiplusShutdown(state.token);
    ::CloseHandle(state.marker);
    state.marker = NULL;
    state.token = 0;
    state.startedHere = false;
}

CGdiPlusSessionPtr::CGdiPlusSessionPtr(bool start) : m_pSession(new CGdiPlusSession(start)) {}

CGdiPlusSessionPtr::~CGdiPlusSessionPtr()
{
    delete m_pSession;
}
