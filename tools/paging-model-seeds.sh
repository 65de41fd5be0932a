#!/usr/bin/env bash
# Runs the randomised paging model test of the configurable sheet (PagingModel in
# test_grid_varsheet) over many seeds and for longer than CI does, a few processes at a time, and
# says how many seeds passed. What a failing seed printed stays in build/paging-model/<seed>.txt;
# QV_MODEL_SEED=<seed> repeats it.
# Usage: tools/paging-model-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# (defaults 1, 500, 1000, 3). Build first (tools/build.sh).
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
first=${1:-1}
count=${2:-500}
steps=${3:-1000}
jobs=${4:-3}
build=${QV_BUILD_DIR:-$root/build}
program=$build/bin/test_grid_varsheet.exe
results=$build/paging-model
[ -f "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }
rm -rf "$results"
mkdir -p "$results"

run_seed() {
  local seed=$1
  if QV_MODEL_SEED=$seed QV_MODEL_STEPS=$steps QV_MODEL_SECONDS=3600 \
      "$root/tools/wine-run.sh" "$program" --gtest_filter='PagingModel.*' >"$results/$seed.txt" 2>&1; then
    rm -f "$results/$seed.txt"
    touch "$results/$seed.passed"
  else
    echo "seed $seed failed: $(grep -m1 -A1 'Actual: false' "$results/$seed.txt" | tail -c 300 | tr '\n' ' ')"
  fi
}
export -f run_seed
export root steps program results

seq "$first" $((first + count - 1)) | xargs -P "$jobs" -I{} bash -c 'run_seed {}'
passed=$(find "$results" -name '*.passed' | wc -l)
echo "$passed of $count seeds passed ($steps steps each, seeds $first to $((first + count - 1)))"
[ "$passed" -eq "$count" ]
