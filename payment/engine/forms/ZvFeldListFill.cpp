// Filling a print form's fields from the sender of a payment list and from one order.
#include "ZvFeldList.h"
#include "../ZahlungsSatz.h"
#include "../ZvkBetrag.h"
#include "foundation/dates/cdate.h"
#include <string>

namespace {

// Coding-line symbols of the OCR font, single bytes of the ANSI code page.
const char kCodeSchecknummer = '\xB2';
const char kCodeKonto = '\xB5';

// Words of the amount that fit the first line of the amount-in-words field.
const int kWorteZeile1 = 30;

CString LinksMitNullen(CString text, int laenge)
{
    while (text.GetLength() < laenge)
        text.Insert(0, '0');
    return text;
}

CString NurZiffern(const CString& text)
{
    CString ziffern;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] >= '0' && text[i] <= '9')
            ziffern += text[i];
    return ziffern;
}

CString BetragText(double betrag)
{
    CString text;
    text.Format("%10.2f", betrag);
    text.TrimLeft(' ');
    const int punkt = text.ReverseFind('.');
    if (punkt >= 0)
        text.SetAt(punkt, ',');
    return text;
}

// "%011ld~" of the cents, counted in 64 bits: amounts above 21474836.47 (allowed in
// Austria) do not fit a long.
CString BetragCode(double betrag)
{
    long long cent = (long long)(betrag * 100.0);
    if ((betrag * 100.0 - cent) * 10.0 > 9.9)
        ++cent;
    const CString ziffern = std::to_string(cent < 0 ? -cent : cent).c_str();
    return (cent < 0 ? "-" + LinksMitNullen(ziffern, 10) : LinksMitNullen(ziffern, 11)) + '~';
}

CString BetragInWortenText(double betrag)
{
    char worte[ZVK_BETRAG_WORTE_LAENGE];
    return BetragInWorten(worte, sizeof(worte), betrag) ? CString(worte) : CString();
}

CString HeuteText()
{
    char datum[16] = "";
    CDate::AktDatum().String(datum, 0);
    return datum;
}

}

CString FormatBlz(long blz)
{
    CString text;
    text.Format("%ld", blz);
    if (text.GetLength() > 6)
        text.Insert(6, ' ');
    if (text.GetLength() > 3)
        text.Insert(3, ' ');
    return text;
}

void CZvFeldList::SetFont(CString face, int style, int size, int ocr)
{
    (ocr ? m_strFontOcr : m_strFontNormal) = face;
    (ocr ? m_nStilOcr : m_nStilNormal) = style;
    (ocr ? m_nGroesseOcr : m_nGroesseNormal) = size;
}

void CZvFeldList::SetAbsender(CString name, CString konto, long blz, CString bank, CString nameZusatz, CString iban)
{
    CString blzCode;
    blzCode.Format("%08ld", blz);
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        CItem* item = GetItem((int)i);
        switch (item->m_nTyp) {
        case ZVF_CODE_KONTO:
            item->m_strText = LinksMitNullen(NurZiffern(konto), 10) + kCodeKonto;
            item->m_bOcr = 1;
            break;
        case ZVF_ABS_NAME: item->m_strText = name; break;
        case ZVF_ABS_KONTO: item->m_strText = konto; break;
        case ZVF_ABS_BLZ: item->m_strText = FormatBlz(blz); break;
        case ZVF_ABS_BANK: item->m_strText = bank; break;
        case ZVF_CODE_BLZ:
            item->m_strText = blzCode + kCodeSchecknummer;
            item->m_bOcr = 1;
            break;
        case ZVF_CODE_TEXT:
            item->m_strText = CString("01") + kCodeKonto;
            item->m_bOcr = 1;
            break;
        case ZVF_ABS_NAME2: item->m_strText = nameZusatz; break;
        case ZVF_FREITEXT: item->m_strText = m_strFreiText; break;
        case ZVF_ABS_IBAN_PRUEF:
            if (iban.GetLength() >= 4)
                item->m_strText = iban.Mid(2, 2);
            break;
        case ZVF_ABS_IBAN_BLZ:
            if (iban.GetLength() >= 12)
                item->m_strText = iban.Mid(4, 8);
            break;
        case ZVF_ABS_IBAN_KONTO:
            if (iban.GetLength() > 12)
                item->m_strText = iban.Mid(12);
            break;
        }
    }
}

void CZvFeldList::SetAbsenderOrt(CString ort)
{
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        if (GetItem((int)i)->m_nTyp == ZVF_ABS_ORT)
            GetItem((int)i)->m_strText = ort;
}

int CZvFeldList::SetZahlungsSatz(CZahlungsSatz* satz)
{
    const CString worte = BetragInWortenText(satz->GetBetrag());
    const CString betragCode = BetragCode(satz->GetBetrag());
    // The words are split over the two words fields only where the form has both; a single
    // words field carries them whole, so that no part of them is lost.
    bool worte1 = false, worte2 = false;
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        worte1 = worte1 || GetItem((int)i)->m_nTyp == ZVF_BETRAG_WORTE;
        worte2 = worte2 || GetItem((int)i)->m_nTyp == ZVF_BETRAG_WORTE2;
    }
    const int zeile1 = worte1 && worte2 ? kWorteZeile1 : worte.GetLength();
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        CItem* item = GetItem((int)i);
        switch (item->m_nTyp) {
        case ZVF_EMPF_NAME: item->m_strText = satz->m_strName1; break;
        case ZVF_EMPF_KONTO: item->m_strText = satz->m_strKonto; break;
        case ZVF_EMPF_BLZ: item->m_strText = FormatBlz(satz->m_lBLZ); break;
        case ZVF_EMPF_BANK: item->m_strText = satz->m_strBank; break;
        case ZVF_BETRAG: item->m_strText = BetragText(satz->GetBetrag()); break;
        case ZVF_VERWENDUNG1: item->m_strText = satz->m_strVerwendung1; break;
        case ZVF_VERWENDUNG2: item->m_strText = satz->m_strVerwendung2; break;
        case ZVF_CODE_SCHECKNR:
            item->m_strText = LinksMitNullen(satz->m_strLfdNummer, 13) + kCodeSchecknummer;
            item->m_bOcr = 1;
            break;
        case ZVF_CODE_BETRAG:
            item->m_strText = betragCode;
            item->m_bOcr = 1;
            break;
        case ZVF_EMPF_STRASSE: item->m_strText = satz->m_strStrasse; break;
        case ZVF_EMPF_ORT: item->m_strText = satz->m_strOrt; break;
        case ZVF_EMPF_PLZ: item->m_strText = satz->m_strPLZ; break;
        case ZVF_DATUM: item->m_strText = HeuteText(); break;
        case ZVF_SCHECKNR: item->m_strText = satz->m_strLfdNummer; break;
        case ZVF_BETRAG_WORTE: item->m_strText = worte.Left(zeile1); break;
        case ZVF_BETRAG_WORTE2: item->m_strText = worte1 ? worte.Mid(zeile1) : worte; break;
        case ZVF_WAEHRUNG: item->m_strText = satz->m_strWaehrung; break;
        case ZVF_EMPF_IBAN: item->m_strText = satz->m_strIBAN; break;
        case ZVF_EMPF_BIC: item->m_strText = satz->m_strBIC; break;
        }
    }
    return 1;
}
