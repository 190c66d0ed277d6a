/*
 * Turns a written record into a SoundInfo and makes the choices that vary from one play to the
 * next. FromData() derives the flags from the fields present, and the Pick methods read those
 * flags to decide between a fixed value and a draw. The editing methods keep the clip and weight
 * lists in step.
 */
#include "game/presentation/sound/sound_info.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/data.h"
#include "engine/base/random.h"

namespace Quillo {
namespace {

constexpr float kDefaultWeight = 1;
// The result of OneOf() is cast straight to SoundManagerTracks, so the order has to match the
// enumerators.
constexpr std::array<std::string_view, 4> kTrackNames{"Sfx", "Master", "Music", "UI"};

}  // namespace

const AudioClip* SoundInfo::PickClip() const
{
    if (!Has(RandomClip) || randomClips.empty())
        return clip;

    // The list of weights may be shorter than that of the clips.
    const auto weightOf = [this](size_t index) { return index < weights.size() ? weights[index] : kDefaultWeight; };
    float total = 0;
    for (size_t i = 0; i < randomClips.size(); ++i)
        total += weightOf(i);

    const float drawn = Random().Range(0.0f, total);
    float passed = 0;
    // Walks the running sum until it passes the draw. With weights 1 and 3 the total is 4; a draw
    // of 2.5 is not below 1 but is below 4, so the second clip is taken. A clip of weight 0 adds
    // nothing and is passed over.
    for (size_t i = 0; i < randomClips.size(); ++i) {
        passed += weightOf(i);
        if (drawn < passed)
            return randomClips[i];
    }
    // Reached when no sum exceeds the draw, as when all weights are 0.
    return randomClips.back();
}

float SoundInfo::PickVolume() const { return Has(RandomVolume) ? Random().Range(volume.x, volume.y) : volume.y; }

float SoundInfo::PickPitch() const { return Has(RandomPitch) ? Random().Range(pitch.x, pitch.y) : 1; }

void SoundInfo::AddClip()
{
    weights.resize(randomClips.size(), kDefaultWeight);
    weights.push_back(kDefaultWeight);
    randomClips.push_back(nullptr);
}

void SoundInfo::RemoveClip(int index)
{
    if (index < 0 || index >= std::ssize(randomClips))
        return;
    // Evens out a short list first, so that the erase below has an element at this index.
    weights.resize(randomClips.size(), kDefaultWeight);
    weights.erase(weights.begin() + index);
    randomClips.erase(randomClips.begin() + index);
}

void FromData(const Data& data, SoundInfo& sound)
{
    data.AllowOnly({"name", "track", "clip", "clips", "weights", "volume", "pitch", "loop"});
    sound.name = data["name"].As<std::string>();
    sound.track = SoundManagerTracks(data["track"].OneOf(kTrackNames));

    data.Read("clip", sound.clip);
    data.Read("clips", sound.randomClips);
    data.Read("weights", sound.weights);
    if (!sound.randomClips.empty())
        sound.soundType |= SoundInfo::RandomClip;

    if (const std::optional<Data> volume = data.Find("volume")) {
        sound.volume = volume->IsList() ? volume->As<Vec2>() : Vec2(volume->As<float>());
        if (volume->IsList())
            sound.soundType |= SoundInfo::RandomVolume;
    }
    if (const std::optional<Data> pitch = data.Find("pitch")) {
        sound.pitch = pitch->As<Vec2>();
        sound.soundType |= SoundInfo::RandomPitch;
    }
    if (const std::optional<Data> loop = data.Find("loop"); loop && loop->As<bool>())
        sound.soundType |= SoundInfo::Loop;
}

}  // namespace Quillo
