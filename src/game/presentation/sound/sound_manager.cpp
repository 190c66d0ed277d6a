/*
 * Starts sounds and decides what becomes of their sources. The PlaySound() overloads meet in
 * Start(), which borrows a source, schedules its ending, configures and plays it, then records it
 * in the list that the track-wide and global controls work on. The order matters: Borrow() reads
 * the timers that ScheduleEnding() stops, and an old fade must be killed before the new volume is
 * set. OnUpdate() feeds queued effects into the same path, while previews bypass the pool and the
 * list.
 */
#include "game/presentation/sound/sound_manager.h"

#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

void Configure(AudioSource& source, const AudioClip& clip, const PlaySoundOptions& options)
{
    source.GetTransform().SetPosition(options.Location);
    source.m_clip = &clip;
    source.m_volume = options.Volume;
    source.SetPitch(options.Pitch);
    source.m_loop = options.Loop;
    source.m_spatialBlend = options.SpatialBlend;
    source.m_pan = options.PanStereo;
    source.m_priority = options.Priority;
    source.m_spread = float(options.Spread);
    source.m_rolloffMode = options.RolloffMode;
    source.m_minDistance = options.MinDistance;
    source.m_maxDistance = options.MaxDistance;
}

/// Real seconds from the call until the clip has played once.
float PlayingTime(const AudioClip& clip, const PlaySoundOptions& options)
{
    // A delay of 0.5 and a clip of 3 seconds at pitch 1.5 give 0.5 + 2 = 2.5. Pitch 0 counts as 1
    // to avoid dividing by zero, a negative pitch counts by its size, and a negative delay counts
    // as none.
    return std::max(options.Delay, 0.0f) + clip.Length() / (options.Pitch == 0 ? 1 : std::abs(options.Pitch));
}

// Overwrites these four options, so multipliers have to be applied to the result, not before the
// call.
PlaySoundOptions WithSound(PlaySoundOptions options, const SoundInfo& sound)
{
    options.SoundManagerTrack = sound.track;
    options.Loop = sound.Has(SoundInfo::Loop);
    options.Volume = sound.PickVolume();
    options.Pitch = sound.PickPitch();
    return options;
}

Routine DestroyAfter(float realSeconds, Handle<Object> object)
{
    co_await RealSeconds(realSeconds);
    // The object may have been destroyed by something else during the wait.
    if (object)
        object->Destroy();
}

}  // namespace

void SoundManager::OnRegistered() { InitializeSoundManager(); }

void SoundManager::InitializeSoundManager()
{
    m_pool.FillAudioSourcePool(AudioSourcePoolSize, GetObject());
    // The keys are resolved against the library present now; one assigned later needs another
    // FindAllKeys().
    SoundKeys::FindAllKeys(soundLibrary ? &*soundLibrary : nullptr);
    Scenes::OnLoaded().Add(this, &SoundManager::OnSceneLoaded);
}

void SoundManager::OnStart()
{
    if (settingsInfo && settingsInfo->Settings.AutoLoad)
        settingsInfo->LoadSoundSettings();
}

void SoundManager::OnSceneLoaded() { FreeAllSoundsButPersistent(); }

const SoundInfo* SoundManager::FindKey(std::string_view name) const
{
    // Stands in for an absent library, so that the lookup still warns and gives null. Both
    // operands are const lvalues of one type, so the library is not copied and the pointer
    // returned stays valid.
    static const SoundLibrairyInfo kEmpty;
    return (soundLibrary ? *soundLibrary : kEmpty).FindKey(name);
}

AudioSource* SoundManager::PlaySound(const SoundInfo* sound, float volumeMultiplier, float pitchMultiplier)
{
    return PlaySound(sound, PlaySoundOptions::Default(), volumeMultiplier, pitchMultiplier);
}

AudioSource* SoundManager::PlaySound(const SoundInfo* sound, AudioSource* specificAudioSourceToKeep,
                                     float volumeMultiplier, float pitchMultiplier)
{
    // A null source here means borrowing one, as with the default options.
    return PlaySound(sound, {.RecycleAudioSource = specificAudioSourceToKeep}, volumeMultiplier, pitchMultiplier);
}

AudioSource* SoundManager::PlaySound(const SoundInfo* sound, PlaySoundOptions options, float volumeMultiplier,
                                     float pitchMultiplier)
{
    const AudioClip* clip = sound ? PickClip(*sound) : nullptr;
    if (!clip)
        return nullptr;
    options = WithSound(options, *sound);
    // Scales what the sound picked: a volume of 0.8 with a multiplier of 0.5 plays at 0.4.
    options.Volume *= volumeMultiplier;
    options.Pitch *= pitchMultiplier;
    return &Start(*clip, options, sound->name);
}

AudioSource* SoundManager::PlaySound(const AudioClip* clip, const PlaySoundOptions& options)
{
    // With no SoundInfo, the track, loop, volume and pitch are those of the options, and the label
    // is empty.
    return clip ? &Start(*clip, options, {}) : nullptr;
}

const AudioClip* SoundManager::PickClip(const SoundInfo& sound) const
{
    const AudioClip* clip = sound.PickClip();
    if (!clip && m_logWarnings)
        Log::Warning("{} sound has no audio clip. Consider adding one.", sound.name);
    return clip;
}

AudioSource& SoundManager::Start(const AudioClip& clip, const PlaySoundOptions& options, std::string_view label)
{
    const Loan loan = Borrow(clip, options.RecycleAudioSource);
    ScheduleEnding(loan, clip, options);

    AudioSource& source = *loan.source;
    // A fade left from the source's previous sound would go on changing the volume set below.
    Tweens::Kill(&source);
    Configure(source, clip, options);
    source.m_group = GroupFor(options);
    source.m_label = label;
    source.PlayDelayed(options.Delay);

    if (options.Fade)
        FadeAudioSource(&source, options.FadeDuration, options.FadeInitialVolume, options.Volume, options.FadeEase);
    if (options.SoloAllTracks) {
        // Mutes the sounds tracked so far. A recycled source may be among them, hence the unmuting
        // of this one right after.
        MuteAllSounds(true);
        source.m_mute = false;
        if (options.AutoUnSoloOnEnd)
            StartRoutine(MuteAllSoundsAfterDelay(clip.Length(), false));
    }
    Track({options.ID, options.SoundManagerTrack, source, options.Persistent});
    return source;
}

SoundManager::Loan SoundManager::Borrow(const AudioClip& clip, AudioSource* recycled)
{
    // A source handed in keeps the ending it already had: one on its way back to the pool still
    // returns there after the new sound. Without a running timer it belongs to the caller, and
    // nothing is scheduled for it. Finished loans linger in the list until the next
    // ScheduleEnding(), which is why the timer is checked.
    if (recycled) {
        const auto isItsLoan = [&](const Loan& each) { return each.source == recycled && each.timer.IsRunning(); };
        const auto running = std::ranges::find_if(m_timedLoans, isItsLoan);
        return {recycled, running == m_timedLoans.end() ? Ending::None : running->ending};
    }
    if (AudioSource* pooled = m_pool.GetAvailableAudioSource(PoolCanExpand, GetObject()))
        return {pooled, Ending::BackToPool};

    Log::Error("An additional Audio Source has been created in run time, you may want to avoid that by playing less "
               "clip at the same time or increasing the audio pool size");
    // The pool had nothing to give, so this extra source is destroyed at its end instead of being
    // returned.
    return {Object::Create("Audio_" + clip.Name()).Add<AudioSource>(), Ending::Destroy};
}

void SoundManager::ScheduleEnding(Loan loan, const AudioClip& clip, const PlaySoundOptions& options)
{
    // The timer of the source's previous sound must not end this one.
    for (Loan& earlier : m_timedLoans) {
        if (earlier.source == loan.source)
            earlier.timer.Stop();
    }
    // Clears out the loans just stopped together with those whose time ran out earlier.
    std::erase_if(m_timedLoans, [](const Loan& each) { return !each.timer.IsRunning(); });

    const bool isKept = loan.ending == Ending::BackToPool && options.ForceKeepSource;
    // No timer is started for these: the source stays with its holder until someone ends it.
    if (loan.ending == Ending::None || options.Loop || isKept)
        return;
    const auto ending = loan.ending == Ending::BackToPool ? AudioPool::AutoDisableAudioSource : DestroyAfter;
    loan.timer = StartRoutine(ending(PlayingTime(clip, options), loan.source->GetObject()));
    m_timedLoans.push_back(loan);
}

AudioGroup SoundManager::GroupFor(const PlaySoundOptions& options) const
{
    // An explicit group wins, then the settings' group for the track, then Master.
    return options.AudioGroup.value_or(settingsInfo ? settingsInfo->GroupOf(options.SoundManagerTrack)
                                                    : AudioGroup::Master);
}

void SoundManager::Track(const Sound& sound)
{
    // An entry left from the source's previous sound would have this one stopped, or found, in its name.
    std::erase_if(sounds, [&](const Sound& each) { return !each.Source || each.Source == sound.Source; });
    sounds.push_back(sound);
}

void SoundManager::PlaySfxQueue(const SoundInfo* sound, int index, float minInterval, float maxInterval)
{
    // An index already open keeps its first intervals; those of later calls are ignored.
    const auto [queue, isNew] =
        sfxQueueDictionary.try_emplace(index, SoundQueue{.minDuration = minInterval, .maxDuration = maxInterval});
    if (isNew)
        PlaySound(sound);
    else
        queue->second.sfxQueue.emplace_back(sound);
}

void SoundManager::OnUpdate()
{
    for (auto& [key, queue] : sfxQueueDictionary) {
        queue.currentDuration += Time::Delta();
        queue.totalDuration += Time::Delta();
        if (queue.currentDuration < queue.minDuration)
            continue;
        // Starts again from 0 rather than carrying the excess over, so the gap is never shorter
        // than the minimum. It also resets when nothing waits: with a minimum of 0.2, a sound that
        // joins at 0.3 plays at about 0.4.
        queue.currentDuration = 0;
        if (!queue.sfxQueue.empty()) {
            PlaySound(queue.sfxQueue.front());
            queue.sfxQueue.pop_front();
        }
    }
    // Done after the loop, since erasing inside it would invalidate the iterator. A sound due in
    // the closing frame is therefore still played; the rest are dropped with the queue.
    std::erase_if(sfxQueueDictionary,
                  [](const auto& each) { return each.second.totalDuration >= each.second.maxDuration; });
}

void SoundManager::PreviewSound(const SoundInfo& sound)
{
    StopPreview();
    const AudioClip* clip = PickClip(sound);
    if (!clip)
        return;
    Object& object = GetObject().AddChild("EditorTestAS_WillAutoDestroy");
    previewSource = object.Add<AudioSource>();
    Configure(*previewSource, *clip, WithSound({}, sound));
    previewSource->m_group = AudioGroup::Master;
    previewSource->Play();
    StartRoutine(DestroyAfter(clip->Length(), object));
}

// Silences the source at once; its object remains until the DestroyAfter() started with it runs
// out.
void SoundManager::StopPreview() { StopSound(previewSource); }

}  // namespace Quillo
