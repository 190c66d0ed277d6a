#!/usr/bin/env bash
# Measures the release build and prints each figure beside its target, with the load average of the last minute when
# it was taken. On a busy machine the times are upper bounds. Needs Xvfb and xdotool (packages.txt); takes some
# minutes.
#
#     tools/scripts/figures.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build/release}")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export MESA_GLES_VERSION_OVERRIDE=3.0 ALSOFT_DRIVERS=null

crowd_arrival=75 # Seconds of play until a whole world's crowd and gangs have arrived.
measured=20      # Seconds of play whose steps are timed.

fail() {
    echo "figures: $*" >&2
    exit 1
}

load() { cut -d' ' -f1 /proc/loadavg; }

# figure WHAT VALUE TARGET: one line of the table.
figure() { printf '%-62s %10s   %s, load %s\n' "$1" "$2" "$3" "$(load)"; }

# number KEY JSON: the first number that JSON gives that key.
number() { grep -oE "\"$1\":-?[0-9.e+-]+" <<<"$2" | head -1 | cut -d: -f2; }
# processor KEY JSON: that figure of the steps' processor time in the answer of `stats`.
processor() { number "$1" "$(grep -o '"stepProcessorMs":{[^}]*}' <<<"$2")"; }

# A driver that answers one command at a time, so that the process can be looked at between them.
start_driver() {
    coproc DRIVER { exec "$build/quillo-drive" "$@" 2>"$scratch/driver.log"; }
}
# try COMMAND: sends it and reads its answer.
try() {
    echo "$1" >&"${DRIVER[1]}"
    IFS= read -r answer <&"${DRIVER[0]}" || fail "the driver ended at '$1': $(<"$scratch/driver.log")"
}
# ask COMMAND: the same, and the command must succeed.
ask() {
    try "$1"
    [[ $answer == '{"ok":true'* ]] || fail "$1: $answer"
}
stop_driver() {
    echo quit >&"${DRIVER[1]}"
    wait "$DRIVER_PID" || true
}
resident_mib() { awk -v key="$1:" '$1 == key { printf "%.0f", $2 / 1024 }' "/proc/$DRIVER_PID/status"; }

# bench FILTER [LAUNCHER...]: "benchmark figure value" lines of the benchmarks whose names match.
bench() {
    local filter=$1
    shift
    "$@" "$build/quillo-benchmarks" --benchmark_filter="$filter" --benchmark_format=json 2>/dev/null |
        awk '$1 == "\"name\":" { gsub(/[",]/, "", $2); name = $2 }
            $1 ~ /^"[A-Za-z_]+":$/ && $2 ~ /^-?[0-9]/ { gsub(/[":]/, "", $1); sub(/,$/, "", $2); print name, $1, $2 }'
}
# column TABLE ROW FIGURE: that figure of the first benchmark whose name begins with ROW.
column() { awk -v row="$2" -v name="$3" 'index($1, row) == 1 && $2 == name { printf "%.6g", $3; exit }' <<<"$1"; }

echo "Quillo's figures on $(nproc) cores, $(date -u '+%F %R') UTC"
echo

# A time of one step is an upper bound on a busy machine, where another program may have had the core meanwhile; so
# each play is repeated, and each figure is the best of the runs, with every run's beside it. The steps' processor
# time follows on a line of its own: it leaves out what other programs took, and also any wait for the disk.
runs=3
declare -A seen
# keep NAME VALUE: one run's value of a figure.
keep() { seen[$1]+="${seen[$1]:+ }$2"; }
# best NAME: the least of its runs' values, then all of them.
best() { tr ' ' '\n' <<<"${seen[$1]}" | sort -g | head -1 | tr '\n' ' '; echo "(${seen[$1]// / \/ })"; }
# report WHAT NAME TARGET: also the processor time where the runs kept it as NAME-cpu.
report() {
    figure "$1" "$(best "$2" | cut -d' ' -f1)" "$3 $(best "$2" | cut -d' ' -f2-)"
    [[ -z ${seen[$2-cpu]:-} ]] ||
        figure "    the same in processor time" "$(best "$2-cpu" | cut -d' ' -f1)" \
            "$3 $(best "$2-cpu" | cut -d' ' -f2-)"
}

for world in 0 1; do
    for ((run = 0; run < runs; ++run)); do
        start_driver --unlock "$world" --save "{\"currentWorldIndex\":$world}"
        ask start
        ask "wait $crowd_arrival"
        keep rss "$(resident_mib VmRSS)"
        keep hwm "$(resident_mib VmHWM)"
        ask stats
        keep calls "$(number drawCalls "$answer")"
        keep triangles "$(number triangles "$answer")"
        ask "wait $measured"
        ask stats
        for spread in median p99 max; do
            keep $spread "$(number $spread "$answer")"
            keep $spread-cpu "$(processor $spread "$answer")"
        done
        # A player who stood still among the gangs may have fallen.
        try "tap AdFreeBtn"
        ask "wait 3"
        for screen in MapBtn SettingsBtn AchievementBtn; do
            ask "tap $screen"
            ask "wait 1"
            ask stats
            keep "$screen" "$(number max "$answer")"
            keep "$screen-cpu" "$(processor max "$answer")"
            ask back
            ask "wait 1"
        done
        stop_driver
    done
    report "world $world whole and busy: resident memory, not drawing (MiB)" rss "<= 100"
    report "world $world: the most resident until then (MiB)" hwm "<= 100"
    report "world $world: draw calls at the spawn point" calls "<= 120"
    report "world $world: triangles at the spawn point" triangles "<= 150000"
    report "world $world: median step over ${measured} s (ms)" median "<= 1"
    report "world $world: 99th percentile step (ms)" p99 "<= 3"
    report "world $world: longest step (ms)" max "<= 16"
    for screen in MapBtn SettingsBtn AchievementBtn; do
        report "world $world: longest step while $screen's screen opens (ms)" "$screen" "<= 16"
    done
    seen=()
done

# A new player pays for his first street.
for ((run = 0; run < runs; ++run)); do
    start_driver --save '{"currencyDictionary":{"keys":[0],"values":[100000]}}'
    ask start
    ask "wait 2"
    ask stats
    ask "walk 0 4.2"
    ask "until 8 world /tiles contains [0,1]"
    ask "wait 3"
    ask stats
    keep street "$(number max "$answer")"
    keep street-cpu "$(processor max "$answer")"
    stop_driver
done
report "a new street: longest step while it appears and grows (ms)" street "<= 16"

table=$(bench '^(WorldStart|WorldViews)/')
for world in 0 1; do
    start="WorldStart/$world/" views="WorldViews/$world/"
    figure "world $world: work from the launch to play (ms)" "$(column "$table" "$start" real_time)" "<= 1000"
    figure "world $world: most draw calls from any tile" "$(column "$table" "$views" mostDrawCalls)" "<= 120"
    figure "world $world: most triangles from any tile" "$(column "$table" "$views" mostTriangles)" "<= 150000"
done

# Mesa's software renderer with eight threads, on eight cores; and on all of them, where others share those eight.
software() { bench '^WorldFrames/' env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8 "$@"; }
table=$(software taskset -c 0-7)
for world in 0 1; do
    figure "world $world: frames a second at 540 x 1170, software, 8 cores" \
        "$(column "$table" "WorldFrames/$world/" framesPerSecond)" ">= 30"
    figure "    processor time a frame, all threads (ms)" "$(column "$table" "WorldFrames/$world/" cpu_time)" ""
done
if (($(nproc) > 8)); then
    table=$(software)
    for world in 0 1; do
        figure "world $world: the same, free to use all $(nproc) cores" \
            "$(column "$table" "WorldFrames/$world/" framesPerSecond)" ">= 30"
    done
fi

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
figure "installed size (MB)" "$(du -sb "$scratch/prefix" | awk '{ printf "%.1f", $1 / 1e6 }')" "<= 20"

# The real program in a real window, shown and then hidden as a minimised window is.
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
for _ in {1..100}; do [[ -s $scratch/display ]] && break || sleep 0.1; done
export DISPLAY=:$(<"$scratch/display") SDL_VIDEODRIVER=x11 XDG_DATA_HOME=$scratch/data LIBGL_ALWAYS_SOFTWARE=1
"$scratch/prefix/bin/quillo" 2>"$scratch/game.log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillo$') || fail "the game opened no window"
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# busy SECONDS: the processor time that the game took in that many seconds, in milliseconds a second.
busy() {
    local before
    before=$(ticks)
    sleep "$1"
    echo $((($(ticks) - before) * 1000 / $(getconf CLK_TCK) / $1))
}
sleep 8
figure "shown: processor time (ms a second)" "$(busy 10)" ""
xdotool windowunmap --sync "$window"
sleep 2
figure "hidden: processor time (ms a second)" "$(busy 20)" "0"
kill -TERM $game
wait $game || fail "the game ended with status $?: $(<"$scratch/game.log")"
