#!/usr/bin/env bash
# `cmake --install` gives a game that starts from its prefix, wherever that is, with its desktop entry, its icon and
# the notices of what others made; in the release build it takes at most 20 MB.
source "$(dirname "$0")/common.sh"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/quillo share/applications/quillo.desktop share/icons/hicolor/256x256/apps/quillo.png \
    share/icons/hicolor/scalable/apps/quillo.svg share/doc/quillo/NOTICES.txt share/doc/quillo/LGPL-2.txt \
    share/quillo/data/config.json share/quillo/icons/atlas.png share/quillo/icons/atlas.json \
    share/quillo/fonts/LeagueSpartan-Black.otf share/quillo/fonts/LICENCE.txt; do
    [[ -s $prefix/$file ]] || fail "the install has no $file"
done
[[ -x $prefix/bin/quillo ]] || fail "the installed program cannot be run"
[[ $(find "$prefix/bin" -type f) == "$prefix/bin/quillo" ]] || fail "more than the game in bin/: $(ls "$prefix/bin")"
! readelf -S "$prefix/bin/quillo" | grep -q '\.debug_' || fail "the installed program keeps its debugging information"

# Every baked asset and nothing that only the bakers read.
(cd "$build/assets" && find clips data fonts shaders sounds worlds -type f | sort) >"$scratch/baked"
(cd "$prefix/share/quillo" && find . -type f ! -path './icons/*' | sed 's|^\./||' | sort) >"$scratch/installed"
diff "$scratch/baked" "$scratch/installed" >&2 || fail "the installed assets differ from the baked ones"
icons=$(cd "$prefix/share/quillo/icons" && find . -mindepth 1 | sort | tr '\n' ' ')
[[ $icons == "./atlas.json ./atlas.png " ]] || fail "the installed icons are more than the atlas: $icons"

entry=$prefix/share/applications/quillo.desktop
for line in "[Desktop Entry]" Type=Application Name=Quillo "Exec=$prefix/bin/quillo" \
    "Icon=$prefix/share/icons/hicolor/256x256/apps/quillo.png" "Categories=Game;ArcadeGame;"; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks the line $line"
done
[[ $(od -An -tx1 -N 8 "$prefix/share/icons/hicolor/256x256/apps/quillo.png") == *"89 50 4e 47"* ]] ||
    fail "the icon is not a PNG"

# What the game is linked with or ships, each named with its licence.
for work in "SDL 2" "Bullet Physics" "OpenAL Soft" "FreeType" "Recast and Detour" "{fmt}" "OpenGL Mathematics" \
    "stb" "JSON for Modern C++" "libglvnd" "League Spartan" "Fluid (R3) Mono GM"; do
    grep -qF -- "$work" "$prefix/share/doc/quillo/NOTICES.txt" || fail "the notices do not name $work"
done

if grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt"; then
    bytes=$(du -sb "$prefix" | cut -f1)
    echo "installed: $bytes bytes"
    ((bytes <= 20000000)) || fail "the install takes $bytes bytes, more than 20 MB"
fi

# The installed game, started from elsewhere, finds its assets and plays until it is told to end.
Xvfb -displayfd 3 -screen 0 640x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display") SDL_VIDEODRIVER=x11 XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
(cd / && exec "$prefix/bin/quillo") 2>"$scratch/errors" &
game=$!
timeout 120 xdotool search --sync --onlyvisible --name '^Quillo$' >/dev/null || fail "no window opened"
sleep 3
kill -0 $game 2>/dev/null || fail "the installed game ended by itself: $(<"$scratch/errors")"
kill -TERM $game
wait $game || fail "the installed game ended with status $?: $(<"$scratch/errors")"
[[ -s $XDG_DATA_HOME/quillo/product.sav ]] || fail "the installed game saved nothing"
