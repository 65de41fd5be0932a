#!/usr/bin/env bash
# Runs the randomised paging model test of the configurable sheet (PagingModel in
# test_grid_varsheet) over many seeds and for longer than CI does, a few processes at a time, and
# says how many seeds passed. Each process runs a block of seeds one after the other (the test
# repeated), which saves Wine's start-up per seed. What a block with a failing seed printed stays
# in build/paging-model/<first seed of the block>.txt; QV_MODEL_SEED=<seed> repeats a seed.
# Usage: tools/paging-model-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# [seeds per process] (defaults 1, 500, 1000, 3, 1). Build first (tools/build.sh).
exec "$(dirname "${BASH_SOURCE[0]}")/model-seeds.sh" test_grid_varsheet.exe 'PagingModel.*' paging-model \
  "${1:-1}" "${2:-500}" "${3:-1000}" "${4:-3}" "${5:-1}"
