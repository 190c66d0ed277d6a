#!/usr/bin/env bash
# Every shader that the lighting scene uses compiles; a missing or malformed one ends the program with one line.
source "$(dirname "$0")/common.sh"

cp "$build/quillo-drive" "$scratch"
cp -rs "$build/assets" "$scratch"
printf 'wait 0.2\nshot %s\n' "$scratch/shot.png" >"$scratch/script"
drive() { "$scratch/quillo-drive" --scene lighting --size 108x234 "$scratch/script" >/dev/null; }

drive || fail "the lighting scene was not drawn"

rm "$scratch/assets/shaders/water.frag"
refuses "shaders/water.frag" drive

printf '#include "surface.glsl"\nvoid main() { o_color = nothing; }\n' >"$scratch/assets/shaders/water.frag"
refuses "shaders/water.frag: does not compile: 0:2" drive
