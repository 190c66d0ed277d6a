#!/usr/bin/env bash
# Plays the whole game with the bot, without drawing, and prints the resident memory every few game minutes, so that a
# growth over hours of play shows. Once the bot has reached the end, the game runs on by itself until the time is up.
# Beside each sample, the tiles open in each world. Takes some minutes of wall time.
#
#     tools/scripts/memory_series.sh [BUILD_FOLDER] [GAME_SECONDS] [SAMPLE_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build/release}")
total=${2:-10800}
every=${3:-300}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "memory: $*" >&2
    exit 1
}

coproc DRIVER { exec "$build/quillo-drive" --data "$scratch/data" 2>"$scratch/driver.log"; }
ask() {
    echo "$1" >&"${DRIVER[1]}"
    IFS= read -r answer <&"${DRIVER[0]}" || fail "the driver ended at '$1': $(<"$scratch/driver.log")"
    [[ $answer == '{"ok":true'* ]] || fail "$1: $answer"
}
mib() { awk -v key="$1:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$DRIVER_PID/status"; }

ask start
printf '%8s %9s %9s %10s   %s\n' "seconds" "resident" "most" "tiles" "load"
tiles=
isDone=false
for ((played = every; played <= total; played += every)); do
    if [[ $isDone == true ]]; then
        ask "wait $every"
    else
        ask "autoplay $every"
        [[ $answer != *'"done":true'* ]] || isDone=true
        tiles=$(grep -oE '"tiles":\[[0-9,]*\]' <<<"$answer" | cut -d: -f2 || true)
    fi
    # The driver keeps the analytics events, sounds and log lines that the game gave its stand-ins until they are
    # asked for; a game on a phone hands them on. Its record of step times grows by 8 bytes a frame.
    ask events
    printf '%8d %9s %9s %10s   %s\n' "$played" "$(mib VmRSS)" "$(mib VmHWM)" "$tiles" "$(cut -d' ' -f1 /proc/loadavg)"
done
echo quit >&"${DRIVER[1]}"
wait "$DRIVER_PID" || true
