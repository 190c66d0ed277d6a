/*
 * Translates between the volume factors of the settings record and the decibel levels of the
 * mixer, going through one table of member pointers for the four tracks. A change passes through
 * SetTrackVolume, which clamps it into the record, sends the level to the mixer and then saves if
 * the record asks for it. Loading swaps the whole record, clamps its numbers and applies them.
 * GetTrackVolume asks the mixer rather than the record, so the two can differ until
 * GetTrackVolumes copies the levels back.
 */
#include "game/presentation/sound/sound_manager_settings_info.h"

#include "engine/audio/audio_system.h"
#include "game/presentation/sound/save_load_audio_settings.h"

namespace Quillo {
namespace {

namespace File = SaveLoadManagement::SaveLoadAudioSettings;
using Record = SoundManagerSettings;

constexpr std::string_view kFileName = "sound.settings";

/// After a mute the slider writes the floor back, which must not count as switching the track on.
constexpr float kAudibleVolume = 0.01f;

/// Where the record keeps one track.
struct TrackFields {
    SoundManagerTracks track;
    std::string Record::* parameter;
    float Record::* volume;
    bool Record::* isOn;
    float Record::* mutedLevel;
};

// Loading, applying and reading back walk these rows, and FieldsOf searches them, so a new track
// needs a row here before its volume can be set, muted or saved.
constexpr TrackFields kTracks[] = {
    {SoundManagerTracks::Master, &Record::MasterVolumeParameter, &Record::MasterVolume, &Record::MasterOn,
     &Record::MutedMasterVolume},
    {SoundManagerTracks::Music, &Record::MusicVolumeParameter, &Record::MusicVolume, &Record::MusicOn,
     &Record::MutedMusicVolume},
    {SoundManagerTracks::Sfx, &Record::SfxVolumeParameter, &Record::SfxVolume, &Record::SfxOn, &Record::MutedSfxVolume},
    {SoundManagerTracks::UI, &Record::UIVolumeParameter, &Record::UIVolume, &Record::UIOn, &Record::MutedUIVolume},
};

const TrackFields* FieldsOf(SoundManagerTracks track)
{
    const TrackFields* found = std::ranges::find(kTracks, track, &TrackFields::track);
    return found == std::end(kTracks) ? nullptr : found;
}

// If the mixer reports no level for the parameter, the track counts as 0 dB, which is factor 1.
float LevelOf(const Record& record, const TrackFields& fields)
{
    return Audio().Mixer().Level(record.*fields.parameter).value_or(0);
}

// NaN is tested first because std::clamp would hand it back unchanged. The floor keeps the
// logarithm finite: a volume of 0 becomes 0.0001, which is -80 dB, and the ceiling of 10 is +20
// dB.
float ClampVolume(float volume)
{
    return std::isnan(volume) ? Record::_defaultVolume : std::clamp(volume, Record::_minimalVolume, Record::_maxVolume);
}

float ClampLevel(float decibels)
{
    return std::isnan(decibels) ? 0 : std::clamp(decibels, AudioMixer::kSilence, AudioMixer::kLoudest);
}

}  // namespace

AudioMixer& SoundManagerSettingsInfo::TargetAudioMixer() { return Audio().Mixer(); }

// Needs a volume above zero, which ClampVolume provides. Factor 1 gives 0 dB and 0.5 gives about
// -6 dB.
float SoundManagerSettingsInfo::NormalizedToMixerVolume(float volume) { return 20 * std::log10(volume); }

float SoundManagerSettingsInfo::MixerVolumeToNormalized(float decibels) { return std::pow(10.0f, decibels / 20); }

AudioGroup SoundManagerSettingsInfo::GroupOf(SoundManagerTracks track) const
{
    switch (track) {
    case SoundManagerTracks::Sfx: return SfxAudioMixerGroup;
    case SoundManagerTracks::Music: return MusicAudioMixerGroup;
    case SoundManagerTracks::UI: return UIAudioMixerGroup;
    // Master lands here together with any value outside the enum, so the caller gets a group in
    // every case.
    default: return MasterAudioMixerGroup;
    }
}

void SoundManagerSettingsInfo::SaveSoundSettings() const { File::Save(Settings, kFileName); }

void SoundManagerSettingsInfo::AutoSave() const
{
    if (Settings.AutoSave)
        SaveSoundSettings();
}

void SoundManagerSettingsInfo::LoadSoundSettings()
{
    if (!Settings.OverrideMixerSettings)
        return;
    const std::optional<Record> loaded = File::Load(kFileName);
    if (!loaded)
        return;

    // The file's flags come in with its volumes, so ApplyTrackVolumes below obeys the loaded
    // OverrideMixerSettings and AutoSave, not the ones checked above.
    Settings = *loaded;
    for (const TrackFields& fields : kTracks) {
        Settings.*fields.volume = ClampVolume(Settings.*fields.volume);
        Settings.*fields.mutedLevel = ClampLevel(Settings.*fields.mutedLevel);
    }
    ApplyTrackVolumes();
}

void SoundManagerSettingsInfo::ResetSoundSettings() const { File::DeleteSave(kFileName); }

void SoundManagerSettingsInfo::SetTrackVolume(SoundManagerTracks track, float volume)
{
    if (const TrackFields* fields = FieldsOf(track)) {
        Settings.*fields->volume = ClampVolume(volume);
        TargetAudioMixer().SetLevel(Settings.*fields->parameter, NormalizedToMixerVolume(Settings.*fields->volume));
    }
    AutoSave();
}

float SoundManagerSettingsInfo::GetTrackVolume(SoundManagerTracks track) const
{
    const TrackFields* fields = FieldsOf(track);
    return fields ? MixerVolumeToNormalized(LevelOf(Settings, *fields)) : Record::_defaultVolume;
}

void SoundManagerSettingsInfo::GetTrackVolumes()
{
    for (const TrackFields& fields : kTracks)
        Settings.*fields.volume = GetTrackVolume(fields.track);
}

void SoundManagerSettingsInfo::ApplyTrackVolumes()
{
    if (!Settings.OverrideMixerSettings)
        return;
    for (const TrackFields& fields : kTracks) {
        // A track that is off is silenced in the mixer only; its volume in the record stays as it
        // was.
        const float level =
            Settings.*fields.isOn ? NormalizedToMixerVolume(Settings.*fields.volume) : AudioMixer::kSilence;
        TargetAudioMixer().SetLevel(Settings.*fields.parameter, level);
    }
    AutoSave();
}

void SoundManagerSettingsInfo::Mute(SoundManagerTracks track)
{
    if (const TrackFields* fields = FieldsOf(track)) {
        // The level has to be read before SetTrackVolume sends the floor to the mixer, or Unmute
        // would bring back silence. From factor 0.5 this keeps about -6.02 dB, and Unmute turns
        // that into 0.5 again.
        Settings.*fields->mutedLevel = LevelOf(Settings, *fields);
        // Set before SetTrackVolume, because that call may save the record and the file should
        // hold the new flag.
        Settings.*fields->isOn = false;
        SetTrackVolume(track, 0);
    }
}

void SoundManagerSettingsInfo::Unmute(SoundManagerTracks track)
{
    if (const TrackFields* fields = FieldsOf(track)) {
        Settings.*fields->isOn = true;
        SetTrackVolume(track, MixerVolumeToNormalized(Settings.*fields->mutedLevel));
    }
}

void SoundManagerSettingsInfo::Choose(SoundManagerTracks track, float volume)
{
    if (const TrackFields* fields = FieldsOf(track); fields && volume > kAudibleVolume)
        Settings.*fields->isOn = true;
    SetTrackVolume(track, volume);
}

}  // namespace Quillo
