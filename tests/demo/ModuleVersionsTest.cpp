// The project's modules as they are shipped: each carries the project's one version in its
// version resource, as numbers and as text, so the about box and the installed-module list
// show the same version for all of them.
#include <gtest/gtest.h>
#include <windows.h>
#include "QvVersion.h"
#include "foundation/app/QvModuleInfo.h"

TEST(ModuleVersions, EveryModuleCarriesTheProjectVersion)
{
    const UINT expected[4] = {QV_VERSION_MAJOR, QV_VERSION_MINOR, QV_VERSION_PATCH, QV_VERSION_BUILD};
    for (const char* file : {"Framework.dll", "QvUISettings.dll", "QvTool.dll", "Remitto.dll", "DemoHost.exe"}) {
        for (int which : {0, 1}) {
            UINT parts[4] = {};
            ASSERT_EQ(1, QvGetModuleVersion(&parts[0], &parts[1], &parts[2], &parts[3], which, file)) << file;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(expected[i], parts[i]) << file << (which ? " product" : " file") << " part " << i;
        }
        for (const char* key : {"FileVersion", "ProductVersion"}) {
            CString text;
            ASSERT_EQ(1, QvGetModuleInformation(text, key, file)) << file << " " << key;
            EXPECT_STREQ(QV_VERSION_TEXT, text) << file << " " << key;
        }
    }
}
