/*
 * Builds the objects that `pickup` map lines place: a key or a coin that the player can collect.
 * BuildPickup picks the component and the mesh, and Furnish gives both kinds the same trigger,
 * spinning model and particles. The meshes are made for the first pickup and shared by later ones.
 */
#include "content/effects/stock_effects.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/worlds/feature.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/world/pickups/collectible.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

MeshRef KeyMesh()
{
    Model key;
    key.Torus(0.24f, 0.09f, kGold).Pitch(90).At(0, 0.34f, 0);
    key.Box({0.14f, 0.72f, 0.14f}, kGold).At(0, -0.22f, 0);
    key.Box({0.22f, 0.12f, 0.12f}, kGold).At(0.15f, -0.5f, 0).Repeat(2, {0, 0.2f, 0});
    return MakeMesh(key.Build());
}

MeshRef CoinMesh()
{
    Model coin;
    coin.Cylinder(0.42f, 0.14f, kGold, 14).Pitch(90);
    // Each layer is thicker than the one round it, 0.14, 0.17 and then 0.22, so the inner disc and
    // the bar stand proud of both faces instead of being buried in the coin.
    coin.Cylinder(0.29f, 0.17f, kLegendary, 12, kNoBevel).Pitch(90);
    coin.Box({0.1f, 0.34f, 0.22f}, kLamplight);
    return MakeMesh(coin.Build());
}

class Twirl final : public Component {
    void OnStart() override
    {
        // A whole turn per loop at constant speed hides the seam where one loop ends and the next
        // begins.
        Tweens::LocalRotate(&GetTransform(), {0, 360, 0}, 2.5f, Turn::Additive)
            .SetEase(Ease::Linear)
            .SetLoops(kForever);
    }
};

void Furnish(Collectible& pickup, MeshRef mesh)
{
    Object& root = pickup.GetObject();
    root.SetLayer(Layers::kPlayerTrigger);
    root.Add<SphereCollider>(0.7f, kUp).m_isTrigger = true;

    Object& model = root.AddChild("Model", kUp);
    model.Add<Twirl>();
    pickup.m_renderer = model.Add<MeshRenderer>(std::move(mesh));
    pickup.m_loopPS = AddParticles(root.AddChild("Sparkle", kUp), Effects::Sparkle());
    pickup.m_loopPS->m_playsOnEnable = true;
    pickup.m_collisionPS = AddParticles(root.AddChild("Burst", kUp), Effects::Hit());
}

/// `pickup Key` or `pickup Cash`.
void BuildPickup(const FeatureSite& site)
{
    constexpr std::string_view kKinds[] = {"Key", "Cash"};
    static const MeshRef key = KeyMesh();
    static const MeshRef coin = CoinMesh();
    // The index follows the order of kKinds, so "Key" has to stay first.
    if (site.line.OneOf(0, kKinds) == 0)
        Furnish(site.object.Add<CollectibleKey>(), key);
    else
        Furnish(site.object.Add<CollectibleSoftCurrency>(), coin);
}

const Feature kPickup("pickup", BuildPickup);

}  // namespace
}  // namespace Quillo::Content
