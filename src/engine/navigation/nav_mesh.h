#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

#include <optional>
#include <vector>

namespace Quillo {

/// A level rectangle that agents may walk on while it is live. It follows its object's position, yaw and scale.
class NavGround final : public Component {
public:
    Vec2 m_size{1, 1};  ///< Along x and z.
    Vec3 m_center;

    NavGround() = default;
    explicit NavGround(Vec2 size, Vec3 center = {}) : m_size(size), m_center(center) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

enum class PathStatus {
    None,
    Partial,  ///< It ends as near to the goal as one can walk.
    Complete,
};

struct NavPath {
    PathStatus status = PathStatus::None;
    std::vector<Vec3> corners;  ///< From the start to the end, both on the mesh.

    explicit operator bool() const { return status != PathStatus::None; }
};

/// Where agents can walk: the live NavGrounds, less the solid colliders that no body or agent carries. It changes only
/// when it is asked to.
namespace NavMesh {

/// How far the mesh keeps from obstacles and edges.
inline constexpr float kClearance = 0.4f;

/// Brings the mesh up to date before the frame ends, redoing only the parts that have changed. Many requests in one
/// frame make one rebuild.
void RequestRebuild();
/// The same before it returns.
void RebuildNow();
/// Empties the mesh.
void Clear();
/// How many rebuilds there have been.
int RebuildCount();

/// The layers whose colliders are obstacles; at first all.
void SetObstacleLayers(LayerMask layers);

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

/// Both ends are first moved on to the mesh; there is no path when either is more than a few steps from it.
NavPath FindPath(Vec3 from, Vec3 to);

}  // namespace NavMesh
}  // namespace Quillo
