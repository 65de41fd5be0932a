#pragma once
// A CDialog3d as a host derives it: counts its save and clean-up calls and, when shown
// modally, runs a test step from inside its own modal loop.
#include "foundation/dialog/Dialog3d.h"

#include <functional>

#define WM_RUN_STEP (WM_APP + 1)

class CTestDialog : public CDialog3d {
public:
    explicit CTestDialog(UINT templateId, int remember = 0) : CDialog3d(templateId, NULL)
    {
        m_bRememberPosition = remember;
    }

    using CDialog3d::DlgCancel;
    int TrackChanges() const { return m_bTrackChanges; }

    // Runs inside the modal loop, once the dialog is up.
    std::function<void(CTestDialog&)> m_step;
    int m_saves = 0;
    int m_cleanUps = 0;

protected:
    BOOL OnInitDialog() override
    {
        BOOL result = CDialog3d::OnInitDialog();
        if (m_step)
            PostMessage(WM_RUN_STEP);
        return result;
    }
    void OnSpeichern() override
    {
        m_saves++;
        CDialog3d::OnSpeichern();
    }
    void DlgCleanUp() override { m_cleanUps++; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_RUN_STEP && m_step) {
            m_step(*this);
            return 0;
        }
        return CDialog3d::WindowProc(message, wParam, lParam);
    }
};
