#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/screens/interact_contents.h"
#include "content/stands/stand_kit.h"
#include "content/worlds/feature.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/interactions/coffee_interaction.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/config/icon.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kCoffee = Color::Hex(0x7A4A2E);
constexpr Color kCrema = Color::Hex(0xE8B77A);
constexpr Color kCupWhite = Color::Hex(0xFFFDF7);
constexpr Color kCupSleeve = Color::Hex(0xD98A3D);

constexpr Vec3 kCartSize{2.5f, 1.05f, 1.1f};
constexpr Vec3 kBaristaSpot{-0.05f, 0.15f, 0.9f};  ///< On the step inside the cart.
constexpr Vec3 kZoneSpot{0, 0, -1.55f};
constexpr Vec2 kZoneSize{2.4f, 1.8f};

/// A takeaway cup, `height` tall: a tapered body with a sleeve and a domed lid.
void AddCup(Model& model, float height, Vec3 at)
{
    const float r = height * 0.36f;
    model
        .Lathe({{r * 0.72f, 0},
                {r, height * 0.86f},
                {r * 1.08f, height * 0.88f},
                {r * 1.08f, height * 0.92f},
                {r * 0.7f, height},
                {0, height}},
               kCupWhite, 14)
        .At(at);
    model.Lathe({{r * 0.8f, height * 0.3f}, {r * 0.94f, height * 0.66f}, {0, height * 0.66f}}, kCupSleeve, 14)
        .Scale(1.04f, 1, 1.04f)
        .At(at);
}

/// A coffee cart: a wooden body on wheels, a striped awning, an espresso machine and cups on the counter, and a
/// giant cup on the roof.
MeshRef CartMesh()
{
    static const MeshRef mesh = [] {
        Model cart;
        const float halfWidth = kCartSize.x / 2;
        cart.RoundedBox(kCartSize, 0.18f, kCoffee).At(0, kCartSize.y / 2 + 0.22f, 0).ShadeFoot();
        cart.Box({kCartSize.x - 0.35f, 0.5f, 0.06f}, kCrema).At(0, 0.74f, -kCartSize.z / 2 - 0.01f);
        cart.Box({kCartSize.x + 0.2f, 0.1f, kCartSize.z + 0.25f}, kCard).At(0, kCartSize.y + 0.27f, -0.05f);
        // Wheels, a handle and a kickstand.
        for (const float x : {-halfWidth + 0.45f, halfWidth - 0.45f}) {
            cart.Cylinder(0.3f, 0.14f, kRubber, 14).Roll(90).At(x, 0.3f, -kCartSize.z / 2 - 0.05f);
            cart.Cylinder(0.13f, 0.16f, kSteel, 10).Roll(90).At(x, 0.3f, -kCartSize.z / 2 - 0.07f);
        }
        cart.Rod({halfWidth, 0.8f, 0.3f}, {halfWidth + 0.45f, 0.95f, 0.3f}, 0.05f, kSteel);
        cart.Rod({halfWidth, 0.8f, -0.3f}, {halfWidth + 0.45f, 0.95f, -0.3f}, 0.05f, kSteel);
        cart.Rod({halfWidth + 0.45f, 0.95f, -0.35f}, {halfWidth + 0.45f, 0.95f, 0.35f}, 0.06f, kRubber);
        // The espresso machine, with its spouts and a gauge.
        constexpr float kTop = kCartSize.y + 0.32f;
        constexpr float kMachineX = -0.82f;
        cart.RoundedBox({0.62f, 0.55f, 0.45f}, 0.08f, kSteel).At(kMachineX, kTop + 0.27f, 0.15f);
        cart.Box({0.54f, 0.08f, 0.4f}, kDanger).At(kMachineX, kTop + 0.58f, 0.15f);
        cart.Cylinder(0.05f, 0.12f, kIron, 8).At(kMachineX - 0.13f, kTop + 0.1f, -0.1f).Repeat(2, {0.26f, 0, 0});
        cart.Cylinder(0.09f, 0.03f, kCard, 12).Pitch(-90).At(kMachineX, kTop + 0.4f, -0.08f);
        // Cups on the counter, small to large.
        AddCup(cart, 0.28f, {0.5f, kTop, -0.25f});
        AddCup(cart, 0.36f, {0.78f, kTop, -0.2f});
        AddCup(cart, 0.44f, {1.06f, kTop, -0.15f});
        // Posts and a striped awning.
        constexpr float kPostHeight = 2.8f;
        for (const float x : {-halfWidth + 0.1f, halfWidth - 0.1f})
            cart.Cylinder(0.06f, kPostHeight - kTop, kDarkWood, 8).At(x, (kPostHeight + kTop) / 2, 0.4f);
        constexpr int kStripes = 6;
        const float stripe = (kCartSize.x + 0.5f) / kStripes;
        for (int i = 0; i < kStripes; ++i)
            cart.Wedge({stripe, 0.36f, kCartSize.z + 0.9f}, i % 2 ? kCard : kDanger)
                .Pitch(180)
                .At(-halfWidth - 0.25f + stripe * (i + 0.5f), kPostHeight + 0.16f, 0.05f);
        cart.Cylinder(0.12f, stripe * 0.9f, kDanger, 8)
            .Roll(90)
            .At(-halfWidth - 0.25f + stripe * 0.5f, kPostHeight - 0.03f, -kCartSize.z / 2 - 0.4f)
            .Repeat(kStripes, {stripe, 0, 0});
        // The giant cup on the roof, with a wisp of steam.
        constexpr float kRoof = kPostHeight + 0.34f;
        AddCup(cart, 1.15f, {0, kRoof, 0.1f});
        cart.Sphere(0.16f, kCard, 8).At(0.05f, kRoof + 1.35f, 0.1f);
        cart.Sphere(0.12f, kCard, 8).At(-0.1f, kRoof + 1.58f, 0.1f);
        cart.Sphere(0.08f, kCard, 8).At(0.04f, kRoof + 1.76f, 0.1f);
        // A coffee bean on the sleeve's face.
        cart.Ellipsoid({0.16f, 0.22f, 0.06f}, kCoffee, 10).At(0, kRoof + 0.55f, -0.32f);
        cart.Box({0.03f, 0.3f, 0.04f}, kCrema).At(0, kRoof + 0.55f, -0.37f);
        return MakeMesh(cart.Build());
    }();
    return mesh;
}

const PersonModel& Barista()
{
    static const PersonModel model(Cast::Get().barista);
    return model;
}

/// `coffee at 0 1 yaw 0`: a coffee cart whose cups double the cash for a while.
void BuildCoffeeStand(const FeatureSite& site)
{
    Object& root = site.object;
    Object& cart = root.AddChild("Cart");
    cart.Add<MeshRenderer>(CartMesh());
    cart.Add<BoxCollider>(kCartSize + Vec3(0.9f, 0, 0.2f)).m_center = {0.2f, kCartSize.y / 2 + 0.2f, 0};
    AddPerson(root.AddChild("Barista", kBaristaSpot, {0, 180, 0}), Barista(), "talker");

    PlayerTrigger& zone = AddOfferZone(root, "CoffeeZone", kZoneSpot, kZoneSize, "coffee_small");
    auto& point = zone.GetObject().Add<CoffeeInteractBehaviour>();
    point.m_interactPlayerTrigger = zone;
    point.m_interactUI = CoffeeContent();
    LinkOffer(point, "coffee_small", site.tile);
}

std::optional<MapIcon> CoffeeIcon(const MapLine&)
{
    return MapIcon{.name = "Coffee", .icon = IconNamed("coffee_small"), .outlineColor = Palette::kDarkWood};
}

const Feature kCoffeeStand("coffee", BuildCoffeeStand, CoffeeIcon);

}  // namespace
}  // namespace Quillo::Content
