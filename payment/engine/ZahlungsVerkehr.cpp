// CZahlungsVerkehr: construction, settings, fonts and the print utility server.
#include "ZahlungsVerkehr.h"
#include "AppClassRef.h"
#include "ZvkEinstellungen.h"
#include "ZvkFormularDruck.h"
#include "ZvkOcrSchrift.h"
#include "ZvkResource.h"
#include "../../resources/Remitto/resource.h"
#include <string>

namespace {

// The print utility server's class and library.
const CLSID CLSID_DruckServer = {0xd5802ad0, 0x44e3, 0x43ac, {0x87, 0x79, 0x80, 0x5b, 0x50, 0xcd, 0x08, 0xb6}};
const char kDruckServerDll[] = "DAVevEzod10.dll";

// The class object from the server library in the module's own folder, without registering
// anything; a library elsewhere is never loaded.
bool ClassObjectAusModulOrdner()
{
    // The folder and the library name are joined as they are, with no separator added; checking
    // that the file exists first means the load below never searches other folders for it.
    CString pfad = ZvkModulOrdner() + kDruckServerDll;
    if (::GetFileAttributesA(pfad) == INVALID_FILE_ATTRIBUTES)
        return false;
    // LOAD_WITH_ALTERED_SEARCH_PATH makes the library's own folder the start of the search for the
    // libraries it depends on.
    HMODULE modul = ::LoadLibraryExA(pfad, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (modul == NULL)
        return false;
    typedef HRESULT(STDAPICALLTYPE * GetClassObject)(REFCLSID, REFIID, void**);
    GetClassObject holen = reinterpret_cast<GetClassObject>(::GetProcAddress(modul, "DllGetClassObject"));
    IClassFactory* fabrik = NULL;
    // Found only when the library exports DllGetClassObject, the call succeeds and a factory comes
    // back. The factory is released and the library freed at once, so the check holds nothing
    // afterwards.
    bool gefunden = holen && SUCCEEDED(holen(CLSID_DruckServer, IID_IClassFactory, reinterpret_cast<void**>(&fabrik)))
                    && fabrik;
    if (fabrik)
        fabrik->Release();
    ::FreeLibrary(modul);
    return gefunden;
}

HGLOBAL KopiereBytes(const void* quelle, SIZE_T groesse)
{
    // A NULL return means the allocation failed, and callers store it as an empty slot. The zeroed
    // block is locked only for the copy.
    HGLOBAL kopie = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, groesse);
    if (kopie == NULL)
        return NULL;
    memcpy(::GlobalLock(kopie), quelle, groesse);
    ::GlobalUnlock(kopie);
    return kopie;
}

}

CZahlungsVerkehr::CZahlungsVerkehr(CQVAppBase* app) : CZahlungsListe()
{
    // Both constructors differ only in the kind passed to the list and share the rest of their
    // setup.
    Konstruiere(app);
}

CZahlungsVerkehr::CZahlungsVerkehr(int art, CQVAppBase* app) : CZahlungsListe(art)
{
    Konstruiere(app);
}

void CZahlungsVerkehr::Konstruiere(CQVAppBase* app)
{
    // A null app leaves the registered app reference as it was.
    if (app)
        CAppClassRef::Set(app);
    // The slots must be NULL before Init, because Init frees whatever a slot holds before filling
    // it.
    for (int i = 0; i < 4; ++i)
        m_hDevMode[i] = m_hDevNames[i] = NULL;
    m_standardDruck = ZvkNeuerStandardFormularDruck();
    // The form road prints through m_pFormularDruck. It points to the owned standard forms until
    // SetFormularDruck replaces it.
    m_pFormularDruck = m_standardDruck.get();
    m_bDruckServer = false;
    m_nDtaDateiImLauf = 0;
    memset(m_begleitzettel, 0, sizeof m_begleitzettel);
    // The font registration is paired with Abmelden in the destructor.
    ZvkOcrSchrift::Anmelden();
    Init();
}

CZahlungsVerkehr::~CZahlungsVerkehr()
{
    for (int i = 0; i < 4; ++i)
        FreigebenDrucker(i);
    // The online option is written back to the profile, so the next executor reads it in
    // ReadIniStarMoney.
    WriteIniStarMoney();
    ZvkOcrSchrift::Abmelden();
}

void CZahlungsVerkehr::FreigebenDrucker(int slot)
{
    if (m_hDevMode[slot])
        ::GlobalFree(m_hDevMode[slot]);
    if (m_hDevNames[slot])
        ::GlobalFree(m_hDevNames[slot]);
    // Setting the handles to NULL lets the destructor or a second Init free the slot again without
    // a double free.
    m_hDevMode[slot] = m_hDevNames[slot] = NULL;
}

void CZahlungsVerkehr::Init()
{
    m_cFehler = ZVK_FEHLER_KEINER;
    m_nDtaDateien = 1;
    m_nDtaLastschrift = 0;
    m_strFormScheck.Empty();
    m_strFormUeberweisung.Empty();
    m_strFormLastschrift.Empty();
    m_strFormEU.Empty();
    m_strReserve.Empty();

    PRINTDLGA standard;
    memset(&standard, 0, sizeof standard);
    standard.lStructSize = sizeof standard;
    standard.Flags = PD_RETURNDEFAULT;
    // PD_RETURNDEFAULT gives the default printer's handles without showing a dialog. When there is
    // no printer, every slot keeps what it held.
    if (::PrintDlgA(&standard)) {
        for (int i = 0; i < 4; ++i) {
            FreigebenDrucker(i);
            // Each of the four slots gets its own copy, so one slot can be changed or freed alone.
            // The dialog's own handles are then freed.
            m_hDevMode[i] = CopyDevMode(standard.hDevMode);
            m_hDevNames[i] = CopyDevNames(standard.hDevNames);
        }
        ::GlobalFree(standard.hDevMode);
        ::GlobalFree(standard.hDevNames);
    }

    SetFont("COURIER NEW", 0, 12, 0);
    // which 0 sets the normal font and any other value sets the OCR font.
    SetFont("OCR-A", 0, 12, 1);
    ReadIniMoneyIDStrings();
    // The login is reset before ReadIniStarMoney, so its option comes from the profile again.
    m_login.Reset();
    ReadIniStarMoney();
    m_bTxnLoeschen = true;
    PruefeDruckServer();
}

// The print utility server is only looked for: a registered class object, or the library in the
// module's own folder. Nothing is registered at run time; a missing server is reported.
void CZahlungsVerkehr::PruefeDruckServer()
{
    IClassFactory* fabrik = NULL;
    HRESULT hr = ::CoGetClassObject(CLSID_DruckServer, CLSCTX_INPROC_SERVER, NULL, IID_IClassFactory,
                                    reinterpret_cast<void**>(&fabrik));
    // Both a successful HRESULT and a non-null factory are needed. When either is missing, the
    // module folder is tried next.
    m_bDruckServer = SUCCEEDED(hr) && fabrik;
    if (fabrik)
        fabrik->Release();
    if (!m_bDruckServer)
        m_bDruckServer = ClassObjectAusModulOrdner();
    if (!m_bDruckServer)
        ::OutputDebugStringA("Zahlungsverkehr: der Druckhilfsserver DAVevEzod10.dll ist nicht vorhanden\n");
}

void CZahlungsVerkehr::SetFont(CString face, int style, int size, int which)
{
    if (which == 0) {
        m_strFontNormal = face;
        m_nFontNormalStil = style;
        m_nFontNormalGroesse = size;
    } else {
        m_strFontOCR = face;
        m_nFontOCRStil = style;
        m_nFontOCRGroesse = size;
    }
}

void CZahlungsVerkehr::ReadIniMoneyIDStrings()
{
    struct Text {
        CString* ziel;
        const char* key;
        const char* standard;
    } const texte[] = {{&m_strMoneyAll, "MoneyStrAll", ""},
                       {&m_strMoneyOnline, "MoneyStrOnline", "Online"},
                       {&m_strMoneyDta, "MoneyStrDta", "dta"},
                       {&m_strMoneyDruck, "MoneyStrDruck", "Drucken"}};
    // A missing or empty profile value falls back to the entry's default. The empty default of
    // MoneyStrAll keeps that text empty.
    for (const Text& text : texte) {
        CString wert = ZvkProfileString("ZVK", text.key, "", 1);
        *text.ziel = wert.IsEmpty() ? CString(text.standard) : wert;
    }
}

// The login's option exchanged as bridge setting 15.
enum { LOGIN_OPTION_15 = 6 };

void CZahlungsVerkehr::ReadIniStarMoney()
{
    // Slot 6 of the login options holds the value exchanged as bridge setting 15. It is 0 when the
    // profile has none.
    m_login.m_lOption[LOGIN_OPTION_15] = ZvkProfileInt("Zvk", "OnlineOption", 0, -1);
}

void CZahlungsVerkehr::WriteIniStarMoney()
{
    ZvkWriteProfileInt("Zvk", "OnlineOption", static_cast<int>(m_login.m_lOption[LOGIN_OPTION_15]), -1);
}

// Printer slots: 0 cheque, 1 transfer, 2 direct debit, 3 EU transfer.
int CZahlungsVerkehr::DruckerSlot() const
{
    // The slot follows the list's kind; every kind not named here, the DTAUS and online kinds
    // among them, uses the transfer slot 1.
    switch (m_cArt) {
    case ZA_SCHECK:
        return 0;
    case ZA_LASTSCHRIFT:
        return 2;
    case ZA_EU_UEBERWEISUNG:
        return 3;
    default:
        return 1;
    }
}

void CZahlungsVerkehr::GetPrinter(HGLOBAL* devNames, HGLOBAL* devMode) const
{
    // The slot's own handles are handed out, not copies, so the caller must not free them.
    if (devNames == NULL || devMode == NULL)
        return;
    *devNames = m_hDevNames[DruckerSlot()];
    *devMode = m_hDevMode[DruckerSlot()];
}

void CZahlungsVerkehr::GetPrinterName(CString& device, CString& driver) const
{
    LeseDruckerNamen(m_hDevNames[DruckerSlot()], device, driver);
}

void CZahlungsVerkehr::LeseDruckerNamen(HGLOBAL handle, CString& device, CString& driver)
{
    if (handle == NULL)
        return;
    // The offsets count bytes from the start of the DEVNAMES block, so each string is read
    // relative to its base.
    const DEVNAMES* namen = static_cast<const DEVNAMES*>(::GlobalLock(handle));
    const char* basis = reinterpret_cast<const char*>(namen);
    driver = basis + namen->wDriverOffset;
    device = basis + namen->wDeviceOffset;
    ::GlobalUnlock(handle);
}

HGLOBAL CZahlungsVerkehr::CopyDevMode(HGLOBAL devMode)
{
    if (devMode == NULL)
        return NULL;
    const DEVMODEA* modus = static_cast<const DEVMODEA*>(::GlobalLock(devMode));
    // A DEVMODE is its public part (dmSize) followed by the driver's private bytes
    // (dmDriverExtra); both are copied.
    HGLOBAL kopie = KopiereBytes(modus, modus->dmSize + modus->dmDriverExtra);
    ::GlobalUnlock(devMode);
    return kopie;
}

HGLOBAL CZahlungsVerkehr::CopyDevNames(HGLOBAL devNames)
{
    if (devNames == NULL)
        return NULL;
    const DEVNAMES* namen = static_cast<const DEVNAMES*>(::GlobalLock(devNames));
    const char* basis = reinterpret_cast<const char*>(namen);
    CString driver = basis + namen->wDriverOffset;
    CString device = basis + namen->wDeviceOffset;
    CString output = basis + namen->wOutputOffset;
    ::GlobalUnlock(devNames);

    // The block is rebuilt compactly: a zeroed header followed by the three strings with their
    // terminators. For example, with an 8-byte header and driver "ABC", wDriverOffset is 8 and the
    // device starts at 12.
    std::string bytes(sizeof(DEVNAMES), '\0');
    DEVNAMES kompakt = {};
    kompakt.wDriverOffset = static_cast<WORD>(bytes.size());
    bytes.append(driver, driver.GetLength() + 1);
    kompakt.wDeviceOffset = static_cast<WORD>(bytes.size());
    bytes.append(device, device.GetLength() + 1);
    kompakt.wOutputOffset = static_cast<WORD>(bytes.size());
    bytes.append(output, output.GetLength() + 1);
    // wDefault 0 drops the source's default-printer flag.
    kompakt.wDefault = 0;
    // The header is written last, once all three offsets are known.
    memcpy(&bytes[0], &kompakt, sizeof kompakt);
    return KopiereBytes(bytes.data(), bytes.size());
}

int CZahlungsVerkehr::MeldeLauf(UINT textId, UINT typ)
{
    return ZvkMessageBox(ZvkString(textId), ZvkString(IDS_ZVK_CAPTION), typ);
}

// The outermost part is a run: the fault flag tells of it, not of one before (a host may call the
// roads directly, without Bezahle).
int CZahlungsVerkehr::InTeilen(const std::function<int()>& lauf)
{
    if (m_nullTeile.tiefe++ == 0) {
        SetzeFehler(ZVK_FEHLER_KEINER);
        m_nullTeile.bezahlt = false;
        m_nullTeile.namen.RemoveAll();
    }
    int ergebnis = 0;
    try {
        // On an exception the depth is restored before it is rethrown, so the next run starts
        // again at the outermost level; zero-amount parts are then not reported.
        ergebnis = lauf();
    } catch (...) {
        --m_nullTeile.tiefe;
        throw;
    }
    // Only the end of the outermost part reports the zero-amount parts.
    if (--m_nullTeile.tiefe == 0)
        MeldeNullTeile();
    return ergebnis;
}

void CZahlungsVerkehr::MerkeNullTeil(const CString& name)
{
    m_nullTeile.namen.AddTail(name);
}

// A run that paid nothing but zero amounts says so and carries fault flag 2; in a run that paid
// other orders, or failed, the parts of zero amounts are told as what they are, and the flag
// speaks of the run.
void CZahlungsVerkehr::MeldeNullTeile()
{
    if (m_nullTeile.namen.IsEmpty())
        return;
    // The run counts as zero-only when no part paid a real amount and no fault was set.
    if (!m_nullTeile.bezahlt && GetFehler() == ZVK_FEHLER_KEINER) {
        MeldeLauf(IDS_ZVK_NUR_NULLBETRAEGE, MB_OK);
        SetzeFehler(ZVK_FEHLER_NUR_NULLBETRAEGE);
        return;
    }
    CString namen;
    for (POSITION pos = m_nullTeile.namen.GetHeadPosition(); pos != NULL;) {
        const CString name = m_nullTeile.namen.GetNext(pos);
        // For the names A, B, C this builds "A", then ", B" (more names follow), then " und C".
        namen += namen.IsEmpty() ? name : (pos != NULL ? ", " : " und ") + name;
    }
    ZvkMessageBox("Die " + namen + " haben nur den Betrag 0: f\xFCr sie wird nichts angewiesen. Sie werden aber als "
                  "bezahlt registriert.",
                  ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONINFORMATION);
}

int CZahlungsVerkehr::BezahlePerMoney()
{
    MeldeLauf(IDS_ZVK_MONEY, MB_OK);
    // Paying by this kind is refused here: the user is told, the run fails and 0 comes back.
    SetzeFehler(ZVK_FEHLER_LAUF);
    return 0;
}
