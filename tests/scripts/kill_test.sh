#!/usr/bin/env bash
# A game killed at any moment leaves a save that the next launch loads whole: half of the kills fall at random moments,
# and half, with strace, inside the writing of the save or its backup (at the write, the sync or the rename of the
# new file, or the sync of the folder). The number of kills is the second argument: a few in every test run, two
# hundred for a proof.
source "$(dirname "$0")/common.sh"

kills=${2:-12}
data=$scratch/data
drive=("$build/quillo-drive" --data "$data" --strict)
# What a launch must find: the game under way, not a new one.
loads='expect saved /record/sessionCount > 40\nexpect saved /record/haveCompleteTutorial true\n'

printf 'start\nwalk 9 0\nquit\n' >"$scratch/begin"
"${drive[@]}" --unlock 0 --save '{"haveCompleteTutorial":true,"sessionCount":40}' "$scratch/begin" >/dev/null ||
    fail "the game under way did not start"

# How long a launch takes here, so that the kills at random fall before, during and after its writes.
printf "${loads}start\nquit\n" >"$scratch/check"
started=$(date +%s%N)
"${drive[@]}" "$scratch/check" >/dev/null || fail "the game did not start again"
span=$((($(date +%s%N) - started) / 1000000 * 2))

# Plays until it is killed; its first answers come from the launch's own load, before anything that it writes.
printf "${loads}start\nmonkey 100000\n" >"$scratch/play"
loaded() {
    local answers
    answers=$(head -n 2 "$scratch/answers")
    [[ $answers != *'"ok":false'* ]] || fail "kill $1 left a save that did not load: $answers"
}

# Kills the games numbered from the first argument to the second, each at a random moment of its launch or play.
killAtRandom() {
    for ((kill = $1; kill <= $2; ++kill)); do
        "${drive[@]}" --seed "$kill" "$scratch/play" >"$scratch/answers" 2>/dev/null &
        sleep "$(awk -v span="$span" -v seed="$kill" 'BEGIN { srand(seed); printf "%.3f", rand() * span / 1000 }')"
        kill -KILL $!
        wait $! 2>/dev/null || true
        loaded "$kill"
    done
}

killAtRandom 1 $((kills / 2))

command -v strace >/dev/null || fail "strace is missing"
# Where the machine forbids tracing, the kills inside the writes cannot be placed: they fall at random too.
if ! strace -qq -o /dev/null true 2>/dev/null; then
    killAtRandom $((kills / 2 + 1)) "$kills"
    echo "$kills kills at random, tracing being forbidden here, each leaving a save that loads"
    exit 0
fi
# A shorter game, which ends by itself should the call never come.
printf "${loads}start\nmonkey 300\nquit\n" >"$scratch/short"
calls=(write fsync rename)
files=(product.sav.tmp product.bak.tmp)
inWrite=0
for ((kill = kills / 2 + 1; kill <= kills; ++kill)); do
    call=${calls[kill % 3]}
    file=$data/${files[kill / 3 % 2]}
    # The backup is written once a launch, at its start; the save then, and again when the game is left.
    [[ $file == *.bak.tmp ]] && when=1 || when=$((kill % 2 + 1))
    # The folder's sync comes after the rename.
    [[ $call == fsync && $((kill % 2)) == 0 ]] && file=$data
    # The leak check cannot run under a tracer, and a killed game never gets to it.
    status=0
    { ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -P "$file" -e trace="$call" \
        -e inject="$call":signal=KILL:when=$when "${drive[@]}" --seed "$kill" "$scratch/short" \
        >"$scratch/answers"; } 2>/dev/null || status=$?
    ((status != 128 + 9)) || ((++inWrite))
    loaded "$kill"
done
((inWrite > 0)) || fail "no kill fell inside a write"

answers=$("${drive[@]}" "$scratch/check") || fail "the last kill left a save that did not load: $answers"
[[ ! -e $data/product.sav.unreadable ]] || fail "a save was set aside as unreadable"
echo "$kills kills, $inWrite of them inside a write, each leaving a save that loads"
