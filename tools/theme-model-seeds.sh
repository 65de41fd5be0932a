#!/usr/bin/env bash
# Runs the randomised model of the theme service (ThemeModelRun in test_theme: random theme files
# and random sequences of the C functions, the store class and the COM class, compared with the
# tests' own model of the store) over many seeds and with more steps than CI does, and says how
# many seeds passed. The store is one per process, and so is its model: each process runs a block
# of 50 seeds, the first from a store never used, each further one from what the seeds before it
# left; a few processes at a time. What the process of a failing seed printed stays in
# build/theme-model/<first seed of its block>.txt; QV_MODEL_SEED=<first seed of the block> with
# --gtest_repeat up to the failing seed repeats it.
# Usage: tools/theme-model-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# (defaults 1, 1000, 80, 3). Build first (tools/build.sh).
exec "$(dirname "${BASH_SOURCE[0]}")/model-seeds.sh" test_theme.exe 'Seeds/ThemeModelRun.*/0' theme-model \
  "${1:-1}" "${2:-1000}" "${3:-80}" "${4:-3}" 50
