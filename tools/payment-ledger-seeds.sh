#!/usr/bin/env bash
# Runs the randomised ledger of the payment executor (LedgerModell in test_payment_ledger) over
# many seeds and for more runs per seed than CI does, a few processes at a time, and says how many
# seeds passed and, for the others, the class of their first finding. Each process takes a batch
# of seeds (QV_MODEL_SEED and QV_MODEL_SEEDS), since starting one under Wine costs more than a
# seed, and runs in a Wine prefix of its own (build/payment-ledger/prefix-<n>, made on first
# use): the test registers the stand-ins and sets the online components' folder machine-wide, so
# that two processes in one prefix would wait for each other. What a failing seed printed stays
# in build/payment-ledger/<seed>.txt; QV_LEDGER_TRACE=<its trace level> QV_MODEL_SEED=<seed> repeats
# it (and prints the failing run's calls of the online components). A process keeps the online
# components' trace level for good: a third of the batches (those whose first seed divides by 3) run
# at TraceLevel 1. The systematic sweep beside the seeds is tools/payment-ledger-sweep.sh.
# Usage: tools/payment-ledger-seeds.sh [first seed] [number of seeds] [runs per seed]
#        [parallel processes] [seeds per process] (defaults 1, 500, 10, 3, 25). Build first
# (tools/build.sh).
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
first=${1:-1}
count=${2:-500}
steps=${3:-10}
jobs=${4:-3}
batch=${5:-25}
build=${QV_BUILD_DIR:-$root/build}
program=$build/bin/test_payment_ledger.exe
results=$build/payment-ledger
[ -f "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }
mkdir -p "$results"
rm -f "$results"/*.txt "$results"/*.passed "$results"/*.out

# What the process printed for one seed, between its lines "LEDGER-SEED <seed>" and
# "LEDGER-SEED <seed> ok|failed".
seed_output() {
  awk -v s="$2" '$0 == "LEDGER-SEED " s { on = 1 } on { print } on && $0 ~ ("^LEDGER-SEED " s " ") { exit }' "$1"
}

# Process j takes the batches first+j*batch, first+(j+jobs)*batch, ... in its own prefix.
run_share() {
  local j=$1 start n seed out
  export QV_WINEPREFIX=$results/prefix-$j
  for ((start = first + j * batch; start < first + count; start += jobs * batch)); do
    n=$((first + count - start < batch ? first + count - start : batch))
    out=$results/batch-$start.out
    QV_MODEL_SEED=$start QV_MODEL_SEEDS=$n QV_MODEL_STEPS=$steps \
      "$root/tools/wine-run.sh" "$program" --gtest_filter='LedgerModell.*' >"$out" 2>&1
    for ((seed = start; seed < start + n; seed++)); do
      seed_output "$out" "$seed" >"$results/$seed.txt"
      if grep -qx "LEDGER-SEED $seed ok" "$results/$seed.txt"; then
        rm -f "$results/$seed.txt"
        touch "$results/$seed.passed"
        continue
      fi
      grep -qx "LEDGER-SEED $seed failed" "$results/$seed.txt" ||
        echo "LEDGER [ohne Ergebnis] the process ended before the seed did (see batch-$start.out)" >>"$results/$seed.txt"
      echo "seed $seed failed: $(grep -m1 '^LEDGER ' "$results/$seed.txt" | cut -c8-220)"
    done
  done
}
export -f run_share seed_output
export root first count steps jobs batch program results

seq 0 $((jobs - 1)) | xargs -P "$jobs" -I{} bash -c 'run_share {}'
passed=$(find "$results" -maxdepth 1 -name '*.passed' | wc -l)
echo "$passed of $count seeds passed ($steps runs each, seeds $first to $((first + count - 1)))"
if [ "$passed" -ne "$count" ]; then
  echo "First finding of each failing seed, by class:"
  for f in "$results"/[0-9]*.txt; do grep -m1 '^LEDGER ' "$f"; done |
    sed 's/^LEDGER \(\[[^]]*\]\).*/\1/' | sort | uniq -c | sort -rn
fi
[ "$passed" -eq "$count" ]
