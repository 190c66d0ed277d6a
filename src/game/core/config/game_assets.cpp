/*
 * Indexes the asset lists by type and picks worlds and themes by configuration. Initialize must
 * run first: it keeps only the configuration's address, so that object has to outlive the calls to
 * Levels and Theme.
 */
#include "game/core/config/game_assets.h"

#include "game/core/config/game_config.h"
#include "game/core/config/index_by_type.h"
#include "game/core/helpers/utils.h"

namespace Quillo {

void GameAssets::Initialize(const GameConfig& config)
{
    m_config = &config;
    IndexByType(currencyAssetList, currencyAssetDictionary);
    IndexByType(toolAssetList, toolAssetDictionary);
    IndexByType(buffAssetList, buffAssetDictionary);
    IndexByType(collectibleAchievementAssetList, collectibleAchievementAssetDictionary);
}

std::span<const LevelAsset> GameAssets::Levels() const
{
    Check(m_config, "the asset tables are not initialised");
    if (gameLevels.empty())
        return {};
    // With three lists, a setting of 7 selects the last and -1 the first.
    return gameLevels[std::clamp(m_config->idleArcade.selectedlevelList, 0, int(gameLevels.size()) - 1)].levels;
}

const ThemeProfile* GameAssets::Theme(int totalLevelDoneCount) const
{
    Check(m_config, "the asset tables are not initialised");
    const auto [selected, levelsPerTheme] = m_config->theme;
    const int byProgress = levelsPerTheme > 0 ? totalLevelDoneCount / levelsPerTheme : 0;
    // A setting of -1 follows progress: with 5 levels a theme and 3 themes, 17 finished levels
    // give 3, which wraps round to theme 0.
    const int index = selected == -1 ? Helpers::Utils::Mod(byProgress, int(themes.size())) : selected;
    return TryAt(themes, HasIndex(themes, index) ? index : 0);
}

}  // namespace Quillo
