#!/usr/bin/env bash
# Runs the randomised round-trip test of the grid (RoundTripModel in test_grid_export: random
# sheets sent through the exports, the clipboard, drag and drop and the search, and compared with
# what the user saw) over many seeds and with more sheets per seed than CI does, and says how many
# seeds passed. Each process goes through a block of seeds (the test repeated, each run taking the
# next seed), a few processes at a time; a seed that ends its process is counted as failed and the
# block goes on in a new one. What a block with a failing seed printed stays in
# build/grid-roundtrip/<first seed of the block>.txt; QV_MODEL_SEED=<seed> repeats a seed.
# Usage: tools/grid-roundtrip-seeds.sh [first seed] [number of seeds] [sheets per seed]
#        [parallel runs] [seeds per process] (defaults 1, 1000, 6, 3, 20). Build first (tools/build.sh).
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
first=${1:-1}
count=${2:-1000}
sheets=${3:-6}
jobs=${4:-3}
block=${5:-20}
build=${QV_BUILD_DIR:-$root/build}
program=$build/bin/test_grid_export.exe
results=$build/grid-roundtrip
[ -f "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }
rm -rf "$results"
mkdir -p "$results"

# Seeds start .. start + n - 1 in one process; the seeds named in failures are the failed ones.
run_block() {
  local start=$1 n=$2 out=$results/$1.txt
  QV_MODEL_SEED=$start QV_MODEL_STEPS=$sheets QV_MODEL_SECONDS=3600 "$root/tools/wine-run.sh" "$program" \
    --gtest_filter='RoundTripModel.*' --gtest_repeat="$n" >"$out" 2>&1
  local finished failed seed
  finished=$(grep -acE '^\[ +(OK|FAILED) +\] RoundTripModel\.[A-Za-z]+ \([0-9]+ ms\)' "$out")
  failed=" $(grep -aoE 'QV_MODEL_SEED=[0-9]+' "$out" | cut -d= -f2 | sort -un | tr '\n' ' ')"
  for ((seed = start; seed < start + finished; ++seed)); do
    if [[ $failed == *" $seed "* ]]; then
      echo "seed $seed failed: $(grep -a -m1 -A3 -E 'Failure|Actual: false' "$out" | tail -c 300 | tr '\n' ' ')"
    else
      touch "$results/$seed.passed"
    fi
  done
  if ((finished < n)); then
    echo "seed $((start + finished)) failed: the process ended: $(tail -c 300 "$out" | tr '\n' ' ')"
    mv "$out" "$results/$((start + finished)).ended.txt"
    ((finished + 1 < n)) && run_block $((start + finished + 1)) $((n - finished - 1))
  elif [ "$failed" = " " ]; then
    rm -f "$out"
  fi
}
export -f run_block
export root sheets program results

for ((start = first; start < first + count; start += block)); do
  echo "$start $((first + count - start < block ? first + count - start : block))"
done | xargs -P "$jobs" -L1 bash -c 'run_block $0 $1'
passed=$(find "$results" -name '*.passed' | wc -l)
echo "$passed of $count seeds passed ($sheets sheets each, seeds $first to $((first + count - 1)))"
[ "$passed" -eq "$count" ]
