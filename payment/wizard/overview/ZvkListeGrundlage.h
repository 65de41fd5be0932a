#pragma once
// CZvkListeGrundlage: what the overview's list was built for. The host fills the list by the
// sheet's choices (kind, period, collection, how executed payments count, the print form) and
// by the sender; when one of them changed on an earlier page, the list is built anew.
#include "framework.h"
#include "foundation/dates/cdate.h"

class CZvkSheet;

class CZvkListeGrundlage {
public:
    // The choices of the sheet and the sender of its executor as they are now.
    static CZvkListeGrundlage Von(CZvkSheet& sheet);

    bool operator==(const CZvkListeGrundlage& andere) const;
    bool operator!=(const CZvkListeGrundlage& andere) const { return !(*this == andere); }

private:
    char m_cArt = 0;
    CDate m_datVon, m_datBis;
    short m_nSammel = 0;
    short m_nAuswahl = 0;
    int m_nLand = 0;
    CString m_strFormular;
    CString m_strAbsName, m_strAbsKonto, m_strAbsIBAN;
    long m_lAbsBLZ = 0;
};
