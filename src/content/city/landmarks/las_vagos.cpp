/*
 * Builds this city's landmarks from primitives, glowing trim and shared signs, each standing on y
 * = 0 with its front towards negative z. A builder fills the prop it is given, often making a sign
 * or card as a separate model first so that it can be tilted as one piece. It then declares solids
 * or posts that follow the main mass rather than each ornament. The table at the end ties each
 * name to its builder.
 */
#include "content/city/facade.h"
#include "content/city/lettering.h"
#include "content/city/roofs.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

/// Centred and flat, 2 across.
Model Roulette()
{
    Model wheel;
    wheel.Cylinder(1, 0.2f, kGold, 16, kNoBevel);
    // The cone has 16 sides of 22.5 degrees, so each face falls in one sector. Adding pi moves the
    // angle into 0 to 360, and odd sectors turn red. The number of sides must stay even, or two
    // neighbours would match at the seam.
    wheel.Cone(0.88f, 0, 0.04f, kDanger, 16).On(0, 0.1f, 0).NoBottom().PaintFaces([](Vec3 p) {
        return int(Degrees(std::atan2(p.x, p.z) + kPi) / 22.5f) % 2 ? kDanger : kInk;
    });
    wheel.Cone(0.45f, 0.1f, 0.16f, kGold, 8).On(0, 0.12f, 0).NoBottom();
    wheel.Whole().Glow(0.4f);
    return wheel;
}

void Casino(Prop& prop)
{
    prop.Block({7.6f, 3.6f, 2.8f}, prop.Wall()).On(0, 0, 0.2f).NoBottom().ShadeFoot(0.2f, 3);
    prop.Add(FlatRoof({7.6f, 2.8f}, kGold, prop.theme.roof)).At(0, 3.6f, 0.2f);
    prop.Cylinder(0.85f, 4.6f, prop.theme.Wall(prop.variant + 1), 10, kNoBevel)
        .On(3.3f, 0, -0.6f)
        .ShadeFoot()
        .MirrorX();
    // The rings stand 0.03 off the tower and start at 1.2, 2.1, 3.0 and 3.9, all below the crown
    // at 4.6.
    prop.Lathe({{0.88f, 1.2f}, {0.88f, 1.32f}}, prop.Accent(), 10)
        .At(3.3f, 0, -0.6f)
        .Repeat(4, {0, 0.9f, 0})
        .Glow()
        .MirrorX();
    prop.Lathe({{0.8f, 4.6f}, {1, 5}, {0.7f, 5.5f}, {0.15f, 5.9f}, {0, 6.5f}}, kGold, 10).At(3.3f, 0, -0.6f).MirrorX();
    // Half a door frame is 0.51 wide, so at 0.52 the mirrored pair stands side by side with a gap
    // of 0.02. The front wall is at 0.2 - 1.4 = -1.2.
    prop.Add(Facade::Door(kGold, kDanger)).At(0.52f, 0, -1.2f).MirrorX();
    prop.Add(Facade::Window(prop.theme, prop.Accent(), true)).At(1.75f, 1.2f, -1.2f).MirrorX();
    // Four coats up, the carpet clears the ground's own layers, which go no higher than two.
    prop.Quad({1.9f, 1.3f}, Color::Hex(0xD9405A)).At(0, 4 * kCoat, -1.9f);
    Model marquee = Facade::Signboard(prop.text, {4.7f, 1.3f}, Color::Hex(0xD9204F), kGold);
    // The bulbs run 0.05 inside the sign's edge, on its 0.07 wide frame. At -0.1 they lie in front
    // of the lettering at -0.095.
    marquee.Add(Facade::Bulbs({4.6f, 1.2f})).At(0, 0, -0.1f);
    prop.Add(marquee).Pitch(14).At(0, 2.95f, -1.5f);
    prop.Add(Roulette()).Scale(1.35f).Pitch(-65).At(0, 4.9f, 0);
    prop.Solid({8.2f, 3.6f, 3}, {0, 0.1f});
}

void Pyramid(Prop& prop)
{
    constexpr int kTiers = 5;
    constexpr float kBase = 4.6f;
    constexpr float kTier = 1.0f;
    for (int tier = 0; tier < kTiers; ++tier) {
        // Dividing by one more than the number of tiers leaves a flat top. The tiers start 4.6,
        // 3.83, 3.07, 2.3 and 1.53 wide, and the last narrows to 0.77. Each tapers to the width of
        // the next, so the sides run on in a straight line.
        const float width = kBase * (1 - float(tier) / (kTiers + 1));
        const float next = kBase * (1 - float(tier + 1) / (kTiers + 1));
        prop.Block({width, kTier, width}, Lerp(Color::Hex(0x4A2C8F), kLasVagosWalls[0], float(tier) / 4))
            .Taper(next / width, next / width)
            .On(0, float(tier) * kTier, 0)
            .NoBottom();
        prop.Block({next + 0.1f, 0.08f, next + 0.1f}, prop.Accent()).At(0, float(tier + 1) * kTier, 0).Glow();
    }
    // Four sides and a radius of 0.56 make a square about 0.79 wide, just enough to cover the top
    // of 0.77. Turning it by 45 degrees lines it up with the tiers.
    prop.Cone(0.56f, 0, 0.85f, kGold, 4).Yaw(45).On(0, kTiers * kTier, 0).Faceted().Glow(0.6f);
    prop.Box({1.6f, 2, 1.1f}, kGold, 0.06f).Taper(0.85f, 1).On(0, 0, -1.8f).NoBottom();
    prop.Panel({0.85f, 1.55f}, kInk).On(0, 0, -2.36f);
    // The obelisks flank the door in front of the base's corners, leaving its sides to the street.
    constexpr Vec2 kObelisk{1.75f, -2.8f};
    prop.Box({0.5f, 2.4f, 0.5f}, kSand, 0.04f).Taper(0.6f, 0.6f).On(kObelisk.x, 0, kObelisk.y).MirrorX();
    prop.Cone(0.22f, 0, 0.35f, kGold, 4).Yaw(45).On(kObelisk.x, 2.4f, kObelisk.y).Faceted().MirrorX();
    prop.Solid({kBase, kTiers * kTier, kBase});
    // Mirroring copies only the shape, so each obelisk gets its own post.
    prop.Post(0.3f, kObelisk);
    prop.Post(0.3f, {-kObelisk.x, kObelisk.y});
}

void Dice(Prop& prop)
{
    prop.Add(Die(kDanger, kCard)).Scale(1.25f).Yaw(20).On(-0.45f, 0, 0.25f);
    prop.Add(Die(kCard, kInk)).Scale(0.85f).Yaw(-25).On(0.7f, 0, -0.35f);
    prop.Post(1.05f);
}

void Chips(Prop& prop)
{
    // x and z are a stack's place, while y is its number of chips; five chips of 0.17 make 0.85.
    const Vec3 stacks[] = {{-0.35f, 5, 0.2f}, {0.42f, 3, -0.15f}};
    for (int i = 0; i < 2; ++i) {
        const float height = stacks[i].y * 0.17f;
        const Color color = prop.Accent(i + 1);
        // Ten faces of 36 degrees alternate between the colour and white. Adding the chip's number
        // shifts the pattern by one face on each layer, so the colours also alternate upwards.
        for (int chip = 0; chip < int(stacks[i].y); ++chip)
            prop.Lathe({{0.42f, 0}, {0.42f, 0.17f}}, color, 10)
                .PaintFaces(
                    [&](Vec3 p) { return (int(Degrees(std::atan2(p.x, p.z) + kPi) / 36) + chip) % 2 ? color : kCard; })
                .At(stacks[i].x, float(chip) * 0.17f, stacks[i].z);
        // The lathed chips are bare side walls, so this disc closes the stack. It is 0.01 wider
        // than they are, and the ring lies 0.005 above it.
        prop.Disc(0.43f, color, 10).At(stacks[i].x, height, stacks[i].z);
        prop.Stroke(CircleOutline(0.26f, 10), 0.06f, kCard, true).At(stacks[i].x, height + 0.005f, stacks[i].z);
    }
    prop.Post(0.65f);
}

/// A hand of giant playing cards.
void Cards(Prop& prop)
{
    for (int i = 0; i < 3; ++i) {
        Model card;
        // The card is raised so that its lower edge is near the origin. Turning it then swings it
        // from the foot, as in a hand of cards.
        card.Extrude(RoundedOutline({1.1f, 1.7f}, 0.12f, 2), 0.06f, kCard).At(0, 1, 0).Glow(0.3f);
        card.Polygon({{0, -0.4f}, {0.28f, 0}, {0, 0.4f}, {-0.28f, 0}}, i == 1 ? kInk : kDanger)
            .Pitch(-90)
            .At(0, 0.95f, -0.035f);
        AddLettering(card, "A", {0.3f, 0.3f}, i == 1 ? kInk : kDanger).At(-0.35f, 1.6f, -0.035f);
        // The rolls are 22, 0 and -22 degrees, and each card stands 0.08 in front of the one
        // before so that they do not cut through each other. The upright card's foot, at 0.25, is
        // hidden in the base, which is 0.4 tall.
        prop.Add(card).Turn(12, 0, float(1 - i) * 22).At(float(i - 1) * 0.2f, 0.1f, float(1 - i) * 0.08f);
    }
    prop.Box({1.7f, 0.4f, 0.7f}, prop.theme.metal).On(0, 0, 0).NoBottom();
    prop.Solid({1.7f, 1.8f, 0.7f});
}

/// A motel's neon sign, with an arrow.
void NeonSign(Prop& prop)
{
    prop.Lathe({{0.3f, 0}, {0.12f, 0.3f}, {0.1f, 2}}, prop.theme.metal, 6);
    Model sign;
    // The star lies from 0.05 to 0.15 behind the sign's centre. At 1.425 by 0.95 from the middle,
    // against the board's 1.1 by 0.4, its points show all round.
    sign.Extrude(StarOutline(0.95f, 0.66f, 10), 0.1f, prop.Accent(1)).Scale(1.5f, 1, 1).At(0, 0, 0.1f).Glow(0.8f);
    sign.Add(Facade::Signboard(prop.text, {2.2f, 0.8f}, kInk, kGold));
    sign.Add(Facade::Bulbs({2.15f, 0.75f})).At(0, 0, -0.1f);
    sign.Extrude({{-0.8f, -0.1f}, {0.4f, -0.1f}, {0.4f, -0.28f}, {0.9f, 0}, {0.4f, 0.28f}, {0.4f, 0.1f}, {-0.8f, 0.1f}},
                 0.1f, prop.Accent())
        .At(0, -1.05f, 0)
        .Glow();
    prop.Add(sign).Pitch(14).At(0, 2.5f, -0.05f);
    // Only the pole is a post; the sign hangs above it and spreads much wider.
    prop.Post(0.25f);
}

void Chapel(Prop& prop)
{
    const Color pink = kLasVagosWalls[1];
    prop.Block({2.6f, 2.1f, 2.4f}, kCard).On(0, 0, 0).NoBottom().ShadeFoot();
    prop.Gable({2.6f, 1, 2.4f}, kCard).On(0, 2.1f, 0);
    // The angle follows the gable, which rises 1 over 1.3, or about 37.6 degrees. The slab is 1.9
    // long on a slope of 1.64, which leaves an overhang. A change to the gable needs a new angle
    // and position here.
    prop.Box({1.9f, 0.14f, 2.65f}, pink, 0.04f).Roll(-37.5f).At(0.72f, 2.62f, 0).MirrorX();
    prop.Add(Facade::Door(kGold, pink)).At(0, 0, -1.2f);
    prop.Add(Facade::Window(prop.theme, pink, true)).Scale(0.7f).At(0.92f, 1.25f, -1.2f).MirrorX();
    prop.Extrude({{0, -0.5f},
                  {0.5f, 0.05f},
                  {0.5f, 0.3f},
                  {0.27f, 0.46f},
                  {0, 0.25f},
                  {-0.27f, 0.46f},
                  {-0.5f, 0.3f},
                  {-0.5f, 0.05f}},
                 0.2f, kDanger, 0.04f)
        .Pitch(12)
        .At(0, 3.5f, -1.1f)
        .Glow(0.7f);
    prop.Solid({2.6f, 2.5f, 2.4f});
}

/// A table of layered rock.
void Mesa(Prop& prop)
{
    float floor = 0;
    for (int layer = 0; layer < 5; ++layer) {
        // The layers shrink by 0.14, but the top one gains 0.25. It is 1.24 wide in radius over a
        // layer of 1.13, and so forms an overhanging cap.
        const float radius = 1.55f - 0.14f * float(layer) + (layer == 4 ? 0.25f : 0);
        const float height = 0.5f + 0.4f * Scatter(prop.variant, layer);
        prop.Cone(radius, radius - 0.12f, height, Lerp(prop.theme.quay, layer % 2 ? kSand : kBrokelinWalls[0], 0.35f),
                  7)
            .Yaw(float(layer * 9 + prop.variant * 20))
            .On(0, floor, 0)
            .NoBottom()
            .Faceted();
        // The heights vary with the variant, so each layer must start where the last one ended.
        floor += height;
    }
    prop.Post(1.45f);
}

/// A slot machine as tall as a house, its three reels showing sevens and its lever cocked.
void SlotMachine(Prop& prop)
{
    const Color body = prop.Wall();
    prop.Block({2.6f, 1.6f, 1.7f}, body).On(0, 0, 0).NoBottom().ShadeFoot(0.2f, 1.6f);
    prop.Box({2.7f, 0.14f, 1.8f}, kGold, 0.04f).On(0, 1.52f, 0);
    prop.Block({2.4f, 1.9f, 1.3f}, body.Shaded(1.08f)).On(0, 1.64f, 0.2f).NoBottom();
    prop.Dome({1.2f, 0.75f, 0.65f}, prop.Accent(), 12).On(0, 3.54f, 0.2f);
    // A prop without text still gets a word on its sign.
    Model marquee = Facade::Signboard(prop.text.empty() ? "JACKPOT" : prop.text, {2.3f, 0.62f}, kDanger, kGold);
    // The spacing is tighter than the default because 0.58 / 0.3 rounds down to one gap, which
    // would leave no bulbs between the corners. At 0.25 there are two gaps and one bulb on each
    // side.
    marquee.Add(Facade::Bulbs({2.25f, 0.58f}, 0.25f)).At(0, 0, -0.1f);
    prop.Add(marquee).Pitch(8).At(0, 3.75f, -0.5f);

    // The window of reels in its gold frame.
    prop.Panel({2.05f, 1.05f}, kInk).At(0, 2.5f, -0.46f);
    prop.Box({2.3f, 0.14f, 0.16f}, kGold, 0.04f).At(0, 3.08f, -0.48f).Repeat(2, {0, -1.16f, 0});
    prop.Box({0.14f, 1.3f, 0.16f}, kGold, 0.04f).At(1.08f, 2.5f, -0.48f).MirrorX();
    // The reels are 0.58 wide and 0.66 apart, so dark strips of 0.08 show between them. Their
    // faces are at -0.58, and the sevens lie 0.005 in front.
    for (int reel = -1; reel <= 1; ++reel) {
        prop.RoundedBox({0.58f, 0.86f, 0.16f}, 0.08f, kCard).At(float(reel) * 0.66f, 2.5f, -0.5f).Glow(0.3f);
        AddLettering(prop, "7", {0.36f, 0.5f}, kDanger).At(float(reel) * 0.66f, 2.5f, -0.585f);
    }

    // Buttons, the coin tray and the lever.
    prop.Cylinder(0.13f, 0.1f, prop.Accent(1), 8).On(-0.6f, 1.66f, -0.55f).Repeat(3, {0.6f, 0, 0}).Glow(0.6f);
    prop.Box({1.5f, 0.34f, 0.5f}, kGold, 0.05f).On(0, 0.35f, -0.95f);
    prop.Panel({1.2f, 0.16f}, kInk).At(0, 0.6f, -1.205f);
    prop.Cylinder(0.24f, 0.3f, kSteel, 10).Roll(90).At(1.45f, 1.9f, 0.2f);
    prop.Rod({1.55f, 1.9f, 0.2f}, {1.7f, 3.3f, 0.1f}, 0.07f, kSteel);
    prop.Sphere(0.24f, kDanger, 10).At(1.7f, 3.38f, 0.1f);
    constexpr float kGiant = 1.35f;
    // Scales all that was added above, so it has to come after the last shape. The solid is given
    // in the unscaled measures and multiplied by the same factor, which makes it 3.78 by 4.86 by
    // 2.43.
    prop.Whole().Scale(kGiant);
    prop.Solid(Vec3(2.8f, 3.6f, 1.8f) * kGiant);
}

constexpr PropKind kKinds[] = {{"Casino", Casino}, {"Pyramid", Pyramid}, {"Dice", Dice},
                               {"Chips", Chips},   {"Cards", Cards},     {"NeonSign", NeonSign},
                               {"Chapel", Chapel}, {"Mesa", Mesa},       {"SlotMachine", SlotMachine}};

}  // namespace

std::span<const PropKind> LasVagosLandmarks() { return kKinds; }

}  // namespace Quillo::Content
