#!/usr/bin/env bash
# ./play.sh [flags]                  builds the game and starts it; --help lists the flags
# ./play.sh --web [PORT [ADDRESS]]   builds it for the browser and serves it, by default on 127.0.0.1:8000
set -euo pipefail
root=$(dirname "$0")

if [[ ${1:-} == --web ]]; then
    "$root/scripts/install-packages.sh" game web
    "$root/scripts/build.sh" web
    exec python3 -m http.server "${2:-8000}" --bind "${3:-127.0.0.1}" --directory "$root/build/web"
fi

"$root/scripts/install-packages.sh" game
"$root/scripts/build.sh" release lanternfall
exec "$root/build/release/lanternfall" "$@"
