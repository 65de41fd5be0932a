#pragma once
// A message too tall for a message box on this screen (a box naming many orders): shown in a
// box of fixed size whose text scrolls, so that every line can be read and the button reached.
#include "framework.h"

// Whether a message box with this text would be taller than the screen's work area allows.
bool ZvkMeldungZuHoch(const CString& text);
// Shows the text in the scrolling box, owned by `besitzer`, with the icon of `type`; answers
// IDOK (the box has only that button).
int ZvkLangeMeldung(HWND besitzer, const CString& text, const CString& caption, UINT type);
