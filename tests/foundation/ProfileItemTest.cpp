// Profile items read back with the registry and INI functions themselves.
#include <gtest/gtest.h>

#include <set>

#include "FoundationHost.h"
#include "TempDir.h"
#include "foundation/profile/QvProfile.h"
#include "foundation/profile/QvProfileBin.h"
#include "foundation/profile/QvProfileExplorer.h"

namespace {

class ProfileItemTest : public ::testing::Test {
protected:
    // Item paths such as "HKCU\\Test\\Zahl" resolve below m_base, which is "Software\\Quorvel\\"
    // plus the name given to theApp. The tests read the stored values back at m_base + "\\Test",
    // so the two strings must stay in step.
    void SetUp() override
    {
        m_name = UniqueProfileName();
        m_base = "Software\\Quorvel\\" + m_name;
        theApp.SetProfileName("Quorvel", m_name.c_str(), 0);
    }
    // Both hives are cleared because some tests write under HKEY_LOCAL_MACHINE, either through an
    // "HKLM" head or through SetLocation.
    void TearDown() override
    {
        Reg::DeleteTree(HKEY_CURRENT_USER, m_base);
        Reg::DeleteTree(HKEY_LOCAL_MACHINE, m_base);
    }
    std::string m_name;
    std::string m_base;
};

// Returns a movable global block holding a copy of bytes, embedded zeros included, since the
// length comes from size() and not from a terminator. The caller owns the block and must
// GlobalFree it.
HGLOBAL Block(const std::string& bytes)
{
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    memcpy(::GlobalLock(block), bytes.data(), bytes.size());
    ::GlobalUnlock(block);
    return block;
}

// Returns the block's whole contents as bytes, sized by GlobalSize. For NULL it returns the marker
// "<null>", so a comparison against expected bytes fails with a readable value instead of
// crashing.
std::string BlockBytes(void* block)
{
    if (block == NULL)
        return "<null>";
    std::string bytes((const char*)::GlobalLock((HGLOBAL)block), ::GlobalSize((HGLOBAL)block));
    ::GlobalUnlock((HGLOBAL)block);
    return bytes;
}

// Copies the MFC array into a std::vector so that EXPECT_EQ can compare and print it.
std::vector<WORD> Words(const CWordArray& list)
{
    std::vector<WORD> words;
    for (INT_PTR i = 0; i < list.GetSize(); i++)
        words.push_back(list[i]);
    return words;
}

} // namespace

// The cases show how the head is read. A missing head becomes HKCU, so "" becomes "HKCU\\". A bare
// "HKLM" gains a trailing backslash and an empty key. An unknown head, including lower-case
// "hkcu", is dropped, leaving a path that starts with a backslash. The key is always the last
// component.
TEST(ProfileItemPath, HeadKeyPathAndValueName)
{
    struct { const char* path; const char* fullPath; const char* key; } cases[] = {
        { "HKCU\\Dialoge\\2710", "HKCU\\Dialoge\\2710", "2710" },
        { "HKLM\\A\\B\\C", "HKLM\\A\\B\\C", "C" },
        { "HKCU\\Entry", "HKCU\\Entry", "Entry" },
        { "HKLM", "HKLM\\", "" },
        { "INI\\Sektion\\Wert", "INI\\Sektion\\Wert", "Wert" },
        { "\\Ohne\\Kopf", "HKCU\\Ohne\\Kopf", "Kopf" },
        { "", "HKCU\\", "" },
        { "XYZ\\A\\B", "\\A\\B", "B" },
        { "hkcu\\A\\B", "\\A\\B", "B" },
    };
    for (auto& c : cases) {
        CQvProfileItem item(c.path, 0);
        EXPECT_STREQ(item.GetPath(), c.fullPath) << c.path;
        EXPECT_STREQ(item.GetKey(), c.key) << c.path;
    }
    // ExtractPathHead cuts off and returns the first component, and ExtractPathTail cuts off the
    // last. Trace for "a\\b\\c": the head call gives "a" and leaves "b\\c". The tail call gives
    // "c" and leaves "b". A tail call on the single component "b" returns it and leaves "".
    CString rest("a\\b\\c");
    EXPECT_STREQ(CQvProfileItem::ExtractPathHead(rest), "a");
    EXPECT_STREQ(rest, "b\\c");
    EXPECT_STREQ(CQvProfileItem::ExtractPathTail(rest), "c");
    EXPECT_STREQ(rest, "b");
    EXPECT_STREQ(CQvProfileItem::ExtractPathTail(rest), "b");
    EXPECT_STREQ(rest, "");
}

// The third argument 1 sets the auto flag. Reading before anything is stored yields the default 7
// without writing it. Assigning stores decimal text. Stored text that is not a number reads as 0,
// not as the default.
TEST_F(ProfileItemTest, IntItemReadsDefaultThenStoresText)
{
    CQvProfileInt item("HKCU\\Test\\Zahl", 7, 1);
    EXPECT_EQ((long)item, 7);
    EXPECT_FALSE(Reg::Exists(HKEY_CURRENT_USER, m_base + "\\Test", "Zahl"));
    item = 42L;
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, m_base + "\\Test", "Zahl"), "42");
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Test", "Zahl", "-17");
    EXPECT_EQ((long)item, -17) << "the auto flag reads the store on every access";
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Test", "Zahl", "abc");
    EXPECT_EQ((long)item, 0);
}

// With the flag 0, assignment changes only the in-memory text. Save and Load each return 1 when
// they reach the store, and they are the only points where the store is touched.
TEST_F(ProfileItemTest, ItemWithoutAutoFlagTouchesStoreOnlyOnRequest)
{
    CQvProfileString item("HKCU\\Manuell\\Text", "vorgabe", 0);
    item = "neu";
    EXPECT_FALSE(Reg::Exists(HKEY_CURRENT_USER, m_base + "\\Manuell", "Text"));
    EXPECT_EQ(item.Save(), 1);
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, m_base + "\\Manuell", "Text"), "neu");
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Manuell", "Text", "extern");
    EXPECT_STREQ((const char*)item, "neu");
    EXPECT_EQ(item.Load(), 1);
    EXPECT_STREQ((const char*)item, "extern");
}

// An "HKLM" head puts the value under HKEY_LOCAL_MACHINE at the same relative key as an HKCU item,
// and writes nothing under HKEY_CURRENT_USER.
TEST_F(ProfileItemTest, MachineWideItem)
{
    CQvProfileString item("HKLM\\Global\\Wert", NULL, 1);
    item = "maschine";
    EXPECT_EQ(Reg::Text(HKEY_LOCAL_MACHINE, m_base + "\\Global", "Wert"), "maschine");
    EXPECT_FALSE(Reg::Exists(HKEY_CURRENT_USER, m_base + "\\Global", "Wert"));
}

// The expected results show that reading accepts "ja", "Wahr", "ok", "1" and "TRUE" as true, but
// not "yes". Writing always stores "True" or "False". Each loop pass sees the new text because the
// auto flag reads on every access.
TEST_F(ProfileItemTest, BoolTexts)
{
    struct { const char* stored; int value; } cases[] = {
        { "ja", TRUE }, { "Wahr", TRUE }, { "ok", TRUE }, { "1", TRUE }, { "TRUE", TRUE }, { "yes", FALSE },
        { "0", FALSE }, { "", FALSE }, { "nein", FALSE },
    };
    CQvProfileBool item("HKCU\\Schalter\\An", 0, 1);
    for (auto& c : cases) {
        Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Schalter", "An", c.stored);
        EXPECT_EQ((int)item, c.value) << c.stored;
    }
    item = 1;
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, m_base + "\\Schalter", "An"), "True");
    item = 0;
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, m_base + "\\Schalter", "An"), "False");
}

// A float is written with six decimals, so 2.25 becomes "2.250000", and it reads back exactly.
TEST_F(ProfileItemTest, FloatText)
{
    CQvProfileFloat item("HKCU\\Zahlen\\Faktor", 1.5, 1);
    EXPECT_DOUBLE_EQ((double)item, 1.5);
    item = 2.25;
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, m_base + "\\Zahlen", "Faktor"), "2.250000");
    EXPECT_DOUBLE_EQ((double)item, 2.25);
}

// Word arrays are stored as decimal numbers joined by ';'. An empty field, as in "5;;7", reads as
// 0. An empty array writes empty text, and empty text reads back as no elements rather than as one
// 0.
TEST_F(ProfileItemTest, WordArrayText)
{
    CWordArray defaults;
    defaults.Add(1);
    defaults.Add(2);
    defaults.Add(300);
    CQvProfileWordArray item("HKCU\\Listen\\Spalten", &defaults, 1);
    CWordArray read;
    item.GetWordArray(&read);
    EXPECT_EQ(Words(read), (std::vector<WORD>{ 1, 2, 300 }));
    item.SetWordArray(&read);
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, m_base + "\\Listen", "Spalten"), "1;2;300");
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Listen", "Spalten", "5;;7");
    item.GetWordArray(&read);
    EXPECT_EQ(Words(read), (std::vector<WORD>{ 5, 0, 7 }));
    CWordArray empty;
    item.SetWordArray(&empty);
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, m_base + "\\Listen", "Spalten"), "");
    item.GetWordArray(&read);
    EXPECT_TRUE(Words(read).empty());
}

// Exists reports 0 when there is no value, and also when the stored text equals the marker
// "~~~~INVALID_VALUE~~~~". Empty stored text counts as present. Exists does not load the stored
// text into the item.
TEST_F(ProfileItemTest, ExistsOnlyForStoredValues)
{
    CQvProfileString item("HKCU\\Da\\Wert", "vorgabe", 0);
    EXPECT_EQ(item.Exists(), 0);
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Da", "Wert", "~~~~INVALID_VALUE~~~~");
    EXPECT_EQ(item.Exists(), 0);
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Da", "Wert", "");
    EXPECT_EQ(item.Exists(), 1);
    item = "aktuell";
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Da", "Wert", "x");
    EXPECT_EQ(item.Exists(), 1);
    EXPECT_STREQ((const char*)item, "aktuell") << "Exists keeps the current text";
}

// A 1004-character value is written by one item and read by a second, fresh one. This checks that
// the registry read returns the whole text, ending "ende" included.
TEST_F(ProfileItemTest, LongRegistryTextReadsBack)
{
    std::string longText(1000, 'L');
    longText += "ende";
    CQvProfileString writer("HKCU\\Lang\\Text", NULL, 1);
    writer = longText.c_str();
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, m_base + "\\Lang", "Text"), longText);
    CQvProfileString reader("HKCU\\Lang\\Text", "vorgabe", 0);
    EXPECT_EQ(reader.Load(), 1);
    EXPECT_EQ(std::string((const char*)reader), longText);
}

// A REG_BINARY value read through a string item yields its raw bytes as the text.
TEST_F(ProfileItemTest, ValueOfOtherTypeReadsAsRawText)
{
    Reg::WriteBytes(HKEY_CURRENT_USER, m_base + "\\Roh", "Bytes", "abc", 3, REG_BINARY);
    CQvProfileString item("HKCU\\Roh\\Bytes", "vorgabe", 1);
    EXPECT_STREQ((const char*)item, "abc");
}

// With an unknown head the path becomes "\\A\\B". Save, Load and Delete all return 0, and no key
// "A" may appear below m_base in either hive.
TEST_F(ProfileItemTest, UnknownHeadNeverTouchesAStore)
{
    CQvProfileString item("XYZ\\A\\B", "d", 1);
    item = "wert";
    EXPECT_EQ(item.Save(), 0);
    EXPECT_EQ(item.Load(), 0);
    EXPECT_EQ(item.Delete(0), 0);
    HKEY key;
    EXPECT_NE(::RegOpenKeyExA(HKEY_CURRENT_USER, (m_base + "\\A").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_NE(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, (m_base + "\\A").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
}

// SetFullPath(1) makes the path after the head count from the hive root instead of from
// Software\\Quorvel\\<name>. The key is named by process id, and the test deletes it itself
// because TearDown clears only m_base.
TEST_F(ProfileItemTest, FullPathAddressesKeyBelowTheRoot)
{
    std::string other = "Software\\QvTestOther_" + std::to_string(::GetCurrentProcessId());
    CQvProfileString item(("HKCU\\" + other + "\\Key\\Value").c_str(), NULL, 0);
    item.SetFullPath(1);
    item = "voll";
    EXPECT_EQ(item.Save(), 1);
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, other + "\\Key", "Value"), "voll");
    Reg::DeleteTree(HKEY_CURRENT_USER, other);
}

// Delete(0) removes the value named by the last component and returns nonzero, then 0 once it is
// gone. Delete(1) removes the last component as a subkey, together with the values inside it.
TEST_F(ProfileItemTest, DeleteValueOrSubkey)
{
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Del", "Wert", "x");
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Del\\Unter", "Innen", "y");
    CQvProfileItem value("HKCU\\Del\\Wert", 0);
    EXPECT_NE(value.Delete(0), 0);
    EXPECT_FALSE(Reg::Exists(HKEY_CURRENT_USER, m_base + "\\Del", "Wert"));
    EXPECT_EQ(value.Delete(0), 0) << "nothing left to delete";
    CQvProfileItem subkey("HKCU\\Del\\Unter", 0);
    EXPECT_NE(subkey.Delete(1), 0);
    EXPECT_FALSE(Reg::Exists(HKEY_CURRENT_USER, m_base + "\\Del\\Unter", "Innen"));
}

// Here the profile's base name is an INI file path. "INI\\Sektion\\Tiefer\\Schluessel" maps to
// section "Sektion" and key "Schluessel", so the middle component "Tiefer" does not appear in the
// file. Load returns 1 on a missing file because the default is not empty.
TEST_F(ProfileItemTest, IniItemsUseBaseNameAsFile)
{
    TempDir dir;
    std::string ini = dir.File("profil.ini");
    CQvProfile profile(ini.c_str());
    CQvProfileStrBase* item = static_cast<CQvProfileStrBase*>(
        profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), "INI\\Sektion\\Tiefer\\Schluessel", "vorgabe", 0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Load(), 1) << "a non-empty default counts as read";
    EXPECT_STREQ((const char*)*item, "vorgabe");
    *item = "inhalt";
    EXPECT_NE(item->Save(), 0);
    EXPECT_EQ(IniText(ini, "Sektion", "Schluessel"), "inhalt");
    EXPECT_EQ(item->Exists(), 1);
    EXPECT_NE(item->Delete(0), 0);
    EXPECT_EQ(IniText(ini, "Sektion", "Schluessel"), "<missing>");
    EXPECT_EQ(item->Exists(), 0);
    ::WritePrivateProfileStringA("Sektion", "Schluessel", std::string(300, 'i').c_str(), ini.c_str());
    EXPECT_EQ(item->Load(), 1);
    EXPECT_EQ(std::string((const char*)*item), std::string(300, 'i')) << "INI texts are read whole";
}

// The 100-byte value "Lang" in the same key means a block sized to the key's longest value would
// be 100 bytes and fail the size check. The source is freed before Save, so the item must hold its
// own copy. The embedded zero must survive as REG_BINARY.
TEST_F(ProfileItemTest, BinaryBlockStoredAndReadSizedToTheValue)
{
    Reg::WriteBytes(HKEY_CURRENT_USER, m_base + "\\Bin", "Lang", std::string(100, 'x').data(), 100);
    CQvProfileBin writer("HKCU\\Bin\\Block", NULL, 0);
    HGLOBAL source = Block(std::string("\x01\x00\x02", 3));
    writer = source;
    ::GlobalFree(source);
    EXPECT_EQ(writer.Save(), 1);
    std::string stored;
    DWORD type = 0;
    ASSERT_TRUE(Reg::Read(HKEY_CURRENT_USER, m_base + "\\Bin", "Block", &stored, &type));
    EXPECT_EQ(type, (DWORD)REG_BINARY);
    EXPECT_EQ(stored, std::string("\x01\x00\x02", 3));

    CQvProfileBin reader("HKCU\\Bin\\Block", NULL, 0);
    EXPECT_EQ(reader.Load(), 1);
    EXPECT_EQ(reader.GetDataSize(), 3u) << "the block has the size of the value, not of the key's longest value";
    // The test frees the block it gets from this conversion, so it treats that block as its own.
    void* copy = reader;
    EXPECT_EQ(BlockBytes(copy), std::string("\x01\x00\x02", 3));
    ::GlobalFree((HGLOBAL)copy);
}

// The default block is freed right after construction, yet Load still falls back to its bytes.
// With no default, Load, GetDataSize and Save all yield 0. A binary item on an INI path does not
// load.
TEST_F(ProfileItemTest, BinaryBlockFallsBackToDefault)
{
    HGLOBAL def = Block("std");
    CQvProfileBin item("HKCU\\Bin\\Fehlt", def, 0);
    ::GlobalFree(def);
    EXPECT_EQ(item.Load(), 1);
    void* data = NULL;
    EXPECT_EQ(item.GetData(data), 1);
    EXPECT_EQ(BlockBytes(data), "std");
    ::GlobalFree((HGLOBAL)data);
    CQvProfileBin none("HKCU\\Bin\\Fehlt", NULL, 0);
    EXPECT_EQ(none.Load(), 0);
    EXPECT_EQ(none.GetDataSize(), 0u);
    EXPECT_EQ(none.Save(), 0) << "nothing to save without a block";
    CQvProfileBin ini("INI\\S\\K", NULL, 0);
    EXPECT_EQ(ini.Load(), 0);
}

// A NULL source returns 0 and leaves target NULL. A NULL target gets a new block. An existing
// target is reused and resized to the source's length: the 5-byte "12345" becomes the 2-byte "ab".
TEST(ProfileBin, CopyMemObject)
{
    void* target = NULL;
    EXPECT_EQ(CQvProfileBin::CopyMemObject(target, NULL), 0);
    EXPECT_EQ(target, nullptr);
    HGLOBAL source = Block("12345");
    EXPECT_EQ(CQvProfileBin::CopyMemObject(target, source), 1);
    EXPECT_EQ(BlockBytes(target), "12345");
    HGLOBAL shorter = Block("ab");
    EXPECT_EQ(CQvProfileBin::CopyMemObject(target, shorter), 1);
    EXPECT_EQ(BlockBytes(target), "ab") << "an existing block is resized";
    ::GlobalFree(source);
    ::GlobalFree(shorter);
    ::GlobalFree((HGLOBAL)target);
}

// CreateProfileItem builds an item of the given runtime class from its default text, so "100"
// becomes the int 100. GetProfileItem matches exact paths only. Load returns 0 while nothing is
// stored, yet the items keep their defaults. SetLocation("HKLM") sends HKCU-headed items to
// HKEY_LOCAL_MACHINE. A NULL class or a class that is not an item yields nullptr.
TEST_F(ProfileItemTest, ProfileGroupsItemsUnderItsBaseName)
{
    std::string base = m_name + "_Gruppe";
    CQvProfile profile(base.c_str());
    EXPECT_STREQ(profile.GetBaseName(), base.c_str());
    CQvProfileItem* zoom = profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileInt), "HKCU\\Ansicht\\Zoom", "100", 0);
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->IsKindOf(RUNTIME_CLASS(CQvProfileInt)));
    EXPECT_EQ(profile.GetProfileItem("HKCU\\Ansicht\\Zoom"), zoom);
    EXPECT_EQ(profile.GetProfileItem("HKCU\\Ansicht\\Fehlt"), nullptr);
    EXPECT_EQ(profile.Load(), 0) << "nothing stored yet";
    EXPECT_EQ((long)*static_cast<CQvProfileInt*>(zoom), 100);
    EXPECT_EQ(profile.Save(), 1);
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, "Software\\Quorvel\\" + base + "\\Ansicht", "Zoom"), "100");
    EXPECT_EQ(profile.Load(), 1);
    profile.SetLocation("HKLM");
    EXPECT_EQ(profile.Save(), 1);
    EXPECT_EQ(Reg::Text(HKEY_LOCAL_MACHINE, "Software\\Quorvel\\" + base + "\\Ansicht", "Zoom"), "100");
    EXPECT_EQ(profile.CreateProfileItem(NULL, "HKCU\\x", NULL, 0), nullptr);
    EXPECT_EQ(profile.CreateProfileItem(RUNTIME_CLASS(CWordArray), "HKCU\\x", NULL, 0), nullptr);
    Reg::DeleteTree(HKEY_CURRENT_USER, "Software\\Quorvel\\" + base);
    Reg::DeleteTree(HKEY_LOCAL_MACHINE, "Software\\Quorvel\\" + base);
}

// The prefix is a plain, case-sensitive string prefix, not a component boundary. "HKCU\\Menu1" and
// "HKCU\\Menu\\x" match "HKCU\\Menu", but "HKCU\\menu2" and the HKLM item do not.
// RemoveProfileItem returns 1 for a present path and 0 after it is removed.
TEST(ProfileWalk, PrefixSelectsItemsWithCase)
{
    CQvProfile profile("Walk");
    profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), "HKCU\\Menu1", NULL, 0);
    profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), "HKCU\\Menu\\x", NULL, 0);
    profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), "HKCU\\menu2", NULL, 0);
    profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), "HKLM\\Menu3", NULL, 0);
    std::set<std::string> found;
    POSITION pos;
    for (CQvProfileItem* item = profile.GetFirstProfileItem(pos, "HKCU\\Menu"); item != NULL;
         item = profile.GetNextProfileItem(pos, "HKCU\\Menu"))
        found.insert((const char*)item->GetPath());
    EXPECT_EQ(found, (std::set<std::string>{ "HKCU\\Menu1", "HKCU\\Menu\\x" }));
    EXPECT_EQ(profile.RemoveProfileItem("HKCU\\menu2"), 1);
    EXPECT_EQ(profile.RemoveProfileItem("HKCU\\menu2"), 0);
}

// ReadProfileLevel makes one item for each value and one for each subkey of the key, and returns
// 1. It returns 0 for a missing key or an unknown head. Load reports 0 because the item "Unter"
// finds no value of that name, while the other items are still loaded.
TEST_F(ProfileItemTest, ReadProfileLevelMakesOneItemPerValueAndSubkey)
{
    std::string base = m_name + "_Ebene";
    std::string key = "Software\\Quorvel\\" + base + "\\Menue";
    Reg::WriteText(HKEY_CURRENT_USER, key, "Eins", "1");
    Reg::WriteText(HKEY_CURRENT_USER, key, "Zwei", "2");
    Reg::WriteText(HKEY_CURRENT_USER, key + "\\Unter", "Drei", "3");
    CQvProfile profile(base.c_str());
    EXPECT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CQvProfileString), "HKCU\\Menue"), 1);
    std::set<std::string> found;
    POSITION pos;
    for (CQvProfileItem* item = profile.GetFirstProfileItem(pos, ""); item; item = profile.GetNextProfileItem(pos, ""))
        found.insert((const char*)item->GetPath());
    EXPECT_EQ(found, (std::set<std::string>{ "HKCU\\Menue\\Eins", "HKCU\\Menue\\Zwei", "HKCU\\Menue\\Unter" }));
    EXPECT_EQ(profile.Load(), 0) << "the subkey has no value of its name";
    EXPECT_STREQ((const char*)*static_cast<CQvProfileStrBase*>(profile.GetProfileItem("HKCU\\Menue\\Zwei")), "2");
    EXPECT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CQvProfileString), "HKCU\\Fehlt"), 0);
    EXPECT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CQvProfileString), "ABC\\Menue"), 0);
    Reg::DeleteTree(HKEY_CURRENT_USER, "Software\\Quorvel\\" + base);
}

// A bare "INI" path enumerates every section and key of the file. "INI\\Zweite" limits the items
// to that one section.
TEST(ProfileIni, ReadIniSectionsAndKeys)
{
    TempDir dir;
    std::string ini = dir.File("liste.ini");
    ::WritePrivateProfileStringA("Erste", "a", "1", ini.c_str());
    ::WritePrivateProfileStringA("Erste", "b", "2", ini.c_str());
    ::WritePrivateProfileStringA("Zweite", "c", "3", ini.c_str());
    CQvProfile all(ini.c_str());
    EXPECT_EQ(all.ReadProfileLevel(RUNTIME_CLASS(CQvProfileString), "INI"), 1);
    std::set<std::string> found;
    POSITION pos;
    for (CQvProfileItem* item = all.GetFirstProfileItem(pos, "INI"); item; item = all.GetNextProfileItem(pos, "INI"))
        found.insert((const char*)item->GetPath());
    EXPECT_EQ(found, (std::set<std::string>{ "INI\\Erste\\a", "INI\\Erste\\b", "INI\\Zweite\\c" }));
    EXPECT_EQ(all.Load(), 1);
    CQvProfile one(ini.c_str());
    EXPECT_EQ(one.ReadProfileLevel(RUNTIME_CLASS(CQvProfileString), "INI\\Zweite"), 1);
    EXPECT_NE(one.GetProfileItem("INI\\Zweite\\c"), nullptr);
    EXPECT_EQ(one.GetProfileItem("INI\\Erste\\a"), nullptr);
}

// Each subkey below HKLM Software\\Quorvel\\Installiert becomes one entry. Its name goes to
// m_strKey, and its Exe, Name and LDC values go to the fields of the same names, while absent
// values read as empty. The loop is capped at 1000 so that a walk that never ends still stops the
// test.
TEST(ProfileExplorer, ListsInstalledPrograms)
{
    std::string program = "QvTestProgramm_" + std::to_string(::GetCurrentProcessId());
    std::string key = "Software\\Quorvel\\Installiert\\" + program;
    Reg::WriteText(HKEY_LOCAL_MACHINE, key, "Exe", "C:\\prog\\fibu.exe");
    Reg::WriteText(HKEY_LOCAL_MACHINE, key, "Name", "Finanzbuchhaltung");
    Reg::WriteText(HKEY_LOCAL_MACHINE, key, "LDC", "7");
    CQvProfileExplorer explorer;
    CQvProfileAppInfo info, mine;
    int seen = 0;
    for (int ok = explorer.GetFirstQvApp(&info); ok; ok = explorer.GetNextQvApp(&info)) {
        if (info.m_strKey == program.c_str())
            mine = info;
        ASSERT_LT(++seen, 1000);
    }
    Reg::DeleteTree(HKEY_LOCAL_MACHINE, key);
    EXPECT_STREQ(mine.m_strKey, program.c_str());
    EXPECT_STREQ(mine.m_strExe, "C:\\prog\\fibu.exe");
    EXPECT_STREQ(mine.m_strName, "Finanzbuchhaltung");
    EXPECT_STREQ(mine.m_strLDC, "7");
    EXPECT_STREQ(mine.m_strConfig, "");
    EXPECT_STREQ(mine.m_strSysinfo, "");
    CQvProfileAppInfo copy(mine);
    EXPECT_STREQ(copy.m_strName, "Finanzbuchhaltung");
}
