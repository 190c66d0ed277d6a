#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <span>

namespace Quillo {

/// Draws a mesh at its object's pose while it is live.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshRef mesh, Material material = {});

    MeshRef m_mesh;
    Material m_material;
    bool m_castsShadow = true;
    std::vector<float> m_blendWeights;  ///< For each blend shape of the mesh, 0..100.
    float m_rimLight = 0;               ///< 0..1: the bright outline of a character.
    float m_blobShadowRadius = 0;       ///< Of the spot under it while shadows are off, in local units; 0 for none.
    bool m_yieldsToFocus = true;        ///< Dithers away where it hides the environment's focus, unless it is small.

    /// In the world; empty without a mesh.
    const Bounds& WorldBounds() const;

private:
    void Submit(DrawList& list) override;
    void SubmitBlobShadow(DrawList& list) const;

    /// How far the drawn shape may leave the mesh's own bounds, in local units.
    virtual float Reach() const { return 0; }
    virtual std::span<const Mat4> Bones() const { return {}; }

    /// What m_worldBounds was worked out from.
    struct BoundsSource {
        Lifetime mesh;
        uint32_t meshVersion = 0;
        uint32_t poseVersion = 0;
        float reach = 0;

        bool operator==(const BoundsSource&) const = default;
    };

    mutable BoundsSource m_boundsSource;
    mutable Bounds m_worldBounds;
};

/// The box around the live meshes of an object and of its children, as modelled and before a pose bends them, in the
/// object's own space; empty when they have none.
Bounds ModelledBounds(const Transform& figure);

/// Poses a skinned mesh. It is asked only for the figures that are drawn, in the frames that are drawn.
class SkinSource {
public:
    static constexpr size_t kMaxBones = 32;

    /// For each bone, from the mesh as it was modelled to the renderer's local space.
    virtual std::span<const Mat4> SkinMatrices() = 0;
    /// How far the whole figure has been thrown from its object, in local units.
    virtual float Stray() const { return 0; }

protected:
    ~SkinSource() = default;
};

/// Draws a mesh that bones bend, in one call.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// With the rim light and the blob shadow of a character.
    explicit SkinnedMeshRenderer(MeshRef mesh = {}, Material material = {});

    Handle<SkinSource> m_skin;  ///< Without one the mesh stands as it was modelled.
    float m_reach = 1;          ///< How far a pose may leave the mesh's own bounds, in local units.

private:
    float Reach() const override { return m_reach + (m_skin ? m_skin->Stray() : 0); }
    std::span<const Mat4> Bones() const override;
};

}  // namespace Quillo
