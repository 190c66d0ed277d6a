#pragma once

#include "engine/base/math.h"
#include "game/activities/fights/boss/boss_fight_step.h"

#include <vector>

namespace Quillo {

class CharacterHealth;
class IndicatorArrow3D;

/// How a group of a wave stands: spread between two points.
struct EnemySpawn {
    enum class SpawnShape { HALF_CIRCLE, LINE };

    SpawnShape shape = SpawnShape::HALF_CIRCLE;
    Handle<Transform> startTRS;
    Handle<Transform> endTRS;
    int nbrToSpawn = 0;

    /// Where fighter `i` of `count` stands, from 1: on the half circle to the right of the way from `a` to `b`,
    /// its ends left out; or on the line at ground height, the last on `b`.
    static Vec3 HalfCirclePoint(Vec3 a, Vec3 b, int i, int count);
    static Vec3 LinePoint(Vec3 a, Vec3 b, int i, int count);
};

struct EnemyWave {
    std::vector<EnemySpawn> m_enemySpawns;
};

/// Waves of the boss's gang, one after the other, each beaten before the next comes.
class EnemyWavesStep final : public BossFightStep {
public:
    int m_nbrOfWaves = 1;  ///< Of `m_waves`, from the first.
    std::vector<EnemyWave> m_waves;

    /// Up to so many fighters left, the first of them is pointed out.
    static constexpr size_t kFewLeft = 2;

    void StartStep() override;
    bool CheckIfStepCompleted() override;
    void CancelStep() override;

    size_t FightersLeft() const { return m_currentWaveEnemies.size(); }
    int WaveIndex() const { return m_currentWaveIndex; }
    /// The waves fought: no more than are authored.
    int WaveCount() const;

private:
    struct Fighter {
        Handle<CharacterHealth> health;
        Handle<IndicatorArrow3D> arrow;
    };

    void OnDestroy() override { ClearFighters(); }

    void StartWave(int index);
    void Spawn(Vec3 position, int tier);
    void PointOutFewLeft();
    void DropTheDead();
    void ClearFighters();

    std::vector<Fighter> m_currentWaveEnemies;
    int m_currentWaveIndex = 0;
};

}  // namespace Quillo
