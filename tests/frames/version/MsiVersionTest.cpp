// Product versions from the Windows Installer through the process-wide loader of msi.dll.
#include "frames/version/MsiVersion.h"

#include <gtest/gtest.h>

namespace {

const char kUnknownProduct[] = "{6B1A3C52-0F7E-4D21-9A55-3E0C2B7D9F10}";

TEST(MsiVersion, LoaderFindsTheInstallerFunction)
{
    EXPECT_NE(nullptr, (void*)CMsiDllLoader::GetProductInfoProc());
    EXPECT_NE(nullptr, ::GetModuleHandleA("msi.dll")) << "msi.dll stays loaded";
}

TEST(MsiVersion, UnknownProductReadsAsZeroAndIsInvalid)
{
    char buffer[250] = "";
    DWORD size = sizeof(buffer);
    EXPECT_EQ((UINT)ERROR_UNKNOWN_PRODUCT, MsiGetProductInfoSafe(kUnknownProduct, "VersionString", buffer, &size));
    EXPECT_EQ("0.0.0.0", ReadMsiProductVersion(kUnknownProduct).GetText());
    CMsiProductcodeVersion record(kUnknownProduct);
    EXPECT_FALSE(record.IsValid());
    EXPECT_EQ(0u, record.GetVersion()[0]);
    CMsiProductcodeVersion copy = record;
    EXPECT_EQ("0.0.0.0", copy.GetVersionNumber().GetText());
}

TEST(MsiVersion, MalformedProductCodeIsRefused)
{
    char buffer[250] = "";
    DWORD size = sizeof(buffer);
    EXPECT_NE((UINT)ERROR_SUCCESS, MsiGetProductInfoSafe("kein Produktcode", "VersionString", buffer, &size));
    EXPECT_FALSE(CMsiProductcodeVersion("kein Produktcode").IsValid());
}

} // namespace

#include "TestProduct.h"

namespace {

TEST(MsiVersion, InstalledProductAnswersWithItsVersion)
{
    const char code[] = "{3F2A9C41-7B6D-4E15-A0C3-5D8E1F2B4A67}";
    TestProduct product(code, "3.12.7.1");
    ASSERT_TRUE(product.Installed()) << product.Error();
    EXPECT_EQ("3.12.7.1", ReadMsiProductVersion(code).GetText());
    CMsiProductcodeVersion record(code);
    EXPECT_TRUE(record.IsValid());
    EXPECT_EQ(12u, record.GetVersion()[1]);
}

} // namespace
