#!/usr/bin/env bash
# No test script names an absolute path, and the check finds one wherever a script would use it.
source "$(dirname "$0")/common.sh"
check=$root/tools/scripts/check_test_paths.sh

"$check"

# plant FILE LINE: a tree of tests that holds only that script, with the line below a first one that it may keep.
plant() {
    local folder
    folder=$(mktemp -d -p "$scratch")
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$folder/$1"
    echo "$folder"
}

"$check" "$(plant ok.drive 'expect status /running true')"
"$check" "$(plant ok_test.sh 'exec 2>/dev/null; cd "$build/tmp"')"
for line in 'shot /%s/mt/over_map.png' 'options --data=/%s/game' 'export XDG_DATA_HOME="/%s/x"' 'cat </%s'; do
    for folder in tmp home; do
        planted=$(printf "$line" "$folder")
        status=0
        output=$("$check" "$(plant planted.part "$planted")" 2>&1) || status=$?
        ((status == 1)) && [[ $output == *"planted.part:2:$planted"* ]] || fail "the check let '$planted' by: $output"
    done
done
