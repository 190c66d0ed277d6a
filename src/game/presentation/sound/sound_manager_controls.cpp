// What the manager does to sounds that have started: to one, to a track's, and to all.

#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo {

// Drops the entries of destroyed sources first, so the pointers returned are not null. The result
// is a separate list, which lets callers change the sources while walking it. Use the pointers at
// once and do not store them, since a source may be destroyed later.
std::vector<AudioSource*> SoundManager::Sources(std::optional<SoundManagerTracks> track)
{
    std::erase_if(sounds, [](const Sound& each) { return !each.Source; });
    std::vector<AudioSource*> sources;
    for (const Sound& sound : sounds) {
        if (!track || sound.Track == track)
            sources.push_back(sound.Source);
    }
    return sources;
}

AudioSource* SoundManager::FindByID(int id) const
{
    // Being const, this cannot prune as Sources() does, so it skips dead entries itself. When
    // several sounds share an ID, the one started earliest is found.
    const auto found = std::ranges::find_if(sounds, [id](const Sound& each) { return each.ID == id && each.Source; });
    return found == sounds.end() ? nullptr : found->Source.Get();
}

void SoundManager::PauseSound(AudioSource* source)
{
    if (source)
        source->Pause();
}

void SoundManager::ResumeSound(AudioSource* source)
{
    if (source)
        source->Play();
}

void SoundManager::StopSound(AudioSource* source)
{
    if (source)
        source->Stop();
}

// The timer from ScheduleEnding() is left running, and it is what later returns a pooled source or
// destroys an extra one.
void SoundManager::FreeSound(AudioSource* source) { StopSound(source); }

void SoundManager::FadeAudioSource(AudioSource* source, float duration, float initialVolume, float finalVolume,
                                   Ease ease, Callback<> onFadeComplete)
{
    if (!source) {
        // Runs the callback at once, so that whatever waits for the end of the fade still goes
        // ahead.
        onFadeComplete();
        return;
    }
    // Two fades on one source would both write its volume.
    Tweens::Kill(source);
    source->SetVolume(initialVolume);
    Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, finalVolume, duration)
        .SetEase(ease)
        .OnComplete(std::move(onFadeComplete));
}

void SoundManager::FadeOutAudioSource(AudioSource* source, float duration, SoundControlMode mode, Ease ease)
{
    if (!source)
        return;
    // Holds a handle instead of the raw pointer, because the source may be destroyed during the
    // fade; the calls below then get null and do nothing.
    const auto finish = [this, mode, faded = Handle<AudioSource>(source)] {
        switch (mode) {
        case SoundControlMode::Stop: return StopSound(faded);
        case SoundControlMode::Free: return FreeSound(faded);
        case SoundControlMode::Pause: return PauseSound(faded);
        case SoundControlMode::None: return;
        }
    };
    // Starts from the present volume, so there is no jump. The volume stays at 0 afterwards:
    // whoever resumes a source paused this way has to set it again.
    FadeAudioSource(source, duration, source->Volume(), 0, ease, {this, finish});
}

void SoundManager::PauseTrack(SoundManagerTracks track) { std::ranges::for_each(Sources(track), &AudioSource::Pause); }

// Calls Play() on each tracked source of the track, whether or not it was paused, unlike
// PlayAllSounds().
void SoundManager::PlayTrack(SoundManagerTracks track) { std::ranges::for_each(Sources(track), &AudioSource::Play); }

void SoundManager::StopTrack(SoundManagerTracks track) { std::ranges::for_each(Sources(track), &AudioSource::Stop); }

void SoundManager::FreeTrack(SoundManagerTracks track)
{
    for (AudioSource* source : Sources(track))
        source->GetObject().SetActive(false);
}

// The 0 is a filler, as the volume is read only in SetVolume mode.
void SoundManager::MuteTrack(SoundManagerTracks track) { ControlTrack(track, ControlTrackModes::Mute, 0); }

void SoundManager::UnmuteTrack(SoundManagerTracks track) { ControlTrack(track, ControlTrackModes::Unmute, 0); }

void SoundManager::SetVolumeTrack(SoundManagerTracks track, float volume)
{
    ControlTrack(track, ControlTrackModes::SetVolume, volume);
}

void SoundManager::ControlTrack(SoundManagerTracks track, ControlTrackModes mode, float volume)
{
    if (!settingsInfo)
        return;
    switch (mode) {
    case ControlTrackModes::Mute: settingsInfo->Mute(track); break;
    case ControlTrackModes::Unmute: settingsInfo->Unmute(track); break;
    case ControlTrackModes::SetVolume: settingsInfo->Choose(track, volume); break;
    }
    // Both calls come after the change, so that they work on the new settings.
    settingsInfo->GetTrackVolumes();
    settingsInfo->AutoSave();
}

void SoundManager::FadeTrack(SoundManagerTracks track, float duration, float initialVolume, float finalVolume,
                             Ease ease)
{
    if (!settingsInfo)
        return;
    // Goes straight to the track's volume without ControlTrack(), so a fade does not call
    // AutoSave(). The settings are dereferenced at each step, so they must stay in place until the
    // fade ends.
    const auto apply = [this, track](float volume) { settingsInfo->SetTrackVolume(track, volume); };
    Tweens::Value(this, initialVolume, finalVolume, duration, apply).SetEase(ease);
}

void SoundManager::MuteAllSounds(bool mute)
{
    // Reaches the sounds tracked at this moment; one started later is not affected.
    for (AudioSource* source : Sources())
        source->m_mute = mute;
}

Routine SoundManager::MuteAllSoundsAfterDelay(float delay, bool mute)
{
    // A delay of 0 or less mutes or unmutes without suspending.
    if (delay > 0)
        co_await RealSeconds(delay);
    MuteAllSounds(mute);
}

void SoundManager::PauseAllSounds()
{
    for (AudioSource* source : Sources()) {
        // Remembers just what was playing. If one sound plays and another was paused through
        // PauseSound(), PlayAllSounds() resumes the first and leaves the second paused.
        if (source->IsPlaying()) {
            source->Pause();
            m_pausedByAll.emplace_back(source);
        }
    }
}

void SoundManager::PlayAllSounds()
{
    // Empties the list as it takes it, so a second call resumes nothing. Sources destroyed or
    // stopped in the meantime are passed over.
    for (AudioSource* source : std::exchange(m_pausedByAll, {})) {
        if (source && source->IsPaused())
            source->Play();
    }
}

void SoundManager::StopAllSounds() { std::ranges::for_each(Sources(), &AudioSource::Stop); }

void SoundManager::FreeAllSounds()
{
    // Forgets the sounds as well, persistent ones included, so FindByID() and the track controls
    // no longer reach them.
    for (const Sound& sound : std::exchange(sounds, {}))
        FreeSound(sound.Source);
}

void SoundManager::FreeAllSoundsButPersistent()
{
    // Stopped sounds stay in the list here, unlike in FreeAllSounds(); their entries go when the
    // source is reused or destroyed.
    for (const Sound& sound : sounds) {
        if (!sound.Persistent)
            FreeSound(sound.Source);
    }
}

}  // namespace Quillo
