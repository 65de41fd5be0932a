#pragma once
// CBrowseForFolder: the shell's folder browser with callbacks for its initialisation and
// selection changes; CSBDestination opens it at an initial folder and shows the selected
// path as status text.
#include "framework.h"
#include "qvtool_export.h"
#include <shlobj.h>

class QVTOOL_API CBrowseForFolder
{
public:
    CBrowseForFolder(HWND owner = NULL, ITEMIDLIST* root = NULL, int titleId = 0);
    CBrowseForFolder(HWND owner, ITEMIDLIST* root, const CString& title);
    CBrowseForFolder(const CBrowseForFolder& other);
    CBrowseForFolder& operator=(const CBrowseForFolder& other);
    virtual ~CBrowseForFolder();

    // Ignored while the browser is open.
    void SetOwner(HWND owner);
    void SetRoot(ITEMIDLIST* root);
    void SetFlags(UINT flags);
    void SetTitle(const CString& title);
    bool SetTitle(int id);

    UINT GetFlags() const { return m_bi.ulFlags; }
    CString GetTitle() const { return m_pchTitle != NULL ? CString(m_pchTitle) : CString(); }
    int GetImage() const { return m_bi.iImage; }
    CString GetSelectedFolder() const { return m_strSelectedFolder; }

    // Shows the browser modally; true when the user confirmed a folder with a file-system path.
    bool SelectFolder();

protected:
    virtual void OnInit();
    virtual void OnSelChanged(ITEMIDLIST* item);

    // Effective only while the browser is open.
    void EnableOK(bool enable) const;
    void SetSelection(ITEMIDLIST* item) const;
    void SetSelection(const CString& path) const;
    void SetStatusText(const CString& text) const;

private:
    static int CALLBACK BrowseCallbackProc(HWND hwnd, UINT message, LPARAM lParam, LPARAM data);
    void InitBrowseInfo(HWND owner, ITEMIDLIST* root);
    void CopyFrom(const CBrowseForFolder& other);
    void StoreTitle(const char* title);
    bool IsOpen() const { return m_hwnd != NULL; }

    char* m_pchTitle;
    BROWSEINFOA m_bi;
    char m_szSelected[MAX_PATH];
    CString m_strSelectedFolder;
    HWND m_hwnd;
};

class QVTOOL_API CSBDestination : public CBrowseForFolder
{
public:
    CSBDestination(HWND owner = NULL, int titleId = 0);
    void SetInitialSelection(const CString& path) { m_strInitial = path; }

protected:
    virtual void OnInit();
    virtual void OnSelChanged(ITEMIDLIST* item);

private:
    CString m_strInitial;
};
