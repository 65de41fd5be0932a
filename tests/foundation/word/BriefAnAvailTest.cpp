// Whether the word processor is installed: the registry below HKCR, looked up once per object.
#include "WordLetterFixture.h"

namespace {

class WordVersionKeyTest : public WordLetterTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WordVersionKeyTest, AnyKnownVersionCountsAsInstalled)
{
    UnregisterStandin();
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CLASSES_ROOT, GetParam(), 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL));
    RegCloseKey(hKey);

    CBriefAn letter;
    bool available = letter.IsWordAvail();
    RegDeleteKeyA(HKEY_CLASSES_ROOT, GetParam());

    EXPECT_TRUE(available);
}

INSTANTIATE_TEST_SUITE_P(Versions, WordVersionKeyTest,
                         ::testing::Values("Word.Application.12", "Word.Application.11", "Word.Application.10",
                                           "Word.Application.9"));

} // namespace

TEST_F(WordLetterTest, OtherKeysDoNotCountAsInstalled)
{
    UnregisterStandin();
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExA(HKEY_CLASSES_ROOT, "Word.Application.8", 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL));
    RegCloseKey(hKey);

    CBriefAn letter;
    bool available = letter.IsWordAvail();
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "Word.Application.8");

    EXPECT_FALSE(available);
}

TEST_F(WordLetterTest, AvailabilityIsLookedUpOncePerObject)
{
    UnregisterStandin();
    CBriefAn asked;
    CBriefAn unasked;
    EXPECT_FALSE(asked.IsWordAvail());

    RegisterStandin();

    EXPECT_FALSE(asked.IsWordAvail());
    EXPECT_FALSE(CBriefAn(asked).IsWordAvail());
    EXPECT_TRUE(unasked.IsWordAvail());
    EXPECT_TRUE(CBriefAn().IsWordAvail());
}
