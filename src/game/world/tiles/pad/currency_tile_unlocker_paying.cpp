/*
 * Runs the player's stay at a pad and takes his money. Entering the trigger starts StayCR(), which
 * waits frame by frame and runs PaymentStepCR() for as long as the status is Unlocking; leaving or
 * disabling ends it through EndStay(). Pay() takes money at once, while the sign and the
 * completion follow only when OnPaymentLanded() is called. Hence the two amounts:
 * m_totalCurrencyRemainingToUnlock limits what may still be taken, m_currentAmount decides when
 * the pad is complete.
 */
#include "engine/base/saturate.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/haptic_player.h"
#include "game/world/currency/flights/currency_sender.h"
#include "game/world/currency/flights/currency_ui_spawner.h"
#include "game/world/currency/inventory.h"
#include "game/world/currency/stack_manager.h"
#include "game/world/tiles/pad/currency_tile_unlocker.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo {
namespace {

constexpr float kRampTargetTime = 1;
constexpr float kPaymentInterval = 0.1f;
constexpr Vec3 kAboveGround{0, 0.5f, 0};

bool IsPlayer(const Collider& collider)
{
    const PlayerCharacter* player = GameManager::Player();
    return player && &collider.GetObject() == &player->GetObject();
}

CurrencyAnimation PaymentAnimation() { return ApplicationManager::Config().idleArcade.unlockTileCurrencyAnimation; }

}  // namespace

void CurrencyTileUnlocker::OnTriggerEnter(Collider& other)
{
    if (!IsPlayer(other))
        return;
    // No exit was reported if his collider was switched off in the middle of a payment.
    EndStay();
    m_stay = StartRoutine(StayCR());
}

void CurrencyTileUnlocker::OnTriggerExit(Collider& other)
{
    if (!IsPlayer(other))
        return;
    EndStay();
    SetTriggered(false);
}

void CurrencyTileUnlocker::EndStay()
{
    CameraManager::RemoveTarget(m_cameraTarget);
    m_stay.Stop();
    // The stopped routine can't put the status back itself, and StayCR() only begins work from
    // Waiting. Unlocked is left alone, or a finished pad would take money again.
    if (m_unlockStatus == UnlockState::Unlocking)
        m_unlockStatus = UnlockState::Waiting;
}

void CurrencyTileUnlocker::SetTriggered(bool triggered)
{
    if (std::exchange(m_isTriggered, triggered) != triggered)
        RefreshUnlockDisplayText();
}

bool CurrencyTileUnlocker::LeanIfPlayerIsNear()
{
    const Vec3 player = GameManager::Player()->GetTransform().Position();
    // Narrower than the trigger: a player inside it but on a diagonal tile, or on the pad's own,
    // neither turns the camera nor pays.
    const bool isNear = IsLive() && IsNextToPosition(TilemapUtilities::WorldPosToTilePos(player));
    isNear ? CameraManager::AddTarget(m_cameraTarget) : CameraManager::RemoveTarget(m_cameraTarget);
    return isNear;
}

Routine CurrencyTileUnlocker::StayCR()
{
    SetTriggered(true);
    // Goal and ComingSoon pads stay in this loop just for the camera; a Pay pad leaves it once it
    // is Unlocked.
    while (m_unlockStatus == UnlockState::Waiting) {
        if (LeanIfPlayerIsNear() && m_currencyUnlockerType == CurrencyUnlockerType::Pay && Held() > 0) {
            // Started anew whenever paying resumes, so the ramp doesn't carry over from an earlier
            // stay.
            m_incrementalSpend.Init(Held(), m_currentAmount, kRampTargetTime, Time::Delta());
            m_unlockStatus = UnlockState::Unlocking;
        }
        while (m_unlockStatus == UnlockState::Unlocking)
            co_await PaymentStepCR();
        // Without this wait, a player who can't pay would keep the loop spinning within one frame.
        co_await NextFrame();
    }
}

Routine CurrencyTileUnlocker::PaymentStepCR()
{
    // With a spend of 50, 30 held and 12 remaining, 12 is taken. The limit also keeps the
    // subtraction in Pay() from wrapping below zero. It is 0 once everything has been taken but is
    // still in the air.
    const uint64_t amount = std::min({m_incrementalSpend.GetCurrentSpend(), Held(), m_totalCurrencyRemainingToUnlock});
    if (LeanIfPlayerIsNear() && amount > 0)
        Pay(amount);
    else
        m_unlockStatus = UnlockState::Waiting;

    const float interval = PaymentAnimation() == CurrencyAnimation::None ? 0 : kPaymentInterval;
    int frames = 0;
    // Waits at least one frame, and the ramp advances by frames rather than by payments. At 0.04 s
    // a frame, 0.04 and 0.08 are below 0.1 and 0.12 is not, so a payment comes every third frame;
    // without an animation, every frame.
    do {
        m_incrementalSpend.AddStep(1);
        co_await NextFrame();
    } while (float(++frames) * Time::Delta() < interval);
}

void CurrencyTileUnlocker::Pay(uint64_t amount)
{
    const PlayerCharacter& player = *GameManager::Player();
    player.m_characterInventory->RemoveCurrency(m_currencyTypeToUse, amount, FeedbackFlags::All);
    // Counted off before the flight starts, so money in the air isn't asked for a second time.
    m_totalCurrencyRemainingToUnlock -= amount;

    const Vec3 pad = GetTransform().Position() + kAboveGround;
    const auto land = [this, amount] { OnPaymentLanded(amount); };
    switch (PaymentAnimation()) {
    case CurrencyAnimation::WorldAndUI:
        CurrencyUISpawnerPool::SpawnCurrencyOnce(m_currencyTypeToUse, amount, pad, true, {this, land});
        break;
    case CurrencyAnimation::WorldAndCharacter:
    case CurrencyAnimation::CharacterAndUI:
        CurrencySenderPool::SpawnCurrencyOnce(m_currencyTypeToUse, amount, {player.GetTransform(), kAboveGround}, pad,
                                              {this, land});
        break;
    case CurrencyAnimation::WorldAndCharacterStack:
    case CurrencyAnimation::CharacterStackAndUI: {
        const FollowingUtility stack = player.m_stackManager
                                           ? player.m_stackManager->GetFollowingUtility(m_currencyTypeToUse)
                                           : FollowingUtility(player.GetTransform());
        CurrencySenderPool::SpawnCurrencyOnce(m_currencyTypeToUse, amount, stack, pad, {this, land});
        break;
    }
    // Nothing flies, so the payment lands at once and may complete the pad before Pay() returns.
    default: land();
    }
}

void CurrencyTileUnlocker::OnPaymentLanded(uint64_t amount)
{
    HapticPlayer::PlayGlobalHaptic(HapticType::LightImpact);
    // Of a price of 100, landings of 60 and 40 leave 40 and then 0, which completes the pad. A
    // landing larger than the amount shown gives 0 instead of wrapping around.
    SetCurrentAmount(SaturatingSubtract(m_currentAmount, amount));
}

}  // namespace Quillo
