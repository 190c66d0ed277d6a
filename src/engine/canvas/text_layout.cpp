/*
 * Turns marked-up text into positioned letters and hands them out as quads. The constructor
 * measures the letters at full size and leaves the scale to Shrink, which breaks, measures and
 * retries until the lines fit the box or the smallest scale is reached. Advances, line widths and
 * line sizes stay unscaled throughout; Position applies m_scale when it sets the pens. InkRect and
 * ForEachQuad read those pens, so they rely on the constructor's work.
 */
#include "engine/canvas/text_layout.h"

#include "engine/canvas/font.h"

namespace Quillo {
namespace {

constexpr float kShrinkStep = 0.97f;
constexpr float kLeastScale = 0.1f;
/// A box that was fitted to its text must not wrap or shrink it over a rounding error.
constexpr float kSlack = 1.001f;
/// The share of the outline's width by which letters move apart, so that they do not clot.
constexpr float kOutlineTracking = 0.25f;

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : m_style(style)
{
    for (const RichText::Character& character : RichText::Parse(text, style.size)) {
        // A newline borrows the glyph of a space but keeps its own code, by which BreakLine finds
        // it.
        const Glyph& glyph = Font::GlyphOf(character.code == '\n' ? ' ' : character.code, style.weight);
        m_letters.push_back({character, &glyph, (glyph.advance + style.outline * kOutlineTracking) * character.size});
    }

    // A box of no width takes the text as it comes.
    const float floor = box.Size().x > 0 ? std::max(style.size * style.minScale, style.minSize) : style.size;
    // With a size of 40, a minScale of 0.5 and a minSize of 24, the floor is 24 and the smallest
    // scale 0.6. A minSize above the size gives 1, so nothing shrinks.
    const float smallest = std::clamp(style.size > 0 ? floor / style.size : 1, kLeastScale, 1.0f);
    const float margin = 2 * style.outline * style.size;
    if (style.wraps) {
        // The room is divided by the scale instead of the letters being multiplied: at 0.5, a box
        // of 300 offers 600.
        Shrink(box, smallest, [&](float scale) { return BreakLines(box.Size().x * kSlack / scale - margin); });
        return;
    }
    // A single line that is too wide even at the smallest scale gets a second try as two lines,
    // which starts again from full size.
    if (Shrink(box, smallest, [&](float) { return BreakLines(kInfinity); }) || m_lineCount != 1 || box.Size().x <= 0)
        return;
    if (const float halves = EvenHalvesWidth(); halves < kInfinity)
        Shrink(box, smallest, [&](float) { return BreakLines(halves * kSlack); });
}

// Returns whether the text fits, but sets the scale, size and positions in either case. The lower
// bound is hit exactly, which ends the loop. A single line is judged by its width alone.
bool TextLayout::Shrink(const Rect& box, float smallest, const std::function<std::vector<Line>(float scale)>& breakAt)
{
    for (m_scale = 1;; m_scale = std::max(m_scale * kShrinkStep, smallest)) {
        const Vec2 room = box.Size() * kSlack / m_scale;
        const std::vector<Line> lines = breakAt(m_scale);
        const Vec2 size = SizeOf(lines);
        const bool fits = size.x <= room.x && (size.y <= room.y || lines.size() == 1);
        if (fits || m_scale == smallest) {
            m_size = size * m_scale;
            m_lineCount = int(lines.size());
            Position(lines, box);
            return fits;
        }
    }
}

// With advances of 10 and a limit of 40, "ab cd" reaches 50 at the d and goes back to the space:
// the line is "ab", 20 wide, and the next one begins at the c. A word without a space before it is
// not cut, however wide it is.
TextLayout::Line TextLayout::BreakLine(size_t begin, float maxWidth) const
{
    Line line{begin, begin, begin, 0, 0};
    std::optional<Line> upToLastSpace;
    for (; line.end < m_letters.size(); ++line.end) {
        const Letter& letter = m_letters[line.end];
        line.next = line.end + 1;
        if (letter.code == '\n')
            return line;
        // Copied before the space is added, so that its width does not count, but with `next`
        // already behind it.
        if (letter.code == ' ')
            upToLastSpace = line;
        else if (upToLastSpace && line.width + letter.advance > maxWidth)
            return *upToLastSpace;
        line.width += letter.advance;
        line.size = std::max(line.size, letter.size);
    }
    return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float maxWidth) const
{
    std::vector<Line> lines;
    for (size_t begin = 0; begin < m_letters.size(); begin = lines.back().next) {
        Line& line = lines.emplace_back(BreakLine(begin, maxWidth));
        // An empty line takes the size of the newline or space it stands on, so that it keeps its
        // height.
        if (line.begin == line.end)
            line.size = m_letters[begin].size;
    }
    return lines;
}

float TextLayout::EvenHalvesWidth() const
{
    float whole = 0;
    for (const Letter& letter : m_letters)
        whole += letter.advance;
    float best = kInfinity;
    float before = 0;
    for (const Letter& letter : m_letters) {
        // For "aa bbbb c" with advances of 10, the first space leaves 20 and 60, the second 70 and
        // 10, so the result is 60. The space itself counts on neither side. Without a usable space
        // the result stays infinite.
        if (letter.code == ' ' && before > 0)
            best = std::min(best, std::max(before, whole - before - letter.advance));
        before += letter.advance;
    }
    return best;
}

Vec2 TextLayout::SizeOf(const std::vector<Line>& lines) const
{
    Vec2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width + 2 * m_style.outline * m_style.size);
        size.y += line.size * m_style.lineHeight;
    }
    return size;
}

void TextLayout::Position(const std::vector<Line>& lines, const Rect& box)
{
    const float margin = m_style.outline * m_style.size * m_scale;
    float top = box.min.y + (box.Size().y - m_size.y) * m_style.alignment.y + m_size.y;
    for (const Line& line : lines) {
        const float size = line.size * m_scale;
        // Negative when the line is too wide; the alignment then decides on which side it sticks
        // out.
        const float spare = box.Size().x - 2 * margin - line.width * m_scale;
        // Centres the capitals in the line: with a size of 20, a line height of 1.2 and a cap
        // height of 0.7, the baseline lies 19 below the top, with 5 free above and below.
        Vec2 pen{box.min.x + margin + spare * m_style.alignment.x,
                 top - size * (m_style.lineHeight + Font::CapHeight()) / 2};
        for (size_t i = line.begin; i < line.end; ++i) {
            m_letters[i].position = pen;
            pen.x += m_letters[i].advance * m_scale;
        }
        top -= size * m_style.lineHeight;
    }
}

Rect TextLayout::InkRect() const
{
    // A glyph's picture reaches the field's spread beyond its edge, where the outline takes back its own width.
    const float outside = m_style.outline - Font::kSpread;
    // Starts inside out, which remains so if no letter has a picture and then yields an empty
    // rectangle.
    Rect ink{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Letter& letter : m_letters) {
        const Rect& picture = Font::PictureOf(*letter.glyph).rect;
        if (picture.Size().x <= 0)
            continue;
        const float size = letter.size * m_scale;
        ink.min = glm::min(ink.min, letter.position + (picture.min - outside) * size - Vec2(0, m_style.shadow * size));
        ink.max = glm::max(ink.max, letter.position + (picture.max + outside) * size);
    }
    return ink.min.x <= ink.max.x ? ink : Rect();
}

void TextLayout::ForEachQuad(Color color, const std::function<void(const Quad&)>& visit) const
{
    // Goes through all letters before the next layer begins, so that no letter's outline covers
    // its neighbour's face.
    const auto layer = [&](float drop, float widening, std::optional<Color> ink) {
        for (const Letter& letter : m_letters) {
            if (letter.glyph->code == ' ')
                continue;
            const Font::GlyphPicture& picture = Font::PictureOf(*letter.glyph);
            const float size = letter.size * m_scale;
            const Vec2 pen = letter.position - Vec2(0, drop * size);
            // The text's alpha is set to 1 here because it is multiplied in below; otherwise it
            // would count twice.
            const Color own = ink.value_or(letter.color.value_or(color.WithAlpha(1)));
            visit({{pen + picture.rect.min * size, pen + picture.rect.max * size},
                   picture.uv,
                   own.WithAlpha(own.a * color.a),
                   0.5f - widening / (2 * Font::kSpread)});
        }
    };

    // The shadow is as wide as the outlined letter, and must come first to lie beneath it.
    if (m_style.shadow > 0)
        layer(m_style.shadow, m_style.outline, m_style.outlineColor);
    if (m_style.outline > 0)
        layer(0, m_style.outline, m_style.outlineColor);
    layer(0, 0, std::nullopt);
}

}  // namespace Quillo
