#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET]
# Builds into build/PRESET. CMAKE_BUILD_PARALLEL_LEVEL limits the number of jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset "$1" --log-level=WARNING >/dev/null
cmake --build --preset "$1" --target "${2:-all}"
