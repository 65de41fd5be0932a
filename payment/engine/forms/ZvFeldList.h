#pragma once
// CZvFeldList: a print form ("Formularvorlage"): its name, margins, fonts, free text and
// fields. Read from and written to a ".frm" file, filled from a payment list's sender and
// one order, and printed as one page per order.
//
// Printing orders on a form:
//     CZvFeldList form;                                  // reads the test flags
//     form.Load(path);                                   // path from CZvFormularFile::FindFormular
//     form.SetAbsender(name, konto, blz, bank, name2, iban);
//     form.SetAbsenderOrt(ort);
//     form.SetFont(face, style, size, 0);                // normal font
//     form.SetFont(faceOcr, styleOcr, sizeOcr, 1);       // OCR font
//     for each order: form.SetZahlungsSatz(order); form.Print(hDevNames, hDevMode);
#include "framework.h"
#include "remitto_export.h"
#include "ZvItem.h"

class CZahlungsSatz;

// Magic number at the start of a form file.
enum { ZVF_MAGIC = 65450 };

// Results of CZvFeldList::DruckeSeite.
enum {
    ZVF_SEITE_KEIN_DRUCK = -2,  // the printer took no document (the reason shown): no page of the job is printed
    ZVF_SEITE_VERDORBEN = -1,   // the page was begun but not completed: what came out of it is void
    ZVF_SEITE_ABGELEHNT = 0,    // the page was not begun (the reason shown): nothing of it reached the printer
    ZVF_SEITE_GEDRUCKT = 1
};

class REMITTO_API CZvFeldList : public CObject {
    DECLARE_SERIAL(CZvFeldList)
public:
    // Reads the test flags ("ZVK"/"Test", machine-wide) through the host application object.
    CZvFeldList();
    virtual ~CZvFeldList();

    // The form file's layout: magic number, user offsets, reserved WORD, name, fields.
    virtual void Serialize(CArchive& ar);

    // Writes the form file anew, then the free text beside it; nonzero when both were
    // written. A failure is shown to the user.
    BOOL Save(CString path);
    // 0: read; 1: the form file could not be opened (the form is unchanged). Replaces the
    // fields and the free text (empty without a free-text file). A damaged file raises the
    // archive's or file's exception (CException*, to be deleted by the caller), after which
    // the form has no fields.
    int Load(CString path);

    // Deletes the fields.
    void RemoveAll();
    // Appends a field (not OCR) and returns it.
    CItem* AddItem(int typ, CString text, double x, double y, int breite, int links);
    int GetCount() const { return (int)m_items.GetSize(); }
    CItem* GetItem(int index) const { return (CItem*)m_items.GetAt(index); }
    void SetOffset(double x, double y);
    void GetOffset(double& x, double& y) const;

    // Filling (the texts of the fields by type).
    void SetFont(CString face, int style, int size, int ocr);
    void SetAbsender(CString name, CString konto, long blz, CString bank, CString nameZusatz, CString iban);
    void SetAbsenderOrt(CString ort);
    int SetZahlungsSatz(CZahlungsSatz* satz);

    // Prints the form as one page (one print job) on the printer of the device-names and
    // device-mode blocks; 1 printed, 0 not (the reason is shown; a page that could not show
    // the order whole begins no job). A device-names block whose output is a file path prints
    // into that file; for the port "FILE:" the user is asked for the file.
    int Print(HGLOBAL hDevNames, HGLOBAL hDevMode);
    // One print job of several pages. BeginneDruck takes the printer (1; 0 when it cannot be
    // used, the reason shown, or the user cancelled the file name the port "FILE:" asks for);
    // the document itself begins with the first page printed, so a job none of whose pages
    // can be printed leaves no document, file or job behind. DruckeSeite prints the filled
    // form as the next page (ZVF_SEITE_...). BeendeDruck ends the job (1 when it was
    // completed, or had no page) and BrichDruckAb aborts it; both release the printer.
    int BeginneDruck(HGLOBAL hDevNames, HGLOBAL hDevMode);
    int DruckeSeite();
    int BeendeDruck();
    void BrichDruckAb();
    // Draws the page onto a device context whose page is started: measures the physical
    // offset, sets the metric mapping mode, creates and selects the fonts, prints the fields
    // and the test output; the previous font is selected back. 1 when every field printed; 0,
    // after a message and without drawing, when a field with a number of the payment (amount,
    // amount in words, account, bank code, IBAN, cheque number, coding line) is too narrow for it
    // or does not lie whole on the printable page.
    int PrintPage(CDC* pDC);
    // The printer's unprintable margin in tenths of a millimetre.
    void SetPhysicalOffset(CDC* pDC);

    CString m_strFreiText;          // lines separated by CR LF, printed by fields of type 27
    int m_nTestFlags;               // ZVF_TEST_...
    CString m_strName;
    WORD m_wReserve;
    double m_dUserOffsetX;          // margins, tenths of a millimetre
    double m_dUserOffsetY;
    double m_dPhysOffsetX;          // unprintable margin, measured when printing
    double m_dPhysOffsetY;
    CString m_strFontNormal;
    int m_nStilNormal;              // bit 1 bold, bit 2 italic
    int m_nGroesseNormal;           // points
    CFont m_fontNormal;
    CString m_strFontOcr;
    int m_nStilOcr;
    int m_nGroesseOcr;
    CFont m_fontOcr;
    CObArray m_items;               // CItem*, owned
    CDC m_druckDC;                  // the printer of a begun print job

private:
    void ReadItems(CArchive& ar);
    bool SchreibeFormular(const CString& path);
    void CreateFonts(CDC* pDC);
    BOOL ErzeugeFont(CDC* pDC, CFont& font, const CString& face, int style, int size, const char* label);
    BOOL FrageAusgabeDatei(CString& datei) const;
    BOOL BeginneDokument();
    BOOL PruefeSeite(CDC* pDC);
    BOOL PruefeItems(CDC* pDC);
    void MeldeFeld(const CItem& item, int ergebnis) const;
    int PrintItems(CDC* pDC);
    int PrintFreiText(CDC* pDC, CItem* item, double offsetX, double offsetY);
    void PrintTestGrid(CDC* pDC);
    void PrintDeviceInfo(CDC* pDC);

    CString m_strDruckDatei;        // the file the begun job prints into; empty for the printer's port
    bool m_bDokument = false;       // the begun job's document has been started
};

// The bank code with a blank after the third and the sixth digit ("123 456 78").
REMITTO_API CString FormatBlz(long blz);
