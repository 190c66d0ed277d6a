/*
 * Builds the street scenes in which the player picks one of three options. The first word of the
 * map line selects a builder, which places the people, props and a solid box under a "Scene"
 * object. AddScenePoint then makes the trigger zones and the interaction, the builder hands that
 * its animators and props, and Offer fills in the captions, pictures and camera and links the
 * point with its tile. The map icon is chosen from the same word.
 */
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/screens/interact_contents.h"
#include "content/stands/stand_kit.h"
#include "content/worlds/feature.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/choices/choice_scenes.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/config/icon.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Vec3 kZoneSpot{0, 0, -1.5f};
constexpr Vec2 kZoneSize{2.4f, 1.6f};
constexpr Vec2 kBubbleZoneSize{6.5f, 6};
constexpr float kCameraZoom = 1.6f;

constexpr Color kBottleGlass = Color::Hex(0x3E8E4A);
constexpr Color kPaperBag = Color::Hex(0xC9A36A);
constexpr Color kCardboard = Color::Hex(0xB98A57);

/// The look of one scene, and its three options.
struct SceneOptions {
    std::string_view caption;
    std::string_view icon;
};

// Options go to the point by position, so their order in the caller's array decides which is
// first, second and third. The reference to an array of exactly three makes a list of any other
// length fail to compile.
void Offer(ChoiceInteractBehaviour& point, const FeatureSite& site, const SceneOptions (&options)[3],
           std::string_view icon)
{
    // Word 0 is the kind of scene and word 1 its name: `choice Cop NAME` gives NAME.
    point.m_choiceName = site.line.Text(1);
    point.m_firstOptionName = options[0].caption;
    point.m_secondOptionName = options[1].caption;
    point.m_thirdOptionName = options[2].caption;
    point.m_firstOptionSprite = IconNamed(options[0].icon).sprite;
    point.m_secondOptionSprite = IconNamed(options[1].icon).sprite;
    point.m_thirdOptionSprite = IconNamed(options[2].icon).sprite;
    point.m_interactUI = ChoiceContent();
    // Scene and player get equal weights, 0.5 each. The target is the site's root object, not the
    // "Scene" child.
    point.m_cameraTarget = {.targetTransform = &site.object, .coef = 0.5f, .playerCoef = 0.5f, .zoom = kCameraZoom};
    LinkOffer(point, icon, site.tile);
}

// Scene is the interaction class to create, and it needs the trigger and scale fields that are set
// here. The result still lacks its options, so the builder must call Offer on it as well.
template <class Scene>
Scene& AddScenePoint(const FeatureSite& site, Object& cast, std::string_view icon)
{
    Object& root = site.object;
    PlayerTrigger& zone = AddOfferZone(root, "ChoiceZone", kZoneSpot, kZoneSize, icon);
    auto& point = zone.GetObject().Add<Scene>();
    point.m_interactPlayerTrigger = zone;
    point.m_bubbleDisplayPlayerTrigger = AddBubbleZone(root, {0, 0, -1}, kBubbleZoneSize);
    // The people and props hang under `cast` and take on its scale. The two zones are children of
    // the root beside it, so the trigger boxes keep their size.
    point.m_transformToScaleUp = cast;
    return point;
}

/// A bicycle that lies on its side, where the thug dropped it.
MeshRef BikeMesh()
{
    static const MeshRef mesh = [] {
        Model bike;
        for (const float x : {-0.55f, 0.55f}) {
            // Modelled already lying down: wheels and frame stay flat in the xz plane, a few
            // hundredths above the ground, so the scene has to give the bike no more than a yaw.
            bike.Torus(0.34f, 0.05f, kRubber, 18, 6).At(x, 0.06f, 0);
            bike.Cylinder(0.05f, 0.1f, kSteel, 8).At(x, 0.06f, 0);
        }
        bike.Beam({-0.55f, 0.1f, 0}, {0, 0.1f, 0.35f}, 0.06f, kDanger);
        bike.Beam({0, 0.1f, 0.35f}, {0.45f, 0.1f, 0.42f}, 0.06f, kDanger);
        bike.Beam({0.45f, 0.1f, 0.42f}, {0.55f, 0.1f, 0}, 0.06f, kDanger);
        bike.Beam({-0.55f, 0.1f, 0}, {0, 0.1f, 0}, 0.05f, kDanger);
        bike.Beam({0, 0.1f, 0}, {0, 0.1f, 0.35f}, 0.05f, kDanger);
        bike.Box({0.26f, 0.08f, 0.1f}, kInk).At(-0.05f, 0.12f, 0.45f);
        bike.Rod({0.45f, 0.12f, 0.42f}, {0.42f, 0.12f, 0.62f}, 0.03f, kSteel);
        bike.Rod({0.3f, 0.12f, 0.64f}, {0.56f, 0.12f, 0.6f}, 0.035f, kRubber);
        return MakeMesh(bike.Build());
    }();
    return mesh;
}

/// `choice Cop NAME at 2 1`: a cop who holds a thug by the collar, the stolen bike beside them.
void BuildCopScene(const FeatureSite& site)
{
    // The models are made on the first call and shared by later cop scenes. What differs from
    // scene to scene is the objects and animators.
    static const PersonModel cop(Cast::Get().cop);
    static const PersonModel thug(Cast::Get().thug);
    Object& cast = site.object.AddChild("Scene");
    // People face +z at yaw 0, so 90 turns the cop along +x to the thug. The thug's 250 turns him
    // back towards the cop and a little to the front, where the player stands.
    Object& copBody = cast.AddChild("Cop", {-0.35f, 0, 0.3f}, {0, 90, 0});
    Animator& copAnimator = AddPerson(copBody, cop, "holding_cop");
    Object& thugBody = cast.AddChild("Thug", {0.3f, 0, 0.3f}, {0, 250, 0});
    Animator& thugAnimator = AddPerson(thugBody, thug, "held");
    cast.AddChild("Bike", {1.3f, 0, 0.9f}, {0, -25, 0}).Add<MeshRenderer>(BikeMesh());
    // Covers the two men, x -0.8 to 0.8. The bike lies at x 1.3, outside the box, and has no
    // collider of its own.
    cast.Add<BoxCollider>(Vec3(1.6f, 1.8f, 0.9f)).m_center = {0, 0.9f, 0.3f};

    auto& point = AddScenePoint<CopChoiceInteractBehaviour>(site, cast, "handcuffs");
    point.m_copAnimator = copAnimator;
    point.m_thugAnimator = thugAnimator;
    point.m_speechTransform = thugBody;
    // The position is what counts: "ARREST HIM" becomes the first option, "WALK AWAY" the second
    // and "LET HIM GO" the third.
    constexpr SceneOptions kOptions[] = {{"ARREST HIM", "handcuffs"}, {"WALK AWAY", "leave"}, {"LET HIM GO", "give"}};
    Offer(point, site, kOptions, "handcuffs");
}

/// His crate, the cardboard sign at his feet, the cup for coins and his old blanket.
MeshRef BeggarCornerMesh()
{
    static const MeshRef mesh = [] {
        Model corner;
        corner.Box({0.6f, 0.42f, 0.5f}, kWood).At(0, 0.21f, 0).ShadeFoot();
        corner.Box({0.64f, 0.05f, 0.54f}, kDarkWood).At(0, 0.42f, 0);
        corner.Box({0.62f, 0.06f, 0.04f}, kDarkWood).At(0, 0.2f, -0.26f);
        corner.RoundedBox({1.3f, 0.04f, 0.9f}, 0.15f, Color::Hex(0x8C5A4A)).At(0.15f, 0.02f, 0.1f);
        corner.Box({0.55f, 0.38f, 0.03f}, kCardboard).Pitch(-20).At(-0.05f, 0.2f, -0.62f);
        corner.Box({0.4f, 0.05f, 0.01f}, kInk).Pitch(-20).At(-0.05f, 0.26f, -0.64f);
        corner.Box({0.3f, 0.05f, 0.01f}, kInk).Pitch(-20).At(-0.05f, 0.16f, -0.66f);
        corner.Lathe({{0.09f, 0}, {0.11f, 0.16f}, {0, 0.16f}}, kDanger, 10).At(0.45f, 0.04f, -0.45f);
        corner.Cylinder(0.05f, 0.02f, kGold, 8).At(0.45f, 0.19f, -0.45f);
        return MakeMesh(corner.Build());
    }();
    return mesh;
}

MeshRef BottleMesh()
{
    static const MeshRef mesh = [] {
        Model bottle;
        bottle.Lathe({{0.07f, 0}, {0.075f, 0.16f}, {0.03f, 0.24f}, {0.025f, 0.32f}, {0, 0.32f}}, kBottleGlass, 10);
        // The bag is wider than the glass at every height it covers and ends at 0.19, so the neck
        // stands out of it up to 0.32.
        bottle.Lathe({{0.085f, 0}, {0.09f, 0.15f}, {0.07f, 0.19f}, {0, 0.19f}}, kPaperBag, 10);
        return MakeMesh(bottle.Build());
    }();
    return mesh;
}

/// `choice Homeless NAME at 2 1`: a homeless man begging on his crate, his bottle beside him.
void BuildHomelessScene(const FeatureSite& site)
{
    static const PersonModel homeless(Cast::Get().homeless);
    Object& cast = site.object.AddChild("Scene");
    cast.AddChild("Corner", {0, 0, 0.3f}).Add<MeshRenderer>(BeggarCornerMesh());
    Object& body = cast.AddChild("Homeless", {0, 0, 0.32f}, {0, 180, 0});
    Animator& animator = AddPerson(body, homeless, "homeless");
    // The bottle is an object apart from the corner's mesh because the interaction is handed it as
    // m_boozeGO. Merged into the corner, it could not be handled alone.
    Object& bottle = cast.AddChild("Bottle", {-0.5f, 0, 0.05f});
    bottle.Add<MeshRenderer>(BottleMesh());
    // The mesh is 0.32 tall, so it stands 0.48 high here.
    bottle.SetLocalScale(1.5f);
    cast.Add<BoxCollider>(Vec3(1.2f, 1.5f, 0.9f)).m_center = {0, 0.75f, 0.3f};

    auto& point = AddScenePoint<HomelessChoiceInteractBehaviour>(site, cast, "bottle");
    point.m_homelessAnimator = animator;
    point.m_boozeGO = bottle;
    point.m_speechTransform = body;
    constexpr SceneOptions kOptions[] = {{"TAKE HIS BOTTLE", "bottle"}, {"ROB HIM", "fist"}, {"HELP HIM", "give"}};
    Offer(point, site, kOptions, "bottle");
}

void BuildChoiceScene(const FeatureSite& site)
{
    constexpr std::string_view kScenes[] = {"Cop", "Homeless"};
    // Index 0 means "Cop". Any other result builds the homeless scene, so a third kind needs a
    // branch of its own here and in ChoiceIcon.
    if (site.line.OneOf(0, kScenes) == 0)
        BuildCopScene(site);
    else
        BuildHomelessScene(site);
}

std::optional<MapIcon> ChoiceIcon(const MapLine& line)
{
    // Keep this list in the same order as the one in BuildChoiceScene, or the map would show one
    // scene's icon over the other.
    constexpr std::string_view kScenes[] = {"Cop", "Homeless"};
    const bool cop = line.OneOf(0, kScenes) == 0;
    return MapIcon{.name = cop ? "Cop and thug" : "Homeless man",
                   .icon = IconNamed(cop ? "handcuffs" : "bottle"),
                   .outlineColor = cop ? Palette::kPolice : Palette::kDarkWood};
}

// Ties the word "choice" to its builder and its map icon. Both functions are local to this file
// and are reached through this object.
const Feature kChoiceScene("choice", BuildChoiceScene, ChoiceIcon);

}  // namespace
}  // namespace Quillo::Content
