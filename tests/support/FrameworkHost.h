#pragma once
// Starts the framework for a test host's application object before the first test, as
// AfxWinMain would (without running InitInstance), then runs the host's own start steps; a
// second process of the test executable (SecondProcess.h) then runs its routine and ends.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "framework.h"
#include "SecondProcess.h"

// Routes an application object's profile to the framework's INI functions with the given file.
inline void UseIniProfile(CWinApp& app, const std::string& iniFile)
{
    // The old texts belong to the framework; the test host lets them go.
    app.m_pszRegistryKey = NULL;
    app.m_pszProfileName = _strdup(iniFile.c_str());
}

class FrameworkHostEnvironment : public ::testing::Environment {
public:
    explicit FrameworkHostEnvironment(CWinApp& app, std::function<void()> afterStart = {})
        : m_app(app), m_afterStart(std::move(afterStart))
    {
    }

    void SetUp() override
    {
        char commandLine[] = "";
        ASSERT_TRUE(AfxWinInit(::GetModuleHandleA(NULL), NULL, commandLine, SW_HIDE));
        ASSERT_TRUE(m_app.InitApplication());
        ASSERT_EQ(AfxGetApp(), &m_app);
        if (m_afterStart)
            m_afterStart();
        RunSecondProcessIfAsked();
    }

private:
    CWinApp& m_app;
    std::function<void()> m_afterStart;
};
