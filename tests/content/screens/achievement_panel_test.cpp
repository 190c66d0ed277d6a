/*
 * Reads the achievement list as the panel built it and checks its headers, shades and hidden rows.
 * ReadList() walks the container's children and pairs the rows, in order, with the worlds that
 * WorldsOfRows() collects from the achievement set. The result is a plain list of lines, which the
 * test checks one by one and compares as a whole after the panel has been closed and opened again.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game/activities/achievements/achievement_display_ui.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/ui/main_scene/achievement_panel.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::AchievementPanel;
using Scene::MainScene::UI::MainSceneUIManager;
using Section = AchievementDisplayUI::AchievementType;

/// One entry of the list as it stands, hidden rows included: a header with its title, or a row.
struct Line {
    std::string header;
    Section section{};
    // A row with -1 belongs to no single world and is shown in whichever one is played.
    int world = -1;
    bool hidden = false;
    bool dark = false;

    bool operator==(const Line&) const = default;
};

// The order here must be the order in which the panel makes its rows: general, currency gained,
// currency spent, collectible. ReadList() matches the two by position alone, so another order
// would give rows the wrong world.
std::vector<int> WorldsOfRows()
{
    const AchievementSetInfo& set = AchievementManager::Instance()->achievementSetInfo;
    std::vector<int> worlds;
    for (const Achievements& general : set.achievements)
        worlds.push_back(general.worldIndex);
    // Both currency lists have the same type, so one loop serves them through pointers, without
    // copying either.
    for (const auto* list : {&set.currencyGainedAchievements, &set.currencySpentAchievements}) {
        for (const auto& [currency, achievement] : *list)
            worlds.push_back(achievement.worldIndex);
    }
    for (const auto& [collectible, achievement] : set.collectibleAchievements)
        worlds.push_back(achievement.worldIndex);
    return worlds;
}

std::vector<Line> ReadList(const AchievementPanel& panel)
{
    const std::vector<int> worlds = WorldsOfRows();
    std::vector<Line> lines;
    size_t row = 0;
    for (const Object* child : panel.achievementDisplayContainer->Children()) {
        // A child with an achievement display is a row; one without it is taken for a header,
        // whose title is the label on its first child. Hidden rows are read too, which keeps the
        // row index in step with the worlds.
        if (const auto* shown = child->Find<AchievementDisplayUI>()) {
            lines.push_back({.section = shown->Type(),
                             .world = At(worlds, row++),
                             .hidden = !child->IsActiveSelf(),
                             .dark = shown->m_backImg->IsEnabled()});
        } else {
            lines.push_back({.header = At(child->Children(), 0)->Get<Label>().Text()});
        }
    }
    return lines;
}

std::string_view TitleOf(Section section)
{
    switch (section) {
    case Section::General: return "General";
    case Section::Collectibles: return "Collectibles";
    // The remaining sections are those of currencies, which share a single header.
    default: return "Currencies";
    }
}

class AchievementPanelTest : public GameTest {};

TEST_F(AchievementPanelTest, SectionsHaveOneHeaderEachWithShadesFromDarkAndOtherWorldsAreHidden)
{
    Start();
    Do("tap AchievementBtn");
    Do("wait 1");
    auto& panel = FindInScene<MainSceneUIManager>()->GetPanel<AchievementPanel>();
    const std::vector<Line> list = ReadList(panel);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().header, "General");

    std::vector<std::string> headers;
    int rowInSection = 0;
    int hidden = 0;
    for (const Line& line : list) {
        if (!line.header.empty()) {
            headers.push_back(line.header);
            rowInSection = 0;
            continue;
        }
        SCOPED_TRACE(fmt::format("row {} of {}", rowInSection, headers.back()));
        // A row hidden for another world was never filled, and tells no section; it makes no header either.
        if (!line.hidden)
            EXPECT_EQ(headers.back(), TitleOf(line.section));
        // The shade follows the place in the section: row 0 is dark, 1 light, 2 dark. Hidden rows
        // take a place as well, and the count starts again at each header.
        EXPECT_EQ(line.dark, rowInSection++ % 2 == 0);
        // The game starts in world 0, so a row is hidden when it names a world other than that
        // one.
        EXPECT_EQ(line.hidden, line.world != -1 && line.world != 0);
        hidden += line.hidden;
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"General", "Currencies", "Collectibles"}));
    // Without a hidden row in the data, the check on hiding would pass and show nothing.
    EXPECT_GT(hidden, 0);

    Do("back");
    Do("wait 1");
    Do("tap AchievementBtn");
    Do("wait 1");
    // Opening again must neither add rows or headers a second time nor change a shade.
    EXPECT_EQ(ReadList(panel), list);
}

}  // namespace
}  // namespace Quillo
