// Step: a frame window with the library's bars and a splitter: a flat tool bar, a menu whose
// "Internet" item becomes a pop-up of web addresses, two panes divided by the themed
// splitter bar, the sum bar with two number fields under the panes' columns, a caption and
// the total, and the status bar. Unless the host runs interactively, the window drags the
// splitter with mouse messages, checks that the panes followed, and closes.
#include "DemoApp.h"
#include "../resources/Demo/resource.h"
#include "foundation/shell/QvWeb.h"
#include "frames/bars/QvStatusBar.h"
#include "frames/bars/QvToolBar.h"
#include "frames/bars/SummenBar.h"
#include "frames/splitters/ViewSplitterBar.h"
#include "foundation/util/wtools.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const UINT kToolOpen = 40101;
const UINT kToolSave = 40102;
const UINT kToolPrint = 40103;
const UINT kWebMenuId = 40200;
const UINT kStatusBarId = AFX_IDW_CONTROLBAR_FIRST + 2;
const UINT kSplitterId = 300;
const UINT kLeftPaneId = 301;
const UINT kRightPaneId = 302;
const int kSplitterWidth = 7;

// An order in one of the panes.
struct PaneOrder {
    const char* name;
    double amount;
};
const PaneOrder kTransfers[] = {{"Miete Januar", 850.0}, {"Strom", 72.4}};
const PaneOrder kDebits[] = {{"Versicherung", 31.15}, {"Telefon", 29.99}};
const int kAmountWidth = 86;

// A pane: a list of orders with the payee on the left and the amount right-aligned in the
// pane's right-hand column, above which the sum bar shows the pane's sum.
class COrderPane : public CListCtrl {
public:
    template <size_t N>
    BOOL Build(CWnd* pParent, UINT id, const char* title, const PaneOrder (&orders)[N])
    {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                      LVS_NOSORTHEADER;
        if (!Create(style, CRect(0, 0, 0, 0), pParent, id))
            return FALSE;
        SetExtendedStyle(LVS_EX_FULLROWSELECT);
        SetFont(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
        InsertColumn(0, title, LVCFMT_LEFT, 100);
        InsertColumn(1, "Betrag", LVCFMT_RIGHT, kAmountWidth);
        m_dSum = 0;
        for (size_t i = 0; i < N; ++i) {
            InsertItem((int)i, orders[i].name);
            SetItemText((int)i, 1, WinDoubleText("%.2f", orders[i].amount));
            m_dSum += orders[i].amount;
        }
        return TRUE;
    }

    // The amount column keeps the pane's right edge, the payee takes the rest.
    void FitColumns()
    {
        CRect rc;
        GetClientRect(&rc);
        SetColumnWidth(0, std::max(40, rc.Width() - kAmountWidth));
        SetColumnWidth(1, kAmountWidth);
    }

    double Sum() const { return m_dSum; }

private:
    double m_dSum = 0;
};

// The frame's pane: transfers on the left, direct debits on the right and the splitter between
// them, placed by the ratio the splitter reports.
class CSplitPanel : public CWnd {
public:
    COrderPane m_left;
    COrderPane m_right;
    CViewSplitterBar m_splitter;
    int m_nMoves = 0;

    BOOL Build(CWnd* pParent)
    {
        if (!Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParent,
                    AFX_IDW_PANE_FIRST))
            return FALSE;
        if (!m_left.Build(this, kLeftPaneId, "\xDC" "berweisung", kTransfers) ||
            !m_right.Build(this, kRightPaneId, "Lastschrift", kDebits) ||
            !m_splitter.Create(WS_VISIBLE | CSplitterBar::eStyleMovesHorizontally, CRect(0, 0, 0, 0), this,
                               kSplitterId))
            return FALSE;
        m_splitter.SetSplitterRatio(CSize(0x7FFF / 2, 0x3FFF));
        return TRUE;
    }

    // The splitter's left edge in the panel.
    int SplitX() const
    {
        CRect rc;
        m_splitter.GetWindowRect(&rc);
        ScreenToClient(&rc);
        return rc.left;
    }

protected:
    void Arrange()
    {
        CRect rc;
        GetClientRect(&rc);
        int x = (int)((long long)m_splitter.GetSplitterRatio().cx * rc.Width() / 0x7FFF) - kSplitterWidth / 2;
        x = std::max(40, std::min(x, rc.Width() - 40 - kSplitterWidth));
        m_left.MoveWindow(0, 0, x, rc.Height());
        m_splitter.MoveWindow(x, 0, kSplitterWidth, rc.Height());
        m_right.MoveWindow(x + kSplitterWidth, 0, rc.Width() - x - kSplitterWidth, rc.Height());
        m_left.FitColumns();
        m_right.FitColumns();
    }
    void OnSize(UINT, int, int) override { Arrange(); }
    LRESULT OnSplitterMoved(WPARAM, LPARAM)
    {
        ++m_nMoves;
        Arrange();
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSplitPanel, CWnd)
    ON_WM_SIZE()
    ON_MESSAGE(UWM_SPLITTER_MOVED, OnSplitterMoved)
END_MESSAGE_MAP()

class CDemoFrame : public CFrameWnd {
public:
    CQvToolBar m_tools;
    CSummenBar m_sums;
    CQvStatusBar m_status;
    CSplitPanel m_panel;
    CQvWeb m_web{NULL};
    bool m_bAuto = false;
    int m_nSplitBefore = 0;
    int m_nSplitAfter = 0;

    BOOL Build()
    {
        static const UINT buttons[] = {kToolOpen, kToolSave, ID_SEPARATOR, kToolPrint};
        static const UINT indicators[] = {ID_SEPARATOR};
        if (!Create(NULL, "Summen und Teiler", WS_OVERLAPPEDWINDOW, CRect(100, 80, 620, 420))) return FALSE;
        SetMenu(BuildMenu());
        if (!m_tools.DoCreateToolbar(IDB_DEMO_WERKZEUGE, this, buttons, 4, "Werkzeuge")) return FALSE;
        m_tools.SendMessage(TB_CHECKBUTTON, kToolSave, MAKELPARAM(TRUE, 0));
        if (!m_status.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kStatusBarId) ||
            !m_status.SetIndicators(indicators, 1))
            return FALSE;
        m_status.SetPaneText(0, "Bereit");
        if (!m_sums.Create(this) || !m_panel.Build(this)) return FALSE;
        // The fields' row takes the bar's own height (taken at the first placement); the
        // caption and the total get a second row of the same height below the lines.
        m_sums.bNewField(1);
        m_sums.bNewField(2);
        m_sums.vSetPos(1, 0, 0);
        m_sums.IncHeight((short)(m_sums.CalcFixedLayout(TRUE, TRUE).cy + 10));
        m_sums.vSetValue(1, m_panel.m_left.Sum());
        m_sums.vSetValue(2, m_panel.m_right.Sum());
        m_sums.vSetStaticText("Summe aller Auftr\xE4ge:");
        m_sums.vSetDoubleValue(m_panel.m_left.Sum() + m_panel.m_right.Sum());
        RecalcLayout();
        return TRUE;
    }

    // Puts each pane's sum under its amount column.
    void PlaceFields()
    {
        int split = m_panel.SplitX();
        CRect rc;
        m_panel.GetClientRect(&rc);
        m_sums.vSetPos(1, (short)(split - 90), (short)(split - 4));
        m_sums.vSetPos(2, (short)(rc.right - 90), (short)(rc.right - 4));
    }

    void RecalcLayout(BOOL bNotify = TRUE) override
    {
        CFrameWnd::RecalcLayout(bNotify);
        if (m_sums.m_hWnd != NULL && m_panel.m_hWnd != NULL) PlaceFields();
    }

protected:
    CMenu* BuildMenu()
    {
        CMenu menu, file, extras;
        menu.CreateMenu();
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING, kToolOpen, "\xD6" "ffnen");
        file.AppendMenu(MF_STRING, kToolSave, "Speichern");
        file.AppendMenu(MF_STRING, kToolPrint, "Drucken");
        extras.CreatePopupMenu();
        extras.AppendMenu(MF_STRING, kWebMenuId, "Internet");
        menu.AppendMenu(MF_POPUP, (UINT_PTR)file.Detach(), "Datei");
        menu.AppendMenu(MF_POPUP, (UINT_PTR)extras.Detach(), "Extras");
        m_web.SetMenuID(kWebMenuId);
        m_web.AddURL("Menu1:Startseite", "http://www.example.de/");
        m_web.AddURL("Menu2:SEP", "");
        m_web.AddURL("Menu3:Handbuch", "http://www.example.de/handbuch/Lohn%20und%20Gehalt.pdf");
        m_web.BuildPopupMenu(&menu, 0);
        return CMenu::FromHandle(menu.Detach());
    }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (m_web.OnCmdMsg(this, nID, nCode, pExtra, pHandlerInfo, NULL)) return TRUE;
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    void OnTimer(UINT_PTR) override
    {
        // Drags the splitter 80 pixels to the right with mouse messages, then closes.
        KillTimer(kAutoTimer);
        HWND hBar = m_panel.m_splitter.m_hWnd;
        m_nSplitBefore = m_panel.SplitX();
        ::SendMessage(hBar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 40));
        ::SendMessage(hBar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(43, 40));
        ::SendMessage(hBar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(83, 40));
        ::SendMessage(hBar, WM_LBUTTONUP, 0, MAKELPARAM(83, 40));
        m_nSplitAfter = m_panel.SplitX();
        PlaceFields();
        PostMessage(WM_CLOSE);
    }

    void OnCommandOpen() { m_status.SetPaneText(0, "\xD6" "ffnen gew\xE4hlt"); }
    void OnUpdateTool(CCmdUI* pCmdUI, UINT) { pCmdUI->Enable(TRUE); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDemoFrame, CFrameWnd)
    ON_WM_TIMER()
    ON_COMMAND(kToolOpen, OnCommandOpen)
    ON_UPDATE_COMMAND_UI_RANGE(kToolOpen, kToolPrint, OnUpdateTool)
END_MESSAGE_MAP()

} // namespace

void DemoRunWindow(CWnd& wnd)
{
    wnd.ShowWindow(SW_SHOW);
    wnd.UpdateWindow();
    HWND hWnd = wnd.m_hWnd;
    MSG msg;
    while (::IsWindow(hWnd) && ::GetMessageA(&msg, NULL, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void DemoFramesPicture()
{
    CDemoFrame frame;
    if (frame.Build()) DemoRunWindow(frame);
}

bool DemoFrames(bool interactive)
{
    printf("\nRahmenfenster mit Leisten und Teiler:\n");
    CDemoFrame frame;
    if (!frame.Build()) {
        printf("  Rahmenfenster konnte nicht erstellt werden\n");
        return false;
    }
    char total[64] = "";
    frame.m_sums.GetTotalStatic()->GetWindowText(total, sizeof total);
    printf("  Summe: %s, Werkzeugleiste mit %d Kn\xF6pfen, Men\xFC \"Internet\" mit %d Eintr\xE4gen\n", total,
           frame.m_tools.GetCount(), frame.m_web.GetEntryCount());
    if (!interactive) frame.SetTimer(kAutoTimer, 300, NULL);
    DemoRunWindow(frame);
    if (interactive) return true;
    printf("  Teiler von x=%d nach x=%d gezogen\n", frame.m_nSplitBefore, frame.m_nSplitAfter);
    return std::abs(frame.m_nSplitAfter - frame.m_nSplitBefore - 80) <= 1 && strcmp(total, "983,54") == 0;
}
