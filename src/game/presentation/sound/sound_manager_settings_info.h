#pragma once

#include "engine/audio/audio_mixer.h"
#include "game/presentation/sound/sound_manager_settings.h"
#include "game/presentation/sound/sound_tracks.h"

namespace Quillo {

/// Keeps the settings record, the engine's mixer and the settings file in step. A track outside the four is ignored.
struct SoundManagerSettingsInfo {
    AudioGroup MasterAudioMixerGroup = AudioGroup::Master;
    AudioGroup MusicAudioMixerGroup = AudioGroup::Music;
    AudioGroup SfxAudioMixerGroup = AudioGroup::Sfx;
    AudioGroup UIAudioMixerGroup = AudioGroup::UI;
    SoundManagerSettings Settings;

    static AudioMixer& TargetAudioMixer();
    static float NormalizedToMixerVolume(float volume);
    static float MixerVolumeToNormalized(float decibels);

    AudioGroup GroupOf(SoundManagerTracks track) const;

    void SaveSoundSettings() const;
    /// Saves if the record asks for it.
    void AutoSave() const;
    /// Replaces the record by the file's and applies it. Without a readable file nothing changes.
    void LoadSoundSettings();
    /// Only deletes the file.
    void ResetSoundSettings() const;

    /// Leaves the track's On flag alone.
    void SetTrackVolume(SoundManagerTracks track, float volume);
    /// As the mixer has it.
    float GetTrackVolume(SoundManagerTracks track) const;
    /// Reads all four volumes back from the mixer into the record.
    void GetTrackVolumes();
    void ApplyTrackVolumes();

    void Mute(SoundManagerTracks track);
    /// Back to the level that it had when it was muted.
    void Unmute(SoundManagerTracks track);
    /// The player's choice: an audible volume also switches a muted track on.
    void Choose(SoundManagerTracks track, float volume);
};

}  // namespace Quillo
