#pragma once
// CGdiPlusSession: starts GDI+ once per process. The first session creates the named marker
// mapping "GDIPlusInitID=<process id>" and starts GDI+; later sessions find the marker and
// only hold on to it. GDI+ is shut down when the last holder of the process lets go.
// CGdiPlusSessionPtr keeps one session for its owner.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CGdiPlusSession {
public:
    explicit CGdiPlusSession(bool start);
    virtual ~CGdiPlusSession();

    // Whether this session holds GDI+ (started it or relies on a start of the process).
    bool IsHolding() const { return m_nStartCount > 0 && m_bCounted; }
    // The marker's name for the calling process.
    static CString MarkerName();

private:
    void Start();
    void Stop();

    bool m_bStarted;           // this session started GDI+ for the process
    bool m_bStopOnDestruction;
    bool m_bCounted;           // counted among the process's holders
    int m_nStartCount;

    CGdiPlusSession(const CGdiPlusSession&) = delete;
    CGdiPlusSession& operator=(const CGdiPlusSession&) = delete;
};

class QVTOOL_API CGdiPlusSessionPtr {
public:
    explicit CGdiPlusSessionPtr(bool start);
    ~CGdiPlusSessionPtr();
    CGdiPlusSession* operator->() const { return m_pSession; }
    CGdiPlusSession* Get() const { return m_pSession; }

private:
    CGdiPlusSession* m_pSession;

    CGdiPlusSessionPtr(const CGdiPlusSessionPtr&) = delete;
    CGdiPlusSessionPtr& operator=(const CGdiPlusSessionPtr&) = delete;
};
