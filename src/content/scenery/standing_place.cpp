/*
 * Draws a flat frame on the ground, from a faint fill, four rounded corners and dashes between
 * them, and lays an icon over it. One corner and one side of each direction are modelled, and
 * mirroring gives the rest.
 */
#include "content/scenery/standing_place.h"

#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "engine/base/saturate.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

#include <map>

namespace Quillo::Content {
namespace {

/// Above the kerbs and markings.
constexpr float kLift = 0.09f;
constexpr float kCorner = 0.4f;
constexpr float kLine = 0.13f;
constexpr float kDash = 0.42f;
constexpr float kGap = 0.24f;

/// Evenly between the two corners of a side `length` long, along x.
Model Dashes(float length)
{
    // One gap is left out of the room, so the space beside a corner equals the space between
    // dashes. For a length of 3 the room is 1.96, which gives 3 dashes at a pitch of 0.653, each
    // 0.413 long.
    const float room = length - 2 * kCorner - kGap;
    // At least one, so the division below never meets zero.
    const int count = std::max(RoundToInt(room / (kDash + kGap)), 1);
    const float pitch = room / float(count);
    Model dashes;
    dashes.Quad({pitch - kGap, kLine}, kWhite).At((pitch - room) / 2, 0, 0).Repeat(count, {pitch, 0, 0});
    return dashes;
}

MeshRef FrameMesh(Vec2 size)
{
    const Vec2 half = size / 2.0f;
    std::vector<Vec2> corner;
    for (const float degrees : {0.0f, 22.5f, 45.0f, 67.5f, 90.0f})
        corner.push_back(half - kCorner + kCorner * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))));

    Model frame;
    frame.RoundedRect(size, kCorner, Palette::kInk.WithAlpha(0.22f));
    frame.Stroke(corner, kLine, kWhite).MirrorX().MirrorZ();
    frame.Add(Dashes(size.x)).At(0, 0, half.y).MirrorZ();
    frame.Add(Dashes(size.y)).Yaw(90).At(half.x, 0, 0).MirrorX();
    return MakeMesh(frame.Build());
}

}  // namespace

Object& AddStandingPlace(Object& parent, Vec2 size, const Sprite& icon)
{
    static std::map<std::pair<float, float>, MeshRef> meshes;
    MeshRef& mesh = meshes[{size.x, size.y}];
    if (!mesh)
        mesh = FrameMesh(size);

    Object& place = parent.AddChild("StandingPlace", kUp * kLift);
    place.Add<MeshRenderer>(mesh, Material::Decal()).m_castsShadow = false;
    // Slightly above the frame, or the two would flicker in one plane.
    Object& picture = place.AddChild("Icon", kUp * 0.01f);
    picture.SetEuler({90, 0, 0});
    picture.Add<SpriteRenderer>(icon, Vec2(0.65f * std::min(size.x, size.y)));
    return place;
}

}  // namespace Quillo::Content
