#!/usr/bin/env bash
# Runs a fuzz target for a moment from its seeds alone: fuzz_briefly.sh TARGET SEEDS FAILURES. What the fuzzer adds to
# the inputs on the way lasts for this run only; an input that fails is kept in FAILURES, to be run again.
set -euo pipefail
target=$1 seeds=$2 failures=$3

inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT
mkdir -p "$failures"
"$target" -seed=1 -runs=20000 -max_len=131072 -timeout=10 -artifact_prefix="$failures/" "$inputs" "$seeds"
