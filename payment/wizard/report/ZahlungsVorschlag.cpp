// The payment proposal report of the payment wizard: the print dialog, the PDF driver's file and
// the printing of the pages on the printer chosen.
#include "ZahlungsVorschlagListe.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkDruckAusgabe.h"
#include "engine/ZvkResource.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/resource.h"

#include <commdlg.h>

namespace {

const UINT kDruckerEigenschaften = 1025;
const UINT kDruckerListe = 1139;

// The sheet whose print dialog is open, for the dialog's hook.
CZvkSheet* s_pDruckSheet = NULL;

UINT_PTR CALLBACK DruckHook(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    try {
        if (s_pDruckSheet == NULL)
            return message == WM_INITDIALOG;
        if (message == WM_COMMAND && LOWORD(wParam) == kDruckerEigenschaften) {
            char name[MAX_PATH] = "";
            ::GetDlgItemTextA(dialog, kDruckerListe, name, sizeof name);
            CString drucker = name;
            s_pDruckSheet->TermAmyuniPdfPrn();
            return s_pDruckSheet->InitAmyuniPdfPrn(drucker) ? 0 : 1;
        }
        if (message == WM_DESTROY)
            s_pDruckSheet->TermAmyuniPdfPrn();
        return message == WM_INITDIALOG;
    } catch (...) {
        return 0;
    }
}

struct DruckerNamen {
    CString geraet;
    CString ausgabe;
};

DruckerNamen LeseNamen(HGLOBAL devNames)
{
    DruckerNamen namen;
    const DEVNAMES* dn = devNames != NULL ? (const DEVNAMES*)::GlobalLock(devNames) : NULL;
    if (dn == NULL)
        return namen;
    const char* basis = (const char*)dn;
    namen.geraet = basis + dn->wDeviceOffset;
    namen.ausgabe = basis + dn->wOutputOffset;
    ::GlobalUnlock(devNames);
    return namen;
}

// The pages of a printer's document.
class CDruckerSeiten : public CZvkDruckSeiten {
public:
    explicit CDruckerSeiten(HDC dc) : m_dc(dc) {}
    virtual HDC BeginneSeite() { return ::StartPage(m_dc) > 0 ? m_dc : NULL; }
    virtual bool BeendeSeite() { return ::EndPage(m_dc) > 0; }

private:
    HDC m_dc;
};

// The folder of a path (drive and directory).
CString Ordner(const CString& datei)
{
    char laufwerk[_MAX_DRIVE], verzeichnis[_MAX_DIR];
    _splitpath(datei, laufwerk, verzeichnis, NULL, NULL);
    return CString(laufwerk) + verzeichnis;
}

// Proves that the file can be written without destroying it: opened exclusively without
// truncation; a file that this check created is removed again. `vorher` gets the last write
// time of a file that was there (zero for a new one).
bool DateiSchreibbar(const CString& datei, FILETIME& vorher)
{
    vorher.dwLowDateTime = vorher.dwHighDateTime = 0;
    HANDLE datei_ = ::CreateFileA(datei, GENERIC_WRITE, 0, NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (datei_ == INVALID_HANDLE_VALUE)
        return false;
    const bool neu = ::GetLastError() != ERROR_ALREADY_EXISTS;
    if (!neu)
        ::GetFileTime(datei_, NULL, NULL, &vorher);
    ::CloseHandle(datei_);
    if (neu)
        ::DeleteFileA(datei);
    return true;
}

// A printer on the port "FILE:" prints into a file that the user names; Wine would otherwise
// write a file called "FILE:" into the current folder.
bool IstDateiAnschluss(const CString& ausgabe)
{
    return ausgabe.CompareNoCase("FILE:") == 0;
}

// The save dialog for a file the report goes to; `datei` holds the proposed name and receives
// the chosen one. False when the user cancels.
bool FrageDateiname(HWND owner, CString& datei, const char* filter, const char* endung, const char* titel,
                    DWORD flags)
{
    char name[MAX_PATH] = "";
    lstrcpynA(name, datei, sizeof name);
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = name;
    ofn.nMaxFile = sizeof name;
    ofn.lpstrDefExt = endung;
    ofn.lpstrTitle = titel;
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_EXPLORER | flags;
    if (!::GetSaveFileNameA(&ofn))
        return false;
    datei = name;
    return true;
}

bool FrageAusgabeDatei(HWND owner, CString& ausgabe)
{
    ausgabe = "Zahlungsvorschlag.ps";
    return FrageDateiname(owner, ausgabe, "PostScript-Dateien (*.ps)\0*.ps\0Alle Dateien (*.*)\0*.*\0", "ps",
                          "Druckausgabe speichern unter", 0);
}

// The PDF driver writes the user's file itself; what the printer's port receives goes to a
// temporary file, removed after printing.
CString TemporaereAusgabe()
{
    char ordner[MAX_PATH] = "", datei[MAX_PATH] = "";
    ::GetTempPathA(sizeof ordner, ordner);
    ::GetTempFileNameA(ordner, "zvk", 0, datei);
    return datei;
}

bool DruckeDokument(HDC dc, const DruckerNamen& namen, const CZahlungsVerkehr& zv)
{
    DOCINFOA doc = {sizeof doc};
    doc.lpszDocName = "Zahlungsvorschlagsliste";
    if (IstAusgabeDatei(namen.ausgabe))
        doc.lpszOutput = namen.ausgabe;
    if (::StartDocA(dc, &doc) <= 0)
        return false;
    ::SetMapMode(dc, MM_TEXT);
    CDruckerSeiten seiten(dc);
    CZahlungsVorschlagListe liste(zv, AfxGetAppName());
    if (liste.Drucke(seiten))
        return ::EndDoc(dc) > 0;
    BrichDokumentAb(dc);
    return false;
}

} // namespace

void CZvkSheet::PrintText(CDC& dc, int x, int y, CString& text, int height)
{
    ZvkPrintText(dc.GetSafeHdc(), x, y, text, height);
}

// Asks for the PDF file, proves it writable, watches its folder and hands the name to the
// driver; false (driver ended) when the user cancels or a step fails.
bool CZvkSheet::FragePdfDatei(CString& datei, FILETIME& vorher)
{
    datei = "Zahlungsvorschlag";
    if (!FrageDateiname(m_hWnd, datei, "PDF Files (*.pdf)\0*.pdf\0All Files (*.*)\0*.*\0", "pdf",
                        "Zahlungsvorschlag speichern", OFN_ENABLESIZING)) {
        TermAmyuniPdfPrn();
        return false;
    }
    if (!DateiSchreibbar(datei, vorher)) {
        ZvkMessageBox(this,
                      "Die PDF-Datei kann nicht \xFC" "berschrieben werden!\nBitte w\xE4hlen Sie einen anderen "
                      "Dateinamen.",
                      kPdfCaption, MB_OK | MB_ICONSTOP);
        TermAmyuniPdfPrn();
        return false;
    }
    SchliessePdfMeldung();
    m_hPdfNotify = ::FindFirstChangeNotificationA(Ordner(datei), FALSE, FILE_NOTIFY_CHANGE_LAST_WRITE);
    if (SetAmyuniPdfFile(datei))
        return true;
    TermAmyuniPdfPrn();
    SchliessePdfMeldung();
    return false;
}

void CZvkSheet::ZahlungsVorschlagDrucken()
{
    if (m_pZahlungsVerkehr == NULL || m_pZahlungsVerkehr->GetCount() == 0)
        return;
    CWaitCursor warten;
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = m_hWnd;
    pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_ENABLEPRINTHOOK | PD_USEDEVMODECOPIESANDCOLLATE |
               PD_HIDEPRINTTOFILE;
    pd.lpfnPrintHook = DruckHook;
    s_pDruckSheet = this;
    BOOL gewaehlt = ::PrintDlgA(&pd);
    s_pDruckSheet = NULL;
    DruckerNamen namen = LeseNamen(pd.hDevNames);
    if (pd.hDevMode != NULL)
        ::GlobalFree(pd.hDevMode);
    if (pd.hDevNames != NULL)
        ::GlobalFree(pd.hDevNames);
    CString datei;
    FILETIME vorher = {0, 0};
    bool bereit = gewaehlt && pd.hDC != NULL && InitAmyuniPdfPrn(namen.geraet) &&
                  (m_nPdfDriver == 0 || FragePdfDatei(datei, vorher));
    CString temporaer;
    if (bereit && IstDateiAnschluss(namen.ausgabe)) {
        if (m_nPdfDriver != 0)
            namen.ausgabe = temporaer = TemporaereAusgabe();
        else
            bereit = FrageAusgabeDatei(m_hWnd, namen.ausgabe);
    }
    bool gedruckt = bereit && DruckeDokument(pd.hDC, namen, *m_pZahlungsVerkehr);
    if (!temporaer.IsEmpty())
        ::DeleteFileA(temporaer);
    if (pd.hDC != NULL)
        ::DeleteDC(pd.hDC);
    TermAmyuniPdfPrn();
    if (gedruckt && !datei.IsEmpty())
        WarteAufPdfDatei(datei, vorher);
    SchliessePdfMeldung();
    if (bereit && !gedruckt)
        ZvkMessageBox(this,
                      "Der Zahlungsvorschlag konnte nicht gedruckt werden.\nBitte pr\xFC" "fen Sie den Drucker und "
                      "drucken Sie den Zahlungsvorschlag erneut.",
                      ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}
