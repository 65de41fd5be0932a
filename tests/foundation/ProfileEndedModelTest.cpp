// The settings profile's saves driven at random against a map of what each profile holds, under
// the conditions files meet, and in a second process ended at random points of its saves.
// Profiles of every shape: an INI file named by its bare name (in the Windows directory), INI
// files named by their full path (one on a small volume of its own, where one can be mounted), a
// profile in the user's registry tree, and lists written with WriteProfileList into the INI
// files. Writers: a profile's save of a few items, the application base's single writes,
// removals, lists. Conditions: TMP and TEMP naming a missing folder or one on a full volume, the
// profile's volume full to a random number of pages, a read-only profile, a profile held open
// without sharing, a folder under the profile's name, another file renamed over the profile. A
// save in a second process is ended at the step it chose (where it waits to be ended) or after a
// random delay from it, or runs to its end. After every step every file holds the settings before
// the save or those after it, whole; every setting saved before reads back; a refused save gave its
// reason and left the file's bytes and attributes; nothing is left beside the profiles or among
// the temporary files once a save of the profile ran after an ended one. The seed is printed on
// failure (QV_MODEL_SEED repeats a run); the run ends after its steps (QV_MODEL_STEPS, 10) or
// its time (QV_MODEL_SECONDS, 20). Each run prints how many saves of each shape were ended, and
// adds the counts to the file QV_MODEL_TALLY names. tools/profile-ended-model-seeds.sh runs it
// over many seeds.
#include "ModelRun.h"

#include "FoundationHost.h"
#include "ProfileEnding.h"
#include "ProfileWriters.h"
#include "SecondProcess.h"
#include "SmallVolume.h"
#include "TemporaryFilesIn.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

namespace ended_model {

enum Shape { kBare, kFull, kSmall, kRegistry, kList, kShapes };
const char* const kShapeNames[] = { "bare name", "full path", "full path on a small volume", "registry", "list" };

enum Condition { kPlain, kNoTemporaryFolder, kTemporaryFilesOnAFullVolume, kFullVolume, kReadOnly, kLocked, kFolder,
                 kConditions };
const char* const kConditionNames[] = { "plain", "TMP and TEMP name a missing folder",
                                        "the temporary files on a full volume", "the profile's volume full",
                                        "read-only", "held open without sharing", "a folder under the name" };

const char* const kSections[] = { "Konten", "Ansicht" };
const char kListSection[] = "Verzeichnisse";
const char kListKey[] = "Liste";
const int kKeys = 8;

typedef std::map<std::pair<std::string, std::string>, std::string> RegistryValues;

struct IniProfile {
    Shape shape;
    // The name the library is given (a bare name or a full path), and the file's full path.
    std::string name;
    std::string path;
    IniSections expected;
};

// The file's bytes as the system's INI writer would write the settings.
std::string IniBytes(const IniSections& sections)
{
    std::string bytes;
    for (const auto& section : sections) {
        bytes += "[" + section.first + "]\r\n";
        for (const auto& key : section.second)
            bytes += key.first + "=" + key.second + "\r\n";
    }
    return bytes;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    ::WritePrivateProfileStringA(NULL, NULL, NULL, path.c_str());
}

// The sections without empty ones, as a file holds them.
IniSections WithoutEmpty(IniSections sections)
{
    for (auto it = sections.begin(); it != sections.end();)
        it = it->second.empty() ? sections.erase(it) : std::next(it);
    return sections;
}

std::string Shown(const IniSections& sections)
{
    std::ostringstream shown;
    for (const auto& section : sections) {
        shown << " [" << section.first << "]";
        for (const auto& key : section.second)
            shown << " " << key.first << "=" << key.second.substr(0, 12) << "(" << key.second.size() << ")";
    }
    return shown.str();
}

// The list entries of the settings replaced by entries.
IniSections WithList(IniSections sections, const std::vector<std::string>& entries)
{
    std::map<std::string, std::string>& list = sections[kListSection];
    list.clear();
    for (size_t n = 1; n <= entries.size(); n++)
        list[kListKey + std::to_string(n)] = entries[n - 1];
    return WithoutEmpty(sections);
}

// The second process "modellsicherung": after the point's arguments, the kind of save
// ("profil", "register" or "liste"), its target (the INI profile's name, or the registry
// profile's base name) and its data: section, key and value of each item, or the list's entries.
// A step after each item saved or before each entry read. 0 when the save succeeded.
int ModelSaver(const std::vector<std::string>& arguments)
{
    SaveAmid amid(arguments);
    const std::vector<std::string>& given = amid.Arguments();
    if (!amid.Ready() || given.size() < 2)
        return -1;
    if (given[0] == "liste") {
        theApp.UseIniProfile(given[1]);
        std::vector<std::string> entries(given.begin() + 2, given.end());
        return WriteListStepping(entries, amid) == (int)entries.size() ? 0 : 1;
    }
    CQvProfile profile(given[1].c_str());
    std::string head = given[0] == "register" ? "HKCU\\" : "INI\\";
    for (size_t i = 2; i + 2 < given.size(); i += 3) {
        ItemWithStepAmid* item =
            new ItemWithStepAmid((head + given[i] + "\\" + given[i + 1]).c_str(), [&amid] { amid.Step(); });
        *static_cast<CQvProfileStrBase*>(item) = given[i + 2].c_str();
        profile.AddProfileItem(item);
    }
    return profile.Save() == 1 ? 0 : 1;
}

const bool s_modelSaverRegistered = RegisterSecondProcess("modellsicherung", ModelSaver);

class ProfileEndedModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_temporary = m_dir.File("temp");
        ASSERT_TRUE(::CreateDirectoryA(m_temporary.c_str(), NULL));
        ASSERT_TRUE(::CreateDirectoryA(m_dir.File("ordner.ini").c_str(), NULL));
        m_temporaryFiles.reset(new TemporaryFilesIn(m_temporary));
        m_volume.reset(new SmallVolume(m_dir.File("klein"), 32));
        m_registryName = UniqueProfileName();
    }
    void TearDown() override
    {
        Reg::DeleteTree(HKEY_CURRENT_USER, "Software\\Quorvel\\" + m_registryName);
        m_volume.reset();
        m_temporaryFiles.reset();
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }

    // A value of random length (up to some hundreds of characters, now and then over a page, at
    // most cap), without blanks at its ends, which the INI reader would strip.
    std::string Value(int cap = 5000)
    {
        static const char kAlphabet[] = "abcdeXYZ0189 -.,";
        int longest = std::min(cap, Chance(20) ? 5000 : Chance(50) ? 400 : 20);
        std::string value(Uniform(0, longest), 'x');
        for (size_t i = 0; i < value.size(); i++)
            value[i] = (i == 0 || i + 1 == value.size()) ? 'v' : kAlphabet[Uniform(0, sizeof(kAlphabet) - 2)];
        return value;
    }
    std::string Section() { return kSections[Uniform(0, 1)]; }
    std::string Key() { return "Wert" + std::to_string(Uniform(1, kKeys)); }
    std::vector<std::string> Entries(int least = 0)
    {
        std::vector<std::string> entries(Uniform(least, 12));
        for (std::string& entry : entries)
            entry = "Eintrag " + std::to_string(Uniform(0, 999)) + std::string(Uniform(0, 200), 'e');
        return entries;
    }
    // Random settings of a profile, with the run's mark, which identifies its scratch copies.
    IniSections Settings()
    {
        IniSections settings;
        settings["Modell"]["Lauf"] = m_mark;
        for (int i = Uniform(0, 8); i > 0; i--)
            settings[Section()][Key()] = Value();
        return WithList(settings, Entries());
    }

    void MakeProfiles()
    {
        m_mark = std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(m_seed);
        IniSections bare = Settings();
        m_windowsProfile.reset(new WindowsDirectoryProfile("qvmodell", IniBytes(bare)));
        m_profiles.push_back(IniProfile{ kBare, m_windowsProfile->Bare(), m_windowsProfile->Full(), bare });
        m_profiles.push_back(IniProfile{ kFull, m_dir.File("fibu.ini"), m_dir.File("fibu.ini"), Settings() });
        std::string small = m_volume->Mounted() ? m_volume->Path() + "\\klein.ini" : m_dir.File("zweit.ini");
        m_profiles.push_back(IniProfile{ kSmall, small, small, Settings() });
        for (size_t i = 1; i < m_profiles.size(); i++)
            WriteFileBytes(m_profiles[i].path, IniBytes(m_profiles[i].expected));
    }

    // ------------------------------------------------------------------ conditions

    // A condition of a save for its scope: the folder of temporary files, the fill of the small
    // volume, the profile's attribute or a handle that holds it.
    class Conditions {
    public:
        Conditions(ProfileEndedModel& model, Condition condition, const IniProfile* profile)
            : m_model(model), m_profile(profile)
        {
            int pagesLeft = model.Uniform(0, 3);
            switch (condition) {
            case kNoTemporaryFolder: m_temporary.reset(new TemporaryFilesIn(model.m_dir.File("fehlt"))); break;
            case kTemporaryFilesOnAFullVolume:
                m_temporary.reset(new TemporaryFilesIn(model.m_volume->Path()));
                model.m_volume->Fill(pagesLeft);
                break;
            case kFullVolume: model.m_volume->Fill(pagesLeft); break;
            case kReadOnly:
                ::SetFileAttributesA(profile->path.c_str(), FILE_ATTRIBUTE_READONLY);
                m_readOnly = true;
                break;
            case kLocked:
                m_held = ::CreateFileA(profile->path.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
                EXPECT_NE(m_held, INVALID_HANDLE_VALUE) << profile->path;
                break;
            default: break;
            }
        }
        ~Conditions()
        {
            if (m_held != INVALID_HANDLE_VALUE)
                ::CloseHandle(m_held);
            if (m_readOnly) {
                EXPECT_NE(::GetFileAttributesA(m_profile->path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u)
                    << "the save took the profile's attribute";
                ::SetFileAttributesA(m_profile->path.c_str(), FILE_ATTRIBUTE_NORMAL);
            }
            m_model.m_volume->Empty();
        }
        Conditions(const Conditions&) = delete;
        Conditions& operator=(const Conditions&) = delete;

    private:
        ProfileEndedModel& m_model;
        const IniProfile* m_profile;
        std::unique_ptr<TemporaryFilesIn> m_temporary;
        HANDLE m_held = INVALID_HANDLE_VALUE;
        bool m_readOnly = false;
    };

    // A condition that applies to the profile.
    Condition DrawCondition(const IniProfile& profile, bool ownSave)
    {
        for (;;) {
            Condition condition = static_cast<Condition>(Uniform(0, ownSave ? kConditions - 1 : kFullVolume));
            bool volumeNeeded = condition == kTemporaryFilesOnAFullVolume || condition == kFullVolume;
            if (volumeNeeded && !m_volume->Mounted())
                continue;
            if (condition == kFullVolume && profile.shape != kSmall)
                continue;
            return condition;
        }
    }

    // The reason a save under the condition is refused with (0: none), and whether it may be
    // refused for a full disk.
    static DWORD Refusal(Condition condition)
    {
        return condition == kReadOnly ? ERROR_ACCESS_DENIED : condition == kLocked ? ERROR_SHARING_VIOLATION : 0;
    }
    static bool MayRunFull(Condition condition, const IniProfile& profile)
    {
        return condition == kFullVolume || (condition == kTemporaryFilesOnAFullVolume && profile.shape == kSmall);
    }

    // ------------------------------------------------------------------ saves of this process

    // What a save of this process came to: whether it was taken whole, and its reason.
    struct Answer {
        bool taken;
        DWORD error;
    };

    // A save of this process: a profile's save of a few items, a single write, a removal or a
    // list, under a random condition (under a folder of the profile's name, a single write).
    void OwnIniSave()
    {
        IniProfile& profile = m_profiles[Uniform(0, (int)m_profiles.size() - 1)];
        Condition condition = DrawCondition(profile, true);
        std::string name = condition == kFolder ? m_dir.File("ordner.ini") : profile.name;
        m_step << "this process saves " << kShapeNames[profile.shape] << " (" << kConditionNames[condition] << "): ";
        IniSections after = profile.expected;
        std::string before = FileBytes(profile.path);
        Answer answer;
        {
            Conditions scope(*this, condition, &profile);
            switch (condition == kFolder ? 1 : Uniform(0, 3)) {
            case 0: answer = SaveItems(name, after); break;
            case 1: answer = WriteOne(name, after); break;
            case 2: answer = RemoveOne(name, after); break;
            default: answer = WriteList(name, after); break;
            }
        }
        if (condition == kFolder) {
            EXPECT_FALSE(answer.taken) << m_step.str();
            EXPECT_NE(answer.error, 0u) << m_step.str();
            EXPECT_NE(::GetFileAttributesA(name.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u) << m_step.str();
            EXPECT_EQ(FileBytes(profile.path), before) << m_step.str();
            return;
        }
        Answered(profile, condition, answer, before, after);
    }

    // Checks a save's answer: taken where no condition refuses it, or refused with its reason
    // and the file's bytes as they were.
    void Answered(IniProfile& profile, Condition condition, const Answer& answer, const std::string& before,
                  const IniSections& after)
    {
        DWORD refusal = Refusal(condition);
        if (answer.taken && refusal == 0) {
            profile.expected = WithoutEmpty(after);
            return;
        }
        m_step << " refused (error " << answer.error << ")";
        if (refusal != 0) {
            EXPECT_EQ(answer.error, refusal) << m_step.str();
        } else if (MayRunFull(condition, profile)) {
            EXPECT_EQ(answer.error, (DWORD)ERROR_DISK_FULL) << m_step.str();
        } else {
            ADD_FAILURE() << m_step.str() << ": a save that nothing stops was refused";
        }
        EXPECT_FALSE(answer.taken) << m_step.str() << ": taken, not refused";
        EXPECT_EQ(FileBytes(profile.path), before) << m_step.str() << ": a refused save changed the file";
    }

    static Answer AnswerOf(bool taken)
    {
        return Answer{ taken, ::GetLastError() };
    }

    Answer SaveItems(const std::string& name, IniSections& after)
    {
        CQvProfile profile(name.c_str());
        m_step << "a profile's save of";
        for (int i = Uniform(1, 5); i > 0; i--) {
            std::string section = Section(), key = Key(), value = Value();
            *ItemOf(profile, section, key) = value.c_str();
            after[section][key] = value;
            m_step << " [" << section << "] " << key << " (" << value.size() << ")";
        }
        return AnswerOf(profile.Save() == 1);
    }
    Answer WriteOne(const std::string& name, IniSections& after)
    {
        std::string section = Section(), key = Key(), value = Value();
        m_step << "the application base writes [" << section << "] " << key << " (" << value.size() << ")";
        theApp.UseIniProfile(name);
        after[section][key] = value;
        return AnswerOf(theApp.WriteProfileStringA(section.c_str(), key.c_str(), value.c_str(), QV_STORE_USER) != 0);
    }
    Answer RemoveOne(const std::string& name, IniSections& after)
    {
        std::string section = Section(), key = Key();
        m_step << "removes [" << section << "] " << key;
        after[section].erase(key);
        WriteResult result = WriteAlone(name, section, key, NULL);
        return Answer{ result.written != 0, result.error };
    }
    Answer WriteList(const std::string& name, IniSections& after)
    {
        std::vector<std::string> entries = Entries();
        m_step << "the application base writes a list of " << entries.size();
        theApp.UseIniProfile(name);
        after = WithList(after, entries);
        SaveAmid none({});
        int written = WriteListStepping(entries, none);
        DWORD error = ::GetLastError();
        return Answer{ written == (int)entries.size() && error == ERROR_SUCCESS, error };
    }

    // A save of the registry profile of this process.
    void OwnRegistrySave()
    {
        CQvProfile profile(m_registryName.c_str());
        m_step << "this process saves the registry profile:";
        RegistryValues after = m_registry;
        for (int i = Uniform(1, 4); i > 0; i--) {
            std::string section = Section(), key = Key(), value = Value(200);
            *static_cast<CQvProfileStrBase*>(profile.CreateProfileItem(
                RUNTIME_CLASS(CQvProfileString), ("HKCU\\" + section + "\\" + key).c_str(), NULL, 0)) = value.c_str();
            after[{ section, key }] = value;
            m_step << " " << section << "\\" << key;
        }
        EXPECT_EQ(profile.Save(), 1) << m_step.str();
        m_registry = after;
    }

    // Another program renames a file of other settings over the profile.
    void ReplaceProfile()
    {
        IniProfile& profile = m_profiles[Uniform(0, (int)m_profiles.size() - 1)];
        m_step << "another program renames a file over " << kShapeNames[profile.shape];
        IniSections settings = Settings();
        std::string renamed = profile.path + ".neu";
        WriteFileBytes(renamed, IniBytes(settings));
        ASSERT_TRUE(::MoveFileExA(renamed.c_str(), profile.path.c_str(), MOVEFILE_REPLACE_EXISTING)) << m_step.str();
        profile.expected = settings;
    }

    // ------------------------------------------------------------------ ended saves

    // A save in a second process, ended at a random point or run to its end: the profile is the
    // one before or after it; a save of this process afterwards clears what the ended one left.
    void EndedSave()
    {
        Shape shape = static_cast<Shape>(Uniform(0, kShapes - 1));
        IniProfile* profile = shape == kRegistry ? nullptr : &m_profiles[shape == kList ? Uniform(0, 2) : shape];
        Condition condition = profile != nullptr ? DrawCondition(*profile, false) : kPlain;
        std::vector<std::string> arguments;
        IniSections after = profile != nullptr ? profile->expected : IniSections();
        RegistryValues registryAfter = m_registry;
        int steps = PlanEndedSave(shape, profile, arguments, after, registryAfter);
        int at = Uniform(1, steps);
        bool waits = Chance(30);
        DWORD delay = waits ? 0 : Chance(10) ? INFINITE : (DWORD)Uniform(0, Chance(50) ? 10 : 150);
        m_step << "a second process saves " << kShapeNames[shape] << " (" << kConditionNames[condition] << ") "
               << steps << " steps, ended " << (waits ? "at step " : "after step ") << at << " + "
               << (delay == INFINITE ? std::string("never") : std::to_string(delay) + " ms");
        Ending ending{};
        {
            Conditions scope(*this, condition, profile);
            ending = EndAmidItsSave("modellsicherung", at, waits, delay, arguments);
            if (profile != nullptr)
                m_volume->Empty();
            m_step << ": exit code " << ending.exitCode;
            ASSERT_TRUE(ending.reached) << m_step.str();
            if (ending.exitCode == Ending::kEndedByTheTest)
                m_ended[shape]++;
            if (shape == kRegistry)
                TakeRegistry(ending, registryAfter);
            else
                TakeIni(*profile, condition, ending, after);
        }
    }

    // The arguments of the second process's save of the shape and what the profile holds after it;
    // the number of steps of the save.
    int PlanEndedSave(Shape shape, const IniProfile* profile, std::vector<std::string>& arguments, IniSections& after,
                      RegistryValues& registryAfter)
    {
        if (shape == kList) {
            std::vector<std::string> entries = Entries(1);
            arguments = { "liste", profile->name };
            arguments.insert(arguments.end(), entries.begin(), entries.end());
            after = WithList(after, entries);
            return (int)entries.size();
        }
        arguments = { shape == kRegistry ? "register" : "profil", shape == kRegistry ? m_registryName : profile->name };
        // An item of a place named before takes the earlier one's place: the save has a step
        // per place.
        std::set<std::pair<std::string, std::string>> places;
        for (int i = Uniform(1, 12); i > 0; i--) {
            std::string section = Section(), key = Key(), value = Value(shape == kRegistry ? 200 : 2000);
            arguments.insert(arguments.end(), { section, key, value });
            places.insert({ section, key });
            if (shape == kRegistry)
                registryAfter[{ section, key }] = value;
            else
                after[section][key] = value;
        }
        return (int)places.size();
    }

    // The INI profile after the ended save: the one before or the one after, whole; the one after
    // where the save succeeded, the one before where it was refused. A save of this process then
    // reaches the file at once and clears what the ended one left.
    void TakeIni(IniProfile& profile, Condition condition, const Ending& ending, const IniSections& after)
    {
        IniSections found = FileSections(profile.path);
        IniSections newer = WithoutEmpty(after);
        bool isOld = found == profile.expected, isNew = found == newer;
        EXPECT_TRUE(isOld || isNew) << m_step.str() << "\n  found:" << Shown(found) << "\n  before:"
                                    << Shown(profile.expected) << "\n  after:" << Shown(newer);
        if (ending.exitCode == 0) {
            EXPECT_TRUE(isNew) << m_step.str() << ": a save that succeeded is not there";
        } else if (ending.exitCode != Ending::kEndedByTheTest) {
            EXPECT_TRUE(isOld && MayRunFull(condition, profile)) << m_step.str() << ": refused";
        }
        if (isNew)
            profile.expected = newer;
        std::string mark = std::to_string(m_steps++);
        WriteResult next = WriteAlone(profile.name, "Modell", "Nachher", mark.c_str());
        EXPECT_EQ(next.written, 1) << m_step.str() << ": the next save, error " << next.error;
        EXPECT_LT(next.took, 10000u) << m_step.str() << ": the next save waited for the ended process";
        profile.expected["Modell"]["Nachher"] = mark;
    }

    // Each registry value after the ended save: the one before or the one after.
    void TakeRegistry(const Ending& ending, const RegistryValues& after)
    {
        for (const auto& value : after) {
            std::string found = RegistryText(value.first);
            auto before = m_registry.find(value.first);
            bool isOld = before != m_registry.end() ? found == before->second : found == "<missing>";
            EXPECT_TRUE(found == value.second || isOld) << m_step.str() << ": " << value.first.first << "\\"
                                                          << value.first.second;
            if (ending.exitCode == 0) {
                EXPECT_EQ(found, value.second) << m_step.str();
            }
            if (found == value.second)
                m_registry[value.first] = value.second;
        }
    }

    std::string RegistryText(const std::pair<std::string, std::string>& place)
    {
        std::string text;
        return Reg::Read(HKEY_CURRENT_USER, "Software\\Quorvel\\" + m_registryName + "\\" + place.first, place.second,
                         &text)
                   ? text.substr(0, text.find('\0'))
                   : "<missing>";
    }

    // ------------------------------------------------------------------ checks after every step

    ::testing::AssertionResult Matches()
    {
        std::ostringstream wrong;
        for (const IniProfile& profile : m_profiles)
            ReadsBack(profile, wrong);
        for (const auto& value : m_registry) {
            std::string found = RegistryText(value.first);
            if (found != value.second)
                wrong << "\n  registry " << value.first.first << "\\" << value.first.second << " reads '"
                      << found.substr(0, 20) << "'";
        }
        NothingLeft(wrong);
        if (wrong.str().empty())
            return ::testing::AssertionSuccess();
        std::ostringstream steps;
        for (const std::string& step : m_history)
            steps << "\n" << step;
        return ::testing::AssertionFailure() << "after the steps:" << steps.str() << "\nwrong:" << wrong.str();
    }

    // The file holds the settings, whole; every key of the model reads back through the
    // application base's reads of the profile, present or missing.
    void ReadsBack(const IniProfile& profile, std::ostringstream& wrong)
    {
        IniSections found = FileSections(profile.path);
        if (found != profile.expected)
            wrong << "\n  " << kShapeNames[profile.shape] << " holds" << Shown(found) << "\n    saved"
                  << Shown(profile.expected);
        std::vector<std::pair<std::string, std::string>> places = { { "Modell", "Lauf" }, { "Modell", "Nachher" } };
        for (const char* section : kSections) {
            for (int k = 1; k <= kKeys; k++)
                places.push_back({ section, "Wert" + std::to_string(k) });
        }
        for (int n = 1; n <= 13; n++)
            places.push_back({ kListSection, kListKey + std::to_string(n) });
        theApp.UseIniProfile(profile.name);
        for (const auto& place : places) {
            auto section = profile.expected.find(place.first);
            std::string expected = "<fehlt>";
            if (section != profile.expected.end() && section->second.count(place.second))
                expected = section->second.at(place.second);
            std::string read = (const char*)theApp.GetProfileStringA(place.first.c_str(), place.second.c_str(),
                                                                      "<fehlt>", QV_STORE_USER);
            if (read != expected)
                wrong << "\n  " << kShapeNames[profile.shape] << " [" << place.first << "] " << place.second
                      << " reads '" << read.substr(0, 20) << "' (" << read.size() << "), saved '"
                      << expected.substr(0, 20) << "' (" << expected.size() << ")";
        }
    }

    // No scratch copy beside a profile or among the temporary files, the missing folder of
    // temporary files still missing.
    void NothingLeft(std::ostringstream& wrong)
    {
        std::vector<std::string> files = { "fibu.ini" };
        if (!m_volume->Mounted())
            files.push_back("zweit.ini");
        std::sort(files.begin(), files.end());
        std::vector<std::string> inDir = FilesIn(m_dir.Path());
        std::sort(inDir.begin(), inDir.end());
        if (inDir != files)
            wrong << "\n  left beside the profiles: " << inDir.size() << " files";
        if (!FilesIn(m_temporary).empty())
            wrong << "\n  left among the temporary files: " << FilesIn(m_temporary)[0];
        if (m_volume->Mounted() && FilesIn(m_volume->Path()) != std::vector<std::string>{ "klein.ini" })
            wrong << "\n  left on the small volume: " << FilesIn(m_volume->Path()).size() << " files";
        if (::GetFileAttributesA(m_dir.File("fehlt").c_str()) != INVALID_FILE_ATTRIBUTES)
            wrong << "\n  the missing folder of temporary files was made";
        char windows[MAX_PATH];
        ::GetWindowsDirectoryA(windows, MAX_PATH);
        for (const std::string& name : FilesIn(windows)) {
            if (name.size() > 6 && name.compare(name.size() - 4, 4, ".tmp") == 0 &&
                FileBytes(std::string(windows) + "\\" + name).find("Lauf=" + m_mark + "\r\n") != std::string::npos)
                wrong << "\n  left in the Windows directory: " << name;
        }
    }

    std::mt19937 random;
    unsigned m_seed = 0;
    TempDir m_dir;
    std::string m_temporary;
    std::unique_ptr<TemporaryFilesIn> m_temporaryFiles;
    std::unique_ptr<SmallVolume> m_volume;
    std::unique_ptr<WindowsDirectoryProfile> m_windowsProfile;
    std::string m_mark;
    std::vector<IniProfile> m_profiles;
    std::string m_registryName;
    RegistryValues m_registry;
    int m_ended[kShapes] = {};
    int m_steps = 0;
    std::ostringstream m_step;
    std::deque<std::string> m_history;
};

TEST_F(ProfileEndedModel, EveryProfileIsTheOldOrTheNewOneWholeWhereverItsSaveEndsAndNothingIsLeft)
{
    ModelRun run(random, 10, std::chrono::seconds(20));
    m_seed = run.Seed();
    MakeProfiles();
    while (run.Next()) {
        m_step.str("");
        m_step << "step " << run.Step() << ": ";
        switch (Uniform(0, 9)) {
        case 0: OwnRegistrySave(); break;
        case 1: ReplaceProfile(); break;
        case 2: case 3: case 4: OwnIniSave(); break;
        default: EndedSave(); break;
        }
        m_history.push_back(m_step.str());
        if (m_history.size() > 12)
            m_history.pop_front();
        ASSERT_TRUE(Matches());
    }
    std::ostringstream tally;
    for (int shape = 0; shape < kShapes; shape++)
        tally << (shape ? " " : "") << m_ended[shape];
    std::cout << "ended saves (bare name, full path, small volume, registry, list): " << tally.str() << "\n";
    if (const char* file = std::getenv("QV_MODEL_TALLY"))
        std::ofstream(file, std::ios::app) << tally.str() << "\n";
}

} // namespace ended_model
