// Where a dialog opens: a modal dialog that its OnInitDialog leaves in place is centred on its
// owner (on the work area when the owner is hidden or missing); a dialog that places itself,
// and a modeless dialog beside an enabled owner, keep their place.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include "DialogTestResources.h"
#include <ostream>

namespace {

// Records where it stood once shown and cancels itself; optionally moves itself first.
class CPlacedDialog : public CDialog {
public:
    CPlacedDialog(CWnd* pOwner, const POINT* pMoveTo) : CDialog(IDD_DDX, pOwner), m_pMoveTo(pMoveTo) {}
    RECT m_rcShown = {};

protected:
    BOOL OnInitDialog() override
    {
        BOOL bResult = CDialog::OnInitDialog();
        if (m_pMoveTo != NULL)
            SetWindowPos(NULL, m_pMoveTo->x, m_pMoveTo->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        PostMessage(WM_COMMAND, IDCANCEL);
        return bResult;
    }
    void OnCancel() override
    {
        GetWindowRect(&m_rcShown);
        CDialog::OnCancel();
    }

private:
    const POINT* m_pMoveTo;
};

RECT WorkArea()
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    ::GetMonitorInfo(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &mi);
    return mi.rcWork;
}

POINT Centre(const RECT& rc)
{
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

void ExpectCentredOn(const RECT& shown, const RECT& area)
{
    POINT c = Centre(shown), expected = Centre(area);
    EXPECT_NEAR(c.x, expected.x, 1);
    EXPECT_NEAR(c.y, expected.y, 1);
}

enum OwnerKind { NoOwner, HiddenOwner, VisibleOwner };

struct PlacementCase {
    const char* name;
    OwnerKind owner;
    bool movesItself;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogPlacementTest : public ::testing::TestWithParam<PlacementCase> {
protected:
    CTestApp m_app;
};

TEST_P(DialogPlacementTest, ModalDialogOpensCentredUnlessItPlacesItself)
{
    const PlacementCase& c = GetParam();
    CWnd owner;
    if (c.owner != NoOwner) {
        ASSERT_TRUE(CreateTopWindow(owner));
        owner.SetWindowPos(NULL, 520, 300, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        if (c.owner == VisibleOwner)
            owner.ShowWindow(SW_SHOWNOACTIVATE);
    }
    const POINT moveTo = {17, 23};
    CPlacedDialog dlg(c.owner != NoOwner ? &owner : NULL, c.movesItself ? &moveTo : NULL);
    ASSERT_EQ(IDCANCEL, dlg.DoModal());

    if (c.movesItself) {
        EXPECT_EQ(moveTo.x, dlg.m_rcShown.left);
        EXPECT_EQ(moveTo.y, dlg.m_rcShown.top);
    } else if (c.owner == VisibleOwner) {
        RECT rcOwner;
        owner.GetWindowRect(&rcOwner);
        ExpectCentredOn(dlg.m_rcShown, rcOwner);
    } else {
        ExpectCentredOn(dlg.m_rcShown, WorkArea());
    }
    if (owner.m_hWnd != NULL)
        owner.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Owners, DialogPlacementTest,
                         ::testing::Values(PlacementCase{"NoOwner", NoOwner, false},
                                           PlacementCase{"HiddenOwner", HiddenOwner, false},
                                           PlacementCase{"VisibleOwner", VisibleOwner, false},
                                           PlacementCase{"MovesItself", NoOwner, true},
                                           PlacementCase{"MovesItselfBesideOwner", VisibleOwner, true}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

TEST(DialogPlacement, ModelessDialogBesideEnabledOwnerOpensWhereTheSystemPutsIt)
{
    CTestApp app;
    CWnd owner;
    ASSERT_TRUE(CreateTopWindow(owner));
    owner.SetWindowPos(NULL, 520, 300, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    HWND plain = ::CreateDialogParam(::GetModuleHandle(NULL), MAKEINTRESOURCE(IDD_DDX), owner.m_hWnd,
                                     PlainDialogProc, 0);
    ASSERT_TRUE(plain != NULL);
    RECT rcPlain;
    ::GetWindowRect(plain, &rcPlain);
    ::DestroyWindow(plain);

    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_DDX, &owner));
    RECT rc;
    dlg.GetWindowRect(&rc);
    EXPECT_EQ(rcPlain.left, rc.left);
    EXPECT_EQ(rcPlain.top, rc.top);
    dlg.DestroyWindow();
    owner.DestroyWindow();
}

} // namespace
