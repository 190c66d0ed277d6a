# Shared by the tests that are shell scripts. Each gets the build folder as its argument, and a scratch folder.
set -euo pipefail

build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
# What the programs under test make for themselves goes there too, also when one is killed before it can tidy up.
export TMPDIR=$scratch

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses PATTERN COMMAND...: the command ends with status 1 and one line of output, which matches the pattern.
refuses() {
    local pattern=$1 output status=0
    shift
    output=$("$@" 2>&1 </dev/null) || status=$?
    ((status == 1)) || fail "$* ended with status $status: $output"
    [[ $output != *$'\n'* && $output == *$pattern* ]] || fail "$* should print one line with '$pattern': $output"
}

# eventually COMMAND...: the command succeeds within two minutes.
eventually() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out on: $*"
        sleep 0.2
    done
}
