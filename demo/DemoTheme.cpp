// Step 3: a colour and a font of the current theme, as the grid asks for them.
#include "DemoApp.h"
#include "QvUISettingsApi.h"

#include <cstdio>
#include <cstdlib>

bool DemoTheme()
{
    printf("\nDarstellung:\n");
    COLORREF selected = Quorvel_UI_GetColor(8005);
    LOGFONTA* font = Quorvel_UI_GetFont(8001);
    if (selected == static_cast<COLORREF>(-1) || font == NULL) {
        printf("  Thema nicht lesbar\n");
        return false;
    }
    printf("  Farbe 8005:            R %u, G %u, B %u\n", GetRValue(selected), GetGValue(selected),
           GetBValue(selected));
    printf("  Schrift 8001:          %s, %ld Pixel hoch\n", font->lfFaceName, std::labs(font->lfHeight));
    return true;
}
