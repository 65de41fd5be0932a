#pragma once
// The fields of the overwrite-mode tests: one edit of every kind on a host, typed into with
// real keys, a selection made with the mouse, and the fixture that puts every kind back to
// insert mode.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "EditHost.h"

namespace OverwriteFields {
enum Kind { Date, GebDate, Time, Amount, Integer, Pattern };

// A field of kind on host (an amount and an integer with their default masks, a pattern with
// the mask 999-999) holding what start types, with the focus; switched to overwrite mode with
// the Insert key when asked.
std::unique_ptr<CQorEdit> OpenField(Kind kind, EditHost& host, const std::string& start, int overwrite);
// The value the field holds, as text: dates as day.month.year (a partial date with the day
// and month typed), times as hour:minute, amounts with two decimals.
std::string HeldValue(Kind kind, CQorEdit& edit);
// Every kind's class-wide flag back to insert mode.
void InsertModeEverywhere();
// Left-button press before character from, release before character to (or past the text).
void SelectWithMouse(HWND hwnd, int from, int to);
// Types script: '<' is Backspace, '>' Delete, '^' Shift+Delete, '%' Ctrl+X, every other
// character is typed.
void TypeScript(HWND hwnd, const std::string& script);

// A host with a sibling field to leave to; today is 14.6.2026, and every kind is in insert
// mode before and after each test.
class OverwriteTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Leaves the field for the sibling without warnings, destroys it and puts every kind back
    // to insert mode.
    void Close(CQorEdit& edit);

    EditHost host;
    CQorEdit sibling;
};
}
