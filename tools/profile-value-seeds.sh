#!/usr/bin/env bash
# Runs the randomised test of values of every kind through the settings profile
# (ProfileValueModel in test_foundation) over many seeds and for longer than CI does, 50 seeds in
# each process and a few processes at a time, and says how many seeds passed. What the process of
# a failing seed printed stays in build/profile-value/<first seed of its block>.txt;
# QV_MODEL_SEED=<seed> repeats the seed.
# Usage: tools/profile-value-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# (defaults 1, 2000, 200, 3). Build first (tools/build.sh).
exec "$(dirname "${BASH_SOURCE[0]}")/model-seeds.sh" test_foundation.exe 'ProfileValueModel.*' profile-value \
  "${1:-1}" "${2:-2000}" "${3:-200}" "${4:-3}" 50
