// Probes of WriteProfileList ended amid the call in a second process: the list reaches the
// profile whole or not at all, also where the profile is not there yet.
#include <gtest/gtest.h>

#include "FoundationHost.h"
#include "ProfileEnding.h"
#include "TempDir.h"
#include "TemporaryFilesIn.h"

#include <fstream>
#include <sstream>
#include <string>

namespace list_probe {

// The values of the second processes' saves of the prefix "Neu" (list entries "Liste<n>=Neu <n>"
// of "listenschreiber", accounts "Konto<n>=Neu <n>, ..." of "kontensicherung") that the file at
// path holds under [section] for keys key<n>, read line by line.
int NewEntriesIn(const std::string& path, const std::string& section, const std::string& key)
{
    std::ifstream file(path, std::ios::binary);
    std::string line;
    bool inSection = false;
    int count = 0;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inSection = line == "[" + section + "]";
            continue;
        }
        std::string::size_type equals = line.find('=');
        if (!inSection || equals == std::string::npos || line.compare(0, key.size(), key) != 0)
            continue;
        std::string number = line.substr(key.size(), equals - key.size());
        std::string value = line.substr(equals + 1);
        count += value.compare(0, 4 + number.size(), "Neu " + number) == 0;
    }
    return count;
}


// The application's profile listen.ini is not there yet. A second process writes a list of 120
// entries into it with WriteProfileList and is ended amid the call, where it has taken half of
// the entries. Afterwards the profile holds no list (as before the call) or the whole one, never
// a part: a list box's entries saved in part come back as a shorter list the user never saw.
// (Where the profile is there, the list goes in one change; where it is not, each entry makes a
// change of its own.)
TEST(ProfileListProbe, AListWrittenIntoAProfileNotThereYetIsWholeOrMissingWhereverTheCallEnds)
{
    TempDir dir;
    TempDir temporary;
    TemporaryFilesIn temporaryFiles(temporary.Path());
    const std::string ini = dir.File("listen.ini");
    Ending amid = EndAmidItsSave("listenschreiber", 60, true, 0, { ini, "Neu" });
    ASSERT_TRUE(amid.EndedAmid()) << "exit code " << amid.exitCode;
    int found = NewEntriesIn(ini, "Verzeichnisse", "Liste");
    EXPECT_TRUE(found == 0 || found == 120) << "entries of the new list in the profile: " << found;
}

// The same for a profile's save (CQvProfile::Save of 300 accounts, "INI\\Konten\\Konto<n>") into
// fibu.ini, not there yet, ended where it took half of the accounts: the profile holds none of
// them or all, never a part.
TEST(ProfileListProbe, AProfileSavedIntoAFileNotThereYetIsWholeOrMissingWhereverTheSaveEnds)
{
    TempDir dir;
    TempDir temporary;
    TemporaryFilesIn temporaryFiles(temporary.Path());
    const std::string ini = dir.File("fibu.ini");
    Ending amid = EndAmidItsSave("kontensicherung", 150, true, 0, { ini, "Neu" });
    ASSERT_TRUE(amid.EndedAmid()) << "exit code " << amid.exitCode;
    int found = NewEntriesIn(ini, "Konten", "Konto");
    EXPECT_TRUE(found == 0 || found == 300) << "accounts of the save in the profile: " << found;
}

} // namespace list_probe
