// CBrowseForFolder and CSBDestination.
#include "foundation/shell/BrowseForFolder.h"

#include <string.h>

CBrowseForFolder::CBrowseForFolder(HWND owner, ITEMIDLIST* root, int titleId) : m_pchTitle(NULL), m_hwnd(NULL)
{
    InitBrowseInfo(owner, root);
    SetTitle(titleId);
}

CBrowseForFolder::CBrowseForFolder(HWND owner, ITEMIDLIST* root, const CString& title)
    : m_pchTitle(NULL), m_hwnd(NULL)
{
    InitBrowseInfo(owner, root);
    SetTitle(title);
}

CBrowseForFolder::CBrowseForFolder(const CBrowseForFolder& other) : m_pchTitle(NULL), m_hwnd(NULL)
{
    InitBrowseInfo(NULL, NULL);
    CopyFrom(other);
}

CBrowseForFolder& CBrowseForFolder::operator=(const CBrowseForFolder& other)
{
    if (this != &other && !IsOpen())
        CopyFrom(other);
    return *this;
}

CBrowseForFolder::~CBrowseForFolder() { delete[] m_pchTitle; }

void CBrowseForFolder::InitBrowseInfo(HWND owner, ITEMIDLIST* root)
{
    memset(&m_bi, 0, sizeof(m_bi));
    m_szSelected[0] = '\0';
    m_bi.hwndOwner = owner;
    m_bi.pidlRoot = root;
    m_bi.pszDisplayName = m_szSelected;
    m_bi.lpfn = &CBrowseForFolder::BrowseCallbackProc;
    m_bi.lParam = (LPARAM)this;
}

void CBrowseForFolder::CopyFrom(const CBrowseForFolder& other)
{
    m_bi.hwndOwner = other.m_bi.hwndOwner;
    m_bi.pidlRoot = other.m_bi.pidlRoot;
    m_bi.ulFlags = other.m_bi.ulFlags;
    m_bi.iImage = other.m_bi.iImage;
    m_strSelectedFolder = other.m_strSelectedFolder;
    StoreTitle(other.m_pchTitle);
}

void CBrowseForFolder::StoreTitle(const char* title)
{
    delete[] m_pchTitle;
    m_pchTitle = NULL;
    if (title != NULL) {
        m_pchTitle = new char[strlen(title) + 1];
        strcpy(m_pchTitle, title);
    }
    m_bi.lpszTitle = m_pchTitle;
}

void CBrowseForFolder::SetOwner(HWND owner)
{
    if (!IsOpen())
        m_bi.hwndOwner = owner;
}

void CBrowseForFolder::SetRoot(ITEMIDLIST* root)
{
    if (!IsOpen())
        m_bi.pidlRoot = root;
}

void CBrowseForFolder::SetFlags(UINT flags)
{
    if (!IsOpen())
        m_bi.ulFlags = flags;
}

void CBrowseForFolder::SetTitle(const CString& title)
{
    if (!IsOpen())
        StoreTitle(title);
}

bool CBrowseForFolder::SetTitle(int id)
{
    if (IsOpen() || id <= 0)
        return false;
    CString title;
    if (!title.LoadString(id))
        return false;
    StoreTitle(title);
    return true;
}

bool CBrowseForFolder::SelectFolder()
{
    ITEMIDLIST* item = ::SHBrowseForFolderA(&m_bi);
    m_hwnd = NULL;
    if (item == NULL)
        return false;
    m_strSelectedFolder.Empty();
    char path[MAX_PATH] = "";
    bool hasPath = ::SHGetPathFromIDListA(item, path) != FALSE;
    if (hasPath)
        m_strSelectedFolder = path;
    ::CoTaskMemFree(item);
    return hasPath;
}

void CBrowseForFolder::OnInit() {}
void CBrowseForFolder::OnSelChanged(ITEMIDLIST*) {}

void CBrowseForFolder::EnableOK(bool enable) const
{
    if (IsOpen())
        ::SendMessageA(m_hwnd, BFFM_ENABLEOK, 0, enable ? 1 : 0);
}

void CBrowseForFolder::SetSelection(ITEMIDLIST* item) const
{
    if (IsOpen())
        ::SendMessageA(m_hwnd, BFFM_SETSELECTIONA, FALSE, (LPARAM)item);
}

void CBrowseForFolder::SetSelection(const CString& path) const
{
    if (IsOpen())
        ::SendMessageA(m_hwnd, BFFM_SETSELECTIONA, TRUE, (LPARAM)(LPCSTR)path);
}

void CBrowseForFolder::SetStatusText(const CString& text) const
{
    if (IsOpen())
        ::SendMessageA(m_hwnd, BFFM_SETSTATUSTEXTA, 0, (LPARAM)(LPCSTR)text);
}

int CALLBACK CBrowseForFolder::BrowseCallbackProc(HWND hwnd, UINT message, LPARAM lParam, LPARAM data)
{
    CBrowseForFolder* self = reinterpret_cast<CBrowseForFolder*>(data);
    self->m_hwnd = hwnd;
    try {
        if (message == BFFM_INITIALIZED)
            self->OnInit();
        else if (message == BFFM_SELCHANGED)
            self->OnSelChanged(reinterpret_cast<ITEMIDLIST*>(lParam));
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    return 0;
}

CSBDestination::CSBDestination(HWND owner, int titleId) : CBrowseForFolder(owner, NULL, titleId) {}

void CSBDestination::OnInit()
{
    SetSelection(m_strInitial);
    SetStatusText(m_strInitial);
}

void CSBDestination::OnSelChanged(ITEMIDLIST* item)
{
    char path[MAX_PATH] = "";
    if (!::SHGetPathFromIDListA(item, path))
        path[0] = '\0';
    SetStatusText(path);
}
