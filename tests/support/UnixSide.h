#pragma once
// The Unix side of Wine, for tests that set up what Windows programs cannot make themselves
// (a symbolic link, a volume of its own).
#include <windows.h>
#include <string>

// The Unix path of a Windows path under Wine; empty elsewhere.
std::string UnixPath(const std::string& path);

// Starts a Unix program (with its Unix path) and its arguments. Wine gives no handle that
// tells when a Unix program has ended: the caller waits for its effect (WaitFor).
void RunUnix(const char* program, const std::string& arguments);

// Waits up to ten seconds for done() to hold; whether it holds.
template <class Done>
bool WaitFor(Done done)
{
    for (int i = 0; i < 500 && !done(); i++)
        ::Sleep(20);
    return done();
}
