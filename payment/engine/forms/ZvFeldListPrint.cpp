// Printing a print form as one page: printer device context from the device blocks, metric
// mapping mode (0.1 mm, y up, so a field at y is drawn at -y), fonts, fields, test output.
#include "ZvFeldList.h"
#include "ZvText.h"
#include "../ZvkDruckAusgabe.h"
#include "../ZvkResource.h"
#include "../../../resources/Remitto/resource.h"
#include <cstdlib>

namespace {

const UINT kCmdVorFormulardruck = 0xA000;  // sent to the main window before each form print
const int kFreiTextZeilen = 5;
const int kFreiTextAbstand = 40;            // 4 mm between the free text's lines
const int kInfoX = 100;
const int kInfoAbstand = 50;

void ShowPrintError(UINT textId)
{
    ZvkMessageBox(ZvkString(textId), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONEXCLAMATION);
}

// The names of a device-names block.
struct DruckerNamen {
    CString treiber;
    CString geraet;
    CString ausgabe;
};

BOOL LeseDruckerNamen(HGLOBAL hDevNames, DruckerNamen& namen)
{
    const DEVNAMES* dn = (const DEVNAMES*)::GlobalLock(hDevNames);
    if (dn == NULL)
        return FALSE;
    const char* basis = (const char*)dn;
    namen.treiber = basis + dn->wDriverOffset;
    namen.geraet = basis + dn->wDeviceOffset;
    namen.ausgabe = basis + dn->wOutputOffset;
    ::GlobalUnlock(hDevNames);
    return TRUE;
}

// A printer device context for the two blocks, as the common print dialog creates it.
BOOL CreatePrinterDC(CDC& dc, const DruckerNamen& namen, HGLOBAL hDevMode)
{
    const DEVMODEA* dm = (const DEVMODEA*)::GlobalLock(hDevMode);
    const BOOL ok = dc.CreateDC(namen.treiber, namen.geraet, NULL, dm);
    ::GlobalUnlock(hDevMode);
    return ok;
}

void SendeVorDruckKommando()
{
    CWnd* main = AfxGetMainWnd();
    if (main != NULL && main->GetSafeHwnd() != NULL)
        main->SendMessage(WM_COMMAND, kCmdVorFormulardruck, 0);
}

}

int CZvFeldList::Print(HGLOBAL hDevNames, HGLOBAL hDevMode)
{
    if (!BeginneDruck(hDevNames, hDevMode))
        return 0;
    if (DruckeSeite() != ZVF_SEITE_GEDRUCKT) {
        BrichDruckAb();
        return 0;
    }
    return BeendeDruck();
}

int CZvFeldList::BeginneDruck(HGLOBAL hDevNames, HGLOBAL hDevMode)
{
    BrichDruckAb();
    DruckerNamen namen;
    if (hDevNames == NULL || hDevMode == NULL || !LeseDruckerNamen(hDevNames, namen)) {
        ShowPrintError(IDS_ZVK_KEIN_FORMULARDRUCKER);
        return 0;
    }
    // The port "FILE:" asks for a file: asked here, so that a cancel is known (the system's
    // own question reports success even after a cancel).
    CString datei = IstAusgabeDatei(namen.ausgabe) ? namen.ausgabe : CString();
    if (namen.ausgabe.CompareNoCase("FILE:") == 0 && !FrageAusgabeDatei(datei))
        return 0;
    if (!CreatePrinterDC(m_druckDC, namen, hDevMode)) {
        ShowPrintError(IDS_ZVK_DRUCKER_INIT);
        return 0;
    }
    m_strDruckDatei = datei;
    return 1;
}

// The document of the job, started with its first page; a printer that takes none is given up.
BOOL CZvFeldList::BeginneDokument()
{
    DOCINFOA doc = {sizeof(doc)};
    doc.lpszDocName = m_strName;
    if (!m_strDruckDatei.IsEmpty())
        doc.lpszOutput = m_strDruckDatei;
    m_bDokument = m_druckDC.StartDoc(&doc) > 0;
    if (!m_bDokument) {
        m_druckDC.DeleteDC();
        ShowPrintError(IDS_ZVK_DRUCKER_INIT);
    }
    return m_bDokument;
}

// A page that cannot show the order's numbers whole is left out before it is begun.
int CZvFeldList::DruckeSeite()
{
    if (m_druckDC.GetSafeHdc() == NULL)
        return ZVF_SEITE_KEIN_DRUCK;
    SendeVorDruckKommando();
    if (!PruefeSeite(&m_druckDC))
        return ZVF_SEITE_ABGELEHNT;
    if (!m_bDokument && !BeginneDokument())
        return ZVF_SEITE_KEIN_DRUCK;
    if (m_druckDC.StartPage() <= 0) {
        ShowPrintError(IDS_ZVK_DRUCKER_INIT);
        return ZVF_SEITE_ABGELEHNT;
    }
    const int result = PrintPage(&m_druckDC);
    return m_druckDC.EndPage() > 0 && result ? ZVF_SEITE_GEDRUCKT : ZVF_SEITE_VERDORBEN;
}

int CZvFeldList::BeendeDruck()
{
    if (m_druckDC.GetSafeHdc() == NULL)
        return 0;
    const int result = !m_bDokument || m_druckDC.EndDoc() > 0 ? 1 : 0;
    m_bDokument = false;
    m_druckDC.DeleteDC();
    return result;
}

void CZvFeldList::BrichDruckAb()
{
    if (m_druckDC.GetSafeHdc() == NULL)
        return;
    if (m_bDokument)
        BrichDokumentAb(m_druckDC.GetSafeHdc());
    m_bDokument = false;
    m_druckDC.DeleteDC();
}

// The file name for the port "FILE:"; false when the user cancelled.
BOOL CZvFeldList::FrageAusgabeDatei(CString& datei) const
{
    char pfad[MAX_PATH] = "";
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = ::GetForegroundWindow();
    ofn.lpstrFilter = "Druckdateien (*.prn, *.ps)\0*.prn;*.ps\0Alle Dateien (*.*)\0*.*\0";
    ofn.lpstrFile = pfad;
    ofn.nMaxFile = sizeof pfad;
    ofn.lpstrTitle = "Ausdruck in Datei";
    ofn.lpstrDefExt = "prn";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!::GetSaveFileNameA(&ofn))
        return FALSE;
    datei = pfad;
    return TRUE;
}

// Sets the page up as it is printed and checks its fields, drawing nothing.
BOOL CZvFeldList::PruefeSeite(CDC* pDC)
{
    const int gespeichert = pDC->SaveDC();
    SetPhysicalOffset(pDC);
    pDC->SetMapMode(MM_LOMETRIC);
    CreateFonts(pDC);
    const BOOL ok = PruefeItems(pDC);
    pDC->RestoreDC(gespeichert);
    m_fontNormal.DeleteObject();
    m_fontOcr.DeleteObject();
    return ok;
}

int CZvFeldList::PrintPage(CDC* pDC)
{
    SetPhysicalOffset(pDC);
    pDC->SetMapMode(MM_LOMETRIC);
    CreateFonts(pDC);
    const HGDIOBJ vorher = ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT);
    if (m_fontNormal.GetSafeHandle() != NULL)
        pDC->SelectObject(&m_fontNormal);
    const int result = PruefeItems(pDC) && PrintItems(pDC);
    if (m_nTestFlags & ZVF_TEST_RASTER)
        PrintTestGrid(pDC);
    if (m_nTestFlags & ZVF_TEST_GERAET)
        PrintDeviceInfo(pDC);
    ::SelectObject(pDC->GetSafeHdc(), vorher);
    m_fontNormal.DeleteObject();
    m_fontOcr.DeleteObject();
    return result;
}

void CZvFeldList::SetPhysicalOffset(CDC* pDC)
{
    const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    m_dPhysOffsetX = dpiX > 0 ? pDC->GetDeviceCaps(PHYSICALOFFSETX) / (double)dpiX * 254.0 : 0.0;
    m_dPhysOffsetY = dpiY > 0 ? pDC->GetDeviceCaps(PHYSICALOFFSETY) / (double)dpiY * 254.0 : 0.0;
}

void CZvFeldList::CreateFonts(CDC* pDC)
{
    m_fontNormal.DeleteObject();
    m_fontOcr.DeleteObject();
    ErzeugeFont(pDC, m_fontNormal, m_strFontNormal, m_nStilNormal, m_nGroesseNormal, "Normal");
    ErzeugeFont(pDC, m_fontOcr, m_strFontOcr, m_nStilOcr, m_nGroesseOcr, "OCR");
}

// Height: the point size in device pixels, turned into logical units as a vertical
// distance, given as a cell height.
BOOL CZvFeldList::ErzeugeFont(CDC* pDC, CFont& font, const CString& face, int style, int size, const char* label)
{
    int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    if (dpiY < 1)
        dpiY = 1;
    POINT strecke[2] = {{0, 0}, {0, std::abs(::MulDiv(size, dpiY, 72))}};
    pDC->DPtoLP(strecke, 2);
    LOGFONTA lf = {};
    lf.lfHeight = std::abs(strecke[1].y - strecke[0].y);
    lf.lfWeight = (style & 1) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style & 2) ? TRUE : FALSE;
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    const BOOL ok = font.CreateFontIndirect(&lf);
    if (m_nTestFlags & ZVF_TEST_SCHRIFT) {
        CString text;
        text.Format("Schriftart %s: %s, Stil: %d, Gr\xF6\xDF" "e: %d\n\nFonth\xF6he: %d\n\nFont: %lx", label,
                    (LPCSTR)face, style, size, (int)lf.lfHeight, (unsigned long)(UINT_PTR)font.GetSafeHandle());
        AfxMessageBox(text, MB_OK);
    }
    return ok;
}

// Every field with a number of the payment must show it whole on the printable page; the first
// that cannot is named to the user, and nothing is printed.
BOOL CZvFeldList::PruefeItems(CDC* pDC)
{
    POINT seite[2] = {{0, 0}, {pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES)}};
    pDC->DPtoLP(seite, 2);
    const CRect druckbar(seite[0].x, seite[0].y, seite[1].x, seite[1].y);
    const double offsetX = m_dUserOffsetX - m_dPhysOffsetX;
    const double offsetY = m_dUserOffsetY - m_dPhysOffsetY;
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        const CItem* item = GetItem((int)i);
        const int ergebnis = item->Pruefe(pDC, offsetX, offsetY, &m_fontNormal, &m_fontOcr, druckbar);
        if (ergebnis != ZVF_FELD_PASST) {
            MeldeFeld(*item, ergebnis);
            return FALSE;
        }
    }
    return TRUE;
}

void CZvFeldList::MeldeFeld(const CItem& item, int ergebnis) const
{
    CString text;
    text.Format(ergebnis == ZVF_FELD_ZU_SCHMAL ? "Das Feld \"%s\" des Formulars \"%s\" ist zu schmal f\xFCr \"%s\"."
                                               : "Das Feld \"%s\" des Formulars \"%s\" liegt mit \"%s\" nicht ganz "
                                                 "auf der bedruckbaren Seite.",
                ZvFeldTypName(item.m_nTyp), (const char*)m_strName, (const char*)item.m_strText);
    text += "\nDer Auftrag wird nicht gedruckt und nicht bezahlt.";
    ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}

int CZvFeldList::PrintItems(CDC* pDC)
{
    const double offsetX = m_dUserOffsetX - m_dPhysOffsetX;
    const double offsetY = m_dUserOffsetY - m_dPhysOffsetY;
    for (INT_PTR i = m_items.GetSize() - 1; i >= 0; --i) {
        CItem* item = GetItem((int)i);
        const int ok = item->m_nTyp == ZVF_FREITEXT
                           ? PrintFreiText(pDC, item, offsetX, offsetY)
                           : item->Print(pDC, offsetX, offsetY, &m_fontNormal, &m_fontOcr, m_nTestFlags);
        if (!ok)
            return FALSE;
    }
    return TRUE;
}

// The free text's first lines, 4 mm apart; an empty line prints nothing but keeps its room.
int CZvFeldList::PrintFreiText(CDC* pDC, CItem* item, double offsetX, double offsetY)
{
    for (int zeile = 1; zeile <= kFreiTextZeilen; ++zeile) {
        const CString text = CZvText::GetLine(m_strFreiText, zeile);
        if (text.IsEmpty())
            continue;
        item->m_strText = text;
        const double y = offsetY + kFreiTextAbstand * (zeile - 1);
        if (!item->Print(pDC, offsetX, y, &m_fontNormal, &m_fontOcr, m_nTestFlags))
            return 0;
    }
    return 1;
}

// A cross through the centre of an A4 page and a dot every 20 mm.
void CZvFeldList::PrintTestGrid(CDC* pDC)
{
    pDC->Ellipse(1025, -1460, 1075, -1510);
    pDC->MoveTo(0, -1485);
    pDC->LineTo(2100, -1485);
    pDC->MoveTo(1050, 0);
    pDC->LineTo(1050, -2970);
    for (int a = 2; a <= 2002; a += 200)
        for (int b = -2; b >= -2802; b -= 200)
            pDC->Ellipse(a - 4, b + 4, a, b);
}

void CZvFeldList::PrintDeviceInfo(CDC* pDC)
{
    pDC->Ellipse(1040, -1475, 1060, -1495);
    int y = -1600;
    auto zeile = [&](const CString& text) {
        pDC->TextOut(kInfoX, y, text);
        y -= kInfoAbstand;
    };
    auto messwert = [&](const char* format, int index) {
        CString text;
        text.Format(format, (double)pDC->GetDeviceCaps(index));
        zeile(text);
    };
    CString text;
    text.Format("xUseroff=%5.2f xPhysical=%5.2f du", m_dUserOffsetX, m_dPhysOffsetX);
    zeile(text);
    text.Format("yUseroff=%5.2f yPhysical=%5.2f du", m_dUserOffsetY, m_dPhysOffsetY);
    zeile(text);
    zeile("Formular:" + m_strName);
    messwert("PhysicalWidth= %5.2f  du", PHYSICALWIDTH);
    messwert("PhysicalHeight= %5.2f du", PHYSICALHEIGHT);
    messwert("PhysicalX_OFF = %5.2f du", PHYSICALOFFSETX);
    messwert("PhysicalY_OFF = %5.2f du", PHYSICALOFFSETY);
    messwert("Horsize       = %5.2f mm", HORZSIZE);
    messwert("Vertsize      = %5.2f mm", VERTSIZE);
    messwert("HorRes        = %5.2f pix", HORZRES);
    messwert("VertRes       = %5.2f pix", VERTRES);
    messwert("LogPixelSX    = %5.2f", LOGPIXELSX);
    messwert("LogPixelSY    = %5.2f", LOGPIXELSY);

    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int werte[] = {tm.tmHeight, tm.tmMaxCharWidth, tm.tmAveCharWidth, tm.tmInternalLeading,
                         tm.tmExternalLeading};
    const char* formate[] = {"tmHeight=%5d", "tmMaxCharWidth=%5d", "tmAveCharWidth=%5d",
                             "tmInternalLeading=%5d", "tmExternalLeading=%5d"};
    y = -2375;
    for (int i = 0; i < 5; ++i) {
        text.Format(formate[i], werte[i]);
        zeile(text);
    }
}
