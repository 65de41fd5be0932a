// The separator line with its caption, the hyperlink and the shell opener.
#include <gtest/gtest.h>
#include "MessageBoxCatcher.h"
#include "MiscResources.h"
#include "PixelCanvas.h"
#include "TempDir.h"
#include "controls/misc/Link.h"
#include "controls/misc/Separator.h"

using Quorvel::UI::CLink;
using Quorvel::UI::COXSeparator;

namespace {
class SeparatorDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A modeless dialog is created from the template, and the border control is subclassed
        // only after the dialog exists.
        ASSERT_TRUE(dlg.Create(IDD_SEPARATOR_DIALOG));
        dlg.ShowWindow(SW_SHOW);
        ASSERT_TRUE(separator.SubclassDlgItem(IDC_SEPARATOR_BORDER, &dlg));
    }
    void TearDown() override { dlg.DestroyWindow(); }

    CDialog dlg;
    COXSeparator separator;
};

int CaptionWidth(CWnd& wnd, const char* text)
{
    CClientDC dc(&wnd);
    HGDIOBJ old = ::SelectObject(dc.m_hDC, (HFONT)wnd.SendMessage(WM_GETFONT));
    int cx = dc.GetTextExtent(text, (int)strlen(text)).cx;
    ::SelectObject(dc.m_hDC, old);
    return cx;
}
}

TEST_F(SeparatorDialog, TemplateTextStaysAndBordersGo)
{
    // Subclassing removed the template's WS_BORDER and static edge.
    EXPECT_FALSE(separator.GetStyle() & WS_BORDER);
    EXPECT_FALSE(separator.GetExStyle() & WS_EX_STATICEDGE);
    char text[128] = {};
    // With a large buffer the whole text comes back (42 characters). With an 8-byte buffer the
    // text is cut to 7 characters plus the terminator, while the length stays 42.
    EXPECT_EQ(42, ::GetWindowTextA(separator.m_hWnd, text, sizeof text));
    EXPECT_STREQ("Zahlungsdaten mit einer langen \xDC" "berschrift", text);
    char small[8] = {};
    EXPECT_EQ(7, ::GetWindowTextA(separator.m_hWnd, small, sizeof small));
    EXPECT_STREQ("Zahlung", small);
    EXPECT_EQ(42, ::GetWindowTextLengthA(separator.m_hWnd));
    separator.SetWindowText("Neu");
    EXPECT_EQ(3, ::GetWindowTextLengthA(separator.m_hWnd));
}

TEST_F(SeparatorDialog, CentredCaptionLeavesSixPixelsOnEachSide)
{
    separator.SetWindowText("Mitte");
    // The first colour draws the upper row of the groove and the second the lower row, as the red
    // and blue pixel checks show.
    separator.SetSeparatorColors(RGB(255, 0, 0), RGB(0, 0, 255));
    CRect client;
    separator.GetClientRect(&client);
    PixelCanvas canvas(client.Width(), client.Height(), RGB(1, 1, 1));
    separator.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    int w = client.Width();
    // The caption is centred: with w = 200 and a 40-pixel caption, it runs from 80 to 119. The
    // line then stops at 73 and starts again at 126, leaving six free pixels on each side.
    int captionLeft = (w - CaptionWidth(separator, "Mitte")) / 2;
    int captionRight = captionLeft + CaptionWidth(separator, "Mitte");
    // For a height of 10 the lower row is 5 and the upper row 4. For a height of 11 they are 6 and
    // 5.
    int lower = (client.Height() + 1) / 2;  // the groove's lower row
    EXPECT_EQ(RGB(0, 0, 255), canvas.at(captionLeft - 7, lower));
    EXPECT_NE(RGB(0, 0, 255), canvas.at(captionLeft - 6, lower));
    EXPECT_EQ(RGB(0, 0, 255), canvas.at(captionRight + 6, lower));
    EXPECT_NE(RGB(0, 0, 255), canvas.at(captionRight + 5, lower));
    EXPECT_EQ(RGB(255, 0, 0), canvas.at(0, lower - 1));
    EXPECT_EQ(RGB(0, 0, 255), canvas.at(w - 1, lower));
}

TEST_F(SeparatorDialog, WithoutCaptionTheLineSpansTheControl)
{
    COXSeparator plain;
    ASSERT_TRUE(plain.SubclassDlgItem(IDC_SEPARATOR_PLAIN, &dlg));
    COLORREF ul, lr;
    // Without SetSeparatorColors the colours are the system's button shadow and highlight.
    plain.GetSeparatorColors(ul, lr);
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), ul);
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), lr);
    CRect client;
    plain.GetClientRect(&client);
    PixelCanvas canvas(client.Width(), client.Height(), RGB(1, 1, 1));
    plain.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    int lower = (client.Height() + 1) / 2;
    RECT row = {0, lower, client.Width(), lower + 1};
    // Without a caption, every pixel of the lower row has the lower colour.
    EXPECT_EQ(client.Width(), canvas.Count(lr, &row));

    plain.SetVertOriented(1);
    EXPECT_TRUE(plain.IsVertOriented());
    PixelCanvas vertical(client.Width(), client.Height(), RGB(1, 1, 1));
    plain.SendMessage(WM_PRINTCLIENT, (WPARAM)vertical.dc(), PRF_CLIENT);
    // Vertical orientation uses column (width + 1) / 2 the same way, filled over the whole height.
    int right = (client.Width() + 1) / 2;
    RECT column = {right, 0, right + 1, client.Height()};
    EXPECT_EQ(client.Height(), vertical.Count(lr, &column));
}

TEST(OpenLink, EmptyTargetsOpenNothing)
{
    MessageBoxCatcher catcher;
    // NULL and "" both return 0 without showing any message box.
    EXPECT_EQ(0, OpenLink(NULL));
    EXPECT_EQ(0, OpenLink(""));
    EXPECT_EQ(0u, catcher.Count());
}

TEST(OpenLink, MissingFileIsExplainedUnderTheForegroundWindowsTitle)
{
    // The foreground window's title becomes the caption of the error box.
    HWND front = ::CreateWindowExA(0, "STATIC", "Buchhaltung", WS_POPUP | WS_VISIBLE, 0, 0, 100, 50, NULL, NULL, NULL, NULL);
    ::SetForegroundWindow(front);
    TempDir dir;
    std::string missing = dir.Path() + "\\fehlt.txt";
    MessageBoxCatcher catcher;
    EXPECT_EQ(0, OpenLink(missing.c_str()));
    ASSERT_EQ(1u, catcher.Count());
    EXPECT_EQ("Buchhaltung", catcher.Last().caption);
    EXPECT_EQ("Der Link " + missing + " konnte nicht ge\xF6" "ffnet werden. Die Datei konnte nicht gefunden werden.",
              catcher.Last().text);
    ::DestroyWindow(front);
}

TEST(Link, TextColourFontAndClick)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Info", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, NULL, NULL));
    ::SetForegroundWindow(parent.m_hWnd);
    CLink link;
    ASSERT_TRUE(link.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 10, 200, 30), &parent, 600));
    link.SetLink("C:\\gibt\\es\\nicht.pdf");
    link.SetCaption("Handbuch");
    EXPECT_STREQ("C:\\gibt\\es\\nicht.pdf", (const char*)link.GetLink());
    char text[64];
    ::GetWindowTextA(link.m_hWnd, text, sizeof text);
    EXPECT_STREQ("Handbuch", text);

    HDC dc = ::GetDC(link.m_hWnd);
    // The brush and text colour stay the same for both settings; only lfUnderline follows
    // m_bUnderline.
    for (int underline : {0, 1}) {
        link.m_bUnderline = underline;
        LRESULT brush = ::SendMessageA(parent.m_hWnd, WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)link.m_hWnd);
        EXPECT_EQ((LRESULT)::GetStockObject(HOLLOW_BRUSH), brush);
        EXPECT_EQ(RGB(0, 0, 0xCC), ::GetTextColor(dc));
        LOGFONT font;
        ::GetObject(::GetCurrentObject(dc, OBJ_FONT), sizeof(font), &font);
        EXPECT_EQ(underline, font.lfUnderline);
        // The height is 8 points converted to pixels at the DC's vertical resolution, negative as
        // a character height.
        EXPECT_EQ(-::MulDiv(8, ::GetDeviceCaps(dc, LOGPIXELSY), 72), font.lfHeight);
    }
    ::ReleaseDC(link.m_hWnd, dc);

    MessageBoxCatcher catcher;
    // This sends the STN_CLICKED notification that SS_NOTIFY gives the parent. The link tries to
    // open a path that does not exist, so exactly one box appears.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(600, STN_CLICKED), (LPARAM)link.m_hWnd);
    ASSERT_EQ(1u, catcher.Count());
    EXPECT_NE(std::string::npos, catcher.Last().text.find("C:\\gibt\\es\\nicht.pdf"));

    CLink empty;
    ASSERT_TRUE(empty.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 40, 200, 60), &parent, 601));
    // A link with no target opens nothing when clicked, so the box count stays at 1.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(601, STN_CLICKED), (LPARAM)empty.m_hWnd);
    EXPECT_EQ(1u, catcher.Count());
    parent.DestroyWindow();
}
