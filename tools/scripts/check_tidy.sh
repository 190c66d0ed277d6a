#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over src and tools, and fails on any finding. It reads the compile
# commands of a build that has been configured (default: build/release). It takes a long while, so test.sh leaves it out.
#
#     tools/scripts/check_tidy.sh [build folder] [jobs]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}

if [[ ! -f $build/compile_commands.json ]]; then
    echo "$build/compile_commands.json is missing: configure that build first" >&2
    exit 1
fi
run-clang-tidy-19 -p "$build" -j "${2:-$(nproc)}" -quiet "$PWD/(src|tools)/"
echo "clang-tidy found nothing in src/ and tools/"
