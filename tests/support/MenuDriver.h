#pragma once
// Drives pop-up menus that a test opens with TrackPopupMenu (which does not return until the
// menu closes): once a menu window of the calling thread shows, the armed keys are posted to
// it; with no keys the menu is closed with EndMenu.
#include <windows.h>
#include <vector>

namespace MenuDriver {
// Arms the driver for the next menu; call before the code that opens the menu.
void Arm(const std::vector<UINT>& keys = {});
// Whether a menu window was seen since the last Arm.
bool MenuSeen();
// The menu handle of the menu window seen, NULL when none.
HMENU SeenMenu();
}
