// The structured log writer.
#include "foundation/trace/QvLogger.h"

#include <direct.h>
#include <errno.h>
#include <string.h>

#include <fstream>
#include <stdexcept>

namespace Quorvel {
namespace Logging {

namespace {

CLogger s_theLogger;

const char* LevelText(Level level)
{
    static const char* const texts[] = {"Info", "Warnung", "Fehler"};
    return level >= Info && level <= Fehler ? texts[level] : "";
}

const char* AreaText(Bereich area)
{
    static const char* const texts[] = {"Installation", "Daten", "Programm-Aktion"};
    return area >= Installation && area <= ProgrammAktion ? texts[area - Installation] : "";
}

// Each line break ("\r\n", a lone "\n" or a lone "\r") becomes "<nl>", and every other control
// character but the tab a blank, so that an entry stays one line whatever its texts hold: some
// readers start a line at a vertical tab, a form feed or a separator character (0x1C-0x1E), and
// a reader in text mode stops at an end-of-file mark (Ctrl-Z).
CString EscapeLineBreaks(CString text)
{
    text.Replace("\r\n", "<nl>");
    text.Replace("\n", "<nl>");
    text.Replace("\r", "<nl>");
    for (int i = 0; i < text.GetLength(); ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c < 0x20 && c != '\t')
            text.SetAt(i, ' ');
    }
    return text;
}

// ";" becomes "<sem>", then each line break "<nl>".
CString Transform(const char* text)
{
    CString result(text != NULL ? text : "");
    result.Replace(";", "<sem>");
    return EscapeLineBreaks(result);
}

bool IsDirectory(const CString& path)
{
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

[[noreturn]] void ThrowCreateError(const CString& path, int error)
{
    CString reason;
    if (error == EACCES) {
        reason = "Der Zugriff wurde verweigert. Bitte \xFC" "berpr\xFC" "fen Sie, ob Sie die notwendigen Rechte "
                 "auf dieses Verzeichnis haben.";
    } else {
        char text[260];
        strncpy(text, strerror(error), sizeof(text) - 1);
        text[sizeof(text) - 1] = '\0';
        reason = text;
    }
    CString message;
    message.Format("Beim Anlegen des Verzeichnisses '%s' ist der folgende Fehler aufgetreten: %s", (const char*)path,
                   (const char*)reason);
    throw std::runtime_error((const char*)message);
}

} // namespace

CLogger::CLogger() : m_pStream(NULL) {}

CLogger::~CLogger()
{
    CloseLog();
}

CLogger& CLogger::GetInstance()
{
    return s_theLogger;
}

void CLogger::OpenLog(const char* path)
{
    CloseLog();
    try {
        m_pStream = new std::ofstream(path != NULL ? path : "", std::ios::out | std::ios::app);
    } catch (...) {
        m_pStream = NULL;
    }
}

void CLogger::CloseLog()
{
    try {
        delete m_pStream;
    } catch (...) {
    }
    m_pStream = NULL;
}

void CLogger::Flush()
{
    try {
        if (m_pStream != NULL)
            m_pStream->flush();
    } catch (...) {
    }
}

void CLogger::WriteLogEntry(const char* text1, const char* text2, const char* text3, const char* text4, Bereich area,
                            Level level)
{
    if (m_pStream == NULL)
        return;
    try {
        WriteTimeStamp();
        *m_pStream << ';' << LevelText(level);
        for (const char* text : {text1, text2, text3, text4}) {
            *m_pStream << ';';
            WriteTransformed(text);
        }
        *m_pStream << ';' << AreaText(area);
        EndLine();
    } catch (...) {
    }
}

void CLogger::WriteLogEntry(const char* text1, const char* text2)
{
    if (m_pStream == NULL)
        return;
    try {
        WriteTimeStamp();
        *m_pStream << ';' << (const char*)EscapeLineBreaks(text1 != NULL ? text1 : "") << ';'
                   << (const char*)EscapeLineBreaks(text2 != NULL ? text2 : "");
        EndLine();
    } catch (...) {
    }
}

void CLogger::WriteTransformed(const char* text)
{
    *m_pStream << (const char*)Transform(text);
}

void CLogger::WriteTimeStamp()
{
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    char stamp[32];
    snprintf(stamp, sizeof(stamp), "%04u-%02u-%02uT%02u:%02u:%02u.%03u", now.wYear, now.wMonth, now.wDay, now.wHour,
             now.wMinute, now.wSecond, now.wMilliseconds);
    *m_pStream << stamp;
}

void CLogger::EndLine()
{
    *m_pStream << '\n';
    m_pStream->flush();
}

void CLogger::CreateDirPath(const char* base, const char* relative)
{
    CString path(base != NULL ? base : "");
    CString rest(relative != NULL ? relative : "");
    rest.Replace('/', '\\');
    int position = 0;
    CString part = rest.Tokenize("\\", position);
    while (position >= 0) {
        if (!part.IsEmpty()) {
            path += "\\" + part;
            int error = _mkdir(path) == 0 ? 0 : errno;
            if (error != 0 && !(error == EEXIST && IsDirectory(path)))
                ThrowCreateError(path, error);
        }
        part = rest.Tokenize("\\", position);
    }
}

} // namespace Logging
} // namespace Quorvel
