#!/usr/bin/env bash
# Prints each line of a test script below a folder (default: tests) that names an absolute path, and fails if there is
# one: such a test leans on what one machine happens to hold. The folders looked for are the usual ones and whatever
# else stands at the top of this machine; /dev, /proc and /sys are alike everywhere, and a first line may name the
# interpreter.
set -euo pipefail
cd "$(dirname "$0")/../.."

mapfile -t roots < <({
    printf '%s\n' bin etc home lib media mnt opt root run sbin srv tmp usr var
    find / -mindepth 1 -maxdepth 1 -type d ! -name dev ! -name proc ! -name sys -printf '%f\n'
} | sort -u | sed 's/[][\.*^$+?(){}|]/\\&/g')
alternatives=$(IFS='|' && echo "${roots[*]}")

# A path begins a word, or follows a quote, an equals sign, a comma, a bracket or a redirection.
named=$(find "${1:-tests}" -type f \( -name '*.drive' -o -name '*.part' -o -name '*.sh' \) -print0 |
    xargs -0 grep -nHE "(^|[[:space:]\"'=,:<>([])/($alternatives)(/|[^[:alnum:]_.+-]|\$)" | grep -vE '^[^:]*:1:#!' || true)
if [[ -n $named ]]; then
    echo "$named"
    echo "Test scripts name the absolute paths above: give them paths in their own temporary folder." >&2
    exit 1
fi
