/*
 * Builds the props that stand in the street for an offer: money, with piles round a case that
 * starts hidden, and a bribe. The model functions only describe shapes; the prop builders turn
 * them into meshes held in function statics, so the first prop pays for the modelling and later
 * ones share the result. Both builders put the offer's behaviour on the root and hand it the
 * trigger that the player walks into. The root is scaled, so sizes and places below it are given
 * before that scale.
 */
#include "content/effects/stock_effects.h"
#include "content/items/loot_models.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/offers/offers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/offers/offer_ad_behaviour.h"
#include "game/characters/player/player_trigger.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kLeather = Color::Hex(0x6B3F2A);
constexpr Color kVelvet = Color::Hex(0xB8324F);
// The same radius as the halo's outer ring, so that the ring shows roughly where the offer starts.
constexpr float kTriggerRadius = 1.1f;
constexpr Vec3 kItemPlace{0, 0, 0.15f};
constexpr float kPropScale = 1.15f;  ///< Loud enough to be seen across a street.
constexpr float kReach = 1.25f;      ///< Of the scaled halo, from the centre: the room that a prop needs.

/// A low ring on the ground, so that the offer reads from afar.
Model Halo(Color color)
{
    Model halo;
    halo.Torus(1.1f, 0.08f, color, 28, 6).At(0, 0.06f, 0).Glow(0.5f);
    halo.Torus(0.88f, 0.035f, color, 28, 4).At(0, 0.03f, 0).Glow(0.3f);
    return halo;
}

/// Bundles of notes in neat columns, each a little askew.
Model CashPile(int layers, float twist)
{
    // A fixed table rather than random numbers, so a pile looks the same each time it is built.
    constexpr float kJitter[] = {0, 9, -6, 4, -10, 7};
    Model pile;
    for (int layer = 0; layer < layers; ++layer) {
        // The remainder starts the table again after six layers. With a twist of 10, the first
        // four layers are turned by 10, 19, 4 and 14 degrees.
        const float yaw = twist + kJitter[layer % std::size(kJitter)];
        pile.Add(Loot::Cash()).Yaw(yaw).At(0, 0.055f + float(layer) * 0.11f, 0);
        // The second column stops two layers short of the first and turns the other way: four
        // layers have two beside them, and a pile of one or two layers has none.
        if (layer < layers - 2)
            pile.Add(Loot::Cash()).Yaw(-yaw).At(0.05f, 0.055f + float(layer) * 0.11f, 0.32f);
    }
    return pile;
}

/// An open case full of notes, its lid thrown back.
Model CashCase()
{
    constexpr Vec3 kBody{1.05f, 0.34f, 0.66f};
    Model item;
    // Stands on the ground from 0 to 0.34, so kBody.y is the height of the opening from which the
    // rim and the notes are placed.
    item.RoundedBox(kBody, 0.08f, kLeather).On(0, 0, 0).ShadeFoot(0.25f, 0.3f);
    item.Block({kBody.x + 0.03f, 0.06f, kBody.z + 0.03f}, kGold).At(0, kBody.y - 0.03f, 0).Glow(0.2f);
    item.Box({0.12f, 0.09f, 0.05f}, kGold, 0.02f).At(0.3f, 0.22f, -kBody.z / 2 - 0.02f).MirrorX().Glow(0.3f);
    // The notes, packed in rows.
    item.Block({kBody.x - 0.1f, 0.04f, kBody.z - 0.1f}, kCash.Shaded(0.7f)).At(0, kBody.y - 0.02f, 0);
    // One bundle repeated three times across and twice in depth: six in all, at x -0.27, 0 and
    // 0.27 and z -0.14 and 0.14, centred in the case.
    item.Add(Loot::Cash())
        .Scale(0.9f)
        .At(-0.27f, kBody.y + 0.02f, -0.14f)
        .Repeat(3, {0.27f, 0, 0})
        .Repeat(2, {0, 0, 0.28f});
    item.Add(Loot::Cash()).Scale(0.9f).Yaw(12).At(0.1f, kBody.y + 0.12f, 0.02f);
    // The lid, open and leaning back, lined with velvet.
    Model lid;
    // The lid is modelled flat round its own origin and added as one piece, so that its lining,
    // trim and handle tilt together.
    lid.RoundedBox({kBody.x, 0.1f, kBody.z}, 0.08f, kLeather);
    lid.Block({kBody.x - 0.12f, 0.02f, kBody.z - 0.12f}, kVelvet).At(0, -0.05f, 0);
    lid.Block({kBody.x + 0.03f, 0.05f, 0.05f}, kGold).At(0, 0, -kBody.z / 2).Glow(0.2f);
    lid.Capsule({-0.18f, 0.09f, 0}, {0.18f, 0.09f, 0}, 0.035f, kInk, 6).At(0, 0, 0.1f);
    item.Add(lid).At(0, 0, -kBody.z / 2).Pitch(-100).Move({0, kBody.y + 0.02f, kBody.z / 2 + 0.03f});
    // Larger than life, to stand out from the piles.
    item.Whole().Scale(1.35f);
    return item;
}

/// A fat envelope of notes under a cop's cap: what it takes to walk free.
Model BribeKit()
{
    Model kit;
    kit.Box({0.8f, 0.22f, 0.5f}, kCard, 0.03f).On(0, 0, 0).ShadeFoot(0.2f, 0.25f);
    kit.Add(Loot::Cash()).Scale(1.2f).Yaw(8).At(0.05f, 0.2f, 0.08f);
    kit.Add(Loot::Cash()).Scale(1.2f).Yaw(-14).At(-0.08f, 0.28f, -0.04f);
    kit.Wedge({0.8f, 0.06f, 0.2f}, kCardShade).At(0, 0.25f, 0.24f).Pitch(180);
    // The cap has its own model for the same reason as the case's lid: a single turn and shift
    // then moves the crown, band, peak and badge as one.
    Model cap;
    cap.Cylinder(0.27f, 0.2f, kPolice, 14).Taper(1.15f, 1.15f).On(0, 0, 0);
    cap.Cylinder(0.31f, 0.05f, kPolice.Shaded(0.7f), 14).At(0, 0.21f, 0);
    cap.Cylinder(0.275f, 0.06f, kWhite, 14, kNoBevel).At(0, 0.09f, 0);
    cap.Dome({0.24f, 0.05f, 0.16f}, kInk, 12).At(0, 0.02f, -0.22f);
    cap.Cylinder(0.075f, 0.02f, kGold, 8, kNoBevel).Pitch(80).At(0, 0.12f, -0.27f).Glow(0.3f);
    kit.Add(cap).Yaw(25).At(0.42f, 0, -0.3f);
    return kit;
}

void AddMesh(Object& object, const MeshRef& mesh) { object.Add<MeshRenderer>(mesh); }

// Puts the trigger on a child of its own and returns it, so that each builder can pass it to its
// behaviour.
PlayerTrigger& AddTrigger(Object& root)
{
    Object& trigger = root.AddChild("Trigger");
    // A trigger and not a solid collider, so the player can walk into it. Its centre is raised by
    // 0.5 to put most of the sphere above the ground.
    trigger.Add<SphereCollider>(kTriggerRadius, kUp * 0.5f).m_isTrigger = true;
    return trigger.Add<PlayerTrigger>();
}

void BuildMoneyProp(Object& root)
{
    static const MeshRef halo = MakeMesh(Halo(kGold).Build());
    static const MeshRef item = MakeMesh(CashCase().Build());
    static const std::vector<MeshRef> piles = {MakeMesh(CashPile(4, 10).Build()), MakeMesh(CashPile(3, -25).Build()),
                                               MakeMesh(CashPile(5, 40).Build())};
    // The loop below runs over piles and reads this array by the same index, so each new pile
    // needs a place here.
    static const Vec3 pilePlaces[] = {{-0.85f, 0, -0.3f}, {0.85f, 0, -0.4f}, {0.5f, 0, 0.72f}};

    root.SetLocalScale(kPropScale);
    auto& offer = root.Add<OfferAdBehaviour>();
    offer.spawnRadiusNeeded = kReach;
    offer.m_appearInstantly = true;
    offer.m_highestTilePriceMultiplier = 0.5f;

    offer.m_adPlayerTrigger = AddTrigger(root);

    AddMesh(root.AddChild("Halo"), halo);
    for (size_t i = 0; i < piles.size(); ++i) {
        // Adds 0, 50 and 100 degrees to the twist built into each mesh, so that the three piles do
        // not line up.
        Object& pile = root.AddChild(fmt::format("Pile{}", i), pilePlaces[i], {0, float(i) * 50, 0});
        AddMesh(pile, piles[i]);
        offer.m_cashPiles.emplace_back(pile);
    }
    // The half turn brings the clasps, which are modelled on the -z side, round to face +z.
    Object& case_ = root.AddChild("Case", kItemPlace, {0, 180, 0});
    AddMesh(case_, item);
    // The case starts hidden and is handed over as the item to enable, so at first the piles are
    // what is seen.
    case_.SetActive(false);
    offer.m_itemToEnable = case_;
    offer.m_moneyTransform = case_.AddChild("Money", {0, 0.6f, 0});
    // A child of the hidden case, so its sparkle starts when the case is switched on and not when
    // the prop appears.
    AddParticles(case_.AddChild("Sparkle", {0, 0.6f, 0}), Effects::Sparkle()).m_playsOnEnable = true;
}

// Simpler than the money prop: the kit is visible from the start, with no piles and nothing to
// enable later.
void BuildBribeProp(Object& root)
{
    static const MeshRef halo = MakeMesh(Halo(kPolice).Build());
    static const MeshRef kit = MakeMesh(BribeKit().Build());
    root.SetLocalScale(kPropScale);
    auto& bribe = root.Add<BribeAdBehaviour>();
    bribe.spawnRadiusNeeded = kReach;
    bribe.m_adPlayerTrigger = AddTrigger(root);
    AddMesh(root.AddChild("Halo"), halo);
    AddMesh(root.AddChild("Kit", {}, {0, 200, 0}), kit);
}

}  // namespace

Template<AWorldAdBehaviour> MoneyProp() { return {"MoneyProp", BuildMoneyProp}; }

Template<AWorldAdBehaviour> BribeProp() { return {"BribeProp", BuildBribeProp}; }

}  // namespace Quillo::Content
