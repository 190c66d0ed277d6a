#pragma once

#include "content/kit/model.h"

/// Everybody's head is one shape, centred on the origin and facing +z, so whatever is made for it fits them all.
/// A place on it is a yaw (0 at the nose, 90 at the right ear) and an elevation (90 at the crown), in degrees.
namespace Quillo::Content::HeadShape {

/// Above the bone "Head".
inline constexpr Vec3 kCenter{0, 0.29f, 0.01f};

/// An edge round the head, the same on both sides: (yaw, elevation) corners by rising yaw.
using Edge = std::vector<Vec2>;

/// `lift` is the distance above the skin.
Vec3 Point(float yaw, float elevation, float lift = 0);

/// The skin between two edges, `lift` thick and tucked in at its borders. It runs as far round as `low` does.
Part Shell(Model& model, const Edge& low, const Edge& high, float lift, Color color);
/// A shell from an edge up over the crown.
Part Cap(Model& model, const Edge& edge, float lift, Color color);
/// A low dome lying on the skin. Its radii are across, up and out.
Part Stud(Model& model, Vec2 place, Vec3 radii, Color color, float lift = 0, int sides = 8);
/// A cord through places.
Part Cord(Model& model, const std::vector<Vec2>& places, float radius, Color color, float lift = 0);

}  // namespace Quillo::Content::HeadShape
