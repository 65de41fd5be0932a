// The configurable sheet: fifty payments in a window with a sum bar under the amount column.
// The columns come from the host's table of definitions; their choice, widths and sort column
// are kept in the sample host's profile (section "Zahlungsliste", entries "Zahlungen_*"). A
// header click sorts, typing finds a row. The walk-through sorts by the amount, finds a name
// by typing, writes the layout and reads it back into a second sheet.
#include "DemoApp.h"
#include "../resources/Demo/resource.h"
#include "controls/edit/QorFloatEdit.h"
#include "frames/bars/SummenBar.h"
#include "foundation/util/wtools.h"
#include "grid/varsheet/VarSheet.h"
#include "grid/varsheet/dialogs/VSS_SuchenDlg.h"
#include "grid/varsheet/dialogs/VarSheetToolSheet.h"
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum { VS_NR, VS_NAME, VS_ORT, VS_BETRAG, VS_DATUM, VS_KONTO, VS_ERLEDIGT, VS_NOTIZ, VS_COUNT };

// name, title, parameter, width, stretch, type, alignment, flags
VARSHEET_COLDEF g_definitions[VS_COUNT] = {
    {IDS_DEMO_VS_NR, IDS_DEMO_VS_NR, 0, 6, 0, VS_TYPE_LONG, SS_ALIGN_RIGHT, VS_FLAG_ALWAYS},
    {IDS_DEMO_VS_NAME, IDS_DEMO_VS_NAME, 40, 24, 0, VS_TYPE_TEXT, SS_ALIGN_LEFT, 0},
    {IDS_DEMO_VS_ORT, IDS_DEMO_VS_ORT, 30, 14, 1, VS_TYPE_TEXT, SS_ALIGN_LEFT, 0},
    {IDS_DEMO_VS_BETRAG, IDS_DEMO_VS_BETRAG, 2, 12, 0, VS_TYPE_AMOUNT, SS_ALIGN_RIGHT, VS_FLAG_SUM},
    {IDS_DEMO_VS_DATUM, IDS_DEMO_VS_DATUM, 4, 11, 0, VS_TYPE_DATE, SS_ALIGN_CENTER, 0},
    {IDS_DEMO_VS_KONTO, IDS_DEMO_VS_KONTO, 0, 11, 0, VS_TYPE_KTONR, SS_ALIGN_RIGHT, 0},
    {IDS_DEMO_VS_ERLEDIGT, IDS_DEMO_VS_ERLEDIGT, 0, 8, 0, VS_TYPE_CHECK, SS_ALIGN_CENTER, VS_FLAG_NOSORT},
    {IDS_DEMO_VS_NOTIZ, IDS_DEMO_VS_NOTIZ, 60, 20, 0, VS_TYPE_TEXT, SS_ALIGN_LEFT, VS_FLAG_NOFIND},
};
long g_defaultCols[] = {VS_NR, VS_NAME, VS_ORT, VS_BETRAG, VS_DATUM, VS_KONTO, VS_ERLEDIGT};
const int kRecords = 50;

struct Zahlung {
    long nr;
    char name[40];
    const char* ort;
    double betrag;
    QV_DATE datum;
    long konto;
    short erledigt;
    const char* notiz;
};

std::vector<Zahlung> Zahlungen()
{
    const char* names[] = {"Adler",   "Becker", "M\xfcller", "Schulz",  "Wagner",
                           "Hoffmann", "Sch\xe4" "fer", "Koch", "Richter", "Klein"};
    const char* forms[] = {"GmbH", "& S\xf6hne", "KG", "AG", "e.K."};
    const char* places[] = {"Bonn", "K\xf6ln", "Aachen", "D\xfcsseldorf", "Essen", "M\xfcnster", "Trier"};
    const char* notes[] = {"", "Skonto abziehen", "", "Teilzahlung"};
    std::vector<Zahlung> list;
    for (int i = 0; i < kRecords; ++i) {
        Zahlung z = {};
        z.nr = 1001 + i;
        snprintf(z.name, sizeof z.name, "%s %s", names[i % 10], forms[(i / 10 + i) % 5]);
        z.ort = places[i % 7];
        z.betrag = (double)((i * 104729 + 1250) % 480000) / 100.0;
        z.datum = (QV_DATE)(1 + i % 28) | ((QV_DATE)(1 + i % 12) << 8) | ((QV_DATE)2026 << 16);
        z.konto = i % 9 == 4 ? -1 : 100000 + i * 4711;   // -1: several accounts ("div.")
        z.erledigt = (short)(i % 3 == 0);
        z.notiz = notes[i % 4];
        list.push_back(z);
    }
    return list;
}

class CDemoVarSheet : public CVarSheet {
public:
    short GetVar(void* data, long size, void* out, long definition) override
    {
        if (data == NULL || size != (long)sizeof(Zahlung))
            return 1;
        const Zahlung& z = *static_cast<const Zahlung*>(data);
        char* text = static_cast<char*>(out);
        switch (definition) {
        case VS_NR: *static_cast<long*>(out) = z.nr; break;
        case VS_NAME: strcpy(text, z.name); break;
        case VS_ORT: strcpy(text, z.ort); break;
        case VS_BETRAG: *static_cast<double*>(out) = z.betrag; break;
        case VS_DATUM: *static_cast<QV_DATE*>(out) = z.datum; break;
        case VS_KONTO: *static_cast<long*>(out) = z.konto; break;
        case VS_ERLEDIGT: *static_cast<short*>(out) = z.erledigt; break;
        case VS_NOTIZ: strcpy(text, z.notiz); break;
        default: return 1;
        }
        return 0;
    }
};

class CVarSheetFrame : public CFrameWnd {
public:
    CDemoVarSheet m_sheet;
    CSummenBar m_sums;
    std::vector<Zahlung> m_rows;

    BOOL Build()
    {
        if (!Create(NULL, "Zahlungsliste", WS_OVERLAPPEDWINDOW, CRect(30, 40, 930, 520)))
            return FALSE;
        SetMenu(BuildMenu());
        if (!m_sums.Create(this))
            return FALSE;
        if (!m_sheet.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST))
            return FALSE;
        RecalcLayout();
        // Rows are chosen as in a list box: the selected row in the highlight colours.
        m_sheet.vSetListBoxMode(1);
        m_sheet.m_strIniSection = "Zahlungsliste";
        m_sheet.m_strIniName = "Zahlungen";
        m_sheet.m_pDefaultCols = g_defaultCols;
        m_sheet.m_nDefaultCols = (int)(sizeof g_defaultCols / sizeof g_defaultCols[0]);
        m_sheet.SetSumBar(&m_sums);
        m_sheet.SetColDef(g_definitions, VS_COUNT, 0, 1);
        m_rows = Zahlungen();
        FillRows();
        RecalcLayout();
        return TRUE;
    }

    // One row per payment into the sheet's current columns, sorted as last time.
    void FillRows()
    {
        m_sheet.vSetMaxRow(0);
        for (const Zahlung& z : m_rows)
            m_sheet.InsertRow(z.nr, 0, (void*)&z, sizeof z);
        m_sheet.Sortieren(-1);
    }

    // The user clicks a column's header.
    void ClickHeader(long col)
    {
        CRect header;
        m_sheet.vGetCellRect(col, 0, header);
        LPARAM at = MAKELPARAM(header.CenterPoint().x, header.CenterPoint().y);
        m_sheet.SendMessage(WM_MOUSEMOVE, 0, at);
        m_sheet.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_sheet.SendMessage(WM_LBUTTONUP, 0, at);
    }

    void RecalcLayout(BOOL bNotify = TRUE) override
    {
        CFrameWnd::RecalcLayout(bNotify);
        if (m_sheet.m_hWnd != NULL && m_sheet.GetColDef() != NULL)
            m_sheet.SetSumBar();
    }

protected:
    // "Liste": the sheet's settings (alone and with the print options), its criteria search
    // and the simple search.
    CMenu* BuildMenu()
    {
        CMenu menu, liste;
        menu.CreateMenu();
        liste.CreatePopupMenu();
        liste.AppendMenu(MF_STRING, ID_DEMO_VS_EINSTELLUNGEN, "Einstellungen...");
        liste.AppendMenu(MF_STRING, ID_DEMO_VS_DRUCK, "Druckeinstellungen...");
        liste.AppendMenu(MF_SEPARATOR);
        liste.AppendMenu(MF_STRING, ID_DEMO_VS_SUCHEN, "Suchen...");
        liste.AppendMenu(MF_STRING, ID_DEMO_VS_EINFACH, "Einfache Suche...");
        menu.AppendMenu(MF_POPUP, (UINT_PTR)liste.Detach(), "Liste");
        return CMenu::FromHandle(menu.Detach());
    }

    // The columns changed: the rows are filled into the new columns.
    void OnEinstellungen()
    {
        if (m_sheet.Einstellung() == 1)
            FillRows();
    }

    // A settings sheet the host builds itself, with the print options of the list; it looks
    // like the sheet the list opens for its columns alone.
    void OnDruckeinstellungen()
    {
        CVarSheetToolSheet sheet(this);
        sheet.SetHideAgenda(1);
        sheet.SetHideHeader(1);
        sheet.UseSingleLineFrame();
        sheet.SetAutoDesign(QVASSI_AD_REDESIGN | QVASSI_AD_ALIGNTOP | QVASSI_AD_DLUBUTTONS);
        sheet.SetMaxCol(VS_COUNT);
        sheet.SetColDef(g_definitions);
        sheet.SetCols(m_sheet.GetColList());
        sheet.SetVarSheet(&m_sheet);
        sheet.ShowDruckOptionen("Zahlungsliste");
        if (sheet.DoModal() != 1)
            return;
        m_sheet.ApplyColumnChoice();
        FillRows();
    }

    void OnSuchen() { m_sheet.Suchen(); }

    void OnEinfacheSuche()
    {
        CVSS_SuchenDlg dialog(this);
        dialog.m_pCols = m_sheet.GetColList();
        dialog.m_pSuchen = m_sheet.GetSuchen();
        dialog.m_pColDef = m_sheet.GetColDef();
        if (dialog.DoModal() == IDOK)
            m_sheet.WeiterSuchen();
    }

    void OnClose() override
    {
        m_sheet.WriteINI();
        CFrameWnd::OnClose();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CVarSheetFrame, CFrameWnd)
    ON_WM_CLOSE()
    ON_COMMAND(ID_DEMO_VS_EINSTELLUNGEN, OnEinstellungen)
    ON_COMMAND(ID_DEMO_VS_DRUCK, OnDruckeinstellungen)
    ON_COMMAND(ID_DEMO_VS_SUCHEN, OnSuchen)
    ON_COMMAND(ID_DEMO_VS_EINFACH, OnEinfacheSuche)
END_MESSAGE_MAP()

// Picture of a dialog the list's menu opens: the command runs it until the picture is taken.
void PictureOfCommand(UINT command, void (*prepare)(CVarSheetFrame&) = NULL)
{
    CVarSheetFrame frame;
    if (!frame.Build())
        return;
    if (prepare != NULL)
        prepare(frame);
    frame.ShowWindow(SW_SHOW);
    frame.SendMessage(WM_COMMAND, command);
    frame.DestroyWindow();
}

// Turns the settings sheet to its second page, the print options, once it shows.
void CALLBACK ShowPrintPage(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND sheet = ::FindWindowA("#32770", "Listeneinstellungen");
    if (sheet == NULL || !::IsWindowVisible(sheet))
        return;
    ::KillTimer(NULL, id);
    ::SendMessageA(sheet, WM_COMMAND, IDC_QV_FORWARD, 0);
}

std::string ColumnList(const CWordArray& list)
{
    std::string text;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        text += (i ? ", " : "") + std::to_string(list[i]);
    return text;
}

double SumOfRows(CVarSheet& sheet, long col)
{
    double total = 0;
    for (long row = 1; row <= sheet.lGetMaxRow(); ++row) {
        double value = 0;
        if (sheet.bGetDoubleData(col, row, value))
            total += value;
    }
    return total;
}

// Two criteria from an earlier search: Ort contains "K\xf6ln" and Betrag above 1000.
void PrepareCriteria(CVarSheetFrame& frame)
{
    CVarSheet& sheet = frame.m_sheet;
    CCritDef* ort = new CCritDef;
    ort->lCol = sheet.GetColOfDef(VS_ORT);
    ort->lKind = VS_TYPE_TEXT;
    ort->lOp = VS_OP_CONTAINS;
    ort->strText = "K\xf6ln";
    sheet.GetSearchCrit()->Add(ort);
    CCritDef* betrag = new CCritDef;
    betrag->lCol = sheet.GetColOfDef(VS_BETRAG);
    betrag->lKind = VS_TYPE_AMOUNT;
    betrag->lOp = VS_OP_GREATER;
    betrag->dValue = 1000.0;
    betrag->lLink = 0;
    sheet.GetSearchCrit()->Add(betrag);
}

// A simple search from earlier: Name contains "M\xfcller" or Betrag at least 2500.
void PrepareSimpleSearch(CVarSheetFrame& frame)
{
    CVSSSuchen& such = *frame.m_sheet.GetSuchen();
    such.such[0].lCol = frame.m_sheet.GetColOfDef(VS_NAME);
    such.such[0].lKind = VS_TYPE_TEXT;
    such.such[0].strText = "M\xfcller";
    such.such[1].lCol = frame.m_sheet.GetColOfDef(VS_BETRAG);
    such.such[1].lKind = VS_TYPE_AMOUNT;
    such.such[1].lOp = VS_OP_GREATER_EQUAL;
    such.such[1].dValue = 2500.0;
    such.lLink = 1;
}

} // namespace

void DemoVarSheetPicture()
{
    CVarSheetFrame frame;
    if (!frame.Build())
        return;
    frame.ShowWindow(SW_SHOW);
    frame.ClickHeader(frame.m_sheet.GetColOfDef(VS_BETRAG));
    DemoRunWindow(frame);
}

void DemoVarSheetSuchenPicture()
{
    PictureOfCommand(ID_DEMO_VS_SUCHEN, PrepareCriteria);
}

void DemoVarSheetEinfacheSuchePicture()
{
    PictureOfCommand(ID_DEMO_VS_EINFACH, PrepareSimpleSearch);
}

void DemoVarSheetEinstellungenPicture()
{
    PictureOfCommand(ID_DEMO_VS_EINSTELLUNGEN);
}

void DemoVarSheetDruckPicture()
{
    UINT_PTR timer = ::SetTimer(NULL, 0, 20, ShowPrintPage);
    PictureOfCommand(ID_DEMO_VS_DRUCK);
    ::KillTimer(NULL, timer);
}

bool DemoVarSheet(bool interactive)
{
    printf("\nKonfigurierbare Liste:\n");
    // The walk-through starts from the host's default columns.
    theApp.WriteProfileStringA("Zahlungsliste", "Zahlungen_Spalten", NULL, QV_STORE_USER);
    CVarSheetFrame frame;
    if (!frame.Build()) {
        printf("  Fenster konnte nicht erstellt werden\n");
        return false;
    }
    frame.ShowWindow(SW_SHOW);
    CDemoVarSheet& sheet = frame.m_sheet;
    long betrag = sheet.GetColOfDef(VS_BETRAG);
    frame.ClickHeader(betrag);
    double first = 0, last = 0;
    sheet.bGetDoubleData(betrag, 1, first);
    sheet.bGetDoubleData(betrag, sheet.lGetMaxRow(), last);
    double shown = -1;
    frame.m_sums.GetField(VS_BETRAG)->GetValue(&shown, 0);
    printf("  %ld Zeilen nach Betrag sortiert: %s bis %s EUR, Summe in der Summenleiste %s EUR (Zeilen zusammen: %s EUR)\n",
           sheet.lGetMaxRow(), (const char*)WinDoubleText("%.2f", first), (const char*)WinDoubleText("%.2f", last),
           (const char*)WinDoubleText("%.2f", shown), (const char*)WinDoubleText("%.2f", SumOfRows(sheet, betrag)));
    bool ok = sheet.GetSortIndex() == VS_BETRAG && first <= last && shown > 0 &&
              std::abs(shown - SumOfRows(sheet, betrag)) < 0.005;

    frame.ClickHeader(sheet.GetColOfDef(VS_NAME));
    sheet.SetFocus();
    for (const char* p = "m\xfc"; *p; ++p)
        sheet.SendMessage(WM_CHAR, (BYTE)*p, 1);
    CString found;
    sheet.bGetCellText(sheet.GetColOfDef(VS_NAME), sheet.lGetCurSel(), found);
    printf("  Schnellsuche \"m\xfc\" findet \"%s\"\n", (const char*)found);
    ok = ok && strncmp(found, "M\xfcller ", 7) == 0;

    if (interactive) {
        DemoRunWindow(frame);
        return ok;
    }
    // The user drops the date column; the layout is stored when the window closes.
    CWordArray choice;
    for (INT_PTR i = 0; i < sheet.GetColList()->GetSize(); ++i)
        if (sheet.GetColList()->GetAt(i) != VS_DATUM)
            choice.Add(sheet.GetColList()->GetAt(i));
    sheet.SetCols(&choice);
    std::string written = ColumnList(*sheet.GetColList());
    frame.SendMessage(WM_CLOSE);

    CVarSheetFrame again;
    if (!again.Build())
        return false;
    std::string read = ColumnList(*again.m_sheet.GetColList());
    printf("  Spalten (Nummern der Spaltendefinitionen) gespeichert: %s, nach dem Neustart gelesen: %s, "
           "sortiert nach Definition %d\n",
           written.c_str(), read.c_str(), (int)again.m_sheet.GetSortIndex());
    ok = ok && written == read && again.m_sheet.GetSortIndex() == VS_NAME;
    again.DestroyWindow();
    return ok;
}
