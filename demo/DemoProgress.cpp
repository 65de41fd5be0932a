// Picture of the waiting dialog: two lines in two columns, the host's animated strip, Cancel;
// the picture's WM_CLOSE reaches the dialog as Cancel, which ends the caller's loop.
#include "DemoApp.h"
#include "frames/dialogs/LoopProgressDlg.h"

void DemoProgressPicture()
{
    CLoopProgressDlg dialog(NULL);
    dialog.SetTiming(0, 0, 150);
    dialog.SetDlgStyle(dialog.GetDlgStyle() | CBaseProgressDlg::StyleAnimated);
    if (!dialog.Create(NULL)) return;
    dialog.SetPicture("WARTEN", 0, NULL);
    dialog.SetText("Zahlungen werden gepr\xFC" "ft:", 1, 0);
    dialog.SetText("17 von 42", 0, 0);
    dialog.SetText("Empf\xE4nger:", 1, 1);
    dialog.SetText("M\xFCller GmbH", 0, 1);
    dialog.ShowWindow(SW_SHOW);
    while (!dialog.IsCancelled()) {
        dialog.IncrementProgress(1);
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 50, QS_ALLINPUT);
    }
    dialog.DestroyWindow();
}
