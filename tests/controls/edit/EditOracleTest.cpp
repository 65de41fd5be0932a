// The random edit oracle over every edit kind (EditOracle.h says what it checks): sessions of
// random keys, clipboard text and mouse marks in both modes, each checked against what a German
// user reads in the field. A failing session is reported cut down to its fewest actions, once per
// kind of failure and seed. The seed is named on failure (QV_MODEL_SEED repeats it; QV_MODEL_SEEDS
// runs that many seeds from it on, QV_MODEL_STEPS sessions per seed, QV_MODEL_SECONDS per seed;
// QV_ORACLE_SHRINK=0 reports failing sessions uncut). tools/edit-oracle-seeds.sh runs thousands
// of seeds per kind.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <set>
#include "EditOracle.h"
#include "GermanReading.h"
#include "KeyTyper.h"
#include "ModelRun.h"

namespace {
namespace gr = GermanReading;

bool Shrinking()
{
    const char* given = std::getenv("QV_ORACLE_SHRINK");
    return !given || std::strcmp(given, "0") != 0;
}

void SweepKind(gr::Kind kind)
{
    EditOracle::Runner runner;
    for (unsigned seed : ModelRun::Seeds()) {
        std::mt19937 random;
        ModelRun run(random, seed, 12, std::chrono::seconds(6));
        EditOracle::SessionMaker maker(random);
        std::set<std::string> seen;
        // Cutting failing sessions down takes a few seconds per seed at most: beyond them a
        // session is told less short rather than holding up the run.
        auto shrinkUntil = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (run.Next()) {
            EditOracle::Session session = maker.Make(kind);
            for (EditOracle::Failure failure : runner.Run(session)) {
                if (!seen.insert(failure.what).second)
                    continue;
                EditOracle::Session told = session;
                if (Shrinking()) {
                    told = runner.Shrunk(session, failure, shrinkUntil);
                    failure = EditOracle::Runner::Find(runner.Run(told), failure.what);
                }
                ADD_FAILURE() << "Seed " << seed << ", Sitzung " << run.Step() << " " << EditOracle::Runner::Story(told, failure);
            }
        }
    }
}
}

TEST(EditOracleKinds, Amounts) { SweepKind(gr::Amount); }
TEST(EditOracleKinds, Integers) { SweepKind(gr::Integer); }
TEST(EditOracleKinds, Dates) { SweepKind(gr::Date); }
TEST(EditOracleKinds, BirthDates) { SweepKind(gr::BirthDate); }
TEST(EditOracleKinds, PartialDates) { SweepKind(gr::PartialDate); }
TEST(EditOracleKinds, TimesOfDay) { SweepKind(gr::TimeOfDay); }
TEST(EditOracleKinds, Durations) { SweepKind(gr::Duration); }
TEST(EditOracleKinds, Patterns) { SweepKind(gr::Pattern); }

// A paste of the text a field shows, as the field lays it out, leaves the field as it was: nothing
// was refused, and there is nothing to warn about. 123 pasted over the unfinished 123- of a
// pattern (the literal marked, a digit typed over it on the numeric pad) was taken for a paste
// refused without the warning beep.
TEST(EditOracleChecks, APasteOfTheTextShownIsNoRefusal)
{
    using EditOracle::Action;
    Action paste, mark, pad;
    paste.type = Action::Paste;
    paste.text = "123";
    mark.type = Action::Key;
    mark.a = VK_LEFT;
    mark.b = KeyTyper::Shift;
    pad.type = Action::Pad;
    pad.a = VK_NUMPAD3;
    pad.b = '3';
    EditOracle::Session session;
    session.setting.shape = gr::UsualShape(gr::Pattern);
    session.actions = {paste, mark, pad, paste};
    EditOracle::Runner runner;
    std::vector<EditOracle::Failure> failures = runner.Run(session);
    EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : EditOracle::Runner::Story(session, failures[0]));
}
