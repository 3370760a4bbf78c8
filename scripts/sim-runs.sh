# Sourced by the scripts that play many headless runs.
# run_all PRESET OUTCOME reads one run's flags from each line. A run must end with an outcome that matches the
# pattern, no error and no violation; each one that does not is printed, and run_all fails.
run_all() {
    SIM=build/$1/lanternfall-sim OUTCOME=$2 xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c '
        if output=$($SIM "$@" 2>&1) && grep -qE "\"outcome\":\"($OUTCOME)\".*\"errors\":0,\"violations\":0," <<<"$output"; then
            tail -n 1 <<<"$output"
        else
            printf "FAILED: %s\n%s\n" "$*" "$output" >&2
            exit 1
        fi' run | awk -F '"seconds":' '{ total += $2 } END { printf "%d runs, %.1f hours of game time\n", NR, total / 3600 }'
}
