#pragma once
// Test host of the memo: the host's template and texts (memo.rc), a memo directory of its own
// per test, and helpers that work the memo dialog as a user would while EditMemo runs it.
#include "framework.h"
#include "DialogDriver.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class MemoTest : public ::testing::Test {
protected:
    // The directory as EditMemo and ChangeMemoFile take it, ending with the separator.
    std::string Directory() const { return m_dir.Path() + "\\"; }
    std::string Note(const std::string& name) const { return m_dir.Read(name); }
    bool Exists(const std::string& name) const;

    TempDir m_dir;
};

// Runs step once, ms from now, from the thread's message loop (a modal loop too).
void After(DWORD ms, std::function<void()> step);
// For a memo dialog runs memo; any other dialog box (an unexpected message) has its text
// recorded in boxes and is answered with OK.
DialogDriver::Action MemoOrBox(std::function<void(HWND)> memo, std::vector<std::string>& boxes);
// Records the text of a message box and presses one of its buttons.
DialogDriver::Action Answer(std::vector<std::string>& texts, int button);
// The host's text of a string id.
std::string HostText(UINT id);
// Presses and releases the left mouse button on a dialog's button.
void ClickButton(HWND dialog, int id);
// Posts a key to a window as the keyboard would, for the dialog's message loop to handle.
void PostKey(HWND window, UINT vk);
// The memo edit's text and selection.
std::string MemoText(HWND dialog);
HWND Memo(HWND dialog);
