#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/scripts/install_packages.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release --target quillo
exec build/release/quillo
