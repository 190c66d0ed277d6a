/*
 * Follows playback by the audio clock instead of asking a voice. The position, the delay left and
 * the time at which both were settled are stored, and Position() works out the present from them.
 * Whatever changes the rate or stops the clock must therefore call Settle() first.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/device/voice.h"
#include "engine/scene/object.h"

namespace Quillo {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable()
{
    if (m_playOnEnable)
        Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play()
{
    // Only a source paused on the same clip resumes; otherwise playback starts over, even if it is
    // already running.
    if (!IsPaused() || m_playing != m_clip) {
        PlayDelayed(0);
        return;
    }
    m_state = State::Playing;
    // Restarting the clock here leaves out the time spent paused; the position and any delay left
    // carry on.
    m_settledAt = Audio().Clock();
}

void AudioSource::PlayDelayed(float seconds)
{
    // Comes before the checks, so the old sound ends even when there is nothing new to play.
    Stop();
    if (!m_clip || !IsLive())
        return;
    m_playing = m_clip;
    m_state = State::Playing;
    m_settledAt = Audio().Clock();
    m_position = 0;
    m_delay = seconds > 0 ? seconds : 0;
    ++m_playbackId;
    Audio().Admit(*this);
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    // Must precede the change of state, because Settle() does nothing unless playing.
    Settle();
    m_state = State::Paused;
    m_voice.reset();
}

void AudioSource::Stop()
{
    m_state = State::Stopped;
    m_voice.reset();
}

float AudioSource::PlaybackTime() const
{
    // A loop's position keeps growing: 7.5 s into a clip of 3 s gives 1.5.
    return IsPlaying() || IsPaused() ? float(std::fmod(Position(), m_playing->Length())) : 0;
}

void AudioSource::SetPitch(float pitch)
{
    // Books the time so far at the old pitch, or it would be counted again at the new one.
    Settle();
    m_pitch = std::isfinite(pitch) ? pitch : 1;
}

double AudioSource::Position() const
{
    if (m_state != State::Playing)
        return m_position;
    // Settled at 10 with a delay of 1 and a pitch of 2, a clock of 13 adds 4 s. A negative pitch
    // counts forwards too.
    return m_position + std::max(0.0, Audio().Clock() - m_settledAt - m_delay) * std::abs(m_pitch);
}

bool AudioSource::HasEnded() const { return !m_loop && Position() >= m_playing->Length(); }

bool AudioSource::IsWaiting() const { return Audio().Clock() - m_settledAt < m_delay; }

void AudioSource::Settle()
{
    if (m_state != State::Playing)
        return;
    const double now = Audio().Clock();
    // Read before the delay and the settled time change, since it depends on both.
    m_position = Position();
    m_delay = std::max(0.0, m_delay - (now - m_settledAt));
    m_settledAt = now;
}

VoiceMix AudioSource::MixFor(const Transform* listener) const
{
    VoiceMix mix{.gain = m_mute ? 0 : Clamp01(m_volume) * Audio().Mixer().Gain(m_group),
                 .pitch = std::abs(m_pitch),
                 .pan = std::clamp(m_pan, -1.0f, 1.0f),
                 .loop = m_loop};
    if (!listener || m_spatialBlend <= 0)
        return mix;

    const Vec3 offset = listener->DirectionToLocal(GetTransform().Position() - listener->Position());
    const float distance = Length(offset);
    // Close by, a sound drifts to the middle instead of jumping from ear to ear.
    const float side = offset.x / std::max({distance, m_minDistance, 1e-3f}) * (1 - Clamp01(m_spread / 180));
    mix.gain *= Lerp(1.0f, Rolloff(distance), m_spatialBlend);
    mix.pan = Lerp(mix.pan, side, m_spatialBlend);
    return mix;
}

float AudioSource::Rolloff(float distance) const
{
    if (distance <= m_minDistance)
        return 1;
    // With a minimum of 1, a distance of 4 gives 0.25. Past the maximum the gain stays level
    // instead of falling to 0.
    if (m_rolloffMode == RolloffMode::Logarithmic)
        return Clamp01(m_minDistance / std::min(distance, m_maxDistance));
    // The ends are swapped so that this is 1 at the minimum distance and 0 at the maximum.
    const float nearness = InverseLerp(m_maxDistance, m_minDistance, distance);
    return m_rolloffMode == RolloffMode::Linear ? nearness : glm::smoothstep(0.0f, 1.0f, nearness);
}

}  // namespace Quillo
