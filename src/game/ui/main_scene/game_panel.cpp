#include "game/ui/main_scene/game_panel.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "game/activities/achievements/achievement_display_ui.h"
#include "game/activities/achievements/achievement_stats.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/ui/main_scene/achievement_panel.h"
#include "game/ui/main_scene/buff_display.h"
#include "game/ui/main_scene/city_transition_banner.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/main_scene/settings/settings_panel.h"
#include "game/ui/main_scene/upgrades/upgrade_popup.h"
#include "game/ui/top_bar/money_top_canvas.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/upgrades/upgradable_element.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

using Quillo::UI::PanelOptions;

/// A panel opened from a button lies over this one.
constexpr PanelOptions kOverGame{.additive = true};

}  // namespace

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

void GamePanel::OnEnable()
{
    if (ApplicationManager::Config().idleArcade.useUIScreen)
        UIManager().ShowTopCanvas<MoneyTopCanvas>();
    else
        m_gamePanelGroup->m_alpha = 0;

    // The slots are rebuilt from the saved buffs; the manager does it itself when it starts.
    if (BuffManager* buffs = BuffManager::Instance())
        buffs->RefreshAllBuffAvailability();
    UpdateAchievementNotification();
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
    AchievementStats::onRewardClaimable.Add(this, &GamePanel::UpdateAchievementNotification);
    AchievementDisplayUI::onRewardClaim.Add(this, &GamePanel::UpdateAchievementNotification);
}

void GamePanel::WireButtons()
{
    m_settingsBtn->onClick.Add(this, &GamePanel::OnClickSettingsBtn);
    m_achievementBtn->onClick.Add(this, &GamePanel::OnClickAchievementBtn);
    m_homeBtn->onClick.Add(this, &GamePanel::OnClickHomeBtn);
    m_speedBuffDisplay->button->onClick.Add(this, &GamePanel::OnClickVehicleBtn);
}

BuffDisplay* GamePanel::SlotOf(BuffType type) const
{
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
    if (m_upgradePopupShowed)
        return;
    UpgradableElement::onPopupShouldHide.Add(this, &GamePanel::HideUpgradePopup);
    UIManager().OpenPopup<UpgradePopup>().Init(element);
    m_upgradePopupShowed = true;
}

void GamePanel::HideUpgradePopup()
{
    if (!m_upgradePopupShowed)
        return;
    UpgradableElement::onPopupShouldHide.Remove(this, &GamePanel::HideUpgradePopup);
    UIManager().ClosePopup<UpgradePopup>();
    m_upgradePopupShowed = false;
}

void GamePanel::UpdateAchievementNotification()
{
    if (ApplicationManager::Datas().achievementStats().HasRewardToClaim())
        m_achievementBtn->ShowNotification();
    else
        m_achievementBtn->HideNotification();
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

void GamePanel::OnClickHomeBtn()
{
    PlayerCharacter* player = GameManager::Player();
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    if (player && tilemap)
        player->Movement().Teleport(tilemap->spawnPoint, true);
}

void GamePanel::OnClickVehicleBtn()
{
    if (PlayerCharacter* player = GameManager::Player())
        player->ToggleRide();
    m_speedBuffDisplay->BounceBuff();
}

}  // namespace Quillo::Scene::MainScene::UI
