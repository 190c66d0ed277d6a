#pragma once

#include "content/kit/palette.h"
#include "content/kit/ui_place.h"
#include "engine/canvas/label.h"

namespace Quillo::Content::Ui {

inline constexpr float kSmallestType = TextStyle{}.minSize;

/// A type style. Text that is too long for its box shrinks, but never below the smallest size, and then breaks in
/// two: see TextStyle.
struct Type {
    float size;
    Color color;
    bool isOutlined;
    Vec2 alignment = Anchor::kCenter;
    bool wraps = false;

    constexpr Type Sized(float to) const { return {to, color, isOutlined, alignment, wraps}; }
    constexpr Type Colored(Color to) const { return {size, to, isOutlined, alignment, wraps}; }
    constexpr Type Aligned(Vec2 to) const { return {size, color, isOutlined, to, wraps}; }
    constexpr Type Wrapped() const { return {size, color, isOutlined, alignment, true}; }

    TextStyle Style() const;
};

// White with an ink outline: over the world and on colour.
inline constexpr Type kDisplay{120, kWhite, true};
inline constexpr Type kTitle{80, kWhite, true};
inline constexpr Type kHeading{60, kWhite, true};
inline constexpr Type kCaption{42, kWhite, true};

// Dark: on cream cards.
inline constexpr Type kCardHeading{60, Palette::kInk, false};
inline constexpr Type kBody{48, Palette::kInk, false, Anchor::kCenter, true};
inline constexpr Type kNote{38, Color::Hex(0x5A5670), false, Anchor::kCenter, true};

Label& AddText(Object& parent, std::string_view text, const Type& type, const Spot& spot = Filling());
/// As wide as its text, whatever that becomes: for a row.
Label& AddFittedText(Object& parent, std::string_view text, const Type& type);

}  // namespace Quillo::Content::Ui
