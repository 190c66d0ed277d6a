/*
 * Builds a giant stopwatch whose hand turns without end, with a zone in front where the player is
 * offered faster stations. The watch is one static mesh, while the hand is a child object with its
 * own mesh, so that the Ticking component can turn it alone. The interaction sits on the zone's
 * object and is linked with the tile under the same icon that marks the ground.
 */
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/stands/stand_kit.h"
#include "content/worlds/feature.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/interactions/task_speed_interaction.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/config/icon.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr float kDialHeight = 2.1f;  ///< Of the stopwatch's centre.
constexpr float kDialRadius = 0.85f;
constexpr Vec3 kZoneSpot{0, 0, -1.45f};
constexpr Vec2 kZoneSize{2.2f, 1.8f};
constexpr float kHandTurn = 2;  ///< Seconds a round.

/// A giant gold stopwatch on a plinth: a face with its ticks, a crown and two buttons.
MeshRef StopwatchMesh()
{
    static const MeshRef mesh = [] {
        Model watch;
        watch.RoundedBox({1.3f, 0.7f, 0.9f}, 0.15f, kRare).At(0, 0.35f, 0).ShadeFoot();
        watch.Box({1.45f, 0.12f, 1.05f}, kCard).At(0, 0.76f, 0);
        // With these sizes the post is 0.55 long and centred at 1.035, so it runs from 0.76,
        // inside the plinth's cap, to 1.31, inside the gold case. Both ends stay hidden.
        watch.Cylinder(0.16f, kDialHeight - kDialRadius - 0.7f, kIron, 10)
            .At(0, (kDialHeight - kDialRadius + 0.82f) / 2, 0.05f);
        watch.Cylinder(kDialRadius + 0.12f, 0.3f, kGold, 24).Pitch(90).At(0, kDialHeight, 0.05f);
        watch.Cylinder(kDialRadius, 0.1f, kCard, 24).Pitch(90).At(0, kDialHeight, -0.08f);
        // Twelve ticks, the quarters longer.
        for (int i = 0; i < 12; ++i) {
            // Every third tick is a quarter. The radius below depends on the length so that the
            // outer ends line up at 0.77: a long tick is centred at 0.67, a short one at 0.72.
            const float length = i % 3 ? 0.1f : 0.2f;
            const float angle = Radians(30.0f * float(i));
            const float r = kDialRadius - 0.08f - length / 2;
            // Angles run clockwise from the top, hence sine for x, cosine for y and a negative
            // roll. Tick 3 sits at 90 degrees, on the +x side, and lies level, pointing to the
            // centre.
            watch.Box({0.05f, length, 0.03f}, kInk)
                .Roll(-30.0f * float(i))
                .At(r * std::sin(angle), kDialHeight + r * std::cos(angle), -0.14f);
        }
        watch.Cylinder(0.07f, 0.05f, kInk, 10).Pitch(90).At(0, kDialHeight, -0.16f);
        // The crown and its two buttons.
        watch.Cylinder(0.16f, 0.22f, kGold, 12).At(0, kDialHeight + kDialRadius + 0.2f, 0.05f);
        watch.Cylinder(0.2f, 0.1f, kGold, 12).At(0, kDialHeight + kDialRadius + 0.36f, 0.05f);
        for (const float side : {-1.0f, 1.0f})
            watch.Cylinder(0.09f, 0.2f, kDanger, 10).Roll(side * 40).At(side * 0.68f, kDialHeight + 0.7f, 0.05f);
        // A lightning stripe along the plinth.
        watch.Box({1.0f, 0.12f, 0.05f}, kGold).Roll(12).At(0, 0.4f, -0.46f);
        return MakeMesh(watch.Build());
    }();
    return mesh;
}

MeshRef HandMesh()
{
    static const MeshRef mesh = [] {
        Model hand;
        // The origin is the pivot, not the middle of the hand. It is 0.68 long and centred at
        // 0.272, so it reaches 0.612 up and leaves a tail of 0.068 below the hub.
        hand.Box({0.07f, kDialRadius * 0.8f, 0.03f}, kDanger).At(0, kDialRadius * 0.32f, 0);
        return MakeMesh(hand.Build());
    }();
    return mesh;
}

/// Keeps the hand going round.
class Ticking final : public Component {
    void OnStart() override
    {
        // A full turn ends in the pose it began with, so it has to be added as a turn rather than
        // aimed at as a target angle. Linear easing keeps the speed even where one round joins the
        // next. The negative angle turns the hand clockwise for someone in front.
        Tweens::LocalRotate(&GetTransform(), {0, 0, -360}, kHandTurn, Turn::Additive)
            .SetEase(Ease::Linear)
            .SetLoops(kForever);
    }
};

/// `taskspeed at 0 1`: a giant stopwatch where the stations can be made to work faster for a while.
void BuildTaskSpeedStand(const FeatureSite& site)
{
    Object& root = site.object;
    Object& watch = root.AddChild("Stopwatch");
    watch.Add<MeshRenderer>(StopwatchMesh());
    watch.Add<BoxCollider>(Vec3(1.5f, 3, 1.1f)).m_center = {0, 1.5f, 0};
    // Placed at the dial's centre, which the hand turns about, and at z -0.16, just in front of
    // the ticks at -0.14.
    Object& hand = watch.AddChild("Hand", {0, kDialHeight, -0.16f});
    hand.Add<MeshRenderer>(HandMesh());
    hand.Add<Ticking>();

    PlayerTrigger& zone = AddOfferZone(root, "TaskSpeedZone", kZoneSpot, kZoneSize, "task_speed");
    auto& point = zone.GetObject().Add<TaskSpeedInteractBehaviour>();
    point.m_interactPlayerTrigger = zone;
    LinkOffer(point, "task_speed", site.tile);
}

std::optional<MapIcon> TaskSpeedIcon(const MapLine&)
{
    return MapIcon{.name = "Task speed", .icon = IconNamed("task_speed"), .outlineColor = Palette::kRare};
}

const Feature kTaskSpeedStand("taskspeed", BuildTaskSpeedStand, TaskSpeedIcon);

}  // namespace
}  // namespace Quillo::Content
