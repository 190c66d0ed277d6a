#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "game/presentation/sound/sound_tracks.h"

#include <string>
#include <vector>

namespace Quillo {

class AudioClip;
class Data;

/// A named sound of the library: what to play, on which track, and how much it varies.
struct SoundInfo : Tracked {
    /// Flags.
    enum SoundType : int { Default = 0, RandomVolume = 1, RandomPitch = 2, RandomClip = 4, Loop = 8 };

    int soundType = Default;
    std::string name;
    const AudioClip* clip = nullptr;
    std::vector<const AudioClip*> randomClips;
    std::vector<float> weights;  ///< One for each random clip; a missing one is 1.
    SoundManagerTracks track = SoundManagerTracks::Sfx;
    Vec2 volume{0.8f, 0.8f};  ///< Least and most, 0..1.
    Vec2 pitch{1, 1};         ///< Least and most.

    bool Has(SoundType flag) const { return (soundType & flag) != 0; }

    /// May be null.
    const AudioClip* PickClip() const;
    /// The most, unless it is random.
    float PickVolume() const;
    /// 1, unless it is random.
    float PickPitch() const;

    void SetType(int flags) { soundType = flags; }
    void SetName(std::string value) { name = std::move(value); }
    void SetClip(const AudioClip* value) { clip = value; }
    void SetTrack(SoundManagerTracks value) { track = value; }
    void SetVolume(Vec2 range) { volume = range; }
    void SetPitch(Vec2 range) { pitch = range; }
    /// Appends an empty random clip of weight 1.
    void AddClip();
    /// Ignores an index out of range.
    void RemoveClip(int index);
};

/// The flags follow from what is written: a `volume` or `pitch` given as a range is random, and so are `clips`.
void FromData(const Data& data, SoundInfo& sound);

}  // namespace Quillo
