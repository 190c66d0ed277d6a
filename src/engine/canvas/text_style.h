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
    bool wraps = false;
    float minScale = 1;  ///< 0..1: how far it may shrink to fit its box.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Quillo
