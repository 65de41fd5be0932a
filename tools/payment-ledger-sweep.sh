#!/usr/bin/env bash
# The systematic sweep of the payment executor's ledger (LedgerModell.Sweep... in
# test_payment_ledger), beside the random seeds of tools/payment-ledger-seeds.sh: on every road,
# for a few list shapes, every call of the transaction database, of StarMoney's bridge, of the
# printer and of the disk that a run makes fails in turn, once and from then on; each run is
# followed by runs without faults and checked by the ledger. The online road runs twice, the second
# time at the online components' TraceLevel 1 with the result file held by another program. Each
# road runs in a process and Wine prefix of its own (build/payment-ledger-sweep/prefix-<n>);
# what a road printed stays in build/payment-ledger-sweep/<road>.txt.
# Usage: tools/payment-ledger-sweep.sh [parallel processes, default 3] [list shapes per road, default
# 12: the 4 made by hand, the others drawn]. Build first (tools/build.sh).
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${1:-3}
shapes=${2:-12}
build=${QV_BUILD_DIR:-$root/build}
program=$build/bin/test_payment_ledger.exe
results=$build/payment-ledger-sweep
[ -f "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }
mkdir -p "$results"
rm -f "$results"/*.txt

# One road ("<road> <trace level>"), in the prefix of its slot.
sweep_road() {
  local road=$1 trace=$2 name=weg$1-trace$2
  QV_WINEPREFIX=$results/prefix-$name QV_LEDGER_SWEEP=$road QV_LEDGER_TRACE=$trace QV_LEDGER_SWEEP_FORMEN=$shapes \
    "$root/tools/wine-run.sh" "$program" --gtest_filter='LedgerModell.Sweep*' >"$results/$name.txt" 2>&1
  local runs failed
  runs=$(grep -o 'LEDGER-SWEEP [0-9]*' "$results/$name.txt" | cut -d' ' -f2)
  failed=$(grep -c '^LEDGER-SEED [0-9]* failed' "$results/$name.txt")
  echo "road $road, trace $trace: ${runs:-?} runs, $failed failed$(grep -q '^\[  PASSED  \]' "$results/$name.txt" || echo ' (see '"$results/$name.txt"')')"
}
export -f sweep_road
export root program results shapes

printf '%s\n' "0 0" "1 0" "2 0" "3 0" "3 1" | xargs -P "$jobs" -I{} bash -c 'sweep_road {}'
! grep -L '^\[  PASSED  \]' "$results"/*.txt | grep -q .
