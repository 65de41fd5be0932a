#!/usr/bin/env bash
# Runs the randomised model of the grid's sums footer (SumsModel in test_grid_paging: random
# sheets of every cell type changed by random steps, every footer compared with the model's own
# figures after each step) over many seeds and for longer than CI does, 10 seeds in each process
# and a few processes at a time, and says how many seeds passed. What the process of a failing
# seed printed stays in build/sums-model/<first seed of its block>.txt; QV_MODEL_SEED=<seed>
# repeats the seed.
# Usage: tools/sums-model-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# (defaults 1, 2000, 600, 3). Build first (tools/build.sh).
exec "$(dirname "${BASH_SOURCE[0]}")/model-seeds.sh" test_grid_paging.exe 'SumsModel.*' sums-model \
  "${1:-1}" "${2:-2000}" "${3:-600}" "${4:-3}" 10
