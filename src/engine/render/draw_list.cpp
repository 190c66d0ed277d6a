/*
 * Gathers the items of one view and the shapes that are sketched for it. Begin resets the list,
 * Sketch hands out an emptied mesh that is already listed as an item, and AddQuad appends
 * rectangles to such a mesh.
 */
#include "engine/render/draw_list.h"

namespace Quillo {

void DrawList::Begin(const View& view, const std::optional<ShadowView>& shadows)
{
    m_view = view;
    m_shadows = shadows;
    m_items.clear();
    m_sketchesInUse = 0;
}

MeshData& DrawList::Sketch(const Material& material, const Bounds& bounds)
{
    if (m_sketchesInUse == m_sketches.size())
        m_sketches.push_back(std::make_unique<MeshData>());
    // The meshes are held by pointer, so references handed out earlier stay valid when the vector
    // grows.
    MeshData& sketch = *m_sketches[m_sketchesInUse++];
    sketch.vertices.clear();
    sketch.indices.clear();
    Add({.material = &material, .bounds = bounds, .sketch = &sketch});
    return sketch;
}

void AddQuad(MeshData& shape, Vec3 center, Vec3 right, Vec3 up, Color32 color, const Rect& uv)
{
    const auto first = uint32_t(shape.vertices.size());
    const Vec3 normal = Cross(up, right);
    shape.vertices.push_back({center - right - up, normal, color, uv.min});
    shape.vertices.push_back({center - right + up, normal, color, {uv.min.x, uv.max.y}});
    shape.vertices.push_back({center + right + up, normal, color, uv.max});
    shape.vertices.push_back({center + right - up, normal, color, {uv.max.x, uv.min.y}});
    // Indices count from the vertices already there: a second quad starts at 4 and adds 4-5-6 and
    // 4-6-7.
    shape.indices.insert(shape.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace Quillo
