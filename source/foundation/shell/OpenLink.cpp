// OpenLink: a file, folder or web address opened with the shell, a failure explained.
#include "foundation/shell/OpenLink.h"

#include <shellapi.h>

namespace {
const char kAssociationText[] = " Die Verkn\xFCpfung eines Programmes mit diesem Dateityp ist unvollst\xE4ndig. "
                                "Stellen Sie sicher, dass der Standard-Browser korrekt installiert ist.";

bool IsWebAddress(const char* pszTarget)
{
    CString target = pszTarget;
    target.TrimLeft(' ');
    target.MakeLower();
    return target.Left(7) == "http://";
}

// Why the shell could not open the target, to follow the message.
CString Reason(UINT_PTR nCode, const char* pszTarget)
{
    switch (nCode) {
    case 0:
        return " Das Betriebssystem ist ausgelastet.";
    case SE_ERR_FNF:
        return " Die Datei konnte nicht gefunden werden.";
    case SE_ERR_ACCESSDENIED:
        return IsWebAddress(pszTarget) ? kAssociationText : " Der Zugriff wurde verweigert.";
    case ERROR_BAD_FORMAT:
        return " Das Standard-Browser Programm ist kein g\xFCltiges Windowsprogramm.";
    case SE_ERR_ASSOCINCOMPLETE:
        return kAssociationText;
    case SE_ERR_NOASSOC:
        return " Mit diesem Dateityp ist keine Anwendung verkn\xFCpft. Stellen Sie sicher, dass der Standard-Browser "
               "korrekt installiert ist.";
    default:
        return "";
    }
}
}

int OpenLink(const char* pszTarget)
{
    if (pszTarget == NULL || *pszTarget == '\0')
        return 0;
    // No user interface of the shell's own: the failure is explained below.
    SHELLEXECUTEINFOA info = {sizeof(info)};
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.lpVerb = "open";
    info.lpFile = pszTarget;
    info.nShow = SW_SHOWNORMAL;
    ::ShellExecuteExA(&info);
    UINT_PTR nCode = (UINT_PTR)info.hInstApp;
    if (nCode > 32)
        return 1;
    CString message;
    message.Format("Der Link %s konnte nicht ge\xF6" "ffnet werden.", pszTarget);
    message += Reason(nCode, pszTarget);
    HWND hOwner = ::GetForegroundWindow();
    char title[99] = {};
    if (hOwner != NULL)
        ::GetWindowTextA(hOwner, title, sizeof title);
    ::MessageBoxA(hOwner, message, title[0] != '\0' ? title : "Fehler", MB_OK);
    return 0;
}
