#pragma once

#include "engine/canvas/text_style.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillo {

struct Glyph;

/// UTF-8 text set in lines within a box. It knows `\n`, `<size=N>`, `<size=N%>` and `<color=#RRGGBB>` (or with an
/// alpha, or a plain colour's name) with their closing tags; anything else in angle brackets is shown as it stands.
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

    /// From the first line's capitals to the last one's baseline, with half a line's gap above and below.
    Vec2 Size() const { return m_size; }
    int LineCount() const { return m_lineCount; }
    /// Below 1 when it had to shrink.
    float Scale() const { return m_scale; }

    /// Shadows, then outlines, then faces, so that no letter's outline covers its neighbour.
    void ForEachQuad(Color color, const std::function<void(const Quad&)>& visit) const;

    static std::string WithoutTags(std::string_view text);

private:
    struct Letter {
        char32_t code;
        float size;
        std::optional<Color> color;
        const Glyph* glyph = nullptr;
        Vec2 position;
    };

    struct Line {
        size_t begin;
        size_t end;
        float width;
        float size;
    };

    void Parse(std::string_view text);
    Line BreakLine(size_t begin, float maxWidth) const;
    std::vector<Line> BreakLines(float maxWidth);
    void Position(const std::vector<Line>& lines, const Rect& box);

    TextStyle m_style;
    std::vector<Letter> m_letters;
    Vec2 m_size;
    float m_scale = 1;
    int m_lineCount = 0;
};

}  // namespace Quillo
