#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/motion/ease.h"
#include "game/presentation/sound/sound_tracks.h"

namespace Quillo {

/// How one sound is played. Copy a preset and change single fields.
struct PlaySoundOptions {
    SoundManagerTracks SoundManagerTrack = SoundManagerTracks::Sfx;  ///< Only for a bare clip.
    Vec3 Location{0};
    bool Loop = false;  ///< Only for a bare clip.
    float Volume = 1;   ///< Only for a bare clip.
    int ID = 0;         ///< The caller's tag, for SoundManager::FindByID().

    bool Fade = false;
    float FadeInitialVolume = 0;
    float FadeDuration = 1;  ///< Seconds.
    Ease FadeEase = Ease::InOutSine;

    bool Persistent = false;                       ///< Plays on when a scene is loaded.
    bool ForceKeepSource = false;                  ///< The source does not go back to the pool when the clip ends.
    Handle<AudioSource> RecycleAudioSource;        ///< Played on instead of a pooled source.
    std::optional<Quillo::AudioGroup> AudioGroup;  ///< Instead of the track's.

    float Pitch = 1;         ///< Only for a bare clip.
    float PanStereo = 0;     ///< -1..1.
    float SpatialBlend = 0;  ///< 0 is flat, 1 is positional.

    bool SoloAllTracks = false;    ///< Mutes every other sound.
    bool AutoUnSoloOnEnd = false;  ///< Unmutes them after the clip's length.

    // The engine has no filters, reverberation or Doppler shift, so these five change nothing that is heard.
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
    float ReverbZoneMix = 1;
    float DopplerLevel = 1;

    int Priority = 128;  ///< 0..256; lower is more important.
    int Spread = 0;      ///< Degrees.
    Quillo::RolloffMode RolloffMode = Quillo::RolloffMode::Logarithmic;
    float MinDistance = 1;
    float MaxDistance = 500;
    float Delay = 0;  ///< Seconds; 0 or less starts at once.

    static PlaySoundOptions Default() { return {}; }
    static PlaySoundOptions FadeIn() { return {.Fade = true}; }
    static PlaySoundOptions Keep() { return {.ForceKeepSource = true}; }

    static PlaySoundOptions ThreeDimensional(Vec3 location = {})
    {
        return {.Location = location, .SpatialBlend = 1, .RolloffMode = Quillo::RolloffMode::Linear, .MaxDistance = 5};
    }
};

}  // namespace Quillo
