#!/usr/bin/env bash
# The sound baker gives the same file every time, and says where a recipe or a score is wrong.
source "$(dirname "$0")/common.sh"
baker=$build/quillo-bake-sound

"$baker" "$root/assets/sounds/firework.sound" "$scratch/firework.ogg"
cmp "$scratch/firework.ogg" "$build/assets/sounds/firework.ogg"

# bad_recipe PATTERN TEXT, bad_score PATTERN TEXT
bad_recipe() {
    echo -e "$2" >"$scratch/bad.sound"
    refuses "$1" "$baker" "$scratch/bad.sound" "$scratch/bad.ogg"
}
bad_score() {
    echo -e "voice tune 0\ndrum kick 36\nsection verse 1\n$2\nplay verse" >"$scratch/bad.score"
    refuses "$1" "$baker" "$scratch/bad.score" "$scratch/bad.ogg" unused.sf3
}

bad_recipe 'bad.sound:2: expected one of' '# A comment\nsine 440 lenght=1'
bad_recipe 'expected a number, not "H4"' 'sine H4'
bad_recipe 'leave time to decay' 'noise for=0.1 hold=0.2'
bad_score 'bad.score:4: expected 16 sixteenths, not 12' 'tune C4:4 E4 G4'
bad_score 'expected a note or a chord, not "Cmaj"' 'tune Cmaj:16'
bad_score 'expected 16 of X, x, o and .' 'kick X...'
bad_score 'no more bars than the section has' 'tune C4:16 | %'
bad_score 'not "tuba"' 'tuba C2:16'
