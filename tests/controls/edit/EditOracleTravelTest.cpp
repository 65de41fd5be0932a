// The random edit oracle over a value's travel (EditOracleTravel.h says what it checks): for every
// kind, a few sessions per seed of a dialog's member through its field and back, and of a grid
// cell through its editor and back. Seeds as in EditOracleTest.cpp (QV_MODEL_SEED, QV_MODEL_SEEDS,
// QV_MODEL_STEPS sessions per seed, QV_MODEL_SECONDS per seed); tools/edit-oracle-seeds.sh runs
// thousands of seeds per kind.
#include <gtest/gtest.h>
#include <set>
#include "EditOracleTravel.h"
#include "ModelRun.h"
#include "controls/edit/QorEdit.h"
#include "foundation/dates/cdate.h"

namespace {
void Travel(EditTravel::Kind kind)
{
    ASSERT_EQ(1, CQorEdit::RegisterControlClasses(::GetModuleHandleA(NULL)));
    CDate::SetAktDatum(CDate(14, 6, 2026));
    for (unsigned seed : ModelRun::Seeds()) {
        std::mt19937 random;
        ModelRun run(random, seed, 6, std::chrono::seconds(6));
        std::set<std::string> seen;
        while (run.Next()) {
            std::vector<EditOracle::Failure> failures = EditTravel::RunDialog(kind, random);
            if (EditTravel::HasCells(kind)) {
                std::vector<EditOracle::Failure> cells = EditTravel::RunGrid(kind, random);
                failures.insert(failures.end(), cells.begin(), cells.end());
            }
            for (const EditOracle::Failure& failure : failures) {
                if (seen.insert(failure.what).second)
                    ADD_FAILURE() << "Seed " << seed << ", Sitzung " << run.Step() << " [" << failure.what << "] " << failure.seen;
            }
        }
    }
    CDate::SetAktDatum(CDate());
}
}

TEST(EditOracleTravel, Amounts) { Travel(EditTravel::Amounts); }
TEST(EditOracleTravel, Integers) { Travel(EditTravel::Integers); }
TEST(EditOracleTravel, GroupedIntegers) { Travel(EditTravel::GroupedIntegers); }
TEST(EditOracleTravel, Dates) { Travel(EditTravel::Dates); }
TEST(EditOracleTravel, PartialDates) { Travel(EditTravel::PartialDates); }
TEST(EditOracleTravel, TimesOfDay) { Travel(EditTravel::TimesOfDay); }
TEST(EditOracleTravel, Durations) { Travel(EditTravel::Durations); }
TEST(EditOracleTravel, Patterns) { Travel(EditTravel::Patterns); }
