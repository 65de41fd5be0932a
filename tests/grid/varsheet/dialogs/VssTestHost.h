#pragma once
// Test host of the configurable sheet's dialogs: the application object (profile in the
// registry under "QvVssTest"), the window classes of the templates, a table of column
// definitions, and a driver that runs steps inside a modal dialog's own loop.
#include "framework.h"
#include "grid/varsheet/VarSheetTypes.h"

#include <functional>
#include <string>
#include <vector>

extern const char kVssCompany[];
extern const char kVssApp[];

// Definitions 0 to 11 of the test (names "Nummer" ... "Zweiter Text" from the string table).
enum {
    DEF_NUMMER, DEF_NAME, DEF_BETRAG, DEF_DATUM, DEF_MENGE, DEF_KONTO, DEF_ERLEDIGT, DEF_ORT, DEF_INTERN,
    DEF_KENNUNG, DEF_GESPERRT, DEF_TEXT2, DEF_COUNT
};
// A fresh copy of the table (tests change flags in their copy).
std::vector<VARSHEET_COLDEF> TestDefinitions();
std::string DefName(int n);
// Puts a definition just beyond the end of the table, into the vector's spare capacity, where
// a reading past the table's end would find it; the table's size stays.
void PlantBehind(std::vector<VARSHEET_COLDEF>& defs, VARSHEET_COLDEF def);

// Runs the steps one per timer tick once window() is visible; when they are done (or the
// window never shows) the window is cancelled so that no test hangs.
class ModalSteps {
public:
    ModalSteps(std::function<HWND()> window, std::vector<std::function<void()>> steps);
    ~ModalSteps();
    size_t StepsRun() const { return m_next; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    std::function<HWND()> m_window;
    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
    int m_idle = 0;
    bool m_busy = false;
    UINT_PTR m_timer = 0;
};

// A click as the user makes it: only on an enabled, visible button; false otherwise.
bool ClickButton(HWND dialog, int id);
// Mouse clicks on a list box item (double: a double click).
void ClickListItem(HWND list, int index, bool twice = false);
std::vector<std::string> ListTexts(HWND list);
std::vector<std::string> ComboTexts(HWND combo);
std::string Text(HWND window);
HWND Item(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
bool Visible(HWND dialog, int id);
// Selects a combo box item and reports the change to the parent as a user's choice does.
void ChooseComboItem(HWND dialog, int id, int index);
// Sets an edit's text as typing does (EN_CHANGE reaches the parent).
void TypeInto(HWND dialog, int id, const std::string& text);
// Reads HKCU\Software\<company>\<app>\<section> value name; "<none>" when missing.
std::string ProfileValue(const std::string& section, const std::string& name);
void DeleteProfileSection(const std::string& section);
