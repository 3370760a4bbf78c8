#!/usr/bin/env bash
# Plays chapters with the bot on Normal at several frame rates and prints the bot's deaths in each chapter,
# summed over the seeds, with the deaths a chapter at each rate. It fails when a run does not complete or
# logs an error or a violation. RATES, SEEDS, CHAPTERS (0 to 13) and JOBS choose; the defaults compare the
# last eight chapters at 60 and at 20 frames a second.
set -euo pipefail
cd "$(dirname "$0")/.."

RATES=${RATES:-"60 20"}
SEEDS=${SEEDS:-"1 2 3 4 5"}
CHAPTERS=${CHAPTERS:-"6 7 8 9 10 11 12 13"}
scripts/build.sh release lanternfall-sim >/dev/null

for rate in $RATES; do
    for seed in $SEEDS; do
        for chapter in $CHAPTERS; do echo "$rate $seed $chapter"; done
    done
done | xargs -P "${JOBS:-4}" -L 1 bash -c '
    # A chapter in which the bot dies a dozen times, as he can in the last one on a bad seed, runs past the usual limit.
    summary=$(build/release/lanternfall-sim --player bot --difficulty normal --fps "$0" --seed "$1" --chapter "$2" \
        --seconds 1800 2>/dev/null | tail -n 1) || true
    echo "$0 $2 $1 $summary"' |
    awk -v rates="$RATES" -v chapters="$CHAPTERS" '
        function field(name,    value) {
            if (!match($0, "\"" name "\":\"?[a-z0-9.]+")) return ""
            value = substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 3)
            sub(/^"/, "", value)
            return value
        }
        {
            deaths[$1, $2] += field("deaths")
            runs[$1]++
            if (field("outcome") != "completed" || field("errors") != 0 || field("violations") != 0) {
                failed++
                print "failed: --fps " $1 " --chapter " $2 " --seed " $3 ": " substr($0, index($0, "{")) > "/dev/stderr"
            }
        }
        END {
            n = split(rates, rate, " "); m = split(chapters, chapter, " ")
            printf "fps "; for (j = 1; j <= m; j++) printf "%5s", "ch" chapter[j] + 1; print "   a chapter"
            for (i = 1; i <= n; i++) {
                total = 0
                printf "%3s ", rate[i]
                for (j = 1; j <= m; j++) { printf "%5d", deaths[rate[i], chapter[j]]; total += deaths[rate[i], chapter[j]] }
                printf "   %.2f\n", total / (runs[rate[i]] ? runs[rate[i]] : 1)
            }
            exit failed > 0
        }'
