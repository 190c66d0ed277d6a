/*
 * Runs a body's life from the loan of a health bar to death, with damage, healing and revival in
 * between. Init waits for the saved data, and a routine then waits for the bar pool. TakeDamages
 * lowers the life and the bar together, then hands over to a virtual effect for a wound or a
 * death. The player's version also listens for heals, revives and world changes, and shares its
 * death through a class-wide flag and event.
 */
#include "game/characters/combat/character_health.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/characters/combat/player_attack.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/displays/health_bar.h"

namespace Quillo {
namespace {

constexpr float kHealSeconds = 0.5f;

}  // namespace

HealthBar* CharacterHealth::GetHealthBar() const { return m_healthBar; }

void CharacterHealth::OnCreate() { GameDatas::WhenInitialized({this, &CharacterHealth::Init}); }

void CharacterHealth::Init()
{
    if (m_smokeApparitionParticles)
        m_smokeApparitionParticles->Play();
    WaitForHealthBar();
}

void CharacterHealth::WaitForHealthBar()
{
    // Two waits running at once could each take a bar, and the first would be lost to the pool.
    m_barWait.Stop();
    m_barWait = StartRoutine(WaitForHealthBarCR());
}

Routine CharacterHealth::WaitForHealthBarCR()
{
    while (!HealthBarDisplayPool::Instance())
        co_await NextFrame();
    HealthBar* bar = HealthBarDisplayPool::Take();
    // With no bar lent the routine ends, and TakeDamages goes on ignoring blows until a later wait
    // brings one.
    if (!bar)
        co_return;
    m_healthBar = bar;
    // The last argument tells the bar whether it belongs to the player.
    bar->Init(&GetTransform(), lifepoints, dynamic_cast<PlayerHealth*>(this) != nullptr);
    if (m_showHealthBar)
        bar->Enable();
    else
        bar->Disable();
}

void CharacterHealth::PlayHitEffect(Vec3 position) const
{
    if (!m_particleOnHit)
        return;
    m_particleOnHit.Instantiate(nullptr, [position](ParticleEmitter& emitter) {
        emitter.GetTransform().SetPosition(position);
        emitter.m_playsOnEnable = true;
        emitter.m_destroysWhenDone = true;
    });
}

void CharacterHealth::ReturnHealthBar()
{
    HealthBarDisplayPool::PutBack(m_healthBar);
    m_healthBar = {};
}

void CharacterHealth::TakeDamages(Vec3 hitPosition, int damagesAmount, int forceMult)
{
    if (isDead || !m_healthBar)
        return;
    currentLifePoints = SaturatingSubtract(currentLifePoints, damagesAmount);
    m_healthBar->RemoveHealth(damagesAmount);
    // With 2 points, a blow of 1 leaves 1 and counts as a wound; the next leaves 0, gives the bar
    // back and kills.
    if (currentLifePoints <= 0) {
        ReturnHealthBar();
        // The override has to set isDead itself, since nothing here does.
        ApplyDeadEffect(forceMult);
    } else {
        ApplyDamageEffect();
    }
    PlayHitEffect(hitPosition);
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::Punch, PlaySoundOptions::ThreeDimensional(hitPosition));
}

void PlayerHealth::OnCreate()
{
    CharacterHealth::OnCreate();
    PlayerAttack::onHealFromCombat.Add(this, &PlayerHealth::Heal);
    PlayerCharacter::onRevive.Add(this, &PlayerHealth::Revive);
    GameManager::onWorldChange.Add(this, &PlayerHealth::FetchNewBar);
}

void PlayerHealth::ApplyDamageEffect()
{
    // Needs no null check: TakeDamages has made sure of the bar and gives it back only on a fatal
    // blow.
    GetHealthBar()->Show();
    Log::Info("Player Took Damages");
}

void PlayerHealth::ApplyDeadEffect(int /*forceMult*/)
{
    // A heal that was on its way would bring a corpse back to life.
    m_heal.Kill();
    isDead = true;
    // Both flags are set before the event, so listeners already find him dead.
    isPlayerDead = true;
    onDeath.Raise();
}

void PlayerHealth::Heal()
{
    if (isDead || !GetHealthBar())
        return;
    m_heal.Kill();
    // The life is rounded to whole points while the bar gets the exact value: halfway from 1 to 4
    // it shows 2.5.
    m_heal = Tweens::Value(this, float(currentLifePoints), float(lifepoints), kHealSeconds, [this](float life) {
                 currentLifePoints = RoundToInt(life);
                 if (HealthBar* bar = GetHealthBar())
                     bar->UpdateHealth(life);
             }).OnComplete(this, [this] {
        if (HealthBar* bar = GetHealthBar())
            bar->Hide();
    });
}

void PlayerHealth::Revive()
{
    isDead = false;
    isPlayerDead = false;
    currentLifePoints = lifepoints;
    // The old bar went back at death, so a new one is needed before he can be hurt again.
    WaitForHealthBar();
}

void PlayerHealth::FetchNewBar()
{
    // Comes first, so that no running heal goes on writing to a bar that is being exchanged.
    m_heal.Kill();
    ReturnHealthBar();
    // A dead player gets his bar from Revive instead.
    if (!isDead)
        WaitForHealthBar();
}

}  // namespace Quillo
