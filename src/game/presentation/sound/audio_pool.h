#pragma once

#include "engine/scene/routine.h"

#include <vector>

namespace Quillo {

class AudioSource;
class Object;

/// Audio sources, each alone on its object. One whose object is inactive is free.
class AudioPool {
public:
    /// Replaces the sources by `poolSize` new ones, unless there are that many already.
    void FillAudioSourcePool(int poolSize, Object& parent);

    /// Activates the first free source. With none free, adds one if it may, and else gives null.
    AudioSource* GetAvailableAudioSource(bool poolCanExpand, Object& parent);

    /// Deactivates the object after that much real time.
    static Routine AutoDisableAudioSource(float duration, Handle<Object> object);

    /// Stops the source and takes it back. False for one that is not the pool's.
    bool FreeSound(AudioSource* source);

private:
    AudioSource& AddSource(Object& parent);

    std::vector<Handle<AudioSource>> m_pool;
};

}  // namespace Quillo
