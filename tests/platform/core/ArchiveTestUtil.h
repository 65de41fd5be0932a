#pragma once
// Runs archive code against a real file and returns or supplies the file's exact bytes.
#include "core/core.h"
#include "TempDir.h"
#include <functional>
#include <string>

inline std::string StoreBytes(const std::function<void(CArchive&)>& write)
{
    TempDir dir;
    CFile file(dir.File("store.bin").c_str(), CFile::modeCreate | CFile::modeWrite);
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    file.Close();
    return dir.Read("store.bin");
}

inline void LoadBytes(const std::string& bytes, const std::function<void(CArchive&)>& read)
{
    TempDir dir;
    dir.Write("load.bin", bytes);
    CFile file(dir.File("load.bin").c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// The cause of the CArchiveException that read throws, or -1 when it throws none.
inline int LoadFailure(const std::string& bytes, const std::function<void(CArchive&)>& read)
{
    try {
        LoadBytes(bytes, read);
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

inline std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += (char)v;
    return s;
}
