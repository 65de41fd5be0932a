// CPackGo: the mobile mode's state file, GUIDs and log.
#include "foundation/app/QvPackGo.h"
#include "foundation/files/QvFileDialogDir.h"
#include "foundation/profile/QvProfileStore.h"

#include <ctype.h>
#include <stdio.h>
#include <time.h>

namespace {

// Section and the two status values kept in MobilModus.INI. SetMode writes one of the status
// values as a default, and EndPack, EndUnpack and ResetPack switch between them.
const char kSection[] = "PackGo";
const char kReadyToWork[] = "ReadyToWork";
const char kReadyToGo[] = "ReadyToGo";

CString WithBackslash(CString text)
{
    if (text.IsEmpty() || text[text.GetLength() - 1] != '\\')
        text += '\\';
    return text;
}

// Empty when no GUID can be created; EndPack then returns 0 because m_strGUID is empty.
CString NewGuidText()
{
    GUID guid;
    if (FAILED(::CoCreateGuid(&guid)))
        return CString();
    CString text;
    text.Format("{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2, guid.Data3,
        guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6],
        guid.Data4[7]);
    return text;
}

// A GUID in its registry form: "{" 8-4-4-4-12 hexadecimal digits "}".
bool HasGuidShape(const CString& text)
{
    // Mask of 38 characters: each '.' needs a hexadecimal digit, and every other position needs
    // the same character as the mask.
    static const char kShape[] = "{........-....-....-....-............}";
    if (text.GetLength() != (int)sizeof(kShape) - 1)
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        bool fits = kShape[i] == '.' ? isxdigit((unsigned char)text[i]) != 0 : text[i] == kShape[i];
        if (!fits)
            return false;
    }
    return true;
}

// The last removable or RAM drive, scanning from Z down to A; 'A:\' when there is none.
CString ProposeRemovableDrive()
{
    CString proposal = "A:\\";
    // Each hit overwrites the proposal, so the lowest letter wins: with removable drives E: and F:
    // the result is E:\.
    for (char drive = 'Z'; drive >= 'A'; --drive) {
        CString root;
        root.Format("%c:\\", drive);
        UINT type = ::GetDriveTypeA(root);
        if (type == DRIVE_REMOVABLE || type == DRIVE_RAMDISK)
            proposal = root;
    }
    return proposal;
}

} // namespace

CPackGo::CPackGo() : m_eMode((ePackGoMode)0), m_eReadyState((ePackGoReadyState)0) {}

CPackGo::CPackGo(const CPackGo& other)
    : m_strPath(other.m_strPath), m_strGUID(other.m_strGUID), m_eMode(other.m_eMode),
      m_eReadyState(other.m_eReadyState)
{
}

CPackGo& CPackGo::operator=(const CPackGo& other)
{
    m_strPath = other.m_strPath;
    m_strGUID = other.m_strGUID;
    m_eMode = other.m_eMode;
    m_eReadyState = other.m_eReadyState;
    return *this;
}

CPackGo::~CPackGo() {}

CString CPackGo::IniFile() const { return m_strPath + "MobilModus.INI"; }

CString CPackGo::ReadIni(const char* key, int size) const
{
    if (m_strPath.IsEmpty())
        return CString();
    // Read as the profile reads, which sees the other computer's save at once; cut as the
    // system's read into a buffer of size cuts.
    return QvReadIniText(kSection, key, "", IniFile()).Left(size - 1);
}

void CPackGo::WriteIni(const char* key, const char* value) const
{
    QvWriteIniText(kSection, key, value, IniFile());
}

const char* CPackGo::StatusKey() const
{
    // Any mode other than the main computer, 0 included, maps to the secondary computer's key.
    return m_eMode == ePackGoHauptrechner ? "StatusHauptrechner" : "StatusNebenrechner";
}

const char* CPackGo::LogFile() const
{
    switch (m_eMode) {
    case ePackGoHauptrechner: return "MobilModusH.LOG";
    case ePackGoNebenrechner: return "MobilModusN.LOG";
    default: return NULL;
    }
}

bool CPackGo::HasPathAndMode() const { return !m_strPath.IsEmpty() && m_eMode != 0; }

// One line "dd.mm.20yy hh:mm:ss<step><guid>\r\n" appended to the log of the mode.
int CPackGo::AppendLog(const char* step, const CString& guid) const
{
    const char* logName = LogFile();
    if (logName == NULL)
        return 0;
    FILE* log = fopen(m_strPath + logName, "ab");
    if (log == NULL)
        return 0;
    time_t now = time(NULL);
    char stamp[64] = "";
    // The year is written as "20" plus two digits.
    strftime(stamp, sizeof(stamp), "%d.%m.20%y %H:%M:%S", localtime(&now));
    int written = fprintf(log, "%s%s%s\r\n", stamp, step, (LPCSTR)guid);
    return fclose(log) == 0 && written > 0 ? 1 : 0;
}

void CPackGo::SetPath(CString path)
{
    if (!path.IsEmpty())
        m_strPath = WithBackslash(path);
}

int CPackGo::SetMode(ePackGoMode mode)
{
    if (m_strPath.IsEmpty())
        return 0;
    // A new mode drops the cached state, since each side keeps its own status key.
    if (mode != m_eMode)
        m_eReadyState = (ePackGoReadyState)0;
    m_eMode = mode;
    // Only an absent status gets the default, which is ReadyToWork for the main computer and
    // ReadyToGo for the secondary. A state saved earlier stays.
    if ((mode == ePackGoHauptrechner || mode == ePackGoNebenrechner) && ReadIni(StatusKey(), 99).IsEmpty())
        WriteIni(StatusKey(), mode == ePackGoHauptrechner ? kReadyToWork : kReadyToGo);
    return 1;
}

ePackGoReadyState CPackGo::GetReadyState()
{
    if (!HasPathAndMode())
        return (ePackGoReadyState)0;
    // The state is read once and compared without case. An unknown text leaves 0, so the next call
    // reads the file again.
    if (m_eReadyState == 0) {
        CString status = ReadIni(StatusKey(), 99);
        status.MakeUpper();
        if (status == "READYTOWORK")
            m_eReadyState = ePackGoReadyToWork;
        else if (status == "READYTOGO")
            m_eReadyState = ePackGoReadyToGo;
    }
    return m_eReadyState;
}

int CPackGo::SetReadyState(ePackGoReadyState state)
{
    if (!HasPathAndMode())
        return 0;
    // The cache takes any state, but only the two known states are written. Any other state
    // returns 0 after the cache has changed.
    m_eReadyState = state;
    if (state != ePackGoReadyToWork && state != ePackGoReadyToGo)
        return 0;
    WriteIni(m_eMode == ePackGoHauptrechner ? "StatusHauptrechner" : "StatusNebenrechner",
        state == ePackGoReadyToWork ? kReadyToWork : kReadyToGo);
    return 1;
}

int CPackGo::IsReadyToWork()
{
    // With no mode set this returns 1 without reading the state file.
    return m_eMode == 0 || GetReadyState() == ePackGoReadyToWork ? 1 : 0;
}

CString CPackGo::GetGUID()
{
    // The main computer gets a fresh GUID on each call, and the secondary reads the GUID key of
    // the state file. The value stays in m_strGUID for EndPack and EndUnpack.
    m_strGUID.Empty();
    if (!HasPathAndMode())
        return m_strGUID;
    if (m_eMode == ePackGoHauptrechner)
        m_strGUID = NewGuidText();
    else if (m_eMode == ePackGoNebenrechner)
        m_strGUID = ReadIni("GUID", 255);
    return m_strGUID;
}

int CPackGo::EndPack()
{
    if (!HasPathAndMode() || m_strGUID.IsEmpty())
        return 0;
    // The log line comes first: if it cannot be written, neither the GUID nor the state changes.
    const char* step = m_eMode == ePackGoHauptrechner ? " Auslagerung: " : " Zur\xFC" "ckgeben: ";
    if (!AppendLog(step, m_strGUID))
        return 0;
    WriteIni("GUID", m_strGUID);
    // After a pack this side stays ReadyToGo until EndUnpack or ResetPack sets ReadyToWork.
    SetReadyState(ePackGoReadyToGo);
    return 1;
}

int CPackGo::EndUnpack()
{
    if (!HasPathAndMode() || m_strGUID.IsEmpty())
        return 0;
    if (!AppendLog(" Einspielen: ", m_strGUID))
        return 0;
    WriteIni("GUID", m_strGUID);
    SetReadyState(ePackGoReadyToWork);
    return 1;
}

int CPackGo::ResetPack()
{
    // Only a pack waiting in ReadyToGo can be cancelled. The log names the stored GUID, and the
    // GUID key is kept.
    if (m_strPath.IsEmpty() || GetReadyState() != ePackGoReadyToGo)
        return 0;
    if (!AppendLog(" Stornierung: ", ReadIni("GUID", 255)))
        return 0;
    SetReadyState(ePackGoReadyToWork);
    return 1;
}

void CPackGo::SelectZIPPath()
{
    if (m_strPath.IsEmpty())
        return;
    CString directory = ReadIni("Pfad", 255);
    if (directory.IsEmpty())
        directory = ProposeRemovableDrive();
    // The choice is stored only on IDOK, and always with a trailing backslash.
    if (SelectDirectory(directory, "Ordner festlegen", 1) == IDOK)
        WriteIni("Pfad", WithBackslash(directory));
}

CString CPackGo::GetZIPPath()
{
    if (m_strPath.IsEmpty())
        return CString();
    CString directory = ReadIni("Pfad", 255);
    // A missing directory makes the user choose one; if that is cancelled the result stays empty.
    if (directory.IsEmpty()) {
        SelectZIPPath();
        directory = ReadIni("Pfad", 255);
    }
    return directory;
}

CString CPackGo::GetZipGUID(CString text)
{
    m_strGUID.Empty();
    // The last '{' is used. Without a '}' after it, the rest of the text is taken, which then
    // fails the shape check.
    int open = text.ReverseFind('{');
    if (open < 0)
        return m_strGUID;
    int close = text.Find('}', open);
    CString candidate = close < 0 ? text.Mid(open) : text.Mid(open, close - open + 1);
    // The pack's text is outside data: only a GUID goes on into the state file and the log.
    if (!HasGuidShape(candidate))
        return m_strGUID;
    // The main computer takes only the GUID it stored itself; the secondary takes any well-formed
    // GUID.
    if (m_eMode != ePackGoHauptrechner || candidate == ReadIni("GUID", 255))
        m_strGUID = candidate;
    return m_strGUID;
}

ePackGoMode CPackGo::GetZipMode(CString text)
{
    int close = text.ReverseFind('}');
    // Zero for no '}' or for a '}' at the very start.
    if (close < 1)
        return (ePackGoMode)0;
    // One character after the brace is skipped, and the next 12, the length of both side names,
    // are compared.
    CString side = text.Mid(close + 2, 12);
    if (side == "Hauptrechner")
        return ePackGoHauptrechner;
    if (side == "Nebenrechner")
        return ePackGoNebenrechner;
    return (ePackGoMode)0;
}

CString CPackGo::GetZipVersion(CString text)
{
    int lineFeed = text.Find('\n');
    if (lineFeed < 0)
        return CString();
    CString firstLine = text.Left(lineFeed);
    // The version is the part of the first line after its first ';'. A carriage return before the
    // line feed stays in it.
    int semicolon = firstLine.Find(';');
    return semicolon < 0 ? CString() : firstLine.Mid(semicolon + 1);
}

CString CPackGo::GetZipRchDllVersion(CString text)
{
    // Text from two characters after the last ':', which skips one separator. Empty when there is
    // no ':' or when it starts the text.
    int colon = text.ReverseFind(':');
    return colon < 1 ? CString() : text.Mid(colon + 2);
}
