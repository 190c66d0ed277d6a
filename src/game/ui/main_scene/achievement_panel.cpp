/*
 * Builds one row for each achievement when the panel is created and keeps them all in m_links,
 * tagged with their section. Each Init() then fills the rows that fit the given world and hides
 * the others. The first Init() that has rows also adds the headers and the stripes, which rely on
 * the order in which SetupAchievements() added the rows. The loot column of the top bar is hidden
 * from Init() until the panel is disabled.
 */
#include "game/ui/main_scene/achievement_panel.h"

#include "engine/canvas/label.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/ui/top_bar/money_top_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

/// By AchievementType: what is gained and what is spent share a header.
constexpr std::array<std::string_view, 4> kSectionTitles{"General", "Currencies", "Currencies", "Collectibles"};

void AllowLootColumn(bool allowed)
{
    // Does nothing in a scene without the top bar.
    if (MoneyTopCanvas* topBar = MoneyTopCanvas::Instance())
        topBar->SetAllowLootVisible(allowed);
}

}  // namespace

void AchievementPanel::OnCreate()
{
    AUIPanel::OnCreate();
    m_closeBtn->onClick.Add(this, &AchievementPanel::OnClickCloseBtn);
    SetupAchievements();
}

void AchievementPanel::OnClickCloseBtn() { UIManager().Back(); }

// The loot column comes back here rather than in the close button's handler, so it returns however
// the panel is disabled.
void AchievementPanel::OnDisable()
{
    onAchievementPanelClosed.Raise();
    AllowLootColumn(true);
}

void AchievementPanel::SetupAchievements()
{
    const auto addRow = [this](const Achievements& achievement, int index, AchievementType section) {
        // The link keeps a pointer into the manager's set, so that set must stay in place for as
        // long as the panel lives.
        m_links.push_back({&achievement, m_rowTemplate.Instantiate(achievementDisplayContainer), index, section});
    };
    const AchievementSetInfo& set = AchievementManager::Instance()->achievementSetInfo;
    for (size_t slot = 0; slot < set.achievements.size(); ++slot)
        addRow(set.achievements[slot], int(slot), AchievementType::General);
    for (const auto& [currency, achievement] : set.currencyGainedAchievements)
        addRow(achievement, int(currency), AchievementType::CurrencyGain);
    for (const auto& [currency, achievement] : set.currencySpentAchievements)
        addRow(achievement, int(currency), AchievementType::CurrencySpend);
    for (const auto& [collectible, achievement] : set.collectibleAchievements)
        addRow(achievement, int(collectible), AchievementType::Collectibles);
}

void AchievementPanel::Init(int worldIndex)
{
    onAchievementPanelOpened.Raise();
    AllowLootColumn(false);
    for (const auto& [achievement, row, index, section] : m_links) {
        // A worldIndex of -1 marks an achievement that belongs to every world.
        if (achievement->worldIndex == -1 || achievement->worldIndex == worldIndex)
            row->Setup(*achievement, index, section);
        else
            row->GetObject().SetActive(false);
    }
    // Headers outlive a closing of the panel, so a second Init() must not insert them again.
    if (m_splitGOList.empty())
        SetSplitAndColors();
}

void AchievementPanel::SetSplitAndColors()
{
    std::string_view title;
    int rowInSection = 0;
    for (const AchievementsDisplayLink& link : m_links) {
        // The exchange stores the new title and yields the old one, so a header appears only where
        // the title changes. Gained and spent currencies share a title: after 3 gained rows, the
        // first spent row is number 3 of the same section and gets false, with no header between.
        if (const std::string_view own = kSectionTitles[size_t(link.section)]; std::exchange(title, own) != own) {
            AddHeader(title, link.value->GetObject());
            rowInSection = 0;
        }
        link.value->SetBackDarkColor(rowInSection++ % 2 == 0);
    }
}

void AchievementPanel::AddHeader(std::string_view title, const Object& firstRow)
{
    Object& header = m_headerTemplate.Instantiate(achievementDisplayContainer);
    // Taking the first row's index puts the header just before it and moves that row down by one.
    header.SetSiblingIndex(firstRow.SiblingIndex());
    At(header.Children(), 0)->Get<Label>().SetText(title);
    m_splitGOList.emplace_back(header);
}

}  // namespace Quillo::Scene::MainScene::UI
