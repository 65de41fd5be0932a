// Bitmaps, menus and image lists found through the extension-library resource chain.
#include <gtest/gtest.h>
#include "framework.h"
#include "GdiTestResources.h"

namespace {

class ResourceChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ext = ::LoadLibraryA("GdiTestExt.dll");
        ASSERT_NE(nullptr, m_ext);
    }
    void TearDown() override
    {
        if (m_ext != NULL) ::FreeLibrary(m_ext);
    }
    HMODULE m_ext = NULL;
};

TEST_F(ResourceChain, BitmapMenuAndImageListComeFromTheLibraryThatHasThem)
{
    ASSERT_EQ(nullptr, ::FindResourceA(::GetModuleHandleA(NULL), MAKEINTRESOURCE(IDB_EXT_ONLY), RT_BITMAP));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_EXT_ONLY));
    BITMAP info;
    bitmap.GetBitmap(&info);
    EXPECT_EQ(5, info.bmWidth);

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_EXT_ONLY));
    CString text;
    menu.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_STREQ("&Erweiterung", text);

    CImageList images;
    ASSERT_TRUE(images.Create(IDB_EXT_ONLY, 1, 0, CLR_NONE));
    EXPECT_EQ(5, images.GetImageCount());

    CBitmap own;
    EXPECT_TRUE(own.LoadBitmap(IDB_TEST_STRIP)) << "the executable's own resources come first";
}

TEST_F(ResourceChain, AnimationClipComesFromTheLibrary)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "Clip", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200), NULL, 0));
    CAnimateCtrl animation;
    ASSERT_TRUE(animation.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &parent, 1));
    EXPECT_TRUE(animation.Open(IDR_EXT_CLIP));
    EXPECT_TRUE(animation.Close());
    parent.DestroyWindow();
}

TEST_F(ResourceChain, UnloadedLibraryIsNoLongerSearched)
{
    ::FreeLibrary(m_ext);
    m_ext = NULL;
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadBitmap(IDB_EXT_ONLY));
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenu(IDM_EXT_ONLY));
}

} // namespace
