#!/usr/bin/env bash
# What keeps the game from starting is named in one line, with a failing exit status.
source "$(dirname "$0")/common.sh"

export XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
# A game that starts after all would run for ever.
play() { timeout 60 "$@"; }

refuses "OpenGL ES 3.0" play env MESA_GLES_VERSION_OVERRIDE=2.0 "$build/quillo"
refuses "OpenGL ES 3.0" play env __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent "$build/quillo"
refuses "no display" play env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "$build/quillo"
refuses "already running" play flock "$XDG_DATA_HOME/quillo" "$build/quillo"
refuses 'no scene "nowhere"' "$build/quillo-drive" --scene nowhere

# A copy of the game finds the assets beside itself, whatever the working directory.
cp "$build/quillo" "$scratch/"
cp -rs "$build/assets" "$scratch/"
cd /
shaders=("$scratch"/assets/shaders/*.frag)

rm "${shaders[@]}"
refuses ".frag: this asset is missing" play "$scratch/quillo"
echo "not a shader" | tee "${shaders[@]}" >/dev/null
refuses ".frag" play "$scratch/quillo"
