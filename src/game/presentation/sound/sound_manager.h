#pragma once

#include "engine/base/callback.h"
#include "game/core/containers/singleton.h"
#include "game/presentation/sound/audio_pool.h"
#include "game/presentation/sound/play_sound_options.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_librairy_info.h"
#include "game/presentation/sound/sound_manager_settings_info.h"

#include <deque>
#include <map>

namespace Quillo {

/// The latest sound that the manager started on a source.
struct Sound {
    int ID = 0;
    SoundManagerTracks Track = SoundManagerTracks::Sfx;
    Handle<AudioSource> Source;
    bool Persistent = false;
};

/// Plays every sound and piece of music. Its timers count real time; its fades count game time.
///
///     SoundManager::Instance()->PlaySound(SoundKeys::Sfx::Bop, PlaySoundOptions::ThreeDimensional(position));
///
/// Every operation on a source takes null. A pooled source that neither loops nor is kept goes back to the pool when
/// its clip has played, and may then carry another's sound: see AudioSource::PlaybackId().
class SoundManager : public SingletonPersistent<SoundManager> {
public:
    using SoundManagerTracks = Quillo::SoundManagerTracks;
    /// What becomes of a source at the end of a fade-out.
    enum class SoundControlMode { Stop, Free, Pause, None };
    enum class ControlTrackModes { Mute, Unmute, SetVolume };

    bool m_logWarnings = false;  ///< Of sounds that have no clip.
    std::optional<SoundLibrairyInfo> soundLibrary;
    std::optional<SoundManagerSettingsInfo> settingsInfo;
    int AudioSourcePoolSize = 10;
    bool PoolCanExpand = true;

    /// Each gives the source that plays, or null when there is no sound or no clip.
    AudioSource* PlaySound(const SoundInfo* sound, float volumeMultiplier = 1, float pitchMultiplier = 1);
    /// The track, the loop, the volume and the pitch are the sound's, not the options'.
    AudioSource* PlaySound(const SoundInfo* sound, PlaySoundOptions options, float volumeMultiplier = 1,
                           float pitchMultiplier = 1);
    AudioSource* PlaySound(const SoundInfo* sound, AudioSource* specificAudioSourceToKeep, float volumeMultiplier = 1,
                           float pitchMultiplier = 1);
    AudioSource* PlaySound(const AudioClip* clip, const PlaySoundOptions& options);

    /// The first call with an index plays at once and opens a queue for `maxInterval` seconds. Later ones join it,
    /// and are played at least `minInterval` apart or dropped when it closes.
    void PlaySfxQueue(const SoundInfo* sound, int index, float minInterval, float maxInterval);

    /// Warns and gives null when the library has no such sound.
    const SoundInfo* FindKey(std::string_view name) const;
    AudioSource* FindByID(int id) const;

    void PauseSound(AudioSource* source);
    void ResumeSound(AudioSource* source);
    void StopSound(AudioSource* source);
    /// Only stops it: a looping or kept source stays with whoever holds it.
    void FreeSound(AudioSource* source);

    /// Replaces any fade of that source. With no source there is only the callback.
    void FadeAudioSource(AudioSource* source, float duration, float initialVolume, float finalVolume,
                         Ease ease = Ease::InOutSine, Callback<> onFadeComplete = {});
    void FadeOutAudioSource(AudioSource* source, float duration, SoundControlMode mode, Ease ease = Ease::InOutSine);

    void PauseTrack(SoundManagerTracks track);
    void PlayTrack(SoundManagerTracks track);
    void StopTrack(SoundManagerTracks track);
    /// Also deactivates the sources, which returns the pooled ones.
    void FreeTrack(SoundManagerTracks track);

    /// These change the player's settings, and do nothing without `settingsInfo`.
    void MuteTrack(SoundManagerTracks track);
    void UnmuteTrack(SoundManagerTracks track);
    void SetVolumeTrack(SoundManagerTracks track, float volume);
    void ControlTrack(SoundManagerTracks track, ControlTrackModes mode, float volume);
    void FadeTrack(SoundManagerTracks track, float duration, float initialVolume, float finalVolume, Ease ease);

    void MuteAllSounds(bool mute);
    Routine MuteAllSoundsAfterDelay(float delay, bool mute);
    void PauseAllSounds();
    /// Resumes what PauseAllSounds() paused and nothing has stopped since.
    void PlayAllSounds();
    void StopAllSounds();
    void FreeAllSounds();
    void FreeAllSoundsButPersistent();

    /// For trying a sound out: apart from the pool and the tracked sounds, and one at a time.
    void PreviewSound(const SoundInfo& sound);
    void StopPreview();

private:
    struct SoundQueue {
        std::deque<Handle<const SoundInfo>> sfxQueue;
        float minDuration = 0;
        float maxDuration = 0;
        float currentDuration = 0;
        float totalDuration = 0;
    };

    enum class Ending { None, BackToPool, Destroy };

    /// A source in use, and what becomes of it when its clip has played.
    struct Loan {
        Handle<AudioSource> source;
        Ending ending = Ending::None;
        RoutineHandle timer;
    };

    void OnRegistered() override;
    void OnStart() override;
    void OnUpdate() override;
    void InitializeSoundManager();
    void OnSceneLoaded();

    const AudioClip* PickClip(const SoundInfo& sound) const;
    AudioSource& Start(const AudioClip& clip, const PlaySoundOptions& options, std::string_view label);
    Loan Borrow(const AudioClip& clip, AudioSource* recycled);
    void ScheduleEnding(Loan loan, const AudioClip& clip, const PlaySoundOptions& options);
    AudioGroup GroupFor(const PlaySoundOptions& options) const;
    void Track(const Sound& sound);
    /// The sources of the tracked sounds that still exist, on one track or on all.
    std::vector<AudioSource*> Sources(std::optional<SoundManagerTracks> track = {});

    AudioPool m_pool;
    std::vector<Sound> sounds;
    std::vector<Loan> m_timedLoans;
    std::vector<Handle<AudioSource>> m_pausedByAll;
    Handle<AudioSource> previewSource;
    std::map<int, SoundQueue> sfxQueueDictionary;
};

}  // namespace Quillo
