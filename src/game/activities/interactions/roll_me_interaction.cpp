/*
 * Runs the prize wheel from the player's confirmation to the payout. The confirmed event makes
 * RollMe draw a number of sectors and animate the wheel, and OnSpinEnd turns that same number into
 * a prize. The prize is kept in m_rewardValue and announced for the reward card, and it is paid
 * when the card's closing event arrives. The bubble has its own trigger and tells whether a spin
 * is ready or how long to wait.
 */
#include "game/activities/interactions/roll_me_interaction.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/camera/virtual_camera.h"
#include "engine/motion/tweens.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/displays/roll_me_display.h"
#include "game/ui/main_scene/item_unlock_popup.h"
#include "game/world/currency/currency_model.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/inventory.h"
#include "game/world/currency/stack_manager.h"

#include <cmath>

namespace Quillo {
namespace {

constexpr std::string_view kReadyText = "Roll this out!";
constexpr std::string_view kWaitText = "Come back in";
constexpr int kBigRewardSprite = 1;

using RewardCard = Scene::MainScene::UI::ItemUnlockPopup;

}  // namespace

void RollMeInteractEvent::InteractBehaviour()
{
    // Checked here as well as on entering the zone, because this is the last gate before the wheel
    // turns.
    if (ApplicationManager::Datas().canRoll())
        onRollMeInteractEvent.Raise();
}

// Only the remainder by six matters, since whole turns end on the same sector. At a dearest price
// of 100, a spin of 12 sectors pays 200, one of 8 or 10 pays 100, and one of 7 or 9 pays 50. A
// price of 0 pays 0 on each sector.
uint64_t RollMeInteractBehaviour::PrizeOf(int sectors, uint64_t highestTilePrice)
{
    switch (sectors % kSectors) {
    case 0: return SaturatingMultiply(highestTilePrice, 2);
    case 2:
    case 4: return SaturatingCast<uint64_t>(float(highestTilePrice) * 1.0f);
    default: return SaturatingCast<uint64_t>(float(highestTilePrice) * 0.5f);
    }
}

void RollMeInteractBehaviour::OnCreate()
{
    // Angles are later applied on top of this rotation, so it has to be read before the first spin
    // moves the wheel.
    m_restRotation = m_rollMeTransform ? m_rollMeTransform->LocalRotation() : kNoRotation;
    AInteractBehaviour::OnCreate();
    if (m_rollMePlayerTrigger) {
        m_rollMePlayerTrigger->onTriggerEnter.Add(this, &RollMeInteractBehaviour::ShowRollDisplay);
        m_rollMePlayerTrigger->onTriggerExit.Add(this, &RollMeInteractBehaviour::HideRollDisplay);
    }
    RollMeInteractEvent::onRollMeInteractEvent.Add(this, &RollMeInteractBehaviour::RollMe);
}

void RollMeInteractBehaviour::Init()
{
    // This event takes the outline before the icon, the reverse of TaskSpeedInteractEvent. Both
    // are sprites, so swapping them would still compile.
    MakeInteractEvent<RollMeInteractEvent>(outline(), sprite);
    if (!m_rollMeDisplay)
        m_rollMeDisplay = RollMeDisplayPool::Take();
    if (m_rollMeDisplay)
        m_rollMeDisplay->Init(m_npcTransform.Get());
    if (m_BigRewardImageDisplay) {
        if (m_bigRewardSprites.size() > kBigRewardSprite)
            ShowOnCard(*m_BigRewardImageDisplay, m_bigRewardSprites[kBigRewardSprite], m_bigRewardCard);
        else
            Log::Error("The prize wheel has {} pictures of its big prize, and shows the second",
                       m_bigRewardSprites.size());
    }
}

void RollMeInteractBehaviour::OnInteractTriggered()
{
    // While the wait runs, neither the camera nor the base class reacts to the player; the bubble
    // alone shows the time.
    if (!ApplicationManager::Datas().canRoll())
        return;
    CameraManager::ShowCamera(m_rollMeCam.Get());
    AInteractBehaviour::OnInteractTriggered();
}

void RollMeInteractBehaviour::OnInteractExitTrigger()
{
    // Done on each exit, even if the entry was ignored and the wheel's camera never shown.
    CameraManager::ReturnToGameCamera();
    AInteractBehaviour::OnInteractExitTrigger();
}

void RollMeInteractBehaviour::RollMe()
{
    m_rollTween.Kill();
    const int sectors = Random().Range(kMinTurns, kMaxTurns + 1);
    // Each spin sets off from where the last one stopped, and goes round far enough to stop on the sector that it
    // pays: `sectors` past the rest position.
    const float from = std::fmod(m_turned, 360);
    // The outer fmod turns 360 into 0 when the wheel already stands at rest, which saves a
    // needless full turn.
    const float backToRest = std::fmod(360 - from, 360);
    // For a wheel stopped at 480 degrees, from is 120 and backToRest 240; drawing 7 sectors gives
    // 120 + 240 + 420 = 780, which is 60 past rest, or sector 1. At least 6 sectors are added, so
    // a spin makes at least one full turn.
    const float to = from + backToRest + float(sectors) * kSectorDegrees;
    // The draw is captured by value, so the prize is settled by the same number that set the final
    // angle.
    m_rollTween = Tweens::Value(this, from, to, kSpinDuration, [this](float degrees) { SetTurned(degrees); })
                      .SetEase(Ease::OutQuint)
                      .OnComplete(this, [this, sectors] { OnSpinEnd(sectors); });
}

void RollMeInteractBehaviour::SetTurned(float degrees)
{
    m_turned = degrees;
    // Built from the rest rotation each time instead of added to the current one, so rounding
    // errors do not pile up over many steps.
    if (m_rollMeTransform)
        m_rollMeTransform->SetLocalRotation(m_restRotation * AngleAxis(degrees, kForward));
}

void RollMeInteractBehaviour::OnSpinEnd(int sectors)
{
    GameDatas& datas = ApplicationManager::Datas();
    m_rewardValue = PrizeOf(sectors, datas.highestTilePriceEncountered());
    // A prize of 0 raises no card and waits for none, but the countdown below restarts all the
    // same.
    if (m_rewardValue > 0) {
        onRollMeCurrencyReward.Raise(m_rewardValue);
        AwaitRewardCard();
    }
    if (m_rollMeDisplay) {
        m_rollMeDisplay->SetTimerVisible(true);
        m_rollMeDisplay->SetText(kWaitText);
    }
    RollMeDisplay::RestartCountdown();
}

void RollMeInteractBehaviour::AwaitRewardCard()
{
    // Paid when the player closes the card, even if he has walked away from the wheel meanwhile.
    RewardCard::onItemUnlockPopupClosed.AddIfAbsent(this, &RollMeInteractBehaviour::OnCurrencyRewardClaimed);
}

void RollMeInteractBehaviour::StopAwaitingRewardCard()
{
    RewardCard::onItemUnlockPopupClosed.Remove(this, &RollMeInteractBehaviour::OnCurrencyRewardClaimed);
}

void RollMeInteractBehaviour::OnCurrencyRewardClaimed()
{
    // The closing event belongs to the card, not to this wheel. If the subscription stayed, the
    // next card to close would pay the prize again.
    StopAwaitingRewardCard();
    RewardSoftCurrencyToPlayer(m_rewardValue);
}

void RollMeInteractBehaviour::RewardSoftCurrencyToPlayer(uint64_t amount)
{
    const PlayerCharacter* player = GameManager::Player();
    if (!player)
        return;
    SoundManager::Instance()->PlaySound(SoundKeys::UI::CashIn);
    const Currency prize{Currency::Type::Soft, amount};
    // Without a character for the prize to fly from, the amount is credited directly instead of
    // through the transfer animation.
    if (!m_npcTransform) {
        ApplicationManager::AddCurrency(prize.type, prize.amount, FeedbackFlags::All);
        return;
    }
    // The stack's own follow point is used when the player has a stack manager, otherwise the
    // player's transform.
    const FollowingUtility stackPoint =
        player->m_stackManager ? player->m_stackManager->GetFollowingUtility(prize.type) : player->GetTransform();
    CurrencyTransations::SendCurrency(CurrencyAnimation::WorldAndCharacter,
                                      {.currencySent = prize,
                                       .currencyReceived = prize,
                                       .originTarget = *m_npcTransform,
                                       .stackOriginTarget = *m_npcTransform,
                                       .destinationTarget = player->GetTransform(),
                                       .stackDestinationTarget = stackPoint,
                                       .receiverInventory = player->m_characterInventory},
                                      FeedbackFlags::All, FeedbackFlags::All);
}

void RollMeInteractBehaviour::ShowRollDisplay()
{
    if (!m_rollMeDisplay)
        return;
    // Read on each entry, so a wait that ended while the player was away shows as ready.
    const bool ready = ApplicationManager::Datas().canRoll();
    m_rollMeDisplay->Show().SetText(ready ? kReadyText : kWaitText);
    m_rollMeDisplay->SetTimerVisible(!ready);
}

void RollMeInteractBehaviour::HideRollDisplay()
{
    if (m_rollMeDisplay)
        m_rollMeDisplay->Hide();
}

}  // namespace Quillo
