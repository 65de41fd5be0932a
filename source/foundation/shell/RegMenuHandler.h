#pragma once
// CRegMenuHandler: turns one item of a host's menu into a pop-up whose entries come from a
// section of the settings profile (values named "Menu<n>:<caption>", the command as value,
// "SEP" as caption for a separator), hands the commands of those entries to a virtual
// handler, and resolves %NAME% variables in command texts from the same section.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CRegMenuHandler {
public:
    CRegMenuHandler();
    virtual ~CRegMenuHandler();

    // machineWide: the machine's registry tree instead of the user's.
    void SetSection(const char* section, int machineWide);
    // The base name of an INI file that holds the section instead of the registry.
    void SetININame(const char* iniName);
    // The command id of the menu item that becomes the pop-up; entry ids follow it.
    void SetMenuID(UINT id) { m_nMenuID = id; }
    int GetSuccessCode() const { return m_nSuccessCode; }
    int GetEntryCount() const { return m_nEntryCount; }

    // Appends "key=command" (key as "Menu<n>:<caption>"); 1.
    int AddURL(const char* key, const char* command);
    // Empties the list, so that the next pop-up reads the profile again.
    void RemoveAllURLs();
    // The section's menu entries ordered by number; their count, 0 without a section or
    // entries, -1 when the section cannot be read.
    int ReadProfile();
    // 0, or -1 when the item with the menu id does not exist.
    int BuildPopupMenu(CMenu* menu, int force);
    // Called from the host's command routing with the framework's arguments; nonzero when
    // the command was an entry of this handler and has been handled.
    int OnCmdMsg(CWnd* wnd, UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info, CMenu* menu);
    // Finds the %NAME% variables of text and works on them by mode (0 replace by value,
    // 1 list names and values, 2 replace by the given values in order, 256 work out the
    // values and remove the variables, other modes remove them). A "%" sequence that names
    // no variable of the section stays as it is. 1 when the text contains a "%".
    int ResolveVariables(CString& text, CStringArray* names, CStringArray* values, int mode);

protected:
    // Called for a chosen entry with its id, its 1-based position, caption and command;
    // its result becomes the success code. This class does nothing and returns -1.
    virtual int HandleMenuCommand(UINT id, int index, const char* caption, const char* command);

    // The profile path of the section: "HKLM", "HKCU" or "INI", "\" and the section.
    CString StorePath() const;
    // Caption and command of an entry text "Menu<n>:<caption>=<command>"; false when the
    // entry has no caption.
    static bool SplitEntry(const CString& entry, CString& caption, CString& command);
    // The value of a variable; false when the name is no variable of the section.
    bool LookupVariable(const CString& name, CString& value) const;
    CString ReadProfileText(const CString& path) const;
    // Replaces the item with the menu id by the pop-up, keeping its text and id.
    bool PlacePopup(CMenu* menu, HMENU hPopup);

    int m_bMachineWide;
    CStringList m_entries;
    CString m_strSection;
    int m_nEntryCount;
    int m_nSuccessCode;
    UINT m_nMenuID;
    HMENU m_hLastMenu;
    CString m_strStorePath;
    CString m_strIniName;

private:
    CRegMenuHandler(const CRegMenuHandler&) = delete;
    CRegMenuHandler& operator=(const CRegMenuHandler&) = delete;
};
