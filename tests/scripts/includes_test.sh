#!/usr/bin/env bash
# The sources keep the rules for includes, and the check notices each way of breaking them.
source "$(dirname "$0")/common.sh"
check=$root/tools/scripts/check_includes.sh

"$check"

# tree FILE INCLUDE [FILE INCLUDE]...: makes a source folder and prints its path.
tree() {
    local folder
    folder=$(mktemp -d -p "$scratch")
    while (($#)); do
        mkdir -p "$folder/$(dirname "$1")"
        echo "#include $2" >>"$folder/$1"
        shift 2
    done
    echo "$folder"
}

"$check" "$(tree engine/render/gl.h '<GLES3/gl3.h>' engine/render/a.cpp '"engine/render/gl.h"')"
refuses "higher layer" "$check" "$(tree game/a.cpp '"content/b.h"')"
refuses "not written from" "$check" "$(tree engine/a.cpp '"engine/../game/b.h"')"
refuses "out of engine/platform/" "$check" "$(tree engine/render/a.cpp '<SDL.h>')"
refuses "out of engine/physics/" "$check" "$(tree game/a.cpp '"engine/physics/b.h"' \
    engine/physics/b.h '"engine/physics/c.h"' engine/physics/c.h '<btBulletDynamicsCommon.h>')"
refuses "circle" "$check" "$(tree game/a.h '"game/b.h"' game/b.h '"game/c.h"' game/c.h '"game/a.h"')"
