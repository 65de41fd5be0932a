#pragma once
// Test host of the file, directory and path tests: an application object with a main window,
// the host's code of the copy status dialog, and small file helpers.
#include "framework.h"
#include "foundation/files/QvCopyStatusDialog.h"

#include <functional>
#include <string>
#include <vector>

class CFilesTestApp : public CWinApp {
};

extern CFilesTestApp theApp;

// A status dialog that records the copy's calls and can cancel after a number of files.
class RecordingStatusDialog : public CQVCopyStatusDialog {
public:
    struct Action {
        int action;
        std::string first;
        std::string second;
    };

    RecordingStatusDialog();
    ~RecordingStatusDialog();
    // Creates the (hidden) dialog window from an in-memory template.
    bool CreateWindowForTest();

    int StartCopyStatus() override;
    int IsCopyCancelled() override;
    void ReportCopyAction(int action, const char* first, const char* second) override;

    int startResult = 1;
    int startCalls = 0;
    int cancelQuestions = 0;
    // IsCopyCancelled answers nonzero from this question on (1-based); 0 never cancels.
    int cancelAtQuestion = 0;
    std::vector<Action> actions;
    std::vector<std::string> titlesSeen;
    // Runs inside ReportCopyAction for a copy action.
    std::function<void(const Action&)> onCopy;
};

// Attributes of a path, INVALID_FILE_ATTRIBUTES when it does not exist.
DWORD Attributes(const std::string& path);
bool IsFile(const std::string& path);
bool IsDirectory(const std::string& path);
// Names in a directory (without "." and ".."), sorted, compared without case.
std::vector<std::string> ListNames(const std::string& directory);
std::string Upper(std::string text);
std::string Lower(std::string text);
std::string CurrentDirectory();
// The text with control and non-ASCII bytes written as \xNN, for test names.
std::string Printable(const char* text);

// A link to a directory, as a tree may hold one. Made with CreateSymbolicLink where the system
// makes one; under Wine, which does not (CreateSymbolicLink reports success and creates
// nothing, junctions are refused), as a symbolic link of the Unix file system, made by the
// system's ln, a Unix program that Wine starts like any other: Wine reports such a link to a
// directory as a directory with FILE_ATTRIBUTE_REPARSE_POINT. The link is removed again when
// the object goes (under Wine by the system's rm, since Wine's own removal of a Unix link
// removes the directory it leads to).
class DirLink {
public:
    DirLink(const std::string& link, const std::string& target);
    ~DirLink();
    DirLink(const DirLink&) = delete;
    DirLink& operator=(const DirLink&) = delete;

    // The link exists and the system reports it as a reparse point.
    bool Made() const;

private:
    std::string m_link;
};

// A hidden window of the given class (registered here) whose messages go to procedure; the
// tests post to it messages that the code under test handles while it works.
HWND CreateProbeWindow(const char* className, WNDPROC procedure);
