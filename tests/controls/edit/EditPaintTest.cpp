// Painting of the masked edits: the colours the parent gives through WM_CTLCOLOREDIT and
// WM_CTLCOLORDLG, the set colours, and the inner lines of the sunken look.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include "PixelCanvas.h"
#include "controls/edit/QorEdit.h"

namespace {
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kGreen = RGB(0, 160, 0);
const COLORREF kBlue = RGB(0, 0, 200);

// A parent that answers the colour messages with chosen brushes (none: default handling)
// and records which it was asked.
struct ColourAnswers {
    HBRUSH edit = NULL;
    COLORREF editText = CLR_INVALID;
    HBRUSH dialog = NULL;
    std::vector<UINT> asked;
};
ColourAnswers g_answers;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORDLG) {
        g_answers.asked.push_back(msg);
        HBRUSH answer = msg == WM_CTLCOLOREDIT ? g_answers.edit : g_answers.dialog;
        if (answer != NULL) {
            if (g_answers.editText != CLR_INVALID)
                ::SetTextColor((HDC)wParam, g_answers.editText);
            ::SetBkColor((HDC)wParam, RGB(255, 255, 0));
            return (LRESULT)answer;
        }
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND MakeParent()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = "QorEditPaintParent";
        RegisterClassA(&wc);
        registered = true;
    }
    return CreateWindowExA(0, "QorEditPaintParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, NULL, NULL,
                           GetModuleHandleA(NULL), NULL);
}

class EditPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_answers = ColourAnswers();
        parent = MakeParent();
    }
    void TearDown() override
    {
        ::DestroyWindow(parent);
        for (HBRUSH b : brushes)
            ::DeleteObject(b);
    }
    HBRUSH Brush(COLORREF c)
    {
        brushes.push_back(::CreateSolidBrush(c));
        return brushes.back();
    }
    // The edit's client area as it paints itself, on a black canvas.
    std::unique_ptr<PixelCanvas> Picture(CQorEdit& edit)
    {
        RECT rc;
        ::GetClientRect(edit.m_hWnd, &rc);
        std::unique_ptr<PixelCanvas> canvas(new PixelCanvas(rc.right, rc.bottom, RGB(0, 0, 0)));
        ::SendMessageA(edit.m_hWnd, WM_PRINTCLIENT, (WPARAM)canvas->dc(), PRF_CLIENT);
        return canvas;
    }
    void Make(CQorEdit& edit, DWORD style)
    {
        ASSERT_EQ(1, edit.Create(WS_VISIBLE | style, RECT{10, 10, 150, 32}, CWnd::FromHandle(parent), 100));
        edit.SetMask("XXXX", 0);
    }
    HWND parent;
    std::vector<HBRUSH> brushes;
};
}

// Where the background shows: right of the text, away from the inner lines.
const int kX = 120, kY = 10;

TEST_F(EditPaint, TheParentColoursTheField)
{
    struct Case {
        const char* label;
        bool readOnly;
        COLORREF editBrush, dialogBrush; // CLR_INVALID: the parent's default answer
        COLORREF setBack;                // CLR_INVALID: none set
        COLORREF background;
        std::vector<UINT> asked;
    } cases[] = {
        {"edit colour of the parent", false, kYellow, CLR_INVALID, CLR_INVALID, kYellow, {WM_CTLCOLOREDIT}},
        {"the window colour: own colours", false, ::GetSysColor(COLOR_WINDOW), CLR_INVALID, CLR_INVALID,
         ::GetSysColor(COLOR_WINDOW), {WM_CTLCOLOREDIT}},
        {"set colours: the parent is not asked", false, kYellow, CLR_INVALID, kBlue, kBlue, {}},
        {"read-only: the dialog colour", true, CLR_INVALID, kGreen, CLR_INVALID, kGreen,
         {WM_CTLCOLOREDIT, WM_CTLCOLORDLG}},
        {"read-only, default answer", true, CLR_INVALID, CLR_INVALID, CLR_INVALID, ::GetSysColor(COLOR_BTNFACE),
         {WM_CTLCOLOREDIT, WM_CTLCOLORDLG}},
    };
    for (const Case& c : cases) {
        g_answers = ColourAnswers();
        g_answers.edit = c.editBrush != CLR_INVALID ? Brush(c.editBrush) : NULL;
        g_answers.dialog = c.dialogBrush != CLR_INVALID ? Brush(c.dialogBrush) : NULL;
        CQorEdit edit;
        Make(edit, WS_BORDER);
        edit.SetReadOnly(c.readOnly);
        if (c.setBack != CLR_INVALID)
            edit.SetColor(RGB(0, 0, 0), c.setBack, (COLORREF)-1, (COLORREF)-1);
        g_answers.asked.clear();
        std::unique_ptr<PixelCanvas> picture = Picture(edit);
        EXPECT_EQ(c.background, picture->at(kX, kY)) << c.label;
        EXPECT_EQ(c.asked, g_answers.asked) << c.label;
    }
}

// The colour the field shows on the screen at a client point.
static COLORREF Shown(HWND hwnd, int x, int y)
{
    PixelCanvas pixel(1, 1, RGB(1, 2, 3));
    HDC dc = ::GetDC(hwnd);
    ::BitBlt(pixel.dc(), 0, 0, 1, 1, dc, x, y, SRCCOPY);
    ::ReleaseDC(hwnd, dc);
    return pixel.at(0, 0);
}

// A look changed by code shows at once: the field shows what a full repaint would show.
TEST_F(EditPaint, ReadOnlyAndColoursSetByCodeShowAtOnce)
{
    struct Case {
        const char* label;
        bool readOnlyBefore;
        std::function<void(CQorEdit&)> change;
    } cases[] = {
        {"EM_SETREADONLY on", false, [](CQorEdit& edit) { ::SendMessageA(edit.m_hWnd, EM_SETREADONLY, 1, 0); }},
        {"EM_SETREADONLY off", true, [](CQorEdit& edit) { ::SendMessageA(edit.m_hWnd, EM_SETREADONLY, 0, 0); }},
        {"SetColor", false, [](CQorEdit& edit) { edit.SetColor(RGB(0, 0, 0), kBlue, (COLORREF)-1, (COLORREF)-1); }},
    };
    g_answers.dialog = Brush(kGreen);
    for (const Case& c : cases) {
        CQorEdit edit;
        Make(edit, WS_BORDER);
        if (c.readOnlyBefore)
            ::SendMessageA(edit.m_hWnd, EM_SETREADONLY, 1, 0);
        edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        COLORREF before = Shown(edit.m_hWnd, kX, kY);
        c.change(edit);
        edit.UpdateWindow();
        COLORREF shown = Shown(edit.m_hWnd, kX, kY);
        edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        COLORREF fresh = Shown(edit.m_hWnd, kX, kY);
        EXPECT_NE(before, fresh) << c.label << ": the change alters the look";
        EXPECT_EQ(fresh, shown) << c.label;
        edit.DestroyWindow();
    }
}

TEST_F(EditPaint, TheParentsTextColourIsUsed)
{
    g_answers.edit = Brush(kYellow);
    g_answers.editText = kBlue;
    CQorEdit edit;
    Make(edit, WS_BORDER);
    edit.SetData("WWWW", 0, 0, 1);
    std::unique_ptr<PixelCanvas> picture = Picture(edit);
    RECT text = {2, 2, 60, 18};
    EXPECT_GT(picture->Count(kBlue, &text), 10);
}

namespace {
// Draws the inner lines for a window style of its choice: with visual styles active the
// themed border takes WS_BORDER away from a real window.
class BorderProbe : public CQorEdit {
public:
    void Draw(HDC dc, const RECT& rc, DWORD style)
    {
        m_dwStyle = style;
        PaintBorder(dc, rc);
    }
};
}

TEST(EditPaintBorder, InnerLinesFollowStyleLookAndReadOnly)
{
    struct Case { const char* label; DWORD style; bool readOnly; int flat; bool lines; } cases[] = {
        {"bordered", WS_BORDER, false, 0, true},
        {"without border", 0, false, 0, false},
        {"read-only", WS_BORDER, true, 0, false},
        {"flat look", WS_BORDER, false, 1, false},
    };
    const int w = 40, h = 20;
    for (const Case& c : cases) {
        BorderProbe edit;
        edit.SetReadOnly(c.readOnly);
        edit.Set3D(!c.flat);
        const RECT all = {0, 0, w, h};
        PixelCanvas picture(w, h, RGB(0, 0, 0));
        edit.Draw(picture.dc(), all, c.style);
        // The black lines show on a grey canvas.
        PixelCanvas onGrey(w, h, RGB(128, 128, 128));
        edit.Draw(onGrey.dc(), all, c.style);
        const COLORREF black = RGB(0, 0, 0), grey = RGB(224, 224, 224);
        EXPECT_EQ(c.lines, onGrey.at(20, 0) == black) << c.label << ": top";
        EXPECT_EQ(c.lines, onGrey.at(0, 10) == black) << c.label << ": left";
        EXPECT_EQ(c.lines, picture.at(20, h - 1) == grey) << c.label << ": bottom";
        EXPECT_EQ(c.lines, picture.at(w - 1, 10) == grey) << c.label << ": right";
        EXPECT_EQ(black, picture.at(20, 10)) << c.label << ": the inside is left alone";
    }
}

TEST_F(EditPaint, BorderedEditableFieldsGetTheInnerLines)
{
    struct Case { const char* label; DWORD style; bool readOnly; int flat; bool lines; } cases[] = {
        {"bordered", WS_BORDER, false, 0, true},
        {"without border", 0, false, 0, false},
        {"read-only", WS_BORDER, true, 0, false},
        {"flat look", WS_BORDER, false, 1, false},
    };
    for (const Case& c : cases) {
        CQorEdit edit;
        Make(edit, c.style);
        edit.SetReadOnly(c.readOnly);
        if (c.flat)
            edit.Set3D(0);
        // A border taken over by a visual style draws no inner lines.
        bool bordered = (::GetWindowLongA(edit.m_hWnd, GWL_STYLE) & WS_BORDER) != 0;
        std::unique_ptr<PixelCanvas> picture = Picture(edit);
        const int w = picture->width(), h = picture->height();
        bool expected = c.lines && bordered;
        EXPECT_EQ(expected, picture->at(kX, 0) == RGB(0, 0, 0)) << c.label << ": top";
        EXPECT_EQ(expected, picture->at(0, kY) == RGB(0, 0, 0)) << c.label << ": left";
        EXPECT_EQ(expected, picture->at(kX, h - 1) == RGB(224, 224, 224)) << c.label << ": bottom";
        EXPECT_EQ(expected, picture->at(w - 1, kY) == RGB(224, 224, 224)) << c.label << ": right";
    }
}
