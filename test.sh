#!/usr/bin/env bash
# Installs what is missing, checks the formatting and that no test script names an absolute path, builds everything
# and runs every test, the check of the includes among them. It needs no display and no sound device. The tests run
# CTEST_PARALLEL_LEVEL at a time, by default as many as there are processors.
#
#     ./test.sh [release|debug|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

tools/scripts/install_packages.sh
tools/scripts/check_format.sh
tools/scripts/check_test_paths.sh
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
