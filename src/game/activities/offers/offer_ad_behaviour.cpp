/*
 * Runs a money prop along one of two ways out. Left alone, it counts down in OnUpdate and ends in
 * Despawn; entered, it shows its offer and waits for the popup's closing to call DestroyOffer.
 * `m_isTriggered` and `m_despawned` keep the two apart: the first stops the countdown, the second
 * refuses a late entry. A claim also comes back through the event's callback, which clears the
 * piles of cash.
 */
#include "game/activities/offers/offer_ad_behaviour.h"

#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/activities/offers/offer_ad_event.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/main_scene/ad_popup.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::AdPopup;

constexpr float kSoundReach = 7;  ///< Units.
constexpr float kPopTime = 0.4f;
constexpr float kShrinkTime = 0.4f;
constexpr float kShrinkDelay = 1;  ///< Seconds after the popup has closed.
constexpr float kPileInterval = 0.2f;

void Play(const SoundInfo* sound) { SoundManager::Instance()->PlaySound(sound); }

}  // namespace

// SetupValue comes last, since it needs the event and may pop the item, whose closing sound uses
// the options filled in here.
void OfferAdBehaviour::Init()
{
    auto offer = std::make_shared<OfferAdEvent>();
    offer->onRewardedBehaviour.Add(this, &OfferAdBehaviour::RemoveMoney);
    m_adEvent = std::move(offer);
    m_playSoundOptions = PlaySoundOptions::ThreeDimensional(GetTransform().Position());
    m_playSoundOptions.MaxDistance = kSoundReach;
    SetupValue();
}

// The cast holds because Init puts an OfferAdEvent there; call it only after that.
OfferAdEvent& OfferAdBehaviour::Offer() const { return static_cast<OfferAdEvent&>(*m_adEvent); }

void OfferAdBehaviour::SetupValue()
{
    Offer().Setup(HighestTilePriceShare(m_highestTilePriceMultiplier), m_moneyTransform);
    // Saved before PopItem sets the scale to 0, as this is the size the item grows back to.
    m_itemScale = m_itemToEnable->LocalScale();
    if (m_appearInstantly)
        PopItem();
}

void OfferAdBehaviour::PopItem()
{
    m_itemToEnable->SetActive(true);
    Play(SoundKeys::UI::CollectBetter);
    Transform& item = *m_itemToEnable;
    item.SetLocalScale(0);
    Tweens::Scale(&item, m_itemScale, kPopTime).SetEase(Ease::OutBack).OnComplete(this, [this] {
        SoundManager::Instance()->PlaySound(SoundKeys::UI::ChestOpen, m_playSoundOptions);
    });
}

void OfferAdBehaviour::OnAdTriggered()
{
    if (m_isTriggered || m_despawned)
        return;
    m_isTriggered = true;
    AWorldAdBehaviour::OnAdTriggered();
    if (!m_appearInstantly)
        PopItem();
    CameraManager::ShowAdCamera(m_itemToEnable.Get());
    // The event is shared by all popups, so the prop listens only from its own trigger on, and
    // DestroyOffer stops listening first.
    AdPopup::onAdPopupClosed.Add(this, &OfferAdBehaviour::DestroyOffer);
}

void OfferAdBehaviour::OnUpdate()
{
    // A prop authored with a time of 0 or less leaves here, before the minigame test, so a
    // minigame does not remove it either.
    if (m_despawned || m_isTriggered || m_despawnTime <= 0)
        return;
    m_despawnTime -= Time::Delta();
    if (m_despawnTime <= 0 || AMinigameBehaviour::isInMinigame)
        Despawn();
}

void OfferAdBehaviour::Despawn()
{
    if (std::exchange(m_despawned, true))
        return;
    Transform& prop = GetTransform();
    // Ends any tween still running on the prop, so that nothing else works against the shrink.
    Tweens::Kill(&prop);
    Tweens::Scale(&prop, 0, kShrinkTime).SetEase(Ease::InBack).OnComplete(this, [this] { GetObject().Destroy(); });
    SoundManager::Instance()->PlaySound(SoundKeys::UI::CollectBetter, m_playSoundOptions);
    m_isTriggered = true;
}

void OfferAdBehaviour::DestroyOffer()
{
    AdPopup::onAdPopupClosed.Remove(this, &OfferAdBehaviour::DestroyOffer);
    Transform& prop = GetTransform();
    Tweens::Kill(&prop);
    // The object is destroyed about 1.4 seconds after the popup closes: 1 of waiting and 0.4 of
    // shrinking.
    Tweens::Sequence(this)
        .AppendInterval(kShrinkDelay)
        .AppendCallback(this, [] { Play(SoundKeys::UI::CollectBetter); })
        .Append(Tweens::Scale(&prop, 0, kShrinkTime).SetEase(Ease::OutQuart))
        .AppendCallback(this, [this] { GetObject().Destroy(); });
}

void OfferAdBehaviour::RemoveMoney() { StartRoutine(RemoveMoneyCR()); }

Routine OfferAdBehaviour::RemoveMoneyCR()
{
    // The first pile goes at once and the others 0.2 seconds apart, so four piles take 0.6
    // seconds. A pile that no longer exists is skipped, but its wait still passes.
    for (size_t i = 0; i < m_cashPiles.size(); ++i) {
        if (i > 0)
            co_await Seconds(kPileInterval);
        if (m_cashPiles[i])
            m_cashPiles[i]->SetActive(false);
    }
}

}  // namespace Quillo
