#pragma once

#include "engine/base/event.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <span>

namespace Quillo {

/// Draws a mesh at its object's pose while it is live.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshRef mesh, Material material = {});

    MeshRef m_mesh;
    Material m_material;
    bool m_castsShadow = true;
    std::vector<float> m_blendWeights;  ///< For each blend shape of the mesh, 0..100.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Poses a skinned mesh. It is asked only for the figures that are drawn, in the frames that are drawn.
class SkinSource {
public:
    static constexpr size_t kMaxBones = 32;

    /// For each bone, from the mesh as it was modelled to the renderer's local space.
    virtual std::span<const Mat4> SkinMatrices() = 0;

protected:
    ~SkinSource() = default;
};

/// Draws a mesh that bones bend, in one call.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    Handle<SkinSource> m_skin;  ///< Without one the mesh stands as it was modelled.
    float m_reach = 1;          ///< How far a pose may leave the mesh's own bounds, in local units.
};

}  // namespace Quillo
