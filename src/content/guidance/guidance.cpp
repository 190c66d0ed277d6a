#include "content/guidance/guidance.h"

#include "content/characters/skin.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "engine/camera/virtual_camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/guidance/tile_arrow_indicator.h"
#include "game/activities/objectives/objective_manager.h"
#include "game/activities/tutorial/tutorial_character.h"
#include "game/activities/tutorial/tutorial_manager.h"
#include "game/characters/player/player_trigger.h"
#include "game/characters/skins/character_skin.h"
#include "game/core/layers.h"
#include "game/ui/displays/transform_tween_anim.h"

namespace Quillo::Content {
namespace {

constexpr float kGuideSpeed = 2.6f;  ///< Units a second: he strolls.
constexpr float kRestRadius = 3;     ///< Units within which the player hears him after a step.

// The first sale, at the trader of the spawn tile: the player faces the stall and the camera looks on from his side.
constexpr Vec3 kFirstSaleSpot{0, 0, 0.9f};
constexpr Vec3 kFirstSaleCamera{3.6f, 2.3f, -1.6f};
constexpr Vec3 kFirstSaleLook{-0.2f, 1.1f, 1.9f};

MeshRef TileArrowMesh()
{
    Model arrow;
    arrow.Cone(0.9f, 0, 1.1f, Palette::kGold, 16).Pitch(180).Glow(0.55f);
    arrow.Cylinder(0.36f, 1.2f, Palette::kGold, 12).At(0, 1.1f, 0).Glow(0.55f);
    return MakeMesh(arrow.Build());
}

TileArrowIndicator& AddTileArrow(Object& parent)
{
    static const MeshRef mesh = TileArrowMesh();
    Object& root = parent.AddChild("TileArrow");
    auto& indicator = root.Add<TileArrowIndicator>();
    indicator.m_transformTweenAnim = root.Add<TransformTweenAnim>();
    Object& model = root.AddChild("Model");
    model.Add<MeshRenderer>(mesh).m_castsShadow = false;
    indicator.m_modelGO = model;
    return indicator;
}

const Template<CharacterSkin>& GuideSkin()
{
    static const Template<CharacterSkin> skin =
        SkinTemplate("Guide", {.figure = Cast::Get().guide, .controller = "guide"});
    return skin;
}

TutorialCharacter& AddGuide(Object& parent, TutorialManager& manager)
{
    Object& root = parent.AddChild("Guide");
    root.SetLayer(Layers::kCharacter);
    auto& guide = root.Add<TutorialCharacter>();
    auto& agent = root.Add<NavAgent>();
    agent.m_speed = kGuideSpeed;
    agent.m_stoppingDistance = 0.2f;
    agent.SetEnabled(false);
    guide.m_navMeshAgent = agent;

    CharacterSkin& skin = GuideSkin().Instantiate(&root);
    guide.m_modelGO = skin.GetObject();
    guide.m_transformTweenAnim = skin.GetObject().Add<TransformTweenAnim>();
    guide.m_bossAnimator = skin.animator;

    Object& ears = root.AddChild("PlayerNear");
    auto& sphere = ears.Add<SphereCollider>(kRestRadius);
    sphere.m_isTrigger = true;
    guide.m_playerTrigger = ears.Add<PlayerTrigger>();
    manager.m_characterSphereCollider = sphere;
    return guide;
}

void BuildTutorialManager(Object& root)
{
    auto& manager = root.Add<TutorialManager>();
    manager.m_tutorialCharacter = AddGuide(root, manager);
    manager.m_tileArrowIndicator = AddTileArrow(root);

    Object& camera = root.AddChild("FirstSaleCamera", kFirstSaleCamera);
    camera.SetRotation(LookRotation(kFirstSaleLook - kFirstSaleCamera));
    auto& virtualCamera = camera.Add<VirtualCamera>();
    virtualCamera.m_fieldOfView = 45;
    virtualCamera.SetPriority(-1);  // Never shown but by the cinematic.
    manager.m_firstTradeVCam = virtualCamera;
    manager.m_playerSpotInFirstSellTfm = root.AddChild("FirstSaleSpot", kFirstSaleSpot);
}

void BuildObjectiveManager(Object& root)
{
    auto& manager = root.Add<ObjectiveManager>();
    manager.m_tileArrowIndicator = AddTileArrow(root);
}

}  // namespace

Template<ObjectiveManager> ObjectiveManagerTemplate() { return {"ObjectiveManager", BuildObjectiveManager}; }
Template<TutorialManager> TutorialManagerTemplate() { return {"TutorialManager", BuildTutorialManager}; }

}  // namespace Quillo::Content
