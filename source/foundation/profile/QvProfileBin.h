#pragma once
// CQvProfileBin: a block of bytes stored as REG_BINARY. Blocks are movable global memory
// handles passed as void*.
#include "foundation/profile/QvProfileItem.h"

class QVTOOL_API CQvProfileBin : public CQvProfileItem {
    DECLARE_DYNCREATE(CQvProfileBin)
public:
    CQvProfileBin(const char* path = NULL, void* defaultBlock = NULL, int autoFlag = 0);
    virtual ~CQvProfileBin();

    virtual int Load();
    virtual int Save();
    DWORD GetDataSize() const;
    int GetData(void*& target);
    int SetData(void* source);
    void* operator=(void* source);
    operator void*();

    static int CopyMemObject(void*& target, void* source);

protected:
    void* m_hDefault;
    void* m_hData;
};
