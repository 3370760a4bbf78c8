#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS]
# Fuzzes the loaders of the saved game and of levels side by side. What they find stays in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

scripts/install-packages.sh game fuzz
scripts/build.sh fuzz
cd build/fuzz
mkdir -p corpus/preferences corpus/level
echo '{"SinglePlayerMoney": 1200, "SurvivalCombo0": 2, "ChapterOnlyLevel": "level0", "ControlsButtonOffsetX": 1.5}' >corpus/preferences/seed
cp assets/levels/*.json corpus/level

fuzz() { "./fuzz-$1" "corpus/$1" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 2>"$1.log"; }
fuzz preferences &
status=0
fuzz level || status=1
wait $! || status=1
tail -n 8 preferences.log level.log
exit $status
