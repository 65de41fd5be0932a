// Pictures of controls that the walk-through's dialogs do not show open: the partial-date edit,
// the date edit's pop-up calendar, a tool tip, the node tree, the pop-up of a select button,
// the menu of a menu button and a context menu. Each opens over a window of the host and stays until the picture is taken.
#include "DemoApp.h"
#include "../resources/Demo/resource.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorGebDateEdit.h"
#include "controls/menus/TrackMenu.h"
#include "controls/tips/TipWnd.h"
#include "controls/tree/WrapTree.h"
#include "controls/tree/WrapTreeNode.h"

#include <memory>
#include <vector>

namespace {

const int kLabelWidth = 150;
const int kRowHeight = 28;

// A window in the dialog colour with labelled controls in rows, shown until it is closed.
class CDemoPanel : public CWnd {
public:
    BOOL Build(const char* title, int width, int height)
    {
        LPCTSTR panelClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        CRect rect(0, 0, width, height);
        ::AdjustWindowRectEx(&rect, kStyle, FALSE, WS_EX_DLGMODALFRAME);
        rect.OffsetRect(260 - rect.left, 180 - rect.top);
        return CreateEx(WS_EX_DLGMODALFRAME, panelClass, title, kStyle, rect, NULL, 0);
    }

    // A label at the start of the row; the row's rectangle right of it.
    CRect Row(int row, const char* label)
    {
        CRect rect(12, 12 + row * kRowHeight, 12 + kLabelWidth, 12 + row * kRowHeight + 20);
        auto text = std::make_unique<CStatic>();
        text->Create(label, WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, rect, this);
        text->SetFont(Font());
        m_labels.push_back(std::move(text));
        return CRect(rect.right + 8, rect.top, rect.right + 8 + 110, rect.bottom + 2);
    }

    static CFont* Font() { return CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)); }

private:
    static const DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    std::vector<std::unique_ptr<CStatic>> m_labels;
};

// Partial dates: a complete birth date, one without the day and one of which only the year is known.
void ShowPartialDates()
{
    CDemoPanel panel;
    if (!panel.Build("Geburtsdaten", 300, 100))
        return;
    struct Entry {
        const char* label;
        CDate date;
        long day, month;
    } entries[] = {
        {"Geburtsdatum:", CDate(17, 3, 1962), CQorGebDateEdit::kComplete, CQorGebDateEdit::kComplete},
        {"Tag unbekannt:", CDate(1, 5, 1958), 0, 5},
        {"Nur das Jahr bekannt:", CDate(1, 1, 1960), 0, 0},
    };
    CQorGebDateEdit edits[3];
    for (int i = 0; i < 3; ++i) {
        edits[i].Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, panel.Row(i, entries[i].label), &panel, 100 + i);
        edits[i].SetFont(CDemoPanel::Font());
        edits[i].SetValue(entries[i].date, entries[i].day, entries[i].month);
    }
    DemoRunWindow(panel);
}

// The date edit with its month calendar dropped, as F4 drops it.
CQorDateEdit* g_pDateEdit = NULL;

void CALLBACK DropDateCalendar(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    if (g_pDateEdit != NULL)
        g_pDateEdit->OnSelectDate();
}

void ShowDateCalendar()
{
    CDemoPanel panel;
    if (!panel.Build("Termin", 300, 44))
        return;
    CQorDateEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, panel.Row(0, "F\xE4llig am:"), &panel, 100);
    edit.SetFont(CDemoPanel::Font());
    edit.SetValue(CDate(15, 7, 2026));
    g_pDateEdit = &edit;
    ::SetTimer(NULL, 0, 300, DropDateCalendar);
    DemoRunWindow(panel);
    g_pDateEdit = NULL;
}

// A tool tip under the amount field of the payment dialog; the tip takes no input, so the
// picture is of the dialog with the tip over it.
std::unique_ptr<CTipWnd> g_tip;

void CALLBACK ShowAmountTip(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    CWnd* dialog = CWnd::FromHandle(::GetActiveWindow());
    g_tip = std::make_unique<CTipWnd>();
    g_tip->Init(1, "Tahoma", 8, dialog, FW_NORMAL);
    // Room inside the raised frame, which takes two pixels at the bottom.
    g_tip->SetBorder(6, 4);
    g_tip->SetRefCtrl((UINT)IDC_DEMO_ANZAHL, CTipWnd::eRefBottom, 200);
    g_tip->ShowTip("Wie oft die Zahlung ausgef\xFChrt wird (1 bis 99)", -1);
    g_tip->EnableWindow(FALSE);
}

// The node tree: accounts grouped by kind, the groups open.
void ShowNodeTree()
{
    CDemoPanel panel;
    if (!panel.Build("Kontenbaum", 320, 240))
        return;
    Quorvel::UI::CWrapTree tree;
    tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                CRect(12, 12, 308, 228), &panel, 100);
    tree.SetFont(CDemoPanel::Font());
    const struct {
        const char* group;
        const char* accounts[3];
    } groups[] = {
        {"Bankkonten", {"1200 Sparkasse K\xF6ln Girokonto", "1210 Volksbank Tagesgeld", "1220 Commerzbank Darlehen"}},
        {"Kasse", {"1000 Hauptkasse", "1010 Nebenkasse Filiale Bonn", NULL}},
        {"Verrechnung", {"1360 Geldtransit", NULL, NULL}},
    };
    for (const auto& group : groups) {
        Quorvel::UI::CWrapTreeNode* parent = tree.CreateFreeNode();
        parent->SetText(group.group);
        tree.AddChild(NULL, parent);
        for (const char* account : group.accounts) {
            if (account == NULL)
                continue;
            Quorvel::UI::CWrapTreeNode* child = tree.CreateFreeNode();
            child->SetText(account);
            tree.AddChild(parent, child);
        }
    }
    for (HTREEITEM item = tree.GetRootItem(); item != NULL; item = tree.GetNextSiblingItem(item))
        tree.Expand(item, TVE_EXPAND);
    DemoRunWindow(panel);
}

// Presses a control of the active dialog with the left button at a point of its client area.
void PressAt(UINT id, int x, int y)
{
    HWND control = ::GetDlgItem(::GetActiveWindow(), id);
    if (control != NULL)
        ::PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

void CALLBACK OpenAccountPopup(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    HWND control = ::GetDlgItem(::GetActiveWindow(), IDC_DEMO_KONTO);
    RECT rc = {};
    ::GetClientRect(control, &rc);
    // The arrow part at the right end opens the list.
    PressAt(IDC_DEMO_KONTO, rc.right - 4, rc.bottom / 2);
}

void CALLBACK OpenActionsMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    PressAt(IDC_DEMO_AKTIONEN, 4, 4);
}

void CALLBACK OpenContextMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    CWnd* dialog = CWnd::FromHandle(::GetActiveWindow());
    CRect rect;
    dialog->GetWindowRect(&rect);
    CTrackMenu menu("DEMO_AKTIONEN", 0, 0);
    menu.ShowTrackMenu(rect.left + 120, rect.top + 90, dialog);
}

// Shows a dialog of the host with a timer that opens something in it once it is shown.
void WithOpened(TIMERPROC open, void (*show)())
{
    ::SetTimer(NULL, 0, 300, open);
    show();
}

} // namespace

void DemoPartialDatePicture()
{
    ShowPartialDates();
}

void DemoDateCalendarPicture()
{
    ShowDateCalendar();
}

void DemoTipPicture()
{
    WithOpened(ShowAmountTip, DemoDialogPicture);
    g_tip.reset();
}

void DemoNodeTreePicture()
{
    ShowNodeTree();
}

void DemoSelectPopupPicture()
{
    WithOpened(OpenAccountPopup, DemoButtonsPicture);
}

void DemoMenuButtonPicture()
{
    WithOpened(OpenActionsMenu, DemoButtonsPicture);
}

void DemoContextMenuPicture()
{
    WithOpened(OpenContextMenu, DemoDialogPicture);
}
