// The settings profile driven at random against a map of what was saved. Settings of random
// sections and entries, with names and values at the edges of what the stores hold (among them
// names and values an INI file cannot hold), are saved into the framework's INI profile and the
// user's and the machine's registry tree: through the application base's calls with a store, the
// framework's calls (as the hosts make them, through the application object) and a profile's
// gathered save; the framework's calls also remove settings. After every step every saved setting
// reads back through every call that can read it: the application base's text and number calls,
// the framework's, a profile's load, and the system's own reading of the file or of the registry
// value's type and bytes. A save the store cannot hold is refused with its reason, and a refused
// single save leaves the INI file byte for byte. Names hold no "\", which the two families place
// differently by design (an entry's leading part becomes a key for the calls with a store). The
// seed is printed on failure (QV_MODEL_SEED repeats a run); the run ends after its steps
// (QV_MODEL_STEPS, 30) or its time (QV_MODEL_SECONDS, 8). tools/profile-model-seeds.sh runs it
// over many seeds.
#include "ModelRun.h"

#include "FoundationHost.h"
#include "TempDir.h"
#include "foundation/profile/QvProfile.h"

#include <climits>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace {

enum Store { kIni, kUser, kMachine };
const char* const kHeads[] = { "INI", "HKCU", "HKLM" };

// How a setting was saved: as text; as a number kept as its text (the calls with a store, the
// profile, and every call in an INI file); as a number the framework keeps as a REG_DWORD.
enum Form { kText, kNumberText, kNumberDword };

struct Saved {
    std::string section;
    std::string entry;
    Form form;
    std::string text;
    int number;
};

typedef std::tuple<Store, std::string, std::string> Place;

// INI files and the registry compare names without regard to case; two names drawn here that
// differ only in case differ in ASCII letters.
std::string Folded(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
    }
    return text;
}

// A name or value fit to be shown: control characters escaped, long ones cut.
std::string Shown(const std::string& text)
{
    std::string shown = "'";
    for (unsigned char c : text.substr(0, 24)) {
        char escaped[8];
        snprintf(escaped, sizeof(escaped), c < 32 ? "\\x%02x" : "%c", c);
        shown += escaped;
    }
    if (text.size() > 24)
        shown += "...(" + std::to_string(text.size()) + ")";
    return shown + "'";
}

const int kIniLongest = 32766;

// Characters the system's INI reader strips around names and values (measured under Wine).
bool IsIniBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

// Whether the system's INI reader gives the name back under itself (measured under Wine): not
// empty or longer than it keeps, no line end or "=", no blank at either end, no key starting
// with "[".
bool IniHolds(const std::string& name, bool key)
{
    return !name.empty() && name.size() <= (size_t)kIniLongest && name.find_first_of("\r\n=") == std::string::npos &&
           !IsIniBlank(name.front()) && !IsIniBlank(name.back()) && !(key && name[0] == '[');
}

// The length of a value as the INI file keeps it: quoted where blanks or quotes at its ends
// would be lost.
size_t IniLength(const std::string& value)
{
    bool quoted = !value.empty() && (IsIniBlank(value.front()) || IsIniBlank(value.back()) ||
                                     (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') &&
                                      value.back() == value[0]));
    return value.size() + (quoted ? 2 : 0);
}

// The reason an INI save of the value (none: a removal) is refused with, or 0.
DWORD IniRefusal(const std::string& section, const std::string& entry, const std::string* value)
{
    if (!IniHolds(section, false) || !IniHolds(entry, true))
        return ERROR_INVALID_NAME;
    if (value == nullptr)
        return 0;
    if (value->find_first_of("\r\n") != std::string::npos)
        return ERROR_INVALID_DATA;
    return IniLength(*value) > (size_t)kIniLongest ? ERROR_BAD_LENGTH : 0;
}

// Names at the edges: odd characters the stores hold, names an INI file cannot hold, and long
// names (a registry key name holds at most 255 characters, a value name 16,383).
const std::vector<std::string> kSections = {
    "Optionen", "OPTIONEN", "Konten", ";x", "#x", "[x]", "x]y", "a[b]", "Sch\xFCssel", "Stra\xDF" "e \x80",
    "mit  zwei", " Konten", "Konten ", "\tKonten", "Konten\x1a", "Nach=bar", "", std::string(255, 's'),
};
const std::vector<std::string> kEntries = {
    "Zoom", "ZOOM", "zoom", "Name", ";x", "#x", "a[b]", "x]y", "[x", "[x]", "[Privat] Girokonto", " Name", "Name ",
    "\tTab", "Ende\x1a", "E=1", "Zwei\nZeilen", "", "Sch\xFCssel", "\x80 Euro", std::string(300, 'k'),
    std::string(kIniLongest, 'K'), std::string(kIniLongest + 1, 'L'),
};
// Values at the edges: blanks and quotes at the ends, INI syntax, umlauts and the euro sign, a
// tab, 0x1A, numbers saved as text, line ends, and the longest values an INI file holds and the
// first it cannot.
const std::vector<std::string> kValues = {
    "", " ", "  vorne", "hinten  ", "\"zitiert\"", "'einfach'", "\"", "a;b", "x=y", "[x]", "Gr\xFC\xDF" "e \x80",
    "\tTab\t", "\x1a" "Ende", "120", "-7", "0", "2147483647", "zwei\r\nZeilen", "Ende\n",
    std::string(kIniLongest, 'w'),
    " " + std::string(kIniLongest - 2, 'w'), " " + std::string(kIniLongest - 1, 'w'),
    std::string(kIniLongest + 1, 'w'),
};
const std::vector<int> kNumbers = { 0, -1, 1, 5, 120, INT_MAX, INT_MIN };

bool FitsTheRegistry(const std::string& section, const std::string& entry)
{
    return section.size() <= 255 && entry.size() <= 16383;
}

class ProfileModel : public OwnProfileTest {
protected:
    ProfileModel() : OwnProfileTest("host.ini") {}

    template <class T>
    const T& Any(const std::vector<T>& from)
    {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    }
    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }

    // A short random name or value of characters the stores treat specially.
    std::string RandomText(size_t longest)
    {
        static const char kAlphabet[] = "abcXYZ09 ;#[]=\"'\t\x1a\xE4\x80";
        std::string text(std::uniform_int_distribution<size_t>(0, longest)(random), ' ');
        for (char& c : text)
            c = kAlphabet[std::uniform_int_distribution<size_t>(0, sizeof(kAlphabet) - 2)(random)];
        return text;
    }

    // The run's names: a few from the edges and a few drawn at random, so that saves meet.
    void DrawNames()
    {
        for (int i = 0; i < 3; i++)
            m_sections.push_back(Chance(75) ? Any(kSections) : RandomText(8));
        for (int i = 0; i < 5; i++)
            m_entries.push_back(Chance(75) ? Any(kEntries) : RandomText(8));
        m_sections.push_back("Optionen");
        m_entries.push_back("Zoom");
    }
    std::string Value()
    {
        return Chance(50) ? Any(kValues) : RandomText(12);
    }
    int Number()
    {
        return Chance(60) ? Any(kNumbers) : std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(random);
    }
    // A section and an entry of the run that the store can be asked for.
    void Names(Store store, std::string& section, std::string& entry)
    {
        do {
            section = Any(m_sections);
            entry = Any(m_entries);
        } while (store != kIni && !FitsTheRegistry(section, entry));
    }

    // Routes the application's profile to the store: the framework's INI file, or the registry
    // below "Software\Quorvel\<name>" for both families, with the default tree drawn anew now and
    // then.
    void Reach(Store store)
    {
        if (store == kIni) {
            if (!m_iniMode)
                theApp.UseIniProfile(m_ini);
            m_iniMode = true;
            return;
        }
        if (m_iniMode || Chance(10)) {
            m_defaultLocation = Chance(50) ? QV_STORE_MACHINE : QV_STORE_USER;
            theApp.SetProfileName("Quorvel", m_name.c_str(), m_defaultLocation);
        }
        m_iniMode = false;
    }
    // The store argument of the calls with a store: the tree itself or the application's default.
    int Selector(Store store)
    {
        int tree = store == kMachine ? QV_STORE_MACHINE : QV_STORE_USER;
        if (store == kIni)
            return Chance(50) ? QV_STORE_DEFAULT : (Chance(50) ? QV_STORE_USER : QV_STORE_MACHINE);
        return tree == m_defaultLocation && Chance(50) ? QV_STORE_DEFAULT : tree;
    }

    std::string IniBytes()
    {
        std::ifstream in(m_ini, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static Place PlaceOf(Store store, const std::string& section, const std::string& entry)
    {
        return Place(store, Folded(section), Folded(entry));
    }

    // Checks one save's answer against what the store holds: a refusal with its reason and the
    // INI file as it was, or success. True when the save was to be taken.
    bool Answered(Store store, const std::string& section, const std::string& entry, const std::string* value,
                  int result, DWORD error, const std::string& before)
    {
        DWORD refusal = store == kIni ? IniRefusal(section, entry, value) : 0;
        if (refusal != 0) {
            EXPECT_EQ(result, 0) << m_step.str();
            EXPECT_EQ(error, refusal) << m_step.str();
            EXPECT_EQ(IniBytes(), before) << m_step.str() << ": a refused save leaves the file";
            return false;
        }
        EXPECT_NE(result, 0) << m_step.str() << ", error " << error;
        return true;
    }
    // A text that is a number as the number calls write it reads back through them too.
    void Keep(Store store, const std::string& section, const std::string& entry, Form form, const std::string& text,
              int number)
    {
        if (form == kText && IsNumberText(text)) {
            form = kNumberText;
            number = std::stoi(text);
        }
        m_saved[PlaceOf(store, section, entry)] = Saved{ section, entry, form, text, number };
    }
    static bool IsNumberText(const std::string& text)
    {
        long long number = std::strtoll(text.c_str(), nullptr, 10);
        return number >= INT_MIN && number <= INT_MAX && std::to_string(number) == text;
    }

    // The application base's calls with a store: a text, or a number as an int or a long.
    void BaseSaves(Store store, bool number)
    {
        std::string section, entry;
        Names(store, section, entry);
        Reach(store);
        int selector = Selector(store);
        int n = Number();
        std::string value = number ? std::to_string(n) : Value();
        bool asLong = Chance(50);
        m_step << "application base (store " << selector << ") saves in " << kHeads[store] << " [" << Shown(section)
               << "] " << Shown(entry) << " = " << (number ? (asLong ? "long " : "int ") : "text ") << Shown(value);
        std::string before = IniBytes();
        ::SetLastError(0);
        int result = !number ? theApp.WriteProfileStringA(section.c_str(), entry.c_str(), value.c_str(), selector)
                     : asLong ? theApp.WriteProfileLong(section.c_str(), entry.c_str(), n, selector)
                              : theApp.WriteProfileInt(section.c_str(), entry.c_str(), n, selector);
        DWORD error = ::GetLastError();
        if (Answered(store, section, entry, &value, result, error, before))
            Keep(store, section, entry, number ? kNumberText : kText, value, n);
    }

    // The framework's calls, through the application object as hosts make them: the INI file or
    // the user's tree.
    void FrameworkSaves(bool number)
    {
        Store store = Chance(50) ? kIni : kUser;
        std::string section, entry;
        Names(store, section, entry);
        Reach(store);
        int n = Number();
        std::string value = number ? std::to_string(n) : Value();
        m_step << "framework saves in " << kHeads[store] << " [" << Shown(section) << "] " << Shown(entry) << " = "
               << (number ? "int " : "text ") << Shown(value);
        CWinApp* app = AfxGetApp();
        std::string before = IniBytes();
        ::SetLastError(0);
        int result = number ? app->WriteProfileInt(section.c_str(), entry.c_str(), n)
                            : app->WriteProfileString(section.c_str(), entry.c_str(), value.c_str());
        DWORD error = ::GetLastError();
        if (Answered(store, section, entry, &value, result, error, before))
            Keep(store, section, entry, !number ? kText : store == kIni ? kNumberText : kNumberDword, value, n);
    }

    // The framework's removal (a null value). In the registry it answers whether there was a
    // value to remove.
    void FrameworkRemoves()
    {
        Store store = Chance(50) ? kIni : kUser;
        std::string section, entry;
        Names(store, section, entry);
        Reach(store);
        Place place = PlaceOf(store, section, entry);
        bool stored = m_saved.count(place) != 0;
        m_step << "framework removes in " << kHeads[store] << " [" << Shown(section) << "] " << Shown(entry)
               << (stored ? "" : " (not stored)");
        std::string before = IniBytes();
        ::SetLastError(0);
        int result = AfxGetApp()->WriteProfileString(section.c_str(), entry.c_str(), NULL);
        DWORD error = ::GetLastError();
        if (store != kIni) {
            EXPECT_EQ(result != 0, stored) << m_step.str();
        } else if (!Answered(store, section, entry, nullptr, result, error, before)) {
            return;
        }
        m_saved.erase(place);
        m_removed.emplace_back(store, Saved{ section, entry, kText, "", 0 });
    }

    // A profile of a few text and number items saved together: INI items, or items of both
    // registry trees. A refused item leaves the others saved; the save answers the reason of one
    // refused.
    void ProfileSaves()
    {
        bool ini = Chance(40);
        Reach(ini ? kIni : kUser);
        CQvProfile profile;
        struct Planned {
            Store store;
            std::string section, entry;
            Form form;
            std::string text;
            int number;
        };
        std::vector<Planned> planned;
        std::set<Place> places;
        m_step << "profile saves:";
        for (int i = std::uniform_int_distribution<int>(1, 5)(random); i > 0; i--) {
            Planned item;
            item.store = ini ? kIni : Chance(50) ? kUser : kMachine;
            Names(item.store, item.section, item.entry);
            if (!places.insert(PlaceOf(item.store, item.section, item.entry)).second)
                continue;
            bool number = Chance(40);
            item.number = Number();
            item.form = number ? kNumberText : kText;
            item.text = number ? std::to_string(item.number) : Value();
            std::string path = std::string(kHeads[item.store]) + "\\" + item.section + "\\" + item.entry;
            CQvProfileStrBase* saved = static_cast<CQvProfileStrBase*>(profile.CreateProfileItem(
                number ? RUNTIME_CLASS(CQvProfileInt) : RUNTIME_CLASS(CQvProfileString), path.c_str(), NULL, 0));
            if (number)
                *static_cast<CQvProfileInt*>(saved) = (long)item.number;
            else
                *saved = item.text.c_str();
            m_step << " " << kHeads[item.store] << " [" << Shown(item.section) << "] " << Shown(item.entry) << " = "
                   << Shown(item.text) << ";";
            planned.push_back(item);
        }
        std::string before = IniBytes();
        ::SetLastError(0);
        int result = profile.Save();
        DWORD error = ::GetLastError();
        std::set<DWORD> refusals;
        size_t refused = 0;
        for (const Planned& item : planned) {
            DWORD refusal = item.store == kIni ? IniRefusal(item.section, item.entry, &item.text) : 0;
            if (refusal != 0) {
                refusals.insert(refusal);
                refused++;
            } else {
                Keep(item.store, item.section, item.entry, item.form, item.text, item.number);
            }
        }
        if (refusals.empty()) {
            EXPECT_EQ(result, 1) << m_step.str() << ", error " << error;
            return;
        }
        EXPECT_EQ(result, 0) << m_step.str();
        EXPECT_EQ(refusals.count(error), 1u) << m_step.str() << ": the reason of a refused item, not " << error;
        if (refused == planned.size()) {
            EXPECT_EQ(IniBytes(), before) << m_step.str() << ": nothing to save leaves the file";
        }
    }

    // The registry value's type and bytes, read by the system. The section's key is opened from
    // the profile's (the system's ANSI calls take a path of at most MAX_PATH characters).
    std::string RegistryBytes(Store store, const Saved& saved, DWORD& type)
    {
        type = REG_NONE;
        HKEY profile = NULL, section = NULL;
        if (::RegOpenKeyExA(store == kMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, m_base.c_str(), 0, KEY_READ,
                            &profile) != ERROR_SUCCESS)
            return "<missing>";
        LONG opened = ::RegOpenKeyExA(profile, saved.section.c_str(), 0, KEY_READ, &section);
        ::RegCloseKey(profile);
        if (opened != ERROR_SUCCESS)
            return "<missing>";
        DWORD size = 0;
        std::vector<char> bytes;
        LONG read = ::RegQueryValueExA(section, saved.entry.c_str(), NULL, &type, NULL, &size);
        if (read == ERROR_SUCCESS) {
            bytes.resize(size + 1);
            read = ::RegQueryValueExA(section, saved.entry.c_str(), NULL, &type, (BYTE*)bytes.data(), &size);
        }
        ::RegCloseKey(section);
        return read == ERROR_SUCCESS ? std::string(bytes.data(), size) : "<missing>";
    }
    // The INI value as the system's reader gives it from the file.
    std::string IniValue(const Saved& saved)
    {
        std::vector<char> buffer(1 << 16);
        ::GetPrivateProfileStringA(saved.section.c_str(), saved.entry.c_str(), "<missing>", buffer.data(),
                                   (DWORD)buffer.size(), m_ini.c_str());
        return buffer.data();
    }

    // Every call that can read the setting gives it back; failures are collected in wrong.
    void ReadsBack(Store store, const Saved& saved, std::ostringstream& wrong)
    {
        const char* section = saved.section.c_str();
        const char* entry = saved.entry.c_str();
        std::string where = std::string(kHeads[store]) + " [" + Shown(saved.section) + "] " + Shown(saved.entry);
        auto check = [&](const std::string& call, const std::string& got, const std::string& expected) {
            if (got != expected)
                wrong << "\n  " << where << ": " << call << " gives " << Shown(got) << ", saved " << Shown(expected);
        };
        int selector = Selector(store);
        CWinApp* framework = AfxGetApp();
        check("GetProfileStringA with store " + std::to_string(selector),
              (const char*)theApp.GetProfileStringA(section, entry, "<fehlt>", selector), saved.text);
        if (store != kMachine)
            check("the framework's GetProfileString",
                  (const char*)framework->GetProfileString(section, entry, "<fehlt>"), saved.text);
        if (saved.form != kText) {
            std::string number = std::to_string(saved.number);
            check("GetProfileIntA with store", std::to_string((int)theApp.GetProfileIntA(section, entry, 5, selector)),
                  number);
            check("GetProfileLong", std::to_string(theApp.GetProfileLong(section, entry, 5, selector)), number);
            if (store != kMachine)
                check("the framework's GetProfileInt", std::to_string((int)framework->GetProfileInt(section, entry, 5)),
                      number);
        }
        if (store == kIni) {
            check("the system's INI reader", IniValue(saved), saved.text);
            return;
        }
        DWORD type;
        std::string bytes = RegistryBytes(store, saved, type);
        DWORD expectedType = saved.form == kNumberDword ? REG_DWORD : REG_SZ;
        std::string expected = saved.form == kNumberDword ? std::string((const char*)&saved.number, sizeof(int))
                                                          : saved.text + std::string(1, '\0');
        check("the registry's bytes", bytes, expected);
        check("the registry's type", std::to_string(type), std::to_string(expectedType));
    }

    // A removed setting reads as missing.
    void ReadsAsMissing(Store store, const Saved& removed, std::ostringstream& wrong)
    {
        const char* section = removed.section.c_str();
        const char* entry = removed.entry.c_str();
        std::string where = std::string(kHeads[store]) + " [" + Shown(removed.section) + "] " + Shown(removed.entry);
        CString text = theApp.GetProfileStringA(section, entry, "<fehlt>", QV_STORE_USER);
        CString framework = AfxGetApp()->GetProfileString(section, entry, "<fehlt>");
        DWORD type;
        std::string bytes = store == kIni ? IniValue(removed) : RegistryBytes(store, removed, type);
        if (text != "<fehlt>" || framework != "<fehlt>" || bytes != "<missing>")
            wrong << "\n  " << where << ": removed, reads " << Shown((const char*)text) << ", "
                  << Shown((const char*)framework) << ", stored " << Shown(bytes);
    }

    // A profile of an item per setting of the store, loaded together.
    void ProfileLoads(Store store, std::ostringstream& wrong)
    {
        CQvProfile profile;
        std::vector<std::pair<const Saved*, CQvProfileStrBase*>> items;
        for (const auto& kept : m_saved) {
            if (std::get<0>(kept.first) != store)
                continue;
            const Saved& saved = kept.second;
            std::string path = std::string(kHeads[store]) + "\\" + saved.section + "\\" + saved.entry;
            CRuntimeClass* kind = saved.form == kText ? RUNTIME_CLASS(CQvProfileString) : RUNTIME_CLASS(CQvProfileInt);
            items.emplace_back(&saved, static_cast<CQvProfileStrBase*>(
                                           profile.CreateProfileItem(kind, path.c_str(), "<fehlt>", 0)));
        }
        profile.Load();
        for (const auto& item : items) {
            const Saved& saved = *item.first;
            std::string got = saved.form == kText ? std::string((const char*)*item.second)
                                                  : std::to_string((long)*static_cast<CQvProfileInt*>(item.second));
            std::string expected = saved.form == kText ? saved.text : std::to_string(saved.number);
            if (got != expected)
                wrong << "\n  " << kHeads[store] << " [" << Shown(saved.section) << "] " << Shown(saved.entry)
                      << ": a profile's load gives " << Shown(got) << ", saved " << Shown(expected);
        }
    }

    ::testing::AssertionResult Matches()
    {
        std::ostringstream wrong;
        for (Store store : { kIni, kUser, kMachine }) {
            Reach(store);
            ::WritePrivateProfileStringA(NULL, NULL, NULL, m_ini.c_str());
            for (const auto& kept : m_saved) {
                if (std::get<0>(kept.first) == store)
                    ReadsBack(store, kept.second, wrong);
            }
            for (const auto& removed : m_removed) {
                const Saved& place = removed.second;
                if (removed.first == store && m_saved.count(PlaceOf(store, place.section, place.entry)) == 0)
                    ReadsAsMissing(store, place, wrong);
            }
            ProfileLoads(store, wrong);
        }
        m_removed.clear();
        if (wrong.str().empty())
            return ::testing::AssertionSuccess();
        std::ostringstream steps;
        for (const std::string& step : m_history)
            steps << "\n" << step;
        return ::testing::AssertionFailure() << "after the steps:" << steps.str()
                                             << "\nread back wrong:" << wrong.str();
    }

    std::mt19937 random;
    bool m_iniMode = true;
    int m_defaultLocation = QV_STORE_USER;
    std::vector<std::string> m_sections;
    std::vector<std::string> m_entries;
    std::map<Place, Saved> m_saved;
    // The settings removed in the step, until they are checked.
    std::vector<std::pair<Store, Saved>> m_removed;
    std::ostringstream m_step;
    std::deque<std::string> m_history;
};

} // namespace

TEST_F(ProfileModel, EverySavedSettingReadsBackThroughEveryCallOrTheSaveIsRefusedWithItsReason)
{
    ModelRun run(random, 30, std::chrono::seconds(8));
    DrawNames();
    while (run.Next()) {
        m_step.str("");
        m_step << "step " << run.Step() << ": ";
        switch (std::uniform_int_distribution<int>(0, 6)(random)) {
        case 0: BaseSaves(static_cast<Store>(std::uniform_int_distribution<int>(0, 2)(random)), false); break;
        case 1: BaseSaves(static_cast<Store>(std::uniform_int_distribution<int>(0, 2)(random)), true); break;
        case 2: FrameworkSaves(false); break;
        case 3: FrameworkSaves(true); break;
        case 4: FrameworkRemoves(); break;
        default: ProfileSaves(); break;
        }
        m_history.push_back(m_step.str());
        if (m_history.size() > 12)
            m_history.pop_front();
        ASSERT_TRUE(Matches());
    }
}
