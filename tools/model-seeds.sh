#!/usr/bin/env bash
# Runs one randomised model test over many seeds and for longer than CI does, a few processes at
# a time, and says how many seeds passed. What a failing seed printed stays in
# build/<results>/<seed>.txt; QV_MODEL_SEED=<seed> repeats it. Called by the scripts of each
# model (paging-model-seeds.sh, profile-model-seeds.sh).
# Usage: tools/model-seeds.sh <test program> <test filter> <results folder name> <first seed>
#        <number of seeds> <steps per seed> <parallel runs>
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
name=$1
filter=$2
results=${QV_BUILD_DIR:-$root/build}/$3
first=$4
count=$5
steps=$6
jobs=$7
program=${QV_BUILD_DIR:-$root/build}/bin/$name
[ -f "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }
rm -rf "$results"
mkdir -p "$results"

run_seed() {
  local seed=$1
  if QV_MODEL_SEED=$seed QV_MODEL_STEPS=$steps QV_MODEL_SECONDS=3600 \
      "$root/tools/wine-run.sh" "$program" --gtest_filter="$filter" >"$results/$seed.txt" 2>&1; then
    rm -f "$results/$seed.txt"
    touch "$results/$seed.passed"
  else
    echo "seed $seed failed: $(grep -m1 -A2 'Failure\|Actual: false' "$results/$seed.txt" | tail -c 300 | tr '\n' ' ')"
  fi
}
export -f run_seed
export root steps program results filter

seq "$first" $((first + count - 1)) | xargs -P "$jobs" -I{} bash -c 'run_seed {}'
passed=$(find "$results" -name '*.passed' | wc -l)
echo "$passed of $count seeds passed ($steps steps each, seeds $first to $((first + count - 1)))"
[ "$passed" -eq "$count" ]
