#pragma once

#include "engine/canvas/text_style.h"
#include "engine/render/texture.h"

namespace Quillo {

/// One character of one weight. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    FontWeight weight;
    char32_t code;
    float advance;
};

/// The game's typeface, as distance fields in one texture. A character is measured when it is first laid out and
/// rendered when its picture is first needed.
namespace Font {

/// How far the field reaches from the edge, in ems. It reads 0.5 on the edge and 0 this far outside.
inline constexpr float kSpread = 0.22f;

struct GlyphPicture {
    Rect rect;  ///< Empty for a blank.
    Rect uv;
};

/// A missing or malformed font file is a FatalError.
const Glyph& GlyphOf(char32_t code, FontWeight weight);
const GlyphPicture& PictureOf(const Glyph& glyph);
float CapHeight();
/// The slope of the field, per unit of the first texture coordinate.
float FieldPerU();

/// The field is in the alpha channel.
const TextureRef& Atlas();

}  // namespace Font
}  // namespace Quillo
