#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace Quillo {

/// Text within the element's rectangle; see RichText for the tags. Its colour is that of the letters' faces. Text
/// that is too big for a rectangle of fixed size is fitted into it as its style says: see TextStyle.
class Label : public Graphic {
public:
    TextStyle m_style;
    /// Whenever the text is set, the rectangle takes its preferred width or height.
    bool m_fitsWidth = false;
    bool m_fitsHeight = false;
    float m_maxFittedWidth = kInfinity;  ///< Beyond it the text wraps or shrinks, as its style allows.

    const std::string& Text() const { return m_text; }
    /// Setting the same text again costs a comparison.
    void SetText(std::string_view text);

    /// Unshrunk. A style that wraps does so at the present width, or at the greatest one that it may fit itself to.
    Vec2 PreferredSize() const;

    /// As it is drawn in the present rectangle.
    const TextLayout& Layout() const;

    void Paint(Painter& painter) const override;

private:
    std::string m_text;

    mutable std::optional<TextLayout> m_layout;
    mutable TextStyle m_layoutStyle;
    mutable Rect m_layoutBox;
};

}  // namespace Quillo
