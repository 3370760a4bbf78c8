#!/usr/bin/env bash
# Usage: install-packages.sh SECTION...
# Installs what is missing from those sections of packages.txt, as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

wanted() {
    awk -v sections=" $* " '
        /^# \[/ { name = $2; gsub(/[][]/, "", name); chosen = index(sections, " " name " ") }
        chosen && /^[^#]/ { print $1 }' packages.txt
}

# A package also counts as present when another one provides it.
present() {
    dpkg-query -W -f '${db:Status-Status} ${Package}, ${Provides}\n' |
        sed -n 's/ *([^)]*)//g; s/^installed //p' | tr -s ', ' '\n'
}

if ! command -v apt-get >/dev/null; then
    echo "This is no Debian system; going on in the hope that it has the likes of:" $(wanted "$@") >&2
    exit 0
fi

mapfile -t missing < <(comm -23 <(wanted "$@" | sort -u) <(present | sort -u))
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
