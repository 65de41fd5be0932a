#!/usr/bin/env bash
# Runs the random edit oracle (the tests EditOracleKinds.*, EditOracleCalendar.* and
# EditOracleTravel.* of test_controls_edit) over many seeds per edit kind, outside CI, a few
# processes at a time. Each
# process takes a block of seeds of one kind (QV_MODEL_SEED, QV_MODEL_SEEDS) and reports failing
# sessions uncut (QV_ORACLE_SHRINK=0); what a block printed stays in build/edit-oracle/ when it
# failed. The summary says per kind how many seeds passed, and per kind of failure how many seeds
# showed it, with a few of them. One repeats with the session cut down to its fewest actions by
#   QV_MODEL_SEED=<seed> tools/wine-run.sh build/bin/test_controls_edit.exe --gtest_filter=EditOracleKinds.<Kind>
# Usage: tools/edit-oracle-seeds.sh [first seed] [seeds per kind] [sessions per seed] [parallel runs] [kinds...]
# (defaults 1, 5000, 12, 3, every kind: Amounts Integers Dates BirthDates PartialDates TimesOfDay
# Durations Patterns DatesPickedInTheComboCalendars, and the value's travel of every kind,
# Travel.Amounts Travel.Integers Travel.GroupedIntegers Travel.Dates Travel.PartialDates
# Travel.TimesOfDay Travel.Durations Travel.Patterns). Build first (tools/build.sh).
# The blocks are taken in turn from every kind, so that a run cut short has gone as far in each;
# every finished block is recorded in build/edit-oracle/blocks.txt (kind, first seed, seeds,
# sessions, passed or failed). QV_ORACLE_RESULTS names another folder for the results, for a run
# beside another.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
first=${1:-1}
count=${2:-5000}
sessions=${3:-12}
jobs=${4:-3}
shift $(($# < 4 ? $# : 4))
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=(Amounts Integers Dates BirthDates PartialDates TimesOfDay Durations Patterns
                                  DatesPickedInTheComboCalendars Travel.Amounts Travel.Integers Travel.GroupedIntegers
                                  Travel.Dates Travel.PartialDates Travel.TimesOfDay Travel.Durations Travel.Patterns)
block=${QV_ORACLE_BLOCK:-250}
build=${QV_BUILD_DIR:-$root/build}
program=$build/bin/test_controls_edit.exe
results=${QV_ORACLE_RESULTS:-$build/edit-oracle}
[ -f "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }
rm -rf "$results"
mkdir -p "$results"

run_block() {
  local kind=$1 from=$2 seeds=$3 test out
  case $kind in
    DatesPickedInTheComboCalendars) test=EditOracleCalendar.$kind ;;
    Travel.*) test=EditOracleTravel.${kind#Travel.} ;;
    *) test=EditOracleKinds.$kind ;;
  esac
  out=$results/$kind-$from.txt
  QV_MODEL_SEED=$from QV_MODEL_SEEDS=$seeds QV_MODEL_STEPS=$sessions QV_MODEL_SECONDS=600 QV_ORACLE_SHRINK=0 \
    "$root/tools/wine-run.sh" "$program" --gtest_filter="$test" >"$out" 2>&1
  # Every failure names its seed, its session and its kind of failure in brackets.
  grep -a '^Seed [0-9]*, Sitzung' "$out" | sed "s/^/$kind /" >"$results/$kind-$from.failures"
  if ! grep -aq '\[  PASSED  \] 1 test' "$out" && [ ! -s "$results/$kind-$from.failures" ]; then
    echo "$kind seeds $from to $((from + seeds - 1)): the run broke off" >&2
    echo "$kind BROKEN $from $seeds" >"$results/$kind-$from.failures"
  fi
  if [ -s "$results/$kind-$from.failures" ]; then
    echo "$kind $from $seeds $sessions failed" >>"$results/blocks.txt"
  else
    echo "$kind $from $seeds $sessions passed" >>"$results/blocks.txt"
    rm -f "$out"
  fi
}
export -f run_block
export root sessions program results

for ((from = first; from < first + count; from += block)); do
  n=$((first + count - from < block ? first + count - from : block))
  for kind in "${kinds[@]}"; do
    echo "$kind $from $n"
  done
done | xargs -P "$jobs" -L 1 bash -c 'run_block "$@"' _

status=0
for kind in "${kinds[@]}"; do
  failures=$(cat "$results/$kind"-*.failures 2>/dev/null)
  failed=$(echo "$failures" | awk 'NF && $2 != "BROKEN" {print $3}' | sort -u | grep -c . )
  broken=$(echo "$failures" | awk '$2 == "BROKEN" {n += $4} END {print n + 0}')
  note=""
  [ "$broken" -eq 0 ] || note=", $broken in runs that broke off"
  echo "$kind: $((count - failed - broken)) of $count seeds passed ($sessions sessions each, seeds $first to $((first + count - 1))$note)"
  [ $((failed + broken)) -eq 0 ] || status=1
  # Per kind of failure: how many seeds showed it, and a few of them.
  echo "$failures" | awk 'NF && $2 != "BROKEN" {
      seed = $3; sub(",", "", seed)
      match($0, /\[[^]]*\]/); what = substr($0, RSTART, RLENGTH)
      if (!((what, seed) in seen)) { seen[what, seed] = 1; n[what]++; if (n[what] <= 5) eg[what] = eg[what] " " seed }
    } END { for (w in n) printf "  %s: %d seeds (e.g.%s)\n", w, n[w], eg[w] }' | sort
done
exit $status
