// CPackGo: state file values and log lines read back from real files.
#include "SecondProcess.h"
#include "ShellHost.h"
#include "TempDir.h"
#include "foundation/app/QvPackGo.h"

#include <gtest/gtest.h>
#include <regex>
#include <time.h>

namespace {

const char kSection[] = "PackGo";

std::string Ini(const TempDir& temp, const char* key)
{
    return IniValue(temp.File("MobilModus.INI"), kSection, key);
}

void WriteIni(const TempDir& temp, const char* key, const char* value)
{
    ::WritePrivateProfileStringA(kSection, key, value, temp.File("MobilModus.INI").c_str());
}

std::string Stamp(time_t when)
{
    char text[32];
    strftime(text, sizeof(text), "%d.%m.20%y %H:%M:%S", localtime(&when));
    return text;
}

// The log holds exactly one line per expected step, each stamped between `from` and now.
void ExpectLog(const std::string& bytes, const std::vector<std::string>& stepsAndGuids, time_t from)
{
    time_t to = time(NULL);
    size_t pos = 0;
    for (const std::string& tail : stepsAndGuids) {
        size_t end = bytes.find("\r\n", pos);
        ASSERT_NE(std::string::npos, end) << bytes;
        std::string line = bytes.substr(pos, end - pos);
        ASSERT_GE(line.size(), 19u) << line;
        std::string stamp = line.substr(0, 19);
        EXPECT_TRUE(stamp == Stamp(from) || stamp == Stamp(to)) << stamp;
        EXPECT_EQ(tail, line.substr(19));
        pos = end + 2;
    }
    EXPECT_EQ(bytes.size(), pos) << "nothing after the last line";
}

CPackGo Side(const TempDir& temp, ePackGoMode mode)
{
    CPackGo packGo;
    packGo.SetPath(temp.Path().c_str());
    EXPECT_EQ(1, packGo.SetMode(mode));
    return packGo;
}

} // namespace

TEST(PackGo, SetModeNeedsAPathAndSeedsTheStatusOfItsSide)
{
    TempDir temp;
    CPackGo packGo;
    EXPECT_EQ(0, packGo.SetMode(ePackGoHauptrechner));
    packGo.SetPath("");
    EXPECT_EQ(0, packGo.SetMode(ePackGoHauptrechner)) << "an empty path changes nothing";
    packGo.SetPath(temp.Path().c_str());
    EXPECT_EQ(1, packGo.SetMode(ePackGoHauptrechner));
    EXPECT_EQ("ReadyToWork", Ini(temp, "StatusHauptrechner"));
    EXPECT_EQ("<missing>", Ini(temp, "StatusNebenrechner"));
    EXPECT_EQ(1, packGo.SetMode(ePackGoNebenrechner));
    EXPECT_EQ("ReadyToGo", Ini(temp, "StatusNebenrechner"));
    EXPECT_EQ(ePackGoReadyToGo, packGo.GetReadyState());
}

TEST(PackGo, SetModeKeepsAStatusAlreadyThere)
{
    TempDir temp;
    WriteIni(temp, "StatusHauptrechner", "ReadyToGo");
    CPackGo packGo = Side(temp, ePackGoHauptrechner);
    EXPECT_EQ("ReadyToGo", Ini(temp, "StatusHauptrechner"));
    EXPECT_EQ(ePackGoReadyToGo, packGo.GetReadyState());
    EXPECT_EQ(0, packGo.IsReadyToWork());
}

TEST(PackGo, PathGetsOneTrailingBackslash)
{
    TempDir temp;
    for (std::string path : {temp.Path(), temp.Path() + "\\"}) {
        CPackGo packGo;
        packGo.SetPath(path.c_str());
        packGo.SetMode(ePackGoHauptrechner);
        EXPECT_EQ("ReadyToWork", Ini(temp, "StatusHauptrechner")) << path;
        ::DeleteFileA(temp.File("MobilModus.INI").c_str());
    }
}

TEST(PackGo, ReadyStateReadsTheStatusWithoutRegardToCase)
{
    struct Case {
        const char* stored;
        ePackGoReadyState state;
        int readyToWork;
    } cases[] = {
        {"readytogo", ePackGoReadyToGo, 0},
        {"READYTOWORK", ePackGoReadyToWork, 1},
        {"ReadyToWork", ePackGoReadyToWork, 1},
        {"bereit", (ePackGoReadyState)0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TempDir temp;
        WriteIni(temp, "StatusNebenrechner", c.stored);
        CPackGo packGo = Side(temp, ePackGoNebenrechner);
        EXPECT_EQ(c.state, packGo.GetReadyState());
        EXPECT_EQ(c.readyToWork, packGo.IsReadyToWork());
    }
}

TEST(PackGo, WithoutPathOrModeThereIsNoStateAndTheSideMayWork)
{
    CPackGo packGo;
    EXPECT_EQ(0, packGo.GetReadyState());
    EXPECT_EQ(0, packGo.SetReadyState(ePackGoReadyToGo));
    EXPECT_EQ(1, packGo.IsReadyToWork());
    EXPECT_EQ("", std::string(packGo.GetGUID()));
    EXPECT_EQ(0, packGo.EndPack());
    EXPECT_EQ(0, packGo.EndUnpack());
    EXPECT_EQ(0, packGo.ResetPack());
    EXPECT_EQ("", std::string(packGo.GetZIPPath()));
}

TEST(PackGo, SetReadyStateWritesTheStatusOfTheSide)
{
    TempDir temp;
    CPackGo main = Side(temp, ePackGoHauptrechner);
    EXPECT_EQ(1, main.SetReadyState(ePackGoReadyToGo));
    EXPECT_EQ("ReadyToGo", Ini(temp, "StatusHauptrechner"));
    EXPECT_EQ(0, main.SetReadyState((ePackGoReadyState)3));
    EXPECT_EQ("ReadyToGo", Ini(temp, "StatusHauptrechner"));
    CPackGo secondary = Side(temp, ePackGoNebenrechner);
    EXPECT_EQ(1, secondary.SetReadyState(ePackGoReadyToWork));
    EXPECT_EQ("ReadyToWork", Ini(temp, "StatusNebenrechner"));
    EXPECT_EQ("ReadyToGo", Ini(temp, "StatusHauptrechner"));
}

TEST(PackGo, MainComputerMakesANewGuidEachTime)
{
    TempDir temp;
    CPackGo main = Side(temp, ePackGoHauptrechner);
    std::string first = (LPCSTR)main.GetGUID();
    std::string second = (LPCSTR)main.GetGUID();
    const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_TRUE(std::regex_match(second, form)) << second;
    EXPECT_NE(first, second);
    EXPECT_EQ("<missing>", Ini(temp, "GUID")) << "only a finished step records the GUID";
}

TEST(PackGo, HandOverAndBackLogsEachStepAndMovesTheStates)
{
    TempDir temp;
    time_t from = time(NULL);
    CPackGo main = Side(temp, ePackGoHauptrechner);
    std::string guid = (LPCSTR)main.GetGUID();
    ASSERT_EQ(1, main.EndPack());
    EXPECT_EQ(guid, Ini(temp, "GUID"));
    EXPECT_EQ("ReadyToGo", Ini(temp, "StatusHauptrechner"));
    EXPECT_EQ(0, main.IsReadyToWork());

    CPackGo secondary = Side(temp, ePackGoNebenrechner);
    EXPECT_EQ(guid, std::string(secondary.GetZipGUID(("Paket" + guid + "_Hauptrechner").c_str())));
    ASSERT_EQ(1, secondary.EndUnpack());
    EXPECT_EQ("ReadyToWork", Ini(temp, "StatusNebenrechner"));
    EXPECT_EQ(guid, std::string(secondary.GetGUID())) << "the secondary side reads the recorded GUID";
    ASSERT_EQ(1, secondary.EndPack());
    EXPECT_EQ("ReadyToGo", Ini(temp, "StatusNebenrechner"));

    EXPECT_EQ(guid, std::string(main.GetZipGUID(("Paket" + guid + "_Nebenrechner").c_str())));
    ASSERT_EQ(1, main.EndUnpack());
    EXPECT_EQ("ReadyToWork", Ini(temp, "StatusHauptrechner"));
    EXPECT_EQ(1, main.IsReadyToWork());

    ExpectLog(FileBytes(temp.File("MobilModusH.LOG")), {" Auslagerung: " + guid, " Einspielen: " + guid}, from);
    ExpectLog(FileBytes(temp.File("MobilModusN.LOG")),
              {" Einspielen: " + guid, " Zur\xFC" "ckgeben: " + guid}, from);
}

TEST(PackGo, EndPackNeedsAGuid)
{
    TempDir temp;
    CPackGo main = Side(temp, ePackGoHauptrechner);
    EXPECT_EQ(0, main.EndPack());
    EXPECT_EQ(0, main.EndUnpack());
    EXPECT_EQ("<missing>", FileBytes(temp.File("MobilModusH.LOG")));
    EXPECT_EQ("ReadyToWork", Ini(temp, "StatusHauptrechner"));
}

TEST(PackGo, UnopenableLogStopsTheStepBeforeAnythingChanges)
{
    TempDir temp;
    ASSERT_TRUE(::CreateDirectoryA(temp.File("MobilModusH.LOG").c_str(), NULL));
    CPackGo main = Side(temp, ePackGoHauptrechner);
    main.GetGUID();
    EXPECT_EQ(0, main.EndPack());
    EXPECT_EQ(0, main.EndUnpack());
    EXPECT_EQ("<missing>", Ini(temp, "GUID"));
    EXPECT_EQ("ReadyToWork", Ini(temp, "StatusHauptrechner"));
    EXPECT_EQ(ePackGoReadyToWork, main.GetReadyState());
}

TEST(PackGo, ResetPackCancelsOnlyAHandOver)
{
    TempDir temp;
    CPackGo main = Side(temp, ePackGoHauptrechner);
    EXPECT_EQ(0, main.ResetPack()) << "state 1";
    EXPECT_EQ("<missing>", FileBytes(temp.File("MobilModusH.LOG")));

    time_t from = time(NULL);
    std::string guid = (LPCSTR)main.GetGUID();
    ASSERT_EQ(1, main.EndPack());
    ASSERT_EQ(1, main.ResetPack());
    EXPECT_EQ("ReadyToWork", Ini(temp, "StatusHauptrechner"));
    EXPECT_EQ(guid, Ini(temp, "GUID")) << "the recorded GUID stays";
    ExpectLog(FileBytes(temp.File("MobilModusH.LOG")), {" Auslagerung: " + guid, " Stornierung: " + guid}, from);
}

TEST(PackGo, ResetPackReadsAStateLeftByAnEarlierRun)
{
    TempDir temp;
    WriteIni(temp, "StatusNebenrechner", "ReadyToGo");
    WriteIni(temp, "GUID", "{ABC}");
    CPackGo secondary = Side(temp, ePackGoNebenrechner);
    time_t from = time(NULL);
    ASSERT_EQ(1, secondary.ResetPack());
    EXPECT_EQ("ReadyToWork", Ini(temp, "StatusNebenrechner"));
    ExpectLog(FileBytes(temp.File("MobilModusN.LOG")), {" Stornierung: {ABC}"}, from);
}

TEST(PackGo, ZipGuidOnTheMainComputerMustMatchTheRecordedOne)
{
    const std::string recorded = "{11111111-2222-3333-4444-555555555555}";
    const std::string other = "{66666666-7777-8888-9999-AAAAAAAAAAAA}";
    TempDir temp;
    WriteIni(temp, "GUID", recorded.c_str());
    CPackGo main = Side(temp, ePackGoHauptrechner);
    EXPECT_EQ("", std::string(main.GetZipGUID(("Paket" + other + "_Nebenrechner").c_str())));
    EXPECT_EQ(recorded, std::string(main.GetZipGUID(("a{0}b" + recorded + "_Nebenrechner").c_str())));
    EXPECT_EQ("", std::string(main.GetZipGUID("")));
    CPackGo secondary = Side(temp, ePackGoNebenrechner);
    EXPECT_EQ(other, std::string(secondary.GetZipGUID(("Paket" + other + "_Hauptrechner").c_str())));
    EXPECT_EQ("", std::string(secondary.GetZipGUID("kein GUID"))) << "no opening brace";
}

// The pack's text comes from outside: whatever it holds besides a GUID reaches neither the state
// file nor the log.
TEST(PackGo, APackTextWithoutAGuidWritesNoEntryOfItsOwn)
{
    const char* const texts[] = {
        "Paket{1234\r\nPfad=X:\\Fremd\\}_Hauptrechner",
        "Paket{1234\nPfad=X:\\Fremd\\}_Hauptrechner",
        "Paket{11111111-2222-3333-4444-55555555555\r}_Hauptrechner",
        "Paket{11111111-2222-3333-4444-555555555555\r\n01.01.2099 00:00:00 Einspielen: x}_Hauptrechner",
        "Paket{11111111-2222-3333-4444-55555555555G}_Hauptrechner",
        "Paket{11111111-2222-3333-4444-555555555555",
        "Paket{1234}_Hauptrechner",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TempDir temp;
        CPackGo secondary = Side(temp, ePackGoNebenrechner);
        EXPECT_EQ("", std::string(secondary.GetZipGUID(text)));
        EXPECT_EQ(0, secondary.EndUnpack());
        EXPECT_EQ("<missing>", Ini(temp, "Pfad"));
        EXPECT_EQ("<missing>", Ini(temp, "GUID"));
        EXPECT_EQ("<missing>", FileBytes(temp.File("MobilModusN.LOG")));
    }
}

// Text after the GUID's closing brace, line breaks and entries of its own included, stays behind:
// the GUID alone reaches the state file and the log.
TEST(PackGo, TextAfterTheGuidReachesNeitherTheStateFileNorTheLog)
{
    const std::string guid = "{11111111-2222-3333-4444-555555555555}";
    TempDir temp;
    time_t from = time(NULL);
    CPackGo secondary = Side(temp, ePackGoNebenrechner);
    const std::string text = "Paket" + guid + "\r\nPfad=X:\\Fremd\\\r\n01.01.2099 00:00:00 Einspielen: x_Hauptrechner";
    EXPECT_EQ(guid, std::string(secondary.GetZipGUID(text.c_str())));
    ASSERT_EQ(1, secondary.EndUnpack());
    EXPECT_EQ(guid, Ini(temp, "GUID"));
    EXPECT_EQ("<missing>", Ini(temp, "Pfad"));
    ExpectLog(FileBytes(temp.File("MobilModusN.LOG")), {" Einspielen: " + guid}, from);
}

TEST(PackGo, AGuidInLowerCaseIsTakenAsItStands)
{
    const std::string guid = "{0a1b2c3d-4e5f-6789-abcd-ef0123456789}";
    TempDir temp;
    time_t from = time(NULL);
    CPackGo secondary = Side(temp, ePackGoNebenrechner);
    EXPECT_EQ(guid, std::string(secondary.GetZipGUID(("Paket" + guid + "_Hauptrechner").c_str())));
    ASSERT_EQ(1, secondary.EndUnpack());
    EXPECT_EQ(guid, Ini(temp, "GUID"));
    ExpectLog(FileBytes(temp.File("MobilModusN.LOG")), {" Einspielen: " + guid}, from);
}

TEST(PackGo, TextHelpersTakeThePackTextApart)
{
    CPackGo packGo;
    struct ModeCase {
        const char* text;
        int mode;
    } modes[] = {
        {"x{...}_Nebenrechner", 2}, {"x{...}_Hauptrechner.zip", 1}, {"x{...}_Hauptrechn", 0},
        {"}_Hauptrechner", 0},      {"x{...}_hauptrechner", 0},     {"", 0},
    };
    for (const ModeCase& c : modes)
        EXPECT_EQ(c.mode, packGo.GetZipMode(c.text)) << c.text;

    struct TextCase {
        const char* text;
        const char* expected;
    } versions[] = {
        {"Paket;11.0\nRest;x", "11.0"}, {"Paket ohne\n;x", ""}, {"Paket;11.0", ""}, {"a;b;c\n", "b;c"},
    };
    for (const TextCase& c : versions)
        EXPECT_EQ(c.expected, std::string(packGo.GetZipVersion(c.text))) << c.text;

    TextCase dllVersions[] = {{"RchDll: 1.2", "1.2"}, {"a:b: 3.4.5", "3.4.5"}, {": 1.2", ""}, {"1.2", ""}, {"x:", ""}};
    for (const TextCase& c : dllVersions)
        EXPECT_EQ(c.expected, std::string(packGo.GetZipRchDllVersion(c.text))) << c.text;
}

TEST(PackGo, CopiesCarryEveryField)
{
    TempDir temp;
    CPackGo main = Side(temp, ePackGoHauptrechner);
    std::string guid = (LPCSTR)main.GetGUID();
    ASSERT_EQ(ePackGoReadyToWork, main.GetReadyState());
    CPackGo copy(main);
    CPackGo assigned;
    assigned = main;
    for (CPackGo* other : {&copy, &assigned}) {
        EXPECT_EQ(ePackGoReadyToWork, other->GetReadyState()) << "the cached state came along";
        ASSERT_EQ(1, other->EndPack()) << "path, mode and GUID came along";
    }
    EXPECT_EQ(guid, Ini(temp, "GUID"));
}

TEST(PackGo, ZipPathComesFromTheStateFileWithoutAsking)
{
    TempDir temp;
    WriteIni(temp, "Pfad", "E:\\Tausch\\");
    CPackGo packGo;
    packGo.SetPath(temp.Path().c_str());
    DialogDriver driver({});
    EXPECT_EQ("E:\\Tausch\\", std::string(packGo.GetZIPPath()));
    EXPECT_EQ(0u, driver.DialogsSeen());
}

namespace {

const DWORD kMainComputerWait = 60000;

// The second process: the main computer on the exchange folder of its first argument hands a
// new pack over, on a file system whose clock did not move on since the state file's last
// change (a network share): the state file keeps its time of change.
int MainComputerHandsOver(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        return -1;
    const std::string ini = arguments[0] + "\\MobilModus.INI";
    HANDLE file = ::CreateFileA(ini.c_str(), FILE_WRITE_ATTRIBUTES | GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING, 0, NULL);
    FILETIME changed;
    if (file == INVALID_HANDLE_VALUE || !::GetFileTime(file, NULL, NULL, &changed))
        return -2;
    CPackGo main;
    main.SetPath(arguments[0].c_str());
    main.SetMode(ePackGoHauptrechner);
    bool handedOver = !main.GetGUID().IsEmpty() && main.EndPack();
    bool reset = ::SetFileTime(file, NULL, NULL, &changed) != FALSE;
    ::CloseHandle(file);
    return handedOver && reset ? 0 : -3;
}

const bool s_mainComputerRegistered = RegisterSecondProcess("hauptrechner", MainComputerHandsOver);

// The value of key in the state file's bytes, without the system's INI reader (which keeps a
// copy of the file in the process).
std::string RecordedValue(const TempDir& temp, const std::string& key)
{
    std::string bytes = temp.Read("MobilModus.INI");
    size_t start = ("\n" + bytes).find("\n" + key + "=");
    if (start == std::string::npos)
        return std::string();
    start += key.size() + 1;
    return bytes.substr(start, bytes.find_first_of("\r\n", start) - start);
}

} // namespace

// The secondary computer reads the GUID of each pack the main computer hands over, also where
// the state file's time of change stayed (a share whose clock is coarse): the system's copy of
// the file in the process is not taken for the file.
TEST(PackGo, TheSecondaryComputerReadsEachHandOverOfTheMainComputer)
{
    TempDir temp;
    WriteIni(temp, "GUID", "{00000000-0000-0000-0000-000000000001}");
    CPackGo secondary = Side(temp, ePackGoNebenrechner);
    // The system reads a file changed within the last seconds again whatever its copy: the
    // state file was last changed long ago.
    HANDLE file = ::CreateFileA(temp.File("MobilModus.INI").c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, NULL,
                                OPEN_EXISTING, 0, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    FILETIME longAgo = { 0, 0x01d00000 };
    ASSERT_TRUE(::SetFileTime(file, NULL, NULL, &longAgo));
    ::CloseHandle(file);
    EXPECT_EQ("{00000000-0000-0000-0000-000000000001}", std::string(secondary.GetGUID()));
    for (int handOver = 1; handOver <= 2; handOver++) {
        HANDLE main = StartSecondProcess("hauptrechner", { temp.Path() });
        ASSERT_NE(main, (HANDLE)NULL);
        ASSERT_EQ(EndSecondProcess(main, kMainComputerWait), 0u) << handOver;
        const std::string recorded = RecordedValue(temp, "GUID");
        ASSERT_EQ(recorded.size(), 38u) << recorded;
        EXPECT_EQ(recorded, std::string(secondary.GetGUID())) << handOver;
    }
}
