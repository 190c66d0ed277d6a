#pragma once

#include "engine/motion/tween.h"
#include "game/core/config/game_config.h"
#include "game/minigames/lowrider/lowrider_song_data.h"
#include "game/minigames/minigame_behaviour.h"

#include <array>
#include <vector>

namespace Quillo {

struct AnimationController;
class AudioSource;
class Body;
class Character;
class LowriderNoteUI;
class Tile;
class Wheel;

/// The lowrider station: the player's double sits in a car while a song plays, and each hit of the rhythm game
/// bounces two of its wheels. The cameras cut on notes. When the song is over, a gauge that reached a reward step
/// wins. The notes, taps and gauge are the business of its screen, LowriderMinigameUI.
class LowriderMinigameBehaviour final : public AMinigameBehaviour {
public:
    using TimingJudgement = Quillo::TimingJudgement;
    enum class WheelPosition { Front_Left, Front_Right, Rear_Left, Rear_Right };
    enum class MinigameState { MinigameInit, InIntroDelay, InRhythmGame, SongFinished, ClearedOut };

    Handle<Tile> linkedTile;
    const AnimationController* m_rideCarAnimatorController = nullptr;
    Handle<Character> m_playerCharacter;  ///< The player's double, in the car.
    Handle<Body> m_carRigidbody;
    LowriderSongData m_songData;
    std::vector<Handle<Wheel>> m_wheelColliderArray;  ///< In WheelPosition order.

    static constexpr float kRewardFactor = 1.2f;  ///< Of the highest tile price met.
    static constexpr float kVerdictDelay = 0.7f;  ///< Seconds after the song.
    static constexpr float kSongFadeDuration = 1;
    static constexpr size_t kWheelCount = 4;

    /// The song has started, with the station.
    static inline StaticEvent<LowriderMinigameBehaviour&> onStartSongAction;
    static inline StaticEvent<> onBeatAction;
    static inline StaticEvent<> onCleanAction;
    /// After each judged note, with the combo that follows it.
    static inline StaticEvent<TimingJudgement, int> onComputeNote;

    MinigameState mgState = MinigameState::ClearedOut;
    int currentRewardIndex = -1;  ///< The highest reward step reached, or -1.

    static const GameConfig::LowriderMinigameConfig& Config();
    /// The two wheels of a pair, in WheelPosition order.
    static std::array<WheelPosition, 2> WheelsOf(BouncingWheel pair);
    /// The time of the first note at or after `time`, or -1.
    static float FirstNoteFrom(const std::vector<LowriderNoteData>& notes, float time);

    const LowriderSongData& SongData() const { return m_songData; }
    /// The song while it is still this game's own.
    AudioSource* GetAudioSource() const;
    /// Seconds into the song: its playback, or frame time when it is missing or has stopped.
    float SongTime() const { return m_songTime; }
    /// The song reports playing, or there is none to wait for.
    bool SongStarted() const;
    int CurrentCombo() const { return m_currentCombo; }
    int CurrentCamera() const { return m_currentVcamIndex; }

    void OnComputeNote(LowriderNoteUI& note, TimingJudgement judgement);
    void SetCamChangeTime();

protected:
    void Init() override;
    void OnDestroy() override;
    void OnUpdate() override;

    uint64_t ComputeCurrencyToGive() const override;
    std::string ComputeTextToSay() const override { return "Wanna lowride?"; }
    Routine LaunchMinigame() override;
    void StartGame() override;
    void CleanGame() override;
    Routine MinigameLost() override;
    Routine MinigameWon() override;
    void StopPlay() override;

private:
    void OnLinkedTileAppeared();
    void BounceWheel(WheelPosition wheel);
    /// Shows that camera of the station's, if it has it.
    void ShowVcam(int index);
    void ReleaseSong();
    Routine EndSongCR();

    float m_lastBeatTime = 0;
    int m_currentCombo = 0;
    Vec3 m_carStartPos;
    Quat m_carStartRot = kNoRotation;
    std::array<Tween, kWheelCount> m_wheelTweenerArray;
    std::vector<int> m_camToUseIndexesList;
    float m_camChangeTime = -1;
    int m_currentVcamIndex = 0;
    Handle<AudioSource> m_audioSource;
    uint32_t m_songPlayback = 0;  ///< The source may carry another's sound once this has changed.
    float m_songTime = 0;
    RoutineHandle m_endSongCR;
};

}  // namespace Quillo
