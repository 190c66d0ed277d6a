/*
 * Models arms and legs one bone at a time, each part with its joint at the origin and its length
 * running down -y. Every part is made for the right side, with +x outwards, and AddLimbs() mirrors
 * it for the left. A segment is a tapered tube with a rounded top, and cuffs and stripes are laid
 * over it using the same radii. Neighbouring parts work out their radii separately but from the
 * same girth, so the factors on both sides of an elbow or a knee have to be changed together.
 */
#include "content/people/body.h"

namespace Quillo::Content {

namespace {

constexpr int kSides = 8;
constexpr float kUpperArmLength = 0.21f;
constexpr float kForeArmLength = 0.18f;
constexpr float kLegBoneLength = 0.25f;

enum class Sleeve { None, Short, Long };

// A top that isn't named here gets long sleeves.
Sleeve SleeveOf(Top top)
{
    switch (top) {
    case Top::Bare:
    case Top::Tank:
    case Top::Jersey: return Sleeve::None;
    case Top::TShirt:
    case Top::Shirt:
    case Top::Floral:
    case Top::HiVis: return Sleeve::Short;
    default: return Sleeve::Long;
    }
}

// In these three the sleeves differ from the body. For a waistcoat, `trim` is the shirt beneath,
// and Tailor uses it for the shirt front as well.
Color SleeveColor(const Worn<Top>& top)
{
    return top.style == Top::Varsity || top.style == Top::Waistcoat || top.style == Top::HiVis ? top.trim : top.color;
}

// Short sleeves keep a bulk of 1, because UpperArmModel() puts them over the arm as a wider
// segment of their own. Long sleeves are the arm itself, so they thicken it.
float SleeveBulk(Top top)
{
    return top == Top::Puffer || top == Top::FurCoat ? 1.25f : SleeveOf(top) == Sleeve::Long ? 1.08f : 1;
}

/// Hangs from a ball at the origin, which fills the joint however far it bends.
Part Segment(Model& m, float length, float topRadius, float endRadius, Color color)
{
    return m.Lathe({{0, -length - endRadius * 0.5f},
                    {endRadius, -length},
                    {topRadius, 0},
                    {topRadius * 0.72f, topRadius * 0.6f},
                    {0, topRadius * 0.85f}},
                   color, kSides);
}

// `depth` is how far the lower edge lies below the joint, and the cuff rises from there: 0.14 and
// 0.075 cover y from -0.14 to -0.065. The borders turn in to 0.6 of the radius, inside the limb,
// so no gap shows.
Part Cuff(Model& m, float depth, float height, float radius, Color color)
{
    return m.Lathe(
        {{radius * 0.6f, -depth}, {radius, -depth}, {radius, height - depth}, {radius * 0.6f, height - depth}}, color,
        kSides);
}

Part SideStripe(Model& m, float length, float topRadius, float endRadius, Color color)
{
    // The ends follow the limb's taper, 0.02 inside its outline, which leaves the beam partly sunk
    // in the cloth.
    return m.Beam({topRadius - 0.02f, 0, 0}, {endRadius - 0.02f, -length, 0}, 0.04f, color);
}

bool CoversShins(Bottom bottom)
{
    return bottom != Bottom::Shorts && bottom != Bottom::Skirt && bottom != Bottom::Gown;
}

/// Legs thicken less than arms do, or they would meet.
float LegRadius(const Figure& figure, float girth)
{
    // A girth of 1.5 counts as 1.3 here, which gives a radius of 0.13, or about 0.15 in baggy
    // trousers.
    return 0.1f * Lerp(1.0f, girth, 0.6f) * (figure.bottom.style == Bottom::Baggy ? 1.15f : 1);
}

}  // namespace

Model UpperArmModel(const Figure& figure, float girth)
{
    const Sleeve sleeve = SleeveOf(figure.top.style);
    const float radius = 0.082f * girth * SleeveBulk(figure.top.style);
    Model m;
    Segment(m, kUpperArmLength, radius, radius * 0.88f, sleeve == Sleeve::Long ? SleeveColor(figure.top) : figure.skin);
    if (sleeve == Sleeve::Short)
        Segment(m, 0.13f, radius * 1.15f, radius * 1.2f, SleeveColor(figure.top));
    if (figure.top.style == Top::Tracksuit)
        SideStripe(m, kUpperArmLength, radius, radius * 0.88f, figure.top.trim);
    // The arm narrows below the shoulder while the cuff keeps the full radius, and so the stripe
    // stands out from it.
    if (figure.top.style == Top::Striped)
        Cuff(m, 0.14f, 0.075f, radius, figure.top.trim);
    return m;
}

Model ForeArmModel(const Figure& figure, float girth)
{
    const Top top = figure.top.style;
    const bool sleeved = SleeveOf(top) == Sleeve::Long;
    const float radius = 0.073f * girth * SleeveBulk(top);
    Model m;
    Segment(m, kForeArmLength, radius, radius * 0.92f, sleeved ? SleeveColor(figure.top) : figure.skin);
    // A watch takes the place of the sleeve's trim, as both would lie at the wrist. It is drawn on
    // bare arms too.
    if (const auto* watch = figure.Find(Extra::Watch))
        Cuff(m, kForeArmLength, 0.05f, radius * 1.15f, watch->color).Glow(0.3f);
    else if (sleeved)
        Cuff(m, kForeArmLength, 0.045f, radius * (top == Top::FurCoat ? 1.3f : 1.08f), figure.top.trim);
    return m;
}

Model HandModel(const Figure& figure, float girth)
{
    const auto* gloves = figure.Find(Extra::Gloves);
    const Color color = gloves ? gloves->color : figure.skin;
    Model m;
    m.Ellipsoid({0.085f, 0.1f, 0.098f}, color, kSides);
    // The thumb points to +z, and its small shift to -x is towards the body on the right hand.
    m.Ellipsoid({0.038f, 0.058f, 0.04f}, color, 6).Pitch(-30).At(-0.035f, 0.005f, 0.085f);
    // The scale comes last so that it takes in palm and thumb alike. Hands follow only 0.6 of the
    // girth, as legs do.
    m.Whole().Scale(1.17f * Lerp(1.0f, girth, 0.6f));
    return m;
}

Model ThighModel(const Figure& figure, float girth)
{
    const auto& [style, color, trim] = figure.bottom;
    const float radius = LegRadius(figure, girth);
    Model m;
    // Shorts widen to 1.12 at the hem and hang loose round a bare shin of 0.76. Other styles end
    // at 0.92, the radius at which a covered shin begins, so the knee has no step. Under a skirt
    // the thigh is skin.
    Segment(m, kLegBoneLength, radius * 1.08f, radius * (style == Bottom::Shorts ? 1.12f : 0.92f),
            style == Bottom::Skirt ? figure.skin : color);
    if (style == Bottom::Track)
        SideStripe(m, kLegBoneLength, radius * 1.08f, radius * 0.92f, trim);
    return m;
}

Model ShinModel(const Figure& figure, float girth)
{
    const auto& [style, color, trim] = figure.bottom;
    const float radius = LegRadius(figure, girth) * (CoversShins(style) ? 0.92f : 0.76f);
    const float ankle = radius * (style == Bottom::Baggy ? 1.1f : 0.9f);
    Model m;
    Segment(m, kLegBoneLength - 0.02f, radius, ankle, CoversShins(style) ? color : figure.skin).ShadeFoot(0.15f, 0.3f);
    if (style == Bottom::Track)
        SideStripe(m, kLegBoneLength - 0.03f, radius, ankle, trim);
    // The boot's shaft covers y from -0.25 to -0.11. It is measured from the ankle, so it also
    // clears baggy trousers.
    if (figure.shoes.style == Shoes::Boots)
        Cuff(m, kLegBoneLength, 0.14f, ankle * 1.2f, figure.shoes.color);
    return m;
}

Model FootModel(const Figure& figure)
{
    const auto& [style, color, trim] = figure.shoes;
    const float width = style == Shoes::Smart || style == Shoes::Barefoot ? 0.098f : 0.112f;
    const float sole = style == Shoes::Barefoot ? 0 : style == Shoes::Smart ? 0.025f : 0.045f;
    // Towards the toe, +z, the foot gets wider and lower: at z = 0.185 the width is 1.11 and the
    // height 0.70 of what they were, and at the heel they are 0.89 and 1.30. Upper and sole share
    // this warp so that their outlines agree.
    const auto raiseHeel = [](Vec3 p) { return Vec3(p.x * (1 + p.z * 0.6f), p.y * (1 - p.z * 1.6f), p.z); };
    Model m;
    m.Dome({width, 0.145f, 0.185f}, style == Shoes::Barefoot ? figure.skin : color).Warp(raiseHeel).At(0, sole, 0);
    // The sole is 0.006 wider and 0.007 longer than the upper on each side, which makes a rim. The
    // extra 0.002 of height laps over the base of the upper, and keeps the cylinder from being
    // flat when `sole` is 0.
    m.Cylinder(1, sole + 0.002f, style == Shoes::Trainers ? trim : color.Shaded(0.6f), 10, kNoBevel)
        .Scale(width + 0.006f, 1, 0.192f)
        .On(0, 0, 0)
        .Warp(raiseHeel);
    if (style == Shoes::Trainers)
        m.Block({0.1f, 0.02f, 0.075f}, trim).Pitch(32).At(0, sole + 0.1f, 0.085f);
    // Up to here the foot stands on y = 0. This moves it below the ankle and forward, so it must
    // follow the last part.
    m.Whole().Scale(1.1f).At(0, -0.12f, 0.06f);
    return m;
}

}  // namespace Quillo::Content
