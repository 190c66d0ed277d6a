#pragma once

#include "engine/base/event.h"
#include "game/core/containers/singleton.h"

namespace Quillo {

class AudioSource;
class Level;
class PlayerCharacter;
class Tilemap;
class VirtualCamera;

/// Loads and changes worlds, plays their themes, and hands out the player.
class GameManager : public Singleton<GameManager> {
public:
    enum class GameState { InMenu, InShop, InGame, InFinisher, EndGame };

    Handle<PlayerCharacter> m_player;

    /// From the end of one world's load to the start of the next.
    static inline ClassWide<bool> levelLoaded;
    static inline StaticEvent<> onLevelLoaded;
    /// The player is being put down in another world; just before `onLevelLoaded`.
    static inline StaticEvent<> onWorldChange;
    /// Every pool takes its elements back, before a world is left.
    static inline StaticEvent<> hideAllPooledElements;

    /// Empty outside the main scene.
    static Handle<PlayerCharacter> Player();
    /// Empty between two worlds too.
    static Handle<Tilemap> CurrentTilemap();

    /// Null between two worlds.
    Level* GetLevel() const { return m_currentLevel; }
    int CurrentLevelIndex() const { return m_currentLevelIndex; }

    /// Loads the world that the saved state names.
    void SetTargetLevelAndLoadLevel();
    /// Takes three frames: the old world goes, the new one is made, and all are told.
    void LoadLevelWithIndex(int levelIndex, Callback<> onComplete);
    /// Behind the screen's cover. An index out of range means 0. Ignored while a world is loading or being left.
    void GoToWorld(int worldIndex, bool useHelicopterPoint);
    /// For the tilemap, once it has loaded.
    void InitTutorial();

    /// Starts the theme of the player's city, or fades the running one in again.
    void PlayGameTheme();
    /// With a jingle. Does nothing while no theme is playing.
    void SwitchTheme(int cityIndex);
    void FadeOutGameTheme(Callback<> callback);

    void SetCurrentVirtualCamera(VirtualCamera& camera);
    VirtualCamera* GetCurrentVirtualCamera() const { return m_currentVirtualCamera; }

    // A level played as a run, from a start to a win or a loss. No screen starts one.

    static inline StaticEvent<> onLevelStart;
    static inline StaticEvent<> onRevive;
    static inline StaticEvent<bool> onLevelEnd;  ///< Whether it was won.
    static inline StaticEvent<GameState> OnStateEnter;
    static inline StaticEvent<GameState> OnStateExit;

    GameState GetGameState() const { return m_gameState; }
    void SetGameState(GameState state);
    void StartLevel();
    void LevelWon();
    void LevelFailed();
    /// Goes on with a failed level, after a video.
    void Revive();

private:
    void OnStart() override;

    Routine LoadLevelCR(int levelIndex, Callback<> onComplete);
    Routine CoverAndChangeWorldCR(int worldIndex, bool useHelicopterPoint);
    void ChangeWorld(int worldIndex, bool useHelicopterPoint);
    void LeaveWorld();
    void Arrive(bool useHelicopterPoint);

    bool IsThemePlaying() const;
    void ForgetTheme();

    Handle<Level> m_currentLevel;
    Handle<AudioSource> m_gameThemeAudioSource;
    Handle<VirtualCamera> m_currentVirtualCamera;
    RoutineHandle m_loadSequence;
    RoutineHandle m_coverSequence;  ///< From a world change's call to its load.
    int m_currentLevelIndex = 0;
    bool m_inLoading = false;
    bool m_isCovered = false;  ///< The cover of a world change is down.
    GameState m_gameState = GameState::InMenu;
    int m_currentLevelAdsWatchedToContinue = 0;
};

}  // namespace Quillo
