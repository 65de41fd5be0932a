#!/usr/bin/env bash
# Runs one randomised model test over many seeds and for longer than CI does, and says how many
# seeds passed. Each process runs a block of consecutive seeds (the test repeated, each run taking
# the next seed), a few processes at a time. What the block of a failing seed printed stays in
# build/<results>/<first seed of the block>.txt; QV_MODEL_SEED=<seed> repeats the seed. Called by
# the scripts of each model (paging-model-seeds.sh, profile-model-seeds.sh, profile-value-seeds.sh,
# date-reference-seeds.sh, grid-roundtrip-seeds.sh, sums-model-seeds.sh).
# Usage: tools/model-seeds.sh <test program> <filter naming one test> <results folder name> <first seed>
#        <number of seeds> <steps per seed> <parallel runs> [seeds per process, default 1]
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
name=$1
filter=$2
results=${QV_BUILD_DIR:-$root/build}/$3
first=$4
count=$5
steps=$6
jobs=$7
block=${8:-1}
program=${QV_BUILD_DIR:-$root/build}/bin/$name
[ -f "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }
rm -rf "$results"
mkdir -p "$results"

# Runs the seeds from $1 on, up to the block's size and the last seed; notes each one passed and
# names each one failed.
run_block() {
  local start=$1 size=$block out="$results/$1.txt"
  [ $((start + size - 1)) -gt "$last" ] && size=$((last - start + 1))
  QV_MODEL_SEED=$start QV_MODEL_STEPS=$steps QV_MODEL_SECONDS=3600 \
    "$root/tools/wine-run.sh" "$program" --gtest_filter="$filter" --gtest_repeat="$size" >"$out" 2>&1
  local passed
  passed=$(grep -c '^\[       OK \]' "$out")
  for ((i = 0; i < passed; i++)); do touch "$results/$start.$i.passed"; done
  if [ "$passed" -eq "$size" ]; then
    rm -f "$out"
  else
    local failed
    failed=$(grep -o 'QV_MODEL_SEED=[0-9]*' "$out" | sort -u | cut -d= -f2 | tr '\n' ' ')
    echo "seeds $start to $((start + size - 1)): $passed passed; failed: ${failed:-none named (the process ended early)}" \
      "- $(grep -m1 -A2 'Failure' "$out" | tail -c 300 | tr '\n' ' ')"
  fi
}
last=$((first + count - 1))
export -f run_block
export root steps program results filter block last

seq "$first" "$block" "$last" | xargs -P "$jobs" -I{} bash -c 'run_block {}'
passed=$(find "$results" -name '*.passed' | wc -l)
echo "$passed of $count seeds passed ($steps steps each, seeds $first to $last)"
[ "$passed" -eq "$count" ]
