#pragma once
// The OCR-A font of the coding lines: the file "OCR_A.TTF" beside the payment module, added to
// the fonts while executors live - by the first executor, removed again when the last one goes.
#include "framework.h"
#include "remitto_export.h"

class REMITTO_API ZvkOcrSchrift {
public:
    // Counts an executor in; the first one adds the font file.
    static void Anmelden();
    // Counts an executor out; the last one removes the font file it added.
    static void Abmelden();
    // The font file's full path.
    static CString Pfad();
};
