// How a group of items becomes calls.

#include "engine/render/batching/batcher.h"
#include "engine/render/batching/silhouette.h"
#include "engine/render/deform.h"

namespace Quillo {
namespace {

constexpr size_t kMostVerticesToMerge = 2000;
/// Below this many vertices in all, merging copies costs less than a call of their own.
constexpr size_t kFewestVerticesToInstance = 4000;
/// A mesh that is wider is mostly out of view, and gains more from its patches than from instancing.
constexpr float kWidestInstance = 8;

// A negative determinant turns the triangles' winding around. Such items go through Merge, which
// swaps it back.
bool IsMirrored(const DrawItem& item) { return glm::determinant(glm::mat3(item.localToWorld)) < 0; }

/// Whether it can be drawn from its mesh's own buffer.
bool IsRigid(const DrawItem& item)
{
    return item.mesh && item.bones.empty() && !IsMirrored(item) &&
           std::ranges::all_of(item.blendWeights, [](float weight) { return weight == 0; });
}

// Length of the leading run of rigid copies of the first item's mesh; 0 when the first item itself
// is not rigid. The items must not be empty. Copies further on are not counted, so the caller's
// sorting decides how long runs get.
size_t CountCopies(std::span<const DrawItem* const> items)
{
    const auto isCopy = [mesh = items[0]->mesh](const DrawItem* item) { return item->mesh == mesh && IsRigid(*item); };
    return size_t(std::ranges::find_if_not(items, isCopy) - items.begin());
}

bool SuitsPatches(const DrawItem& item, size_t copies)
{
    // The first item's bounds speak for the whole run of copies.
    return item.material->blend == Blend::Opaque &&
           (copies < 3 || std::max(item.bounds.Size().x, item.bounds.Size().z) > kWidestInstance);
}

}  // namespace

const View& Batcher::ViewOf(Pass pass) const
{
    return pass == Pass::Shadow ? m_list->Shadows()->FromSun() : m_list->GetView();
}

void Batcher::AddCalls(Items group, Pass pass, std::vector<DrawCall>& calls)
{
    if (group.empty())
        return;

    // Culling can leave a merged or patched call without indices; such a call is dropped.
    const auto add = [&calls](const DrawCall& call) {
        if (call.indexCount > 0)
            calls.push_back(call);
    };
    // Merges what is waiting into one call. Its mesh stays null and its firstInstance 0, since the
    // vertices are already in world space with their tint applied.
    const auto flushMerged = [&] {
        DrawCall call{.look = group[0], .firstIndex = uint32_t(m_batches.indices.size())};
        for (const DrawItem* item : m_toMerge)
            Merge(*item, pass);
        m_toMerge.clear();
        call.indexCount = uint32_t(m_batches.indices.size()) - call.firstIndex;
        add(call);
    };

    for (Items rest = group; !rest.empty();) {
        const DrawItem& first = *rest[0];
        const size_t copies = CountCopies(rest);
        const size_t vertices = first.Shape().vertices.size();
        const bool isLarge = vertices > kMostVerticesToMerge;
        // A first item that is not rigid still makes a run of one, so the loop advances each time.
        const Items run = rest.first(std::max<size_t>(copies, 1));
        rest = rest.subspan(run.size());

        // Items that are not rigid are merged whatever their size. Otherwise 10 copies of 300
        // vertices make 3000 and are merged, while 14 copies make 4200 and are instanced.
        if (copies == 0 || (!isLarge && copies * vertices < kFewestVerticesToInstance)) {
            m_toMerge.insert(m_toMerge.end(), run.begin(), run.end());
        } else if (isLarge && SuitsPatches(first, copies)) {
            for (const DrawItem* item : run)
                add(Patched(*item, pass));
        } else {
            // Blended items must keep their order, so those waiting are drawn before this call.
            // Opaque ones can wait until the end and share a single call.
            if (first.material->blend != Blend::Opaque)
                flushMerged();
            add(Instanced(run));
        }
    }
    flushMerged();
}

uint32_t Batcher::AddInstance(const Mat4& localToWorld, Color tint)
{
    // glm stores columns, so the transpose yields rows. The fourth, 0 0 0 1 for an affine matrix,
    // is left out.
    const Mat4 rows = glm::transpose(localToWorld);
    m_batches.instances.push_back({{rows[0], rows[1], rows[2]}, tint});
    return uint32_t(m_batches.instances.size() - 1);
}

DrawCall Batcher::Instanced(Items copies)
{
    // firstInstance is read before the loop appends, so it points at the first copy and the rest
    // follow without a gap.
    const DrawCall call{.look = copies[0],
                        .mesh = copies[0]->mesh,
                        .isWholeMesh = true,
                        .indexCount = uint32_t(copies[0]->Shape().indices.size()),
                        .firstInstance = uint32_t(m_batches.instances.size()),
                        .instanceCount = uint32_t(copies.size())};
    for (const DrawItem* item : copies)
        AddInstance(item->localToWorld, item->tint * item->material->color);
    return call;
}

DrawCall Batcher::Patched(const DrawItem& item, Pass pass)
{
    const View& view = ViewOf(pass);
    // In homogeneous form the inverse serves both an eye at a point and one infinitely far away,
    // whose w is 0.
    const Vec4 eye = glm::inverse(item.localToWorld) * view.Eye();
    // A matrix that squashes the item flat has no finite inverse. The sum turns infinite or NaN if
    // a component is, and the facing test is then skipped instead of culling on nonsense.
    const bool isFlattened = !std::isfinite(eye.x + eye.y + eye.z);
    const auto canShow = [&](const Patch& patch) {
        if (!item.material->isTwoSided && !isFlattened && !patch.MayFace(eye))
            return false;
        const Bounds bounds = patch.bounds.Transformed(item.localToWorld);
        return pass == Pass::Shadow ? m_list->Shadows()->Catches(bounds) : view.Sees(bounds);
    };

    std::vector<uint32_t>& indices = m_batches.indices;
    const auto firstIndex = uint32_t(indices.size());
    // Patch indices count from the start of the mesh's own vertices, which the call names, so they
    // are copied without an offset.
    for (const Patch& patch :
         m_patches.Get(*item.mesh, [&](auto& patches) { patches = CutIntoPatches(item.Shape()); })) {
        if (canShow(patch))
            indices.insert(indices.end(), patch.indices.begin(), patch.indices.end());
    }
    return {.look = &item,
            .mesh = item.mesh,
            .firstIndex = firstIndex,
            .indexCount = uint32_t(indices.size()) - firstIndex,
            .firstInstance = AddInstance(item.localToWorld, item.tint * item.material->color)};
}

uint32_t Batcher::PlaceVertices(const DrawItem& item)
{
    // The index is the item's distance from the start of the list, so the item must be an element
    // of that list and not a copy.
    uint32_t& first = m_firstVertexOfItem[size_t(&item - m_list->Items().data())];
    if (first != kUnplaced)
        return first;

    const MeshData& shape = item.Shape();
    first = uint32_t(m_batches.vertices.size());
    m_batches.vertices.insert(m_batches.vertices.end(), shape.vertices.begin(), shape.vertices.end());
    // Taken after the insertion, which may have moved the whole buffer.
    const std::span placed = std::span(m_batches.vertices).subspan(first);
    // Shapes without a mesh keep their vertices as they stand.
    if (item.mesh)
        Deform(placed, shape, item.blendWeights, item.bones, item.localToWorld);
    // Merged calls draw with the white instance 0, so the tint has to go into the vertices.
    if (const Color tint = item.tint * item.material->color; tint != kWhite) {
        for (Vertex& vertex : placed)
            vertex.color = vertex.color.Unpacked() * tint;
    }
    return first;
}

// Only skinned items in the shadow pass get the reduced triangles. Both lists index the same
// vertices, so one placement serves either.
const std::vector<uint32_t>& Batcher::TrianglesOf(const DrawItem& item, Pass pass)
{
    if (pass == Pass::Color || item.bones.empty())
        return item.Shape().indices;
    return m_silhouettes.Get(*item.mesh, [&](auto& indices) { indices = Silhouette(*item.mesh); });
}

void Batcher::Merge(const DrawItem& item, Pass pass)
{
    const uint32_t first = PlaceVertices(item);
    const std::vector<uint32_t>& source = TrianglesOf(item, pass);
    // Must follow PlaceVertices, which may move the buffer.
    const Vertex* vertices = m_batches.vertices.data();
    const View& view = ViewOf(pass);
    // With 1, the second and third corners are read in swapped order, 0 2 1, which restores the
    // winding of a mirrored item.
    const size_t flip = IsMirrored(item) ? 1 : 0;
    const bool isTwoSided = item.material->isTwoSided;

    std::vector<uint32_t>& indices = m_batches.indices;
    size_t count = indices.size();
    // Makes room for all triangles, then writes each at `count`, which advances only if the
    // triangle is kept; the next one overwrites a rejected one. Of three triangles with the second
    // turned away, count goes 0, 3, 3, 6, and the last resize trims 9 indices to 6.
    indices.resize(count + source.size());
    for (size_t i = 0; i < source.size(); i += 3) {
        const uint32_t a = indices[count] = first + source[i];
        const uint32_t b = indices[count + 1] = first + source[i + 1 + flip];
        const uint32_t c = indices[count + 2] = first + source[i + 2 - flip];
        const Vec3 corner = vertices[a].position;
        const Vec3 facing = Cross(vertices[b].position - corner, vertices[c].position - corner);
        // Triangles without area give 0 and are dropped too, unless the material is two-sided.
        count += isTwoSided || Dot(facing, view.ToEye(corner)) > 0 ? 3 : 0;
    }
    indices.resize(count);
}

}  // namespace Quillo
