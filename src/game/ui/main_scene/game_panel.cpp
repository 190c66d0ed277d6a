/*
 * Turns game events and button presses into buff slots, badges, the boss gauge, and the popups and
 * panels over the game. OnCreate connects everything once; from then on the handlers do the work,
 * mostly closing the open popup before they open the next one through UIManager(). The badge
 * refreshes read the current state and not the amounts an event carries, so they can be called at
 * any time. The boss gauge is the one display with stages: it is shown, filled by hits, and
 * finished by a coroutine that ends in the claim of the territory.
 */
#include "game/ui/main_scene/game_panel.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/motion/tweens.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "game/activities/achievements/achievement_display_ui.h"
#include "game/activities/achievements/achievement_stats.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/fights/boss/beat_boss_step.h"
#include "game/activities/interactions/collectible_interact_behavior.h"
#include "game/activities/interactions/collection_interact_behaviour.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/activities/interactions/roll_me_interaction.h"
#include "game/activities/objectives/objective_manager.h"
#include "game/activities/offers/catch_offers.h"
#include "game/activities/offers/world_ad_behaviour.h"
#include "game/activities/tutorial/tutorial_character.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/ui/main_scene/achievement_panel.h"
#include "game/ui/main_scene/ad_popup.h"
#include "game/ui/main_scene/buff_display.h"
#include "game/ui/main_scene/city_transition_banner.h"
#include "game/ui/main_scene/collection/collection_panel.h"
#include "game/ui/main_scene/interact_popup.h"
#include "game/ui/main_scene/item_unlock_popup.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/main_scene/map/map_panel.h"
#include "game/ui/main_scene/minigame_panel.h"
#include "game/ui/main_scene/settings/settings_panel.h"
#include "game/ui/main_scene/upgrades/upgrade_popup.h"
#include "game/ui/top_bar/money_top_canvas.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/tiles/tile_callbacks_methods.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/upgrades/upgradable_element.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

using Quillo::UI::PanelOptions;

/// A panel opened from a button lies over this one.
constexpr PanelOptions kOverGame{.additive = true};

// Also the time between the last hit and the burst, as completion waits for the fill to arrive.
constexpr float kFillTime = 0.3f;
constexpr float kHitPunch = 0.1f;
constexpr float kHitPunchTime = 0.2f;
constexpr float kFullPunch = 0.5f;
constexpr float kFullPunchTime = 0.5f;
constexpr Vec3 kStrokeReach{1.3f, 2, 1};
constexpr float kStrokeTime = 0.5f;
constexpr float kGaugeStays = 1.5f;  ///< Seconds, full, before it leaves.
constexpr float kClaimDelay = 1.2f;  ///< Seconds after it leaves.

}  // namespace

// The cast is unchecked: this panel must belong to a MainSceneUIManager.
MainSceneUIManager& GamePanel::UIManager() const { return static_cast<MainSceneUIManager&>(AUIPanel::UIManager()); }

Transform* GamePanel::GetBuffTransform(BuffType type) const
{
    const BuffDisplay* slot = SlotOf(type);
    return slot ? &slot->GetTransform() : nullptr;
}

void GamePanel::OnCreate()
{
    AUIPanel::OnCreate();
    WireButtons();
    Subscribe();
}

void GamePanel::OnStart()
{
    GameConfig& config = ApplicationManager::Config();
    // The configuration may be ready before this panel starts or only later. Either way Init runs
    // after it, so the badges are not first computed without it.
    if (config.isInitialized)
        Init();
    else
        config.onInitialized.Add(this, &GamePanel::Init);
}

void GamePanel::Init()
{
    // Init may be running from this very event, and leaving it keeps a later raise from calling
    // Init again. When OnStart calls Init directly, there is no subscription to remove.
    ApplicationManager::Config().onInitialized.Remove(this, &GamePanel::Init);
    UpdateAllNotification();
}

void GamePanel::OnEnable()
{
    // Without the UI screen the panel is only made transparent: it stays enabled, and its handlers
    // go on working.
    if (ApplicationManager::Config().idleArcade.useUIScreen)
        UIManager().ShowTopCanvas<MoneyTopCanvas>();
    else
        m_gamePanelGroup->m_alpha = 0;

    // The slots are rebuilt from the saved buffs; the manager does it itself when it starts.
    if (BuffManager* buffs = BuffManager::Instance())
        buffs->RefreshAllBuffAvailability();
    UpdateAllNotification();
    // Clears a gauge left from before the panel was disabled, along with any completion still
    // pending.
    HideBossGauge();
}

void GamePanel::Subscribe()
{
    BuffManager::onBuffStart.Add(this, &GamePanel::OnShowBuff);
    BuffManager::onBuffEnd.Add(this, &GamePanel::OnHideBuff);
    BuffManager::onBuffUpdate.Add(this, &GamePanel::OnUpdateBuff);
    BuffManager::onBuffTick.Add(this, &GamePanel::OnBuffTick);
    PlayerCharacter::onRideAvailabilityChange.Add(this, &GamePanel::OnBuffAvailabilityChange);
    PlayerCharacterMovement::onChangeCityAction.Add(this, &GamePanel::OnChangeCity);
    UpgradableElement::onPopupShouldShow.Add(this, &GamePanel::OpenUpgradePopup);
    PlayerCharacter::onPlayerCaughtByCop.Add(this, &GamePanel::OnPlayerCaughtByCop);
    PlayerHealth::onDeath.Add(this, &GamePanel::OnPlayerDeath);
    AWorldAdBehaviour::onAdEventTriggered.Add(this, &GamePanel::ShowAdPopup);
    AchievementStats::onRewardClaimable.Add(this, &GamePanel::UpdateAchievementNotification);
    AchievementDisplayUI::onRewardClaim.Add(this, &GamePanel::UpdateAchievementNotification);
    // UpdateMapBtnNotif has two overloads, and its bare name does not say which is meant. The
    // lambdas choose one by the arguments they pass.
    ApplicationManager::onCurrencyChange.Add(
        this, [this](Currency::Type type, uint64_t total) { UpdateMapBtnNotif(type, total); });
    Tilemap::onLowestPriceChanged.Add(this, [this] { UpdateMapBtnNotif(); });
    Tilemap::onTilemapLoaded.Add(this, [this] { UpdateMapBtnNotif(); });
    AInteractBehaviour::onInteractEventTriggered.Add(this, &GamePanel::ShowInteractPopup);
    AMinigameBehaviour::onMinigameStartFadeInFinished.Add(this, &GamePanel::OpenMinigamePanel);
    AInteractBehaviour::onInteractEventTriggerExit.Add(this, &GamePanel::HideInteractPopup);
    TutorialBehaviour::onToolPopupShouldShow.Add(this, &GamePanel::OpenToolPopup);
    TileCallbacksMethods::onUnlockTool.Add(this, &GamePanel::OpenToolPopup);
    ObjectiveManager::onUnlockTool.Add(this, &GamePanel::OpenToolPopup);
    BeatBossStep::setBeatBossStepAction.Add(this, &GamePanel::ShowBossGauge);
    BeatBossStep::onTapBossAction.Add(this, &GamePanel::UpdateBossGauge);
    BeatBossStep::onLeaveBeatBossStep.Add(this, &GamePanel::HideBossGauge);
    RollMeInteractBehaviour::onRollMeCurrencyReward.Add(this, &GamePanel::OpenMoneyRewardPopup);
    CollectibleInteractEvent::onCollectibleInteract.Add(this, &GamePanel::OnCollectibleInteract);
    CollectionInteractEvent::onCollectionInteract.Add(this, &GamePanel::OpenCollection);
}

void GamePanel::WireButtons()
{
    m_mapBtn->onClick.Add(this, &GamePanel::OnClickMapBtn);
    m_settingsBtn->onClick.Add(this, &GamePanel::OnClickSettingsBtn);
    m_achievementBtn->onClick.Add(this, &GamePanel::OnClickAchievementBtn);
    m_homeBtn->onClick.Add(this, &GamePanel::OnClickHomeBtn);
    // The speed slot doubles as the ride button, so its own button is wired here with the others.
    m_speedBuffDisplay->button->onClick.Add(this, &GamePanel::OnClickVehicleBtn);
}

BuffDisplay* GamePanel::SlotOf(BuffType type) const
{
    // The one place that ties a buff type to its slot; callers must test for null. Having no
    // default lets a compiler warn when a new enumerator is left out.
    switch (type) {
    case BuffType::Speed: return m_speedBuffDisplay;
    case BuffType::Money: return m_moneyBuffDisplay;
    case BuffType::Task: return m_taskBuffDisplay;
    }
    return nullptr;
}

void GamePanel::OnShowBuff(BuffType type, bool /*autoUse*/)
{
    Log::Info("GamePanel / OnShowBuff");
    // The buff itself is fetched from the manager, as the event carries only its type.
    if (BuffDisplay* slot = SlotOf(type))
        slot->ShowBuff(BuffManager::GetBuffOfType(type));
}

void GamePanel::OnHideBuff(BuffType type)
{
    Log::Info("GamePanel / OnHideBuff");
    if (BuffDisplay* slot = SlotOf(type))
        slot->HideBuff();
}

void GamePanel::OnUpdateBuff(BuffType type, bool /*autoUse*/)
{
    if (BuffDisplay* slot = SlotOf(type))
        slot->BounceBuff();
}

void GamePanel::OnBuffTick(const Buff& buff)
{
    // Speed is measured against duration, the other types against totalDuration. A speed buff with
    // duration 60 and 30 left is sent as 30 of 60, whatever its totalDuration holds.
    const float total = buff.buffType == BuffType::Speed ? buff.duration : buff.totalDuration;
    if (BuffDisplay* slot = SlotOf(buff.buffType))
        slot->UpdateTimerAndFill(buff.remaingDuration, total);
}

void GamePanel::OnBuffAvailabilityChange(BuffType type, bool available)
{
    if (BuffDisplay* slot = SlotOf(type))
        slot->ChangeAvailability(available);
}

void GamePanel::OnChangeCity(const std::string& city, int gang) { m_cityTransition->ShowCityTransition(city, gang); }

void GamePanel::OpenUpgradePopup(UpgradableElement& element)
{
    // Repeated requests are dropped while the flag is set, which also keeps HideUpgradePopup
    // subscribed just once.
    if (m_upgradePopupShowed)
        return;
    UpgradableElement::onPopupShouldHide.Add(this, &GamePanel::HideUpgradePopup);
    UIManager().OpenPopup<UpgradePopup>().Init(element);
    m_upgradePopupShowed = true;
}

void GamePanel::OnPlayerCaughtByCop() { ShowCatchOffer(std::make_shared<BribeAdEvent>()); }

void GamePanel::OnPlayerDeath() { ShowCatchOffer(std::make_shared<ReviveAdEvent>()); }

void GamePanel::ShowCatchOffer(std::shared_ptr<IAdEvent> offer)
{
    // With an offer already on screen, neither this close nor the one in ShowAdPopup runs, and the
    // new offer goes straight to the popup's Init.
    if (!ShowsAnOffer())
        UIManager().CloseActivePopup();
    ShowAdPopup(std::move(offer));
}

bool GamePanel::ShowsAnOffer() const
{
    const Quillo::UI::AUIPopup* active = UIManager().ActivePopup();
    // Compared by address, which relies on GetPopup returning the same instance that OpenPopup
    // shows. With no active popup the answer is false.
    return active && active == &UIManager().GetPopup<AdPopup>();
}

void GamePanel::ShowAdPopup(std::shared_ptr<IAdEvent> offer)
{
    // An offer on screen is not closed: it decides itself whether the newcomer waits for its answer.
    if (!ShowsAnOffer())
        UIManager().CloseActivePopup(true);
    UIManager().OpenPopup<AdPopup>().Init(std::move(offer));
}

void GamePanel::ShowInteractPopup(const std::shared_ptr<IInteractEvent>& interactEvent)
{
    // A popup that is still fading out after the player left a zone is no longer open: it shows again.
    auto& popup = UIManager().GetPopup<InteractPopup>();
    if (UIManager().ActivePopup() == &popup) {
        popup.Refresh(interactEvent);
        return;
    }
    UIManager().CloseActivePopup(true);
    UIManager().OpenPopup<InteractPopup>().Init(interactEvent);
}

void GamePanel::HideInteractPopup(const std::shared_ptr<IInteractEvent>& /*interactEvent*/)
{
    UIManager().ClosePopup<InteractPopup>();
}

void GamePanel::HideUpgradePopup()
{
    if (!m_upgradePopupShowed)
        return;
    // This handler leaves the event that is calling it, so the event has to allow removal during a
    // raise. OpenUpgradePopup subscribes it again for the next element.
    UpgradableElement::onPopupShouldHide.Remove(this, &GamePanel::HideUpgradePopup);
    UIManager().ClosePopup<UpgradePopup>();
    m_upgradePopupShowed = false;
}

void GamePanel::UpdateMapBtnNotif(Currency::Type type, uint64_t /*total*/)
{
    if (type != Currency::Type::Soft)
        return;
    const GameDatas& datas = ApplicationManager::Datas();
    // The lowest price is read only when the first test says there is one. Equality is enough:
    // with a price of 500, 500 in cash shows the badge and 499 hides it.
    if (datas.hasAvailablePriceCondition() &&
        ApplicationManager::GetCurrency(Currency::Type::Soft) >= datas.lowestTilePriceAvailable())
        m_mapBtn->ShowNotification();
    else
        m_mapBtn->HideNotification();
}

// Soft is passed to get through the currency filter; the 0 is ignored.
void GamePanel::UpdateMapBtnNotif() { UpdateMapBtnNotif(Currency::Type::Soft, 0); }

void GamePanel::UpdateAllNotification()
{
    UpdateMapBtnNotif();
    UpdateAchievementNotification();
}

// Sets the badge without any test of price; it stays until a refresh finds no tile that can be
// paid.
void GamePanel::ShowAchievementNotificationThroughMap() { m_mapBtn->ShowNotification(); }
// The card is returned without content, so each caller must follow at once with the Init overload
// for its reward: a tool, an amount or a collectible type.
ItemUnlockPopup& GamePanel::OpenRewardCard()
{
    UIManager().CloseActivePopup();
    return UIManager().OpenPopup<ItemUnlockPopup>();
}

void GamePanel::OpenToolPopup(ToolType tool) { OpenRewardCard().Init(tool); }

void GamePanel::OpenMoneyRewardPopup(uint64_t amount) { OpenRewardCard().Init(amount); }

void GamePanel::OnCollectibleInteract(const HiddenCollectible& collectible)
{
    // Only the collection pieces have a card; the other kinds are picked up without one.
    if (collectible.type == HiddenCollectible::Type::Achievement)
        OpenRewardCard().Init(collectible.collectibleType);
}

void GamePanel::UpdateAchievementNotification()
{
    if (ApplicationManager::Datas().achievementStats().HasRewardToClaim())
        m_achievementBtn->ShowNotification();
    else
        m_achievementBtn->HideNotification();
}

void GamePanel::OnClickMapBtn()
{
    UIManager().CloseActivePopup();
    // Takes the default panel options, where the settings and the achievements ask for kOverGame.
    UIManager().OpenPanel<MapPanel>().Init();
}

void GamePanel::OnClickSettingsBtn()
{
    UIManager().CloseActivePopup();
    UIManager().OpenPanel<SettingsPanel>(kOverGame).Init();
}

void GamePanel::OnClickAchievementBtn()
{
    UIManager().CloseActivePopup();
    UIManager().OpenPanel<AchievementPanel>(kOverGame).Init(ApplicationManager::Datas().currentWorldIndex());
}

void GamePanel::OpenCollection(std::span<const UnlockableContentInfo> tables)
{
    UIManager().CloseActivePopup(true);
    UIManager().OpenPanel<CollectionPanel>().Init(tables);
}

void GamePanel::OnClickHomeBtn()
{
    PlayerCharacter* player = GameManager::Player();
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    // Without a player or a current tilemap there is nowhere to go, and the press does nothing.
    if (player && tilemap)
        player->Movement().Teleport(tilemap->spawnPoint, true);
}

void GamePanel::OnClickVehicleBtn()
{
    if (PlayerCharacter* player = GameManager::Player())
        player->ToggleRide();
    m_speedBuffDisplay->BounceBuff();
}

void GamePanel::ShowBossGauge()
{
    // Set directly and not by a tween, so a new boss does not begin with the fill of the last one.
    m_tapFillGauge->m_fill = 0;
    // HideBossGauge deactivates the hint's object, so it has to be active again before it is made
    // visible.
    m_tapTutoMoveAndFade->GetObject().SetActive(true);
    m_tapTutoMoveAndFade->SetVisible(true, true);
    m_tapContainerMoveAndFade->SetVisible(true);
    m_tapCompleteStroke->GetObject().SetActive(false);
}

void GamePanel::UpdateBossGauge(int hits, int required)
{
    PunchGauge(kHitPunch, kHitPunchTime, 2);
    m_fillGaugeTween.Kill();
    // The casts keep the fraction: 3 hits of 10 give 0.3, where integer division would give 0. A
    // requirement of 0 or less counts as full, which also avoids dividing by zero.
    const float share = required > 0 ? float(hits) / float(required) : 1;
    // Completion hangs on the drawn fill and not on the hit count, so the burst waits until the
    // gauge looks full. The IsRunning test keeps further updates or hits from starting a second
    // completion beside the first.
    m_fillGaugeTween = Tweens::Fill(m_tapFillGauge, share, kFillTime).SetEase(Ease::Linear).OnUpdate(this, [this] {
        if (m_tapFillGauge->m_fill >= 1 && !m_gaugeCompletion.IsRunning())
            m_gaugeCompletion = StartRoutine(CompleteBossGaugeCR());
    });
}

void GamePanel::HideBossGauge()
{
    // The claim is the coroutine's last step, so stopping it before then cancels the claim as
    // well.
    m_gaugeCompletion.Stop();
    m_tapTutoMoveAndFade->SetVisible(false, true);
    m_tapContainerMoveAndFade->SetVisible(false, true);
    m_tapTutoMoveAndFade->GetObject().SetActive(false);
}

void GamePanel::PunchGauge(float punch, float duration, int vibrato)
{
    // Hits can come faster than a punch lasts. One killed midway leaves the gauge stretched, so
    // the scale goes back to 1 before the next, and repeated hits do not add up. The gauge must
    // therefore rest at a scale of 1.
    m_bounceOnFillTween.Kill();
    Transform& body = m_gaugeParent->GetTransform();
    body.SetLocalScale(1);
    m_bounceOnFillTween = Tweens::PunchScale(&body, Vec3(punch), duration, vibrato, 0.5f);
}

Routine GamePanel::CompleteBossGaugeCR()
{
    // This tween's update is what started the coroutine; ending it stops the updates that could
    // start another once this one is over.
    m_fillGaugeTween.Kill();
    m_tapTutoMoveAndFade->SetVisible(false);
    if (m_tapCompletePS) {
        // Stopped first so that a burst still playing from an earlier gauge begins anew.
        m_tapCompletePS->Stop();
        m_tapCompletePS->Play();
    }
    // The stroke swells out of the full gauge, from transparent to transparent: it is never seen.
    Image& stroke = *m_tapCompleteStroke;
    stroke.GetTransform().SetLocalScale(1);
    stroke.m_color.a = 0;
    stroke.GetObject().SetActive(true);
    // Uses the same tween as the hits, so the large punch replaces what is left of the last small
    // one.
    PunchGauge(kFullPunch, kFullPunchTime, 5);
    // Not awaited: the half second of the stroke runs within the 1.5 seconds the full gauge stays.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(&stroke.GetTransform(), kStrokeReach, kStrokeTime).SetEase(Ease::OutQuad))
        .Join(Tweens::Fade(&stroke, 0, kStrokeTime).SetEase(Ease::Linear));
    co_await Seconds(kGaugeStays);

    m_tapContainerMoveAndFade->SetVisible(false);
    co_await Seconds(kClaimDelay);
    // Reached 2.7 seconds after the gauge filled: 1.5 on screen, then 1.2 after it begins to
    // leave.
    m_cityTransition->OnClaimCurrentTerritory();
}

void GamePanel::OpenMinigamePanel(AMinigameBehaviour& minigame)
{
    // OnEnable shows this canvas again when the panel comes back, if the configuration uses the UI
    // screen.
    UIManager().HideTopCanvas<MoneyTopCanvas>();
    UIManager().OpenPanel<MinigamePanel>().Init(minigame);
    // Closed last, once the minigame's panel is open and has its minigame.
    Close(0, true);
}

}  // namespace Quillo::Scene::MainScene::UI
