#pragma once
// An account as the StarMoney functions see it.
#include "framework.h"
#include "foundation/dates/cdate.h"
#include "remitto_export.h"

// Property bits of an account.
enum { ZVK_KONTO_ONLINE = 4 };   // online service configured

class REMITTO_API CKonto {
public:
    CKonto();
    CKonto(CString nummer, long blz, CString titel);
    CKonto(const CKonto& other);
    CKonto& operator=(const CKonto& other);
    bool operator==(const CKonto& other) const;

    void Clear();
    void Set(CString nummer, long blz, CString titel);
    void Set(CString nummer, long blz);
    void SetProperty(int bits) { m_nProperty |= bits; }
    bool IsProperty(int bits) const { return (m_nProperty & bits) == bits; }

    CString m_strNummer;
    CString m_strText1;
    CString m_strText2;
    CString m_strTitel;
    CString m_strText3;
    long m_lBLZ;
    CString m_strText4;
    CString m_strText5;
    CString m_strText6;
    CString m_strText7;
    double m_dWert;
    short m_nWert;
    long m_lWert;       // 1 after Clear
    CDate m_datum;      // today after Clear
    long m_lId;         // -1 after Clear
    CString m_strText8;
    long m_lWert2;
    int m_nProperty;
};
