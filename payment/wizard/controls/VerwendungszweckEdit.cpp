#include "VerwendungszweckEdit.h"
#include "wizard/sheet/ZvkSheet.h"

IMPLEMENT_DYNAMIC(CVerwendungszweckEdit, CFilterEdit)

int CVerwendungszweckEdit::OnInvalidChar(int c)
{
    CString text;
    text.Format("Online Transaktionen mit den Zeichen '%c'\nsind f\xFCr diese Bank nicht zul\xE4ssig !", c);
    // The message belongs to the edit's window (the sheet or dialog it is in), which takes no click
    // while it is up.
    ZvkMeldungImFenster(this, text, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}
