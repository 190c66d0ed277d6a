#pragma once

#include "engine/render/batching/derived_cache.h"
#include "engine/render/batching/patches.h"
#include "engine/render/draw_list.h"

namespace Quillo {

struct Instance {
    Vec4 rows[3];  ///< Of the matrix from local space to the world.
    Color tint;
};

struct DrawCall {
    const DrawItem* look = nullptr;  ///< An item whose material and shading stand for the whole call.
    const Mesh* mesh = nullptr;      ///< Whose vertices it draws; null for the merged ones.
    bool isWholeMesh = false;        ///< It draws the mesh's own indices, not a range of the batches'.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t firstInstance = 0;  ///< Instance 0 leaves vertices as they are.
    uint32_t instanceCount = 1;
};

/// A DrawList as buffers and calls.
struct Batches {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Instance> instances;
    std::vector<DrawCall> shadows;
    std::vector<DrawCall> opaque;
    std::vector<DrawCall> blended;
};

/// Turns items into few calls with few triangles. Many copies of a mesh are instanced. Small, skinned and sketched
/// shapes are moved into world space once for both passes, and merged. A large mesh is drawn from its own buffer, but
/// only those patches of it that can show.
class Batcher {
public:
    /// Valid until the next call, and while the list is.
    const Batches& Build(const DrawList& list);

private:
    using Items = std::span<const DrawItem* const>;

    /// Items that can share a call.
    struct Group {
        std::vector<const DrawItem*> items;
        Rect cover;  ///< Of the picture; kept for blended groups only.
    };

    enum class Pass { Shadow, Color };

    static constexpr uint32_t kUnplaced = ~0u;

    void AddShadows();
    void AddOpaque();
    void AddBlended();
    void JoinBlendedGroup(const DrawItem& item);
    Group& OpenGroup();

    void AddCalls(Items group, Pass pass, std::vector<DrawCall>& calls);
    DrawCall Instanced(Items copies);
    DrawCall Patched(const DrawItem& item, Pass pass);
    void Merge(const DrawItem& item, Pass pass);
    const std::vector<uint32_t>& TrianglesOf(const DrawItem& item, Pass pass);
    /// Where the item's vertices begin among the merged ones.
    uint32_t PlaceVertices(const DrawItem& item);
    uint32_t AddInstance(const Mat4& localToWorld, Color tint);
    const View& ViewOf(Pass pass) const;

    const DrawList* m_list = nullptr;
    Batches m_batches;
    DerivedCache<std::vector<Patch>> m_patches;
    DerivedCache<std::vector<uint32_t>> m_silhouettes;
    std::vector<uint32_t> m_firstVertexOfItem;
    std::vector<const DrawItem*> m_sorted;
    std::vector<const DrawItem*> m_toMerge;
    std::vector<Group> m_groups;  ///< Those past m_groupCount are kept for their memory.
    size_t m_groupCount = 0;
    /// The opaque groups in drawing order. The groups stay where they are, and each keeps the room it needs.
    std::vector<Group*> m_opaqueOrder;
};

}  // namespace Quillo
