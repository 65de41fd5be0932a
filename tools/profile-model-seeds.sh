#!/usr/bin/env bash
# Runs the randomised model test of the settings profile (ProfileModel in test_foundation) over
# many seeds and for longer than CI does, 25 seeds in each process and a few processes at a time,
# and says how many seeds passed. What the process of a failing seed printed stays in
# build/profile-model/<first seed of its block>.txt; QV_MODEL_SEED=<seed> repeats the seed.
# Usage: tools/profile-model-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# (defaults 1, 500, 150, 3). Build first (tools/build.sh).
exec "$(dirname "${BASH_SOURCE[0]}")/model-seeds.sh" test_foundation.exe 'ProfileModel.*' profile-model \
  "${1:-1}" "${2:-500}" "${3:-150}" "${4:-3}" 25
