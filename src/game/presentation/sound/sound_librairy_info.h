#pragma once

#include "game/presentation/sound/sound_info.h"

#include <list>
#include <string_view>

namespace Quillo {

/// Every sound of the game.
struct SoundLibrairyInfo {
    std::list<SoundInfo> allSounds;  ///< A list, so that a key stays on its sound while others come and go.

    /// The first of exactly that name. Warns and gives null when there is none.
    const SoundInfo* FindKey(std::string_view name) const;

    std::vector<const SoundInfo*> GetAllTrackSound(SoundManagerTracks track) const;
    SoundInfo& AddNewSound(SoundManagerTracks track);
    void RemoveSound(const SoundInfo& sound);
};

void FromData(const Data& data, SoundLibrairyInfo& library);

}  // namespace Quillo
