#include "game/minigames/lowrider/lowrider_song_data.h"

#include "engine/base/data_fields.h"

namespace Quillo {

void FromData(const Data& data, LowriderNoteData& into)
{
    DataFields(data)
        .Read("noteType", into.noteType)
        .Read("timing", into.timing)
        .Read("wheelToBounce", into.wheelToBounce)
        .Done();
}

LowriderSongData LowriderSongData::FromChart(const Data& chart)
{
    LowriderSongData song;
    DataFields(chart).Read("beatDuration", song.beatDuration).Read("notes", song.notes).Skip("length").Done();
    // The score's first bar counts in, so the beat runs from the very start of the music.
    song.firstBeat = 0;
    return song;
}

}  // namespace Quillo
