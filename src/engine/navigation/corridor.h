#pragma once

#include "engine/navigation/tiled_mesh.h"

#include <DetourPathCorridor.h>

namespace Quillo {

/// An agent's place on the mesh and the polygons from there to its destination. It stays good when the agent is
/// jostled off the straight line.
class Corridor {
public:
    /// The next stretch to walk.
    struct Leg {
        Vec3 direction;   ///< Zero at the destination.
        float remaining;  ///< To the destination; too short while that is several corners away.
    };

    Corridor(const TiledMesh& mesh, const MeshPoint& start);

    MeshPoint Place() const;
    Vec3 End() const;
    /// None of its polygons has been rebuilt.
    bool IsIntact();
    float Length() const;

    /// The route must begin at Place().
    void Follow(const Route& route);
    void EndHere();
    Leg NextLeg();
    /// Slides along whatever is in the way.
    void Move(Vec3 offset);

private:
    void SlideTo(Vec3 goal);
    std::vector<Vec3> Corners() const;

    const TiledMesh& m_mesh;
    dtPathCorridor m_native;
    float m_sinceShortcut = kInfinity;  ///< The distance walked.
};

}  // namespace Quillo
