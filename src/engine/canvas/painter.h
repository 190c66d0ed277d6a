#pragma once

#include "engine/render/overlay.h"

#include <deque>
#include <span>

namespace Quillo {

/// How the canvas shader reads a vertex: the x of its first channel.
enum class Brush { Flat, Picture, Glyph, Shape };

/// Gathers the triangles of graphics into as few batches as their materials, textures and masks allow.
class Painter {
public:
    /// Where the graphic that is painted next stands.
    struct Placement {
        Mat4 localToScreen{1};
        float alpha = 1;  ///< Of the groups above it.
        Rect clip{Vec2(-kInfinity), Vec2(kInfinity)};
        float clipRadius = 0;
    };

    /// Empties `list` and paints into it. The list's materials last until the next call.
    void Begin(OverlayList& list);
    void SetPlacement(const Placement& placement) { m_placement = placement; }

    /// A fan around its first corner for the standard shader, which owns the first channel. The texture may be null.
    void Polygon(std::span<const OverlayVertex> corners, Brush brush, const Texture* texture = nullptr);
    /// The same for a material of one's own, which gets the channels as they are and the texture first.
    void Polygon(std::span<const OverlayVertex> corners, const Material& material, const Texture* texture);

    /// An upright picture; a flat colour without a texture.
    void Quad(const Rect& rect, Color color, const Texture* texture = nullptr, const Rect& uv = {{0, 0}, {1, 1}});

private:
    /// The vertices as they were listed; none when all of them are masked or off the screen.
    std::span<OverlayVertex> Add(std::span<const OverlayVertex> corners, const Material& material,
                                 const Texture* texture, size_t slot);
    bool CanJoinBatch(const Material& material, const Texture* texture, size_t slot) const;
    void OpenBatch(const Material& material);

    OverlayList* m_list = nullptr;
    Rect m_screen;
    Placement m_placement;
    const Material* m_batchMaterial = nullptr;  ///< As the graphic gave it.
    float m_batchClipRadius = 0;
    /// The first `m_maskedCount` are this frame's. The others are kept, so that copying into them reuses their room.
    std::deque<Material> m_maskedMaterials;
    size_t m_maskedCount = 0;
};

/// Bottom left, top left, top right, bottom right.
std::array<OverlayVertex, 4> QuadCorners(const Rect& rect, const Rect& uv, Color color);

}  // namespace Quillo
