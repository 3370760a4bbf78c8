#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS [FUZZER...]]
# Fuzzes each reader of the game's files for that long (600 s), six at a time (FUZZ_JOBS), each seeded with the
# baked assets that it reads. Whatever a fuzzer finds is kept in build/fuzz/findings/FUZZER/, its log in
# build/fuzz/logs/. Exits with failure when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
jobs=${FUZZ_JOBS:-6}
ogg_length=8192

scripts/install-packages.sh game fuzz
scripts/build.sh fuzz
cd build/fuzz

# The fuzzer, then the baked files that seed it.
readers=(
    "preferences"
    "level_read levels/*.json"
    "level_build levels/*.json"
    "scenes scenes.json"
    "settings settings.json"
    "characters characters/*.json"
    "roster characters/roster.json"
    "clips clips/*.json"
    "poses poses/*.json"
    "props props/*.json"
    "places places/*.json"
    "comics comics/*.json"
    "screens screens/*.json"
    "effects effects/*.json"
    "png pictures/*.png"
    "ogg sounds/*.ogg"
    "font fonts/*.ttf"
)
chosen=" $* "

# What a reader looks for, so that mutations can put it in: the names and short texts of its JSON files, or the
# markers of a binary format.
write_dictionary() {
    case $1 in
        png) printf '"%s"\n' IHDR IDAT IEND PLTE tRNS gAMA iCCP sBIT '\x89PNG\x0d\x0a\x1a\x0a' ;;
        ogg) printf '"%s"\n' OggS '\x01vorbis' '\x03vorbis' '\x05vorbis' BCV '\x00\x00\x00\x00' ;;
        font) printf '"%s"\n' cmap glyf loca head hhea hmtx maxp kern GPOS name post '\x00\x01\x00\x00' OTTO ;;
        *) [[ -d corpus/$1 ]] && cat corpus/$1/* 2>/dev/null | grep -ohaE '"[A-Za-z_#~ =][^"\\]{0,24}"' |
            LC_ALL=C grep -v '[^ -~]' | sort -u | sed 's/"/\\"/g; s/.*/"&"/' ;;
    esac
}

prepare() {
    local name=$1 pattern=$2 file
    rm -rf "corpus/$name" "findings/$name" && mkdir -p "corpus/$name" "findings/$name"
    for file in $( [[ -z $pattern ]] || (cd assets && compgen -G "$pattern")); do
        # Large files only slow each run; the small ones of a format cover it as well.
        [[ -f assets/$file && $(stat -c %s "assets/$file") -le 40000 ]] || continue
        case $name in
            # A file of props is read prop by prop, so each seed holds one, with what it uses.
            props) python3 ../../scripts/split-units.py props "assets/$file" "corpus/$name" ;;
            # The faults of a decoder lie in its headers and in how it meets the first packets: a seed holds
            # the headers, which take 3 KiB in the game's sounds, and a page of sound or more.
            ogg) head -c "$ogg_length" "assets/$file" >"corpus/$name/$(basename "$file")" ;;
            *) cp "assets/$file" "corpus/$name/" ;;
        esac
    done
    [[ $name == preferences ]] &&
        echo '{"SinglePlayerMoney": 1200, "SurvivalCombo0": 2, "ChapterOnlyLevel": "level0", "ControlsButtonOffsetX": 1.5}' \
            >corpus/preferences/seed
    write_dictionary "$name" >"dictionaries/$name.dict"
}

fuzz() {
    local name=$1 dictionary=() limits=(-rss_limit_mb=2560)
    [[ -s dictionaries/$name.dict ]] && dictionary=(-dict="dictionaries/$name.dict")
    # A decoder that takes a damaged file at its word reserves what it declares and fails before it touches that
    # memory, so only a limit on one reserve shows it. This one lies well under the 2 GiB that one chunk of a
    # picture can declare, and over the 32 MiB of rows that the decoder takes at once for an honest picture of
    # 2048 pixels a side, interlaced, in 16-bit colour and alpha.
    [[ $name == png || $name == ogg || $name == font ]] && limits+=(-malloc_limit_mb=512)
    # Decoding a whole sound took most of each input, and a mutation past its first pages meets the same decoder
    # on more of the same packets.
    [[ $name == ogg ]] && limits+=(-max_len="$ogg_length")
    # Each fuzzer runs in a working folder of its own, where its asset overlay is made and left if it crashes.
    TMPDIR=$work "./fuzz-$name" "corpus/$name" "${dictionary[@]}" -max_total_time="$seconds" -timeout=30 \
        "${limits[@]}" -artifact_prefix="findings/$name/" -print_final_stats=1 >"logs/$name.log" 2>&1
}

mkdir -p logs dictionaries tmp findings
# The overlays are written for every input, and six fuzzers that write to the disk slow each other by a third, so
# they lie in memory where the system offers a folder there.
work=$(mktemp -d /dev/shm/lanternfall-fuzz.XXXXXX 2>/dev/null || echo "$PWD/tmp")
echo "The asset overlays of the fuzzers lie in $work"
names=()
for entry in "${readers[@]}"; do
    read -r name pattern <<<"$entry"
    [[ $chosen == "  " || $chosen == *" $name "* ]] || continue
    names+=("$name")
    prepare "$name" "$pattern"
done

status=0
running=0
for name in "${names[@]}"; do
    if ((running == jobs)); then
        wait -n || status=1
        running=$((running - 1))
    fi
    fuzz "$name" &
    running=$((running + 1))
done
while ((running > 0)); do
    wait -n || status=1
    running=$((running - 1))
done

# Empty unless a fuzzer crashed and left its overlay.
rmdir "$work" 2>/dev/null || true

printf '%-12s %10s %8s  %s\n' fuzzer runs exec/s result
for name in "${names[@]}"; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "logs/$name.log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "logs/$name.log")
    found=$(grep -m1 -oE '^SUMMARY: .*|runtime error: .*' "logs/$name.log" | cut -c1-90 || true)
    printf '%-12s %10s %8s  %s\n' "$name" "${runs:--}" "${speed:--}" "${found:-clean}"
done
exit $status
