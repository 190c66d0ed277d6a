#!/usr/bin/env bash
# Checks the includes below a source folder (default: src), and prints each that breaks a rule:
#  - they run one way, app -> content -> game -> engine, and are written from the source folder;
#  - a wrapped library is seen only in the folder that wraps it, also by way of other headers;
#  - headers never include each other in a circle.
set -euo pipefail
cd "${1:-$(dirname "$0")/../../src}"

# One "file included" pair a line; a library's header keeps its "<".
includes=$(grep -rE --include='*.h' --include='*.cpp' '^\s*#\s*include' . |
    sed -E 's/^\.\/([^:]*):[^"<]*("|(<))([^">]*).*/\1 \3\4/')

status=0
awk '
    function layer(path) { return rank[substr(path, 1, index(path, "/") - 1)] }
    function complain(text) { print text; failed = 1 }

    function wrapper(header) {
        if (header ~ /^<SDL/) return "engine/platform/"
        if (header ~ /^<(GL|EGL|KHR)/) return "engine/render/"
        if (header ~ /^<(bt[A-Z]|[Bb]ullet|LinearMath)/) return "engine/physics/"
        if (header ~ /^<([Rr]ecast|Detour)/) return "engine/navigation/"
        if (header ~ /^<(AL\/|al(c|ext)?\.h)/) return "engine/audio/"
        if (header ~ /^<(ft2build|freetype)/) return "engine/canvas/"
        return ""
    }

    BEGIN { rank["engine"] = 1; rank["game"] = 2; rank["content"] = 3; rank["app"] = 4 }

    { from[NR] = $1; to[NR] = $2; if (wrapper($2)) confinedTo[$2] = wrapper($2) }
    $2 ~ /^</ { next }
    !layer($2) || $2 ~ /\.\./ { complain($1 ": " $2 " is not written from the source folder"); next }
    layer($2) > layer($1) { complain($1 ": " $2 " is in a higher layer") }

    END {
        do {
            spread = 0
            for (i = 1; i <= NR; i++) {
                if ((to[i] in confinedTo) && !(from[i] in confinedTo) && index(from[i], confinedTo[to[i]]) == 1) {
                    confinedTo[from[i]] = confinedTo[to[i]]
                    spread = 1
                }
            }
        } while (spread)
        for (i = 1; i <= NR; i++) {
            if ((to[i] in confinedTo) && index(from[i], confinedTo[to[i]]) != 1)
                complain(from[i] ": " to[i] " takes a library out of " confinedTo[to[i]])
        }
        exit failed
    }' <<<"$includes" || status=1

if ! circle=$(tsort <<<"$includes" 2>&1 >/dev/null); then
    echo "headers include each other in a circle:" $(grep -o '[^ ]*\.h$' <<<"$circle")
    status=1
fi
exit $status
