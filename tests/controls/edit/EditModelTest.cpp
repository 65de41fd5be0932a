// The mask language, positions, SetData/GetData and the kinds' default masks.
#include <gtest/gtest.h>
#include "EditHost.h"

namespace {
// Sets the mask on a fresh edit that has no window and returns the mask it keeps. The length is
// taken from the CString, so every kept byte is compared, including bytes with the high bit set.
std::string Parsed(const char* maskText)
{
    CQorEdit edit;
    edit.SetMask(maskText, 0);
    CString mask;
    edit.GetMask(mask);
    return std::string((const char*)mask, mask.GetLength());
}

// Builds the expected form of data positions by adding 0x80 to each mask character, so "9" (0x39)
// is kept as 0xB9. The cases leave literals unmarked, so only mask letters go through here.
std::string D(const char* s)
{
    std::string out;
    for (const char* p = s; *p; ++p)
        out += (char)(*p + 0x80);
    return out;
}
}

// Mask letters become marked data positions and other characters stay literals. A slash makes the
// next character a literal: "/U/X9" keeps U and X plain and only 9 as data, and "//" gives one
// slash. A slash with nothing after it is dropped, so "99/" gives two data positions. An empty
// mask gives nothing.
TEST(QorEditMask, ParsesMaskCharactersLiteralsAndEscapes)
{
    struct Case { const char* text; std::string parsed; } cases[] = {
        {"99/9-AA", D("99") + "9-" + D("AA")},
        {"9ANLUX", D("9ANLUX")},
        {"(999)", "(" + D("999") + ")"},
        {"//", "/"},
        {"/U/X9", "UX" + D("9")},
        {"99/", D("99")},
        {"", ""},
        {"a-b", "a-b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.parsed, Parsed(c.text)) << c.text;
}

// Each case gives the mask letter, the character offered, whether it passes, and the character
// after the call, which IsCharValid may rewrite through its reference. L lowers, U raises. Only X
// accepts the bytes above 127 and the space, and X refuses a zero byte. A literal mask position
// accepts nothing.
TEST(QorEditMask, IsCharValidFollowsTheMaskTable)
{
    struct Case { const char* mask; char in; int valid; char out; } cases[] = {
        {"9", '5', 1, '5'},   {"9", 'a', 0, 'a'},   {"A", 'q', 1, 'q'},    {"A", '1', 0, '1'},
        {"A", '\xE4', 0, '\xE4'}, {"N", '7', 1, '7'}, {"N", 'Z', 1, 'Z'}, {"N", '-', 0, '-'},
        {"L", 'Q', 1, 'q'},   {"L", 'q', 1, 'q'},   {"L", '\xC4', 0, '\xC4'}, {"U", 'q', 1, 'Q'},
        {"U", '3', 0, '3'},   {"X", '\xE4', 1, '\xE4'}, {"X", ' ', 1, ' '}, {"X", '\0', 0, '\0'},
        {"-", '-', 0, '-'},
    };
    for (const Case& c : cases) {
        CQorEdit edit;
        edit.SetMask(c.mask, 0);
        CString mask;
        edit.GetMask(mask);
        char ch = c.in;
        // The result is turned into 1 or 0, so any nonzero true matches the expected 1.
        EXPECT_EQ(c.valid, edit.IsCharValid(0, ch, mask) ? 1 : 0) << c.mask << " " << (int)(unsigned char)c.in;
        EXPECT_EQ(c.out, ch) << c.mask;
    }
    // A data byte that is none of the six mask characters accepts nothing.
    CQorEdit edit;
    CString odd("\xC2");
    char ch = '1';
    EXPECT_FALSE(edit.IsCharValid(0, ch, odd));
    ch = 'x';
    EXPECT_FALSE(edit.IsCharValid(0, ch, odd));
    // Beyond the mask nothing is valid.
    EXPECT_FALSE(edit.IsCharValid(1, ch, odd));
}

// SetData takes text, start data position, an insert flag and a fourth flag. With that flag 1,
// "1a2" in "999" drops the a and fills "12 ". With it 0, "1 2" is kept as written. A start of 2 in
// "99-99" sits on the literal, and writing begins at the next data position, giving "  -34".
// Starts of 3 or -1 in "999", an empty mask, and "9-" from 1 (no data position follows) all return
// 0 and write nothing.
TEST(QorEditData, SetDataWritesDataPositionsAndSkipsLiterals)
{
    struct Case {
        const char* mask; const char* text; int start; int insert; int skip;
        int result; const char* display; const char* dataTrim; const char* full;
    } cases[] = {
        {"999", "1a2", 0, 0, 1, 1, "12", "12", "12 "},
        {"999", "1 2", 0, 0, 0, 1, "1", "1 2", "1 2"},
        {"99.99", "1205", 0, 0, 1, 1, "12.05", "1205", "12.05"},
        {"99/9-AA", "12xy", 0, 0, 1, 1, "129-xy", "12xy", "129-xy"},
        {"99-99", "34", 2, 0, 1, 1, "", "  34", "  -34"},
        {"LLUU", "abcd", 0, 0, 1, 1, "abCD", "abCD", "abCD"},
        {"999", "", 0, 0, 1, 1, "", "", "   "},
        {"999", "12", 3, 0, 1, 0, "", "", "   "},
        {"999", "12", -1, 0, 1, 0, "", "", "   "},
        {"", "12", 0, 0, 1, 0, "", "", ""},
        {"9-", "12", 1, 0, 1, 0, "", "", " -"},
    };
    for (const Case& c : cases) {
        CQorEdit edit;
        edit.SetMask(c.mask, 0);
        EXPECT_EQ(c.result, edit.SetData(c.text, c.start, c.insert, c.skip)) << c.mask << " " << c.text;
        CString display, full;
        edit.GetText(display);
        edit.GetString(full);
        EXPECT_STREQ(c.display, (const char*)display) << c.mask << " " << c.text;
        EXPECT_EQ(c.dataTrim, DataOf(edit, 1)) << c.mask << " " << c.text;
        EXPECT_STREQ(c.full, (const char*)full) << c.mask << " " << c.text;
    }
}

// Inserting "12" at data position 1 of "345" pushes 4 and 5 right: "3" + "12" + "45" = "31245".
// Once all five positions are filled, an inserted character is dropped, and a NULL text returns 0.
TEST(QorEditData, SetDataWithInsertShiftsExistingCharacters)
{
    CQorEdit edit;
    edit.SetMask("99999", 0);
    ASSERT_TRUE(edit.SetData("345", 0, 0, 1));
    ASSERT_TRUE(edit.SetData("12", 1, 1, 1));
    EXPECT_EQ("31245", DataOf(edit, 0));
    // The field is full now: an inserted character is dropped.
    ASSERT_TRUE(edit.SetData("9", 1, 1, 1));
    EXPECT_EQ("31245", DataOf(edit, 0));
    EXPECT_EQ(0, edit.SetData((const char*)NULL, 0, 0, 1));
}

TEST(QorEditData, GetDataTrimsAndCutsToTheBuffer)
{
    CQorEdit edit;
    edit.SetMask("999", 0);
    edit.SetData("12", 0, 0, 1);
    EXPECT_EQ("12", DataOf(edit, 1));
    EXPECT_EQ("12 ", DataOf(edit, 0));
    // GetData's size counts the terminator: 2 gives the one character "1", and 0 leaves the buffer
    // untouched. With the third argument 0, the trailing blank of "12 " stays in the result.
    char buffer[8];
    memset(buffer, 'Z', sizeof buffer);
    edit.GetData(buffer, 2, 0);
    EXPECT_STREQ("1", buffer);
    memset(buffer, 'Z', sizeof buffer);
    edit.GetData(buffer, 0, 0);
    EXPECT_EQ('Z', buffer[0]);
    edit.GetData(buffer, 8, 0);
    EXPECT_STREQ("12 ", buffer);
    edit.GetData(NULL, 8, 0); // nothing happens
}

TEST(QorEditData, GetTextCopiesAtMostTheDisplayText)
{
    CQorEdit edit;
    edit.SetMask("99.99", 0);
    edit.SetData("1205", 0, 0, 1);
    char buffer[16];
    memset(buffer, 'Z', sizeof buffer);
    // GetText's size also counts the terminator: 2 cuts "12.05" to "12", while 10 covers it with
    // its literal.
    ASSERT_TRUE(edit.GetText(buffer, 2));
    EXPECT_STREQ("12", buffer);
    memset(buffer, 'Z', sizeof buffer);
    ASSERT_TRUE(edit.GetText(buffer, 10));
    EXPECT_STREQ("12.05", buffer);
}

TEST(QorEditData, PromptCharacterChangesFilledMarks)
{
    CQorEdit edit;
    edit.SetMask("99-99", 0);
    edit.SetData("12", 0, 0, 1);
    // The prompt character shows only in GetString's blank data positions. GetText ends after the
    // literal that follows the filled part, and the data keeps blanks. A zero prompt character
    // leaves '_' in place.
    edit.SetPromptChar('_');
    CString full, display;
    edit.GetString(full);
    edit.GetText(display);
    EXPECT_STREQ("12-__", (const char*)full);
    EXPECT_STREQ("12-", (const char*)display);
    EXPECT_EQ("12  ", DataOf(edit, 0));
    edit.SetPromptChar('\0');
    EXPECT_EQ('_', edit.GetPromptChar());
}

TEST(QorEditPositions, NextPrevAndLastFilled)
{
    CQorEdit edit;
    // From any p, next skips the literal at 2 and reaches 5, one past the end, from 4 and from 5.
    // A p below -1 or beyond 5 gives -1 as next. Previous gives -1 before position 0 and 4 from 6.
    edit.SetMask("99-99", 0); // data positions 0, 1, 3, 4; n = 5
    struct Case { int p; int next; int prev; } cases[] = {
        {-2, -1, -1}, {-1, 0, -1}, {0, 1, -1}, {1, 3, 0}, {2, 3, 1}, {3, 4, 1}, {4, 5, 3}, {5, 5, 4}, {6, -1, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.next, edit.GetNextDataPos(c.p)) << c.p;
        EXPECT_EQ(c.prev, edit.GetPrevDataPos(c.p)) << c.p;
    }
    edit.SetData("12", 0, 0, 1); // "12-  "
    // FindLastFilledDataPos gives the position after the last filled data at or before p. With
    // "12" filled, every p of 2 or more gives 2. Four filled give 5, and none give 0.
    struct Filled { int p; int result; } filled[] = {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 1}, {0, 0}};
    for (const Filled& f : filled)
        EXPECT_EQ(f.result, edit.FindLastFilledDataPos(f.p)) << f.p;
    edit.SetData("1234", 0, 0, 1);
    EXPECT_EQ(5, edit.FindLastFilledDataPos(5));
    edit.SetData("", 0, 0, 1);
    EXPECT_EQ(0, edit.FindLastFilledDataPos(5));

    // An edit with no mask gives 0 as next position and -1 as previous.
    CQorEdit empty;
    EXPECT_EQ(0, empty.GetNextDataPos(0));
    EXPECT_EQ(-1, empty.GetPrevDataPos(3));
}

TEST(QorEditPositions, PushAndPullKeepTheMaskAndRefuseBadPositions)
{
    CQorEdit edit;
    edit.SetMask("99-99", 0);
    edit.SetData("134", 0, 0, 1); // "13-4 "
    EXPECT_EQ(0, edit.PushChar(-1, '9', 0));
    EXPECT_EQ(0, edit.PushChar(5, '9', 0)); // beyond the data: nothing is written
    EXPECT_EQ(0, edit.PushChar(2, '9', 0)); // a literal keeps its character
    // Pushing '2' at 1 into "13-4 " moves 3 past the literal into position 3 and 4 into 4, giving
    // "12-34". After that the field is full, so the next push returns 0.
    EXPECT_EQ(1, edit.PushChar(1, '2', 0));
    CString full;
    edit.GetString(full);
    EXPECT_STREQ("12-34", (const char*)full);
    EXPECT_EQ(0, edit.PushChar(0, '0', 0)); // full
    edit.PullChar(3, 0, 0);                 // remove the first two characters
    edit.GetString(full);
    EXPECT_STREQ("34-  ", (const char*)full);
    edit.PullChar(6, 0, 0); // out of range: nothing
    edit.GetString(full);
    EXPECT_STREQ("34-  ", (const char*)full);
    // ClearDataRange returns -1 for an end before the start, an end beyond position 5, and a
    // negative start.
    EXPECT_EQ(-1, edit.ClearDataRange(3, 1));
    EXPECT_EQ(-1, edit.ClearDataRange(0, 6));
    EXPECT_EQ(-1, edit.ClearDataRange(-1, 2));
}

TEST(QorEditKinds, DefaultMasksPerKind)
{
    // With asGiven 0, the kind replaces the given mask by its own of X positions. Dates and times
    // take one per character of the given text, and a birth date with an empty text takes ten.
    // Numbers take one more position than their digits, or two more with decimals: an empty float
    // mask gives 10 + 2 + 2 = 14, and "9999" gives 4 + 1 = 5. "999.999,999" is expected to give 7
    // integer and 3 decimal places. With asGiven 1, an integer mask is kept as written.
    struct Case { int kind; const char* given; int asGiven; std::string parsed; int vk; int nk; } cases[] = {
        {CQorEdit::eKindDate, "99.99.9999", 0, D("XXXXXXXXXX"), 0, 0},
        {CQorEdit::eKindDate, "XXXXXX", 0, D("XXXXXX"), 0, 0},
        {CQorEdit::eKindGebDate, "", 0, D("XXXXXXXXXX"), 0, 0},
        {CQorEdit::eKindTime, "99:99", 0, D("XXXXX"), 0, 0},
        {CQorEdit::eKindTime, "99:99:99", 0, D("XXXXXXXX"), 0, 0},
        {CQorEdit::eKindFloat, "", 0, D("XXXXXXXXXXXXXX"), 10, 2},
        {CQorEdit::eKindFloat, "999.999,999", 0, D("XXXXXXXXXXXX"), 7, 3},
        {CQorEdit::eKindFloat, "9999", 0, D("XXXXX"), 4, 0},
        {CQorEdit::eKindInt, "", 0, D("XXXXXXXXXXX"), 10, 0},
        {CQorEdit::eKindInt, "9999", 0, D("XXXXX"), 4, 0},
        {CQorEdit::eKindInt, "X.XXX", 1, D("X") + "." + D("XXX"), 0, 0},
        {CQorEdit::eKindPic, "999-999", 0, D("999") + "-" + D("999"), 0, 0},
    };
    for (const Case& c : cases) {
        TestEdit edit;
        edit.SetKind(c.kind);
        EXPECT_EQ(1, edit.SetMask(c.given, c.asGiven));
        CString mask;
        edit.GetMask(mask);
        EXPECT_EQ(c.parsed, std::string((const char*)mask)) << c.kind << " " << c.given;
        EXPECT_EQ(c.vk, edit.IntegerDigits()) << c.kind << " " << c.given;
        EXPECT_EQ(c.nk, edit.DecimalPlaces()) << c.kind << " " << c.given;
        size_t dataPositions = 0;
        // Counts the marked bytes of the expected mask; every data position must start as a blank.
        for (char m : c.parsed)
            dataPositions += (m & 0x80) != 0;
        EXPECT_EQ(std::string(dataPositions, ' '), DataOf(edit, 0));
    }
}

TEST(QorEditFlags, SettersAndBehaviourMode)
{
    CQorEdit edit;
    COLORREF a, b, c, d;
    edit.GetColor(a, b, c, d);
    EXPECT_EQ((COLORREF)-1, a);
    EXPECT_EQ((COLORREF)-1, d);
    edit.SetColor(1, 2, 3, 4);
    edit.GetColor(a, b, c, d);
    EXPECT_EQ(1u, a);
    EXPECT_EQ(4u, d);
    // ModifyBehaviorMode sets the first mask and clears the second: 0x5 | 0x8 with 0x1 cleared is
    // 0xC. The test also expects the defaults of colours -1, 3D on, no separator and no font. It
    // expects insert mode to stay 1 after SetInsertMode(0).
    edit.SetBehaviorMode(0x5);
    edit.ModifyBehaviorMode(0x8, 0x1);
    EXPECT_EQ(0xCu, edit.GetBehaviorMode());
    EXPECT_EQ(1, edit.Get3D());
    EXPECT_EQ(0, edit.GetSeparator());
    EXPECT_TRUE(edit.GetFont() == NULL);
    EXPECT_EQ(1, edit.GetInsertMode());
    edit.SetInsertMode(0);
    EXPECT_EQ(1, edit.GetInsertMode());
}
