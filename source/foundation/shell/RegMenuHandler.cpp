#include "foundation/shell/RegMenuHandler.h"
#include "foundation/app/QvModuleInfo.h"
#include "foundation/profile/QvProfile.h"

#include <ctype.h>
#include <stdlib.h>

namespace {

const char kMenuPrefix[] = "Menu";
const int kMenuPrefixLength = 4;
const int kMaxItemText = 99;

// The number right after "Menu" in an entry or value name; 0 when there is none.
long EntryNumber(const char* text)
{
    const char* digits = text + kMenuPrefixLength;
    return isdigit((unsigned char)*digits) ? strtol(digits, NULL, 10) : 0;
}

} // namespace

CRegMenuHandler::CRegMenuHandler()
    : m_bMachineWide(0), m_nEntryCount(0), m_nSuccessCode(-1), m_nMenuID(0), m_hLastMenu(NULL)
{
}

CRegMenuHandler::~CRegMenuHandler() {}

void CRegMenuHandler::SetSection(const char* section, int machineWide)
{
    m_strSection = section != NULL ? section : "";
    m_bMachineWide = machineWide;
    m_strStorePath = StorePath();
}

void CRegMenuHandler::SetININame(const char* iniName)
{
    m_strIniName = iniName != NULL ? iniName : "";
    m_strStorePath = StorePath();
}

CString CRegMenuHandler::StorePath() const
{
    CString head = !m_strIniName.IsEmpty() ? "INI" : (m_bMachineWide ? "HKLM" : "HKCU");
    return head + "\\" + m_strSection;
}

int CRegMenuHandler::AddURL(const char* key, const char* command)
{
    m_entries.AddTail(CString(key) + "=" + command);
    return 1;
}

void CRegMenuHandler::RemoveAllURLs()
{
    m_entries.RemoveAll();
}

int CRegMenuHandler::ReadProfile()
{
    if (m_strSection.IsEmpty()) return 0;
    m_strStorePath = StorePath();
    CQvProfile profile(m_strIniName.IsEmpty() ? NULL : (const char*)m_strIniName);
    if (!profile.ReadProfileLevel(RUNTIME_CLASS(CQvProfileString), m_strStorePath)) return -1;
    // Subkeys of the section come as items too; they load no text and make no entry.
    profile.Load();
    int nRead = 0;
    POSITION pos;
    for (CQvProfileItem* item = profile.GetFirstProfileItem(pos, NULL); item != NULL;
         item = profile.GetNextProfileItem(pos, NULL)) {
        CString name = item->GetKey();
        if (name.GetLength() < kMenuPrefixLength || _strnicmp(name, kMenuPrefix, kMenuPrefixLength) != 0) continue;
        CQvProfileStrBase* text = DYNAMIC_DOWNCAST(CQvProfileStrBase, item);
        CString entry = name + "=" + (text != NULL ? (const char*)*text : "");
        long number = EntryNumber(name);
        POSITION at = m_entries.GetHeadPosition();
        while (at != NULL && EntryNumber(m_entries.GetAt(at)) <= number) m_entries.GetNext(at);
        if (at != NULL) m_entries.InsertBefore(at, entry);
        else m_entries.AddTail(entry);
        ++nRead;
    }
    return nRead;
}

bool CRegMenuHandler::SplitEntry(const CString& entry, CString& caption, CString& command)
{
    int colon = entry.Find(':');
    int equals = entry.Find('=');
    if (colon < 0 || equals < 0 || equals - colon < 2) return false;
    caption = entry.Mid(colon + 1, equals - colon - 1);
    command = entry.Mid(equals + 1);
    return true;
}

int CRegMenuHandler::BuildPopupMenu(CMenu* menu, int force)
{
    if (!force) {
        if (menu == NULL) return 0;
        UINT state = menu->GetMenuState(m_nMenuID, MF_BYCOMMAND);
        if (state == (UINT)-1) return -1;
        if (state & MF_POPUP) return 0;
    }
    if (m_entries.IsEmpty()) ReadProfile();
    int nCount = 0;
    if (m_entries.IsEmpty()) {
        if (menu != NULL) menu->DeleteMenu(m_nMenuID, MF_BYCOMMAND);
    } else {
        HMENU hPopup = ::CreatePopupMenu();
        for (POSITION pos = m_entries.GetHeadPosition(); pos != NULL; ++nCount) {
            CString caption, command;
            if (!SplitEntry(m_entries.GetNext(pos), caption, command)) continue;
            if (caption == "SEP") ::AppendMenuA(hPopup, MF_SEPARATOR, 0, NULL);
            else ::AppendMenuA(hPopup, MF_STRING, m_nMenuID + nCount + 1, caption);
        }
        if (!PlacePopup(menu, hPopup)) ::DestroyMenu(hPopup);
    }
    m_nEntryCount = nCount;
    m_hLastMenu = nCount > 0 ? menu->GetSafeHmenu() : NULL;
    return 0;
}

bool CRegMenuHandler::PlacePopup(CMenu* menu, HMENU hPopup)
{
    if (menu == NULL) return false;
    char text[kMaxItemText + 1] = "";
    menu->GetMenuString(m_nMenuID, text, kMaxItemText, MF_BYCOMMAND);
    MENUITEMINFOA info = {sizeof(info)};
    info.fMask = MIIM_SUBMENU;
    HMENU hOld = ::GetMenuItemInfoA(menu->m_hMenu, m_nMenuID, FALSE, &info) ? info.hSubMenu : NULL;
    // The item keeps the menu id, so that it is found again as the pop-up of this handler.
    info.fMask = MIIM_SUBMENU | MIIM_STRING | MIIM_ID;
    info.wID = m_nMenuID;
    info.hSubMenu = hPopup;
    info.dwTypeData = text;
    if (!::SetMenuItemInfoA(menu->m_hMenu, m_nMenuID, FALSE, &info)) return false;
    if (hOld != NULL) ::DestroyMenu(hOld);
    return true;
}

int CRegMenuHandler::OnCmdMsg(CWnd* wnd, UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info, CMenu* menu)
{
    if (wnd == NULL || wnd->GetSafeHwnd() == NULL) return 0;
    HMENU hMenu = menu != NULL ? menu->GetSafeHmenu() : ::GetMenu(wnd->m_hWnd);
    if (hMenu == NULL) return 0;
    if (hMenu != m_hLastMenu) BuildPopupMenu(CMenu::FromHandle(hMenu), 0);
    if (id < m_nMenuID + 1 || id > m_nMenuID + (UINT)m_nEntryCount) return 0;
    if (code == (int)CN_UPDATE_COMMAND_UI) {
        if (extra != NULL) static_cast<CCmdUI*>(extra)->Enable(TRUE);
        return 1;
    }
    POSITION pos = m_entries.FindIndex((INT_PTR)(id - m_nMenuID - 1));
    CString caption, command;
    if (pos == NULL || !SplitEntry(m_entries.GetAt(pos), caption, command)) return 0;
    // A query for the handler (info given) is answered without running the command.
    if (info == NULL) m_nSuccessCode = HandleMenuCommand(id, (int)(id - m_nMenuID), caption, command);
    return 1;
}

int CRegMenuHandler::HandleMenuCommand(UINT, int, const char*, const char*)
{
    return -1;
}

CString CRegMenuHandler::ReadProfileText(const CString& path) const
{
    CQvProfile profile(m_strIniName.IsEmpty() ? NULL : (const char*)m_strIniName);
    CQvProfileItem* item = profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), path, "", 0);
    CQvProfileStrBase* text = DYNAMIC_DOWNCAST(CQvProfileStrBase, item);
    if (text == NULL) return CString();
    text->Load();
    return CString((const char*)*text);
}

bool CRegMenuHandler::LookupVariable(const CString& name, CString& value) const
{
    if (name.IsEmpty()) return false;
    if (name.CompareNoCase("_VERSION") == 0 || name.CompareNoCase("_VERSIONL") == 0) {
        QvGetModuleVersion(value, name.GetLength() == 8, 0, NULL);
        return true;
    }
    CString path = ReadProfileText(StorePath() + "\\" + name);
    if (path.IsEmpty()) return false;
    value = ReadProfileText(path);
    return true;
}

int CRegMenuHandler::ResolveVariables(CString& text, CStringArray* names, CStringArray* values, int mode)
{
    if ((mode == 1 || mode == 2) && (names == NULL || values == NULL)) return 0;
    if (mode == 1) {
        names->RemoveAll();
        values->RemoveAll();
    }
    int bPercent = text.Find('%') >= 0 ? 1 : 0;
    int nLength = text.GetLength();
    CString result;
    int nVariable = 0;
    bool bClosedUnknown = false; // the "%" at i closed a sequence that names no variable
    for (int i = 0; i < nLength;) {
        if (text[i] != '%') {
            result += text[i++];
            continue;
        }
        int close = text.Find('%', i + 1);
        if (close < 0) {
            // A variable left open: a lone "%" at the end is dropped, other text stays.
            if (i + 1 < nLength || bClosedUnknown) result += text.Mid(i);
            break;
        }
        CString name = text.Mid(i + 1, close - i - 1);
        CString value;
        if (!LookupVariable(name, value)) {
            result += "%" + name;
            i = close;
            bClosedUnknown = true;
            continue;
        }
        bClosedUnknown = false;
        switch (mode) {
        case 0:
            result += value;
            break;
        case 1:
            names->Add(name);
            values->Add(value);
            break;
        case 2:
            if (nVariable < values->GetSize()) result += values->GetAt(nVariable);
            break;
        default:
            break; // 256 and the other modes remove the variable
        }
        ++nVariable;
        i = close + 1;
    }
    if (mode != 1) text = result;
    return bPercent;
}
