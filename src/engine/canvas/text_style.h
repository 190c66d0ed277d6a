#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Quillo {

enum class FontWeight { Black, ExtraBold };

struct TextStyle {
    float size = 48;  ///< The em, in the text's own space.
    FontWeight weight = FontWeight::Black;
    Vec2 alignment{0.5f, 0.5f};  ///< Within its box: see Anchor.
    float outline = 0;           ///< Share of the size, 0..0.18.
    Color outlineColor = kBlack;
    float shadow = 0;  ///< How far it drops, as a share of the size. It has the outline's colour and width.
    float lineHeight = 1.1f;
    /// Sets a paragraph, broken at the box's width into as many lines as it takes. Otherwise the text keeps to one
    /// line until that line, shrunk as far as it may, is still too wide: then it breaks in two.
    bool wraps = false;
    /// Text too big for its box shrinks, but to no less than `minScale` of its size and no less than `minSize` (in
    /// the text's own space). Text that is no larger than `minSize` keeps its size. The default suits the canvas,
    /// where nothing is read under 34 pixels; text in the world sets its own.
    float minScale = 0;
    float minSize = 34;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Quillo
