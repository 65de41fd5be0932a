#pragma once
// CQvProfile: profile items grouped under one base name, loaded and saved together.
#include "foundation/profile/QvProfileItem.h"

#include <functional>

class QVTOOL_API CQvProfile : public CObject {
public:
    CQvProfile(const char* baseName = NULL);
    virtual ~CQvProfile();

    void SetBaseName(const char* baseName);
    CString GetBaseName() const;

    CQvProfileItem* CreateProfileItem(CRuntimeClass* cls, const char* path, const char* defaultValue, int autoFlag);
    // Stores item under its path and owns it; an item stored there before is deleted.
    CQvProfileItem* AddProfileItem(CQvProfileItem* item);
    CQvProfileItem* GetProfileItem(const char* path) const;
    int RemoveProfileItem(const char* path);
    CQvProfileItem* GetFirstProfileItem(POSITION& pos, const char* prefix) const;
    CQvProfileItem* GetNextProfileItem(POSITION& pos, const char* prefix) const;

    int Load();
    int Save();
    void SetLocation(const char* head);
    int ReadProfileLevel(CRuntimeClass* cls, const char* path);

protected:
    int ReadIniSection(CRuntimeClass* cls, const char* section);

private:
    int ReadRegistryLevel(CRuntimeClass* cls, const CString& path);
    void ForEachItem(const std::function<void(CQvProfileItem*)>& action) const;

    CMapStringToOb m_items;
    CString m_strBaseName;
};
