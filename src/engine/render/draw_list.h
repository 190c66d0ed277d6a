#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shadow_view.h"

#include <optional>
#include <span>

namespace Quillo {

/// One shape in one picture. What it points at must last until the picture is drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;  ///< Null for a shape that was sketched for this picture.
    const Material* material = nullptr;
    Mat4 localToWorld{1};
    Bounds bounds;        ///< In the world.
    Color tint = kWhite;  ///< Multiplies the material's colour.
    std::span<const Mat4> bones;
    std::span<const float> blendWeights;
    float rimLight = 0;
    bool dithers = false;
    bool isSeen = true;
    bool castsShadow = false;
    const MeshData* sketch = nullptr;

    const MeshData& Shape() const { return mesh ? mesh->Data() : *sketch; }
};

/// Collects what one view shows. It keeps its memory from picture to picture.
class DrawList {
public:
    void Begin(const View& view, const std::optional<ShadowView>& shadows = {});

    const View& GetView() const { return m_view; }
    /// Null while shadows are off.
    const ShadowView* Shadows() const { return m_shadows ? &*m_shadows : nullptr; }
    std::span<const DrawItem> Items() const { return m_items; }

    void Add(const DrawItem& item) { m_items.push_back(item); }

    /// An empty shape to fill with triangles in world space, which stay within `bounds`. It casts no shadow.
    MeshData& Sketch(const Material& material, const Bounds& bounds);

private:
    View m_view;
    std::optional<ShadowView> m_shadows;
    std::vector<DrawItem> m_items;
    std::vector<std::unique_ptr<MeshData>> m_sketches;
    size_t m_sketchesInUse = 0;
};

/// Adds a rectangle that reaches `right` and `up` from its centre, and faces whoever sees them as right and up.
void AddQuad(MeshData& shape, Vec3 center, Vec3 right, Vec3 up, Color32 color, const Rect& uv = {{0, 0}, {1, 1}});

}  // namespace Quillo
