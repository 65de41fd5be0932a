// A randomised model of the libraries' file writers on a volume of their own. Each step one
// writer (the memo, a print form with its free text, a bitmap, a DTAUS file, the result
// protocol, a copy by path or by the file tools, a move between volumes) gives its files new
// contents while one of them meets a random condition: room, a full volume with a few pages
// left, read-only, held by another program with or without leave to read it, a folder of that
// name, or replaced by another program just before. After every step every file is the one
// before or the new one, whole; a writer that reports success wrote the new one; a target that
// may not be replaced keeps its bytes and attribute; every failure is reported; and nothing is
// left behind on either volume. The seed is printed on failure (QV_MODEL_SEED repeats a run);
// the run ends after its steps (QV_MODEL_STEPS, 60) or its time (QV_MODEL_SECONDS, 25).
// tools/file-writers-seeds.sh runs it over many seeds.
#include "ModelRun.h"

#include "DialogDriver.h"
#include "MessageBoxCatcher.h"
#include "SmallVolume.h"
#include "TempDir.h"
#include "controls/bitmap/QVDIB.h"
#include "controls/memo/Memo.h"
#include "controls/memo/MemoIds.h"
#include "engine/DtaDatei.h"
#include "engine/ZvkCodes.h"
#include "engine/forms/ZvFeldList.h"
#include "foundation/dates/cdate.h"
#include "foundation/files/QvFileTools.h"
#include "foundation/files/QvPathSpec.h"
#include "wizard/protocol/ZvkBericht.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace {

const int kVolumePages = 48;
const DWORD kPage = SmallVolume::kPage;

// What a path holds: nothing, or a file with these bytes.
struct Content {
    bool present = false;
    std::string bytes;

    static Content Of(const std::string& bytes) { return Content{true, bytes}; }
    bool operator==(const Content& other) const { return present == other.present && bytes == other.bytes; }
    bool operator!=(const Content& other) const { return !(*this == other); }
    std::string Shown() const
    {
        return present ? std::to_string(bytes.size()) + " bytes beginning \"" + bytes.substr(0, 24) + "\"" : "no file";
    }
};

Content Read(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Content();
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return Content::Of("<unreadable>");
    std::string bytes(::GetFileSize(file, NULL), '\0');
    DWORD read = 0;
    if (!bytes.empty() && (!::ReadFile(file, &bytes[0], (DWORD)bytes.size(), &read, NULL) || read != bytes.size()))
        bytes = "<short read>";
    ::CloseHandle(file);
    return Content::Of(bytes);
}

// Writes a file as another program would.
void WriteAsAnother(const std::string& path, const std::string& bytes)
{
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL);
    ::CloseHandle(file);
    ASSERT_EQ(written, bytes.size()) << path;
}

std::set<std::string> NamesIn(const std::string& folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(search, &found)) {
        std::string name = found.cFileName;
        if (name != "." && name != ".." && name.rfind("fuellung", 0) != 0)
            names.insert(name);
    }
    if (search != INVALID_HANDLE_VALUE)
        ::FindClose(search);
    return names;
}

// A size in bytes: mostly within a page or two, now and then more than the volume can hold.
size_t DrawSize(std::mt19937& random, size_t largest)
{
    std::uniform_int_distribution<int> kind(0, 9);
    size_t size;
    switch (kind(random)) {
    case 0: size = std::uniform_int_distribution<size_t>(0, 16)(random); break;
    case 1: size = kPage * std::uniform_int_distribution<size_t>(1, 4)(random) + std::uniform_int_distribution<int>(-1, 1)(random); break;
    case 2: size = std::uniform_int_distribution<size_t>(kPage * 8, kPage * 30)(random); break;
    default: size = std::uniform_int_distribution<size_t>(1, kPage * 3)(random); break;
    }
    return std::min(size, largest);
}

// Text of letters, blanks and CR LF line ends, as a user types it.
std::string DrawText(std::mt19937& random, size_t size)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 \xE4\xF6\xFC\xDF";
    std::uniform_int_distribution<int> letter(0, (int)sizeof(kLetters) - 2);
    std::string text;
    while (text.size() < size) {
        if (text.size() + 2 <= size && letter(random) == 0)
            text += "\r\n";
        else
            text += kLetters[letter(random)];
    }
    return text;
}

std::string DrawBytes(std::mt19937& random, size_t size)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& b : bytes)
        b = (char)byte(random);
    return bytes;
}

// One target file on the volume and what a writer is to put into it.
struct Target {
    std::string name;
    std::string bytes;
};

// What a writer said: whether it reports the new contents written, and how many messages it
// showed.
struct Outcome {
    bool written;
    size_t messages;
};

class Writer {
public:
    virtual ~Writer() {}
    virtual const char* Name() const = 0;
    // Whether the writer itself tells the user of a failure (the others leave it to their caller
    // and report it by their result alone).
    virtual bool ShowsFailures() const = 0;
    // Draws new contents and the bytes each target file is to hold; `reference` is an empty folder
    // on the other volume in which the writer may write them once to learn them.
    virtual std::vector<Target> Prepare(std::mt19937& random, const std::string& reference) = 0;
    virtual Outcome Run(const std::string& volume) = 0;
};

// The memo dialog as a user saves a note: the text set, Save, then close; a message is
// answered with OK, the question whether to save with No.
class MemoWriter : public Writer {
public:
    const char* Name() const override { return "memo"; }
    bool ShowsFailures() const override { return true; }
    std::vector<Target> Prepare(std::mt19937& random, const std::string&) override
    {
        m_text = DrawText(random, DrawSize(random, 30000));
        return {{"00000007.MMO", m_text}};
    }
    Outcome Run(const std::string& volume) override
    {
        std::vector<std::string> boxes;
        const std::string text = m_text;
        DialogDriver::Action action = [&boxes, text](HWND dialog) {
            if (::GetDlgItem(dialog, IDC_QV_MEMO_EDIT) == NULL) {
                boxes.push_back(ItemText(dialog, 0xFFFF));
                ::PostMessageA(dialog, WM_COMMAND, ::GetDlgItem(dialog, IDNO) != NULL ? IDNO : IDOK, 0);
                return;
            }
            ::SetWindowTextA(::GetDlgItem(dialog, IDC_QV_MEMO_EDIT), text.c_str());
            ::SendMessageA(dialog, WM_COMMAND, IDC_QV_MEMO_SAVE, 0);
            Click(dialog, IDC_QV_MEMO_CLOSE);
        };
        DialogDriver driver(std::vector<DialogDriver::Action>(8, action));
        short result = EditMemo(7, (volume + "\\").c_str(), "Notiz");
        return {result == IDOK, boxes.size()};
    }

private:
    std::string m_text;
};

// A print form of a few fields and its free text, saved as the form editor saves it.
class FormWriter : public Writer {
public:
    const char* Name() const override { return "print form"; }
    bool ShowsFailures() const override { return true; }
    std::vector<Target> Prepare(std::mt19937& random, const std::string& reference) override
    {
        m_form.reset(new CZvFeldList);
        m_form->m_strName = "\xDC" "berweisung";
        int fields = std::uniform_int_distribution<int>(0, 200)(random);
        for (int i = 0; i < fields; i++)
            m_form->AddItem(1 + i % 5, DrawText(random, 20).c_str(), 10.0 * i, 20.0 * i, 10, i % 2);
        m_form->m_strFreiText = DrawText(random, DrawSize(random, kPage * 30)).c_str();
        MessageBoxCatcher boxes(IDOK);
        EXPECT_TRUE(m_form->Save((reference + "\\druck04.frm").c_str()));
        return {{"druck04.frm", Read(reference + "\\druck04.frm").bytes},
                {"druck04.frt", Read(reference + "\\druck04.frt").bytes}};
    }
    Outcome Run(const std::string& volume) override
    {
        MessageBoxCatcher boxes(IDOK);
        BOOL saved = m_form->Save((volume + "\\druck04.frm").c_str());
        return {saved != FALSE, boxes.Count()};
    }

private:
    std::unique_ptr<CZvFeldList> m_form;
};

// A true-colour bitmap of random pixels.
class BitmapWriter : public Writer {
public:
    const char* Name() const override { return "bitmap"; }
    bool ShowsFailures() const override { return false; }
    std::vector<Target> Prepare(std::mt19937& random, const std::string& reference) override
    {
        std::uniform_int_distribution<int> side(1, 120);
        m_dib.reset(new CQVDIB);
        EXPECT_TRUE(m_dib->CreateEmptyDIB(24, side(random), side(random)));
        char* header = (char*)::GlobalLock(m_dib->GetHandle());
        BITMAPINFOHEADER* info = (BITMAPINFOHEADER*)header;
        std::string pixels = DrawBytes(random, info->biSizeImage);
        memcpy(m_dib->FindDIBBits(header), pixels.data(), pixels.size());
        ::GlobalUnlock(m_dib->GetHandle());
        EXPECT_EQ(m_dib->Write((reference + "\\bild.bmp").c_str()), 1);
        return {{"bild.bmp", Read(reference + "\\bild.bmp").bytes}};
    }
    Outcome Run(const std::string& volume) override
    {
        return {m_dib->Write((volume + "\\bild.bmp").c_str()) == 1, 0};
    }

private:
    std::unique_ptr<CQVDIB> m_dib;
};

// A DTAUS file of a random number of transfers; the question whether to overwrite the earlier
// file is answered with Yes and is no report of a failure.
class DtausWriter : public Writer {
public:
    const char* Name() const override { return "DTAUS"; }
    bool ShowsFailures() const override { return true; }
    std::vector<Target> Prepare(std::mt19937& random, const std::string& reference) override
    {
        m_orders = std::uniform_int_distribution<int>(1, 400)(random);
        m_cents = std::uniform_int_distribution<int>(1, 99999)(random);
        MessageBoxCatcher boxes(IDOK);
        EXPECT_TRUE(Write(reference));
        return {{"DTAUS1", Read(reference + "\\DTAUS1").bytes}};
    }
    Outcome Run(const std::string& volume) override
    {
        MessageBoxCatcher boxes(IDOK);
        boxes.AnswerBy([](const std::string& text, const std::set<int>&) {
            return text.find("berschrieben") != std::string::npos ? IDYES : IDOK;
        });
        bool written = Write(volume);
        size_t messages = std::count_if(boxes.Boxes().begin(), boxes.Boxes().end(), [](const CaughtBox& box) {
            return box.text.find("berschrieben") == std::string::npos;
        });
        return {written, messages};
    }

private:
    bool Write(const std::string& folder)
    {
        DtaAuftrag order;
        memset(&order, 0, sizeof order);
        strcpy(order.szName1, "Empf\xE4nger");
        strcpy(order.szKonto, "1");
        order.lBLZ = 37050198;
        order.dBetrag = m_cents / 100.0;
        order.nWaehrung = BK_EUR;
        strcpy(order.szVerwendung[0], "Rechnung");
        CDtaDatei file;
        if (!file.Open(folder.c_str(), 0))
            return false;
        file.SetWaehrung(BK_EUR);
        if (!file.WriteASatz("Absender", "1234567", 37050198))
            return false;
        for (int i = 0; i < m_orders; i++) {
            if (!file.WriteCSatz(order, ""))
                return false;
        }
        return file.WriteESatz() && file.Close(NULL);
    }

    int m_orders = 0;
    int m_cents = 0;
};

// The bytes of a saved report, written as the result protocol and the statement write them.
class ProtocolWriter : public Writer {
public:
    const char* Name() const override { return "protocol"; }
    bool ShowsFailures() const override { return false; }
    std::vector<Target> Prepare(std::mt19937& random, const std::string&) override
    {
        m_bytes = DrawBytes(random, DrawSize(random, kPage * 30));
        return {{"protokoll.htm", m_bytes}};
    }
    Outcome Run(const std::string& volume) override
    {
        return {CZvkBericht::SchreibeDatei((volume + "\\protokoll.htm").c_str(), m_bytes), 0};
    }

private:
    std::string m_bytes;
};

// A file of the other volume copied onto the volume, by path or by the file tools.
class CopyWriter : public Writer {
public:
    CopyWriter(const std::string& source, bool fileTools) : m_source(source), m_fileTools(fileTools) {}
    const char* Name() const override { return m_fileTools ? "file tools' copy" : "path's copy"; }
    bool ShowsFailures() const override { return false; }
    std::vector<Target> Prepare(std::mt19937& random, const std::string&) override
    {
        std::string bytes = DrawBytes(random, DrawSize(random, kPage * 30));
        WriteAsAnother(m_source, bytes);
        return {{"kopie.dat", bytes}};
    }
    Outcome Run(const std::string& volume) override
    {
        const std::string target = volume + "\\kopie.dat";
        int copied = m_fileTools ? QVFileCopy(NULL, 0, m_source.c_str(), target.c_str())
                                 : CQVPathSpec(m_source.c_str()).DoCopy(CQVPathSpec(target.c_str()));
        return {copied == 1, 0};
    }

private:
    std::string m_source;
    bool m_fileTools;
};

enum Condition { Room, FullVolume, ReadOnly, HeldForReading, HeldExclusively, FolderInTheWay, ReplacedBefore,
                 kConditions };
const char* const kConditionNames[] = {"room", "a full volume", "read-only", "held for reading",
                                       "held without sharing", "a folder of that name", "replaced just before"};

// Another program that holds a file open while it lives, until it lets go.
class OtherProgram {
public:
    ~OtherProgram() { LetGo(); }
    bool Holds(const std::string& path, DWORD share)
    {
        m_handle = ::CreateFileA(path.c_str(), GENERIC_READ, share, NULL, OPEN_EXISTING, 0, NULL);
        return m_handle != INVALID_HANDLE_VALUE;
    }
    void LetGo()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

class FileWritersModel : public ::testing::Test {
protected:
    FileWritersModel()
        : m_volume(m_dir.File("klein"), kVolumePages), m_disk(m_dir.File("platte")), m_reference(m_dir.File("referenz"))
    {
        ::CreateDirectoryA(m_disk.c_str(), NULL);
        ::CreateDirectoryA(m_reference.c_str(), NULL);
        CDate::SetAktDatum(CDate(1, 3, 2026));
        m_writers.emplace_back(new MemoWriter);
        m_writers.emplace_back(new FormWriter);
        m_writers.emplace_back(new BitmapWriter);
        m_writers.emplace_back(new DtausWriter);
        m_writers.emplace_back(new ProtocolWriter);
        m_writers.emplace_back(new CopyWriter(m_disk + "\\quelle.dat", false));
        m_writers.emplace_back(new CopyWriter(m_disk + "\\quelle.dat", true));
    }
    ~FileWritersModel() { CDate::SetAktDatum(CDate()); }

    std::string OnVolume(const std::string& name) const { return m_volume.Path() + "\\" + name; }

    bool Fits(const std::vector<Target>& targets) const;
    void WriterStep(Writer& writer);
    void MoveStep();
    void CheckNothingLeft();

    std::mt19937 random;
    TempDir m_dir;
    SmallVolume m_volume;
    std::string m_disk;
    std::string m_reference;
    std::vector<std::unique_ptr<Writer>> m_writers;
    // What the volume's files of the writers hold, by name.
    std::map<std::string, Content> m_files;
    // The file the moves carry between the volumes, and where it is.
    Content m_moved;
    bool m_movedOnVolume = false;
    std::ostringstream m_step;
};

// Whether the volume has room for the new files beside the earlier ones (which stay until
// they are replaced), with a page to spare.
bool FileWritersModel::Fits(const std::vector<Target>& targets) const
{
    ULARGE_INTEGER available = {};
    if (!::GetDiskFreeSpaceExA((m_volume.Path() + "\\").c_str(), &available, NULL, NULL))
        return false;
    ULONGLONG needed = kPage;
    for (const Target& target : targets)
        needed += (target.bytes.size() + kPage - 1) / kPage * kPage;
    return needed <= available.QuadPart;
}

void FileWritersModel::WriterStep(Writer& writer)
{
    std::vector<Target> targets = writer.Prepare(random, m_reference);
    for (const std::string& name : NamesIn(m_reference))
        ::DeleteFileA((m_reference + "\\" + name).c_str());
    const Condition condition = (Condition)std::uniform_int_distribution<int>(0, kConditions - 1)(random);
    const Target& chosen = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random)];
    const std::string path = OnVolume(chosen.name);
    m_step << writer.Name() << " (" << targets[0].bytes.size() << " bytes), " << chosen.name << ": "
           << kConditionNames[condition];
    SCOPED_TRACE(m_step.str());

    const bool there = m_files[chosen.name].present;
    bool mustRefuse = false;
    OtherProgram other;
    switch (condition) {
    case FullVolume:
        m_volume.Fill(std::uniform_int_distribution<int>(0, 3)(random));
        break;
    case ReadOnly:
        mustRefuse = there;
        if (there) {
            ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        break;
    case HeldForReading:
    case HeldExclusively:
        mustRefuse = there;
        if (there) {
            ASSERT_TRUE(other.Holds(path, condition == HeldForReading ? FILE_SHARE_READ : 0));
        }
        break;
    case FolderInTheWay:
        mustRefuse = true;
        ::DeleteFileA(path.c_str());
        m_files[chosen.name] = Content();
        ASSERT_TRUE(::CreateDirectoryA(path.c_str(), NULL));
        break;
    case ReplacedBefore: {
        // The other program writes in place, which only a volume with room for it survives.
        Content replaced = Content::Of(DrawText(random, DrawSize(random, kPage * 2)));
        if (Fits({{chosen.name, replaced.bytes}})) {
            WriteAsAnother(path, replaced.bytes);
            m_files[chosen.name] = replaced;
        }
        break;
    }
    default:
        break;
    }

    const bool mustWrite = Fits(targets) && (condition == Room || condition == ReplacedBefore ||
                                             (!there && condition != FullVolume && condition != FolderInTheWay));
    const Outcome outcome = writer.Run(m_volume.Path());
    other.LetGo();
    m_volume.Empty();
    if (condition == ReadOnly && there) {
        EXPECT_NE(::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << "the attribute stays";
        ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    if (condition == FolderInTheWay) {
        EXPECT_TRUE(::RemoveDirectoryA(path.c_str())) << "the folder stays empty";
    }

    for (const Target& target : targets) {
        const Content before = m_files[target.name];
        const Content now = Read(OnVolume(target.name));
        const Content written = Content::Of(target.bytes);
        EXPECT_TRUE(now == before || now == written)
            << target.name << " holds " << now.Shown() << ", neither the earlier " << before.Shown() << " nor the new "
            << written.Shown();
        if (outcome.written) {
            EXPECT_EQ(now, written) << target.name << " holds " << now.Shown() << " after a write reported done";
        }
        if (mustRefuse && target.name == chosen.name) {
            EXPECT_EQ(now, before) << target.name << " was replaced: " << now.Shown();
        }
        m_files[target.name] = now;
    }
    if (mustWrite) {
        EXPECT_TRUE(outcome.written) << "with room the contents are written";
    }
    if (mustRefuse) {
        EXPECT_FALSE(outcome.written) << "a target that may not be replaced is refused";
    }
    if (writer.ShowsFailures()) {
        EXPECT_EQ(outcome.messages > 0, !outcome.written) << outcome.messages << " messages";
    }
}

// The moved file goes to the other volume: whole there and gone here, or here as it was and
// nothing there.
void FileWritersModel::MoveStep()
{
    const std::string onDisk = m_disk + "\\belege.dat";
    if (!m_moved.present) {
        m_moved = Content::Of(DrawBytes(random, DrawSize(random, kPage * 30)));
        WriteAsAnother(onDisk, m_moved.bytes);
        m_movedOnVolume = false;
    }
    const std::string from = m_movedOnVolume ? OnVolume("belege.dat") : onDisk;
    const std::string to = m_movedOnVolume ? onDisk : OnVolume("belege.dat");
    enum { IntoRoom, IntoFullVolume, OntoFolder, SourceHeld, TargetThere, kMoveConditions };
    const char* const names[] = {"room", "a full volume", "a folder of that name", "the source held",
                                 "a file of that name"};
    const int condition = std::uniform_int_distribution<int>(0, kMoveConditions - 1)(random);
    m_step << "move of " << m_moved.bytes.size() << " bytes " << (m_movedOnVolume ? "off" : "onto") << " the volume: "
           << names[condition];
    SCOPED_TRACE(m_step.str());

    OtherProgram other;
    const Content blocker = Content::Of("schon da");
    switch (condition) {
    case IntoFullVolume: m_volume.Fill(std::uniform_int_distribution<int>(0, 3)(random)); break;
    case OntoFolder: ASSERT_TRUE(::CreateDirectoryA(to.c_str(), NULL)); break;
    case SourceHeld: ASSERT_TRUE(other.Holds(from, FILE_SHARE_READ)); break;
    case TargetThere: WriteAsAnother(to, blocker.bytes); break;
    default: break;
    }
    const bool fits = m_movedOnVolume || Fits({{"belege.dat", m_moved.bytes}});
    const int moved = CQVPathSpec(from.c_str()).DoMove(CQVPathSpec(to.c_str()));
    other.LetGo();
    m_volume.Empty();
    if (condition == OntoFolder) {
        EXPECT_TRUE(::RemoveDirectoryA(to.c_str())) << "the folder stays empty";
    }
    if (condition == TargetThere) {
        EXPECT_EQ(Read(to), blocker) << "a move never overwrites";
        ::DeleteFileA(to.c_str());
    }
    if (moved) {
        EXPECT_EQ(Read(to), m_moved);
        EXPECT_EQ(Read(from), Content());
        m_movedOnVolume = !m_movedOnVolume;
    } else {
        EXPECT_EQ(Read(from), m_moved);
        EXPECT_EQ(Read(to), Content());
    }
    if (condition == IntoRoom && fits) {
        EXPECT_EQ(moved, 1) << "with room the file moves";
    }
    if (condition == OntoFolder || condition == SourceHeld || condition == TargetThere) {
        EXPECT_EQ(moved, 0) << "the move is refused";
    }
}

// Each volume holds the files the model knows of and nothing else: no scratch file, no piece
// of a copy.
void FileWritersModel::CheckNothingLeft()
{
    std::set<std::string> onVolume, onDisk;
    for (const auto& file : m_files)
        if (file.second.present)
            onVolume.insert(file.first);
    if (m_moved.present)
        (m_movedOnVolume ? onVolume : onDisk).insert("belege.dat");
    if (::GetFileAttributesA((m_disk + "\\quelle.dat").c_str()) != INVALID_FILE_ATTRIBUTES)
        onDisk.insert("quelle.dat");
    EXPECT_EQ(NamesIn(m_volume.Path()), onVolume) << m_step.str();
    EXPECT_EQ(NamesIn(m_disk), onDisk) << m_step.str();
}

TEST_F(FileWritersModel, EveryFileIsTheEarlierOrTheNewOneWholeAndEveryFailureIsReported)
{
    SKIP_UNLESS_MOUNTED(m_volume);
    ModelRun run(random, 60, std::chrono::seconds(25));
    while (run.Next()) {
        m_step.str("");
        m_step << "step " << run.Step() << ": ";
        size_t which = std::uniform_int_distribution<size_t>(0, m_writers.size())(random);
        if (which == m_writers.size())
            MoveStep();
        else
            WriterStep(*m_writers[which]);
        CheckNothingLeft();
        if (HasFailure())
            return;
    }
}

} // namespace
