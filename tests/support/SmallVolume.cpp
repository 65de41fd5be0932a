#include "SmallVolume.h"

#include "UnixSide.h"

namespace {

// A start of the Unix program can fail on a loaded machine (Wine's process creation, the
// program itself finding the folder busy for a moment): it is tried again a few times.
template <class Done>
void RunUnixUntil(const char* program, const std::string& arguments, Done done)
{
    for (int attempt = 0; attempt < 3 && !done(); attempt++) {
        RunUnix(program, arguments);
        WaitFor(done);
    }
}

} // namespace

SmallVolume::SmallVolume(const std::string& path, int pages)
    : m_path(path), m_unixPath(UnixPath(path)), m_size((ULONGLONG)pages * kPage)
{
    ::CreateDirectoryA(path.c_str(), NULL);
    if (m_unixPath.empty())
        return;
    RunUnixUntil("/bin/mount", "-t tmpfs -o size=" + std::to_string(m_size) + " qvtest \"" + m_unixPath + "\"",
                 [this] { return Mounted(); });
}

SmallVolume::~SmallVolume()
{
    Empty();
    if (!Mounted())
        return;
    RunUnixUntil("/bin/umount", "\"" + m_unixPath + "\"", [this] { return !Mounted(); });
}

bool SmallVolume::Mounted() const
{
    return Size() == m_size;
}

ULONGLONG SmallVolume::Size() const
{
    ULARGE_INTEGER available, total;
    return ::GetDiskFreeSpaceExA((m_path + "\\").c_str(), &available, &total, NULL) ? total.QuadPart : 0;
}

void SmallVolume::Fill(int pagesLeft)
{
    const std::string page(kPage, 'f');
    for (;;) {
        std::string filling = m_path + "\\fuellung" + std::to_string(m_fillings.size());
        HANDLE file = ::CreateFileA(filling.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        if (file == INVALID_HANDLE_VALUE)
            return;
        DWORD written = 0;
        bool room = ::WriteFile(file, page.data(), kPage, &written, NULL) && written == kPage;
        ::CloseHandle(file);
        if (!room) {
            ::DeleteFileA(filling.c_str());
            break;
        }
        m_fillings.push_back(filling);
    }
    for (int freed = 0; freed < pagesLeft && !m_fillings.empty(); freed++) {
        ::DeleteFileA(m_fillings.back().c_str());
        m_fillings.pop_back();
    }
}

void SmallVolume::Empty()
{
    for (const std::string& filling : m_fillings)
        ::DeleteFileA(filling.c_str());
    m_fillings.clear();
}
