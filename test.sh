#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test, the check of the includes
# among them. It needs no display and no sound device.
#
#     ./test.sh [release|debug|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

tools/scripts/install_packages.sh
tools/scripts/check_format.sh
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
