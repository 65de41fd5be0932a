// The library joins the host's resource chain at load: its texts are found from the host.
#include "framework.h"
#include <gtest/gtest.h>

namespace {

TEST(RemittoModule, HostFindsTheModuleTextsThroughTheResourceChain)
{
    HMODULE remitto = GetModuleHandleA("Remitto.dll");
    ASSERT_NE(nullptr, remitto);
    EXPECT_EQ(remitto, AfxFindResourceHandle(MAKEINTRESOURCE(11600 / 16 + 1), RT_STRING));
    CString caption;
    ASSERT_TRUE(caption.LoadString(11600));
    EXPECT_STREQ("Zahlungsverkehr", caption);
    CString frage;
    ASSERT_TRUE(frage.LoadString(11536));
    EXPECT_STREQ("\nDie Datei %1 existiert bereits.\n\n Soll Sie \xFC" "berschrieben werden?", frage);
}

}
