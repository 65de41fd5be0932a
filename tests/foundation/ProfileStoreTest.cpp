// The profile against its stores at their limits: INI texts of any length, values an INI file
// cannot hold as they stand, walks over many or long names, registry values of other types
// and items replaced in a profile.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "FoundationHost.h"
#include "TempDir.h"
#include "foundation/profile/QvProfile.h"

namespace {

// The INI text as the system reads it, without a length limit of the test's own.
std::string RawIni(const std::string& file, const std::string& section, const std::string& key)
{
    // The buffer of 131072 characters is larger than any text these tests write (at most 40000),
    // so the system's reader, not this helper, decides how much comes back; an absent key reads as
    // "<missing>".
    std::vector<char> buffer(1 << 17);
    ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "<missing>", buffer.data(), (DWORD)buffer.size(),
                               file.c_str());
    return buffer.data();
}

// Collects the path of every item the profile holds, walking from GetFirstProfileItem through
// GetNextProfileItem until it gives null; a set makes the comparison blind to walk order and
// duplicates.
std::set<std::string> Paths(const CQvProfile& profile)
{
    std::set<std::string> paths;
    POSITION pos;
    for (CQvProfileItem* item = profile.GetFirstProfileItem(pos, ""); item; item = profile.GetNextProfileItem(pos, ""))
        paths.insert((const char*)item->GetPath());
    return paths;
}

// Pads prefix plus number with underscores up to width and never shortens: Numbered("Wert", 3, 8)
// gives "Wert3___", while Numbered("Sektion", 12, 7) stays "Sektion12" because its 9 characters
// already exceed 7.
std::string Numbered(const char* prefix, int n, size_t width)
{
    std::string text = prefix + std::to_string(n);
    return text + std::string(width > text.size() ? width - text.size() : 0, '_');
}

// A text item that counts how many of its kind were destroyed.
class CountedItem : public CQvProfileString {
public:
    explicit CountedItem(const char* path) : CQvProfileString(path, NULL, 0) {}
    // Each destruction counts, so a test can tell exactly when the profile frees an item it
    // replaced and that it frees it only once.
    ~CountedItem() override { ++s_destroyed; }
    static int s_destroyed;
};
// Shared by every CountedItem; the item test resets it to 0 before counting.
int CountedItem::s_destroyed = 0;

class ProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A name of its own per test keeps the registry keys of different tests apart.
        m_name = UniqueProfileName();
        m_base = "Software\\Quorvel\\" + m_name;
        m_ini = m_dir.File("profil.ini");
        // From here theApp's registry calls go below the key that m_base names, the key TearDown
        // removes.
        theApp.SetProfileName("Quorvel", m_name.c_str(), 0);
    }
    void TearDown() override
    {
        // Only the HKCU tree is removed here; a test that writes below HKEY_LOCAL_MACHINE deletes
        // that tree itself.
        Reg::DeleteTree(HKEY_CURRENT_USER, m_base);
        // Tests that point the global INI folder into their temp directory would otherwise leave
        // it set for the next test.
        theApp.m_strGlobalIniDir.Empty();
    }

    TempDir m_dir;
    std::string m_ini;
    std::string m_name;
    std::string m_base;
};

// The three ways a text reaches an INI file: a profile item, the application base's calls
// before SetProfileName (the framework's INI file) and the global INI files.
struct IniWriter {
    const char* name;
    // Returns nonzero when the value was accepted.
    std::function<int(const char* value)> write;
    std::function<std::string()> read;
    // Reads the file as the system's reader sees it, past the writer's own read path, so a refused
    // write can be checked against what actually stays on disk.
    std::function<std::string()> stored;
};

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps every byte, CR included, so a comparison of two reads shows any change to
    // the file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// Each text is put into the file by the system's own writer, then loaded, saved and read raw
// again. The lengths straddle 255/256, 511/512 and reach 32766, and each ends in 'E', so a cut at
// any limit drops the 'E' and fails.
TEST_F(ProfileStoreTest, IniTextsOfAnyLengthReadWholeAndSaveBackUnchanged)
{
    CQvProfile profile(m_ini.c_str());
    CQvProfileStrBase* item = static_cast<CQvProfileStrBase*>(
        profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), "INI\\Lang\\Text", "vorgabe", 0));
    ASSERT_NE(item, nullptr);
    for (size_t length : { 1u, 253u, 254u, 255u, 256u, 257u, 300u, 511u, 512u, 4096u, 20000u, 32766u }) {
        // For length 256 this gives 255 'x' followed by one 'E'.
        std::string text(length - 1, 'x');
        text += 'E';
        ASSERT_TRUE(::WritePrivateProfileStringA("Lang", "Text", text.c_str(), m_ini.c_str()));
        EXPECT_EQ(item->Load(), 1) << length;
        EXPECT_EQ(std::string((const char*)*item), text) << length;
        EXPECT_NE(item->Save(), 0) << length;
        EXPECT_EQ(RawIni(m_ini, "Lang", "Text"), text) << length << ": saving after loading keeps the text";
    }
}

TEST_F(ProfileStoreTest, IniValuesComeBackAsWrittenOrTheWriteFails)
{
    // Points the global INI folder into the temp directory, so "global.ini" is created there and
    // the stored reader for it finds it.
    theApp.m_strGlobalIniDir = m_dir.Path().c_str();
    std::string global = m_dir.File("global.ini");
    std::string framework = m_dir.File("host.ini");
    CQvProfile profile(m_ini.c_str());
    CQvProfileStrBase* item = static_cast<CQvProfileStrBase*>(
        profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), "INI\\Werte\\Text", NULL, 0));
    ASSERT_NE(item, nullptr);
    // The same values go through three stores; each pairs its write with a read through the same
    // calls and with a raw read of the file it lands in.
    const IniWriter writers[] = {
        { "item",
          [&](const char* value) {
              *item = value;
              return item->Save();
          },
          [&] {
              item->Load();
              return std::string((const char*)*item);
          },
          [&] { return RawIni(m_ini, "Werte", "Text"); } },
        { "application before SetProfileName",
          [&](const char* value) { return theApp.WriteProfileStringA("Werte", "Text", value, 0); },
          [&] { return std::string((const char*)theApp.GetProfileStringA("Werte", "Text", "<missing>", 0)); },
          [&] { return RawIni(framework, "Werte", "Text"); } },
        { "global INI file",
          [&](const char* value) { return theApp.WriteGlobalString("global.ini", "Werte", "Text", value); },
          [&] { return std::string((const char*)theApp.GetGlobalString("global.ini", "Werte", "Text", "<missing>")); },
          [&] { return RawIni(global, "Werte", "Text"); } },
    };
    // Values that must come back byte for byte: blanks and tabs at either end, quotes of each
    // kind, an end-of-file byte and the largest lengths accepted. A leading blank lowers the
    // limit: 32766 'g' are kept but 32767 refused, while a blank plus 32763 'g' (32764 characters)
    // is kept and a blank plus 32764 'g' is refused.
    const std::string kept[] = {
        "normal", "", " ", "  vorne", "hinten  ", "\tTab\t", "\x1a" "Ende", "\"zitiert\"", "'einfach'", "\"\"",
        "\"", "\"nur vorne", "a\"b\"", "'gemischt\"", "mitten  drin", "= ; [x]",
        " " + std::string(253, 'q'), " " + std::string(254, 'q'), " " + std::string(255, 'q'),
        "\"" + std::string(510, 'q') + "\"", std::string(32766, 'g'), " " + std::string(32763, 'g'),
    };
    struct Refused {
        std::string value;
        DWORD error;
    };
    // Any CR or LF in the value gives ERROR_INVALID_DATA; a value over the limit gives
    // ERROR_BAD_LENGTH.
    const Refused refused[] = {
        { "zwei\nZeilen", ERROR_INVALID_DATA }, { "zwei\r\nZeilen", ERROR_INVALID_DATA },
        { "\r", ERROR_INVALID_DATA }, { "Ende\n", ERROR_INVALID_DATA },
        { std::string(32767, 'g'), ERROR_BAD_LENGTH }, { std::string(40000, 'g'), ERROR_BAD_LENGTH },
        { " " + std::string(32764, 'g'), ERROR_BAD_LENGTH },
    };
    for (const IniWriter& writer : writers) {
        // Set again for each writer, so the application's calls with flag 0 land in host.ini, the
        // file its stored reader reads.
        theApp.UseIniProfile(framework);
        for (const std::string& value : kept) {
            EXPECT_NE(writer.write(value.c_str()), 0) << writer.name << ": '" << value.substr(0, 40) << "'";
            EXPECT_EQ(writer.read(), value) << writer.name << ": '" << value.substr(0, 40) << "'";
        }
        // A known value is stored first, so each refused write can be shown to have left it in
        // place.
        ASSERT_NE(writer.write("alt"), 0) << writer.name;
        for (const Refused& c : refused) {
            ::SetLastError(0);
            // Last error was cleared just before, so the error checked below can only come from
            // this refused write.
            EXPECT_EQ(writer.write(c.value.c_str()), 0) << writer.name << ": '" << c.value.substr(0, 40) << "'";
            EXPECT_EQ(::GetLastError(), c.error) << writer.name << ": '" << c.value.substr(0, 40) << "'";
            EXPECT_EQ(writer.stored(), "alt") << writer.name << ": a refused value leaves the stored one";
        }
    }
}

// A name that the INI file would read back as another entry (or as none) is refused on every
// way to an INI file, and the file stays as it was: line ends and "=", blanks at either end
// (the system's reader strips them), a key starting with "[" (a section to the reader) and
// names longer than the reader keeps.
TEST_F(ProfileStoreTest, IniNamesTheReaderCannotGiveBackAreRefusedAndWriteNothing)
{
    theApp.m_strGlobalIniDir = m_dir.Path().c_str();
    const std::string framework = m_dir.File("host.ini");
    theApp.UseIniProfile(framework);
    // A write returns nonzero on success; file is the one whose bytes must not change when a name
    // is refused.
    struct Store {
        const char* name;
        std::function<int(const std::string& section, const std::string& key)> write;
        std::string file;
    };
    // Strings and numbers through the application, strings and numbers into the global INI file,
    // and an item on a fresh profile whose path is INI\section\key.
    const Store stores[] = {
        { "application before SetProfileName",
          [](const std::string& section, const std::string& key) {
              return theApp.WriteProfileStringA(section.c_str(), key.c_str(), "danach", 0);
          },
          framework },
        { "global INI file",
          [](const std::string& section, const std::string& key) {
              return theApp.WriteGlobalString("global.ini", section.c_str(), key.c_str(), "danach");
          },
          m_dir.File("global.ini") },
        { "application, number",
          [](const std::string& section, const std::string& key) {
              return theApp.WriteProfileInt(section.c_str(), key.c_str(), 7, 0);
          },
          framework },
        { "global INI file, number",
          [](const std::string& section, const std::string& key) {
              return theApp.WriteGlobalLong("global.ini", section.c_str(), key.c_str(), 7);
          },
          m_dir.File("global.ini") },
        { "item",
          [&](const std::string& section, const std::string& key) {
              CQvProfile profile(m_ini.c_str());
              CQvProfileStrBase* item = static_cast<CQvProfileStrBase*>(profile.CreateProfileItem(
                  RUNTIME_CLASS(CQvProfileString), ("INI\\" + section + "\\" + key).c_str(), NULL, 0));
              *item = "danach";
              return item->Save();
          },
          m_ini },
    };
    // Section and key names the reader would split, strip, take for a section header or cut; the
    // longest two are 32767 characters.
    const struct {
        std::string section, key;
    } names[] = {
        { "Nachbar", "x\nE5" }, { "Nachbar", "x\r\nE5" }, { "Nachbar", "E5\r" }, { "Nachbar", "E6=y" },
        { "Nachbar", "=" }, { "Nachbar", "" }, { "Nach\nbar", "E7" }, { "Nach=bar", "E8" }, { "", "E9" },
        { "Nachbar", " E1" }, { "Nachbar", "E1 " }, { "Nachbar", "\tE1" }, { "Nachbar", "E1\x1a" },
        { "Nachbar", "\vE1" }, { "Nachbar", "E1\f" }, { "Nachbar", " " }, { "Nachbar", "[Nachbar] E1" },
        { "Nachbar", "[E1" }, { "Nachbar", "[" }, { "Nachbar", std::string(32767, 'n') },
        { " Nachbar", "E1" }, { "Nachbar ", "E1" }, { "\x1aNachbar", "E1" }, { "Nachbar\t", "E1" },
        { std::string(32767, 's'), "E1" },
    };
    for (const Store& store : stores) {
        // Writing E1 first makes the file exist with a neighbouring entry, so its bytes can be
        // compared before and after each refusal.
        ASSERT_NE(store.write("Nachbar", "E1"), 0) << store.name;
        const std::string before = ReadFile(store.file);
        for (const auto& n : names) {
            ::SetLastError(0);
            const std::string shown = "[" + n.section.substr(0, 20) + "] " + n.key.substr(0, 20);
            EXPECT_EQ(store.write(n.section, n.key), 0) << store.name << ": " << shown;
            EXPECT_EQ(::GetLastError(), (DWORD)ERROR_INVALID_NAME) << store.name << ": " << shown;
            // Comparing whole bytes catches even a partial line or an empty section that a refused
            // write might leave.
            EXPECT_EQ(ReadFile(store.file), before) << store.name << ": " << shown;
        }
    }
}

TEST_F(ProfileStoreTest, IniWalksSeeEveryKeyAndSection)
{
    struct Case {
        int sections;
        int keys;
        size_t nameWidth;
    };
    // One section with 3000 short keys, one with 40 keys of 600 characters, 900 sections of one
    // key, and a small mixed case.
    const Case cases[] = { { 1, 3000, 12 }, { 1, 40, 600 }, { 900, 1, 24 }, { 3, 2, 5 } };
    for (const Case& c : cases) {
        std::string content;
        std::set<std::string> expected;
        for (int s = 0; s < c.sections; s++) {
            // One-section cases use width 7, shorter than "Sektion0", so the name stays "Sektion0"
            // and can be read by that path below.
            std::string section = Numbered("Sektion", s, c.sections > 1 ? c.nameWidth : 7);
            content += "[" + section + "]\r\n";
            for (int k = 0; k < c.keys; k++) {
                // Key names shorter than the width are padded, so 600 gives keys of exactly 600
                // characters; "Schluessel0" already exceeds width 5 and stays as is.
                std::string key = Numbered("Schluessel", k, c.nameWidth);
                content += key + "=" + std::to_string(k) + "\r\n";
                expected.insert("INI\\" + section + "\\" + key);
            }
        }
        // &c - cases is the case's index, giving each case its own file, walk0.ini to walk3.ini.
        std::string file = "walk" + std::to_string(&c - cases) + ".ini";
        m_dir.Write(file, content);
        CQvProfile all(m_dir.File(file).c_str());
        // Reading the INI level must create an item for every key in every section.
        EXPECT_EQ(all.ReadProfileLevel(RUNTIME_CLASS(CQvProfileString), "INI"), 1);
        EXPECT_EQ(Paths(all), expected) << c.sections << " x " << c.keys << " names of " << c.nameWidth;
        if (c.sections == 1) {
            // A fresh profile, so the section-level read is not helped by items the first read
            // left.
            CQvProfile one(m_dir.File(file).c_str());
            EXPECT_EQ(one.ReadProfileLevel(RUNTIME_CLASS(CQvProfileString), "INI\\Sektion0"), 1);
            EXPECT_EQ(Paths(one), expected) << c.keys << " keys of " << c.nameWidth;
        }
    }
}

// Each key holds 49 short value names, one long name of the given length, and a subkey; the subkey
// must appear as a path of its own.
TEST_F(ProfileStoreTest, RegistryWalkSeesLongValueNames)
{
    const size_t lengths[] = { 255, 256, 300, 2000, 16383 };
    for (size_t length : lengths) {
        std::string key = m_base + "\\Walk" + std::to_string(length);
        std::set<std::string> expected;
        for (int i = 0; i < 49; i++) {
            std::string name = Numbered("Wert", i, 8);
            Reg::WriteText(HKEY_CURRENT_USER, key, name, "x");
            expected.insert("HKCU\\Walk" + std::to_string(length) + "\\" + name);
            // The long name sits amid the short ones, so it can only be found if the walk
            // continues past it.
            if (i == 20) {
                std::string longName = Numbered("Lang", i, length);
                Reg::WriteText(HKEY_CURRENT_USER, key, longName, "y");
                expected.insert("HKCU\\Walk" + std::to_string(length) + "\\" + longName);
            }
        }
        Reg::WriteText(HKEY_CURRENT_USER, key + "\\Unter", "z", "z");
        expected.insert("HKCU\\Walk" + std::to_string(length) + "\\Unter");
        // The profile is named by m_name and the expected paths are given relative to the
        // profile's key.
        CQvProfile profile(m_name.c_str());
        EXPECT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CQvProfileString), ("HKCU\\Walk" + std::to_string(length)).c_str()), 1);
        EXPECT_EQ(Paths(profile), expected) << "a value name of " << length << " characters";
    }
}

// A setting in a key whose path is longer than MAX_PATH characters (a long section below the
// profile's key) is saved and read back by both families and by the profile's items, in both
// trees, and the registry holds it as saved.
TEST_F(ProfileStoreTest, SettingsBelowAKeyPathLongerThanMaxPathReadBackThroughEveryCall)
{
    const std::string section(250, 'S');
    // "Software\Quorvel\" is 17 characters and the section alone 250, so the key path exceeds
    // MAX_PATH whatever the profile's name.
    ASSERT_GT(("Software\\Quorvel\\" + m_name + "\\" + section).size(), (size_t)MAX_PATH);
    // The system's ANSI calls take no such path: the section's key is opened from the profile's.
    auto stored = [&](HKEY root, const char* value) {
        HKEY profile = NULL, key = NULL;
        char bytes[64] = "";
        DWORD size = sizeof(bytes), type = REG_NONE;
        bool read = ::RegOpenKeyExA(root, m_base.c_str(), 0, KEY_READ, &profile) == ERROR_SUCCESS &&
                    ::RegOpenKeyExA(profile, section.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS &&
                    ::RegQueryValueExA(key, value, NULL, &type, (BYTE*)bytes, &size) == ERROR_SUCCESS;
        ::RegCloseKey(key);
        ::RegCloseKey(profile);
        // Gives type and raw bytes, terminating zero included: "von der Basis" stored as REG_SZ
        // (1) reads as "1:" plus 14 bytes.
        return read ? std::to_string(type) + ":" + std::string(bytes, size) : std::string("<missing>");
    };
    // MFC's own calls on the same application, writing below the same profile key as theApp's.
    CWinApp* framework = AfxGetApp();
    ASSERT_TRUE(framework->WriteProfileString(section.c_str(), "Text", "vom Framework"));
    ASSERT_TRUE(framework->WriteProfileInt(section.c_str(), "Zahl", 640));
    EXPECT_STREQ(theApp.GetProfileStringA(section.c_str(), "Text", "d", QV_STORE_USER), "vom Framework");
    EXPECT_EQ(theApp.GetProfileIntA(section.c_str(), "Zahl", 5, QV_STORE_USER), 640u);
    ::SetLastError(0);
    EXPECT_EQ(theApp.WriteProfileStringA(section.c_str(), "Basis", "von der Basis", QV_STORE_USER), 1)
        << ::GetLastError();
    EXPECT_EQ(stored(HKEY_CURRENT_USER, "Basis"), "1:" + std::string("von der Basis", 14));
    EXPECT_STREQ(framework->GetProfileString(section.c_str(), "Basis", "d"), "von der Basis");
    // The number is stored as text in HKEY_LOCAL_MACHINE: REG_SZ "-4" plus its zero, 3 bytes, as
    // checked next.
    EXPECT_EQ(theApp.WriteProfileInt(section.c_str(), "Maschine", -4, QV_STORE_MACHINE), 1);
    EXPECT_EQ(stored(HKEY_LOCAL_MACHINE, "Maschine"), "1:" + std::string("-4", 3));
    EXPECT_EQ(theApp.GetProfileLong(section.c_str(), "Maschine", 5, QV_STORE_MACHINE), -4);

    // A profile built with no name; its item's path begins with HKCU and names the long section.
    CQvProfile profile;
    CQvProfileStrBase* text = static_cast<CQvProfileStrBase*>(
        profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), ("HKCU\\" + section + "\\Text").c_str(), "d", 0));
    EXPECT_EQ(text->Load(), 1);
    EXPECT_STREQ((const char*)*text, "vom Framework");
    // Deleting through the item must remove the value so that both the raw read and MFC's call no
    // longer see it.
    EXPECT_EQ(text->Delete(0), 1);
    EXPECT_EQ(stored(HKEY_CURRENT_USER, "Text"), "<missing>");
    EXPECT_STREQ(framework->GetProfileString(section.c_str(), "Text", "weg"), "weg");
    // TearDown clears only HKCU, so the machine tree written above is removed here.
    Reg::DeleteTree(HKEY_LOCAL_MACHINE, m_base);
}

TEST_F(ProfileStoreTest, RegistryValuesOfOtherTypes)
{
    struct Case {
        const char* name;
        DWORD type;
        std::string bytes;
        const char* text;
        UINT number;
        long longNumber;
    };
    // The four raw bytes of the DWORD, as the registry stores them.
    auto dword = [](DWORD value) { return std::string((const char*)&value, sizeof(value)); };
    const Case cases[] = {
        { "Dword", REG_DWORD, dword(42), "42", 42u, 42 },
        { "Null", REG_DWORD, dword(0), "0", 0u, 0 },
        { "Alle", REG_DWORD, dword(0xFFFFFFFF), "-1", 0xFFFFFFFFu, -1 },
        { "Gross", REG_DWORD, dword(3000000000u), "-1294967296", 3000000000u, -1294967296L },
        { "Text", REG_SZ, std::string("120", 4), "120", 120u, 120 },
        { "Erweitert", REG_EXPAND_SZ, std::string("77", 3), "77", 77u, 77 },
        // Bytes of other types are taken as text up to the first zero byte.
        { "Binaer", REG_BINARY, std::string("12\0" "34", 5), "12", 12u, 12 },
        { "Binaer2", REG_BINARY, std::string("5", 1), "5", 5u, 5 },
    };
    for (const Case& c : cases) {
        Reg::WriteBytes(HKEY_CURRENT_USER, m_base + "\\Typen", c.name, c.bytes.data(), (DWORD)c.bytes.size(), c.type);
        EXPECT_EQ(theApp.GetProfileIntA("Typen", c.name, 99, 0), c.number) << c.name;
        EXPECT_EQ(theApp.GetProfileLong("Typen", c.name, 99, 0), c.longNumber) << c.name;
        EXPECT_STREQ(theApp.GetProfileStringA("Typen", c.name, "d", 0), c.text) << c.name;
        // An item built on the same path must give the same long as GetProfileLong.
        CQvProfileInt item(("HKCU\\Typen\\" + std::string(c.name)).c_str(), 99, 1);
        EXPECT_EQ((long)item, c.longNumber) << c.name;
    }
    // A DWORD with all bits set gives all bits back as a color reference.
    EXPECT_EQ(theApp.GetProfileColorref("Typen", "Alle", 0, 0), 0xFFFFFFFFu);
}

TEST(ProfileItems, AddingUnderAStoredPathReplacesAndFreesTheOldItem)
{
    struct Step {
        const char* path;
        bool sameObject;
        int destroyedAfter;
    };
    // Trace: new x and new y destroy nothing; a second new x replaces and frees the first (1);
    // adding that same object again frees nothing (1); another new x frees it (2); INI\A\x is
    // another path and frees nothing.
    const Step steps[] = {
        { "HKCU\\A\\x", false, 0 }, { "HKCU\\A\\y", false, 0 }, { "HKCU\\A\\x", false, 1 },
        { "HKCU\\A\\x", true, 1 },  { "HKCU\\A\\x", false, 2 }, { "INI\\A\\x", false, 2 },
    };
    CountedItem::s_destroyed = 0;
    {
        CQvProfile profile("Ersatz");
        CountedItem* last = nullptr;
        for (const Step& step : steps) {
            CountedItem* item = step.sameObject ? last : new CountedItem(step.path);
            EXPECT_EQ(profile.AddProfileItem(item), item) << step.path;
            EXPECT_EQ(profile.GetProfileItem(step.path), item) << step.path;
            EXPECT_EQ(CountedItem::s_destroyed, step.destroyedAfter) << step.path;
            last = item;
        }
        EXPECT_EQ(Paths(profile), (std::set<std::string>{ "HKCU\\A\\x", "HKCU\\A\\y", "INI\\A\\x" }));
    }
    // The two replaced items plus the three still held when the profile goes out of scope make 5.
    EXPECT_EQ(CountedItem::s_destroyed, 5) << "the profile deletes the items it holds, each once";

    CQvProfile profile("Ersatz");
    CQvProfileItem* first = profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), "HKCU\\B\\z", "1", 0);
    // Creating an item of another class at a path already taken replaces the old item with the new
    // one.
    CQvProfileItem* second = profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileInt), "HKCU\\B\\z", "2", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(profile.GetProfileItem("HKCU\\B\\z"), second);
    EXPECT_TRUE(second->IsKindOf(RUNTIME_CLASS(CQvProfileInt)));
}

// A registry item the system refuses to store (here a lasting key under a key that lasts only
// while the system runs) gives the system's reason, and the profile's save stores the others
// and gives it too; so does its deletion.
TEST_F(ProfileStoreTest, ARefusedRegistryItemGivesTheSystemsReason)
{
    // A value at the profile's own key makes that key exist as a lasting one before the volatile
    // key is made below it.
    Reg::WriteText(HKEY_CURRENT_USER, m_base, "Dauerhaft", "ja");
    HKEY passing = NULL;
    // The system refuses a lasting key below a volatile one with ERROR_CHILD_MUST_BE_VOLATILE.
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, (m_base + "\\Fluechtig").c_str(), 0, NULL, REG_OPTION_VOLATILE,
                                KEY_WRITE, NULL, &passing, NULL),
              ERROR_SUCCESS);
    ::RegCloseKey(passing);
    for (CRuntimeClass* kind : { RUNTIME_CLASS(CQvProfileString), RUNTIME_CLASS(CQvProfileInt) }) {
        CQvProfile profile(m_name.c_str());
        // Saving this item needs the lasting key "Unter" below the volatile key, which the system
        // refuses.
        CQvProfileItem* refused = profile.CreateProfileItem(kind, "HKCU\\Fluechtig\\Unter\\Wert", "7", 0);
        profile.CreateProfileItem(kind, "HKCU\\Dauer\\Wert", "8", 0);
        ::SetLastError(0);
        // The save gives 0 and leaves the system's error set, yet still stores the other item, as
        // checked next.
        EXPECT_EQ(profile.Save(), 0) << kind->m_lpszClassName;
        EXPECT_EQ(::GetLastError(), (DWORD)ERROR_CHILD_MUST_BE_VOLATILE) << kind->m_lpszClassName;
        EXPECT_TRUE(Reg::Exists(HKEY_CURRENT_USER, m_base + "\\Dauer", "Wert")) << kind->m_lpszClassName;
        // Removed so the next item kind's save must write the value again.
        Reg::DeleteTree(HKEY_CURRENT_USER, m_base + "\\Dauer");
        ::SetLastError(0);
        // Deleting the refused item fails with the same system error.
        EXPECT_EQ(refused->Delete(0), 0) << kind->m_lpszClassName;
        EXPECT_EQ(::GetLastError(), (DWORD)ERROR_CHILD_MUST_BE_VOLATILE) << kind->m_lpszClassName;
    }
}
