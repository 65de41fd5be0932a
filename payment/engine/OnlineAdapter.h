#pragma once
// The adapter to the online-banking components, as far as the executor uses it. Until the
// components are connected, a run and a statement download report that they are not available.
#include "framework.h"
#include "remitto_export.h"

class CZahlungsVerkehr;

class REMITTO_API COnlineAdapter : public CCmdTarget {
public:
    explicit COnlineAdapter(CZahlungsVerkehr* zv);
    virtual ~COnlineAdapter();

    void SetTxnDeleteState(bool loeschen) { m_bLoeschen = loeschen; }
    long SetProgramID(long id, const char* name);
    long GetProgramID() const { return m_lProgramId; }

    // 0 on success, E_FAIL or a component's code on failure.
    long Bezahle();
    long GetStatements();

private:
    COnlineAdapter(const COnlineAdapter&) = delete;
    COnlineAdapter& operator=(const COnlineAdapter&) = delete;

    CString m_strProgramName;
    long m_lProgramId;
    CZahlungsVerkehr* m_pZahlungsVerkehr;
    bool m_bLoeschen;
};
