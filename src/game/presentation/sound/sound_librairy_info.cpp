/*
 * Fills the list of sounds and answers lookups by name or track with pointers into it, which hold
 * until that sound is removed.
 */
#include "game/presentation/sound/sound_librairy_info.h"

#include "engine/base/data.h"
#include "engine/base/log.h"

namespace Quillo {

const SoundInfo* SoundLibrairyInfo::FindKey(std::string_view name) const
{
    const auto found = std::ranges::find(allSounds, name, &SoundInfo::name);
    if (found != allSounds.end())
        return &*found;
    Log::Warning("Key {} has not been found in selected sound library", name);
    return nullptr;
}

std::vector<const SoundInfo*> SoundLibrairyInfo::GetAllTrackSound(SoundManagerTracks track) const
{
    std::vector<const SoundInfo*> sounds;
    for (const SoundInfo& sound : allSounds) {
        if (sound.track == track)
            sounds.push_back(&sound);
    }
    return sounds;
}

SoundInfo& SoundLibrairyInfo::AddNewSound(SoundManagerTracks track)
{
    SoundInfo& sound = allSounds.emplace_back();
    sound.track = track;
    return sound;
}

void SoundLibrairyInfo::RemoveSound(const SoundInfo& sound)
{
    // Compares addresses, not names: a namesake stays, and passing a copy removes nothing. The
    // caller's reference dangles afterwards if it named an element.
    allSounds.remove_if([&](const SoundInfo& each) { return &each == &sound; });
}

void FromData(const Data& data, SoundLibrairyInfo& library)
{
    // Appends to what is there, so reading twice adds the sounds twice.
    for (const Data& item : data.Items())
        FromData(item, library.allSounds.emplace_back());
}

}  // namespace Quillo
