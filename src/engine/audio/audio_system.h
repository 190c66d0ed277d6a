#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/base/event.h"
#include "engine/scene/runtime.h"

namespace Quillo {

class AudioDevice;
class AudioListener;
class AudioSource;

/// Keeps the playing sources, and lends the device's voices to those that matter most. Until it is given a device
/// it only keeps time, and decodes nothing.
class AudioSystem final : public System {
public:
    static constexpr size_t kMaxVoices = 32;

    /// A source starts from its beginning. Gives its label, or else its clip's name.
    Event<std::string_view> onSoundStarted;

    AudioSystem();
    ~AudioSystem() override;

    /// Null for silence.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioMixer& Mixer() { return m_mixer; }

    /// While the game is in the background nothing sounds, and every source keeps its place.
    void SetSuspended(bool suspended);
    /// Real seconds, less those spent suspended.
    double Clock() const;

    void Run(Phase phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    void Admit(AudioSource& source);
    void AssignVoices();

    AudioMixer m_mixer;
    std::unique_ptr<AudioDevice> m_device;
    std::vector<Handle<AudioSource>> m_sources;
    std::vector<AudioListener*> m_listeners;
    std::optional<double> m_suspendedAt;
    double m_timeSuspended = 0;
};

inline AudioSystem& Audio() { return GetSystem<AudioSystem>(); }

}  // namespace Quillo
