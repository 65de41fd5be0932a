#include "Konto.h"

CKonto::CKonto()
{
    Clear();
}

CKonto::CKonto(CString nummer, long blz, CString titel)
{
    Set(nummer, blz, titel);
}

CKonto::CKonto(const CKonto& other)
{
    *this = other;
}

CKonto& CKonto::operator=(const CKonto& o)
{
    if (this == &o)
        return *this;
    m_strNummer = o.m_strNummer;
    m_strText1 = o.m_strText1;
    m_strText2 = o.m_strText2;
    m_strTitel = o.m_strTitel;
    m_strText3 = o.m_strText3;
    m_lBLZ = o.m_lBLZ;
    m_strText4 = o.m_strText4;
    m_strText5 = o.m_strText5;
    m_strText6 = o.m_strText6;
    m_strText7 = o.m_strText7;
    m_dWert = o.m_dWert;
    m_nWert = o.m_nWert;
    m_lWert = o.m_lWert;
    m_datum = o.m_datum;
    m_lId = o.m_lId;
    m_strText8 = o.m_strText8;
    m_lWert2 = o.m_lWert2;
    m_nProperty = o.m_nProperty;
    return *this;
}

bool CKonto::operator==(const CKonto& other) const
{
    return m_lBLZ == other.m_lBLZ && m_strNummer == other.m_strNummer;
}

void CKonto::Clear()
{
    m_strNummer.Empty();
    m_strText1.Empty();
    m_strText2.Empty();
    m_strTitel.Empty();
    m_strText3.Empty();
    m_lBLZ = 0;
    m_strText4.Empty();
    m_strText5.Empty();
    m_strText6.Empty();
    m_strText7.Empty();
    m_dWert = 0;
    m_nWert = 0;
    m_lWert = 1;
    m_datum = CDate::AktDatum();
    m_lId = -1;
    m_strText8.Empty();
    m_lWert2 = 0;
    m_nProperty = 0;
}

void CKonto::Set(CString nummer, long blz, CString titel)
{
    Set(nummer, blz);
    m_strTitel = titel;
}

void CKonto::Set(CString nummer, long blz)
{
    Clear();
    m_strNummer = nummer;
    m_lBLZ = blz;
}
