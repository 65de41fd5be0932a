/*
 * Adds the save question to an error text; Yes returns 1, No 0.
 */
#include "foundation/identifiers/InputQuestion.h"
#include "core/core.h"

int AskToKeepInvalidInput(const char* error)
{
    CString text(error);
    text += "\n\nWollen Sie die Eingabe speichern?";
    return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES ? 1 : 0;
}
