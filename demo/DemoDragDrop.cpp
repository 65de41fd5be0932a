// Drag and drop: a window with payees and their amounts in a list on the left and a payment
// sheet on the right. Pressing an entry and moving the mouse starts an OLE drag of its text;
// dropped on a row of the sheet, the text is split into payee and amount and written into that
// row. The walk-through starts a drag from the list by press and move, and drops an entry on
// row 2 by calling the sheet's drop target as OLE's drag loop calls it (the headless desktop
// has no pointer that the loop could follow to the sheet); the picture shows that dropped row.
#include "DemoApp.h"
#include "grid/dragdrop/DropTargetSheet.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const kPayees[] = {
    "M\xfcller GmbH; 1.250,00",
    "B\xe4" "ckerei Sch\xe4" "fer; 86,40",
    "Stadtwerke K\xf6ln; 312,75",
    "Hoffmann & S\xf6hne KG; 4.980,00",
    "Wei\xdf B\xfc" "robedarf; 59,90",
    "Krankenkasse S\xfc" "d; 1.024,18",
};
const int kPayeeCount = (int)(sizeof kPayees / sizeof kPayees[0]);
enum { COL_NAME = 1, COL_BETRAG = 2, kDragRows = 8 };
const DROPEFFECT kOffered = DROPEFFECT_COPY | DROPEFFECT_LINK;

// OLE for the step's lifetime: the drop target registers itself only on an OLE thread.
struct OleScope {
    BOOL ok = AfxOleInit();
    ~OleScope()
    {
        if (ok)
            ::OleUninitialize();
    }
};

// A German amount such as "4.980,00": thousands points dropped, the comma read as the decimal
// point. False for anything else.
bool ParseAmount(CString text, double& value)
{
    text.Remove('.');
    text.Replace(',', '.');
    text.Trim();
    if (text.IsEmpty())
        return false;
    char* end = NULL;
    value = strtod(text, &end);
    return end != NULL && *end == '\0';
}

// The payments: a dropped "payee; amount" fills payee and amount of the row under the point.
class CZahlungSheet : public CDropTargetSheet {
public:
    IDropTarget* Target() { return m_dropTarget.GetInterface(); }

    void Format()
    {
        vSetMaxColRow(COL_BETRAG, kDragRows);
        vSetStringData(COL_NAME, 0, "Empf\xe4nger");
        vSetStringData(COL_BETRAG, 0, "Betrag");
        vSetStringFormat(COL_NAME, -2, 40, SS_ALIGN_LEFT);
        vSetDoubleFormat(COL_BETRAG, -2, 2, SS_ALIGN_RIGHT);
        // The payee takes what the row number and the amount leave of the width.
        CRect client;
        GetClientRect(client);
        const short number = 32, amount = 110;
        vSetColWidthInPixels(0, number);
        vSetColWidthInPixels(COL_BETRAG, amount);
        vSetColWidthInPixels(COL_NAME, (short)(client.Width() - number - amount - 2));
        vAutoLineNumbers(1);
        // Rows are chosen as in a list box: the selected row in the highlight colours.
        vSetListBoxMode(1);
    }

private:
    void DoImportText(const CString& text, CPoint point) override
    {
        long row = lGetRowFromPixel(point.y);
        if (row < 1 || row > lGetMaxRow())
            return;
        int split = text.Find(';');
        CString name = split < 0 ? text : text.Left(split);
        name.Trim();
        vSetStringData(COL_NAME, row, name);
        double amount = 0;
        if (split >= 0 && ParseAmount(text.Mid(split + 1), amount))
            vSetDoubleData(COL_BETRAG, row, amount);
        else
            vSetMissing(COL_BETRAG, row);
    }
};

// The payees; a press on an entry followed by a move beyond the system's drag distance drags
// the entry's text.
class CPayeeList : public CListBox {
public:
    CString m_lastDragged;
    DROPEFFECT m_lastEffect = DROPEFFECT_NONE;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override
    {
        CListBox::OnLButtonDown(nFlags, point);
        BOOL outside = TRUE;
        UINT item = ItemFromPoint(point, outside);
        m_pressedItem = outside ? -1 : (int)item;
        m_pressedAt = point;
    }

    void OnMouseMove(UINT nFlags, CPoint point) override
    {
        if ((nFlags & MK_LBUTTON) && m_pressedItem >= 0 && MovedFarEnough(point))
            StartDrag(point);
        else
            CListBox::OnMouseMove(nFlags, point);
    }

private:
    bool MovedFarEnough(CPoint point) const
    {
        return std::abs(point.x - m_pressedAt.x) > ::GetSystemMetrics(SM_CXDRAG) ||
               std::abs(point.y - m_pressedAt.y) > ::GetSystemMetrics(SM_CYDRAG);
    }

    // OLE's drag loop runs until the button is released or Escape pressed; the list then
    // ends the press it was tracking.
    void StartDrag(CPoint point)
    {
        int item = m_pressedItem;
        m_pressedItem = -1;
        GetText(item, m_lastDragged);
        CDataSource source;
        if (!source.CacheTextData(m_lastDragged))
            return;
        CDropSource dropSource;
        m_lastEffect = source.DoDragDrop(kOffered, NULL, &dropSource);
        SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    int m_pressedItem = -1;
    CPoint m_pressedAt;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPayeeList, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

class CDragDropFrame : public CFrameWnd {
public:
    CStatic m_listLabel, m_sheetLabel;
    CPayeeList m_list;
    CZahlungSheet m_sheet;

    BOOL Build()
    {
        // The window's face is the dialog colour its labels are drawn on.
        LPCTSTR dialogClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        if (!Create(dialogClass, "Zahlungen zuordnen", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                    CRect(40, 60, 820, 400)))
            return FALSE;
        CRect client;
        GetClientRect(client);
        const int split = 270, top = 30;
        if (!m_listLabel.Create("Empf\xe4nger (mit der Maus ziehen):", WS_CHILD | WS_VISIBLE,
                                CRect(10, 8, split, top - 4), this) ||
            !m_sheetLabel.Create("Zahlungen (auf eine Zeile ablegen):", WS_CHILD | WS_VISIBLE,
                                 CRect(split + 10, 8, client.right - 10, top - 4), this) ||
            !m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                           CRect(10, top, split, client.bottom - 10), this, 101) ||
            !m_sheet.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(split + 10, top, client.right - 10, client.bottom - 10),
                            this, 102))
            return FALSE;
        HGDIOBJ font = ::GetStockObject(DEFAULT_GUI_FONT);
        for (CWnd* child : {(CWnd*)&m_listLabel, (CWnd*)&m_sheetLabel, (CWnd*)&m_list})
            child->SendMessage(WM_SETFONT, (WPARAM)font);
        for (const char* payee : kPayees)
            m_list.AddString(payee);
        m_sheet.Format();
        return TRUE;
    }

    // The centre of a cell of the payee column, in screen coordinates as OLE reports it.
    POINTL OverRow(long row)
    {
        CRect cell;
        m_sheet.vGetCellRect(COL_NAME, row, cell);
        POINT point = cell.CenterPoint();
        ::ClientToScreen(m_sheet.m_hWnd, &point);
        return POINTL{point.x, point.y};
    }

    // Drops the list's entry on the row the way OLE's drag loop calls the sheet's target:
    // entering, moving over the row, dropping. The effect of the drop.
    DWORD DropOnRow(int item, long row)
    {
        m_list.SetCurSel(item);
        CString text;
        m_list.GetText(item, text);
        CDataSource source;
        if (!source.CacheTextData(text))
            return DROPEFFECT_NONE;
        IDropTarget* target = m_sheet.Target();
        POINTL at = OverRow(row);
        DWORD effect = kOffered;
        target->DragEnter(source.GetInterface(), MK_LBUTTON, at, &effect);
        effect = kOffered;
        target->DragOver(MK_LBUTTON, at, &effect);
        effect = kOffered;
        if (target->Drop(source.GetInterface(), 0, at, &effect) != S_OK)
            return DROPEFFECT_NONE;
        return effect;
    }

    // The user presses the entry and moves the mouse down by a few rows.
    void PressAndMove(int item)
    {
        CRect rect;
        m_list.GetItemRect(item, rect);
        CPoint at = rect.CenterPoint();
        m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        m_list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x + 20, at.y + 20));
    }
};

// The effect of a drop in words.
const char* EffectText(DWORD effect)
{
    switch (effect) {
    case DROPEFFECT_NONE: return "keine";
    case DROPEFFECT_COPY: return "kopiert";
    case DROPEFFECT_MOVE: return "verschoben";
    case DROPEFFECT_LINK: return "verkn\xfcpft";
    default: return "gemischt";
    }
}

CString CellText(CDropTargetSheet& sheet, long col, long row)
{
    CString text;
    sheet.bGetCellText(col, row, text);
    return text;
}

// The window, shown and painted: the first paint registers the sheet's drop target.
bool ShowFrame(CDragDropFrame& frame)
{
    if (!frame.Build())
        return false;
    frame.ShowWindow(SW_SHOW);
    frame.UpdateWindow();
    return true;
}

} // namespace

void DemoDragDropPicture()
{
    OleScope ole;
    CDragDropFrame frame;
    if (!ShowFrame(frame))
        return;
    frame.DropOnRow(0, 2);
    DemoRunWindow(frame);
}

bool DemoDragDrop(bool interactive)
{
    printf("\nZiehen und Ablegen:\n");
    OleScope ole;
    CDragDropFrame frame;
    if (!ole.ok || !ShowFrame(frame)) {
        printf("  Fenster konnte nicht erstellt werden\n");
        return false;
    }
    CZahlungSheet& sheet = frame.m_sheet;

    // Without a pointer that follows the mouse, OLE's loop finds no target and ends at once.
    frame.PressAndMove(3);
    printf("  Ziehen aus der Liste: \"%s\", Wirkung %s (ohne Mauszeiger findet das Ziehen kein Ziel)\n",
           (const char*)frame.m_list.m_lastDragged, EffectText(frame.m_list.m_lastEffect));
    bool ok = frame.m_list.m_lastDragged == kPayees[3] && frame.m_list.m_lastEffect == DROPEFFECT_NONE;

    DWORD effect = frame.DropOnRow(0, 2);
    CString name = CellText(sheet, COL_NAME, 2), amount = CellText(sheet, COL_BETRAG, 2);
    double value = 0;
    sheet.bGetDoubleData(COL_BETRAG, 2, value);
    printf("  \"%s\" auf Zeile 2 abgelegt (Wirkung %s): Empf\xe4nger \"%s\", Betrag \"%s\"\n", kPayees[0],
           EffectText(effect), (const char*)name, (const char*)amount);
    ok = ok && effect == DROPEFFECT_LINK && name == "M\xfcller GmbH" && std::abs(value - 1250.0) < 0.005 &&
         CellText(sheet, COL_NAME, 1).IsEmpty() && CellText(sheet, COL_NAME, 3).IsEmpty();

    // Over the header row nothing is offered and nothing lands.
    effect = frame.DropOnRow(1, 0);
    printf("  Auf der Kopfzeile: Wirkung %s, Zeile 1 \"%s\"\n", EffectText(effect),
           (const char*)CellText(sheet, COL_NAME, 1));
    ok = ok && effect == DROPEFFECT_NONE && CellText(sheet, COL_NAME, 1).IsEmpty();

    if (interactive)
        DemoRunWindow(frame);
    else
        frame.DestroyWindow();
    return ok;
}
