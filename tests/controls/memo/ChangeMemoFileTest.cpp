// ChangeMemoFile on real files: the note of a new record renamed to its number or deleted,
// and the messages and results when that fails, with the files left in place.
#include "MemoHost.h"
#include "controls/memo/Memo.h"
#include "controls/memo/MemoIds.h"
#include "MessageBoxCatcher.h"

namespace {

TEST_F(MemoTest, TheNewRecordsNoteTakesTheNumbersName)
{
    m_dir.Write("00000000.MMO", "neu");
    MessageBoxCatcher boxes;
    EXPECT_EQ(ChangeMemoFile(300, Directory().c_str()), 0);
    EXPECT_EQ(Note("0000012C.MMO"), "neu");
    EXPECT_FALSE(Exists("00000000.MMO"));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(MemoTest, NumberZeroDeletesTheNewRecordsNote)
{
    m_dir.Write("00000000.MMO", "verworfen");
    MessageBoxCatcher boxes;
    EXPECT_EQ(ChangeMemoFile(0, Directory().c_str()), 0);
    EXPECT_FALSE(Exists("00000000.MMO"));
    EXPECT_EQ(boxes.Count(), 0u);
}

struct FailureCase {
    long number;
    bool newNote;        // a note 00000000.MMO is there
    bool targetThere;    // the number's note is there already
    UINT message;
};

class ChangeMemoFileFailures : public MemoTest, public ::testing::WithParamInterface<FailureCase> {
};

TEST_P(ChangeMemoFileFailures, ShowTheHostsMessageCaptionedWithTheOldNameAndKeepTheFiles)
{
    const FailureCase& c = GetParam();
    if (c.newNote)
        m_dir.Write("00000000.MMO", "neu");
    if (c.targetThere)
        m_dir.Write("00000005.MMO", "alt");
    MessageBoxCatcher boxes;
    EXPECT_EQ(ChangeMemoFile(c.number, Directory().c_str()), 1);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, HostText(c.message));
    EXPECT_EQ(boxes.Last().caption, Directory() + "00000000.MMO");
    EXPECT_EQ(Exists("00000000.MMO"), c.newNote);
    if (c.newNote) {
        EXPECT_EQ(Note("00000000.MMO"), "neu");
    }
    if (c.targetThere) {
        EXPECT_EQ(Note("00000005.MMO"), "alt");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeMemoFileFailures,
                         ::testing::Values(FailureCase{5, false, false, IDS_QV_MEMO_RENAME_FAILED},
                                           FailureCase{5, true, true, IDS_QV_MEMO_RENAME_FAILED},
                                           FailureCase{0, false, false, IDS_QV_MEMO_DELETE_FAILED}));

} // namespace
