#pragma once

#include "engine/scene/component.h"

namespace Quillo {

class AudioSource;
class PlayerTrigger;
struct SoundInfo;

/// A stage whose music takes over from the world's while the player stands in front of it. Its source plays on
/// silently after he leaves, and swells again when he comes back.
class ConcertStage : public Component {
public:
    Handle<PlayerTrigger> m_playerTrigger;
    Handle<AudioSource> m_speakersAudioSource;

    void PlaySpeakersTheme();
    void StopSpeakersTheme();

protected:
    virtual const SoundInfo* Music() const = 0;

private:
    void OnCreate() override;
};

/// Plays the bass through its speakers.
class MusicConcert final : public ConcertStage {
private:
    const SoundInfo* Music() const override;
};

/// A singer on the stage.
class SongConcert final : public ConcertStage {
private:
    const SoundInfo* Music() const override;
};

}  // namespace Quillo
