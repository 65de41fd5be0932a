// CQVAppBase profile calls for lists: 16- and 32-bit number lists in one text value, and the
// entries of list and combo boxes as numbered values.
#include "foundation/app/QVAPPBAS.h"
#include "foundation/profile/QvIniSave.h"
#include "foundation/profile/QvProfileItem.h"
#include "foundation/profile/QvProfileStore.h"

#include <vector>

namespace {

// The values after the commas of text, at most limit of them; the walk stops at a comma that
// ends the text. Each value is read where it starts, so a long list is read in one pass.
std::vector<long> ListValues(const char* text, long limit)
{
    std::vector<long> values;
    for (const char* comma = strchr(text, ','); comma != NULL && comma[1] != '\0' && (long)values.size() < limit;
         comma = strchr(comma + 1, ','))
        values.push_back(atol(comma + 1));
    return values;
}

// Reads "count, v1, v2, ..." into list; see GetProfileWordArray. The count is checked against
// the caller's maximum and the values the text really holds before the list is sized; when
// the values do not fill the count the list stays empty and the result is 0.
template <class ARRAY>
int ParseNumberList(const CString& text, ARRAY& list, int maxCount)
{
    list.RemoveAll();
    if (text.Find(',') < 0)
        return 1;
    long count = atol(text);
    if (maxCount > 0 && maxCount < count)
        count = maxCount;
    if (count <= 0)
        return 0;
    std::vector<long> values = ListValues(text, count);
    if ((long)values.size() < count)
        return 0;
    try {
        list.SetSize(count);
    } catch (CException* e) {
        e->Delete();
        list.RemoveAll();
        return 0;
    }
    for (long i = 0; i < count; i++)
        list[i] = values[i];
    return 1;
}

// "count, v1, v2, ..." with the element format given.
template <class ARRAY>
CString NumberListText(const ARRAY& list, const char* elementFormat)
{
    CString text;
    text.Format("%d", (int)list.GetSize());
    for (INT_PTR i = 0; i < list.GetSize(); i++)
        text.AppendFormat(elementFormat, list[i]);
    return text;
}

CString NumberedEntry(const char* prefix, int number)
{
    CString entry;
    entry.Format("%s%d", prefix ? prefix : "", number);
    return entry;
}

CString WindowText(HWND hwnd)
{
    int length = ::GetWindowTextLengthA(hwnd);
    CString text;
    ::GetWindowTextA(hwnd, text.GetBufferSetLength(length), length + 1);
    text.ReleaseBuffer();
    return text;
}

// The error of a store's refusal; a registry write reports its error only in its result.
DWORD StoreError()
{
    DWORD error = ::GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT;
}

CString BoxEntry(HWND box, int isCombo, int index)
{
    int length = (int)::SendMessageA(box, isCombo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
    if (length <= 0)
        return CString();
    CString text;
    ::SendMessageA(box, isCombo ? CB_GETLBTEXT : LB_GETTEXT, index, (LPARAM)text.GetBufferSetLength(length));
    text.ReleaseBuffer();
    return text;
}

} // namespace

int CQVAppBase::GetProfileWordArray(const char* section, const char* entry, CWordArray& list, int maxCount, int store)
{
    CString text = GetProfileStringA(section, entry, "", store);
    if (text.IsEmpty())
        return 0;
    return ParseNumberList(text, list, maxCount);
}

// An empty list is written as "0" so that it reads back empty.
int CQVAppBase::WriteProfileWordArray(const char* section, const char* entry, CWordArray& list, int store)
{
    return WriteProfileStringA(section, entry, NumberListText(list, ", %d"), store);
}

int CQVAppBase::GetProfileDWordArray(const char* section, const char* entry, CDWordArray& list, int maxCount,
                                     int store)
{
    CString text = GetProfileStringA(section, entry, "", store);
    if (text.IsEmpty())
        return 0;
    return ParseNumberList(text, list, maxCount);
}

int CQVAppBase::WriteProfileDWordArray(const char* section, const char* entry, CDWordArray& list, int store)
{
    return WriteProfileStringA(section, entry, NumberListText(list, ", %ld"), store);
}

int CQVAppBase::GetProfileList(const char* section, const char* prefix, CWnd* box, int isCombo, int maxCount,
                               int selectFirst, int)
{
    if (box == NULL)
        return 0;
    HWND hwnd = box->GetSafeHwnd();
    CString first;
    int read = 0;
    for (int n = 1; maxCount == -1 || n <= maxCount; n++) {
        CString text = GetProfileStringA(section, NumberedEntry(prefix, n), NULL, QV_STORE_DEFAULT);
        if (text.IsEmpty())
            break;
        ::SendMessageA(hwnd, isCombo ? CB_ADDSTRING : LB_ADDSTRING, 0, (LPARAM)(const char*)text);
        if (read++ == 0)
            first = text;
    }
    if (selectFirst && read > 0)
        ::SendMessageA(hwnd, isCombo ? CB_SELECTSTRING : LB_SELECTSTRING, (WPARAM)-1, (LPARAM)(const char*)first);
    return read;
}

// Writes the box's entries as prefix1, prefix2, ... and removes the entries a longer list
// left behind, so that the list reads back as written. An entry the store refuses (a text the
// INI file cannot hold, a registry key without write access) takes no number: the next entry
// takes it, and no old entry stays in its place. In an INI profile that is there the list
// reaches the file in one change, so that a process ended amid the call leaves the old list or
// the new one; where the file refuses the change, no entry is stored. The result counts the
// entries stored; GetLastError gives ERROR_SUCCESS when the whole list was stored, else the first
// refusal's error.
int CQVAppBase::WriteProfileList(const char* section, const char* prefix, CWnd* box, int isCombo, int maxCount,
                                 int store)
{
    if (box == NULL)
        return 0;
    HWND hwnd = box->GetSafeHwnd();
    int written = 0;
    DWORD refusal = ERROR_SUCCESS;
    CQvIniSave gathered(HasRegistryKey() ? NULL : m_pszProfileName);
    CString editText;
    if (isCombo) {
        editText = WindowText(hwnd);
        if (!editText.IsEmpty())
            WriteListEntry(section, prefix, editText, store, written, refusal);
    }
    int count = (int)::SendMessageA(hwnd, isCombo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count && (maxCount == -1 || written < maxCount); i++) {
        CString text = BoxEntry(hwnd, isCombo, i);
        if (text.IsEmpty() || (isCombo && text == editText))
            continue;
        WriteListEntry(section, prefix, text, store, written, refusal);
    }
    DWORD removal = RemoveNumberedEntries(section, prefix, written + 1, store);
    if (refusal == ERROR_SUCCESS)
        refusal = removal;
    if (!gathered.Finish()) {
        ::SetLastError(StoreError());
        return 0;
    }
    ::SetLastError(refusal);
    return written;
}

// Stores text as the next numbered entry; a refusal keeps the number free and is remembered.
void CQVAppBase::WriteListEntry(const char* section, const char* prefix, const char* text, int store, int& written,
                                DWORD& refusal)
{
    ::SetLastError(ERROR_SUCCESS);
    if (WriteProfileStringA(section, NumberedEntry(prefix, written + 1), text, store))
        written++;
    else if (refusal == ERROR_SUCCESS)
        refusal = StoreError();
}

// Removes prefix<first>, prefix<first+1>, ... up to the first entry that is not stored;
// ERROR_SUCCESS, or the reason of the first entry that could not be removed. In an INI profile
// the first entry's removal is asked for even where no entry reads as stored (a removal of a key
// that is not there changes nothing): a file that cannot be read (another program holds it
// without sharing) reads as empty, and its refusal is to be told.
DWORD CQVAppBase::RemoveNumberedEntries(const char* section, const char* prefix, int first, int store)
{
    DWORD refusal = ERROR_SUCCESS;
    for (int n = first;; n++) {
        CString entry = NumberedEntry(prefix, n);
        bool stored = !GetProfileStringA(section, entry, NULL, store).IsEmpty();
        if (!stored && (n > first || HasRegistryKey()))
            return refusal;
        bool removed;
        if (HasRegistryKey()) {
            CQvProfileItem item(ItemPath(section, entry, store), 0);
            removed = item.Delete(0) != 0;
        } else {
            removed = QvWriteIniText(section, entry, NULL, m_pszProfileName) != 0;
        }
        if (!removed && refusal == ERROR_SUCCESS)
            refusal = StoreError();
        if (!stored)
            return refusal;
    }
}
