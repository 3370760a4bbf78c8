#!/usr/bin/env bash
# Builds everything and runs the tests. Flags go to ctest: ./test.sh -R Renderer
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh game test
scripts/build.sh release
exec ctest --preset release -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
