#include "game/core/app/game_manager.h"

#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/helpers/utils.h"
#include "game/core/save/game_datas.h"
#include "game/world/level.h"

namespace Quillo {

void GameManager::OnStart()
{
    if (ApplicationManager::IsInitialized())
        ApplicationManager::Config().WhenInitialized({this, &GameManager::SetTargetLevelAndLoadLevel});
}

void GameManager::SetTargetLevelAndLoadLevel()
{
    const std::span levels = ApplicationManager::Assets().Levels();
    if (m_inLoading || levels.empty())
        return;
    m_inLoading = true;

    GameDatas& datas = ApplicationManager::Datas();
    if (!HasIndex(levels, datas.currentWorldIndex()))
        datas.currentWorldIndex.Set(0);
    LoadLevelWithIndex(datas.currentWorldIndex(), {});
}

void GameManager::LoadLevelWithIndex(int levelIndex, Callback<> onComplete)
{
    StartRoutine(LoadLevelCR(levelIndex, std::move(onComplete)));
}

Routine GameManager::LoadLevelCR(int levelIndex, Callback<> onComplete)
{
    if (m_currentLevel)
        m_currentLevel->GetObject().Destroy();
    levelLoaded = false;
    co_await NextFrame();

    const std::span levels = ApplicationManager::Assets().Levels();
    m_currentLevelIndex = levelIndex;
    // Known before its creation hooks run, which ask for it.
    At(levels, Helpers::Utils::Mod(levelIndex, int(levels.size()))).root.Instantiate(nullptr, [this](Level& level) {
        m_currentLevel = level;
    });
    co_await NextFrame();

    m_inLoading = false;
    levelLoaded = true;
    onComplete();
    onLevelLoaded.Raise();
}

}  // namespace Quillo
