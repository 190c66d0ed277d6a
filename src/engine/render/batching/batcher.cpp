// Which items share a call, and in what order the calls come.

#include "engine/render/batching/batcher.h"

namespace Quillo {
namespace {

// Tint and mesh are not compared: tints travel in the vertices or instances, and AddCalls sorts
// out the meshes within a group.
bool LooksAlike(const DrawItem& a, const DrawItem& b)
{
    return a.dithers == b.dithers && a.rimLight == b.rimLight && a.material->BatchesWith(*b.material);
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Brings the copies of each mesh together, in an order that is the same from run to run.
void SortByMesh(std::vector<const DrawItem*>& items)
{
    // Items without a mesh share key 0. Ties fall to the item's address, which is its place in the
    // list, since the items lie in one array.
    std::ranges::sort(items, {}, [](const DrawItem* item) {
        return std::pair(item->mesh ? item->mesh->GetLifetime().Key() : 0, item);
    });
}

}  // namespace

const Batches& Batcher::Build(const DrawList& list)
{
    m_list = &list;
    m_patches.DropOrphans();
    m_silhouettes.DropOrphans();
    // One table serves all the passes of a build, so vertices placed for shadows are found again
    // by the color pass.
    m_firstVertexOfItem.assign(list.Items().size(), kUnplaced);
    m_batches.vertices.clear();
    m_batches.indices.clear();
    m_batches.instances.clear();
    // Must come first: merged calls leave firstInstance at 0 and rely on finding the identity
    // matrix and white there.
    AddInstance(Mat4(1), kWhite);

    AddShadows();
    AddOpaque();
    AddBlended();
    return m_batches;
}

// Growing m_groups can move the groups, so a reference or span taken earlier must not be used
// after this. Only the items are reset; a blended group has its cover set by the caller.
Batcher::Group& Batcher::OpenGroup()
{
    if (m_groupCount == m_groups.size())
        m_groups.emplace_back();
    Group& group = m_groups[m_groupCount++];
    group.items.clear();
    return group;
}

void Batcher::AddShadows()
{
    m_batches.shadows.clear();
    for (const bool isTwoSided : {false, true}) {
        m_sorted.clear();
        // isSeen is not asked for here, since an item outside the picture may still cast a shadow
        // into it.
        for (const DrawItem& item : m_list->Items()) {
            if (item.castsShadow && item.material->isTwoSided == isTwoSided)
                m_sorted.push_back(&item);
        }
        SortByMesh(m_sorted);
        AddCalls(m_sorted, Pass::Shadow, m_batches.shadows);
    }
}

void Batcher::AddOpaque()
{
    m_groupCount = 0;
    for (const DrawItem& item : m_list->Items()) {
        if (!item.isSeen || item.material->blend != Blend::Opaque)
            continue;
        // Taken anew for each item, because OpenGroup may have moved the storage.
        const std::span open(m_groups.data(), m_groupCount);
        const auto alike = std::ranges::find_if(open, [&](const Group& g) { return LooksAlike(*g.items[0], item); });
        (alike == open.end() ? OpenGroup() : *alike).items.push_back(&item);
    }

    // Pointers are collected only once no more groups will be opened.
    m_opaqueOrder.clear();
    for (Group& group : std::span(m_groups.data(), m_groupCount))
        m_opaqueOrder.push_back(&group);
    // Comes before SortByMesh, which may change the items[0] that this order reads.
    std::ranges::sort(m_opaqueOrder, {},
                      [](const Group* g) { return std::pair(g->items[0]->material->order, g->items[0]); });
    m_batches.opaque.clear();
    for (Group* group : m_opaqueOrder) {
        SortByMesh(group->items);
        AddCalls(group->items, Pass::Color, m_batches.opaque);
    }
}

void Batcher::AddBlended()
{
    m_sorted.clear();
    for (const DrawItem& item : m_list->Items()) {
        if (item.isSeen && item.material->blend != Blend::Opaque)
            m_sorted.push_back(&item);
    }
    // False sorts before true, so items that are on top come last. Depth is negated to draw far
    // before near: depths 10 and 4 become -10 and -4.
    std::ranges::sort(m_sorted, {}, [&view = m_list->GetView()](const DrawItem* item) {
        const Material& material = *item->material;
        return std::tuple(material.isAlwaysOnTop, material.order, -view.DepthOf(item->bounds.Center()), item);
    });

    m_groupCount = 0;
    for (const DrawItem* item : m_sorted)
        JoinBlendedGroup(*item);
    m_batches.blended.clear();
    // The items are not sorted by mesh here, as that would undo their order by depth.
    for (const Group& group : std::span(m_groups.data(), m_groupCount))
        AddCalls(group.items, Pass::Color, m_batches.blended);
}

void Batcher::JoinBlendedGroup(const DrawItem& item)
{
    // An item may be drawn ahead of its turn, as long as it passes nothing that it covers.
    const Rect cover = m_list->GetView().Cover(item.bounds);
    // Goes back from the newest group. With groups A and B, an item like A joins A if it is clear
    // of B; if it overlaps B, it opens a third group. Overlapping its own group does no harm,
    // since it is drawn after the items already there.
    for (size_t i = m_groupCount; i-- > 0;) {
        Group& group = m_groups[i];
        if (LooksAlike(*group.items[0], item)) {
            group.items.push_back(&item);
            group.cover = {glm::min(group.cover.min, cover.min), glm::max(group.cover.max, cover.max)};
            return;
        }
        if (Overlap(group.cover, cover))
            break;
    }
    Group& group = OpenGroup();
    group.items.push_back(&item);
    group.cover = cover;
}

}  // namespace Quillo
