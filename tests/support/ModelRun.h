#pragma once
// The run of a randomised model test: it seeds the test's generator (QV_MODEL_SEED repeats a
// run, otherwise each run draws a new seed; repeated in one process, the seeds from it on), names
// the seed in every failure, and ends after
// its steps or its time, whichever comes first (QV_MODEL_STEPS and QV_MODEL_SECONDS set other
// bounds, for runs over many seeds outside CI).
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

class ModelRun {
public:
    ModelRun(std::mt19937& random, int steps, std::chrono::seconds time)
        : m_seed(Seed()), m_trace(__FILE__, __LINE__, "QV_MODEL_SEED=" + std::to_string(m_seed)),
          m_steps(Given("QV_MODEL_STEPS", steps)),
          m_deadline(std::chrono::steady_clock::now() + std::chrono::seconds(Given("QV_MODEL_SECONDS", time.count())))
    {
        random.seed(m_seed);
    }
    // Whether another step is to be made; counts it.
    bool Next() { return ++m_step <= m_steps && std::chrono::steady_clock::now() < m_deadline; }
    // The step being made, from 1.
    int Step() const { return m_step; }

private:
    static long Given(const char* name, long fallback)
    {
        const char* given = std::getenv(name);
        return given ? std::strtol(given, NULL, 10) : fallback;
    }
    // A process that repeats the test (--gtest_repeat) runs the seeds from QV_MODEL_SEED on.
    static unsigned Seed()
    {
        static unsigned runs = 0;
        const char* given = std::getenv("QV_MODEL_SEED");
        return given ? (unsigned)std::strtoul(given, NULL, 10) + runs++ : std::random_device{}();
    }

    unsigned m_seed;
    ::testing::ScopedTrace m_trace;
    int m_steps;
    std::chrono::steady_clock::time_point m_deadline;
    int m_step = 0;
};
