/*
 * Keeps a list of audio sources and uses the active flag of each one's object as the mark of being
 * taken. Taking a source activates its object, and FreeSound or the timed routine deactivates it,
 * which makes it free again.
 */
#include "game/presentation/sound/audio_pool.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

#include <fmt/format.h>

namespace Quillo {

void AudioPool::FillAudioSourcePool(int poolSize, Object& parent)
{
    if (std::ssize(m_pool) >= poolSize)
        return;
    // The list is emptied before the new sources are added, so their numbered names start again at
    // 0.
    for (AudioSource* source : std::exchange(m_pool, {})) {
        if (source)
            source->GetObject().Destroy();
    }
    // AddSource leaves the object active, hence taken; a source added on demand is handed out in
    // that state.
    for (int i = 0; i < poolSize; ++i)
        AddSource(parent).GetObject().SetActive(false);
}

AudioSource* AudioPool::GetAvailableAudioSource(bool poolCanExpand, Object& parent)
{
    for (AudioSource* source : m_pool) {
        if (source && !source->GetObject().IsActiveSelf()) {
            source->GetObject().SetActive(true);
            return source;
        }
    }
    return poolCanExpand ? &AddSource(parent) : nullptr;
}

Routine AudioPool::AutoDisableAudioSource(float duration, Handle<Object> object)
{
    co_await RealSeconds(duration);
    // The object may have been destroyed during the wait.
    if (object)
        object->SetActive(false);
}

bool AudioPool::FreeSound(AudioSource* source)
{
    if (!source || std::ranges::find(m_pool, source, &Handle<AudioSource>::Get) == m_pool.end())
        return false;
    source->GetObject().SetActive(false);
    return true;
}

AudioSource& AudioPool::AddSource(Object& parent)
{
    auto& source = parent.AddChild(fmt::format("AudioSourcePool_{}", m_pool.size())).Add<AudioSource>();
    m_pool.emplace_back(source);
    return source;
}

}  // namespace Quillo
