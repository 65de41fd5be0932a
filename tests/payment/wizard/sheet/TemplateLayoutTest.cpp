// The payment wizard's pages and the protocol, statement and entry dialogs as a user sees them:
// every label, check box and button of their templates shows its whole text in the template's
// font, and a page's also in the sheet's font that the page gives its controls.
#include <gtest/gtest.h>
#include <windows.h>
#include "DialogLayout.h"
#include "foundation/dialog/QVFonts.h"
#include "../../../../resources/Remitto/einzel_ids.h"
#include "../../../../resources/Remitto/wizard_ids.h"

namespace {
// The module registers the library's window classes for its own templates when it loads.
HMODULE Remitto()
{
    return GetModuleHandleA("Remitto.dll");
}

class RemittoTemplate : public ::testing::TestWithParam<int> {};

TEST_P(RemittoTemplate, EveryTextFitsItsControl)
{
    ASSERT_NE(Remitto(), nullptr);
    std::vector<ClippedText> clipped = FindClippedTexts(Remitto(), MAKEINTRESOURCEA(GetParam()));
    EXPECT_TRUE(clipped.empty()) << Describe(clipped);
}

INSTANTIATE_TEST_SUITE_P(WizardPages, RemittoTemplate,
                         ::testing::Values(IDD_ZVK_SHEET, IDD_ZVK_ZIEL, IDD_ZVK_FORMULAR_SEITE, IDD_ZVK_LISTE,
                                           IDD_ZVK_ABFRAGE, IDD_ZVK_EINZEL, IDD_ZVK_HINT_EURO,
                                           IDD_ZVK_KONTOAUSZUG));
INSTANTIATE_TEST_SUITE_P(RunDialogs, RemittoTemplate,
                         ::testing::Values(IDD_ZVK_STMT, IDD_ZVK_PROTOCOL, IDD_ZVK_EINZEL_LISTE));

class RemittoPage : public ::testing::TestWithParam<int> {};

TEST_P(RemittoPage, EveryTextFitsItsControlInTheSheetFont)
{
    ASSERT_NE(Remitto(), nullptr);
    CFont font;
    ASSERT_EQ(1, CQVFonts::CreateQVFont(font, 8, FW_NORMAL, NULL));
    std::vector<ClippedText> clipped =
        FindClippedTexts(Remitto(), MAKEINTRESOURCEA(GetParam()), static_cast<HFONT>(font.GetSafeHandle()));
    EXPECT_TRUE(clipped.empty()) << Describe(clipped);
}

INSTANTIATE_TEST_SUITE_P(WizardPages, RemittoPage,
                         ::testing::Values(IDD_ZVK_ZIEL, IDD_ZVK_FORMULAR_SEITE, IDD_ZVK_LISTE, IDD_ZVK_ABFRAGE,
                                           IDD_ZVK_EINZEL, IDD_ZVK_HINT_EURO, IDD_ZVK_KONTOAUSZUG));
}
