/*
 * Drives one row of the upgrade popup. The owner first hands it a line with InitUpgradableDisplay,
 * then calls ComputeLevel and SetUpgradeProgress, in that order, whenever progress changes. From
 * these the row works out whether the line is for sale and which of its two buttons to show. A
 * purchase, by money or by video, ends in Upgrade, which only raises onUpgradeRequested: the row
 * never advances the progress itself. Clicks are blocked in the meantime through an optional
 * blocking object.
 */
#include "game/ui/main_scene/upgrades/game_upgrade.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/main_scene_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/helpers/math_helper.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/widgets/progress_bar.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/upgrades/idle_arcade_utils.h"
#include "game/world/upgrades/upgradable.h"
#include "game/world/upgrades/upgradable_display.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

using namespace Helpers::IdleArcadeUtils;

constexpr Color kBackdropColor{0, 0.013f, 0.15f, 0};
constexpr Vec2 kBackdropSize{9999};

std::string Short(std::integral auto value)
{
    // The cast clamps instead of wrapping, so a negative value becomes 0 and not a huge number.
    return Helpers::MathHelper::ConvertToEngineeringNotation(SaturatingCast<uint64_t>(value), 3, 3);
}

}  // namespace

void GameUpgrade::OnCreate()
{
    m_moneyUpgradeButton->onClick.Add(this, &GameUpgrade::OnClickMoneyUpgradeBtn);
    m_rvUpgradeButton->onClick.Add(this, &GameUpgrade::OnClickRVUpgradeBtn);
    ApplicationManager::onCurrencyChange.Add(this, [this](Currency::Type type, uint64_t) {
        if (type == Currency::Type::Soft)
            RefreshButtonStatus();
    });
}

void GameUpgrade::OnDisable()
{
    // The fade is stopped before its target image is destroyed.
    m_modalTween.Kill();
    m_finger.Destroy();
    if (m_modalImg)
        m_modalImg->GetObject().Destroy();
}

void GameUpgrade::SetUIManager(MainSceneUIManager& manager) { m_UIManager = manager; }

void GameUpgrade::InitUpgradableDisplay(const Template<AUpgradableDisplay>& display, IUpgradable& upgradable, int index)
{
    if (m_upgradableDisplay) {
        m_upgradableDisplay->GetObject().SetActive(false);
        m_upgradableDisplay->GetObject().Destroy();
        m_upgradableDisplay = {};
    }
    // The line is stored before the check, so a row without a picture can still show its price and
    // sell.
    m_upgradable = upgradable;
    if (!display) {
        Log::Error("The upgrade \"{}\" has no picture", upgradable.GetUpgradeName());
        return;
    }
    m_upgradableDisplay = display.Instantiate(m_displayTFM);
    m_upgradableDisplay->Init(upgradable, index);
}

void GameUpgrade::Reset() { m_upgradeLevel = m_currentLevelProgress = m_currentLevelThreshold = 0; }

void GameUpgrade::ComputeLevel(int progress)
{
    // A locked line has negative progress, which counts as 0 here. This call also settles
    // m_upgradeLeft, which IsForSale reads during SetUpgradeProgress.
    m_upgradeLevel = GetUpgradeLevelFromProgress(std::max(progress, 0));
    SetUpgradeLeft(m_upgradeLevel < ApplicationManager::Config().idleArcade.maxUpgradeLevel);
}

void GameUpgrade::SetUpgradeProgress(int progress, bool canUpgrade)
{
    // Fresh progress ends the block that Upgrade put on clicks. InitUpgradableDisplay must have
    // run before, as the line is used below without a check.
    SetCanClick(true);
    m_needToUnlock = progress < 0;
    if (m_upgradableDisplay)
        m_upgradableDisplay->ShowUnlockCache(m_needToUnlock);
    // The bar is forced on for a locked line, whatever SetUpgradeLeft chose. m_canUpgrade may keep
    // its old value, because IsForSale ignores it while the line is locked.
    if (m_needToUnlock)
        m_progressBar->GetObject().SetActive(true);
    else
        m_canUpgrade = canUpgrade;

    ShowProgress(std::max(progress, 0));
    SetUpgradePrice(m_upgradable->GetUpgradablePrice());
    // This must follow the new price, which CanPay compares with the balance.
    RefreshButtonStatus();
    ShowValue(std::max(progress, 0));
}

void GameUpgrade::ShowProgress(int progress)
{
    if (IsForSale()) {
        m_currentLevelProgress = GetLeftUpgradeProgressionFromProgress(progress);
        m_currentLevelThreshold = GetUpgradeThresholdFromProgress(progress);
    } else {
        // Progress and threshold are made equal, so a line that waits for the others shows a full
        // bar. Using progress - 1 looks up the level just finished and not the next one.
        m_currentLevelProgress = m_currentLevelThreshold = GetUpgradeThresholdFromProgress(progress - 1);
    }
    if (m_needToUnlock || m_upgradeLeft)
        m_progressBar->SetProgress(m_currentLevelProgress, m_currentLevelThreshold);
}

void GameUpgrade::ShowValue(int progress)
{
    std::string text =
        m_upgradable->GetUpgradeName() + ": " + Short(m_upgradable->GetUpgradeTotalValueFromProgress(progress));
    // The gain per step is left out for a locked line, whose next purchase unlocks it.
    if (IsForSale() && !m_needToUnlock)
        text += " <color=green>+" + Short(m_upgradable->GetUpgradeValueByLevel()) + "</color>";
    m_statsUpgrade->SetText(text);
}

void GameUpgrade::SetUpgradeLeft(bool upgradeLeft)
{
    m_upgradeLeft = upgradeLeft;
    for (const Handle<Component>& component : m_componentsToDisable)
        component->SetEnabled(upgradeLeft);
    m_statsUpgrade->m_style.size = upgradeLeft ? m_textSizeWhenUpgradeLeft : m_textSizeWhenNoUpgradeLeft;
    m_progressBar->GetObject().SetActive(upgradeLeft);
}

void GameUpgrade::SetUpgradePrice(uint64_t price)
{
    m_upgradePrice = price;
    const std::string text = price == 0 ? "FREE" : Short(price);
    m_moneyUpgradeButton->SetText(text);
    m_rvUpgradeButton->SetText(text);
}

// At most one button shows. With a price of 100, a balance of 100 shows the money button and 80
// the video one; a line not for sale shows neither. A price of 0 is met by an empty balance, so a
// free upgrade never asks for a video.
void GameUpgrade::RefreshButtonStatus()
{
    m_moneyUpgradeButton->GetObject().SetActive(IsForSale() && CanPay());
    m_rvUpgradeButton->GetObject().SetActive(IsForSale() && !CanPay());
}

bool GameUpgrade::CanPay() const { return ApplicationManager::GetCurrency(Currency::Type::Soft) >= m_upgradePrice; }
bool GameUpgrade::CanClick() const { return !m_blockClickGO || !m_blockClickGO->IsActiveSelf(); }

void GameUpgrade::SetCanClick(bool canClick)
{
    if (m_blockClickGO)
        m_blockClickGO->SetActive(!canClick);
}

void GameUpgrade::OnClickMoneyUpgradeBtn()
{
    if (!CanClick() || !IsForSale() || !CanPay())
        return;
    // Payment happens here because Upgrade is shared with the video path and takes no money.
    ApplicationManager::RemoveCurrency(Currency::Type::Soft, m_upgradePrice, FeedbackFlags::None);
    Upgrade();
}

void GameUpgrade::OnClickRVUpgradeBtn()
{
    if (!CanClick())
        return;
    // Blocked before the request, so a second click can't ask for another video. If none could be
    // shown, the block is lifted at once.
    SetCanClick(false);
    if (!m_UIManager->SceneManager()->ShowRewardedVideo({this, &GameUpgrade::GameUpgradeRV},
                                                        "RV_UpgradePopup_GameUpgrade"))
        SetCanClick(true);
}

void GameUpgrade::GameUpgradeRV(RewardedVideoEvent result)
{
    // The line is checked again, since the row may have lost it while the video played. Every
    // result lifts the block, but only Rewarded upgrades.
    if (result == RewardedVideoEvent::Rewarded && m_upgradable)
        Upgrade();
    SetCanClick(true);
}

void GameUpgrade::Upgrade()
{
    if (!m_upgradable)
        return;
    SetCanClick(false);
    // Fills the bar when this step completes the level: at 4 of 5, 4 + 1 equals 5, so it shows 5
    // of 5 before listeners move the row on to the next level.
    if (m_currentLevelProgress + 1 == m_currentLevelThreshold)
        m_progressBar->SetProgress(m_currentLevelThreshold, m_currentLevelThreshold);
    onUpgradeRequested.Raise(*m_upgradable);
}

void GameUpgrade::CreateTutoAnimation()
{
    if (m_modalImg)
        m_modalImg->GetObject().Destroy();
    Object& backdrop = m_moneyUpgradeButton->GetObject().Parent()->AddChild("Backdrop");
    // As first sibling the backdrop lies behind the buy button, which stays bright and clickable
    // while m_blocksPointer stops clicks on what the backdrop covers.
    backdrop.MoveToFirstSibling();
    m_modalImg = backdrop.Add<Image>();
    m_modalImg->GetRect().Place(Anchor::kCenter, Anchor::kCenter, {}, kBackdropSize);
    m_modalImg->m_color = kBackdropColor;
    m_modalImg->m_blocksPointer = true;
    m_modalTween = Tweens::Fade(m_modalImg, 0.6f, 0.5f).SetEase(Ease::Linear);
    m_finger.ShowOn(m_moneyUpgradeButton->GetTransform());
}

void GameUpgrade::HideTuto()
{
    m_modalTween.Kill();
    m_modalTween = Tweens::Fade(m_modalImg, 0, 1).SetEase(Ease::Linear);
    // Clicks pass again at once, without waiting for the one-second fade. The clear image stays
    // until OnDisable or the next CreateTutoAnimation destroys it.
    if (m_modalImg)
        m_modalImg->m_blocksPointer = false;
    m_finger.Dismiss();
}

}  // namespace Quillo::Scene::MainScene::UI
