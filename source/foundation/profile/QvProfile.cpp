// CQvProfile: a map of profile items by path, and the walks that fill it from a store.
#include "foundation/profile/QvProfile.h"

#include "foundation/profile/QvIniSave.h"
#include "foundation/profile/QvProfileStore.h"

// A null base name is kept as empty, so GetBaseName falls back to the application's profile name;
// 10 is the map's block size.
CQvProfile::CQvProfile(const char* baseName) : m_items(10), m_strBaseName(baseName ? baseName : "") {}

// The profile owns every item in its map, so each one is deleted before the map is emptied.
CQvProfile::~CQvProfile()
{
    ForEachItem([](CQvProfileItem* item) { delete item; });
    m_items.RemoveAll();
}

void CQvProfile::SetBaseName(const char* baseName)
{
    m_strBaseName = baseName ? baseName : "";
}

CString CQvProfile::GetBaseName() const
{
    if (!m_strBaseName.IsEmpty())
        return m_strBaseName;
    CWinApp* app = AfxGetApp();
    return app != NULL ? CString(app->m_pszProfileName) : CString();
}

// Builds an item of a dynamically creatable class. An object that is not a CQvProfileItem is
// deleted and null is returned. Only text items take defaultValue, so a CQvProfileBin made here
// starts without a default.
CQvProfileItem* CQvProfile::CreateProfileItem(CRuntimeClass* cls, const char* path, const char* defaultValue,
                                              int autoFlag)
{
    if (cls == NULL)
        return NULL;
    CObject* object = cls->CreateObject();
    if (object == NULL)
        return NULL;
    CQvProfileItem* item = DYNAMIC_DOWNCAST(CQvProfileItem, object);
    if (item == NULL) {
        delete object;
        return NULL;
    }
    // Create parses the path and detaches the item, and AddProfileItem then attaches it to this
    // profile again.
    item->Create(path, autoFlag);
    CQvProfileStrBase* text = DYNAMIC_DOWNCAST(CQvProfileStrBase, item);
    if (text != NULL)
        text->SetDefaultValue(defaultValue);
    return AddProfileItem(item);
}

// An item stored under the same path before is replaced and deleted.
CQvProfileItem* CQvProfile::AddProfileItem(CQvProfileItem* item)
{
    CString path = item->GetPath();
    CObject* old = NULL;
    // Storing the same item again skips the delete, which would otherwise free the item just
    // stored.
    if (m_items.Lookup(path, old) && old != item)
        delete old;
    m_items.SetAt(path, item);
    item->Attach(this);
    return item;
}

CQvProfileItem* CQvProfile::GetProfileItem(const char* path) const
{
    CObject* item = NULL;
    return m_items.Lookup(path, item) ? static_cast<CQvProfileItem*>(item) : NULL;
}

// The item is only taken out of the map and is not deleted, so from then on the caller owns it.
int CQvProfile::RemoveProfileItem(const char* path)
{
    return m_items.RemoveKey(path);
}

CQvProfileItem* CQvProfile::GetFirstProfileItem(POSITION& pos, const char* prefix) const
{
    pos = m_items.GetStartPosition();
    return GetNextProfileItem(pos, prefix);
}

CQvProfileItem* CQvProfile::GetNextProfileItem(POSITION& pos, const char* prefix) const
{
    // A null or empty prefix matches every item. The match is on plain text, so "INI\Sec" also
    // matches "INI\Section\Key". Items come in the map's order, and null ends the walk.
    size_t prefixLength = prefix ? strlen(prefix) : 0;
    while (pos != NULL) {
        CString path;
        CObject* item;
        m_items.GetNextAssoc(pos, path, item);
        if (strncmp(path, prefix ? prefix : "", prefixLength) == 0)
            return static_cast<CQvProfileItem*>(item);
    }
    return NULL;
}

int CQvProfile::Load()
{
    int result = 1;
    // Every item is loaded even after one fails, and the result is 1 only when all of them loaded.
    ForEachItem([&result](CQvProfileItem* item) {
        if (!item->Load())
            result = 0;
    });
    return result;
}

// The INI items of the profile reach their file in one change of it. A save that refused an
// item gives the reason of the first one refused; one that could not reach the file at all
// gives that reason.
int CQvProfile::Save()
{
    int result = 1;
    DWORD refusal = ERROR_SUCCESS;
    // From here to Finish, this thread's INI writes to the profile's file are gathered into one
    // change.
    CQvIniSave gathered(GetBaseName());
    ForEachItem([&result, &refusal](CQvProfileItem* item) {
        if (item->Save())
            return;
        if (result)
            refusal = ::GetLastError();
        result = 0;
    });
    if (!gathered.Finish())
        return 0;
    ::SetLastError(refusal);
    return result;
}

void CQvProfile::SetLocation(const char* head)
{
    // A head other than HKLM, HKCU or INI leaves each item's location as it was.
    ForEachItem([head](CQvProfileItem* item) { item->SetLocation(head); });
}

void CQvProfile::ForEachItem(const std::function<void(CQvProfileItem*)>& action) const
{
    POSITION pos = m_items.GetStartPosition();
    while (pos != NULL) {
        CString path;
        CObject* item;
        m_items.GetNextAssoc(pos, path, item);
        action(static_cast<CQvProfileItem*>(item));
    }
}

// The first path component picks the store. A registry level gets the whole path, and an INI level
// gets the rest as its section: "INI\Colors" reads section Colors, while "INI" alone reads every
// section. Any other head gives 0.
int CQvProfile::ReadProfileLevel(CRuntimeClass* cls, const char* path)
{
    CString rest(path ? path : "");
    CString head = CQvProfileItem::ExtractPathHead(rest);
    if (head == "HKLM" || head == "HKCU")
        return ReadRegistryLevel(cls, path);
    if (head == "INI")
        return ReadIniSection(cls, rest);
    return 0;
}

// One item per value and per subkey of the key that path names.
int CQvProfile::ReadRegistryLevel(CRuntimeClass* cls, const CString& path)
{
    // The probe's Create splits off the dummy value name, which leaves the level's key as the key
    // path. Attaching the probe gives it this profile's base name.
    CQvProfileString probe(path + "\\dummy");
    probe.Attach(this);
    HKEY key = probe.OpenRegistryPath(KEY_READ);
    if (key == NULL)
        return 0;
    CString name;
    // Values (1) are read first, then subkeys (0). A subkey named like a value gets the same path,
    // so its item replaces the value's item.
    for (int values : { 1, 0 }) {
        for (DWORD i = 0; QvEnumRegistryName(key, i, values, name); i++)
            CreateProfileItem(cls, path + "\\" + name, NULL, 0);
    }
    ::RegCloseKey(key);
    return 1;
}

int CQvProfile::ReadIniSection(CRuntimeClass* cls, const char* section)
{
    CString file = GetBaseName();
    std::vector<CString> sections;
    // With no section, every section name of the file is read for its keys, which gives items
    // named "INI\section\key".
    if (section == NULL || *section == '\0')
        sections = QvReadIniNames(NULL, file);
    else
        sections.push_back(section);
    for (const CString& name : sections) {
        for (const CString& key : QvReadIniNames(name, file))
            CreateProfileItem(cls, "INI\\" + name + "\\" + key, NULL, 0);
    }
    return 1;
}
