#include "content/characters/city_boss.h"

#include "content/effects/stock_effects.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/scenery/player_zone.h"
#include "content/scenery/standing_place.h"
#include "engine/camera/virtual_camera.h"
#include "engine/canvas/icons.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/activities/fights/boss/beat_boss_step.h"
#include "game/activities/fights/boss/boss_fight_manager.h"
#include "game/activities/fights/boss/enemy_waves_step.h"
#include "game/activities/interactions/city_boss_interact_behavior.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/layers.h"

namespace Quillo::Content {
namespace {

// The boss stands at his origin, facing -z: towards the camera, and the player who comes to him.
constexpr float kFacingCamera = 180;
constexpr Vec3 kChallengeSpot{0, 0, -1.7f};
constexpr Vec3 kChallengeZone{2.4f, 2, 1.5f};
constexpr Vec3 kTauntZone{8, 3, 8};
constexpr Vec3 kMouth{0, 2.35f, 0};
constexpr float kMarkerHeight = 2.75f;
constexpr float kMarkerBob = 0.18f;
constexpr Vec3 kDuelSpot{0, 0, -1.35f};
constexpr float kDuelRadius = 1.2f;
/// High over the player's shoulder: the lens stays far from whatever lies on the ground, the bodies of the waves too.
constexpr Vec3 kDuelCamera{3.8f, 7.0f, -5.0f};
constexpr Vec3 kDuelLookAt{0, 1.1f, -0.5f};
constexpr float kDuelFieldOfView = 50;
/// Where a punch lands: his belly, below the face, on the player's side.
constexpr Vec3 kPunchContact{0.1f, 1.0f, -0.55f};
constexpr float kPunchSparkScale = 0.55f;

constexpr std::array kBossIcons{"gang_rat", "gang_shark", "gang_spade", "gang_flamingo"};
constexpr size_t kBossCount = kBossIcons.size();

struct Formation {
    EnemySpawn::SpawnShape shape;
    Vec3 start;
    Vec3 end;
    int count;
};

// In the boss's space: a pair on a half circle bulging towards the player, then a pair in a line across the street.
const std::array kWaves{Formation{EnemySpawn::SpawnShape::HALF_CIRCLE, {-2.6f, 0, -1.6f}, {2.6f, 0, -1.6f}, 2},
                        Formation{EnemySpawn::SpawnShape::LINE, {-3.6f, 0, -3.4f}, {1.8f, 0, -3.4f}, 2}};

const std::vector<PersonModel>& BossModels()
{
    static const std::vector<PersonModel> models = [] {
        std::vector<PersonModel> made;
        for (const Cast::Gang& gang : Cast::Get().gangs)
            made.emplace_back(gang.boss);
        return made;
    }();
    return models;
}

/// Bobs over the boss's head until his fight starts.
class BossMarker final : public Component {
    void OnStart() override
    {
        Tweens::LocalMove(&GetTransform(), Axis::Y, kMarkerHeight + kMarkerBob, 0.6f)
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, Loop::Yoyo);
    }
};

/// The four looks, of which the boss keeps one. Each is a body whose first child carries the animator.
void AddLooks(CityBossInteractBehavior& boss, Object& model)
{
    const std::vector<PersonModel>& looks = BossModels();
    for (size_t i = 0; i < std::min(looks.size(), kBossCount); ++i) {
        Object& look = model.AddChild(fmt::format("Boss {}", i), {}, {0, kFacingCamera, 0});
        AddPerson(look.AddChild("Body"), looks[i]);
        look.SetActive(false);
        boss.m_bosses.emplace_back(look);
        boss.m_bossesSprites.push_back(Icons::Get(kBossIcons[i]));
        boss.m_bossesSpriteOutlines.push_back(Icons::Outline(kBossIcons[i]));
    }
}

EnemyWavesStep& AddWaves(Object& fight, Object& model)
{
    Object& object = fight.AddChild("Waves");
    auto& step = object.Add<EnemyWavesStep>();
    step.m_bossCharacter = model;
    step.bossPhrase = "Get him, boys!";
    step.m_nbrOfWaves = int(kWaves.size());
    for (size_t i = 0; i < kWaves.size(); ++i) {
        const Formation& formation = kWaves[i];
        step.m_waves.push_back({{{.shape = formation.shape,
                                  .startTRS = object.AddChild(fmt::format("Wave {} start", i), formation.start),
                                  .endTRS = object.AddChild(fmt::format("Wave {} end", i), formation.end),
                                  .nbrToSpawn = formation.count}}});
    }
    return step;
}

BeatBossStep& AddDuel(Object& fight, Object& model)
{
    // The step looks at the boss from where the player is pinned.
    Object& object = fight.AddChild("Duel", kDuelSpot);
    object.SetLayer(Layers::kPlayerTrigger);
    auto& step = object.Add<BeatBossStep>();
    step.m_bossCharacter = model;
    step.bossPhrase = "Come and fight me yourself!";
    step.m_trigger = object.Add<SphereCollider>(kDuelRadius, kUp * 0.9f);
    step.m_trigger->m_isTrigger = true;
    step.m_playerTargetTRS = object;
    step.m_hitParticles = AddParticles(model.AddChild("HitBurst", kPunchContact), Effects::Hit(kPunchSparkScale));

    auto& lens = fight.AddChild("DuelCamera", kDuelCamera).Add<VirtualCamera>();
    lens.m_lookAt = fight.AddChild("DuelFocus", kDuelLookAt);
    lens.m_fieldOfView = kDuelFieldOfView;
    step.m_stepCamera = lens;
    return step;
}

void BuildCityBoss(Object& root)
{
    auto& boss = root.Add<CityBossInteractBehavior>();
    Object& model = root.AddChild("Model");
    model.SetLayer(Layers::kObstacle);
    model.Add<CapsuleCollider>(0.45f, 1.8f, kUp * 0.9f);
    AddLooks(boss, model);

    PlayerTrigger& challenge = AddPlayerZone(root, "ChallengeZone", kChallengeSpot, kChallengeZone);
    challenge.GetObject().SetLayer(Layers::kPlayerTrigger);
    AddStandingPlace(challenge.GetObject(), {kChallengeZone.x, kChallengeZone.z}, Icons::Get("crown"));
    boss.m_interactPlayerTrigger = challenge;
    boss.m_bubbleDisplayPlayerTrigger = AddPlayerZone(root, "TauntZone", {}, kTauntZone);
    boss.m_speechTransform = root.AddChild("Mouth", kMouth);
    boss.sprite = Icons::Get("crown");
    boss.m_outlineSprite = Icons::Outline("crown");

    Object& marker = root.AddChild("Marker", {0, kMarkerHeight, 0});
    marker.Add<SpriteRenderer>(Icons::Get("crown"), Vec2(0.9f)).m_facesCamera = true;
    marker.Add<BossMarker>();
    boss.m_markerCanvas = marker;

    Object& fight = root.AddChild("Fight");
    auto& manager = fight.Add<BossFightManager>();
    manager.m_fightSteps = {AddWaves(fight, model), AddDuel(fight, model)};
    boss.m_bossFightManager = manager;
}

}  // namespace

Template<CityBossInteractBehavior> CityBoss() { return {"CityBoss", BuildCityBoss}; }

}  // namespace Quillo::Content
