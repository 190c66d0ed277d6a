/*
 * Measures and renders characters on demand and keeps the results while the program runs. GlyphOf
 * reads an advance through a Face; PictureOf has the same Face draw a Stencil at four times the
 * atlas resolution, which GlyphAtlas turns into signed distances, averages down to texels and
 * packs. The two caches, the faces and the atlas are function statics, built on first use.
 * PictureOf finds its entry by address, so it should be given the very Glyph that GlyphOf
 * returned, not a copy.
 */
#include "engine/canvas/font.h"

#include "engine/base/assets.h"
#include "engine/base/check.h"
#include "engine/base/log.h"
#include "engine/canvas/distance_field.h"

#include <freetype/freetype.h>

#include <unordered_map>

namespace Quillo::Font {
namespace {

constexpr int kEm = 56;  ///< Texels.
constexpr int kOversampling = 4;
constexpr int kFineEm = kEm * kOversampling;
// 0.22 * 56 + 1 is cut to 13 texels, hence 52 fine pixels on each side. The field reaches 0 after
// 49.28 of them, before the picture ends.
constexpr int kFineMargin = int(kSpread * kEm + 1) * kOversampling;
constexpr Int2 kAtlasSize{1024, 1280};

/// A glyph in two tones at the fine resolution, with a margin for its field; rows from the bottom.
struct Stencil {
    Int2 origin;
    Int2 size;
    std::vector<bool> isInside;
};

class Face {
public:
    explicit Face(std::string_view assetName) : m_file(Assets::Read(assetName))
    {
        const auto* bytes = reinterpret_cast<const FT_Byte*>(m_file.data());
        if (FT_Init_FreeType(&m_library) || FT_New_Memory_Face(m_library, bytes, std::ssize(m_file), 0, &m_face) ||
            FT_Set_Pixel_Sizes(m_face, 0, kFineEm)) {
            // The destructor does not run when a constructor throws, so the library is released
            // here.
            FT_Done_FreeType(m_library);
            throw FatalError(fmt::format("{}: expected an OpenType font", assetName));
        }
    }

    ~Face() { FT_Done_FreeType(m_library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    float AdvanceOf(char32_t code) { return InEms(Load(code, FT_LOAD_DEFAULT).metrics.horiAdvance); }
    float TopOf(char32_t code) { return InEms(Load(code, FT_LOAD_DEFAULT).metrics.horiBearingY); }

    Stencil StencilOf(char32_t code)
    {
        const FT_GlyphSlotRec& glyph = Load(code, FT_LOAD_RENDER);
        const Int2 size(glyph.bitmap.width, glyph.bitmap.rows);
        if (size.x == 0 || size.y == 0)
            return {};

        // The size is rounded up to whole texels: a bitmap 101 wide needs 101 + 2 * 52 = 205 fine
        // pixels and gets 208, which is 52 texels.
        Stencil stencil{Int2(glyph.bitmap_left, glyph.bitmap_top - size.y) - kFineMargin,
                        (size + 2 * kFineMargin + kOversampling - 1) / kOversampling * kOversampling};
        stencil.isInside.resize(size_t(stencil.size.x) * stencil.size.y);
        for (int y = 0; y < size.y; ++y) {
            // The bitmap's rows run from the top and the stencil's from the bottom, so they are
            // read in reverse.
            const unsigned char* row = glyph.bitmap.buffer + ptrdiff_t(size.y - 1 - y) * glyph.bitmap.pitch;
            for (int x = 0; x < size.x; ++x)
                stencil.isInside[size_t(y + kFineMargin) * stencil.size.x + x + kFineMargin] = row[x] >= 128;
        }
        return stencil;
    }

private:
    // FreeType counts in 64ths of a pixel: 7168 is 112 pixels, half of the 224 in an em.
    static float InEms(FT_Pos length) { return float(length) / (64 * kFineEm); }

    // The result is the face's one glyph slot, which the next Load overwrites, so it has to be
    // read before then.
    const FT_GlyphSlotRec& Load(char32_t code, FT_Int32 flags)
    {
        if (FT_Load_Char(m_face, code, flags | FT_LOAD_NO_HINTING))
            throw FatalError(fmt::format("the font's character U+{:04X} is damaged", uint32_t(code)));
        return *m_face->glyph;
    }

    // FreeType reads these bytes in place and makes no copy, so they must live as long as m_face.
    std::string m_file;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

Face& FaceOf(FontWeight weight)
{
    static Face black("fonts/LeagueSpartan-Black.otf");
    static Face extraBold("fonts/LeagueSpartan-ExtraBold.otf");
    return weight == FontWeight::Black ? black : extraBold;
}

/// The mean of the fine distances under one texel, as the field holds it.
float FieldAt(const std::vector<float>& distances, int stride, Int2 texel)
{
    float sum = 0;
    for (int y = 0; y < kOversampling; ++y) {
        for (int x = 0; x < kOversampling; ++x)
            sum += distances[size_t(texel.y * kOversampling + y) * stride + size_t(texel.x * kOversampling + x)];
    }
    return 0.5f + sum / (kOversampling * kOversampling) / (2 * kSpread * kFineEm);
}

/// The texture, filled shelf by shelf.
class GlyphAtlas {
public:
    const TextureRef& GetTexture() const { return m_shared; }

    GlyphPicture Add(const Stencil& stencil)
    {
        const Int2 size = stencil.size / kOversampling;
        const std::optional<Int2> at = Reserve(size);
        if (!at) {
            Log::Error("The glyph atlas is full");
            return {};
        }

        const std::vector<float> distances = SignedDistances(stencil.isInside, stencil.size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x)
                m_texture->SetPixel(*at + Int2(x, y), kWhite.WithAlpha(FieldAt(distances, stencil.size.x, {x, y})));
        }
        return {{Vec2(stencil.origin) / float(kFineEm), Vec2(stencil.origin + stencil.size) / float(kFineEm)},
                {Vec2(*at) / Vec2(kAtlasSize), Vec2(*at + size) / Vec2(kAtlasSize)}};
    }

private:
    std::optional<Int2> Reserve(Int2 size)
    {
        // A glyph 60 wide at x = 980 would end at 1040, past 1024, so it starts a new shelf above
        // the tallest glyph so far.
        if (m_pen.x + size.x > kAtlasSize.x)
            m_pen = {0, m_shelfTop};
        if (m_pen.y + size.y > kAtlasSize.y)
            return std::nullopt;
        m_shelfTop = std::max(m_shelfTop, m_pen.y + size.y);
        return std::exchange(m_pen, m_pen + Int2(size.x, 0));
    }

    std::shared_ptr<Texture> m_texture = std::make_shared<Texture>(kAtlasSize, kWhite.WithAlpha(0));
    TextureRef m_shared = m_texture;
    Int2 m_pen;
    int m_shelfTop = 0;
};

GlyphAtlas& GetAtlas()
{
    static GlyphAtlas atlas;
    return atlas;
}

// The lowest bit holds the weight, so its value must be 0 or 1: 'A', which is 65, gives 130 or
// 131.
uint32_t KeyOf(char32_t code, FontWeight weight) { return code << 1 | uint32_t(weight); }

}  // namespace

const Glyph& GlyphOf(char32_t code, FontWeight weight)
{
    // Growth does not move the elements of an unordered_map, so returned references stay valid and
    // their addresses can serve as keys in PictureOf.
    static std::unordered_map<uint32_t, Glyph> glyphs;
    const auto found = glyphs.find(KeyOf(code, weight));
    if (found != glyphs.end())
        return found->second;
    return glyphs[KeyOf(code, weight)] = {weight, code, FaceOf(weight).AdvanceOf(code)};
}

const GlyphPicture& PictureOf(const Glyph& glyph)
{
    static std::unordered_map<const Glyph*, GlyphPicture> pictures;
    const auto [entry, isNew] = pictures.try_emplace(&glyph);
    // The empty picture from a full atlas is kept too, so the error is logged once per glyph and
    // not on each use.
    if (isNew)
        entry->second = GetAtlas().Add(FaceOf(glyph.weight).StencilOf(glyph.code));
    return entry->second;
}

float CapHeight()
{
    static const float height = FaceOf(FontWeight::Black).TopOf('H');
    return height;
}

// The field goes from 0 to 1 over 2 * 0.22 * 56 = 24.64 texels and u over 1024, which makes about
// 41.6.
float FieldPerU() { return kAtlasSize.x / (2 * kSpread * kEm); }

const TextureRef& Atlas() { return GetAtlas().GetTexture(); }

}  // namespace Quillo::Font
