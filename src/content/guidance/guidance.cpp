/*
 * Assembles the objects behind the tutorial and the objective chain. Each public function returns
 * a template that pairs a name with a build function; the build function adds the manager to the
 * root, makes its helpers as children and stores them in the manager's fields. The tutorial's root
 * gets a guide, an arrow, a camera and a spot for the first sale, and a tip about the controls.
 * This code only wires the parts together; the managers decide when to use them.
 */
#include "content/guidance/guidance.h"

#include "content/characters/skin.h"
#include "content/kit/ui.h"
#include "content/people/cast.h"
#include "content/presentation/guidance_arrows.h"
#include "content/screens/sort_order.h"
#include "engine/camera/virtual_camera.h"
#include "engine/canvas/canvas.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/activities/objectives/objective_manager.h"
#include "game/activities/tutorial/tutorial_character.h"
#include "game/activities/tutorial/tutorial_manager.h"
#include "game/characters/player/player_trigger.h"
#include "game/characters/skins/character_skin.h"
#include "game/core/layers.h"
#include "game/ui/arrows/tile_arrow_indicator.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Content {
namespace {

constexpr float kGuideSpeed = 2.6f;  ///< Units a second: he strolls.
constexpr float kRestRadius = 3;     ///< Units within which the player hears him after a step.

// The first sale, at the trader of the spawn tile: the player faces the stall and the camera looks on from his side.
constexpr Vec3 kFirstSaleSpot{0, 0, 0.9f};
constexpr Vec3 kFirstSaleCamera{-2.0f, 3.3f, -3.0f};
constexpr Vec3 kFirstSaleLook{0, 1.1f, 1.6f};
constexpr Vec2 kTipSize{620, 170};

const Template<CharacterSkin>& GuideSkin()
{
    // Made on the first call and kept from then on, so the returned reference stays valid and the
    // cast isn't read before a guide is needed.
    static const Template<CharacterSkin> skin =
        SkinTemplate("Guide", {.figure = Cast::Get().guide, .controller = "guide"});
    return skin;
}

// Besides returning the guide, this stores his hearing sphere in the manager, which therefore has
// to exist already.
TutorialCharacter& AddGuide(Object& parent, TutorialManager& manager)
{
    Object& root = parent.AddChild("Guide");
    root.SetLayer(Layers::kCharacter);
    auto& guide = root.Add<TutorialCharacter>();
    auto& agent = root.Add<NavAgent>();
    agent.m_speed = kGuideSpeed;
    agent.m_stoppingDistance = 0.2f;
    // The agent starts disabled, so it doesn't steer him until something enables it.
    agent.SetEnabled(false);
    guide.m_navMeshAgent = agent;

    CharacterSkin& skin = GuideSkin().Instantiate(&root);
    guide.m_modelGO = skin.GetObject();
    // The tween goes on the skin's object, not on the root that carries the agent, so the model
    // can be animated apart from the walking body.
    guide.m_transformTweenAnim = skin.GetObject().Add<TransformTweenAnim>();
    guide.m_bossAnimator = skin.animator;

    // Collider and trigger share a child of their own. The sphere is marked as a trigger so that
    // it senses the player and doesn't block him.
    Object& ears = root.AddChild("PlayerNear");
    auto& sphere = ears.Add<SphereCollider>(kRestRadius);
    sphere.m_isTrigger = true;
    guide.m_playerTrigger = ears.Add<PlayerTrigger>();
    manager.m_characterSphereCollider = sphere;
    return guide;
}

/// A tip under the counters for a player new to the controls, which he sends away himself.
void AddControlsTip(Object& root)
{
    // One step above the interface's sort order, so the tip is drawn over it.
    Object& canvas = Ui::AddCanvas(root, "TutoCanvas", SortOrder::kInterface + 1);
    auto& tip = canvas.Add<TutoCanvas>();
    tip.m_canvasGroup = canvas.Add<CanvasGroup>();
    Object& card = Ui::AddCard(canvas, "Tip", Ui::Pinned(Anchor::kTop, {0, -Ui::kSafeTop - 360}, kTipSize));
    Ui::AddIcon(card, "hand", Ui::Astride(Anchor::kLeft, {30, 0}, Vec2(130)));
    // The text box comes to 290 by 150, which leaves the rest of the card's 620 for the hand on
    // the left and the button on the right.
    Ui::AddText(card, "Drag anywhere to walk.\nStand still to rob.", Ui::kBody.Sized(40),
                Ui::Pinned(Anchor::kLeft, {110, 0}, {kTipSize.x - 330, kTipSize.y - 20}));
    UI::PushButton& button =
        Ui::AddButton(card, "TutoTipBtn", Ui::kGreen, "OK!", Ui::Pinned(Anchor::kRight, {-20, 0}, {170, 110}));
    // The button holds a plain pointer to the tip. Both belong to the same canvas, so they should
    // be removed together.
    button.onClick.Add(&tip, &TutoCanvas::StartHide);
}

void BuildTutorialManager(Object& root)
{
    auto& manager = root.Add<TutorialManager>();
    manager.m_tutorialCharacter = AddGuide(root, manager);
    manager.m_tileArrowIndicator = TileArrow().Instantiate(&root);

    Object& camera = root.AddChild("FirstSaleCamera", kFirstSaleCamera);
    // The view direction is the target minus the camera's place, (2, -2.2, 4.6), which looks down
    // by about 24 degrees. Move either constant and the camera still faces the stall.
    camera.SetRotation(LookRotation(kFirstSaleLook - kFirstSaleCamera));
    auto& virtualCamera = camera.Add<VirtualCamera>();
    virtualCamera.m_fieldOfView = 45;
    virtualCamera.SetPriority(-1);  // Never shown but by the cinematic.
    manager.m_firstTradeVCam = virtualCamera;
    manager.m_playerSpotInFirstSellTfm = root.AddChild("FirstSaleSpot", kFirstSaleSpot);
    AddControlsTip(root);
}

void BuildObjectiveManager(Object& root)
{
    auto& manager = root.Add<ObjectiveManager>();
    // A separate arrow from the tutorial's, so each manager can place its own.
    manager.m_tileArrowIndicator = TileArrow().Instantiate(&root);
}

}  // namespace

Template<ObjectiveManager> ObjectiveManagerTemplate() { return {"ObjectiveManager", BuildObjectiveManager}; }
Template<TutorialManager> TutorialManagerTemplate() { return {"TutorialManager", BuildTutorialManager}; }

}  // namespace Quillo::Content
