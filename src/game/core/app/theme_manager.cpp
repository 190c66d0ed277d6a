/*
 * Looks the theme up afresh from the count of finished levels whenever a world has loaded, so
 * progress made in between shows only after the next load.
 */
#include "game/core/app/theme_manager.h"

#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"

namespace Quillo {

void ThemeManager::OnCreate() { GameManager::onLevelLoaded.Add(this, &ThemeManager::SetupTheme); }

const ThemeProfile* ThemeManager::Current()
{
    return ApplicationManager::Assets().Theme(ApplicationManager::Datas().totalLevelDoneCount());
}

void ThemeManager::SetupTheme()
{
    const ThemeProfile* theme = Current();
    // Without a theme the present look stays and listeners hear nothing.
    if (!theme)
        return;
    theme->Apply();
    onSetupTheme.Raise(*theme);
}

}  // namespace Quillo
