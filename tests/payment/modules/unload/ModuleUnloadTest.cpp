// Loading the payment module registers the libraries' window classes for the payment module
// and the tools library; unloading both takes every one of them back.
#include <gtest/gtest.h>
#include <windows.h>

namespace {
// The list's length is the count each library must reach after loading.
const char* const kClasses[] = {"QorFloat", "QorFloat32", "QorInt",    "QorInt32",    "QorDatum",  "QorDatum32",
                                "QorTime",  "QorTime32",  "QorPic",    "QorPic32",    "QorBmpBttn", "QorSelBtn",
                                "QorSelBtn32", "QorCurBtn", "QorCurBtn32", "QorSheet", "QvRoundCorner"};

// This counts how many of the listed classes GetClassInfoA finds for the instance, from 0 up to
// the list's length.
int RegisteredFor(HINSTANCE instance)
{
    int count = 0;
    WNDCLASSA wc;
    for (const char* cls : kClasses)
        count += ::GetClassInfoA(instance, cls, &wc) ? 1 : 0;
    return count;
}
}

TEST(ModuleUnload, LoadingRegistersAndUnloadingTakesTheClassesBack)
{
    const int all = (int)(sizeof kClasses / sizeof kClasses[0]);
    // The module must not already be loaded. Otherwise LoadLibraryA would only add a reference,
    // and FreeLibrary would not unload it.
    ASSERT_TRUE(::GetModuleHandleA("Remitto.dll") == NULL);
    HMODULE remitto = ::LoadLibraryA("Remitto.dll");
    ASSERT_TRUE(remitto != NULL);
    // The tools library is loaded as a dependency of the payment module. GetModuleHandleA adds no
    // reference, so it does not keep the library loaded.
    HMODULE tools = ::GetModuleHandleA("QvTool.dll");
    ASSERT_TRUE(tools != NULL);
    EXPECT_EQ(all, RegisteredFor(remitto));
    EXPECT_EQ(all, RegisteredFor(tools));
    ASSERT_TRUE(::FreeLibrary(remitto));
    ASSERT_TRUE(::GetModuleHandleA("Remitto.dll") == NULL);
    ASSERT_TRUE(::GetModuleHandleA("QvTool.dll") == NULL);
    // The handles are stale now. A class still registered under a stale instance would still be
    // found, so 0 here shows the classes were taken back.
    EXPECT_EQ(0, RegisteredFor(remitto));
    EXPECT_EQ(0, RegisteredFor(tools));
}
