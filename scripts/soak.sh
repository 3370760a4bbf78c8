#!/usr/bin/env bash
# The long abuse that CI has only a slice of. It prints each run that went wrong, and fails if there was one.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh game test
scripts/build.sh release lanternfall-sim
scripts/build.sh sanitize lanternfall-sim

# Reads one run's flags from each line. A run must end with no error, no violation and an outcome that matches
# the pattern.
run_all() {
    SIM=build/$1/lanternfall-sim OUTCOME=$2 xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c '
        if output=$($SIM "$@" 2>&1) && grep -qE "\"outcome\":\"($OUTCOME)\".*\"errors\":0,\"violations\":0," <<<"$output"; then
            tail -n 1 <<<"$output"
        else
            printf "FAILED: %s\n%s\n" "$*" "$output" >&2
            exit 1
        fi' run | awk -F '"seconds":' '{ total += $2 } END { printf "%d runs, %.1f hours of game time\n", NR, total / 3600 }'
}

echo "== The bot, over 20 seeds of every chapter"
for chapter in {0..13}; do
    for seed in {1..20}; do
        echo "--chapter $chapter --seed $seed --difficulty easy"
        echo "--chapter $chapter --seed $seed --difficulty hard --upgrades"
    done
done | run_all release completed

echo "== The monkey, in every scene, under the sanitizers"
for scene in $(grep -oP '"name": "\K\w+' assets/scenes.json); do
    for rate in 20 30 60 144; do echo "--scene $scene --player monkey --fps $rate --seed $RANDOM --seconds 420"; done
done | run_all sanitize 'timeout|quit'
