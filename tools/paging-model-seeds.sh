#!/usr/bin/env bash
# Runs the randomised paging model test of the configurable sheet (PagingModel in
# test_grid_varsheet) over many seeds and for longer than CI does, a few processes at a time, and
# says how many seeds passed. Each process runs a block of seeds one after the other (the test
# repeated), which saves Wine's start-up per seed. What a block with a failing seed printed stays
# in build/paging-model/<first seed of the block>.txt; QV_MODEL_SEED=<seed> repeats a seed.
# Usage: tools/paging-model-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# [seeds per process] (defaults 1, 500, 1000, 3, 1). Build first (tools/build.sh).
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
first=${1:-1}
count=${2:-500}
steps=${3:-1000}
jobs=${4:-3}
block=${5:-1}
build=${QV_BUILD_DIR:-$root/build}
program=$build/bin/test_grid_varsheet.exe
results=$build/paging-model
[ -f "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }
rm -rf "$results"
mkdir -p "$results"

run_block() {
  local seed=$1 count=$((first + total - $1 < block ? first + total - $1 : block))
  local out=$results/$seed.txt
  QV_MODEL_SEED=$seed QV_MODEL_STEPS=$steps QV_MODEL_SECONDS=3600 \
    "$root/tools/wine-run.sh" "$program" --gtest_filter='PagingModel.*' --gtest_repeat="$count" >"$out" 2>&1
  # The repetitions run the block's seeds in order; every failure names its seed.
  local failed ran
  failed=$(grep -o 'QV_MODEL_SEED=[0-9]*' "$out" | sort -u | cut -d= -f2)
  ran=$(grep -cE '^\[ +(OK|FAILED) +\] PagingModel\..* ms\)$' "$out")
  for ((i = 0; i < count; ++i)); do
    s=$((seed + i))
    if ((i >= ran)); then
      echo "seed $s did not run (see $out)"
    elif grep -qx "$s" <<<"$failed"; then
      echo "seed $s failed: $(grep -A1 "QV_MODEL_SEED=$s\$" "$out" | head -1 | tail -c 200)"
    else
      touch "$results/$s.passed"
    fi
  done
  [ -z "$failed" ] && ((ran == count)) && rm -f "$out"
  true
}
export -f run_block
export root steps program results first block
total=$count

export total
seq "$first" "$block" $((first + count - 1)) | xargs -P "$jobs" -I{} bash -c 'run_block {}'
passed=$(find "$results" -name '*.passed' | wc -l)
echo "$passed of $count seeds passed ($steps steps each, seeds $first to $((first + count - 1)))"
[ "$passed" -eq "$count" ]
