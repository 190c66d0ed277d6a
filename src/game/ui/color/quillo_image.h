#pragma once

#include "engine/canvas/image.h"
#include "engine/render/overlay.h"

namespace Quillo {

/// An image that is recoloured by its shader. It is always one quad: it is neither sliced nor filled. Among
/// other graphics it costs a draw call of its own.
class QuilloImage final : public Image {
public:
    enum class GradientType { None, Vertical, Horizontal };

    Color outlineColor = kBlack;
    float hueShift = 0;  ///< In turns.
    float saturation = 1;
    float value = 1;
    float grayscale = 0;  ///< 0..1.
    GradientType gradientType = GradientType::None;
    Color gradientColor = kWhite;  ///< At the bottom, or on the right.

    /// Builds its quad from the present values, as each drawn frame does: bottom left, top left, top right, bottom
    /// right. The channels are the second texture coordinate, the normal and the tangent.
    std::array<OverlayVertex, 4> UpdateVerteces() const;

    void Paint(Painter& painter) const override;

private:
    bool IsSimple() const;
    std::array<OverlayVertex, 4> SimpleQuad() const;
    std::array<OverlayVertex, 4> DefaultQuad() const;
};

/// Gives one look to all the images below it.
class QuilloCanvasGroup final : public Component {
public:
    std::vector<Handle<QuilloImage>> m_quilloImages;
    Color outlineColor = kBlack;
    float hueShift = 0;
    float saturation = 1;
    float value = 1;
    float grayscale = 0;

    /// Inactive ones included.
    void FindAllChildImages();
    /// Call it after changing the values.
    void UpdateAspect();
};

}  // namespace Quillo
