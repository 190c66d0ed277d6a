// The furniture of squares, parks and beaches.

#include "content/city/facade.h"
#include "content/city/fencing.h"
#include "content/city/roofs.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// A round table under a parasol, with one stool modelled on the +x side and mirrored to the other.
// The obstacle is a single post of radius 0.55, so the outer part of each stool, which reaches
// 0.9, does not block anyone.
void Cafe(Prop& prop)
{
    // Only x and z shrink. The parasol keeps its height and so its clearance above the table top
    // at 0.65.
    prop.Add(Parasol(prop.Accent())).Scale(0.85f, 1, 0.85f);
    prop.Cylinder(0.42f, 0.06f, kCard, 10, kNoBevel).At(0, 0.65f, 0);
    prop.Lathe({{0.18f, 0}, {0.06f, 0.1f}, {0.06f, 0.34f}, {0.22f, 0.36f}, {0.2f, 0.44f}, {0, 0.45f}}, prop.Accent(), 7)
        .At(0.68f, 0, -0.2f)
        .MirrorX();
    prop.Post(0.55f);
}

/// A market stall with boxes of fruit.
void Stall(Prop& prop)
{
    prop.Block({1.9f, 0.7f, 0.9f}, kWood).On(0, 0, 0).NoBottom().ShadeFoot();
    prop.Block({0.08f, 1.95f, 0.08f}, kDarkWood).On(0.92f, 0, 0.45f).NoBottom().MirrorX();
    prop.Add(Facade::Awning(2.1f, prop.Accent(), 0.7f)).At(0, 2, 0.55f);
    // One colour for each box. The loop below runs to 3, so the two must change together.
    const Color fruit[] = {kDanger, kGold, kGrass};
    for (int i = 0; i < 3; ++i) {
        const float x = float(i - 1) * 0.6f;
        prop.Block({0.54f, 0.12f, 0.7f}, kDarkWood).On(x, 0.7f, -0.1f).NoBottom();
        // The two repeats multiply, giving 2 x 2 fruits in each box. They sit at 0.82, which is
        // the box's base of 0.7 plus its height of 0.12.
        prop.Dome(Vec3(0.13f), fruit[i], 5)
            .At(x - 0.12f, 0.82f, -0.28f)
            .Repeat(2, {0.24f, 0, 0})
            .Repeat(2, {0, 0, 0.28f});
    }
    prop.Solid({1.9f, 1.5f, 1});
}

// A basin with a raised bowl and five jets that fall back into the basin. The parts are fitted by
// shared heights and radii, so moving one usually means moving its neighbour.
void Fountain(Prop& prop)
{
    const Color stone = prop.theme.trim;
    // The profile ends at the inner wall and leaves the middle open. The water disc at 0.34 closes
    // it, its radius of 1.12 reaching slightly into the wall.
    prop.Lathe({{1.35f, 0}, {1.35f, 0.42f}, {1.28f, 0.48f}, {1.12f, 0.48f}, {1.1f, 0.3f}}, stone, 14)
        .ShadeFoot(0.2f, 0.4f);
    prop.Disc(1.12f, kWater, 14).At(0, 0.34f, 0).Glow(0.3f);
    // Lifted 0.005 above the water, since two surfaces at the same height would flicker.
    prop.Stroke(CircleOutline(0.82f, 12), 0.09f, kFoam, true).At(0, 0.345f, 0).Glow(0.5f);
    prop.Lathe({{0.3f, 0.3f}, {0.15f, 0.8f}, {0.58f, 1.1f}, {0.58f, 1.17f}, {0, 1.17f}}, stone, 10);
    prop.Disc(0.48f, kWater, 10).At(0, 1.175f, 0).Glow(0.3f);
    // One jet rises from the bowl and comes down at x 0.82, y 0.34, right on the foam circle of
    // radius 0.82. Ring then copies it round the fountain's axis, so its path has to start at x 0.
    prop.Tube({{0, 1.2f, 0}, {0.14f, 1.75f, 0}, {0.45f, 1.7f, 0}, {0.72f, 1.1f, 0}, {0.82f, 0.34f, 0}}, 0.045f, kFoam,
              4)
        .Glow(0.6f)
        .Ring(5);
    prop.Post(1.3f);
}

// Flat layers stacked in steps of kCoat: sand, then water, then lily pads. Each needs a higher
// multiple than the one beneath it, or they would fight for the same height.
void Pond(Prop& prop)
{
    prop.Disc(1.45f, kSand, 14).Scale(1, 1, 0.85f).At(0, 3 * kCoat, 0);
    prop.Disc(1.25f, kWater, 14).Scale(1, 1, 0.83f).At(0, 4 * kCoat, 0).Glow(0.25f);
    prop.Disc(0.17f, kLeaves, 7).At(-0.6f, 5 * kCoat, -0.3f).Repeat(2, {0.3f, 0, -0.28f});
    // A duck that faces -x, made of body, head and beak. The body's centre is lower than its half
    // height, so it sits in the water.
    prop.Ellipsoid({0.22f, 0.15f, 0.16f}, kCard, 6).At(0.35f, 0.08f, 0.1f);
    prop.Sphere(0.11f, kCard, 6).At(0.2f, 0.28f, 0.1f);
    prop.Block({0.12f, 0.04f, 0.08f}, kLegendary).At(0.07f, 0.26f, 0.1f);
    // Squaring i spaces the stones unevenly along the bank: the angles are -50, -37, 2, 67 and 158
    // degrees.
    for (int i = 0; i < 5; ++i)
        prop.Dome({0.24f, 0.2f, 0.2f}, kSteel, 5)
            .At(AngleAxis(float(i * i) * 13 - 50, kUp) * Vec3(0, 0, 1.2f))
            .Faceted();
    prop.Post(1.05f);
}

void Pool(Prop& prop)
{
    prop.Prism(RoundedOutline({2.9f, 2.4f}, 0.5f), 0.14f, prop.theme.trim).On(0, 0, 0).NoBottom();
    // The blend depends on z: at -0.6 the factor is 1 and gives plain kWater, while near the +z
    // edge it falls to about 0.2, mostly kDeepWater.
    prop.RoundedRect({2.45f, 1.95f}, 0.35f, kWater)
        .At(0, 0.145f, 0)
        .Paint([](Vec3 p) { return Lerp(kDeepWater, kWater, 0.7f - p.z * 0.5f); })
        .Glow(0.4f);
    prop.Stroke({{-0.9f, -0.5f}, {-0.6f, -0.4f}, {-0.3f, -0.5f}, {0, -0.4f}}, 0.05f, kFoam)
        .At(0, 0.15f, 0)
        .Repeat(2, {0.2f, 0, 0.8f});
    prop.Torus(0.26f, 0.11f, prop.Accent(1), 9, 4).At(0.6f, 0.2f, -0.15f);
    // A ladder rail that starts on the rim at z 1.12, passes over the water's edge at 0.975 and
    // ends inside at 0.78. The repeat adds the second rail.
    prop.Tube({{-0.7f, 0.1f, 1.12f}, {-0.7f, 0.6f, 1.05f}, {-0.7f, 0.6f, 0.85f}, {-0.7f, 0.1f, 0.78f}}, 0.035f, kSteel,
              4)
        .Repeat(2, {0.4f, 0, 0});
    // Slightly smaller than the 2.9 by 2.4 rim, which leaves a strip of 0.1 on each side that does
    // not block.
    prop.Solid({2.7f, 0.8f, 2.2f});
}

/// Two sun loungers under a parasol.
void Loungers(Prop& prop)
{
    prop.Add(Parasol(prop.Accent())).Scale(0.85f).Pitch(8).At(0, 0, 0.45f);
    prop.Block({0.6f, 0.2f, 1}, kCard).On(0.55f, 0, -0.35f).NoBottom().MirrorX();
    prop.Quad({0.42f, 0.9f}, prop.Accent(1)).At(0.55f, 0.205f, -0.35f).MirrorX();
    prop.Block({0.6f, 0.08f, 0.6f}, prop.Accent(1)).Pitch(-40).At(0.55f, 0.36f, 0.35f).MirrorX();
    // The second argument moves the obstacle in x and z. Centred on z -0.15 it spans -0.85 to
    // 0.55, from the foot of the loungers to their raised backs.
    prop.Solid({1.7f, 0.7f, 1.4f}, {0, -0.15f});
}

// A striped towel with a starfish beside it. It has no obstacle, so people can walk over it.
void Towel(Prop& prop)
{
    // Cloth and stripes share a model so that one Yaw turns both. The starfish is added to the
    // prop directly and stays put.
    Model towel;
    towel.Quad({0.8f, 1.4f}, prop.Accent()).At(0, 3 * kCoat, 0);
    towel.Quad({0.8f, 0.14f}, kCard).At(0, 4 * kCoat, -0.48f).Repeat(4, {0, 0, 0.32f});
    // Variants 0, 1 and 2 turn the towel by -20, 0 and 20 degrees, and then the cycle repeats.
    prop.Add(towel).Yaw(float(prop.variant % 3 - 1) * 20);
    prop.Prism(StarOutline(0.2f, 0.09f), 0.05f, Color::Hex(0xFF8A66)).On(0.75f, 0, -0.4f).NoBottom();
}

void Surfboards(Prop& prop)
{
    for (int i = 0; i < 3; ++i) {
        Model board;
        board.Extrude(
            {{-0.16f, 0}, {0.16f, 0}, {0.25f, 0.8f}, {0.17f, 1.4f}, {0, 1.75f}, {-0.17f, 1.4f}, {-0.25f, 0.8f}}, 0.07f,
            prop.Accent(i));
        // The stripe lies at z -0.04, just in front of the board's face at half its thickness,
        // 0.035.
        board.Panel({0.08f, 1.55f}, kCard).On(0, 0, -0.04f);
        // The boards stand at x -0.5, 0 and 0.5 with rolls of 7, 0 and -7. They are sunk by 0.05
        // so that no corner of a tilted foot hangs in the air.
        prop.Add(board).Turn(10, 0, float(1 - i) * 7).At(float(i - 1) * 0.5f, -0.05f, 0);
    }
    prop.Solid({1.5f, 1.6f, 0.3f});
}

/// A pole with a backboard and a netted ring, facing -z.
Model Hoop(Color paint)
{
    Model hoop;
    hoop.Lathe({{0.16f, 0}, {0.1f, 0.12f}, {0.08f, 2.6f}}, paint, 8);
    hoop.Beam({0, 2.45f, 0}, {0, 2.75f, -0.45f}, 0.1f, paint);
    hoop.Box({1.3f, 0.85f, 0.08f}, kCard, 0.03f).At(0, 2.95f, -0.5f);
    // A red rectangle with a smaller white one 0.005 in front of it, which leaves a red frame
    // showing. Both lie just ahead of the backboard's face at z -0.54.
    hoop.Panel({0.5f, 0.36f}, kDanger).At(0, 2.82f, -0.545f);
    hoop.Panel({0.38f, 0.24f}, kCard).At(0, 2.8f, -0.55f);
    hoop.Torus(0.24f, 0.025f, Color::Hex(0xFF8438), 10, 4).At(0, 2.62f, -0.8f);
    hoop.Cone(0.24f, 0.15f, 0.34f, kCard, 8).On(0, 2.27f, -0.8f).NoBottom().TwoSided().Faceted();
    return hoop;
}

/// A half court, with its basket towards +x. An odd variant in Brokelin is caged: `prop Court 1`. The cage leaves the
/// middles of the tile's sides clear for people who stand there to pay, so it stands only at the corners. From
/// variant 2 on the court has no basket and no ball: the basketball station brings its own.
void Court(Prop& prop)
{
    // Court measurements from which the markings are derived. The baseline is the edge at +x under
    // the basket, and the free-throw line comes out at x -0.1.
    constexpr float kBaseline = 2.5f;
    // The 0.8 has to match the ring's distance from the pole in Hoop, or the three-point arc would
    // not be centred under the basket.
    constexpr float kRing = kBaseline - 0.8f;
    constexpr float kFreeThrow = kBaseline - 2.6f;
    constexpr float kSideline = 2.8f;
    constexpr float kLine = 0.08f;
    // Spans x from -4.1 to 2.7, which leaves a margin of 0.2 beyond the lines at -3.9 and at the
    // baseline.
    prop.Quad({6.8f, 6.2f}, Color::Hex(0x4F9E8E)).At(-0.7f, 3 * kCoat, 0);
    prop.Quad({kBaseline - kFreeThrow, 2.2f}, Color::Hex(0xDE7F56)).At((kBaseline + kFreeThrow) / 2, 4 * kCoat, 0);
    // The lines are drawn at height 0 in their own model, so a single At lifts them all above both
    // coloured layers.
    Model lines;
    lines.Stroke({{-3.9f, -kSideline}, {kBaseline, -kSideline}, {kBaseline, kSideline}, {-3.9f, kSideline}}, kLine,
                 kMarking, true);
    lines.Stroke({{kBaseline, -1.1f}, {kFreeThrow, -1.1f}, {kFreeThrow, 1.1f}, {kBaseline, 1.1f}}, kLine, kMarking);
    lines.Stroke(CircleOutline(1.1f, 16), kLine, kMarking, true).At(kFreeThrow, 0, 0);
    // The arc begins and ends with short straight pieces to the baseline. Between them it turns
    // half a circle of radius 2.45 round the ring, from (1.7, 2.45) through (-0.75, 0) at step 6
    // to (1.7, -2.45). It is stroked as an open line.
    std::vector<Vec2> arc{{kBaseline, 2.45f}};
    for (int step = 0; step <= 12; ++step) {
        const float angle = kPi * float(step) / 12;
        arc.push_back(Vec2(kRing, 0) + Vec2(-std::sin(angle), std::cos(angle)) * 2.45f);
    }
    arc.emplace_back(kBaseline, -2.45f);
    lines.Stroke(arc, kLine, kMarking);
    prop.Add(lines).At(0, 5 * kCoat, 0);
    if (prop.variant < 2) {
        // Hoop faces -z, so a turn of 90 degrees points it down the court towards -x, with its
        // pole on the baseline.
        prop.Add(Hoop(prop.Accent(1))).Yaw(90).At(kBaseline, 0, 0);
        constexpr float kBall = 0.14f;
        // The height equals the radius, so the ball rests on the ground. The two thin rings of the
        // same radius make its seams.
        prop.Sphere(kBall, Color::Hex(0xFF8438), 8).At(0.6f, kBall, 1.3f);
        prop.Torus(kBall, 0.012f, kRubber, 10, 3).Pitch(90).At(0.6f, kBall, 1.3f);
        prop.Torus(kBall, 0.012f, kRubber, 10, 3).Roll(90).At(0.6f, kBall, 1.3f);
        prop.Post(0.12f, {kBaseline, 0});
    }

    if (prop.IsIn(CityStyle::Brokelin) && prop.variant % 2 == 1) {
        // Each arm covers 1.9 to 4.1 along its side, so it is 2.2 long and centred on 3. Two arms
        // leave a gap of 3.8 in the middle of the side.
        constexpr float kCage = 4.1f;
        constexpr float kGate = 1.9f;
        constexpr float kArm = kCage - kGate;
        constexpr float kMiddle = (kCage + kGate) / 2;
        for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            prop.Add(ChainLinkFence(kArm, 2)).At(corner.x * kMiddle, 0, corner.y * kCage);
            prop.Add(ChainLinkFence(kArm, 2)).Yaw(90).At(corner.x * kCage, 0, corner.y * kMiddle);
            // The obstacles are given with x and z swapped for the second arm, because the Yaw
            // above turns only the fence's model.
            prop.Solid({kArm, 2, 0.2f}, {corner.x * kMiddle, corner.y * kCage});
            prop.Solid({0.2f, 2, kArm}, {corner.x * kCage, corner.y * kMiddle});
        }
    }
}

/// Children's chalk on the pavement: a hopscotch and a sun. Nothing stands in the way.
void Chalk(Prop& prop)
{
    constexpr Color kChalks[] = {Color::Hex(0xFFF3B0), Color::Hex(0xFFB3C7), Color::Hex(0xA8E6FF),
                                 Color::Hex(0xC9F2A8)};
    // Picks a chalk colour, shifted by the variant and wrapping after four, then fades it a tenth
    // towards the pavement. With variant 3, row 0 takes the last colour and row 1 the first.
    const auto chalk = [&](int i) { return Lerp(kChalks[size_t(prop.variant + i) % 4], prop.theme.pavement, 0.1f); };
    constexpr float kSquare = 0.5f;
    constexpr int kRows[] = {1, 1, 2, 1, 2, 1};
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < kRows[row]; ++column) {
            // A lone square is centred at x 0, and a pair stands at -0.25 and 0.25.
            const float x = kRows[row] == 1 ? 0 : (float(column) - 0.5f) * kSquare;
            const Vec2 center{x, float(row) * kSquare - 1.25f};
            const std::vector<Vec2> square{center + Vec2(-0.23f, -0.23f), center + Vec2(0.23f, -0.23f),
                                           center + Vec2(0.23f, 0.23f), center + Vec2(-0.23f, 0.23f)};
            prop.Stroke(square, 0.06f, chalk(row), true).At(0, 3 * kCoat, 0);
        }
    }
    prop.Disc(0.2f, chalk(2), 10).At(0.9f, 3 * kCoat, 1.1f);
    prop.Stroke({{0, 0.28f}, {0, 0.45f}}, 0.06f, chalk(2)).At(0.9f, 3 * kCoat, 1.1f).Ring(8);
    prop.Stroke({{-0.5f, 0}, {-0.25f, 0.18f}, {0, 0}, {0.25f, 0.18f}, {0.5f, 0}}, 0.06f, chalk(3))
        .At(1, 3 * kCoat, -0.6f);
}

/// A coin-operated telescope on a post, looking out over the water behind it.
void Viewer(Prop& prop)
{
    const Color paint = prop.Accent(2);
    prop.Lathe({{0.22f, 0}, {0.1f, 0.1f}, {0.07f, 0.9f}, {0.12f, 1}}, prop.theme.metal, 8);
    prop.Capsule({0, 1.2f, -0.22f}, {0, 1.32f, 0.25f}, 0.17f, paint, 8);
    prop.Cylinder(0.08f, 0.14f, kRubber, 8, kNoBevel).Pitch(-80).At(0.09f, 1.17f, -0.4f).MirrorX();
    // The lens faces +z, just beyond the rounded end of the barrel, which lies at about 0.25 +
    // 0.17. The eyepieces are at the -z end, where the user stands.
    prop.Disc(0.13f, kGlass, 8).Pitch(80).At(0, 1.34f, 0.43f).Glow(0.4f);
    prop.Block({0.3f, 0.14f, 0.24f}, prop.theme.metal).At(0, 1.02f, 0);
    prop.Post(0.2f);
}

/// A ring buoy in its frame, by the water's edge.
void Lifebuoy(Prop& prop)
{
    prop.Block({0.08f, 1.2f, 0.08f}, kWood).On(0.42f, 0, 0).NoBottom().MirrorX();
    prop.Block({0.96f, 0.08f, 0.1f}, kWood).At(0, 1.16f, 0);
    // The faces are painted in eight sectors of 45 degrees, alternately red and white. Subtracting
    // 0.72 measures the angle from the ring's own centre, and adding kPi keeps it from going
    // negative, where truncation would merge the two sectors around zero. A face at 50 degrees
    // gives 230 / 45 = 5, which is odd and so white.
    prop.Torus(0.3f, 0.09f, kCard, 12, 6).Pitch(90).At(0, 0.72f, -0.02f).PaintFaces([](Vec3 p) {
        return int(Degrees(std::atan2(p.y - 0.72f, p.x) + kPi) / 45) % 2 ? kCard : kDanger;
    });
    prop.Solid({1, 1.2f, 0.2f});
}

/// A painted ring that marks a place for fights.
void Arena(Prop& prop)
{
    const Color paint = Lerp(prop.theme.plaza, prop.Wall(), 0.55f);
    prop.Disc(3.3f, paint, 24).At(0, 3 * kCoat, 0);
    // Ring and crown can share a height because they do not overlap: the crown's points reach 1.7
    // from the centre and the ring lies near 3.
    prop.Stroke(CircleOutline(3, 24), 0.14f, prop.theme.trim, true).At(0, 4 * kCoat, 0);
    prop.Polygon(
            {{-1.1f, -0.9f}, {1.1f, -0.9f}, {1.5f, 0.8f}, {0.65f, 0.15f}, {0, 1.2f}, {-0.65f, 0.15f}, {-1.5f, 0.8f}},
            Lerp(paint, kGold, 0.7f))
        .At(0, 4 * kCoat, 0);
}

// Ties each name, as used in a command such as `prop Court 1`, to the function that builds it. A
// new prop needs an entry here to be found.
constexpr PropKind kKinds[] = {
    {"Cafe", Cafe},         {"Stall", Stall},   {"Fountain", Fountain},     {"Pond", Pond},   {"Pool", Pool},
    {"Loungers", Loungers}, {"Towel", Towel},   {"Surfboards", Surfboards}, {"Court", Court}, {"Arena", Arena},
    {"Chalk", Chalk},       {"Viewer", Viewer}, {"Lifebuoy", Lifebuoy}};

}  // namespace

// The span points into a constant array that lasts for the whole program, so callers may keep it.
std::span<const PropKind> LeisureProps() { return kKinds; }

}  // namespace Quillo::Content
