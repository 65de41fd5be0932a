#pragma once
// The run of a randomised model test: it seeds the test's generator (QV_MODEL_SEED repeats a
// run, otherwise each run draws a new seed), names the seed in every failure, and ends after
// its steps or its time, whichever comes first (QV_MODEL_STEPS and QV_MODEL_SECONDS set other
// bounds, for runs over many seeds outside CI). Each further model run of a test in one process
// (the test run again with --gtest_repeat) takes the next seed after QV_MODEL_SEED, so that one
// process runs a block of seeds. A test that runs several seeds itself takes them from Seeds():
// QV_MODEL_SEEDS seeds from QV_MODEL_SEED on.
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

class ModelRun {
public:
    ModelRun(std::mt19937& random, int steps, std::chrono::seconds time) : ModelRun(random, FirstSeed(), steps, time) {}
    ModelRun(std::mt19937& random, unsigned seed, int steps, std::chrono::seconds time)
        : m_seed(seed), m_trace(__FILE__, __LINE__, "QV_MODEL_SEED=" + std::to_string(m_seed)),
          m_steps(Given("QV_MODEL_STEPS", steps)),
          m_deadline(std::chrono::steady_clock::now() + std::chrono::seconds(Given("QV_MODEL_SECONDS", time.count())))
    {
        random.seed(m_seed);
    }
    // Whether another step is to be made; counts it. A run its time ends before its steps says so
    // (a seed repeated on a busy machine then may not have reached the step it is repeated for).
    bool Next()
    {
        if (m_timeUp || ++m_step > m_steps)
            return false;
        m_timeUp = std::chrono::steady_clock::now() >= m_deadline;
        if (m_timeUp)
            std::printf("QV_MODEL_SEED=%u: die Zeit endete den Lauf nach %d von %d Schritten (QV_MODEL_SECONDS)\n", m_seed,
                        m_step - 1, m_steps);
        return !m_timeUp;
    }
    // The step being made, from 1.
    int Step() const { return m_step; }
    unsigned Seed() const { return m_seed; }

    // The seeds of a test that runs several: one drawn, or QV_MODEL_SEEDS (default 1) from
    // QV_MODEL_SEED on.
    static std::vector<unsigned> Seeds()
    {
        std::vector<unsigned> seeds{FirstSeed()};
        for (long n = std::getenv("QV_MODEL_SEED") ? Given("QV_MODEL_SEEDS", 1) : 1; n > 1; --n)
            seeds.push_back(seeds.back() + 1);
        return seeds;
    }

private:
    static long Given(const char* name, long fallback)
    {
        const char* given = std::getenv(name);
        return given ? std::strtol(given, NULL, 10) : fallback;
    }
    static unsigned FirstSeed()
    {
        const char* given = std::getenv("QV_MODEL_SEED");
        if (given == NULL)
            return std::random_device{}();
        static std::map<std::string, unsigned> s_runs;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        unsigned& runs = s_runs[test ? std::string(test->test_suite_name()) + "." + test->name() : std::string()];
        return (unsigned)std::strtoul(given, NULL, 10) + runs++;
    }

    unsigned m_seed;
    ::testing::ScopedTrace m_trace;
    int m_steps;
    std::chrono::steady_clock::time_point m_deadline;
    int m_step = 0;
    bool m_timeUp = false;
};
