#include "VerwendungszweckEdit.h"

IMPLEMENT_DYNAMIC(CVerwendungszweckEdit, CFilterEdit)

int CVerwendungszweckEdit::OnInvalidChar(int c)
{
    CString text;
    text.Format("Online Transaktionen mit den Zeichen '%c'\nsind f\xFCr diese Bank nicht zul\xE4ssig !", c);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}
