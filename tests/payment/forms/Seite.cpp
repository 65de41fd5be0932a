/*
 * Records a form's page by printing it into an enhanced metafile made on the file printer's
 * information context, then walks the records back into a Seite. LeseRecord keeps state in a Leser
 * across calls: a font creation stores its face under the handle index, a later selection of that
 * index makes it current, and each text drawn afterwards carries that face. Rectangles keep their
 * boxes; ellipses and lines are only counted.
 */
#include "Seite.h"
#include "FilePrinter.h"
#include "framework.h"
#include "engine/forms/ZvFeldList.h"
#include <map>

namespace {

struct Leser {
    Seite& seite;
    std::map<DWORD, std::string> schriften;  // object index -> face
    std::string aktuell;
};

std::string Ansi(const WCHAR* text, int laenge)
{
    // Twice the wide length plus one leaves room for the code page 1252 output; a failed
    // conversion gives an empty string.
    std::string ansi(laenge * 2 + 1, '\0');
    const int n = WideCharToMultiByte(1252, 0, text, laenge, &ansi[0], (int)ansi.size(), NULL, NULL);
    ansi.resize(n > 0 ? n : 0);
    return ansi;
}

int CALLBACK LeseRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    Leser& leser = *(Leser*)data;
    Seite& seite = leser.seite;
    switch (record->iType) {
    case EMR_EXTCREATEFONTINDIRECTW: {
        const EMREXTCREATEFONTINDIRECTW* f = (const EMREXTCREATEFONTINDIRECTW*)record;
        const LOGFONTW& lf = f->elfw.elfLogFont;
        const std::string name = Ansi(lf.lfFaceName, lstrlenW(lf.lfFaceName));
        leser.schriften[f->ihFont] = name;
        seite.schriften.push_back({name, (int)lf.lfHeight, (int)lf.lfWeight, lf.lfItalic != 0});
        break;
    }
    case EMR_SELECTOBJECT: {
        const EMRSELECTOBJECT* s = (const EMRSELECTOBJECT*)record;
        // The count check keeps pens, brushes and stock objects from changing the current face,
        // and keeps operator[] from adding entries.
        if (leser.schriften.count(s->ihObject))
            leser.aktuell = leser.schriften[s->ihObject];
        break;
    }
    case EMR_EXTTEXTOUTW: {
        const EMREXTTEXTOUTW* t = (const EMREXTTEXTOUTW*)record;
        const BYTE* basis = (const BYTE*)record;
        const std::string text = Ansi((const WCHAR*)(basis + t->emrtext.offString), (int)t->emrtext.nChars);
        int breite = 0;
        // Without a spacing array the width stays 0; with one it is the sum, e.g. advances 60, 60,
        // 60 give 180.
        if (t->emrtext.offDx != 0) {
            const INT* dx = (const INT*)(basis + t->emrtext.offDx);
            for (DWORD i = 0; i < t->emrtext.nChars; ++i)
                breite += dx[i];
        }
        seite.texte.push_back(
            {text, leser.aktuell, (int)t->emrtext.ptlReference.x, (int)t->emrtext.ptlReference.y, breite});
        break;
    }
    case EMR_RECTANGLE: {
        const RECTL& r = ((const EMRRECTANGLE*)record)->rclBox;
        seite.rahmen.push_back({r.left, r.top, r.right, r.bottom});
        ++seite.rechtecke;
        break;
    }
    case EMR_ELLIPSE: ++seite.ellipsen; break;
    case EMR_LINETO: ++seite.linien; break;
    }
    return 1;
}

}

const SeitenText* Seite::Finde(const std::string& text) const
{
    for (const SeitenText& t : texte)
        if (t.text == text)
            return &t;
    return nullptr;
}

Seite NimmSeiteAuf(CZvFeldList& form)
{
    Seite seite;
    HDC referenz = FilePrinter::InfoContext();
    HDC emf = CreateEnhMetaFileA(referenz, NULL, NULL, NULL);
    CDC dc;
    // Detached before closing, so the CDC does not delete the DC that CloseEnhMetaFile ends.
    dc.Attach(emf);
    form.PrintPage(&dc);
    dc.Detach();
    HENHMETAFILE aufnahme = CloseEnhMetaFile(emf);
    Leser leser{seite, {}, {}};
    EnumEnhMetaFile(NULL, aufnahme, LeseRecord, &leser, NULL);
    DeleteEnhMetaFile(aufnahme);
    DeleteDC(referenz);
    return seite;
}
