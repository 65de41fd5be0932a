#!/usr/bin/env bash
# Runs the randomised model of the libraries' file writers (FileWritersModel in test_file_writers)
# over many seeds and for longer than CI does, 20 seeds in each process and a few processes at a
# time, and says how many seeds passed. What the process of a failing seed printed stays in
# build/file-writers-model/<first seed of its block>.txt; QV_MODEL_SEED=<seed> repeats the seed.
# The model mounts a small volume of its own, which needs the right to mount (root).
# Usage: tools/file-writers-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# (defaults 1, 1000, 60, 3). Build first (tools/build.sh).
exec "$(dirname "${BASH_SOURCE[0]}")/model-seeds.sh" test_file_writers.exe 'FileWritersModel.*' file-writers-model \
  "${1:-1}" "${2:-1000}" "${3:-60}" "${4:-3}" 20
