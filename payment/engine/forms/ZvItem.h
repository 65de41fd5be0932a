#pragma once
// CItem: one field of a print form: what is printed, where (tenths of a millimetre from the
// page's left and top edges) and how.
#include "framework.h"
#include "remitto_export.h"

// Field types of a print form (the value stored in the form file).
enum ZvFeldTyp {
    ZVF_LEER = 0,
    ZVF_EMPF_NAME = 1,
    ZVF_EMPF_KONTO = 2,
    ZVF_EMPF_BLZ = 3,
    ZVF_EMPF_BANK = 4,
    ZVF_BETRAG = 5,
    ZVF_VERWENDUNG1 = 6,
    ZVF_VERWENDUNG2 = 7,
    ZVF_CODE_SCHECKNR = 8,
    ZVF_CODE_KONTO = 9,
    ZVF_CODE_BETRAG = 10,
    ZVF_ABS_NAME = 11,
    ZVF_ABS_KONTO = 12,
    ZVF_ABS_BLZ = 13,
    ZVF_ABS_BANK = 14,
    ZVF_EMPF_STRASSE = 15,
    ZVF_EMPF_ORT = 16,
    ZVF_EMPF_PLZ = 17,
    ZVF_CODE_BLZ = 18,
    ZVF_CODE_TEXT = 19,
    ZVF_DATUM = 20,
    ZVF_SCHECKNR = 21,
    ZVF_BETRAG_WORTE = 22,
    ZVF_BETRAG_WORTE2 = 23,
    ZVF_WAEHRUNG = 24,
    ZVF_ABS_ORT = 25,
    ZVF_ABS_NAME2 = 26,
    ZVF_FREITEXT = 27,
    ZVF_EMPF_IBAN = 28,
    ZVF_EMPF_BIC = 29,
    ZVF_ABS_IBAN_PRUEF = 30,
    ZVF_ABS_IBAN_BLZ = 31,
    ZVF_ABS_IBAN_KONTO = 32
};

// Test flags of a form (settings "ZVK"/"Test"): what a print adds for measuring a form.
enum {
    ZVF_TEST_RAHMEN = 0x01,         // frames around the fields
    ZVF_TEST_SCHRIFT = 0x02,        // message boxes with the created fonts
    ZVF_TEST_GERAET = 0x04,         // device information on the page
    ZVF_TEST_RASTER = 0x08,         // test grid
    ZVF_TEST_MESSUNG = 0x10         // measurement line in "zvk.txt"
};

// The label of a field type as the form editor shows it ("Betrag"); empty for an unknown type.
REMITTO_API const char* ZvFeldTypName(int typ);

// Results of CItem::Pruefe.
enum { ZVF_FELD_PASST = 0, ZVF_FELD_ZU_SCHMAL = 1, ZVF_FELD_AUSSERHALB = 2 };

class REMITTO_API CItem : public CObject {
    DECLARE_SERIAL(CItem)
public:
    CItem();
    CItem(int typ, CString text);
    // The two values are not used: the field is the same as CItem(typ, text).
    CItem(int typ, CString text, double, double);
    virtual ~CItem();

    // Type 0, empty text, place and sizes 0, not OCR, left-aligned.
    void Clear();
    void SetItem(CString text) { m_strText = text; }
    void SetOffset(double x, double y);

    // File record: type (WORD), text, x, y, width, height (doubles), ocr (WORD), left (WORD).
    virtual void Serialize(CArchive& ar);

    // Prints the field with its bottom edge on its y, shifted by the offsets; always 1.
    int Print(CDC* pDC, double offsetX, double offsetY, CFont* normal, CFont* ocr, int testFlags);
    // Whether a field that carries a number of the payment (amount, amount in words, account,
    // bank code, IBAN, cheque number, coding line) shows its whole text: not cut by the field's width, and
    // within the printable page (logical units, as the page is printed). Other fields pass.
    int Pruefe(CDC* pDC, double offsetX, double offsetY, CFont* normal, CFont* ocr, const CRect& seite) const;
    bool IstZahlenFeld() const;

    CString m_strText;
    int m_nTyp;
    double m_dX;
    double m_dY;
    int m_bLinks;       // 1: the text starts at x; 0: it ends at x
    int m_bOcr;         // printed with the OCR font
    double m_dBreite;   // width in characters, 0: as long as the text
    double m_dHoehe;    // smallest height of the print box

private:
    void WriteMeasurement(CDC* pDC, int charWidth) const;
};
