#!/usr/bin/env bash
# The real game in a real window: a click answers the consent question, also between bars; a signal ends the game
# with a save; and the next launch does not ask again.
source "$(dirname "$0")/common.sh"

button=AcceptBtn
probe=(130 1200) # Canvas pixels: on the card of the question.
card=fff8ec

# Wider than any phone, so the screen is 1080 x 1920 at a third of the size, between two bars of 120 pixels.
window_size=(600 640)
display_width=1024
display_height=768
window_x() { echo $((120 + $1 / 3)); }
window_y() { echo $((640 - $1 / 3)); }

# shows COLOUR X Y: the display has that colour at that canvas pixel.
shows() {
    local picture=$scratch/Xvfb_screen0 first_pixel offset
    first_pixel=$(($(stat -c %s "$picture") - 4 * display_width * display_height))
    offset=$((first_pixel + 4 * ($(window_y "$3") * display_width + $(window_x "$2"))))
    [[ $(od -An -tx4 -j "$offset" -N 4 "$picture") == *$1 ]]
}

asks() { shows $card "${probe[@]}"; }

# A click can be lost while the game is still taking in the window's new size.
click_answers() {
    xdotool mousemove "$(window_x "${centre[0]}")" "$(window_y "${centre[1]}")" click 1
    sleep 1
    ! asks
}

read -r x y width height < <(printf 'wait 2\nscreen\n' | "$build/quillo-drive" --size 540x960 |
    sed -nE "s/.*\"name\":\"$button\"[^[]*\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\].*/\1 \2 \3 \4/p") ||
    fail "the driver sees no $button"
centre=($((x + width / 2)) $((y + height / 2)))

Xvfb -displayfd 3 -screen 0 ${display_width}x${display_height}x24 -fbdir "$scratch" -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display") SDL_VIDEODRIVER=x11 XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null

"$build/quillo" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quillo$') || fail "no window opened"
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH < HEIGHT && HEIGHT <= display_height)) || fail "a window of $WIDTH x $HEIGHT is not upright within the display"

xdotool windowmove "$window" 0 0 windowsize --sync "$window" "${window_size[@]}"
eventually asks
eventually click_answers

kill -TERM $game
wait $game || fail "the game ended with status $?"

printf '%s\n' 'expect screen /buttons/name=AcceptBtn absent' 'expect saved /record/sessionCount 1' \
    'expect saved /record/lastApplicationQuitTime > 0' |
    "$build/quillo-drive" --strict --data "$XDG_DATA_HOME/quillo" >"$scratch/answers" ||
    fail "the second launch: $(<"$scratch/answers")"
