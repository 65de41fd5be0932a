#!/usr/bin/env bash
# Runs a randomised model test over many seeds, a few processes at a time, and says how many
# seeds passed; the model tests' own scripts call it. What a failing seed printed stays in
# build/<name>/<seed>.txt; QV_MODEL_SEED=<seed> repeats it.
# Usage: tools/model-seeds.sh <name> <test program> <gtest filter> <first seed> <number of seeds>
#        <steps per seed> <parallel runs> <what a step is>
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
name=$1 program_name=$2 filter=$3 first=$4 count=$5 steps=$6 jobs=$7 unit=$8
build=${QV_BUILD_DIR:-$root/build}
program=$build/bin/$program_name
results=$build/$name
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
    echo "seed $seed failed: $(grep -a -m1 -A3 -E 'Failure|Actual: false' "$results/$seed.txt" | tail -c 300 | tr '\n' ' ')"
  fi
}
export -f run_seed
export root steps program results filter

seq "$first" $((first + count - 1)) | xargs -P "$jobs" -I{} bash -c 'run_seed {}'
passed=$(find "$results" -name '*.passed' | wc -l)
echo "$passed of $count seeds passed ($steps $unit each, seeds $first to $((first + count - 1)))"
[ "$passed" -eq "$count" ]
