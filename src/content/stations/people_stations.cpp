/*
 * Builds the stations for hold-ups, punches, crowds, hot-dog sellers, hotel trolleys, people held
 * by the collar and café tables. In each builder AddStation makes the station from the order and a
 * layout, and Animate then adds the task animation, which must exist before its fields can take
 * victims, props and loot. The fixed furniture is modelled once and its mesh shared by later
 * stations of the kind. The worker stands at -z, so fronts, loot and most victims are turned that
 * way.
 */
#include "content/kit/palette.h"
#include "content/stations/stations.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/characters/pedestrians/task_wander.h"
#include "game/world/tasks/task_animations.h"

// The stations where people are robbed, and the two where things are simply taken.

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr float kFacingWorker = 180;  ///< A person faces +z; the worker stands at -z.
constexpr float kStrollSpeed = 1.1f;  ///< Units a second.
constexpr float kStrollReach = 3;     ///< Units from where he stands.
constexpr Color kCounterTop = Color::Hex(0xFFF8EC);
constexpr Color kCounterFront = Color::Hex(0x3AA0FF);
constexpr Color kCartRed = Color::Hex(0xFF4D5A);
constexpr Color kCartWhite = Color::Hex(0xFFF8EC);
constexpr Color kParasol = Color::Hex(0xFFC933);
constexpr Color kSausage = Color::Hex(0xDB4530);
constexpr Color kBun = Color::Hex(0xF5AE4E);
constexpr Color kBrass = Color::Hex(0xFFB020);
constexpr Color kVelvet = Color::Hex(0xA81F44);
// LuggageTrolley takes these by index, 0 to 2, so the list must keep at least three colours.
constexpr std::array kSuitcases{Color::Hex(0x3AA0FF), Color::Hex(0xA85CFF), Color::Hex(0x47D15B)};

// The shop counter of a hold-up.

Model ShopCounter()
{
    Model counter;
    counter.Box({2.1f, 0.95f, 0.7f}, kCounterFront, 0.06f).On(0, 0, 0).ShadeFoot(0.2f);
    // The slab runs from 0.95 to 1.03, the height on which the till, the phone stand and the
    // beacon's post rest. A change here has to be carried over to them and to the loot in
    // BuildHoldUp.
    counter.Box({2.2f, 0.08f, 0.8f}, kCounterTop, 0.03f).On(0, 0.95f, 0);
    counter.Block({2.0f, 0.08f, 0.02f}, kGold).At(0, 0.6f, -0.36f);
    // The till, with its drawer out, and a stand of phones.
    counter.Box({0.5f, 0.3f, 0.4f}, kIron, 0.05f).On(0.55f, 1.03f, 0.05f);
    counter.Wedge({0.44f, 0.12f, 0.24f}, kInk).At(0.55f, 1.38f, -0.05f);
    counter.Panel({0.3f, 0.08f}, kCash).Pitch(-30).At(0.55f, 1.42f, -0.14f).Glow(0.8f);
    // The drawer juts out towards the worker, from z -0.13 to -0.43, and the cash on it starts at
    // its top, 1.11.
    counter.Box({0.4f, 0.08f, 0.3f}, kSteel, 0.02f).At(0.55f, 1.07f, -0.28f);
    counter.Box({0.36f, 0.02f, 0.2f}, kCash).At(0.55f, 1.12f, -0.28f);
    counter.Box({0.6f, 0.5f, 0.12f}, kInk, 0.03f).On(-0.55f, 1.03f, 0.2f);
    // The alarm's beacon on its post.
    counter.Rod({-1.0f, 1.03f, 0.25f}, {-1.0f, 1.6f, 0.25f}, 0.03f, kSteel);
    counter.Dome({0.12f, 0.14f, 0.12f}, kDanger).At(-1.0f, 1.6f, 0.25f).Glow(0.8f);
    return counter;
}

// The hot-dog cart.

Model HotDogCart()
{
    Model cart;
    cart.Box({1.6f, 0.7f, 0.85f}, kCartRed, 0.06f).On(0, 0.3f, 0).ShadeFoot(0.15f);
    cart.Box({1.62f, 0.14f, 0.87f}, kCartWhite, 0.03f).On(0, 0.55f, 0);
    cart.Box({1.7f, 0.08f, 0.95f}, kSteel, 0.03f).On(0, 1.0f, 0);
    // Sausages on the grill, buns in their box.
    cart.Box({0.7f, 0.06f, 0.5f}, kIron).On(-0.35f, 1.08f, 0);
    // Four sausages 0.11 apart would start at z 0. The move puts them at -0.16, -0.05, 0.06 and
    // 0.17, about the middle of the grill.
    cart.Capsule({-0.6f, 1.18f, 0}, {-0.1f, 1.18f, 0}, 0.05f, kSausage).Repeat(4, {0, 0, 0.11f}).Move({0, 0, -0.16f});
    cart.Box({0.6f, 0.16f, 0.5f}, kCartWhite, 0.03f).On(0.45f, 1.08f, 0);
    cart.Capsule({0.25f, 1.28f, -0.1f}, {0.65f, 1.28f, -0.1f}, 0.07f, kBun).Repeat(2, {0, 0, 0.2f});
    cart.Cylinder(0.06f, 0.26f, kDanger, 8).At(0.75f, 1.21f, -0.3f);
    cart.Cylinder(0.06f, 0.26f, kGold, 8).At(0.75f, 1.21f, -0.15f);
    // Wheels on the sides, a handle at the back and a leg in front.
    cart.Cylinder(0.32f, 0.12f, kRubber, 14, kNoBevel).Roll(90).At(0.86f, 0.32f, 0.1f).MirrorX();
    // The wheel's outer face is at x 0.92, so the hubcap at 0.93 stays just clear of it.
    cart.Disc(0.15f, kSteel, 8).Roll(-90).At(0.93f, 0.32f, 0.1f).MirrorX();
    cart.Rod({-0.8f, 0.95f, 0.42f}, {-0.8f, 0.95f, 0.75f}, 0.03f, kSteel).MirrorX();
    cart.Rod({-0.8f, 0.95f, 0.75f}, {0.8f, 0.95f, 0.75f}, 0.035f, kRubber);
    cart.Rod({0, 0.3f, -0.3f}, {0, 0, -0.3f}, 0.04f, kSteel);
    // The parasol, striped.
    cart.Rod({-0.6f, 1.05f, 0.3f}, {-0.6f, 2.35f, 0.3f}, 0.03f, kCartWhite);
    cart.Cone(1.0f, 0.05f, 0.45f, kParasol, 12).At(-0.6f, 2.3f, 0.3f).PaintFaces([](Vec3 at) {
        // Turns a face's direction from the pole into one of twelve sectors and paints by odd and
        // even. Points are in the cart's space, so 0.6 and 0.3 undo the placing above and must
        // change with it. Adding 4 keeps the angle positive, as atan2 goes down to -3.14 and a
        // negative sector would upset the count. At angle 0 the sum is 4 * 12 / 6.2832 = 7.64,
        // sector 7, yellow; 30 degrees on it is sector 8, white. Twelve is even, so the stripes
        // also alternate where the circle closes.
        return int(std::floor((std::atan2(at.z - 0.3f, at.x + 0.6f) + 4) * 12 / 6.2832f)) % 2 ? kParasol : kCartWhite;
    });
    cart.Sphere(0.06f, kCartRed, 6).At(-0.6f, 2.78f, 0.3f);
    return cart;
}

// The bellhop's trolley.

Model LuggageTrolley()
{
    Model trolley;
    trolley.Box({1.5f, 0.1f, 0.8f}, kVelvet, 0.03f).On(0, 0.16f, 0);
    trolley.Box({1.56f, 0.06f, 0.86f}, kBrass, 0.02f).On(0, 0.12f, 0);
    for (const float x : {-0.62f, 0.62f})
        trolley.Cylinder(0.08f, 0.06f, kRubber, 8, kNoBevel).Roll(90).At(x, 0.08f, 0.3f).MirrorZ();
    // Two posts and the arch between them.
    trolley.Rod({-0.72f, 0.2f, 0}, {-0.72f, 1.6f, 0}, 0.035f, kBrass).MirrorX();
    // The arch begins and ends at 1.6 on x 0.72 either side, exactly on top of the posts. Its end
    // points must follow them.
    trolley.Tube({{-0.72f, 1.6f, 0}, {-0.5f, 1.85f, 0}, {0, 1.95f, 0}, {0.5f, 1.85f, 0}, {0.72f, 1.6f, 0}}, 0.035f,
                 kBrass);
    trolley.Rod({-0.72f, 1.2f, 0}, {0.72f, 1.2f, 0}, 0.025f, kBrass);
    // Suitcases of guests who will miss their jewels.
    trolley.Box({0.6f, 0.42f, 0.7f}, kSuitcases[0], 0.05f).On(-0.35f, 0.26f, 0);
    trolley.Box({0.5f, 0.34f, 0.6f}, kSuitcases[1], 0.05f).On(0.35f, 0.26f, 0);
    // Stacked on the first case, whose top is at 0.26 + 0.42 = 0.68.
    trolley.Box({0.44f, 0.3f, 0.5f}, kSuitcases[2], 0.05f).On(-0.32f, 0.68f, 0).Yaw(8);
    trolley.Box({0.12f, 0.04f, 0.04f}, kIron).At(-0.35f, 0.7f, -0.01f);
    // A band 0.02 wider and deeper than the first case, so that it shows all round it.
    trolley.Box({0.62f, 0.06f, 0.72f}, kGold, 0.02f).On(-0.35f, 0.46f, 0).Scale(1, 0.5f, 1);
    return trolley;
}

// The café table.

Model CafeTable()
{
    Model table;
    table.Cylinder(0.3f, 0.05f, kIron, 12).On(0, 0, 0);
    table.Rod({0, 0.05f, 0}, {0, 0.76f, 0}, 0.05f, kIron);
    table.Cylinder(0.5f, 0.06f, kCard, 16).On(0, 0.76f, 0);
    // An open laptop with its lit screen, and a cup beside it.
    table.Box({0.46f, 0.03f, 0.32f}, kSteel, 0.01f).On(0, 0.82f, -0.05f);
    table.Box({0.46f, 0.3f, 0.02f}, kSteel, 0.01f).Pitch(-12).On(0, 0.83f, 0.12f);
    // Pitched by the same -12 degrees as the lid, to stay parallel to it.
    table.Panel({0.4f, 0.24f}, kGlass).Pitch(-12).At(0, 1.0f, 0.1f).Glow(0.9f);
    table.Cylinder(0.05f, 0.1f, kCard, 10).On(0.33f, 0.82f, -0.12f);
    table.Cylinder(0.04f, 0.01f, kDarkWood, 10).On(0.33f, 0.92f, -0.12f);
    // The chair its owner left.
    table.Box({0.42f, 0.06f, 0.42f}, kWood, 0.02f).On(0.1f, 0.45f, 0.75f);
    table.Box({0.42f, 0.5f, 0.05f}, kWood, 0.02f).On(0.1f, 0.5f, 0.95f);
    // Mirroring is about x 0, so the legs are made as a pair there and moved under the chair
    // afterwards: -0.08 and 0.08 become 0.02 and 0.18. Moving first would throw the second leg to
    // the far side.
    table.Rod({-0.08f, 0, 0.58f}, {-0.08f, 0.45f, 0.58f}, 0.025f, kIron).MirrorX().Move({0.1f, 0, 0});
    table.Rod({-0.08f, 0, 0.92f}, {-0.08f, 0.45f, 0.92f}, 0.025f, kIron).MirrorX().Move({0.1f, 0, 0});
    return table;
}

// Used for a single person: as it is by BuildPunch, and as the base that BuildCrowd widens.
constexpr StationLayout kPersonLayout{
    .standDistance = 1.05f, .placeSize = {1.5f, 1.3f}, .targetHeight = 1.1f, .solidSize = {0.6f, 1.8f, 0.5f}};

// Adds a victim with loot in his right hand and appends that loot to the caller's list. The prop
// is a child of the hand and so follows the animation. A model without a "RightHand" still gives a
// victim, but adds nothing to steal.
Animator& AddBeneficiary(Object& parent, int cast, Vec3 at, float yaw, std::string_view controller, Currency::Type loot,
                         std::vector<Handle<Object>>& stealable)
{
    Animator& victim = AddVictim(parent, "Victim", cast, at, yaw, controller);
    if (Object* hand = victim.GetObject().FindDescendant("RightHand"))
        stealable.emplace_back(AddLootProp(*hand, loot, {0, 0, 0.08f}, 0.5f));
    return victim;
}

/// He and his station walk about together while nobody robs him.
void AddStroll(Object& root, TaskBehaviour& station, Animator& victim)
{
    // Carried along, the station is no fixed obstacle of the navigation mesh.
    root.Add<Body>().SetKinematic(true);
    auto& agent = root.Add<NavAgent>();
    // The agent starts switched off and is handed to the wanderer, along with the station and the
    // victim's animator. It sits on the root, so the whole station moves, trigger places and all.
    agent.SetEnabled(false);
    agent.m_speed = kStrollSpeed;
    auto& wanderer = root.Add<TaskWander>();
    wanderer.m_navMeshAgent = agent;
    wanderer.m_speed = kStrollSpeed;
    wanderer.wanderDistance = kStrollReach;
    wanderer.m_animator = victim;
    wanderer.m_instantStartMoving = true;
    wanderer.m_taskBehaviour = station;
}

}  // namespace

TaskBehaviour& BuildHoldUp(Object& root, const StationOrder& order)
{
    // The counter is modelled on the first call; later hold-ups skip the work and reuse the mesh.
    static const MeshRef mesh = Once(ShopCounter());
    TaskBehaviour& station = AddStation(
        root, order,
        {.standDistance = 1.25f, .placeSize = {1.7f, 1.2f}, .targetHeight = 1.1f, .solidSize = {2.2f, 1.1f, 0.8f}});
    Object& counter = AddMesh(root, "Counter", mesh);
    auto& animation = Animate<HoldUpTaskAnimation>(root, station, &counter);
    RobbedCrowd& crowd = animation.m_crowd;
    // Behind the counter, which ends at z 0.4, and facing the worker across it.
    crowd.m_crowdAnimators.emplace_back(AddVictim(root, "Clerk", 1, {0.1f, 0, 0.85f}, kFacingWorker));
    // Off the counter's right end; yaw 235 turns the customer to the left and forward, towards the
    // worker.
    crowd.m_crowdAnimators.emplace_back(AddVictim(root, "Customer", 4, {1.55f, 0, -0.5f}, 235));
    // Three pieces in a row in front of the phone stand, which is centred at x -0.55. They are
    // children of the counter and move with it.
    for (const float x : {-0.75f, -0.55f, -0.35f})
        crowd.m_objectsToSteal.emplace_back(AddLootProp(counter, order.currency, {x, 1.08f, -0.15f}, 0.6f));
    return station;
}

TaskBehaviour& BuildPunch(Object& root, const StationOrder& order)
{
    TaskBehaviour& station = AddStation(root, order, kPersonLayout);
    Object& scene = root.AddChild("Scene");
    auto& animation = Animate<PunchPersonTaskAnimation>(root, station, &scene);
    RobbedCrowd& crowd = animation.m_crowd;
    // One call fills both of the crowd's lists: the returned animator goes into this one, and the
    // loot is appended to m_objectsToSteal on the way.
    crowd.m_crowdAnimators.emplace_back(
        AddBeneficiary(scene, 0, {}, kFacingWorker, "shaken_victim", order.currency, crowd.m_objectsToSteal));
    return station;
}

TaskBehaviour& BuildCrowd(Object& root, const StationOrder& order)
{
    // A copy of the single person's layout with more room. The solid box is set back to reach from
    // z -0.25 to 0.95, round the huddle, and the worker stands further off at 1.4.
    StationLayout layout = kPersonLayout;
    layout.standDistance = 1.4f;
    layout.solidSize = {1.8f, 1.8f, 1.2f};
    layout.solidCenter = {0, 0, 0.35f};
    TaskBehaviour& station = AddStation(root, order, layout);
    Object& scene = root.AddChild("Scene");
    auto& animation = Animate<RobCrowdTaskAnimation>(root, station, &scene);
    animation.m_shootUp = false;
    RobbedCrowd& crowd = animation.m_crowd;
    constexpr std::array<Vec3, 3> kHuddle{Vec3(-0.6f, 0, 0), Vec3(0.6f, 0, 0.1f), Vec3(0, 0, 0.65f)};
    // Takes cast numbers 2, 3 and 4 and turns them to 205, 180 and 155 degrees, so that they don't
    // stand in step. A fourth place would ask for cast number 5 and a yaw of 130.
    for (size_t i = 0; i < kHuddle.size(); ++i) {
        crowd.m_crowdAnimators.emplace_back(AddBeneficiary(scene, int(i) + 2, kHuddle[i],
                                                           kFacingWorker + 25 * (1.0f - float(i)), "cowering_victim",
                                                           order.currency, crowd.m_objectsToSteal));
    }
    return station;
}

TaskBehaviour& BuildHotDog(Object& root, const StationOrder& order)
{
    static const MeshRef mesh = Once(HotDogCart());
    TaskBehaviour& station = AddStation(
        root, order,
        {.standDistance = 1.2f, .placeSize = {1.7f, 1.2f}, .targetHeight = 1.2f, .solidSize = {1.8f, 1.2f, 1.0f}});
    // Two levels, so that the animation can move the "Bop" parent and the cart within it
    // separately. The seller is added to the root and is not carried along by either.
    Object& bop = root.AddChild("Bop");
    Object& cart = AddMesh(bop, "Cart", mesh);
    auto& animation = Animate<RobHotDogSellerTaskAnimation>(root, station, &bop);
    animation.m_standTFM = cart;
    animation.m_sellerAnimator = AddVictim(root, "Seller", 5, {0.2f, 0, 0.95f}, kFacingWorker);
    return station;
}

TaskBehaviour& BuildHotel(Object& root, const StationOrder& order)
{
    static const MeshRef mesh = Once(LuggageTrolley());
    TaskBehaviour& station = AddStation(
        root, order,
        {.standDistance = 1.1f, .placeSize = {1.6f, 1.2f}, .targetHeight = 0.9f, .solidSize = {1.6f, 1.9f, 0.9f}});
    Object& trolley = AddMesh(root, "Trolley", mesh);
    auto& animation = Animate<RobHotelTaskAnimation>(root, station, &trolley);
    // Heights follow the suitcases. The first two pieces lie at 0.64 over the right-hand case,
    // whose top is at 0.60, and the third at 1.0 over the upper left one, whose top is at 0.98.
    for (const Vec3& at : {Vec3(0.3f, 0.64f, -0.1f), Vec3(0.42f, 0.64f, 0.12f), Vec3(-0.3f, 1.0f, 0)})
        animation.m_objectsToSteal.emplace_back(AddLootProp(trolley, order.currency, at, 0.7f));
    return station;
}

TaskBehaviour& BuildCollar(Object& root, const StationOrder& order)
{
    TaskBehaviour& station = AddStation(root, order,
                                        {.standDistance = 0.8f,
                                         .placeSize = {1.5f, 1.2f},
                                         .targetHeight = 1.1f,
                                         .solidSize = {0.6f, 1.8f, 0.5f},
                                         .solidCenter = {0, 0, 0.1f}});
    Object& scene = root.AddChild("Scene");
    auto& animation = Animate<ShakePeopleTaskAnimation>(root, station, &scene);
    // A stroller walks ahead of his station, and is grabbed by the collar from behind.
    Animator& victim = AddBeneficiary(scene, 3, {0, 0, 0.1f}, order.strolls ? 0 : kFacingWorker,
                                      order.strolls ? "strolling_victim" : "shaken_victim", order.currency,
                                      animation.m_objectsToSteal);
    // The root does the walking, so the victim, the grips and the station stay together. He was
    // given yaw 0 above, along +z, and so has his back to the worker.
    if (order.strolls)
        AddStroll(root, station, victim);
    animation.m_robbedAnimator = victim;
    // His collar, where the worker's fists close.
    Object& chest = victim.GetObject().FindDescendant("Spine") ? *victim.GetObject().FindDescendant("Spine") : scene;
    // The grips hang on the chest bone, so they follow the body as it is shaken. Without a "Spine"
    // they hang on the scene, and the animation still gets two valid targets.
    animation.m_leftHandIKTarget = chest.AddChild("LeftGrip");
    animation.m_rightHandIKTarget = chest.AddChild("RightGrip");
    // Set in world space from a point in the root's space, because the bone's own axes and offset
    // would make a local position hard to state. The fists end up 0.28 apart at a height of 1.22,
    // on the worker's side of the victim. This must come after AddChild, which gives the grip its
    // parent.
    animation.m_leftHandIKTarget->SetPosition(root.PointToWorld({-0.14f, 1.22f, -0.08f}));
    animation.m_rightHandIKTarget->SetPosition(root.PointToWorld({0.14f, 1.22f, -0.08f}));
    return station;
}

TaskBehaviour& BuildSteal(Object& root, const StationOrder& order)
{
    static const MeshRef mesh = Once(CafeTable());
    TaskBehaviour& station = AddStation(root, order,
                                        {.standDistance = 1.0f,
                                         .placeSize = {1.5f, 1.2f},
                                         .targetHeight = 0.95f,
                                         .solidSize = {1.0f, 1.0f, 1.0f},
                                         .solidCenter = {0, 0, 0.3f}});
    Object& table = AddMesh(root, "Table", mesh);
    // Nobody is robbed here, so the animation gets the table and no lists of victims or loot to
    // fill.
    Animate<StealThingsTaskAnimation>(root, station, &table);
    return station;
}

}  // namespace Quillo::Content
