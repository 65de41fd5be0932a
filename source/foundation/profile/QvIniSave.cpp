// CQvIniSave: the INI writes of one save gathered into one change of the file.
#include "foundation/profile/QvIniSave.h"

namespace {

thread_local CQvIniSave* s_current = NULL;

} // namespace

CQvIniSave::CQvIniSave(const char* file)
    : m_name(file ? file : ""), m_file(NULL), m_outer(s_current), m_state(kWaiting),
      m_handle(INVALID_HANDLE_VALUE)
{
    s_current = this;
}

CQvIniSave::~CQvIniSave()
{
    Finish();
}

CQvIniSave* CQvIniSave::Holding(const CQvIniFile& file)
{
    for (CQvIniSave* save = s_current; save != NULL; save = save->m_outer) {
        if ((save->m_state == kGathering || save->m_state == kRefusing) && save->Takes(file))
            return save;
    }
    return NULL;
}

CString CQvIniSave::ReadPath() const
{
    return m_change ? m_change->WrittenTo() : m_file->Path();
}

CQvIniSave* CQvIniSave::Gathering(CQvIniFile& file)
{
    // A save that holds the file already (one further out too) takes the write: its change
    // would undo the change of a nested save of the file, or a write that went its own way.
    if (CQvIniSave* holding = Holding(file))
        return holding;
    CQvIniSave* save = s_current;
    if (save == NULL || save->m_state == kFinished)
        return NULL;
    // The save's file is worked out on the first write, so that a save without INI writes
    // (a profile in the registry) costs nothing.
    if (save->m_file == NULL)
        save->m_file = &CQvIniFile::OfFileThere(save->m_name);
    if (!save->Takes(file))
        return NULL;
    return save->Start() || save->m_state == kRefusing ? save : NULL;
}

// True when the write through file's name belongs to the save: file is the save's record, or
// the save holds its file and file's name names it now (a write through that name that went its
// own way would be undone by the save's change).
bool CQvIniSave::Takes(const CQvIniFile& file) const
{
    return m_file == &file || (m_state == kGathering && m_file->IsFileAt(file.Path()));
}

// On the first write: takes the lock, opens the file and makes the copy; false when the file
// cannot be changed so. A file under the name that is another than the process took it for
// (another program renamed a file over it) is worked out anew, and its own lock taken.
bool CQvIniSave::Start()
{
    if (m_state != kWaiting)
        return m_state == kGathering;
    bool opened = Open();
    if (!opened && m_handle != INVALID_HANDLE_VALUE) {
        Release();
        m_file = &CQvIniFile::Renew(m_name);
        opened = Open();
    }
    // A profile not there yet is gathered as any other and made whole by Commit.
    bool missing = !opened && m_lock->Held() && ::GetLastError() == ERROR_FILE_NOT_FOUND && !m_file->Exists();
    if (opened || missing) {
        m_change.reset(new CQvIniChange(*m_lock, m_handle, m_file->Path()));
        if (m_change->Begin()) {
            m_state = kGathering;
            return true;
        }
    }
    // A save that waited for its file's lock in vain refuses its writes at once: each would
    // wait as long again.
    m_state = m_lock && !m_lock->Held() ? kRefusing : kPassing;
    Release();
    return false;
}

// Takes the lock of the save's file and opens it; true when the file open is the one of the
// save's record.
bool CQvIniSave::Open()
{
    m_lock.reset(new CQvIniFile::Lock(*m_file));
    if (m_lock->Held())
        m_handle = m_file->OpenForChange();
    return m_handle != INVALID_HANDLE_VALUE && m_file->IsFile(m_handle);
}

void CQvIniSave::Release()
{
    m_change.reset();
    if (m_handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
    m_lock.reset();
}

BOOL CQvIniSave::Write(const char* section, const char* key, const char* value)
{
    if (m_state == kRefusing) {
        ::SetLastError(ERROR_TIMEOUT);
        return FALSE;
    }
    return m_change->Write(section, key, value);
}

int CQvIniSave::Finish()
{
    bool gathered = m_state == kGathering;
    bool committed = !gathered || m_change->Commit();
    {
        CQvKeptError error;
        m_state = kFinished;
        Release();
        if (s_current == this)
            s_current = m_outer;
    }
    return committed ? 1 : 0;
}
