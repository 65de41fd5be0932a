#pragma once
// Late-bound drivers for the word processor's automation objects used by the letters:
// members are found by name (GetIDsOfNames), so no type library is needed at build time.
// Failures arrive as COleException or COleDispatchException.
#include "foundation/word/LateDispatch.h"

class CWordDispatch : public CLateDispatch
{
public:
    CWordDispatch() {}
    explicit CWordDispatch(LPDISPATCH lpDispatch) : CLateDispatch(lpDispatch) {}
};

class CWordRange : public CWordDispatch
{
public:
    explicit CWordRange(LPDISPATCH lpDispatch) : CWordDispatch(lpDispatch) {}
    void SetText(LPCTSTR text);
};

class CWordBookmark : public CWordDispatch
{
public:
    explicit CWordBookmark(LPDISPATCH lpDispatch) : CWordDispatch(lpDispatch) {}
    LPDISPATCH GetRange();
};

class CWordBookmarks : public CWordDispatch
{
public:
    explicit CWordBookmarks(LPDISPATCH lpDispatch) : CWordDispatch(lpDispatch) {}
    LPDISPATCH Item(LPCTSTR name);
};

class CWordDocument : public CWordDispatch
{
public:
    explicit CWordDocument(LPDISPATCH lpDispatch) : CWordDispatch(lpDispatch) {}
    LPDISPATCH GetBookmarks();
    void SaveAs(LPCTSTR fileName);
};

class CWordDocuments : public CWordDispatch
{
public:
    explicit CWordDocuments(LPDISPATCH lpDispatch) : CWordDispatch(lpDispatch) {}
    // A new document based on the template; every other argument omitted.
    LPDISPATCH Add(LPCTSTR templateFile);
};

class CWordSelection : public CWordDispatch
{
public:
    explicit CWordSelection(LPDISPATCH lpDispatch) : CWordDispatch(lpDispatch) {}
    void GoToBookmark(LPCTSTR name);
};

class CWordApplication : public CWordDispatch
{
public:
    LPDISPATCH GetDocuments();
    LPDISPATCH GetSelection();
    void SetVisible(BOOL visible);
    void Activate();
    void ChangeFileOpenDirectory(LPCTSTR path);
    // Quits without saving changes.
    void QuitWithoutSaving();
};
