#pragma once
// Error codes of payment orders and their texts.
#include "framework.h"
#include "remitto_export.h"

enum {
    ZVK_ERR_DTA_STARMONEY = -110,   // EU standard transfer handed to StarMoney
    ZVK_ERR_DTA_EU = -120           // EU standard transfer written to DTAUS
};

// String id of an error code's text (land 151 has its own texts for some codes);
// -120 for -120 itself, 0 for a code without text.
REMITTO_API int GetFehlerTextId(short fehler, short land);
// The text of an error code; "Unbekannter Fehler" for a code without text.
REMITTO_API CString ZvkFehlerText(short fehler, short land);
