#pragma once

#include "engine/navigation/tiled_mesh.h"
#include "engine/scene/runtime.h"

namespace Quillo {

class NavAgent;

/// Keeps the mesh, rebuilds it on request and walks the agents.
class Navigation final : public System {
public:
    /// The live ones, oldest first.
    std::vector<const NavGround*> grounds;
    std::vector<NavAgent*> agents;

    LayerMask obstacleLayers = LayerMask::All();
    bool isRebuildDue = false;

    const TiledMesh& Mesh() const { return m_mesh; }
    int RebuildCount() const { return m_rebuildCount; }
    void Rebuild();
    void Clear();

    void Run(Phase phase) override;

private:
    struct Walker {
        NavAgent* agent;
        Vec3 position;
        float radius;
    };

    void RemindAgents();
    void WalkAgents(float seconds);
    Vec3 CrowdingOf(const Walker& walker) const;

    TiledMesh m_mesh;
    std::vector<Walker> m_walkers;
    int m_rebuildCount = 0;
};

}  // namespace Quillo
