#include "OnlineAdapter.h"
#include "OnlineEinstellungen.h"
#include "OnlineKonten.h"
#include "OnlineSql.h"
#include "OnlineXml.h"
#include "../ZahlungsVerkehr.h"

namespace {

const char kProgrammName[] = "Quorvel Zahlungsverkehr";

CString Einstellung(const char* eintrag, const char* vorgabe)
{
    CWinApp* app = AfxGetApp();
    return app != NULL ? app->GetProfileString("ONLINEMODUL", eintrag, vorgabe) : CString(vorgabe);
}

// A mark that tells this adapter's claims on stored transactions from those of every other run,
// also on other workstations: random, and within the run marks.
long NeuerAnspruch()
{
    GUID guid = {};
    CoCreateGuid(&guid);
    const unsigned long zufall = guid.Data1 ^ ((unsigned long)guid.Data2 << 16) ^ guid.Data3 ^
                                 ((unsigned long)guid.Data4[0] << 24) ^ guid.Data4[7];
    const unsigned long marken = (unsigned long)(ONLINE_ANSPRUCH_GROESSTER - ONLINE_ANSPRUCH_KLEINSTER) + 1;
    return (long)(zufall % marken) + ONLINE_ANSPRUCH_KLEINSTER;
}

} // namespace

bool g_bVerbindungHalten = false;

CString COnlineAdapter::m_strUserName;
CString COnlineAdapter::m_strPassword;
HWND COnlineAdapter::m_hWndSheet = NULL;
char COnlineAdapter::m_buffer[32];
bool COnlineAdapter::m_bEigeneOnlineUeberweisungen = false;
bool COnlineAdapter::m_bOnlineSessionCanceled = false;
bool COnlineAdapter::m_bProgramTableUpdated = false;
COnlineAnzeige* COnlineAdapter::m_pAnzeige = NULL;

COnlineAdapter::COnlineAdapter()
{
    Konstruiere(-1, NULL);
}

COnlineAdapter::COnlineAdapter(long programId)
{
    Konstruiere(programId, NULL);
}

COnlineAdapter::COnlineAdapter(CZahlungsVerkehr* zv)
{
    Konstruiere(-1, zv);
}

void COnlineAdapter::Konstruiere(long programId, CZahlungsVerkehr* zv)
{
    m_strProgramName = kProgrammName;
    m_lProgramId = programId;
    m_pZahlungsVerkehr = zv;
    m_bInArbeit = false;
    m_bNichtGespeichert = false;
    m_bZustandUnbekannt = false;
    m_lAnspruch = NeuerAnspruch();
    m_lAbsenderKonto = -1;
    m_bLoeschen = true;
    m_bReset = false;
}

COnlineAdapter::~COnlineAdapter()
{
    try {
        DisconnectDB();
    } catch (const _com_error&) {
    }
    m_pTxnDB = IQorTxnDBPtr();
    m_pOnline = IQorOnline3Ptr();
}

CString COnlineAdapter::GetDatabaseName()
{
    CString verzeichnis = OnlineVerzeichnisRoh();
    return verzeichnis.IsEmpty() ? CString() : verzeichnis + "\\QorTxnDB";
}

CString COnlineAdapter::GetUserName()
{
    return m_strUserName.IsEmpty() ? Einstellung("DBBenutzer", "admin") : m_strUserName;
}

CString COnlineAdapter::GetPassword()
{
    return m_strPassword.IsEmpty() ? Einstellung("DBPasswort", "qzw") : m_strPassword;
}

IQorOnline3Ptr COnlineAdapter::GetIQorOnlinePtr()
{
    if (!m_pOnline) {
        try {
            IQorOnline3Ptr online;
            if (FAILED(online.CreateInstance(CLSID_QorOnline, NULL, CLSCTX_ALL)))
                return IQorOnline3Ptr();
            OnlineCheck(online->put_DatabaseName(_bstr_t((const char*)GetDatabaseName())));
            m_pOnline = online;
        } catch (...) {
            HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::GetIQorOnlinePtr");
            m_pOnline = IQorOnline3Ptr();
        }
    }
    return m_pOnline;
}

long COnlineAdapter::InitIQorOnline()
{
    if (m_pZahlungsVerkehr == NULL)
        return 1;
    IQorOnline3Ptr online = GetIQorOnlinePtr();
    if (!online)
        return E_FAIL;
    try {
        CString blz;
        blz.Format("%ld", m_pZahlungsVerkehr->m_lAbsBLZ);
        CString konto = OnlineKontoNummer(m_pZahlungsVerkehr->m_strAbsKonto);
        OnlineCheck(online->put_AccountNumber(_bstr_t((const char*)konto)));
        OnlineCheck(online->put_BankCode(_bstr_t((const char*)blz)));
        OnlineCheck(online->put_SessionOption(0));
        OnlineCheck(online->put_ProgramID(GetProgramID()));
        OnlineCheck(online->put_Password(_bstr_t((const char*)GetPassword())));
        OnlineCheck(online->put_DatabaseName(_bstr_t((const char*)GetDatabaseName())));
        OnlineCheck(online->put_UserName(_bstr_t((const char*)GetUserName())));
        OnlineCheck(online->SetProperty(_bstr_t("DlgParentHandle"), _variant_t((long)(LONG_PTR)m_hWndSheet)));
        OnlineCheck(online->SetProperty(_bstr_t("ZDN"), _variant_t(1L)));
        return 0;
    } catch (...) {
        return HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::InitIQorOnline");
    }
}

IQorTxnDBPtr COnlineAdapter::GetIQorTxnDB()
{
    if (!m_pTxnDB) {
        if (FAILED(m_pTxnDB.CreateInstance(CLSID_QorTxnDB, NULL, CLSCTX_ALL)))
            return IQorTxnDBPtr();
        if (ConnectDB() != 0)
            m_pTxnDB = IQorTxnDBPtr();
    }
    return m_pTxnDB;
}

long COnlineAdapter::ConnectDB()
{
    CString datenbank = GetDatabaseName(), benutzer = GetUserName(), passwort = GetPassword();
    if (!m_pTxnDB || datenbank.IsEmpty() || benutzer.IsEmpty() || passwort.IsEmpty())
        return E_FAIL;
    try {
        IXMLDOMDocument2Ptr doc = OnlineDokument(
            _bstr_t("<CONNECT><ODBC><DSN><TEXT/></DSN><UID><TEXT/></UID><PWD><TEXT/></PWD></ODBC></CONNECT>"));
        OnlineSetzeText(doc, "CONNECT/ODBC/DSN/TEXT", datenbank);
        OnlineSetzeText(doc, "CONNECT/ODBC/UID/TEXT", benutzer);
        OnlineSetzeText(doc, "CONNECT/ODBC/PWD/TEXT", passwort);
        OnlineCheck(m_pTxnDB->Connect(_bstr_t(OnlineXmlText(doc), false)));
        return 0;
    } catch (...) {
        return E_FAIL;
    }
}

long COnlineAdapter::DisconnectDB()
{
    if (!m_pTxnDB)
        return 1;
    return m_pTxnDB->Disconnect();
}

long COnlineAdapter::SetProgramID(long id, const char* name)
{
    m_lProgramId = id;
    m_strProgramName = name != NULL ? name : kProgrammName;
    if (id < 0)
        return GetProgramID();
    if (m_bProgramTableUpdated)
        return m_lProgramId;
    IQorTxnDBPtr db = GetIQorTxnDB();
    if (!db)
        return m_lProgramId;
    try {
        CString sql;
        sql.Format("INSERT INTO T_ProgramID VALUES (%ld,'%s')", id, (const char*)QuoteSqlString(m_strProgramName));
        OnlineCheck(db->ClearProgramID(id));
        OnlineCheck(db->ExecuteSql(_bstr_t((const char*)sql)));
        m_bProgramTableUpdated = true;
    } catch (const _com_error& e) {
        HandleComException("COM Fehler in COnlineAdapter::SetProgramID: %x, %S", e);
    }
    // The connection is closed; the next access connects anew.
    DisconnectDB();
    m_pTxnDB = IQorTxnDBPtr();
    return m_lProgramId;
}

void COnlineAdapter::UebernehmeProgrammId()
{
    CWinApp* app = AfxGetApp();
    if (app == NULL)
        return;
    long id = static_cast<long>(app->GetProfileInt("ONLINEMODUL", "ProgramID", -1));
    long neu = SetProgramID(id, app->m_pszAppName);
    if (neu != id)
        app->WriteProfileInt("ONLINEMODUL", "ProgramID", static_cast<int>(neu));
}

long COnlineAdapter::GetProgramID()
{
    if (m_lProgramId >= 0)
        return m_lProgramId;
    IQorTxnDBPtr db = GetIQorTxnDB();
    if (!db)
        return m_lProgramId;
    try {
        long id = -1;
        OnlineCheck(db->GetProgramID(_bstr_t((const char*)m_strProgramName), &id));
        m_lProgramId = id;
    } catch (const _com_error& e) {
        HandleComException("COM Fehler in COnlineAdapter::GetProgramID: %x, %S", e);
    }
    return m_lProgramId;
}

CString COnlineAdapter::GetCompanyName() const
{
    CString name = m_pZahlungsVerkehr != NULL ? m_pZahlungsVerkehr->m_strAbsName : CString();
    return name.GetLength() >= 32 ? name.Left(31) : name;
}

long COnlineAdapter::HandleComException(const char* format, const _com_error& e)
{
    if (OnlineTraceLevel() >= 1) {
        CString muster(format);
        muster.Replace("%S", "%s");
        _bstr_t beschreibung = e.Description();
        CString text;
        text.Format(muster, (unsigned)e.Error(), beschreibung.length() ? (const char*)beschreibung : "");
        AfxMessageBox(text, MB_OK);
    }
    return e.Error();
}

long COnlineAdapter::HandleXXXException(const char* text)
{
    OnlineDiagnose(text);
    return E_FAIL;
}

void COnlineAdapter::OnlineInfoMessageBox(const char* format, int nummer, CObList* gruppe)
{
    INT_PTR anzahl = gruppe != NULL ? gruppe->GetCount() : 0;
    CString zahl;
    if (anzahl == 1)
        zahl = "einer";
    else
        zahl.Format("%d", (int)anzahl);
    CString text;
    text.Format(format, nummer, (const char*)zahl, anzahl > 1 ? "en" : "");
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}
