#!/usr/bin/env bash
# Runs the randomised round-trip test of the grid (RoundTripModel in test_grid_export: random
# sheets sent through the exports, the clipboard, drag and drop and the search, and compared with
# what the user saw) over many seeds and with more sheets per seed than CI does, 20 seeds in each
# process and a few processes at a time, and says how many seeds passed. What the process of a
# failing seed printed stays in build/grid-roundtrip/<first seed of its block>.txt;
# QV_MODEL_SEED=<seed> repeats the seed.
# Usage: tools/grid-roundtrip-seeds.sh [first seed] [number of seeds] [sheets per seed] [parallel runs]
# (defaults 1, 1000, 6, 3). Build first (tools/build.sh).
exec "$(dirname "${BASH_SOURCE[0]}")/model-seeds.sh" test_grid_export.exe 'RoundTripModel.*' grid-roundtrip \
  "${1:-1}" "${2:-1000}" "${3:-6}" "${4:-3}" 20
