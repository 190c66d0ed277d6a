#!/usr/bin/env bash
# Installs whatever of packages.txt is missing. Without apt it only lists what is needed.
set -euo pipefail

mapfile -t packages < <(grep -Ev '^(#|$)' "$(dirname "$0")/../../packages.txt")

if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Quillo needs the equivalents of these Debian 12 packages:"
    printf '  %s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

install=(apt-get install --no-install-recommends)
as_root=()
if ((EUID != 0)); then
    # sudo is used only where it needs no password: a prompt would stop a run with no one at the terminal.
    if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
        echo "Packages are missing, and this user cannot install them. As root, run:" >&2
        echo "  ${install[*]} ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" -y -qq "${missing[@]}"
