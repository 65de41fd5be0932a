/*
 * Reads two values below one HKEY_LOCAL_MACHINE key, the trace level and the installation
 * directory, and keeps them in file statics. Each read opens and closes the key itself.
 */
#include "OnlineEinstellungen.h"

namespace {

const char kSchluessel[] = "SOFTWARE\\QUORVEL\\Tessel";
// Marks the trace level as not yet read. A stored value equal to it would be read again on every
// call.
const DWORD kNichtGelesen = 9999999;

DWORD s_traceLevel = kNichtGelesen;
CString s_verzeichnis;

bool LeseWert(const char* name, DWORD typ, void* daten, DWORD groesse)
{
    HKEY key = NULL;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSchluessel, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD gelesenerTyp = 0;
    LONG rc = RegQueryValueExA(key, name, NULL, &gelesenerTyp, (BYTE*)daten, &groesse);
    RegCloseKey(key);
    // Fails when the key or value is missing or when the stored type differs from the one asked
    // for.
    return rc == ERROR_SUCCESS && gelesenerTyp == typ;
}

CString LeseVerzeichnis(DWORD maximal)
{
    char text[261] = "";
    if (!LeseWert("TSL32DIR", REG_SZ, text, maximal))
        return CString();
    // A REG_SZ read need not end in a terminator, so the text is cut at the smaller of maximal-1
    // and 260 (index 254 for 255).
    text[maximal - 1 < sizeof(text) - 1 ? maximal - 1 : sizeof(text) - 1] = 0;
    return CString(text);
}

} // namespace

DWORD OnlineTraceLevel()
{
    if (s_traceLevel == kNichtGelesen) {
        DWORD wert = 0;
        if (LeseWert("TraceLevel", REG_DWORD, &wert, sizeof(wert)))
            s_traceLevel = wert;
        else
            return 0;
    }
    return s_traceLevel;
}

CString OnlineVerzeichnis()
{
    if (s_verzeichnis.IsEmpty()) {
        CString text = LeseVerzeichnis(260);
        int laenge = text.GetLength();
        // A text of one or two characters keeps its trailing separator. "C:\" becomes "C:".
        if (laenge > 2 && (text[laenge - 1] == '\\' || text[laenge - 1] == '/'))
            text = text.Left(laenge - 1);
        s_verzeichnis = text;
    }
    return s_verzeichnis;
}

CString OnlineVerzeichnisRoh()
{
    return LeseVerzeichnis(255);
}

void OnlineDiagnose(const CString& text)
{
    if (OnlineTraceLevel() >= 1)
        AfxMessageBox(text, MB_OK);
}
