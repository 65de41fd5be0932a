#!/usr/bin/env bash
# Runs the randomised comparison of the date class with the tests' own calendar
# (DateReferenceModel in test_foundation: steps of days, months and years of the whole short
# range from random days of 1800 to 3000) over many seeds, 100 seeds in each process and a few
# processes at a time, and says how many seeds passed. What the process of a failing seed printed
# stays in build/date-reference/<first seed of its block>.txt; QV_MODEL_SEED=<seed> repeats the seed.
# Usage: tools/date-reference-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# (defaults 1, 2000, 20000, 3). Build first (tools/build.sh).
exec "$(dirname "${BASH_SOURCE[0]}")/model-seeds.sh" test_foundation.exe 'DateReferenceModel.*' date-reference \
  "${1:-1}" "${2:-2000}" "${3:-20000}" "${4:-3}" 100
