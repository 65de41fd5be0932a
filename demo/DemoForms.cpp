// Last step: print forms. A transfer form is kept in the form folder "Formulardruck\Vorlagen"
// beside the host, found by its name, filled from a sender and each order of a small list and
// printed as one page per order on the file printer; the pages go to "Formulardruck" as
// PostScript (tools/demo.sh renders them to PNG); orders without an amount are not printed.
#include "DemoApp.h"
#include "DemoOrders.h"
#include "FilePrinter.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkCodes.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/forms/ZvFormular.h"
#include "engine/forms/ZvFormularFile.h"
#include "engine/forms/ZvText.h"

#include <cstdio>

namespace {

const char kFormular[] = "\xDC" "berweisung (Beispiel)";

struct DemoFeld {
    int typ;
    double x;
    double y;
    int breite;
    int links;
};

// A transfer slip: receiver, amount, purpose and the sender, with the coding line below.
const DemoFeld kFelder[] = {
    {ZVF_EMPF_NAME, 200, 400, 27, 1},     {ZVF_EMPF_KONTO, 200, 520, 0, 1},
    {ZVF_EMPF_BLZ, 1300, 520, 0, 1},      {ZVF_EMPF_BANK, 200, 640, 27, 1},
    {ZVF_WAEHRUNG, 1300, 760, 0, 1},      {ZVF_BETRAG, 1900, 760, 0, 0},
    {ZVF_BETRAG_WORTE, 200, 880, 0, 1},   {ZVF_BETRAG_WORTE2, 200, 960, 0, 1},
    {ZVF_VERWENDUNG1, 200, 1080, 27, 1},  {ZVF_VERWENDUNG2, 200, 1160, 27, 1},
    {ZVF_ABS_NAME, 200, 1300, 27, 1},     {ZVF_ABS_KONTO, 200, 1420, 0, 1},
    {ZVF_ABS_BLZ, 1300, 1420, 0, 1},      {ZVF_ABS_ORT, 200, 1540, 0, 1},
    {ZVF_DATUM, 1300, 1540, 0, 1},        {ZVF_FREITEXT, 200, 1700, 0, 1},
    {ZVF_CODE_KONTO, 200, 2100, 0, 1},    {ZVF_CODE_BETRAG, 900, 2100, 0, 1},
    {ZVF_CODE_BLZ, 1500, 2100, 0, 1},     {ZVF_CODE_TEXT, 1900, 2100, 0, 1},
};

CString Ordner(const char* unterordner)
{
    char exe[MAX_PATH] = {};
    ::GetModuleFileNameA(NULL, exe, MAX_PATH);
    CString ordner = exe;
    ordner = ordner.Left(ordner.ReverseFind('\\') + 1) + unterordner;
    ::CreateDirectoryA(ordner, NULL);
    return ordner;
}

}

const char* DemoFormularName()
{
    return kFormular;
}

// Makes sure the form folder holds the example form; the form folder is set to it.
bool DemoLegeFormularAn()
{
    Ordner("Formulardruck");
    g_strFormularVerzeichnis = Ordner("Formulardruck\\Vorlagen");
    CZvFormularFile dateien(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
    const CString eigenerPfad = dateien.FindFormular(kFormular) ? dateien.m_strPfad : CString();
    CZvFeldList form;
    form.m_strName = kFormular;
    form.SetOffset(0, 0);
    form.m_strFreiText = "Beispiel-Host der Quorvel-Bibliotheken\r\n\r\nFormulardruck auf den Dateidrucker";
    for (const DemoFeld& feld : kFelder)
        form.AddItem(feld.typ, "", feld.x, feld.y, feld.breite, feld.links);
    return dateien.SaveFormular(kFormular, &form, FALSE, eigenerPfad) != FALSE;
}

namespace {

bool DruckeSeite(CZvFeldList& form, const DemoOrder& auftrag, const CString& datei, HGLOBAL modus)
{
    CZahlungsSatz satz(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
    satz.SetSatz(auftrag.name, "", auftrag.konto, "Beispielbank", auftrag.blz, auftrag.betrag, BK_EUR, auftrag.zweck,
                 "", "51000");
    form.SetZahlungsSatz(&satz);
    HGLOBAL namen = FilePrinter::DevNames((const char*)datei);
    const bool ok = form.Print(namen, modus) == 1;
    ::GlobalFree(namen);
    printf("  %-24s %s\n", auftrag.name, ok ? (const char*)datei : "nicht gedruckt");
    return ok;
}

}

bool DemoForms()
{
    printf("\nFormulardruck:\n");
    std::string fehler;
    if (!DemoLegeFormularAn() || !FilePrinter::Install(&fehler)) {
        printf("  Vorlage oder Dateidrucker fehlt %s\n", fehler.c_str());
        return false;
    }
    CZvFormularFile dateien(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
    CZvFeldList form;
    if (!dateien.FindFormular(kFormular) || form.Load(dateien.m_strPfad) != 0)
        return false;
    printf("  Vorlage \"%s\": %s, %d Felder\n", kFormular, (const char*)dateien.m_strPfad, form.GetCount());
    form.SetAbsender("Firma Muster GmbH", "1234567", 37050198, "Sparkasse K\xF6ln", "", "DE89370501980001234567");
    form.SetAbsenderOrt("K\xF6ln");
    form.SetFont("COURIER NEW", 0, 12, 0);
    form.SetFont("OCR-A", 0, 12, 1);
    HGLOBAL modus = FilePrinter::DevMode();
    bool ok = modus != NULL;
    const CString ausgabe = Ordner("Formulardruck");
    int seite = 0;
    for (const DemoOrder& auftrag : kDemoOrders) {
        if (auftrag.betrag == 0.0)
            continue;
        CString datei;
        datei.Format("%s\\Seite%d.ps", (const char*)ausgabe, ++seite);
        ok = ok && DruckeSeite(form, auftrag, datei, modus);
    }
    ::GlobalFree(modus);
    return ok;
}

void DemoFormularDateiPicture()
{
    DemoLegeFormularAn();
    CZvFormularFile dialog(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
    dialog.DoModal();
}

void DemoFormularEditorPicture()
{
    DemoLegeFormularAn();
    CZvFormular editor(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
    if (editor.LoadFormular(kFormular))
        editor.DoModal();
}

void DemoFreiTextPicture()
{
    CZvText dialog;
    dialog.m_strText = "Beispiel-Host der Quorvel-Bibliotheken\r\n\r\nFormulardruck auf den Dateidrucker";
    dialog.DoModal();
}
