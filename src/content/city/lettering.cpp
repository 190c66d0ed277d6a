/*
 * Draws text as flat bars, one for each stroke of a letter. AddLettering() measures the whole text
 * in grid units, has AddGlyph() lay out each character from the digits that StrokesOf() finds for
 * it, and then scales the finished line by a single factor to fit the room. A character without
 * strokes still takes up its width.
 */
#include "content/city/lettering.h"

namespace Quillo::Content {
namespace {

constexpr Vec2 kGlyphSize{4, 6};
// Leaves 6.2 - 4 - 1.35 = 0.85 clear between upright strokes of neighbouring letters, as half a
// pen's width sticks out on each side.
constexpr float kAdvance = 6.2f;
constexpr float kPen = 1.35f;

/// Each pair of digits is a point on the glyph's grid, and a blank lifts the pen.
constexpr std::string_view kCapitals[] = {"000516364540 0242",
                                          "00063645443303 3342413000",
                                          "4536160501103041",
                                          "00063645413000",
                                          "46060040 0333",
                                          "460600 0333",
                                          "45361605011030414323",
                                          "0006 4046 0343",
                                          "2026 1030 1636",
                                          "4641301001",
                                          "0006 461303 1340",
                                          "060040",
                                          "0006234640",
                                          "00064046",
                                          "100105163645413010",
                                          "00063645443303",
                                          "100105163645413010 2240",
                                          "00063645443303 2340",
                                          "453616050413334241301001",
                                          "0646 2620",
                                          "060110304146",
                                          "062046",
                                          "0600234046",
                                          "0046 0640",
                                          "062346 2320",
                                          "06460040"};

std::string_view StrokesOf(char letter)
{
    if (letter == '$')
        return "453616050413334241301001 2027";
    if (letter == '7')
        return "064610";
    return letter >= 'A' && letter <= 'Z' ? kCapitals[letter - 'A'] : "";
}

void AddGlyph(Model& line, std::string_view strokes, Vec2 corner, Color color)
{
    const auto pointAt = [&](size_t i) { return corner + Vec2(strokes[i] - '0', strokes[i + 1] - '0'); };
    // A stroke runs from the point at i to the one at i + 2, so a point inside a run ends one
    // stroke and starts the next. If a blank follows instead, the extra ++i makes the jump 3
    // characters, onto the first point after it.
    for (size_t i = 0; i + 3 < strokes.size(); i += 2) {
        if (strokes[i + 2] == ' ') {
            ++i;
            continue;
        }
        const Vec2 stroke = pointAt(i + 2) - pointAt(i);
        // The added length pushes each end out by about 0.47, so that bars meeting at an angle
        // close the corner.
        line.Panel({Length(stroke) + kPen * 0.7f, kPen}, color)
            .Roll(Degrees(std::atan2(stroke.y, stroke.x)))
            .At({pointAt(i) + stroke * 0.5f, 0});
    }
}

}  // namespace

Part AddLettering(Model& model, std::string_view text, Vec2 room, Color color)
{
    const Vec2 size{kAdvance * (float(text.size()) - 1) + kGlyphSize.x, kGlyphSize.y};
    Model line;
    for (size_t i = 0; i < text.size(); ++i)
        AddGlyph(line, StrokesOf(text[i]), Vec2(kAdvance * float(i), 0) - size * 0.5f, color);
    // Empty text has a width of 6.2 * -1 + 4 = -2.2, and abs() keeps the scale from turning
    // negative.
    return model.Add(line).Scale(std::min(room.x / (std::abs(size.x) + kPen), room.y / (size.y + kPen)));
}

}  // namespace Quillo::Content
