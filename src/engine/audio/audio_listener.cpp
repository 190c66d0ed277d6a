/*
 * Keeps enabled listeners in the audio system's list, the latest enabled last.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace Quillo {

void AudioListener::OnEnable() { Audio().m_listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(Audio().m_listeners, this); }

}  // namespace Quillo
