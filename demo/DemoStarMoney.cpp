// The StarMoney bridge stand-in of a step of the host.
#include "DemoStarMoney.h"

CDemoStarMoney::CDemoStarMoney(const CString& ordner)
    : m_strOrdner(ordner), m_sperre(::CreateMutexA(NULL, FALSE, "QvStarMoneyStandinRegistry")), m_standin(NULL),
      m_bRegistriert(false)
{
    ::CreateDirectoryA(ordner, NULL);
    ::DeleteFileA(Ausgang());
    Verhalten("");
    CFile konten;
    if (konten.Open(ordner + "\\konten.txt", CFile::modeCreate | CFile::modeWrite)) {
        const char zeile[] = "37050198;1234567;Gesch\xE4" "ftskonto;4;K1\r\n";
        konten.Write(zeile, sizeof zeile - 1);
        konten.Close();
    }
    ::SetEnvironmentVariableA("STARMONEY_STANDIN_DIR", ordner);
    if (m_sperre != NULL)
        ::WaitForSingleObject(m_sperre, 60000);
    m_standin = ::LoadLibraryA("StarMoneyStandin.dll");
    typedef HRESULT(STDAPICALLTYPE * Registrierung)();
    Registrierung registriere =
        m_standin != NULL ? (Registrierung)::GetProcAddress(m_standin, "DllRegisterServer") : NULL;
    m_bRegistriert = registriere != NULL && registriere() == S_OK;
}

CDemoStarMoney::~CDemoStarMoney()
{
    if (m_standin != NULL)
        ::FreeLibrary(m_standin);
    if (m_sperre != NULL) {
        ::ReleaseMutex(m_sperre);
        ::CloseHandle(m_sperre);
    }
}

void CDemoStarMoney::Verhalten(const CString& zeilen) const
{
    CFile datei;
    if (datei.Open(m_strOrdner + "\\verhalten.txt", CFile::modeCreate | CFile::modeWrite))
        datei.Write((const char*)zeilen, zeilen.GetLength());
}

CString CDemoStarMoney::Aufrufe()
{
    const CString pfad = m_strOrdner + "\\aufrufe.log";
    CString text;
    CFile datei;
    if (datei.Open(pfad, CFile::modeRead)) {
        const UINT laenge = static_cast<UINT>(datei.GetLength());
        datei.Read(text.GetBuffer(laenge), laenge);
        text.ReleaseBuffer(laenge);
        datei.Close();
    }
    ::DeleteFileA(pfad);
    return text;
}
