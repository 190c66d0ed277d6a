#pragma once

#include "engine/base/event.h"
#include "game/core/containers/singleton.h"

namespace Quillo {

class Level;

/// Loads the world that the saved state names.
class GameManager : public Singleton<GameManager> {
public:
    /// From the end of one world's load to the start of the next.
    static inline ClassWide<bool> levelLoaded;
    static inline StaticEvent<> onLevelLoaded;
    /// Every pool takes its elements back, before a world is left.
    static inline StaticEvent<> hideAllPooledElements;

    /// Null between two worlds.
    Level* GetLevel() const { return m_currentLevel; }
    int CurrentLevelIndex() const { return m_currentLevelIndex; }

    void SetTargetLevelAndLoadLevel();
    void LoadLevelWithIndex(int levelIndex, Callback<> onComplete);

private:
    void OnStart() override;
    Routine LoadLevelCR(int levelIndex, Callback<> onComplete);

    Handle<Level> m_currentLevel;
    int m_currentLevelIndex = 0;
    bool m_inLoading = false;
};

}  // namespace Quillo
