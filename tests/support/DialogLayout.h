#pragma once
// Checks the dialog templates of a module the way a user sees them: each dialog is created in
// its own font and every static text, check box, radio button and push button must show its
// whole text.
#include <windows.h>
#include <string>
#include <vector>

struct ClippedText {
    std::string dialog;  // template name, "#<id>" for numbered templates
    int control;         // control id
    std::string text;    // the control's text; empty when the dialog could not be created
    SIZE needed;         // pixels the text takes (with the box of a check box or radio button)
    SIZE room;           // pixels the control offers
};

// Every control of every RT_DIALOG template in the module whose text does not fit.
std::vector<ClippedText> FindClippedTexts(HMODULE module);
// The controls of one template of the module whose text does not fit; with a font, the
// controls show their texts in it, as a wizard page's controls take the sheet's font.
std::vector<ClippedText> FindClippedTexts(HMODULE module, LPCSTR templateName, HFONT font = NULL);

// "#100 control 1002 "Verwendungszweck:": needs 109x13, has 93x13" lines for a test's message.
std::string Describe(const std::vector<ClippedText>& clipped);
