#!/usr/bin/env bash
# Fails if a source file is not as .clang-format would have it. With --fix, formats them all.
set -euo pipefail
cd "$(dirname "$0")/../.."

mode=(--dry-run --Werror)
[[ ${1:-} != --fix ]] || mode=(-i)

find benchmarks src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "${CTEST_PARALLEL_LEVEL:-$(nproc)}" clang-format-19 "${mode[@]}"
