#!/usr/bin/env bash
# Runs the randomised model of profile saves under file conditions and in a second process ended
# at random points (ProfileEndedModel in test_foundation) over many seeds and for longer than CI
# does, 10 seeds in each process and a few processes at a time, says how many seeds passed and how
# many saves of each shape were ended. What the process of a failing seed printed stays in
# build/profile-ended-model/<first seed of its block>.txt; QV_MODEL_SEED=<seed> repeats the seed.
# Usage: tools/profile-ended-model-seeds.sh [first seed] [number of seeds] [steps per seed]
#        [parallel runs] (defaults 1, 200, 30, 3). Build first (tools/build.sh).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tally=${QV_BUILD_DIR:-$root/build}/profile-ended-model.tally
rm -f "$tally"
# The test writes the counts through Wine, which reaches the Unix root as drive Z:.
export QV_MODEL_TALLY="Z:${tally//\//\\}"
"$root/tools/model-seeds.sh" test_foundation.exe 'ProfileEndedModel.*' profile-ended-model \
  "${1:-1}" "${2:-200}" "${3:-30}" "${4:-3}" 10
passed=$?
[ -f "$tally" ] && awk '{ for (i = 1; i <= NF; i++) sum[i] += $i } END {
  printf "ended saves: bare name %d, full path %d, full path on a small volume %d, registry %d, list %d\n",
    sum[1], sum[2], sum[3], sum[4], sum[5] }' "$tally"
exit $passed
