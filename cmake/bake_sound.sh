#!/usr/bin/env bash
# Bakes one sound to mono Ogg: bake_sound.sh RECIPES.sh NAME OUTPUT.ogg
# It runs the function sound_NAME of the recipes, which lays layers down and ends with `mix`.
set -euo pipefail
# A recipe with an endless input must fail, not fill the disk.
ulimit -f 200000
recipes=$1 name=$2 output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=()
# Repeatable noise is the same noise every time, so each layer of each sound starts elsewhere in it.
noise_start=$(cksum <<<"$name" | cut -d' ' -f1)

# layer START PEAK_DB SOX_EFFECTS...
layer() {
    local file=$work/${#layers[@]}.wav
    sox -R -V1 -r 44100 -c 1 -n -b 32 "$file" "${@:3}" gain -n $(($2 - 18)) pad "$1"
    layers+=("$file")
}

# noise START PEAK_DB SECONDS SOX_EFFECTS...
noise() {
    noise_start=$(((noise_start + 7919) % 40000))
    layer "$1" "$2" synth "$3+${noise_start}s" whitenoise gain -24 trim "${noise_start}s" "${@:4}"
}

# mix PEAK_DB [SOX_EFFECTS...]: the effects get the sum at -6 dB, with silence after it for their tails.
mix() {
    local inputs=()
    for file in "${layers[@]}"; do inputs+=(-v 1 "$file"); done
    sox -R -V1 --combine mix "${inputs[@]}" -b 16 "$work/mix.wav" gain -n -6 pad 0.003 2 "${@:2}" \
        highpass 35 gain -n -1 reverse silence 1 0.002 -54d fade h 0.03 reverse fade h 0.003 gain -n "$1"
    oggenc --quiet --serial 1 --quality 3 --output "$output" "$work/mix.wav"
}

source "$(dirname "$recipes")/_kit.sh"
source "$recipes"
"sound_$name"
