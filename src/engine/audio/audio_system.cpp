/*
 * Keeps the list of started sources and, in each audio phase, retires those that have ended and
 * ranks the rest for the device's voices. Voices can be taken away and given back because a
 * source's position comes from Clock(), not from its voice. Without a device the same bookkeeping
 * runs and only AssignVoices() is left out.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/device/audio_device.h"
#include "engine/audio/device/voice.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

/// Seconds. A sound that gets its voice no later than this is played from its start, so that its attack is heard.
constexpr float kAttackGrace = 0.04f;

struct Candidate {
    AudioSource* source;
    VoiceMix mix;
};

bool MattersMore(const Candidate& a, const Candidate& b)
{
    return std::pair(a.source->m_priority, -a.mix.gain) < std::pair(b.source->m_priority, -b.mix.gain);
}

}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() { SetDevice(nullptr); }

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device)
{
    // The loop below follows every handle unchecked, so the dead ones go first.
    EraseDead(m_sources);
    for (AudioSource* source : m_sources)
        source->m_voice.reset();
    m_device = std::move(device);
}

void AudioSystem::SetSuspended(bool suspended)
{
    // A repeated call must not move the moment at which the suspension began.
    if (suspended == m_suspendedAt.has_value())
        return;
    if (suspended)
        m_suspendedAt = Time::Real();
    else
        m_timeSuspended += Time::Real() - *std::exchange(m_suspendedAt, std::nullopt);
    if (m_device)
        m_device->SetPaused(suspended);
}

// Suspended at 100 s, it stays at 100; resumed at 130 s, it gives 130 - 30 and goes on from 100.
double AudioSystem::Clock() const { return m_suspendedAt.value_or(Time::Real()) - m_timeSuspended; }

void AudioSystem::Admit(AudioSource& source)
{
    // A source that restarts while still listed must not be listed twice.
    if (std::ranges::find(m_sources, &source, &Handle<AudioSource>::Get) == m_sources.end())
        m_sources.emplace_back(source);
    onSoundStarted.Raise(source.m_label.empty() ? source.m_clip->Name() : source.m_label);
}

void AudioSystem::Run(Phase phase)
{
    if (phase != Phase::Audio)
        return;

    for (AudioSource* source : m_sources) {
        // A clip that runs out leaves its source's state at Playing; Stop() settles that, so that
        // the erasure below finds it.
        if (source && !source->IsPlaying() && !source->IsPaused())
            source->Stop();
    }
    std::erase_if(m_sources, [](AudioSource* each) { return !each || each->m_state == AudioSource::State::Stopped; });
    if (m_device)
        AssignVoices();
}

void AudioSystem::AssignVoices()
{
    const Transform* listener = m_listeners.empty() ? nullptr : &m_listeners.back()->GetTransform();
    std::vector<Candidate> audible;
    for (AudioSource* source : m_sources) {
        const VoiceMix mix = source->MixFor(listener);
        if (source->IsPlaying() && !source->IsWaiting() && mix.gain > 0 && mix.pitch > 0)
            audible.push_back({source, mix});
        else
            source->m_voice.reset();
    }

    std::ranges::sort(audible, MattersMore);
    for (; audible.size() > kMaxVoices; audible.pop_back())
        audible.back().source->m_voice.reset();

    for (const auto& [source, mix] : audible) {
        if (!source->m_voice || source->m_voice->HasStarved()) {
            // Position() counts all rounds of a loop, so only the very first start is snapped
            // back: 0.03 s in plays from 0, 0.05 s in from there.
            const float from = source->Position() < kAttackGrace ? 0 : source->PlaybackTime();
            source->m_voice = m_device->MakeVoice(*source->m_playing, from);
        }
        source->m_voice->Update(mix);
    }
}

}  // namespace Quillo
