/*
 * Takes a bubble from its growing in, through the tap and the video's answer, to the reward and
 * its end. The base class handles the tap and the answer, and calls the GetReward of the concrete
 * bubble, which pays and then hands the ending to its lifetime or flight component. Two flags
 * guard this path: `m_canClick` closes the button while a video is pending, and `m_clicked` closes
 * it for good once the reward is granted.
 */
#include "game/activities/offers/click_ad_behaviour.h"

#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/offers/bubble_lifetimes.h"
#include "game/activities/offers/offer_ad_event.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/main_scene_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/main_scene/game_panel.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo {
namespace {

using Scene::MainScene::MainSceneManager;
using Scene::MainScene::UI::GamePanel;
using Scene::MainScene::UI::MainSceneUIManager;

constexpr float kGrowTime = 0.5f;

}  // namespace

void AClickAdBehaviour::OnCreate()
{
    // Must be read before Init sets the scale to 0, or the bubble would grow from 0 to 0.
    m_baseClickableScale = GetTransform().LocalScale();
    m_rvButton->onClick.Add(this, &AClickAdBehaviour::OnClickRVClaimBtn);
}

void AClickAdBehaviour::OnDestroy()
{
    m_scaleTween.Kill();
    if (m_tweenTransform)
        Tweens::Kill(&m_tweenTransform->GetTransform());
}

void AClickAdBehaviour::Init(MainSceneUIManager& uiManager)
{
    Transform& bubble = GetTransform();
    bubble.SetLocalScale(0);
    m_scaleTween = Tweens::Scale(&bubble, m_baseClickableScale, kGrowTime).SetEase(Ease::OutBack);
    m_UIManager = &uiManager;
    m_canClick = true;
    m_init = true;
}

void AClickAdBehaviour::OnClickRVClaimBtn()
{
    if (!m_canClick || m_clicked)
        return;
    // Closed before the request, not after it: should the answer come within the call, OnRVEnd's
    // reopening would otherwise be overwritten and the button stay shut.
    m_canClick = false;
    // The answer is bound to the bubble's life: one that has gone by then hears nothing.
    MainSceneManager* scene = m_UIManager ? m_UIManager->SceneManager() : nullptr;
    if (!scene || !scene->ShowRewardedVideo({this, &AClickAdBehaviour::OnRVEnd}, m_eventName))
        m_canClick = true;
}

void AClickAdBehaviour::OnRVEnd(RewardedVideoEvent result)
{
    if (result == RewardedVideoEvent::Rewarded)
        GetReward();
    // Reopened after any answer, so a video that did not reward can be tried again; after a reward
    // `m_clicked` still refuses the tap.
    m_canClick = true;
}

bool BuffClickAdBehaviour::CanSpawn() const { return !BuffManager::HasBuffOfType(m_buffType); }

void BuffClickAdBehaviour::OnStart()
{
    const GameAssets::BuffAsset& buff = ApplicationManager::Assets().buffAssetDictionary.At(m_buffType);
    m_rvButton->SetText(buff.name);
    m_rvButton->SetIcon(buff.sprite);
    m_rvButton->SetOutlineIcon(buff.outlineSprite);

    // Relies on Init having stored the UI manager. With no manager or no slot the bubble stays
    // where it was made.
    const MainSceneUIManager* ui = UIManager();
    Transform* slot = ui ? ui->GetPanel<GamePanel>().GetBuffTransform(m_buffType) : nullptr;
    if (!slot)
        return;
    Object& bubble = GetObject();
    // The speed bubble only copies the slot's position and keeps its parent; the others join the
    // slot's parent, so that a slot at index 2 puts the bubble at index 3.
    if (m_buffType == BuffType::Speed) {
        bubble.SetPosition(slot->Position());
    } else {
        // Beside the slot in its column, where the slot opens once the buff is granted.
        bubble.SetParent(slot->Parent(), Keep::LocalPose);
        bubble.SetSiblingIndex(slot->GetObject().SiblingIndex() + 1);
    }
}

void BuffClickAdBehaviour::GetReward()
{
    // The exchange returns the old flag while setting it, so a second call leaves here and pays
    // nothing.
    if (std::exchange(m_clicked, true))
        return;
    // Raised before AddBuff, so that a slot opening in answer to the grant already finds it set.
    buffRewarded = true;
    const auto seconds = float(ApplicationManager::Config().idleArcade.buffBaseTime);
    if (BuffManager* buffs = BuffManager::Instance())
        buffs->AddBuff(m_buffType, seconds, seconds, BuffManager::BuffMode::Additive);
    SoundManager::Instance()->PlaySound(SoundKeys::UI::ClaimBtn);
    Despawn();
}

void BuffClickAdBehaviour::Despawn() { m_radialLifetimeFilled->Despawn(); }

// Worked out at the claim, not at the spawn, so a higher tile price met while the bubble flies
// counts.
uint64_t FlyingClickAdBehaviour::ComputeAdValue() const { return HighestTilePriceShare(m_highestTilePriceMultiplier); }

void FlyingClickAdBehaviour::GetReward()
{
    if (std::exchange(m_clicked, true))
        return;
    ApplicationManager::AddCurrency(Currency::Type::Soft, ComputeAdValue(), FeedbackFlags::None);
    SoundManager::Instance()->PlaySound(SoundKeys::UI::CashIn);
    Despawn();
}

void FlyingClickAdBehaviour::Despawn() { m_flyingOverScreenRectTfm->Despawn(); }

}  // namespace Quillo
