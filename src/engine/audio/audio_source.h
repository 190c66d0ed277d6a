#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

#include <memory>

namespace Quillo {

class Voice;
struct VoiceMix;

/// How loudness falls between the least and the greatest distance. `Custom` is a curve that eases at both ends.
enum class RolloffMode { Logarithmic, Linear, Custom };

/// Plays one clip at a time. Its playback follows real time, whatever the time scale and with or without a device.
/// Deactivating or disabling it stops it.
class AudioSource final : public Component {
public:
    const AudioClip* m_clip = nullptr;  ///< Read when playback starts.
    AudioGroup m_group = AudioGroup::Sfx;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnEnable = false;
    float m_volume = 1;        ///< 0..1.
    float m_pan = 0;           ///< -1 (left) to 1, for the flat share of the sound.
    float m_spatialBlend = 0;  ///< 0 is flat, 1 is positional.
    float m_spread = 0;        ///< Degrees, 0..180: the wider, the less it comes from one side.
    RolloffMode m_rolloffMode = RolloffMode::Logarithmic;
    float m_minDistance = 1;
    float m_maxDistance = 500;
    int m_priority = 128;  ///< 0..256. When voices run short, the lower number is heard.
    std::string m_label;   ///< What tools call the sound, if not by its clip's name.

    AudioSource();
    ~AudioSource() override;

    /// Goes on after a pause, and otherwise starts from the beginning. Nothing without a clip or while not live.
    void Play();
    /// Starts from the beginning. During the delay it counts as playing, at time 0.
    void PlayDelayed(float seconds);
    /// Keeps the position.
    void Pause();
    void Stop();

    bool IsPlaying() const { return m_state == State::Playing && !HasEnded(); }
    bool IsPaused() const { return m_state == State::Paused; }
    /// Seconds into the clip; 0 once stopped or ended.
    float PlaybackTime() const;
    /// Changes with each start from the beginning: tells whether a shared source is still playing one's own sound.
    uint32_t PlaybackId() const { return m_playbackId; }

    float Volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = volume; }
    /// The speed of playback. Its sign is ignored: nothing plays backwards.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);

private:
    friend class AudioSystem;

    enum class State : uint8_t { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;

    double Position() const;
    bool HasEnded() const;
    bool IsWaiting() const;
    /// Moves what has been played so far into `m_position`.
    void Settle();
    VoiceMix MixFor(const Transform* listener) const;
    float Rolloff(float distance) const;

    const AudioClip* m_playing = nullptr;
    State m_state = State::Stopped;
    float m_pitch = 1;
    double m_settledAt = 0;  ///< On the audio clock.
    double m_position = 0;   ///< Seconds played by then, counting every round of a loop.
    double m_delay = 0;      ///< Seconds still to wait by then.
    uint32_t m_playbackId = 0;
    std::unique_ptr<Voice> m_voice;  ///< Only while it can be heard.
};

}  // namespace Quillo
