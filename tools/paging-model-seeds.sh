#!/usr/bin/env bash
# Runs the randomised paging model test of the configurable sheet (PagingModel in
# test_grid_varsheet) over many seeds and for longer than CI does, a few processes at a time, and
# says how many seeds passed. What a failing seed printed stays in build/paging-model/<seed>.txt;
# QV_MODEL_SEED=<seed> repeats it.
# Usage: tools/paging-model-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# (defaults 1, 500, 1000, 3). Build first (tools/build.sh).
exec "$(dirname "${BASH_SOURCE[0]}")/model-seeds.sh" paging-model test_grid_varsheet.exe 'PagingModel.*' \
  "${1:-1}" "${2:-500}" "${3:-1000}" "${4:-3}" steps
