// The progress box during a short loop of 20 steps with the values shown; the loop
// ends when the bar is full or the user cancels. In picture mode the box stays at 60 % until
// it is closed.
#include "DemoApp.h"
#include "controls/progress/ProgressBox.h"

#include <cstdio>

namespace {
const short kSteps = 20;
const DWORD kStepMs = 40;

void OpenBox(CProgressBox& box)
{
    box.ShowMinMax(0, kSteps);
    box.Initialize("Buchungen werden \xFC" "bertragen ...", "Fortschritt",
                   CProgressBox::Percentage | CProgressBox::ShowValues, 0, kSteps, 1);
}

// Runs steps of the loop; the number of steps taken before the box answered "cancelled".
int RunSteps(CProgressBox& box, int steps)
{
    for (int i = 0; i < steps; ++i) {
        if (box.ProgressPos((double)(i + 1)) == CProgressBox::Cancelled)
            return i;
        ::Sleep(kStepMs);
    }
    return steps;
}
} // namespace

void DemoProgressBoxPicture()
{
    CProgressBox box;
    OpenBox(box);
    RunSteps(box, kSteps * 6 / 10);
    MSG msg;
    while (box.State() == CProgressBox::Running && ::GetMessageA(&msg, NULL, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

bool DemoProgressBox(bool interactive)
{
    printf("\nFortschrittsanzeige:\n");
    CProgressBox box;
    OpenBox(box);
    int steps = RunSteps(box, interactive ? kSteps * 10 : kSteps);
    printf("  %d Schritte, Balken bei %u von %u\n", steps, box.Bar().GetPosition(), box.Bar().GetRange());
    box.DestroyWindow();
    return interactive || (steps == kSteps && box.Bar().GetPosition() == box.Bar().GetRange());
}
