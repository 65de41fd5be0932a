#!/usr/bin/env bash
# Runs the randomised model of the bitmap class (BitmapModel in test_controls_bitmap: random and
# damaged bitmap files and every operation of the class, compared pixel for pixel with the
# tests' own reader of bitmap files) over many seeds and with more steps than CI does, 50 seeds
# in each process and a few processes at a time, and says how many seeds passed. What the
# process of a failing seed printed stays in build/bitmap-model/<first seed of its block>.txt;
# QV_MODEL_SEED=<seed> repeats the seed.
# Usage: tools/bitmap-model-seeds.sh [first seed] [number of seeds] [steps per seed] [parallel runs]
# (defaults 1, 1000, 200, 3). Build first (tools/build.sh).
exec "$(dirname "${BASH_SOURCE[0]}")/model-seeds.sh" test_controls_bitmap.exe 'BitmapModel.*' bitmap-model \
  "${1:-1}" "${2:-1000}" "${3:-200}" "${4:-3}" 50
