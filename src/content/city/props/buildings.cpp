// The ordinary buildings, which take their manner from the city. One with a text has a shop on its ground floor.

#include "content/city/facade.h"
#include "content/city/roofs.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr float kGroundFloor = 2.5f;
constexpr float kUpperFloor = 1.7f;
constexpr float kBayWidth = 0.95f;

/// What a building shows the street on its ground floor, unless it has a sign and so a shop there.
enum class Front { Entrance, Stoop, CornerShop };

struct Shell {
    Vec2 footprint;
    int storeys = 1;
    Front front = Front::Entrance;

    float Height() const { return kGroundFloor + kUpperFloor * float(storeys - 1); }
    /// The middle of that storey's windows.
    static float WindowHeight(int storey)
    {
        return storey == 0 ? 1.35f : kGroundFloor + kUpperFloor * (float(storey) - 0.55f);
    }
};

/// The side of a narrow front that holds the door; the other holds the windows.
float DoorSide(const Prop& prop) { return prop.variant % 2 ? 1.0f : -1.0f; }
float BayOffset(float width) { return (width - 0.2f) / 4; }

void AddShopFront(Model& wall, const Prop& prop, float width)
{
    const float side = DoorSide(prop);
    const Vec2 display{width - 1.6f, 1.15f};
    wall.Add(Facade::Door(prop.theme.trim, prop.Accent())).At(side * (width / 2 - 0.68f), 0, 0);
    wall.Block({display + Vec2(0.18f), 0.12f}, prop.theme.trim).At(-side * 0.55f, 1.1f, -0.04f).Without(kForward);
    wall.Add(Facade::Pane(display, prop.variant % 3 == 0)).At(-side * 0.55f, 1.1f, -0.105f);
    for (int i = 0; i < 3; ++i)
        wall.Block({0.26f, 0.2f + 0.08f * float(i % 2), 0.1f}, prop.Accent(i + 1))
            .On(-side * 0.55f + float(i - 1) * 0.38f, 0.53f, -0.13f)
            .Without(kForward)
            .NoBottom();
    wall.Add(Facade::Awning(width - 0.2f, prop.Accent(), 0.45f)).At(0, 2.3f, -0.02f);

    const Vec2 board{std::min(width - 0.5f, 2.8f), 0.74f};
    Model sign = Facade::Signboard(prop.text, board, prop.Accent().Shaded(0.8f), prop.theme.trim);
    if (prop.IsIn(CityStyle::LasVagos))
        sign.Add(Facade::Bulbs(board)).At(0, 0, -0.1f);
    wall.Add(sign).Pitch(14).At(0, 2.7f, -0.24f);
}

void AddEntrance(Model& wall, const Prop& prop, float width)
{
    const Color stone = prop.theme.trim.Shaded(0.88f);
    wall.Add(Facade::Door(prop.theme.trim, prop.Accent())).Scale(0.9f, 0.95f, 1).At(0, 0.24f, 0);
    wall.Block({1.1f, 0.24f, 0.32f}, stone).On(0, 0, -0.16f).NoBottom();
    wall.Block({1.1f, 0.12f, 0.25f}, stone).On(0, 0, -0.44f).NoBottom();
    if (prop.IsIn(CityStyle::Brokelin)) {
        wall.Wedge({0.14f, 0.75f, 0.66f}, prop.Wall().Shaded(0.8f)).On(0.6f, 0, -0.33f).MirrorX();
        wall.Add(Facade::Awning(1.25f, prop.Accent(), 0.4f)).At(0, 2.3f, -0.02f);
    } else {
        wall.Box({1.3f, 0.14f, 0.55f}, prop.Accent(), 0.04f).At(0, 2.2f, -0.25f);
    }
    wall.Add(Facade::Window(prop.theme, prop.Accent(), false)).Scale(0.9f).At(width / 3 + 0.02f, 1.35f, 0).MirrorX();
}

/// A rowhouse's stoop climbs along its front to a door by one of its sides, and its lowest step reaches past that
/// side. Terraces keep their stoops out of the middles of a tile's sides, where people stand to pay.
struct Stoop {
    static constexpr float kRise = 0.6f;
    static constexpr float kDepth = 0.5f;
    static constexpr float kLanding = 0.7f;
    static constexpr float kTread = 0.26f;
    static constexpr int kSteps = 3;
    static constexpr float kDoorInset = 0.42f;  ///< From the door's middle to the side of the house.

    /// Towards the door (1 for +x), then the middle of the door and the two ends of the flight along the front.
    float side;
    float door;
    float top;
    float bottom;

    Stoop(float doorSide, float width)
        : side(doorSide),
          door(side * (width / 2 - kDoorInset)),
          top(door + side * kLanding / 2),
          bottom(top + side * kTread * kSteps)
    {
    }
};

void AddStoop(Model& wall, const Prop& prop, float width)
{
    const Stoop stoop(DoorSide(prop), width);
    const float side = stoop.side;
    const float bay = -DoorSide(prop) * BayOffset(width);
    const Color stone = Lerp(prop.Wall(), prop.theme.trim, 0.4f);

    wall.Add(Facade::Door(prop.theme.trim, prop.Accent())).Scale(0.78f, 0.85f, 1).At(stoop.door, Stoop::kRise, 0);
    wall.Add(Facade::Awning(0.95f, prop.Accent(), 0.36f)).At(stoop.door, 2.3f, -0.02f);
    wall.Block({Stoop::kLanding, Stoop::kRise, Stoop::kDepth}, stone)
        .On(stoop.door, 0, -Stoop::kDepth / 2)
        .NoBottom()
        .ShadeFoot(0.2f, 0.6f);
    for (int step = 1; step <= Stoop::kSteps; ++step)
        wall.Block({Stoop::kTread, Stoop::kRise * float(Stoop::kSteps + 1 - step) / (Stoop::kSteps + 1), Stoop::kDepth},
                   stone.Shaded(0.96f))
            .On(stoop.top + side * Stoop::kTread * (float(step) - 0.5f), 0, -Stoop::kDepth / 2)
            .NoBottom()
            .ShadeFoot(0.2f, 0.6f);

    // The railing runs along the open edge of the landing and down the flight.
    constexpr float kHand = 0.75f;
    const float edge = -Stoop::kDepth + 0.04f;
    const float back = stoop.door - side * Stoop::kLanding / 2 + side * 0.03f;
    wall.Beam({back, Stoop::kRise + kHand, -0.02f}, {back, Stoop::kRise + kHand, edge}, 0.05f, kIron);
    wall.Beam({back, Stoop::kRise + kHand, edge}, {stoop.top, Stoop::kRise + kHand, edge}, 0.05f, kIron);
    wall.Beam({stoop.top, Stoop::kRise + kHand, edge}, {stoop.bottom, 0.95f, edge}, 0.05f, kIron);
    wall.Block({0.04f, kHand, 0.04f}, kIron).On(back, Stoop::kRise, edge).Repeat(2, {stoop.top - back, 0, 0});
    wall.Lathe({{0.07f, 0}, {0.06f, 0.95f}, {0.09f, 1}, {0, 1.08f}}, kIron, 6).At(stoop.bottom, 0, edge);

    wall.Add(Facade::Window(prop.theme, prop.Accent(), Scatter(prop.variant, 99) < 0.3f)).At(bay, 1.5f, 0);
    wall.Panel({0.56f, 0.26f}, prop.theme.trim).At(bay, 0.3f, -0.21f);
    wall.Panel({0.46f, 0.18f}, kIron).At(bay, 0.3f, -0.22f);
}

/// A shop that turns the corner on the side of its door: its window goes on round that side, under a ledge in the
/// awning's colour (an awning seen from its end reads as a striped pole).
Model CornerDisplay(const Prop& prop, const Shell& shell)
{
    const float depth = shell.footprint.y;
    Model side;
    side.Block({depth - 0.5f, 1.35f, 0.12f}, prop.theme.trim).At(0, 1.1f, -0.04f).Without(kForward);
    side.Add(Facade::Pane({depth - 0.7f, 1.15f}, true)).At(0, 1.1f, -0.105f);
    side.Block({depth - 0.3f, 0.14f, 0.3f}, prop.Accent()).At(0, 2.05f, -0.15f).NoBottom();
    for (int storey = 1; storey < shell.storeys; ++storey)
        side.Add(Facade::Window(prop.theme, prop.Accent(), false)).At(0, Shell::WindowHeight(storey), 0);
    return side;
}

/// Where a Brokelin building's fire escape runs: its landings from `firstStorey` up, across one bay.
struct FireEscape {
    int firstStorey;
    float x;
    float width;
};

std::optional<FireEscape> FireEscapeOf(const Prop& prop, const Shell& shell)
{
    if (!prop.IsIn(CityStyle::Brokelin))
        return std::nullopt;
    if (shell.front == Front::Stoop)
        return FireEscape{1, -DoorSide(prop) * BayOffset(shell.footprint.x), 1.1f};
    if (shell.storeys > 2)
        return FireEscape{2, 0, 2};
    return std::nullopt;
}

/// Landings under the windows of one bay from `firstStorey` up, with a ladder from each down to the one below.
void AddFireEscape(Model& wall, const Shell& shell, const FireEscape& escape)
{
    const float x = escape.x;
    const float width = escape.width;
    for (int storey = escape.firstStorey; storey < shell.storeys; ++storey) {
        const float floor = Shell::WindowHeight(storey) - 0.65f;
        const float half = width / 2;
        wall.Block({width, 0.06f, 0.42f}, kIron).At(x, floor, -0.22f);
        wall.Block({width, 0.05f, 0.05f}, kIron).At(x, floor + 0.45f, -0.42f);
        wall.Block({0.05f, 0.05f, 0.4f}, kIron)
            .At(x - half + 0.02f, floor + 0.45f, -0.22f)
            .Repeat(2, {width - 0.04f, 0, 0});
        const int bars = int(width / 0.28f) + 1;
        wall.Panel({0.04f, 0.45f}, kIron)
            .On(x - half + 0.02f, floor, -0.43f)
            .Repeat(bars, {(width - 0.04f) / float(bars - 1), 0, 0});
        if (storey > escape.firstStorey) {
            wall.Beam({x - half * 0.7f, floor, -0.25f}, {x + half * 0.5f, floor - kUpperFloor + 0.1f, -0.25f}, 0.09f,
                      kIron);
            continue;
        }
        // The lowest ladder hangs straight down by the landing's end, out of reach of the street.
        const float ladder = x + half - 0.12f;
        wall.Block({0.03f, 0.9f, 0.03f}, kIron).At(ladder - 0.1f, floor - 0.45f, -0.4f).Repeat(2, {0.2f, 0, 0});
        wall.Block({0.2f, 0.03f, 0.03f}, kIron).At(ladder, floor - 0.15f, -0.4f).Repeat(4, {0, -0.2f, 0});
    }
}

/// Every other sill in Brokelin holds flowers (a rowhouse's over its door), but none that a fire escape covers.
void AddWindowRow(Model& wall, const Prop& prop, const Shell& shell, int storey)
{
    const float width = shell.footprint.x;
    const std::optional<FireEscape> escape = FireEscapeOf(prop, shell);
    const int bays = int(width / kBayWidth);
    const float pitch = (width - 0.2f) / float(bays);
    for (int bay = 0; bay < bays; ++bay) {
        const bool isLit = Scatter(prop.variant, storey * 8 + bay) < 0.22f;
        const float x = (float(bay) - float(bays - 1) / 2) * pitch;
        wall.Add(Facade::Window(prop.theme, prop.Accent(), isLit)).At(x, Shell::WindowHeight(storey), 0);
        const bool isCovered = escape && storey >= escape->firstStorey && std::abs(x - escape->x) < escape->width / 2;
        if (prop.IsIn(CityStyle::Brokelin) && !isCovered && (prop.variant + bay + storey) % 2 == 1)
            wall.Add(Facade::FlowerBox(0.72f, prop.Accent(bay + 2).Shaded(0.85f), prop.variant + bay))
                .At(x, Shell::WindowHeight(storey) - 0.62f, -0.05f);
    }
}

void AddOrnament(Model& wall, const Prop& prop, const Shell& shell)
{
    const float width = shell.footprint.x;
    const float height = shell.Height();
    switch (prop.theme.style) {
    case CityStyle::Brokelin:
        for (int i = 0; i < 9 * shell.storeys; ++i)
            wall.Panel({0.3f, 0.11f}, prop.Wall().Shaded(i % 2 ? 0.84f : 1.1f))
                .At((Scatter(i, prop.variant) - 0.5f) * (width - 0.45f), 0.5f + Scatter(i, 77) * (height - 0.8f),
                    -0.004f - 0.0003f * float(i));
        // A cornice on brackets, whose shadow draws a line under the roof.
        wall.Box({width + 0.16f, 0.16f, 0.3f}, prop.theme.trim, 0.03f).At(0, height - 0.08f, -0.12f);
        wall.Block({0.12f, 0.26f, 0.18f}, prop.theme.trim.Shaded(0.92f))
            .At(-width * 0.42f, height - 0.29f, -0.09f)
            .Without(kForward)
            .Without(kUp)
            .Repeat(7, {width * 0.14f, 0, 0});
        if (const std::optional<FireEscape> escape = FireEscapeOf(prop, shell))
            AddFireEscape(wall, shell, *escape);
        break;
    case CityStyle::NewVork:
        wall.Block({0.2f, height, 0.14f}, prop.theme.trim)
            .On(width / 2 - 0.06f, 0, -0.03f)
            .NoBottom()
            .ShadeFoot()
            .MirrorX();
        break;
    case CityStyle::LasVagos:
        wall.Block({0.09f, height - 0.4f, 0.09f}, prop.Accent()).On(width / 2 - 0.03f, 0.35f, -0.03f).Glow().MirrorX();
        wall.Add(Facade::Bulbs({width, 0.001f})).At(0, height + 0.1f, -0.11f);
        // A taller house hangs a neon blade out over the pavement, on the side away from its door.
        if (shell.storeys > 1) {
            const float x = -DoorSide(prop) * (width / 2 - 0.3f);
            const float middle = kGroundFloor + (height - kGroundFloor) / 2;
            wall.Box({0.14f, height - kGroundFloor - 0.1f, 0.62f}, prop.Accent(1), 0.04f)
                .At(x, middle, -0.36f)
                .Glow(0.7f);
            wall.Box({0.18f, height - kGroundFloor - 0.45f, 0.36f}, kInk, 0.03f).At(x, middle, -0.36f);
            for (const float face : {-1.0f, 1.0f})
                wall.Disc(0.09f, kGold, 6)
                    .Roll(-90 * face)
                    .At(x + face * 0.1f, middle - 0.35f, -0.36f)
                    .Repeat(3, {0, 0.35f, 0})
                    .Glow();
        }
        break;
    case CityStyle::MiamiVisity:
        if (prop.text.empty() || shell.storeys > 1) {
            wall.Box({1.5f, 0.5f, 0.26f}, prop.theme.trim, 0.05f).On(0, height, -0.02f);
            wall.Box({0.8f, 0.85f, 0.32f}, prop.Accent(), 0.05f).On(0, height, -0.02f);
            wall.Panel({0.07f, 0.6f}, prop.theme.trim).At(-0.2f, height + 0.42f, -0.185f).Repeat(3, {0.2f, 0, 0});
        }
        break;
    }
}

/// The sides and the back are seldom seen, so they get plain windows.
Model PlainWall(const Prop& prop, const Shell& shell, float width)
{
    Model wall;
    for (int storey = 0; storey < shell.storeys; ++storey) {
        wall.Panel({0.68f, 1.05f}, prop.theme.trim).At(width / 4, Shell::WindowHeight(storey), -0.02f).MirrorX();
        wall.Panel({0.52f, 0.9f}, kGlass.Shaded(0.8f)).At(width / 4, Shell::WindowHeight(storey), -0.03f).MirrorX();
    }
    return wall;
}

void Raise(Prop& prop, const Shell& shell)
{
    const auto [width, depth] = std::pair(shell.footprint.x, shell.footprint.y);
    const float height = shell.Height();
    prop.Block({width, height, depth}, prop.Wall()).On(0, 0, 0).NoBottom().Without(kUp).ShadeFoot(0.14f, height);
    prop.Block({width + 0.1f, 0.36f, depth + 0.1f}, Lerp(prop.Wall(), kIron, 0.4f)).On(0, 0, 0).NoBottom();
    if (shell.storeys > 1)
        prop.Block({width + 0.14f, 0.12f, depth + 0.14f}, prop.theme.trim).At(0, kGroundFloor - 0.08f, 0).NoBottom();

    Model front;
    if (!prop.text.empty())
        AddShopFront(front, prop, width);
    else if (shell.front == Front::Stoop)
        AddStoop(front, prop, width);
    else
        AddEntrance(front, prop, width);
    for (int storey = 1; storey < shell.storeys; ++storey)
        AddWindowRow(front, prop, shell, storey);
    AddOrnament(front, prop, shell);
    prop.Add(front).At(0, 0, -depth / 2);
    if (shell.front == Front::CornerShop) {
        const float corner = DoorSide(prop);
        prop.Add(PlainWall(prop, shell, depth)).Yaw(90 * corner).At(-corner * width / 2, 0, 0);
        prop.Add(CornerDisplay(prop, shell)).Yaw(-90 * corner).At(corner * width / 2, 0, 0);
    } else {
        prop.Add(PlainWall(prop, shell, depth)).Yaw(90).At(-width / 2, 0, 0).MirrorX();
    }
    prop.Add(PlainWall(prop, shell, width)).Yaw(180).At(0, 0, depth / 2);

    const Color edge = prop.variant % 2 ? prop.theme.trim : Lerp(prop.Wall(), prop.theme.trim, 0.35f);
    // Neighbours' roofs differ a little in shade, so that a terrace reads as houses from above.
    const Color deck = Lerp(prop.theme.roof, prop.Wall(), 0.15f).Shaded(0.93f + 0.05f * float(prop.variant % 3));
    prop.Add(FlatRoof(shell.footprint, edge, deck)).At(0, height, 0);
    prop.Add(RoofClutter(prop, shell.footprint)).At(0, height, 0);
    prop.Solid({width + 0.1f, height, depth + 0.1f});
    if (shell.front == Front::Stoop) {
        const Stoop stoop(DoorSide(prop), width);
        const float back = stoop.door - stoop.side * Stoop::kLanding / 2;
        prop.Solid({std::abs(stoop.bottom - back), 1, Stoop::kDepth},
                   {(stoop.bottom + back) / 2, -(depth + Stoop::kDepth) / 2});
    }
}

void Shop(Prop& prop) { Raise(prop, {{3, 2.4f}, 1}); }
void House(Prop& prop) { Raise(prop, {{3, 2.4f}, 2}); }
void Tenement(Prop& prop) { Raise(prop, {{3, 2.8f}, 3}); }
// Narrow enough for a corner of a tile, clear of the places in the middles of its sides.
void Townhouse(Prop& prop) { Raise(prop, {{2.6f, 2.4f}, 2}); }
void Rowhouse(Prop& prop) { Raise(prop, {{2.6f, 2.6f}, 2, Front::Stoop}); }
/// Needs a sign: `prop Store 1 "DELI"`.
void Store(Prop& prop) { Raise(prop, {{2.6f, 2.4f}, 1}); }
/// Needs a sign: `prop CornerShop 1 "DELI"`.
void CornerShop(Prop& prop) { Raise(prop, {{2.6f, 2.6f}, 2, Front::CornerShop}); }
void Tower(Prop& prop) { Raise(prop, {{4.2f, 3}, 3 + prop.variant % 2 + (prop.IsIn(CityStyle::NewVork) ? 2 : 0)}); }

constexpr PropKind kKinds[] = {{"Shop", Shop},           {"House", House}, {"Tenement", Tenement},
                               {"Rowhouse", Rowhouse},   {"Store", Store}, {"CornerShop", CornerShop},
                               {"Townhouse", Townhouse}, {"Tower", Tower}};

}  // namespace

std::span<const PropKind> Buildings() { return kKinds; }

}  // namespace Quillo::Content
