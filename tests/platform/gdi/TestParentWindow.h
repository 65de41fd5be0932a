#pragma once
// A visible top-level framework window that hosts the controls under test.
#include <gtest/gtest.h>
#include "framework.h"

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, NULL, "Kontrolltest", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
            CRect(0, 0, 480, 360), NULL, 0));
    }

    void TearDown() override
    {
        if (m_parent.m_hWnd != NULL) m_parent.DestroyWindow();
        AfxDeleteTempMaps();
    }

    // Delivers pending messages, paint included, to every window of the thread.
    static void Pump()
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }

    CWnd m_parent;
};
