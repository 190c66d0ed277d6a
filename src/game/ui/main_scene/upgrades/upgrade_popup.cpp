/*
 * Fills a popup with the upgrades of one element, buys them on request and shows how far its lines
 * have come towards their next common level. Init() binds the element and calls RefreshProgress(),
 * which recomputes levels and bar from it. A purchase arrives through the rows' static event and
 * DoUpgrade(), then refreshes again, by way of CelebrateLevelCR() when it completes the level. The
 * saved flag hasAlreadyUpgradeTrade decides whether a showing ends in the tutorial.
 */
#include "game/ui/main_scene/upgrades/upgrade_popup.h"

#include "engine/base/log.h"
#include "engine/canvas/board.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_group.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/ui/widgets/progress_bar.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/upgrades/idle_arcade_utils.h"
#include "game/world/upgrades/upgradable.h"
#include "game/world/upgrades/upgradable_element.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

// Seconds that the full bar stays in view before the next level's counts replace it.
constexpr float kFullBarTime = 0.3f;

std::string LevelText(std::string_view word, int number) { return fmt::format("{} <size=82>{}</size>", word, number); }

}  // namespace

void UpgradePopup::OnCreate()
{
    AFadingPopup::OnCreate();
    for (const Handle<GameUpgrade>& row : m_gameUpgrades)
        row->SetUIManager(UIManager());
    GameUpgrade::onUpgradeRequested.Add(this, &UpgradePopup::DoUpgrade);
}

void UpgradePopup::OnEnable()
{
    AFadingPopup::OnEnable();
    m_upgradeMade = false;
    onUpgradePopupOpened.Raise();
}

void UpgradePopup::OnDisable()
{
    AFadingPopup::OnDisable();
    CameraManager::Frame(nullptr);
    // A disabled layout means that StartTutorial() has moved the first row to the end. The row
    // goes back to the front before the layout is enabled, which would otherwise arrange the rows
    // in the tutorial's order.
    if (!m_horizontalLayoutGroup->IsEnabled()) {
        m_gameUpgrades.front()->GetObject().MoveToFirstSibling();
        m_horizontalLayoutGroup->SetEnabled(true);
    }
    m_closeFinger.Destroy();
}

void UpgradePopup::Init(UpgradableElement& element)
{
    m_upgradableElement = element;
    const auto& lines = element.UpgradableList();
    // With four lines and three rows this is 3: the fourth line gets no row and does not count
    // towards the common level either.
    m_shownRows = std::min(lines.size(), m_gameUpgrades.size());
    if (m_shownRows < lines.size())
        Log::Error("{} has {} upgrades, and the popup room for {}", element.name, lines.size(), m_shownRows);

    for (size_t i = 0; i < m_gameUpgrades.size(); ++i) {
        GameUpgrade& row = *m_gameUpgrades[i];
        row.GetObject().SetActive(false);
        row.Reset();
        if (i < m_shownRows) {
            row.GetObject().SetActive(true);
            row.InitUpgradableDisplay(element.upgradableDisplay, *lines[i], int(i));
        }
    }
    RefreshProgress();
    m_upgradeTitleText->SetText(element.name);
    m_upgradeImage->m_sprite = element.sprite;
    if (m_sheet)
        CameraManager::Frame(&element.Figure(), Room());
}

Rect UpgradePopup::Room() const
{
    constexpr float kAboveTitle = 40;  ///< Canvas pixels.
    // The higher of the two tops counts: with the sheet's at 900 and the title's at 930, the room
    // begins at 970.
    const float bottom = std::max(m_sheet->ScreenRect().max.y, m_upgradeTitleText->GetRect().ScreenRect().max.y);
    return Board::RoomAbove(bottom + kAboveTitle);
}

void UpgradePopup::RefreshProgress()
{
    SetCanClick(true);
    // The first refresh after StartTutorial(), such as that of the first purchase, takes the
    // tutorial away. The layout itself stays disabled until OnDisable().
    if (!m_horizontalLayoutGroup->IsEnabled())
        m_gameUpgrades.front()->HideTuto();
    if (!m_upgradableElement)
        return;

    const auto progressOf = [this](size_t row) {
        return At(m_upgradableElement->UpgradableList(), row)->GetUpgradeProgress();
    };
    int lowestLevel = 0;
    for (size_t i = 0; i < m_shownRows; ++i) {
        m_gameUpgrades[i]->ComputeLevel(progressOf(i));
        // The first row sets the starting value; otherwise the initial 0 would win over every
        // higher level.
        if (i == 0 || m_gameUpgrades[i]->UpgradeLevel() < lowestLevel)
            lowestLevel = m_gameUpgrades[i]->UpgradeLevel();
    }
    SetBaseLevel(lowestLevel);

    m_thresholdSum = m_progress = 0;
    for (size_t i = 0; i < m_shownRows; ++i) {
        GameUpgrade& row = *m_gameUpgrades[i];
        // This needs the base level, hence the second pass. As that is the minimum, the flag is
        // true just for the rows standing at it: levels 2, 3 and 2 give true, false and true.
        row.SetUpgradeProgress(progressOf(i), m_baseLevel >= row.UpgradeLevel());
        m_thresholdSum += row.CurrentLevelThreshold();
        m_progress += row.CurrentLevelProgress();
    }
    m_progressBar->SetProgress(m_progress, m_thresholdSum);
}

void UpgradePopup::SetBaseLevel(int level)
{
    m_baseLevel = level;
    // Levels count from 0 here and from 1 on screen: level 4 reads "LV 5", with "LV 6" as the
    // next.
    m_baseLevelText->SetText(LevelText("LV", level + 1));
    m_nextLevelText->SetText(LevelText("LV", level + 2));
    m_maxLevelText->SetText(LevelText("MAX LEVEL", level + 1));

    m_isLevelMaxed = level >= ApplicationManager::Config().idleArcade.maxUpgradeLevel;
    m_progressContainerGO->SetActive(!m_isLevelMaxed);
    m_maxLevelText->GetObject().SetActive(m_isLevelMaxed);
}

void UpgradePopup::DoUpgrade(IUpgradable& upgradable)
{
    if (!m_upgradableElement)
        return;
    GameDatas& datas = ApplicationManager::Datas();
    if (!datas.hasAlreadyUpgradeTrade()) {
        datas.hasAlreadyUpgradeTrade.Set(true);
        m_closeFinger.ShowOn(m_closeButton->GetTransform());
    }

    m_upgradeMade = true;
    m_upgradableElement->Upgrade(upgradable);
    datas.achievementStats().IncrementStat(1, AchievementStats::kUpgradesBought);

    // m_progress still dates from the last refresh, so the 1 stands for the purchase just made. At
    // 9 of 10 the level is complete and gets celebrated; at 8 of 10 the bar is simply refreshed.
    if (m_progress + 1 == m_thresholdSum)
        StartRoutine(CelebrateLevelCR());
    else
        RefreshProgress();
}

Routine UpgradePopup::CelebrateLevelCR()
{
    // Clicks stay off while the bar shows full, as the counts are out of date until
    // RefreshProgress(), which also turns clicks on again.
    SetCanClick(false);
    m_progressBar->SetProgress(m_thresholdSum, m_thresholdSum);
    co_await Seconds(kFullBarTime);
    RefreshProgress();
}

Routine UpgradePopup::ShowPopupCR(float delay, bool instant)
{
    co_await BeginCR(true, delay);
    co_await FadeCR(true, instant);

    GameDatas& datas = ApplicationManager::Datas();
    if (Helpers::IdleArcadeUtils::GetSavedProgress(Currency::Type::CreditCard) > 0)
        datas.hasAlreadyUpgradeTrade.Set(true);
    // Showing the tutorial does not set the flag, so it returns at each opening until something
    // has been bought.
    if (!datas.hasAlreadyUpgradeTrade()) {
        co_await NextFrame();
        StartTutorial();
    }
    OnShowFinished();
}

void UpgradePopup::StartTutorial()
{
    // Last among the rows, so that its backdrop covers the others; the layout would move it to the end.
    m_horizontalLayoutGroup->SetEnabled(false);
    m_gameUpgrades.front()->GetObject().MoveToLastSibling();
    m_gameUpgrades.front()->CreateTutoAnimation();
}

Routine UpgradePopup::HidePopupCR(float delay, bool instant)
{
    co_await BeginCR(false, delay);
    CameraManager::Frame(nullptr);
    // Raised before the fade, so listeners run while the popup is still on screen.
    onUpgradePopupClosed.Raise(m_upgradeMade);
    co_await FadeCR(false, instant);
    OnHideFinished();
}

}  // namespace Quillo::Scene::MainScene::UI
