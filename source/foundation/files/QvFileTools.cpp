// File and directory tests, rights probe, file-error messages and path shortening.
#include "foundation/files/QvFileTools.h"
#include "foundation/files/QvReplaceFile.h"
#include "foundation/app/QvToolLib.h"
#include "../../../resources/QvTool/resource.h"

#include <direct.h>
#include <sys/stat.h>

#include <vector>

namespace {

// Name of the probe file that CheckRights creates, reads, writes and removes inside the directory
// it tests.
const char kProbeName[] = "~qortest.tmp";
const int kMaxProbePath = 256;
const int kRightsMessageSize = 1500;
// Number of file-error causes that have their own message. Causes 0 to 14 map onto consecutive
// string resources, so those resources must stay in cause order.
const int kFileErrorCauses = 15;

// One step of the rights probe; clears its bits in result when the step succeeds.
bool ProbeStep(short& result, short bits, bool ok)
{
    if (ok)
        result = (short)(result & ~bits);
    return ok;
}

// Opens the file and closes it at once. A failed open leaves its cause in error for CheckRights.
bool TryOpen(const char* path, UINT flags, CFileException& error)
{
    CFile file;
    if (!file.Open(path, flags, &error))
        return false;
    file.Close();
    return true;
}

bool TryWrite(const char* path, CFileException& error)
{
    CFile file;
    if (!file.Open(path, CFile::modeWrite, &error))
        return false;
    try {
        // These five bytes are the change step's write into the probe file. A failing write, flush
        // or close reports its cause through error instead of throwing out to CheckRights.
        file.Write("Hallo", 5);
        file.Flush();
        file.Close();
    } catch (CFileException* e) {
        error.m_cause = e->m_cause;
        e->Delete();
        return false;
    }
    return true;
}

bool TryRemove(const char* path, CFileException& error)
{
    try {
        CFile::Remove(path);
    } catch (CFileException* e) {
        error.m_cause = e->m_cause;
        e->Delete();
        return false;
    }
    return true;
}

CString FileErrorText(short cause)
{
    // Example: cause 5 gives IDS_QV_FILEERROR_NONE + 5. A negative cause or one of 15 or more
    // gives the generic text.
    UINT id = (cause >= 0 && cause < kFileErrorCauses) ? IDS_QV_FILEERROR_NONE + cause : IDS_QV_FILEERROR_GENERIC;
    return QvLoadLibString(id);
}

const char* RightsProblem(short flags)
{
    // Only the text of the lowest set bit is returned, so a result with several bits reports its
    // first failed step. A value with none of these bits gets the last text.
    if (flags & 0x01) return "Der Pfad darf h\xF6" "chstens 240 Zeichen lang sein.\n";
    if (flags & 0x02) return "Keine Erstell-Rechte.\n";
    if (flags & 0x04) return "Keine Lese-Rechte.\n";
    if (flags & 0x08) return "Keine Schreib-Rechte.\n ";
    if (flags & 0x10) return "Keine \xC4ndern-Rechte.\n";
    if (flags & 0x20) return "Keine L\xF6sch-Rechte. Fehler: ";
    return "Das Zeichen '-' ist nicht erlaubt.\n";
}

CString CauseText(short cause)
{
    CString text;
    // A full disk gets its own text. Any other cause takes its resource text with leading line
    // breaks removed. The number follows in parentheses, so cause 5 ends in "(5)" and a line
    // break.
    if (cause == CFileException::diskFull) {
        text = "Der Datentr\xE4ger ist voll oder schreibgesch\xFCtzt.";
    } else {
        text = FileErrorText(cause);
        text.TrimLeft('\n');
    }
    CString number;
    number.Format("(%d)\n", cause);
    return text + number;
}

// Splits "a\b\c" into its components.
std::vector<CString> SplitDirectories(const CString& middle)
{
    std::vector<CString> parts;
    int start = 0;
    // The <= lets the part after the last backslash through. So "a\b\c" yields three parts, and an
    // empty text yields one empty part.
    while (start <= middle.GetLength()) {
        int end = middle.Find('\\', start);
        if (end < 0)
            end = middle.GetLength();
        parts.push_back(middle.Mid(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

int QVDirExists(const char* path)
{
    if (path == NULL)
        return 0;
    CString dir(path);
    // A trailing backslash is dropped, so "D:\" is treated as the bare drive "D:" below.
    if (!dir.IsEmpty() && dir[dir.GetLength() - 1] == '\\')
        dir = dir.Left(dir.GetLength() - 1);
    if (dir.GetLength() == 2 && dir[1] == ':') {
        // Drive numbers count from 1, as _getdrive and _chdrive expect: "c" gives 3. Another drive
        // counts as present when the process can switch to it, and the previous drive is then
        // restored.
        int drive = toupper((unsigned char)dir[0]) - 'A' + 1;
        int current = _getdrive();
        if (drive == current)
            return 1;
        if (_chdrive(drive) != 0)
            return 0;
        _chdrive(current);
        return 1;
    }
    DWORD attributes = ::GetFileAttributesA(dir);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int QVFileExists(const char* path)
{
    struct _stat status;
    return path != NULL && _stat(path, &status) == 0 ? 1 : 0;
}

// The system's copy goes to a scratch file beside the target, which replaces the target in one
// step: a copy that fails (a full disk) keeps the earlier target, and a read-only target or one
// another program holds is not replaced.
int QVFileCopy(char*, short, const char* source, const char* target)
{
    CQvReplaceFile copy(target);
    // Each step runs only after the one before it succeeded. On any failure the replacement's
    // destructor removes the scratch file.
    return copy.Begin() && copy.CopyFrom(source) && copy.Commit() ? TRUE : FALSE;
}

short CheckRights(const char* directory, short* cause)
{
    CString probe(directory);
    // A separator is added unless the directory already ends in one, so "C:\data" and "C:\data\"
    // probe the same file.
    if (probe.IsEmpty() || probe[probe.GetLength() - 1] != '\\')
        probe += '\\';
    probe += kProbeName;
    if (cause != NULL)
        *cause = 0;
    // A probe path that is too long returns only the path-length bit, and the disk is not touched.
    if (probe.GetLength() > kMaxProbePath)
        return 1;

    // All step bits start set, and each step that succeeds clears its own. The && stops at the
    // first failure, so that step's bit and every later one stay set. Example: create succeeds and
    // read fails gives 0x7E & ~0x02 = 0x7C, with the read's cause. A full pass gives 0.
    short result = 0x7E;
    CFileException error;
    bool ok = ProbeStep(result, QV_RIGHTS_CREATE, TryOpen(probe, CFile::modeCreate | CFile::modeWrite, error)) &&
              ProbeStep(result, QV_RIGHTS_READ, TryOpen(probe, CFile::modeRead, error)) &&
              ProbeStep(result, QV_RIGHTS_WRITE, TryOpen(probe, CFile::modeWrite, error)) &&
              ProbeStep(result, QV_RIGHTS_CHANGE, TryWrite(probe, error)) &&
              ProbeStep(result, QV_RIGHTS_DELETE | QV_RIGHTS_FAILED, TryRemove(probe, error));
    // The failed step was the last one to write into error, so its cause is the one reported.
    if (!ok && cause != NULL)
        *cause = (short)error.m_cause;
    return result;
}

void RightsErrorMsg(short flags, const char* directory, short cause)
{
    // A zero result means every right was granted, so no message is shown.
    if (flags == 0)
        return;
    CString text = "Im u. g. Verzeichnis sollen Datenbankoperationen abgewickelt werden.\n"
                   "Sie brauchen in diesem Verzeichnis Rechte f\xFCr folgende Dateioperationen:\n"
                   "- Erstellen - Lesen - Schreiben - Ver\xE4ndern"
                   "\nBei der \xDC" "berpr\xFC" "fung des Pfades:\n ";
    text += directory ? directory : "";
    text += "\ntrat folgendes Problem auf:\n";
    text += RightsProblem(flags);
    // The framework cause is added only when CheckRights reported one.
    if (cause != 0)
        text += CauseText(cause);
    // The message text is cut to 1499 characters.
    if (text.GetLength() > kRightsMessageSize - 1)
        text = text.Left(kRightsMessageSize - 1);
    ::MessageBoxA(NULL, text, "Dateifehler", MB_OK | MB_ICONERROR);
}

void QvFileErrorMsg(const char* text, short cause)
{
    // A null text is taken as empty. The cause's message follows on a line of its own.
    CString message(text ? text : "");
    message += "\n";
    message += FileErrorText(cause);
    AfxMessageBox(message, MB_OK);
}

// Drops leading middle directories until "head..\rest\tail" fits into maxLength.
// A path with a single backslash has no directory to drop and stays as it is.
void CheckFilenameLength(CString& path, short maxLength)
{
    int first = path.Find('\\');
    int last = path.ReverseFind('\\');
    // Paths that already fit are left unchanged. So are paths with fewer than two backslashes,
    // which have no middle directory to drop.
    if (path.GetLength() <= maxLength || first < 0 || first == last)
        return;
    CString head = path.Left(first + 1);
    CString tail = path.Mid(last);
    std::vector<CString> dirs = SplitDirectories(path.Mid(first + 1, last - first - 1));
    // Example with maxLength 15: "C:\a\bb\ccc\f.txt" (17 characters) splits into head "C:\",
    // directories a, bb and ccc, and tail "\f.txt". Dropping a gives "C:\..\bb\ccc\f.txt" (18),
    // which is too long. Dropping a and bb gives "C:\..\ccc\f.txt" (15), which is kept. This loop
    // always keeps the last directory.
    for (size_t drop = 1; drop < dirs.size(); drop++) {
        CString candidate = head + "..";
        for (size_t i = drop; i < dirs.size(); i++)
            candidate += "\\" + dirs[i];
        candidate += tail;
        if (candidate.GetLength() <= maxLength) {
            path = candidate;
            return;
        }
    }
    // When no shorter form fits, every middle directory is replaced by "..". The result can still
    // be longer than maxLength.
    path = head + ".." + tail;
}
