// CDlgDir driven with real messages: name typed, "Erstellen" or "Abbrechen" pressed.
#include "ShellHost.h"
#include "TempDir.h"
#include "foundation/shell/DlgDir.h"

#include <gtest/gtest.h>

namespace {

const int kNameEdit = 105;
const int kPromptText = 106;

DialogDriver::Action TypeAndPress(const std::string& name, int button, std::string* prompt = nullptr)
{
    return [=](HWND dialog) {
        if (prompt != nullptr)
            *prompt = ItemText(dialog, kPromptText);
        ::SetDlgItemTextA(dialog, kNameEdit, name.c_str());
        Click(dialog, button);
    };
}

// The dialog on the folder "Start" of temp, the name typed and "Erstellen" pressed, message boxes
// answered; its result, and the boxes' texts in boxes.
int CreateInStartFolder(const TempDir& temp, const std::string& name, std::vector<std::string>* boxes)
{
    std::string start = temp.File("Start");
    if (!::CreateDirectoryA(start.c_str(), NULL))
        return -1;
    CDlgDir dialog;
    dialog.m_strStartDir = start.c_str();
    DialogDriver driver({TypeAndPress(name, IDOK), DialogDriver::AnswerBox()});
    int result = (int)dialog.DoModal();
    *boxes = driver.boxTexts;
    return result;
}

} // namespace

TEST(DlgDir, CreatesTheTypedFolderBelowTheStartDirectory)
{
    TempDir temp;
    CDlgDir dialog;
    dialog.m_strStartDir = temp.Path().c_str();
    std::string prompt, caption;
    DialogDriver driver({[&](HWND d) {
        caption = WindowText(d);
        TypeAndPress("Neu", IDOK, &prompt)(d);
    }});
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("Erstellen eines neuen Ordners", caption);
    EXPECT_EQ("Bitte geben Sie den Namen des Ordners ein,den Sie im aktuellen Verzeichnis erstellen wollen\n\n" +
                  temp.Path() + "\\...\n\n",
              prompt);
    EXPECT_EQ(temp.Path() + "\\", std::string(dialog.m_strStartDir));
    EXPECT_EQ("Neu", std::string(dialog.m_strName));
    EXPECT_TRUE(IsDirectory(temp.File("Neu")));
    EXPECT_TRUE(driver.boxTexts.empty());
}

TEST(DlgDir, CancelCreatesNothing)
{
    TempDir temp;
    CDlgDir dialog;
    dialog.m_strStartDir = (temp.Path() + "\\").c_str();
    DialogDriver driver({TypeAndPress("Neu", IDCANCEL)});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_FALSE(IsDirectory(temp.File("Neu")));
    EXPECT_EQ(temp.Path() + "\\", std::string(dialog.m_strStartDir)) << "no second backslash";
}

struct RefusedName {
    const char* name;
    const char* message; // %s: the name (relative case) or the full path
    bool messageNamesFullPath;
};

TEST(DlgDir, RefusedNamesShowTheirMessageAndCloseAsCancelled)
{
    const RefusedName cases[] = {
        {"\\Neu", "Der Ordner <%s> kann nur relativ zum Ausgangsordner angelegt werden!", false},
        {"Neu\\", "Kein regul\xE4rer Ausdruck <%s> f\xFCr einen Ordner!", true},
        {"Ne*u", "Kein regul\xE4rer Ausdruck <%s> f\xFCr einen Ordner!", true},
        {"Alt", "Der Ordner <%s> existiert bereits!", true},
        {"Datei.txt\\Unter", "Der Ordner <%s> konnte nicht erstellt werden!", true},
    };
    for (const RefusedName& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        ::CreateDirectoryA(temp.File("Alt").c_str(), NULL);
        temp.Write("Datei.txt", "x");
        CDlgDir dialog;
        dialog.m_strStartDir = temp.Path().c_str();
        DialogDriver driver({TypeAndPress(c.name, IDOK), DialogDriver::AnswerBox()});
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        char expected[512];
        std::string subject = c.messageNamesFullPath ? temp.Path() + "\\" + c.name : std::string(c.name);
        sprintf(expected, c.message, subject.c_str());
        ASSERT_EQ(1u, driver.boxTexts.size());
        EXPECT_EQ(expected, driver.boxTexts[0]);
        EXPECT_FALSE(IsDirectory(temp.File("Neu")));
        EXPECT_FALSE(IsDirectory(temp.File("Ne*u")));
    }
}

// Names that climb out of the start directory create nothing there or anywhere else, and the
// message says why.
TEST(DlgDir, NamesLeadingOutOfTheStartDirectoryCreateNoFolder)
{
    const char* const names[] = {"..\\Draussen", "Innen\\..\\..\\Draussen", "../Draussen", ".\\..\\Draussen",
                                 "Innen/../../Draussen", ".."};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        TempDir temp;
        std::vector<std::string> boxes;
        EXPECT_EQ(IDCANCEL, CreateInStartFolder(temp, name, &boxes));
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(std::string("Der Ordner <") + name +
                      "> l\xE4ge au\xDF" "erhalb des Ausgangsordners und wird nicht angelegt. Neue Ordner "
                      "k\xF6nnen nur innerhalb des Ausgangsordners erstellt werden!",
                  boxes[0]);
        EXPECT_EQ((std::vector<std::string>{"Start"}), temp.Names()) << "nothing beside the start directory";
    }
}

// Going down and up again within the start directory stays there.
TEST(DlgDir, ANameThatReturnsIntoTheStartDirectoryIsCreatedThere)
{
    TempDir temp;
    CDlgDir dialog;
    dialog.m_strStartDir = temp.Path().c_str();
    DialogDriver driver({TypeAndPress("Innen\\..\\Neu", IDOK)});
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(driver.boxTexts.empty());
    EXPECT_TRUE(IsDirectory(temp.File("Neu")));
}

// A name that leaves the start directory on its way and comes back into it creates its folder
// there, and no folder outside on the way.
TEST(DlgDir, ANameThatPassesOutsideOnItsWayCreatesNothingOutside)
{
    for (const char* name : {"..\\Draussen\\..\\Start\\Neu", "Innen\\..\\..\\Draussen\\..\\Start\\Neu",
                             "../Draussen/../Start/Neu"}) {
        SCOPED_TRACE(name);
        TempDir temp;
        std::vector<std::string> boxes;
        EXPECT_EQ(IDOK, CreateInStartFolder(temp, name, &boxes)) << (boxes.empty() ? "" : boxes[0]);
        EXPECT_TRUE(IsDirectory(temp.File("Start\\Neu")));
        EXPECT_EQ((std::vector<std::string>{"Start"}), temp.Names()) << "nothing beside the start directory";
    }
}
