// The memo dialog run by EditMemo on the host's template, worked through real clicks, keys and
// files: the file names by record number, typing and saving, the closing question, notes longer
// than the edit's default limit kept whole, unreadable and unwritable notes, the edit commands,
// the status line, the Tab key and the layout.
#include "MemoHost.h"
#include "controls/memo/Memo.h"
#include "controls/memo/MemoDlg.h"
#include "controls/memo/MemoIds.h"
#include "MemoTestIds.h"
#include "KeyTyper.h"
#include "PixelCanvas.h"
#include "SmallVolume.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What a test saw inside the dialog.
struct Seen {
    // The defaults of readOnly and saveEnabled describe a normal, writable memo, so a test whose
    // handler never calls Look still compares against an open, editable dialog.
    std::string title;
    std::string text;
    std::string status;
    bool readOnly = false;
    bool saveEnabled = true;
    bool memoFocused = false;
};

// Look reads the dialog at one moment: its caption, the memo's text, the status item's text,
// whether the memo's style carries ES_READONLY, whether the save button is enabled, and whether
// the memo holds the keyboard focus.
Seen Look(HWND dialog)
{
    Seen seen;
    seen.title = WindowText(dialog);
    seen.text = MemoText(dialog);
    seen.status = ItemText(dialog, IDC_QV_MEMO_STATUS);
    seen.readOnly = (::GetWindowLongA(Memo(dialog), GWL_STYLE) & ES_READONLY) != 0;
    seen.saveEnabled = ::IsWindowEnabled(::GetDlgItem(dialog, IDC_QV_MEMO_SAVE)) != FALSE;
    seen.memoFocused = ::GetFocus() == Memo(dialog);
    return seen;
}

struct NameCase {
    long number;
    const char* file;   // in the directory; NULL: the path given is the file itself
};

class MemoFileNames : public MemoTest, public ::testing::WithParamInterface<NameCase> {
};

TEST_P(MemoFileNames, TheRecordNumberNamesTheFileInEightHexDigits)
{
    const NameCase& c = GetParam();
    // Without a file name the note is written as eigene.txt, and its full path, not the directory,
    // goes to EditMemo, so the dialog must open the path as given.
    std::string name = c.file != NULL ? c.file : "eigene.txt";
    m_dir.Write(name, "Notiz zu " + name);
    // With a file name the directory alone is passed, and the dialog must build the name from the
    // record number.
    std::string path = c.file != NULL ? Directory() : m_dir.File(name);
    Seen seen;
    // The handlers are given in the order the windows are expected to appear; here only the memo
    // dialog comes, and it is read and then closed at once.
    DialogDriver driver({[&](HWND dialog) {
        seen = Look(dialog);
        Click(dialog, IDC_QV_MEMO_CLOSE);
    }});
    EXPECT_EQ(EditMemo(c.number, path.c_str(), "Notiz Kunde"), IDCANCEL);
    EXPECT_EQ(seen.title, "Notiz Kunde");
    EXPECT_EQ(seen.text, "Notiz zu " + name);
    EXPECT_TRUE(seen.memoFocused);
    EXPECT_EQ(seen.status, HostText(IDS_QV_MEMO_STATUS));
}

// Each name is the number's 32-bit value in eight upper-case hex digits, zero-padded: 255 gives
// 000000FF.MMO, and -2, in two's complement, gives FFFFFFFE.MMO.
INSTANTIATE_TEST_SUITE_P(Numbers, MemoFileNames,
                         ::testing::Values(NameCase{255, "000000FF.MMO"}, NameCase{-2, "FFFFFFFE.MMO"},
                                           NameCase{0, "00000000.MMO"}, NameCase{0x7FFFFFFF, "7FFFFFFF.MMO"},
                                           NameCase{-1, NULL}));

TEST_F(MemoTest, TypedLinesAreSavedByTheSaveButtonAndTheDialogThenClosesWithOk)
{
    Seen afterSave;
    std::vector<std::string> boxes;
    DialogDriver driver({MemoOrBox([&](HWND dialog) {
        HWND memo = Memo(dialog);
        // The literal is split after \xFC because the next letter c is a hex digit and would
        // otherwise be read into the escape.
        KeyTyper::TypeText(memo, "R\xFC" "ckruf am Montag");
        // The Return key becomes CR LF in the saved file, as the expected note shows.
        KeyTyper::PressKey(memo, VK_RETURN);
        // The split after \xDF keeps e, also a hex digit, out of the escape.
        KeyTyper::TypeText(memo, "Gr\xF6\xDF" "e 12");
        ClickButton(dialog, IDC_QV_MEMO_SAVE);
        afterSave = Look(dialog);
        ClickButton(dialog, IDC_QV_MEMO_CLOSE);
    }, boxes), Answer(boxes, IDCANCEL)});
    // The result is IDOK because a save happened during the dialog, even though it was closed with
    // the close button.
    EXPECT_EQ(EditMemo(7, Directory().c_str(), "Notiz"), IDOK);
    EXPECT_EQ(Note("00000007.MMO"), "R\xFC" "ckruf am Montag\r\nGr\xF6\xDF" "e 12");
    EXPECT_TRUE(afterSave.memoFocused);
    EXPECT_EQ(afterSave.status, HostText(IDS_QV_MEMO_STATUS));
    // No question: nothing changed since the save.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MemoTest, ClosingUntouchedReturnsCancelAndWritesNothing)
{
    DialogDriver driver({[](HWND dialog) { Click(dialog, IDC_QV_MEMO_CLOSE); }});
    // An untouched close returns IDCANCEL and creates no note file.
    EXPECT_EQ(EditMemo(3, Directory().c_str(), "Notiz"), IDCANCEL);
    EXPECT_FALSE(Exists("00000003.MMO"));
}

struct QuestionCase {
    int answer;
    // The value EditMemo is expected to return for this answer.
    short result;
    const char* note;     // the note afterwards
    bool savedBefore;     // saved once before the last change
};

class MemoClosingQuestion : public MemoTest, public ::testing::WithParamInterface<QuestionCase> {
};

TEST_P(MemoClosingQuestion, ChangesAreSavedOnYesDroppedOnNoAndKeptOpenOnCancel)
{
    const QuestionCase& c = GetParam();
    // The caret goes to position 3, the end of alt: typing er gives alter, and then " Text" gives
    // alter Text.
    m_dir.Write("00000001.MMO", "alt");
    std::vector<std::string> boxes;
    HWND memoDialog = NULL;
    bool openAfterCancel = false;
    DialogDriver driver({[&](HWND dialog) {
        memoDialog = dialog;
        HWND memo = Memo(dialog);
        ::SendMessageA(memo, EM_SETSEL, 3, 3);
        KeyTyper::TypeText(memo, "er");
        // In the savedBefore case the file holds alter after this save, and only " Text" is left
        // unsaved.
        if (c.savedBefore)
            ClickButton(dialog, IDC_QV_MEMO_SAVE);
        KeyTyper::TypeText(memo, " Text");
        // Escape in the memo closes the dialog as the close button does.
        PostKey(memo, VK_ESCAPE);
    }, [&](HWND box) {
        // Each question is recorded and answered; only a Cancel answer schedules a second close.
        Answer(boxes, c.answer)(box);
        if (c.answer != IDCANCEL)
            return;
        // Cancel keeps the dialog; closing it again asks again, and No ends it.
        After(200, [&] {
            openAfterCancel = ::IsWindowVisible(memoDialog) != FALSE;
            Click(memoDialog, IDC_QV_MEMO_CLOSE);
        });
    }, Answer(boxes, IDNO)});
    EXPECT_EQ(EditMemo(1, Directory().c_str(), "Notiz"), c.result);
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], HostText(IDS_QV_MEMO_SAVE_QUESTION));
    // A Cancel answer leads to two questions, and every other answer to exactly one.
    EXPECT_EQ(boxes.size(), c.answer == IDCANCEL ? 2u : 1u);
    EXPECT_EQ(openAfterCancel, c.answer == IDCANCEL);
    EXPECT_EQ(Note("00000001.MMO"), c.note);
}

// Yes saves alter Text and returns IDOK. No with no earlier save leaves alt and returns IDCANCEL.
// No after a save leaves alter, and the earlier save makes the result IDOK. Cancel followed by No
// leaves alt.
INSTANTIATE_TEST_SUITE_P(Answers, MemoClosingQuestion,
                         ::testing::Values(QuestionCase{IDYES, IDOK, "alter Text", false},
                                           QuestionCase{IDNO, IDCANCEL, "alt", false},
                                           QuestionCase{IDNO, IDOK, "alter", true},
                                           QuestionCase{IDCANCEL, IDCANCEL, "alt", false}));

// Lines with CR LF, umlauts and a tab, cut to the wanted length.
std::string NoteOf(size_t bytes)
{
    std::string note;
    // Whole lines are appended until the note is at least the wanted length, and the cut then
    // trims the last line.
    for (int line = 0; note.size() < bytes; ++line)
        note += "Zeile " + std::to_string(line) + "\t\xC4nderung \xFC\xF6\xE4\xDF am Vertrag\r\n";
    note.resize(bytes);
    // A cut between CR and LF would leave a lone CR at the end; replacing it with x keeps every
    // line break in the note a full CR LF pair.
    if (note.back() == '\r')
        note.back() = 'x';
    return note;
}

class MemoLongNotes : public MemoTest, public ::testing::WithParamInterface<size_t> {
};

TEST_P(MemoLongNotes, AreShownWholeAndWrittenBackWithTheAdditionAtTheEnd)
{
    const size_t bytes = GetParam();
    const std::string note = NoteOf(bytes);
    m_dir.Write("00000010.MMO", note);
    Seen seen;
    std::vector<std::string> boxes;
    // The caret is put at position bytes, the end of the note, since each character is a single
    // byte, so the typed !! is appended at the end.
    auto edit = MemoOrBox([&](HWND dialog) {
        seen = Look(dialog);
        HWND memo = Memo(dialog);
        ::SendMessageA(memo, EM_SETSEL, bytes, bytes);
        KeyTyper::TypeText(memo, "!!");
        ClickButton(dialog, IDC_QV_MEMO_SAVE);
        ClickButton(dialog, IDC_QV_MEMO_CLOSE);
    }, boxes);
    DialogDriver driver({edit, edit, Answer(boxes, IDNO)});
    EXPECT_EQ(EditMemo(16, Directory().c_str(), "Notiz"), IDOK);
    // gtest streams the message only when the check fails, so boxes.front() is called only when a
    // box did appear.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(seen.text.size(), bytes);
    // The check uses == inside EXPECT_TRUE so that a mismatch does not print both texts, which can
    // be up to 120000 bytes long.
    EXPECT_TRUE(seen.text == note);
    EXPECT_FALSE(seen.readOnly);
    std::string written = Note("00000010.MMO");
    // The length is asserted first, so the content comparison runs only when the lengths match:
    // for 30001 bytes the file must hold 30003.
    ASSERT_EQ(written.size(), bytes + 2);
    EXPECT_TRUE(written == note + "!!");
}

// The lengths lie just below, at and just above 30000, and far beyond it.
INSTANTIATE_TEST_SUITE_P(Lengths, MemoLongNotes, ::testing::Values(29999, 30000, 30001, 40000, 120000));

TEST_F(MemoTest, ANoteThatCannotBeOpenedIsShownReadOnlyAndNeverOverwritten)
{
    m_dir.Write("00000020.MMO", "vertraulich");
    // Opened with no sharing, the handle keeps the dialog from opening the note for as long as the
    // dialog runs.
    HANDLE lock = ::CreateFileA(m_dir.File("00000020.MMO").c_str(), GENERIC_READ | GENERIC_WRITE, 0, NULL,
                                OPEN_EXISTING, 0, NULL);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    Seen seen;
    std::vector<std::string> boxes;
    // The message comes while the dialog opens, before the dialog itself is up.
    DialogDriver driver({Answer(boxes, IDOK), [&](HWND dialog) {
        seen = Look(dialog);
        // The typing is expected to change nothing, because the memo is read-only.
        KeyTyper::TypeText(Memo(dialog), "neu");
        ::PostMessageA(dialog, WM_COMMAND, IDC_QV_MEMO_SAVE, 0);
        // The save is posted as a command because the disabled save button cannot be clicked; even
        // so, the file must keep its contents.
        Click(dialog, IDC_QV_MEMO_CLOSE);
    }, Answer(boxes, IDYES)});
    // The lock is released only after EditMemo returns, so the note stays locked for the whole
    // dialog and can then be read by Note.
    short result = EditMemo(32, Directory().c_str(), "Notiz");
    ::CloseHandle(lock);
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], HostText(IDS_QV_MEMO_READ_FAILED));
    EXPECT_TRUE(seen.readOnly);
    EXPECT_FALSE(seen.saveEnabled);
    EXPECT_EQ(seen.text, "");
    EXPECT_EQ(Note("00000020.MMO"), "vertraulich");
}

TEST_F(MemoTest, ANoteWithAZeroByteIsNotCutOffByWritingItBack)
{
    // The length 14 is given explicitly, because the constructor would otherwise stop at the zero
    // byte and the note would be just vorher.
    const std::string note("vorher\0nachher", 14);
    m_dir.Write("00000021.MMO", note);
    std::vector<std::string> boxes;
    Seen seen;
    DialogDriver driver({Answer(boxes, IDOK), [&](HWND dialog) {
        seen = Look(dialog);
        ::PostMessageA(dialog, WM_COMMAND, IDC_QV_MEMO_SAVE, 0);
        Click(dialog, IDC_QV_MEMO_CLOSE);
    }});
    EXPECT_EQ(EditMemo(33, Directory().c_str(), "Notiz"), IDCANCEL);
    ASSERT_EQ(boxes.size(), 1u);
    // A note with a zero byte is treated like an unreadable one: a read error, and a read-only
    // memo.
    EXPECT_EQ(boxes[0], HostText(IDS_QV_MEMO_READ_FAILED));
    EXPECT_TRUE(seen.readOnly);
    EXPECT_TRUE(Note("00000021.MMO") == note);
}

TEST_F(MemoTest, AFailedSaveIsReportedAndNeitherEndsTheDialogNorCountsAsSaved)
{
    // The note's directory does not exist, so the note cannot be created.
    const std::string missing = m_dir.File("fehlt") + "\\";
    std::vector<std::string> boxes;
    bool openAfterYes = false;
    // Save fails; closing asks, Yes fails again and keeps the dialog; closing again, No.
    DialogDriver driver({[&](HWND dialog) {
        KeyTyper::TypeText(Memo(dialog), "Text");
        ClickButton(dialog, IDC_QV_MEMO_SAVE);
        ClickButton(dialog, IDC_QV_MEMO_CLOSE);
        // The dialog is still visible after a close whose Yes answer led to a failed save.
        openAfterYes = ::IsWindowVisible(dialog) != FALSE;
        // 100 ms later a second close asks again, and the last handler answers No, which ends the
        // dialog with IDCANCEL.
        After(100, [dialog] { Click(dialog, IDC_QV_MEMO_CLOSE); });
    }, Answer(boxes, IDOK), Answer(boxes, IDYES), Answer(boxes, IDOK), Answer(boxes, IDNO)});
    EXPECT_EQ(EditMemo(5, missing.c_str(), "Notiz"), IDCANCEL);
    std::vector<std::string> expected = {HostText(IDS_QV_MEMO_WRITE_FAILED), HostText(IDS_QV_MEMO_SAVE_QUESTION),
                                         HostText(IDS_QV_MEMO_WRITE_FAILED), HostText(IDS_QV_MEMO_SAVE_QUESTION)};
    EXPECT_EQ(boxes, expected);
    EXPECT_TRUE(openAfterYes);
}

// The files in a folder, read whole, by name.
std::vector<std::pair<std::string, std::string>> FolderContents(const std::string& folder)
{
    std::vector<std::pair<std::string, std::string>> contents;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    // The loop runs only if the search opened; each later pass takes the next entry until
    // FindNextFileA reports none.
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(search, &found)) {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        std::string bytes;
        // Sharing reads and writes lets this open succeed while another handle that shares reading
        // holds the file.
        HANDLE file = ::CreateFileA((folder + "\\" + found.cFileName).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
        if (file != INVALID_HANDLE_VALUE) {
            // Only the low 32 bits of the size are read. A file that cannot be opened is listed
            // with empty contents.
            bytes.resize(::GetFileSize(file, NULL));
            DWORD read = 0;
            if (!bytes.empty())
                ::ReadFile(file, &bytes[0], (DWORD)bytes.size(), &read, NULL);
            ::CloseHandle(file);
        }
        contents.emplace_back(found.cFileName, bytes);
    }
    if (search != INVALID_HANDLE_VALUE)
        ::FindClose(search);
    // Sorting by name, then by contents, makes the comparison independent of the order in which
    // the search returns files.
    std::sort(contents.begin(), contents.end());
    return contents;
}

// A note that cannot be saved (a full volume, a note file made read-only or held by another
// program) is reported, and the note saved before stays as it was: no file is emptied or cut.
TEST_F(MemoTest, ASaveThatFailsKeepsTheNoteSavedBefore)
{
    const std::string before = "R\xFC" "ckruf am Montag\r\nKunde wartet auf Angebot";
    SmallVolume volume(m_dir.File("klein"), 16);
    // The test is skipped when the small volume cannot be mounted.
    SKIP_UNLESS_MOUNTED(volume);
    const std::string note = volume.Path() + "\\00000007.MMO";
    std::string longNote;
    // The long note, at least 20000 bytes, is what the dialog tries to save on each volume.
    while (longNote.size() < 20000)
        longNote += "Angebot " + std::to_string(longNote.size()) + " nachfassen, Kunde wartet\r\n";
    enum Condition { FullVolume, ReadOnly, Held };
    for (Condition condition : {FullVolume, ReadOnly, Held}) {
        SCOPED_TRACE(condition == FullVolume ? "a full volume" : condition == ReadOnly ? "read-only" : "held");
        // Each round starts from an empty volume, and the attribute reset lets CREATE_ALWAYS
        // replace a note left read-only by the previous round.
        volume.Empty();
        ::SetFileAttributesA(note.c_str(), FILE_ATTRIBUTE_NORMAL);
        HANDLE file = ::CreateFileA(note.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        ::WriteFile(file, before.data(), (DWORD)before.size(), &written, NULL);
        ::CloseHandle(file);
        // The round's condition is set on top of the freshly written note: the volume is filled,
        // the note is made read-only, or a handle that shares only reading is kept open so that
        // opens for writing fail.
        HANDLE holder = INVALID_HANDLE_VALUE;
        if (condition == FullVolume)
            volume.Fill(0);
        else if (condition == ReadOnly)
            ::SetFileAttributesA(note.c_str(), FILE_ATTRIBUTE_READONLY);
        else
            holder = ::CreateFileA(note.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        // The snapshot is taken after the condition is set, so the files that filled the volume
        // are counted as part of "before".
        const auto contentsBefore = FolderContents(volume.Path());

        std::vector<std::string> boxes;
        // The memo gets the long text, and the typed n makes a change by keystroke. Save fails,
        // and its message is answered OK; the close then asks, and No ends the dialog.
        DialogDriver driver({[&](HWND dialog) {
            ::SetWindowTextA(Memo(dialog), longNote.c_str());
            KeyTyper::TypeText(Memo(dialog), "n");
            ClickButton(dialog, IDC_QV_MEMO_SAVE);
            ClickButton(dialog, IDC_QV_MEMO_CLOSE);
        }, Answer(boxes, IDOK), Answer(boxes, IDNO)});
        EXPECT_EQ(EditMemo(7, (volume.Path() + "\\").c_str(), "Notiz"), IDCANCEL);
        if (holder != INVALID_HANDLE_VALUE)
            ::CloseHandle(holder);
        EXPECT_EQ(boxes, (std::vector<std::string>{HostText(IDS_QV_MEMO_WRITE_FAILED), HostText(IDS_QV_MEMO_SAVE_QUESTION)}));
        // Equal contents mean that the note was neither emptied nor cut, and that no other file
        // was left on the volume.
        EXPECT_TRUE(FolderContents(volume.Path()) == contentsBefore) << "the note and nothing else, as before";
    }
    ::SetFileAttributesA(note.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(MemoTest, CutPasteDeleteUndoAndCopyButtonsWorkOnTheMemoSelection)
{
    m_dir.Write("00000002.MMO", "eins zwei drei");
    std::vector<std::string> texts, boxes;
    DialogDriver driver({[&](HWND dialog) {
        HWND memo = Memo(dialog);
        // Each press sets a selection, clicks one button and records the memo text that results.
        auto press = [&](int first, int last, int id) {
            ::SendMessageA(memo, EM_SETSEL, first, last);
            ClickButton(dialog, id);
            texts.push_back(MemoText(dialog));
        };
        press(5, 10, IDC_QV_MEMO_CUT);
        press(0, 0, IDC_QV_MEMO_PASTE);
        press(0, 5, IDC_QV_MEMO_DELETE);
        // Undo reverts the delete just made, so the text is zwei eins drei again.
        ClickButton(dialog, IDC_QV_MEMO_UNDO);
        texts.push_back(MemoText(dialog));
        press(0, 4, IDC_QV_MEMO_COPY);
        press(14, 14, IDC_QV_MEMO_PASTE);
        // The last paste, at position 14, ends the 18-character text zwei eins dreizwei, with the
        // caret after it at 18-18.
        DWORD start = 0, end = 0;
        ::SendMessageA(memo, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        texts.push_back(std::to_string(start) + "-" + std::to_string(end));
        Click(dialog, IDC_QV_MEMO_CLOSE);
    }, Answer(boxes, IDNO)});
    EXPECT_EQ(EditMemo(2, Directory().c_str(), "Notiz"), IDCANCEL);
    // The sequence is: the cut of 5-10 removes "zwei "; the paste at 0 puts it in front; the
    // delete of 0-5 removes it again; undo brings it back; the copy of 0-4 changes nothing; and
    // the paste at 14 appends zwei.
    std::vector<std::string> expected = {"eins drei",      "zwei eins drei", "eins drei",
                                         "zwei eins drei", "zwei eins drei", "zwei eins dreizwei", "18-18"};
    EXPECT_EQ(texts, expected);
    // The last text differs from the file's, so closing asks, and the No answer leaves the file as
    // it was.
    EXPECT_EQ(Note("00000002.MMO"), "eins zwei drei");
}

struct HelpCase {
    int id;
    UINT help;
};

// Each button id is paired with the host string that must appear in the status line as its help.
const HelpCase kHelp[] = {{IDC_QV_MEMO_SAVE, 11200},  {IDC_QV_MEMO_UNDO, 11201},   {IDC_QV_MEMO_CUT, 11202},
                          {IDC_QV_MEMO_COPY, 11203},  {IDC_QV_MEMO_PASTE, 11204},  {IDC_QV_MEMO_DELETE, 11205},
                          {IDC_QV_MEMO_CLOSE, 11206}};

TEST_F(MemoTest, ARightButtonPressShowsTheHelpCapturesTheMouseAndExecutesNothing)
{
    m_dir.Write("00000004.MMO", "Inhalt");
    std::vector<std::string> shown;
    std::vector<bool> captured, focusBack;
    std::string text;
    DialogDriver driver({[&](HWND dialog) {
        // Selecting all text means that any cut, delete or paste run by the right button would
        // show in the final text.
        HWND memo = Memo(dialog);
        ::SendMessageA(memo, EM_SETSEL, 0, -1);
        for (const HelpCase& c : kHelp) {
            // While the right button is down, the status shows the button's help and the button
            // holds the mouse capture; after the release, the capture is gone and the focus is
            // back in the memo.
            HWND button = ::GetDlgItem(dialog, c.id);
            ::SendMessageA(button, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
            shown.push_back(ItemText(dialog, IDC_QV_MEMO_STATUS));
            captured.push_back(::GetCapture() == button);
            ::SendMessageA(button, WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
            focusBack.push_back(::GetFocus() == memo && ::GetCapture() == NULL);
        }
        text = MemoText(dialog);
        Click(dialog, IDC_QV_MEMO_CLOSE);
    }});
    EXPECT_EQ(EditMemo(4, Directory().c_str(), "Notiz"), IDCANCEL);
    ASSERT_EQ(shown.size(), 7u);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], HostText(kHelp[i].help)) << kHelp[i].id;
        EXPECT_TRUE(captured[i]) << kHelp[i].id;
        EXPECT_TRUE(focusBack[i]) << kHelp[i].id;
    }
    EXPECT_EQ(text, "Inhalt");
}

TEST_F(MemoTest, ALeftButtonPressShowsTheHelpAndTheReleaseReturnsToTheMemo)
{
    m_dir.Write("00000008.MMO", "Inhalt");
    std::vector<std::string> pressed, released, boxes;
    std::vector<bool> focusBack;
    DialogDriver driver({[&](HWND dialog) {
        HWND memo = Memo(dialog);
        for (const HelpCase& c : kHelp) {
            // Close is last in kHelp and is skipped, so pressed[i] still lines up with kHelp[i]
            // for the six entries checked below.
            if (c.id == IDC_QV_MEMO_CLOSE)
                continue;
            // Pressing the left button shows the help, and releasing it restores the normal status
            // text and puts the focus back in the memo.
            HWND button = ::GetDlgItem(dialog, c.id);
            ::SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
            pressed.push_back(ItemText(dialog, IDC_QV_MEMO_STATUS));
            ::SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
            released.push_back(ItemText(dialog, IDC_QV_MEMO_STATUS));
            focusBack.push_back(::GetFocus() == memo);
        }
        Click(dialog, IDC_QV_MEMO_CLOSE);
    }, Answer(boxes, IDNO)});
    EditMemo(8, Directory().c_str(), "Notiz");
    ASSERT_EQ(pressed.size(), 6u);
    for (size_t i = 0; i < pressed.size(); ++i) {
        EXPECT_EQ(pressed[i], HostText(kHelp[i].help)) << kHelp[i].id;
        EXPECT_EQ(released[i], HostText(IDS_QV_MEMO_STATUS)) << kHelp[i].id;
        EXPECT_TRUE(focusBack[i]) << kHelp[i].id;
    }
}

// The memo on a template whose buttons the bitmap button's window class made.
class CClassButtonMemo : public CMemoDlg {
public:
    // Only the template differs: its buttons are created by the bitmap button's window class, not
    // as plain buttons.
    CClassButtonMemo() { m_lpszTemplateName = MAKEINTRESOURCE(IDD_MEMO_CLASS_BUTTONS); }
};

TEST_F(MemoTest, ButtonsOfTheBitmapButtonClassShowTheirHelpAndReturnTheFocus)
{
    // The class must be registered before the dialog is created, or the template's controls of
    // that class could not be made.
    ASSERT_TRUE(CBmpTextButton::RegisterBmpBttnClass(::GetModuleHandleA(NULL)));
    std::vector<std::string> shown;
    std::vector<bool> classObject, captured, focusBack;
    std::string pressed, released;
    bool leftFocusBack = false;
    DialogDriver driver({[&](HWND dialog) {
        HWND memo = Memo(dialog);
        for (const HelpCase& c : kHelp) {
            HWND button = ::GetDlgItem(dialog, c.id);
            // The button must be attached to a permanent CBmpTextButton object, not just be a
            // window of that class.
            classObject.push_back(dynamic_cast<CBmpTextButton*>(CWnd::FromHandlePermanent(button)) != NULL);
            ::SendMessageA(button, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
            shown.push_back(ItemText(dialog, IDC_QV_MEMO_STATUS));
            captured.push_back(::GetCapture() == button);
            ::SendMessageA(button, WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
            focusBack.push_back(::GetFocus() == memo && ::GetCapture() == NULL);
        }
        // The focus is moved to the copy button first, so a focus found in the memo after the
        // release shows that the release returned it there.
        HWND copy = ::GetDlgItem(dialog, IDC_QV_MEMO_COPY);
        ::SetFocus(copy);
        ::SendMessageA(copy, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        pressed = ItemText(dialog, IDC_QV_MEMO_STATUS);
        ::SendMessageA(copy, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
        released = ItemText(dialog, IDC_QV_MEMO_STATUS);
        leftFocusBack = ::GetFocus() == memo;
        Click(dialog, IDC_QV_MEMO_CLOSE);
    }});
    CClassButtonMemo dialog;
    // DoModal is called directly because EditMemo uses the host's own template.
    dialog.DoModal();
    ASSERT_EQ(shown.size(), 7u);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(classObject[i]) << kHelp[i].id;
        EXPECT_EQ(shown[i], HostText(kHelp[i].help)) << kHelp[i].id;
        EXPECT_TRUE(captured[i]) << kHelp[i].id;
        EXPECT_TRUE(focusBack[i]) << kHelp[i].id;
    }
    // 11203 is the copy button's help in kHelp.
    EXPECT_EQ(pressed, HostText(11203));
    EXPECT_EQ(released, HostText(IDS_QV_MEMO_STATUS));
    EXPECT_TRUE(leftFocusBack);
}

TEST_F(MemoTest, MenuSelectShowsTheHelpOfTheHighlightedCommand)
{
    std::vector<std::string> shown;
    const UINT items[] = {2, 100, 103, 104, 105, 106, 107, 999, 0};
    DialogDriver driver({[&](HWND dialog) {
        // Each item id is highlighted as a menu selection and the status text is recorded.
        for (UINT item : items) {
            ::SendMessageA(dialog, WM_MENUSELECT, MAKEWPARAM(item, MF_HILITE), 0);
            shown.push_back(ItemText(dialog, IDC_QV_MEMO_STATUS));
        }
        Click(dialog, IDC_QV_MEMO_CLOSE);
    }});
    EditMemo(9, Directory().c_str(), "Notiz");
    // Item 2 gets the close button's help, 100 gets the save button's, and 103 to 107 get the help
    // of undo through delete; the unlisted 999 and 0 both get 11199.
    std::vector<std::string> expected = {HostText(11206), HostText(11200), HostText(11201),
                                         HostText(11202), HostText(11203), HostText(11204),
                                         HostText(11205), HostText(11199), HostText(11199)};
    EXPECT_EQ(shown, expected);
}

// Where the status line's text lies: the columns and rows its pixels take, in the line's
// client area drawn by the line itself.
struct InkBox {
    // -1 marks a side where no pixel was found, so a left of -1 means that nothing was drawn.
    int left = -1, right = -1, top = -1, bottom = -1;
};

InkBox StatusInk(HWND status)
{
    RECT rc;
    ::GetClientRect(status, &rc);
    // The canvas is filled with RGB(1, 2, 3) before the line draws into it, so pixels it leaves
    // unpainted still differ from text.
    PixelCanvas canvas(rc.right, rc.bottom, RGB(1, 2, 3));
    ::SendMessageA(status, WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    // The top-left pixel is taken as the background; every pixel of another colour counts as text.
    const COLORREF back = canvas.at(0, 0);
    InkBox ink;
    // Columns are scanned from left to right, so the first hit gives left and the last gives
    // right, while top and bottom take the smallest and largest row of any hit.
    for (int x = 0; x < rc.right; ++x) {
        for (int y = 0; y < rc.bottom; ++y) {
            if (canvas.at(x, y) == back)
                continue;
            if (ink.left < 0)
                ink.left = x;
            ink.right = x;
            ink.top = ink.top < 0 ? y : std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// The status line spans the dialog, but its text starts where the memo's frame does, not on
// the dialog's edge, and sits in the middle of the line's height; a new text keeps that place.
TEST_F(MemoTest, TheStatusTextStartsAtTheMemoFrameAndIsCentredInTheLine)
{
    struct Seen {
        InkBox ink;
        int memoLeft = 0, height = 0;
    };
    std::vector<Seen> seen;
    DialogDriver driver({[&](HWND dialog) {
        HWND status = ::GetDlgItem(dialog, IDC_QV_MEMO_STATUS);
        // The memo's frame is mapped to the dialog's client coordinates, where the status line
        // starts at 0.
        RECT memo, line;
        ::GetWindowRect(Memo(dialog), &memo);
        ::MapWindowPoints(NULL, dialog, (POINT*)&memo, 2);
        ::GetClientRect(status, &line);
        seen.push_back({StatusInk(status), (int)memo.left, (int)line.bottom});
        ::SendMessageA(dialog, WM_MENUSELECT, MAKEWPARAM(IDC_QV_MEMO_SAVE, MF_HILITE), 0);
        // The second measurement follows a new text set by a menu selection.
        seen.push_back({StatusInk(status), (int)memo.left, (int)line.bottom});
        Click(dialog, IDC_QV_MEMO_CLOSE);
    }});
    EditMemo(12, Directory().c_str(), "Notiz");
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        ASSERT_GE(s.ink.left, 0) << "no text drawn";
        // A memo left edge of at least 2 keeps a text drawn at the dialog's edge from passing the
        // next check.
        EXPECT_GE(s.memoLeft, 2);
        EXPECT_GE(s.ink.left, s.memoLeft);
        EXPECT_LE(s.ink.left, s.memoLeft + 3);
        EXPECT_LE(std::abs(s.ink.top - (s.height - 1 - s.ink.bottom)), 3) << s.ink.top << ".." << s.ink.bottom;
    }
    EXPECT_NE(seen[0].ink.right, seen[1].ink.right) << "the new text was not drawn";
}

TEST_F(MemoTest, TabInTheMemoInsertsATabAndKeepsTheFocus)
{
    m_dir.Write("00000006.MMO", "ab");
    std::string text;
    bool focused = false;
    std::vector<std::string> boxes;
    DialogDriver driver({[&](HWND dialog) {
        // The caret goes between a and b, so the tab must appear there.
        HWND memo = Memo(dialog);
        ::SendMessageA(memo, EM_SETSEL, 1, 1);
        // Posted, so that the dialog's loop decides where the key goes.
        PostKey(memo, VK_TAB);
        // 200 ms later the text should read a, tab, b, and the memo should still hold the focus.
        After(200, [&, dialog] {
            text = MemoText(dialog);
            focused = ::GetFocus() == Memo(dialog);
            Click(dialog, IDC_QV_MEMO_CLOSE);
        });
    }, Answer(boxes, IDNO)});
    EditMemo(6, Directory().c_str(), "Notiz");
    EXPECT_EQ(text, "a\tb");
    EXPECT_TRUE(focused);
    // The inserted tab changed the note, so closing asks the question once.
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(MemoTest, TheStatusLineSitsAtTheBottomAndTheMemoFillsTheRestWhenResized)
{
    struct Layout {
        RECT client, status, memo, memoBefore;
    } layout[2] = {};
    DialogDriver driver({[&](HWND dialog) {
        // Both rectangles are mapped into the dialog's client coordinates, so they can be compared
        // with the client rectangle.
        auto measure = [dialog](Layout& l) {
            ::GetClientRect(dialog, &l.client);
            ::GetWindowRect(::GetDlgItem(dialog, IDC_QV_MEMO_STATUS), &l.status);
            ::MapWindowPoints(NULL, dialog, (POINT*)&l.status, 2);
            ::GetWindowRect(Memo(dialog), &l.memo);
            ::MapWindowPoints(NULL, dialog, (POINT*)&l.memo, 2);
        };
        measure(layout[0]);
        // The dialog grows by 120 pixels in width and 80 in height, and the layout is measured
        // again.
        RECT window;
        ::GetWindowRect(dialog, &window);
        ::MoveWindow(dialog, window.left, window.top, window.right - window.left + 120,
                     window.bottom - window.top + 80, TRUE);
        measure(layout[1]);
        Click(dialog, IDC_QV_MEMO_CLOSE);
    }});
    EditMemo(11, Directory().c_str(), "Notiz");
    const int caption = ::GetSystemMetrics(SM_CYCAPTION);
    for (const Layout& l : layout) {
        EXPECT_EQ(l.status.left, 0);
        EXPECT_EQ(l.status.right, l.client.right);
        EXPECT_EQ(l.status.bottom, l.client.bottom);
        // The status line is as high as a caption bar, spans the full width at the bottom, and the
        // memo ends where the line begins.
        EXPECT_EQ(l.status.bottom - l.status.top, caption);
        EXPECT_EQ(l.memo.right, l.client.right);
        EXPECT_EQ(l.memo.bottom, l.status.top);
    }
    // Resizing moves only the memo's right and bottom edges; its top-left corner stays where it
    // was.
    EXPECT_EQ(layout[1].memo.left, layout[0].memo.left);
    EXPECT_EQ(layout[1].memo.top, layout[0].memo.top);
    EXPECT_EQ(layout[1].client.right, layout[0].client.right + 120);
}

} // namespace
