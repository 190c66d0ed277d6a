/*
 * Builds trees, bushes, flower beds and other natural ground cover as functions that add shapes to
 * a Prop and, where people should be stopped, an obstacle by Post or Solid. The prop's variant
 * drives turns, sizes and colours so that neighbours differ, and the city style picks between
 * palettes or whole species. Foliage supplies the tree's colours and AddFlowers dots blossoms over
 * several of the plants. The table at the end links names to builders, and Plants hands it out.
 */
#include "content/city/prop.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kSunnyLeaves = Color::Hex(0x8EDB62);
constexpr Color kSoil = Color::Hex(0x7A5B48);
// Indexed modulo 4 in AddFlowers, so the count there must follow this list.
constexpr Color kPetals[] = {Color::Hex(0xFF7FA8), Color::Hex(0xFFE066), Color::Hex(0xFFFFFF), Color::Hex(0xB994FF)};

/// Green, but for every fourth tree: autumn in Brokelin and blossom elsewhere.
std::pair<Color, Color> Foliage(const Prop& prop)
{
    // Returns the dark and the light end of a gradient. Remainders 0, 1 and 2 blend the light end
    // by 0.5, 0.75 and 1 towards kSunnyLeaves, and 3 falls through to the seasonal colours.
    if (prop.variant % 4 != 3)
        return {kLeaves.Shaded(0.8f), Lerp(kLeaves, kSunnyLeaves, 0.5f + 0.25f * float(prop.variant % 4))};
    return prop.IsIn(CityStyle::Brokelin) ? std::pair(Color::Hex(0xD9702E), Color::Hex(0xFFC14D))
                                          : std::pair(Color::Hex(0xE879A8), Color::Hex(0xFFD0E2));
}

// Spreads the flowers evenly along x and scatters them in z, inside an area centred on the prop.
// The height is the surface they grow from. A count of 0 adds nothing.
void AddFlowers(Prop& prop, Vec2 area, float height, int count)
{
    // Each flower takes the middle of its own slot: five across 2.2 stand at -0.88, -0.44, 0, 0.44
    // and 0.88. The colours alternate between two neighbours in kPetals, wrapping at the end, so
    // variant 3 uses the last and the first.
    for (int i = 0; i < count; ++i)
        prop.Dome({0.11f, 0.09f, 0.11f}, kPetals[(prop.variant + i % 2) % 4], 5)
            .At(((float(i) + 0.5f) / float(count) - 0.5f) * area.x, height, (Scatter(prop.variant, i) - 0.5f) * area.y);
}

// A trunk with a crown of four overlapping blobs. The obstacle is only as wide as the trunk's
// foot, so people can walk beneath the leaves.
void Tree(Prop& prop)
{
    prop.Lathe({{0.24f, 0}, {0.14f, 0.3f}, {0.12f, 1.6f}}, kDarkWood, 6);
    Model crown;
    crown.Ellipsoid({0.85f, 0.75f, 0.85f}, kLeaves, 10).At(0, 2.25f, 0.05f);
    crown.Sphere(0.55f, kLeaves, 8).At(-0.58f, 1.85f, -0.25f);
    crown.Sphere(0.5f, kLeaves, 8).At(0.6f, 1.95f, -0.3f);
    crown.Sphere(0.5f, kLeaves, 8).At(0.1f, 1.9f, 0.65f);
    const auto [shade, light] = Foliage(prop);
    // The gradient is set on the assembled crown, so it replaces the blobs' plain kLeaves and
    // shades them as one mass. The trunk is left out and keeps its wood.
    prop.Add(crown).Yaw(float(prop.variant) * 47).Gradient(shade, light);
    prop.Post(0.22f);
}

// A curved trunk of stacked segments that carries a crown of fronds. Odd variants lean towards +x
// and even ones towards -x.
void Palm(Prop& prop)
{
    constexpr int kRings = 5;
    const float lean = prop.variant % 2 ? 0.45f : -0.4f;
    // Gives the trunk's centre at a joint. The lean grows with the square of the height, so the
    // trunk leaves the ground upright: joint 1 has 4% of the lean, and joint 5 all of it at a
    // height of 3.
    const auto trunkAt = [lean](int ring) {
        const float t = float(ring) / kRings;
        return Vec3(lean * t * t, 3 * t, 0);
    };
    // Each segment points from its joint to the next. Joints are 0.6 apart in height and segments
    // 0.64 long, so they overlap and leave no gaps at the bends.
    for (int ring = 0; ring < kRings; ++ring)
        prop.Lathe({{0.13f, 0}, {0.19f - 0.01f * float(ring), 0.62f}, {0.1f, 0.64f}},
                   kWood.Shaded(ring % 2 ? 0.88f : 1), 6)
            .Along(trunkAt(ring + 1) - trunkAt(ring))
            .At(trunkAt(ring));

    Model frond;
    // A sheet of three columns and five rows. Along its length of 1.4 the frond rises to about
    // 0.19 a third of the way out and then droops to -0.4 at the tip. The outer columns hang below
    // the middle one, which folds the leaf along its rib. kWidths needs one entry for each row.
    frond
        .Sheet(
            3, 5, false,
            [](int column, int row) {
                constexpr float kWidths[] = {0.05f, 0.24f, 0.3f, 0.2f, 0.01f};
                const float t = float(row) / 4;
                const float across = float(column - 1) * kWidths[row];
                return Vec3(across, t * (1.05f - 1.45f * t) - std::abs(across) * 0.45f, 1.4f * t);
            },
            kLeaves)
        .Paint([](Vec3 p) { return Lerp(kLeaves.Shaded(0.9f), kSunnyLeaves, p.z / 1.4f); })
        .TwoSided();
    Model crown;
    crown.Add(frond).Ring(6);
    // Three smaller fronds, turned by 30 degrees to fall midway between the six large ones, which
    // are 60 apart.
    crown.Add(frond).Scale(0.7f).Turn(-32, 30, 0).Ring(3);
    crown.Sphere(0.13f, kDarkWood, 5).At(0.15f, -0.14f, 0).Ring(3);
    // Placed on the last joint, so the crown follows the lean. The post below stays at the foot.
    prop.Add(crown).Yaw(float(prop.variant) * 23).At(trunkAt(kRings));
    prop.Post(0.2f);
}

/// The city's own tree in a pit, for pavements.
void StreetTree(Prop& prop)
{
    prop.Block({1, 0.08f, 1}, kKerb).On(0, 0, 0).NoBottom();
    prop.Quad({0.78f, 0.78f}, kSoil).At(0, 0.085f, 0);
    // Both builders add their own trunk and post to this prop, so the pit needs no obstacle of its
    // own and its low kerb can be stepped on.
    if (prop.IsIn(CityStyle::Brokelin) || prop.IsIn(CityStyle::NewVork))
        Tree(prop);
    else
        Palm(prop);
}

// Three domes turned together by 70 degrees for each variant. The post is narrower than the
// leaves, so people may brush through the edge.
void Bush(Prop& prop)
{
    Model bush;
    bush.Dome({0.55f, 0.7f, 0.5f}, kLeaves, 8).At(-0.15f, 0, 0.1f);
    bush.Dome({0.4f, 0.48f, 0.4f}, kLeaves, 7).At(0.4f, 0, -0.12f);
    bush.Dome({0.3f, 0.34f, 0.3f}, kLeaves, 6).At(-0.3f, 0, -0.38f);
    prop.Add(bush).Yaw(float(prop.variant) * 70).Gradient(kLeaves.Shaded(0.78f), Lerp(kLeaves, kSunnyLeaves, 0.6f));
    prop.Post(0.45f);
}

/// Lies along x.
void Hedge(Prop& prop)
{
    // Sunk by 0.08 to hide part of the rounded lower edge. That puts the top at 0.67, and the
    // flowers at 0.66 are rooted just inside it.
    prop.Box({2.6f, 0.75f, 0.65f}, kLeaves, 0.16f)
        .On(0, -0.08f, 0)
        .NoBottom()
        .Gradient(kLeaves.Shaded(0.7f), Lerp(kLeaves, kSunnyLeaves, 0.3f));
    AddFlowers(prop, {2.2f, 0.3f}, 0.66f, 5);
    prop.Solid({2.6f, 0.8f, 0.65f});
}

void Planter(Prop& prop)
{
    prop.Box({1.5f, 0.4f, 0.7f}, prop.theme.trim.Shaded(0.94f), 0.05f).On(0, 0, 0).NoBottom().ShadeFoot();
    // The leaves start at 0.28, inside the box of 0.4, so no gap shows between the two.
    prop.Box({1.3f, 0.3f, 0.52f}, kLeaves, 0.1f).On(0, 0.28f, 0).NoBottom();
    AddFlowers(prop, {1.15f, 0.3f}, 0.57f, 6);
    prop.Solid({1.5f, 0.7f, 0.7f});
}

/// A patch that can be walked through.
void Flowers(Prop& prop)
{
    prop.Disc(0.5f, Lerp(kGrass, kLeaves, 0.6f), 9).Scale(1.4f, 1, 1).At(0, 3 * kCoat, 0);
    AddFlowers(prop, {1.1f, 0.7f}, 0.06f, 7);
}

/// A kerbed square of grass for the corner of a paved tile, 2.8 wide.
void Lawn(Prop& prop)
{
    prop.Prism(RoundedOutline({2.8f, 2.8f}, 0.5f), 0.06f, kKerb).On(0, 0, 0).NoBottom();
    // The grass lies 0.004 above the kerb's top and is 0.15 smaller on each side, which leaves the
    // kerb visible as a border.
    prop.RoundedRect({2.5f, 2.5f}, 0.38f, prop.IsIn(CityStyle::LasVagos) ? kSand : kGrass).At(0, 0.064f, 0);
}

// A column 1.5, 1.75 or 2 high, depending on the variant, with an arm on each side.
void Cactus(Prop& prop)
{
    constexpr Color kGreen = Color::Hex(0x4DB37A);
    const float height = 1.5f + 0.25f * float(prop.variant % 3);
    prop.Capsule({0, 0, 0}, {0, height, 0}, 0.25f, kGreen).ShadeFoot(0.25f);
    // Side and height of each elbow, as a share of the column: at a height of 1.5 they are at 0.75
    // and 0.525. A rod leads outwards and a capsule turns up from its end.
    for (const auto& [side, elbow] : {std::pair(1.0f, 0.5f * height), {-1.0f, 0.35f * height}}) {
        prop.Rod({0, elbow, 0}, {side * 0.55f, elbow, 0}, 0.14f, kGreen);
        prop.Capsule({side * 0.55f, elbow, 0}, {side * 0.55f, elbow + 0.5f, 0}, 0.16f, kGreen, 6);
    }
    // An area of zero puts the single flower on the axis, just inside the rounded top at height +
    // 0.25.
    AddFlowers(prop, {0, 0}, height + 0.22f, 1);
    prop.Post(0.3f);
}

void Rocks(Prop& prop)
{
    // In Las Vagos the stone matches the theme's quay, and elsewhere it is a fixed grey.
    const Color stone = prop.IsIn(CityStyle::LasVagos) ? prop.theme.quay : Color::Hex(0xAEB2C0);
    Model rocks;
    rocks.Dome({0.65f, 0.75f, 0.55f}, stone, 6).Lean(0.12f, 0).At(-0.1f, 0, 0.1f).Faceted();
    rocks.Dome({0.36f, 0.36f, 0.32f}, stone.Shaded(1.08f), 5).At(0.55f, 0, -0.25f).Faceted();
    rocks.Dome({0.2f, 0.18f, 0.2f}, stone, 5).At(-0.4f, 0, -0.55f).Faceted();
    prop.Add(rocks).Yaw(float(prop.variant) * 80).ShadeFoot(0.2f, 0.5f);
    prop.Post(0.55f);
}

/// Fallen leaves strewn over the ground round a tree, in autumn's colours in Brokelin and in green elsewhere.
void Leaves(Prop& prop)
{
    constexpr int kLeafCount = 16;
    constexpr float kSpread = 1.4f;
    const Outline leaf{{0, -0.1f}, {0.06f, -0.02f}, {0.04f, 0.07f}, {0, 0.11f}, {-0.04f, 0.07f}, {-0.06f, -0.02f}};
    const auto [shade, light] = prop.IsIn(CityStyle::Brokelin) ? std::pair(Color::Hex(0xD9702E), Color::Hex(0xFFC14D))
                                                               : std::pair(kLeaves, kSunnyLeaves);
    for (int i = 0; i < kLeafCount; ++i) {
        // Denser near the middle, as they fall.
        const float distance = kSpread * std::sqrt(Scatter(prop.variant, 3 * i));
        // Every leaf takes three values of its own, at 3i, 3i + 1 and 3i + 2, for distance, angle
        // and colour. Leaf 2 uses 6, 7 and 8.
        const float angle = 2 * kPi * Scatter(prop.variant, 3 * i + 1);
        // Each leaf lies 0.0004 higher than the one before, so overlapping leaves do not flicker.
        // No obstacle is added.
        prop.Polygon(leaf, Lerp(shade, light, Scatter(prop.variant, 3 * i + 2)))
            .Scale(1.6f)
            .Yaw(Degrees(angle) * 3)
            .At(std::cos(angle) * distance, 3 * kCoat + 0.0004f * float(i), std::sin(angle) * distance);
    }
}

// Names as the prop commands give them. StreetTree is listed beside the Tree and Palm it chooses
// from.
constexpr PropKind kKinds[] = {{"Tree", Tree},     {"Palm", Palm},       {"StreetTree", StreetTree}, {"Bush", Bush},
                               {"Hedge", Hedge},   {"Planter", Planter}, {"Flowers", Flowers},       {"Lawn", Lawn},
                               {"Cactus", Cactus}, {"Rocks", Rocks},     {"Leaves", Leaves}};

}  // namespace

// Refers to the constant table, so nothing is copied and the span stays valid.
std::span<const PropKind> Plants() { return kKinds; }

}  // namespace Quillo::Content
