#!/usr/bin/env bash
# The bot plays every chapter on Normal from a fresh profile at a low and a high frame rate, for a phone can
# draw at either. RATES and SEED change what is tried.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sim-runs.sh

scripts/build.sh release lanternfall-sim
for rate in ${RATES:-20 144}; do
    for chapter in {0..13}; do echo "--chapter $chapter --player bot --difficulty normal --fps $rate --seed ${SEED:-12}"; done
done | run_all release completed
