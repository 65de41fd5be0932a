// Edit, static, tab, spin, progress, tooltip, toolbar, scroll bar and image list wrappers.
#include "TestParentWindow.h"
#include "DibCanvas.h"
#include "GdiTestResources.h"
#include "KeyTyper.h"

namespace {

const DWORD kVisibleChild = WS_CHILD | WS_VISIBLE;

using CommonControls = ControlTest;

TEST_F(CommonControls, EditSelectionReplaceAndLimit)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(kVisibleChild | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 200, 34), &m_parent, 300));
    edit.SetWindowText("Zahlungslauf");
    edit.SetSel(0, 7);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(0, start);
    EXPECT_EQ(7, end);
    EXPECT_EQ(MAKELONG(0, 7), (LONG)edit.GetSel());
    edit.ReplaceSel("Lauf", TRUE);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ("Laufslauf", text);
    EXPECT_TRUE(edit.CanUndo());
    edit.SetModify(FALSE);
    EXPECT_FALSE(edit.GetModify());

    edit.SetLimitText(12);
    EXPECT_EQ(12u, edit.GetLimitText());
    edit.SetSel(9, 9);
    edit.SetFocus();
    KeyTyper::TypeText(edit.m_hWnd, "\xC4nderung");
    edit.GetWindowText(text);
    EXPECT_STREQ("Laufslauf\xC4nd", text) << "typing stops at the limit";
    EXPECT_TRUE(edit.GetModify());

    edit.SetReadOnly();
    EXPECT_NE(0u, edit.GetStyle() & ES_READONLY);
}

TEST_F(CommonControls, MultiLineEditLines)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(kVisibleChild | ES_MULTILINE | ES_AUTOVSCROLL, CRect(10, 10, 300, 200), &m_parent, 301));
    edit.SetWindowText("erste\r\nzweite Zeile\r\ndritte");
    EXPECT_EQ(3, edit.GetLineCount());
    EXPECT_EQ(7, edit.LineIndex(1));
    EXPECT_EQ(12, edit.LineLength(7));
    EXPECT_EQ(1, edit.LineFromChar(9));
    char line[32];
    memset(line, '#', sizeof(line));
    EXPECT_EQ(12, edit.GetLine(1, line, sizeof(line)));
    EXPECT_STREQ("zweite Zeile", line);
    char small[4];
    EXPECT_EQ(4, edit.GetLine(1, small, sizeof(small)));
    EXPECT_EQ(0, memcmp("zwei", small, 4));
    char one[2] = { '#', '#' };
    EXPECT_EQ(1, edit.GetLine(1, one, 1));
    EXPECT_EQ('z', one[0]);
    EXPECT_EQ('#', one[1]) << "nothing written past the buffer";
}

TEST_F(CommonControls, StaticTextAndBitmap)
{
    CStatic label;
    ASSERT_TRUE(label.Create("Betrag:", kVisibleChild | SS_LEFT, CRect(10, 10, 100, 30), &m_parent));
    EXPECT_EQ(0xFFFF, label.GetDlgCtrlID());
    CString text;
    label.GetWindowText(text);
    EXPECT_STREQ("Betrag:", text);

    CStatic picture;
    ASSERT_TRUE(picture.Create(NULL, kVisibleChild | SS_BITMAP, CRect(10, 40, 50, 60), &m_parent, 302));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_TEST_STRIP));
    EXPECT_EQ(nullptr, picture.SetBitmap(bitmap));
    EXPECT_EQ((HBITMAP)bitmap.m_hObject, picture.GetBitmap());
}

TEST_F(CommonControls, TabItemsAndSelection)
{
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(kVisibleChild, CRect(10, 10, 400, 200), &m_parent, 303));
    EXPECT_EQ(0, tabs.InsertItem(0, "Allgemein"));
    EXPECT_EQ(1, tabs.InsertItem(1, "Konten"));
    EXPECT_EQ(1, tabs.InsertItem(1, "Daten", 0));
    EXPECT_EQ(3, (int)::SendMessage(tabs.m_hWnd, TCM_GETITEMCOUNT, 0, 0));
    char text[32] = "";
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    ASSERT_TRUE(tabs.GetItem(2, &item));
    EXPECT_STREQ("Konten", text);
    EXPECT_EQ(0, tabs.GetCurSel());
    EXPECT_EQ(0, tabs.SetCurSel(2));
    EXPECT_EQ(2, (int)::SendMessage(tabs.m_hWnd, TCM_GETCURSEL, 0, 0));
    CRect client(0, 0, 390, 190);
    CRect display = client;
    tabs.AdjustRect(FALSE, &display);
    EXPECT_GT(display.top, client.top);
    EXPECT_TRUE(tabs.DeleteItem(0));
    EXPECT_EQ(2, tabs.GetItemCount());
}

TEST_F(CommonControls, SpinButtonWithBuddyEdit)
{
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(kVisibleChild | WS_BORDER, CRect(10, 10, 80, 34), &m_parent, 304));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(kVisibleChild | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, CRect(80, 10, 100, 34), &m_parent, 305));
    EXPECT_EQ(nullptr, spin.SetBuddy(&buddy));
    ASSERT_NE(nullptr, spin.GetBuddy());
    EXPECT_EQ(buddy.m_hWnd, spin.GetBuddy()->m_hWnd);
    spin.SetRange(1, 12);
    int lower = 0, upper = 0;
    spin.GetRange(lower, upper);
    EXPECT_EQ(1, lower);
    EXPECT_EQ(12, upper);
    spin.SetPos(7);
    EXPECT_EQ(7, LOWORD(spin.GetPos()));
    CString text;
    buddy.GetWindowText(text);
    EXPECT_STREQ("7", text);
    spin.SetRange32(-5, 500);
    spin.GetRange32(lower, upper);
    EXPECT_EQ(-5, lower);
    EXPECT_EQ(500, upper);
    spin.SetPos32(250);
    EXPECT_EQ(250, spin.GetPos32());
}

TEST_F(CommonControls, ProgressRangePositionAndStep)
{
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(kVisibleChild, CRect(10, 10, 300, 30), &m_parent, 306));
    progress.SetRange32(0, 1000);
    int lower = -1, upper = -1;
    progress.GetRange(lower, upper);
    EXPECT_EQ(0, lower);
    EXPECT_EQ(1000, upper);
    EXPECT_EQ(0, progress.SetPos(100));
    progress.SetStep(50);
    EXPECT_EQ(100, progress.StepIt());
    EXPECT_EQ(150, progress.GetPos());
    EXPECT_EQ(150, progress.OffsetPos(25));
    EXPECT_EQ(175, (int)::SendMessage(progress.m_hWnd, PBM_GETPOS, 0, 0));
}

TEST_F(CommonControls, ToolTipToolsForWindowsAndRectangles)
{
    CButton button;
    ASSERT_TRUE(button.Create("Start", kVisibleChild | BS_PUSHBUTTON, CRect(10, 10, 90, 40), &m_parent, 307));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&m_parent));
    EXPECT_TRUE(tips.AddTool(&button, "Startet den Lauf"));
    EXPECT_TRUE(tips.AddTool(&m_parent, "Bereich", CRect(100, 100, 150, 150), 17));
    EXPECT_EQ(2, tips.GetToolCount());
    CString text;
    tips.GetText(text, &button);
    EXPECT_STREQ("Startet den Lauf", text);
    tips.UpdateTipText("Neu", &m_parent, 17);
    tips.GetText(text, &m_parent, 17);
    EXPECT_STREQ("Neu", text);
    CString longTip('L', 900);
    tips.UpdateTipText(longTip, &button);
    tips.GetText(text, &button);
    EXPECT_GE(text.GetLength(), 79) << "older controls hand out only the first 80 characters";
    EXPECT_STREQ(longTip.Left(text.GetLength()), text);
    tips.DelTool(&button);
    EXPECT_EQ(1, tips.GetToolCount());
}

TEST_F(CommonControls, ToolBarButtonsAndStates)
{
    CToolBarCtrl bar;
    ASSERT_TRUE(bar.Create(kVisibleChild | CCS_TOP | TBSTYLE_FLAT, CRect(0, 0, 0, 0), &m_parent, 308));
    EXPECT_EQ(0, bar.AddBitmap(2, IDB_TEST_STRIP));
    TBBUTTON buttons[3] = {};
    buttons[0] = { 0, 601, TBSTATE_ENABLED, BTNS_BUTTON, { 0 }, 0, 0 };
    buttons[1] = { 0, 0, 0, BTNS_SEP, { 0 }, 0, 0 };
    buttons[2] = { 1, 602, TBSTATE_ENABLED, BTNS_CHECK, { 0 }, 0, 0 };
    EXPECT_TRUE(bar.AddButtons(3, buttons));
    EXPECT_EQ(3, bar.GetButtonCount());
    EXPECT_EQ(2u, bar.CommandToIndex(602));
    EXPECT_TRUE(bar.IsButtonEnabled(601));
    EXPECT_TRUE(bar.EnableButton(601, FALSE));
    EXPECT_FALSE(bar.IsButtonEnabled(601));
    EXPECT_EQ(0, (int)(::SendMessage(bar.m_hWnd, TB_GETSTATE, 601, 0) & TBSTATE_ENABLED));
    EXPECT_TRUE(bar.CheckButton(602));
    EXPECT_TRUE(bar.IsButtonChecked(602));
    EXPECT_TRUE(bar.HideButton(602));
    EXPECT_TRUE(bar.IsButtonHidden(602));
    TBBUTTON back = {};
    EXPECT_TRUE(bar.GetButton(2, &back));
    EXPECT_EQ(602, back.idCommand);
    EXPECT_TRUE(bar.DeleteButton(1));
    EXPECT_EQ(2, bar.GetButtonCount());
}

TEST_F(CommonControls, ScrollBarRangePositionAndLimit)
{
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(kVisibleChild | SBS_HORZ, CRect(10, 10, 300, 30), &m_parent, 309));
    bar.SetScrollRange(0, 100);
    int low = -1, high = -1;
    bar.GetScrollRange(&low, &high);
    EXPECT_EQ(0, low);
    EXPECT_EQ(100, high);
    bar.SetScrollPos(40);
    EXPECT_EQ(40, ::GetScrollPos(bar.m_hWnd, SB_CTL));
    EXPECT_EQ(100, bar.GetScrollLimit());
    SCROLLINFO info = {};
    info.fMask = SIF_PAGE;
    info.nPage = 10;
    bar.SetScrollInfo(&info);
    EXPECT_EQ(91, bar.GetScrollLimit());
    bar.SetScrollPos(99);
    EXPECT_EQ(91, bar.GetScrollPos());
}

TEST(ImageList, CreateAddDrawAndHandleMap)
{
    CImageList images;
    ASSERT_TRUE(images.Create(IDB_TEST_STRIP, 2, 1, CLR_NONE));
    EXPECT_EQ(2, images.GetImageCount());
    int cx = 0, cy = 0;
    EXPECT_TRUE(images.GetIconSize(&cx, &cy));
    EXPECT_EQ(2, cx);
    EXPECT_EQ(2, cy);
    EXPECT_EQ(&images, CImageList::FromHandle(images.m_hImageList));
    EXPECT_EQ(&images, CImageList::FromHandlePermanent(images.m_hImageList));

    DibCanvas canvas(4, 2, RGB(9, 9, 9));
    EXPECT_TRUE(images.Draw(&canvas.Dc(), 1, CPoint(0, 0), ILD_NORMAL));
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(0, 0));
    EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(1, 1));

    CBitmap extra;
    ASSERT_TRUE(extra.LoadBitmap(IDB_TEST_STRIP));
    EXPECT_EQ(2, images.Add(&extra, (CBitmap*)NULL));
    EXPECT_EQ(4, images.GetImageCount());
    EXPECT_TRUE(images.Remove(0));
    EXPECT_EQ(3, images.GetImageCount());

    HIMAGELIST raw = images.Detach();
    EXPECT_EQ(nullptr, images.GetSafeHandle());
    EXPECT_EQ(nullptr, CImageList::FromHandlePermanent(raw));
    CImageList* temp = CImageList::FromHandle(raw);
    ASSERT_NE(nullptr, temp);
    AfxDeleteTempMaps();
    EXPECT_EQ(3, ImageList_GetImageCount(raw)) << "the temporary wrapper keeps the list";
    EXPECT_TRUE(ImageList_Destroy(raw));
}

TEST_F(CommonControls, ListCtrlImageListReturnsThePrevious)
{
    CImageList first, second;
    ASSERT_TRUE(first.Create(16, 16, ILC_COLOR24, 0, 4));
    ASSERT_TRUE(second.Create(16, 16, ILC_COLOR24, 0, 4));
    CListCtrl list;
    ASSERT_TRUE(list.Create(kVisibleChild | LVS_REPORT | LVS_SHAREIMAGELISTS, CRect(0, 0, 200, 200), &m_parent, 310));
    EXPECT_EQ(nullptr, list.SetImageList(&first, LVSIL_SMALL));
    EXPECT_EQ(&first, list.SetImageList(&second, LVSIL_SMALL));
    EXPECT_EQ(&second, list.GetImageList(LVSIL_SMALL));
}

TEST_F(CommonControls, AnimateControlOpensAClipResourceAndRejectsMissingOnes)
{
    CAnimateCtrl animation;
    ASSERT_TRUE(animation.Create(kVisibleChild | ACS_TRANSPARENT, CRect(10, 10, 60, 60), &m_parent, 311));
    EXPECT_FALSE(animation.Open(4711));
    EXPECT_FALSE(animation.Open("C:\\gibt-es-nicht.avi"));
    ASSERT_TRUE(animation.Open(IDR_TEST_CLIP));
    EXPECT_TRUE(animation.Seek(1));
    EXPECT_TRUE(animation.Play(0, (UINT)-1, (UINT)-1));
    EXPECT_TRUE(animation.Stop());
    EXPECT_TRUE(animation.Close());
}

} // namespace
