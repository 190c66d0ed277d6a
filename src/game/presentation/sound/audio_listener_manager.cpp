#include "game/presentation/sound/audio_listener_manager.h"

#include "engine/animation/constraints.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo {

void AudioListenerManager::SetAudioListener(Transform* target)
{
    AudioListenerManager& self = *Instance();
    self.m_currentPositionTraget = target ? target : self.m_defaultPositionTarget.Get();
    self.SetTransform();
}

void AudioListenerManager::OnLateUpdate() { SetAudioListener(m_currentPositionTraget); }

// It follows its target instead of being its child, or it would be switched off and destroyed along with it.
void AudioListenerManager::SetTransform() { GetTransform().SetPosition(m_currentPositionTraget->Position()); }

void AudioListenerSetter::OnCreate()
{
    ApplicationManager::Config().WhenInitialized({this, &AudioListenerSetter::OnInit});
}

void AudioListenerSetter::OnInit()
{
    GetTransform().SetRotation(kNoRotation);
    // Unlike a world's own root, the manager's object stays through every change of world.
    m_constraint->m_source = GameManager::Instance()->GetTransform();
    m_constraint->SetEnabled(true);
}

}  // namespace Quillo
