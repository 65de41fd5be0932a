#!/usr/bin/env bash
# Runs the randomised round-trip test of the grid (RoundTripModel in test_grid_export: random
# sheets sent through the exports, the clipboard, drag and drop and the search, and compared with
# what the user saw) over many seeds and with more sheets per seed than CI does, 20 seeds in each
# process and a few processes at a time, and says how many seeds passed. Named kinds of values
# (Amounts, PartialDates, Durations, ...: kKindNames in the test; "all" for every one) run one
# after the other, every column of a sheet holding that kind (QV_MODEL_KIND); without one, each
# column draws its kind. What the process of a failing seed printed stays in
# build/grid-roundtrip[-<kind>]/<first seed of its block>.txt; QV_MODEL_SEED=<seed> (with
# QV_MODEL_KIND=<kind>) repeats the seed.
# Usage: tools/grid-roundtrip-seeds.sh [first seed] [number of seeds] [sheets per seed] [parallel runs] [kinds...]
# (defaults 1, 1000, 6, 3, every kind in each sheet). Build first (tools/build.sh).
set -u
tools=$(dirname "${BASH_SOURCE[0]}")
first=${1:-1} count=${2:-1000} sheets=${3:-6} jobs=${4:-3}
shift $(($# < 4 ? $# : 4))
kinds=("$@")
[ "${kinds[*]:-}" = all ] && kinds=(Texts Patterns Integers Amounts GroupedIntegers Dates PartialDates TimesOfDay
                                   Durations AccountNumbers Labels Checks Empty)
if [ ${#kinds[@]} -eq 0 ]; then
  exec "$tools/model-seeds.sh" test_grid_export.exe 'RoundTripModel.*' grid-roundtrip \
    "$first" "$count" "$sheets" "$jobs" 20
fi
status=0
for kind in "${kinds[@]}"; do
  echo "$kind:"
  QV_MODEL_KIND=$kind "$tools/model-seeds.sh" test_grid_export.exe 'RoundTripModel.*' "grid-roundtrip-$kind" \
    "$first" "$count" "$sheets" "$jobs" 20 || status=1
done
exit $status
