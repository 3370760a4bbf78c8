#!/usr/bin/env bash
# Counts the instructions of one plan and of one frame of each crowd. Unlike times, they repeat exactly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh game test measure
scripts/build.sh release lanternfall-bench

# count BENCHMARK FUNCTION: what the function runs, divided by the benchmark's iterations.
count() {
    valgrind --tool=callgrind --callgrind-out-file=build/release/callgrind.out --toggle-collect="*$2*" \
        build/release/lanternfall-bench --benchmark_filter="^$1/" 2>&1 |
        awk -v name="$1" '/iterations:/ { runs = $6 } /Collected/ { printf "%-10s %d\n", name, $4 / runs }'
}
count Plan GOAPManager::BuildPlan
for enemies in 10 30 100; do count "Crowd/$enemies" MeasuredFrames; done
