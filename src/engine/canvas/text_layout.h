#pragma once

#include "engine/canvas/rich_text.h"
#include "engine/canvas/text_style.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillo {

struct Glyph;

/// RichText set in lines within a box.
class TextLayout {
public:
    /// One rectangle of the font's distance field, to be filled where the field is above `edge`.
    struct Quad {
        Rect rect;
        Rect uv;
        Color color;
        float edge;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// Outline included. Capitals stand in the middle of their line.
    Vec2 Size() const { return m_size; }
    int LineCount() const { return m_lineCount; }
    /// Below 1 when it had to shrink.
    float Scale() const { return m_scale; }
    /// What its letters cover, outlines and shadows included, in the box's space. Empty without letters.
    Rect InkRect() const;

    /// Shadows, then outlines, then faces, so that no letter's outline covers its neighbour.
    void ForEachQuad(Color color, const std::function<void(const Quad&)>& visit) const;

private:
    struct Letter : RichText::Character {
        const Glyph* glyph;
        float advance;
        Vec2 position;
    };

    struct Line {
        size_t begin;
        size_t end;
        size_t next;  ///< Where the following line begins.
        float width;
        float size;
    };

    Line BreakLine(size_t begin, float maxWidth) const;
    std::vector<Line> BreakLines(float maxWidth) const;
    /// Of the two lines that it may be broken into, the longer's width at the least; infinite without a space.
    float EvenHalvesWidth() const;
    Vec2 SizeOf(const std::vector<Line>& lines) const;
    /// Shrinks until the lines that `breakAt` makes at the scale fit the box, or to `smallest`. Answers whether they
    /// fit.
    bool Shrink(const Rect& box, float smallest, const std::function<std::vector<Line>(float scale)>& breakAt);
    void Position(const std::vector<Line>& lines, const Rect& box);

    TextStyle m_style;
    std::vector<Letter> m_letters;
    Vec2 m_size;
    float m_scale = 1;
    int m_lineCount = 0;
};

}  // namespace Quillo
