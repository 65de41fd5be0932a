// Probes of the form file and its free text saved together: a save that is refused for the free
// text, and so reported as failed, must not have replaced the form saved before.
#include <gtest/gtest.h>
#include "FormsTestSupport.h"
#include "MessageBoxCatcher.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/forms/ZvText.h"
#include <functional>
#include <memory>

namespace formular_probe {

// A handle of another program on the file while it lives, shared for reading only.
struct Halter {
    explicit Halter(const std::string& pfad)
        : handle(CreateFileA(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL))
    {
    }
    ~Halter()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    HANDLE handle;
};

struct FreitextFall {
    const char* name;
    // Makes the free-text file one that may not be replaced; returns what keeps it so.
    std::function<std::shared_ptr<void>(const std::string&)> sperre;
};

const FreitextFall kFaelle[] = {
    {"schreibgeschuetzt",
     [](const std::string& frt) {
         SetFileAttributesA(frt.c_str(), FILE_ATTRIBUTE_READONLY);
         return std::shared_ptr<void>();
     }},
    {"gehalten", [](const std::string& frt) { return std::shared_ptr<void>(std::make_shared<Halter>(frt)); }},
};


// druck04.frm with its free text "alter Text" saved; the free-text file is then read-only or
// held by another program. Saving a new form ("Neu", "neuer Text") is reported as failed
// ("Fehler beim Speichern der Datei", FALSE): the form file must still hold the form saved
// before, so that the pair on the disk is the earlier one, whole. Today the form file is
// replaced first, and the failed save leaves the new form beside the old free text.
TEST(FormularProbe, ASaveRefusedForItsFreeTextLeavesTheFormSavedBefore)
{
    for (const FreitextFall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        TempDir dir;
        const std::string frm = dir.File("druck04.frm"), frt = dir.File("druck04.frt");
        CZvFeldList alt;
        alt.m_strName = "Alt";
        alt.m_strFreiText = "alter Text";
        ASSERT_TRUE(alt.Save(frm.c_str()));
        const std::string formVorher = ReadFileBytes(frm), textVorher = ReadFileBytes(frt);
        std::shared_ptr<void> sperre = fall.sperre(frt);

        CZvFeldList neu;
        neu.m_strName = "Neu";
        neu.m_strFreiText = "neuer Text";
        MessageBoxCatcher catcher(IDOK);
        EXPECT_FALSE(neu.Save(frm.c_str()));
        EXPECT_GE(catcher.Count(), 1u);
        EXPECT_EQ(ReadFileBytes(frt), textVorher);
        EXPECT_EQ(ReadFileBytes(frm), formVorher) << "the failed save replaced the form file";
        sperre.reset();
        SetFileAttributesA(frt.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

} // namespace formular_probe
