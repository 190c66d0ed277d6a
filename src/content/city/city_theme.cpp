/*
 * Holds the colours of the four city styles in a constant table and hands out the row for a style.
 * The style's number is used directly as the index.
 */
#include "content/city/city_theme.h"

#include "content/kit/palette.h"

namespace Quillo::Content {
namespace {

constexpr Color Hex(uint32_t rgb) { return Color::Hex(rgb); }

// The rows must stand in the order of CityStyle. The lookup does not compare the `.style` field,
// so a row out of place would dress one city in another's colours, and a new style needs its row
// at the matching position.
constexpr CityTheme kThemes[] = {
    {.style = CityStyle::Brokelin,
     .walls = Palette::kBrokelinWalls,
     .accents = {Hex(0x2FA37C), Hex(0xE5484D), Hex(0x3B82D6), Hex(0xF2A93B)},
     .trim = Hex(0xF6E9D2),
     .roof = Hex(0x7C7A8C),
     .metal = Hex(0x2F5D55),
     .pavement = Palette::kPavement,
     .plaza = Hex(0xD9B79B),
     .plazaPattern = Hex(0xCDA486),
     .quay = Hex(0xB9906F)},
    {.style = CityStyle::NewVork,
     .walls = Palette::kNewVorkWalls,
     .accents = {Hex(0xD23F57), Hex(0x1F8F83), Hex(0xF5B82E), Hex(0x34508F)},
     .trim = Hex(0xF3F5FA),
     .roof = Hex(0x8B97AE),
     .metal = Hex(0x343B57),
     .pavement = Hex(0xC6C8CE),
     .plaza = Hex(0xDDDDE0),
     .plazaPattern = Hex(0xBFC6D4),
     .quay = Hex(0xA3ACBF)},
    {.style = CityStyle::LasVagos,
     .walls = Palette::kLasVagosWalls,
     .accents = {Hex(0x2ED9E8), Hex(0xFF4070), Hex(0x7A3CE0), Hex(0xFF9A2E)},
     .trim = Hex(0xFFF0C4),
     .roof = Hex(0x5D4A8C),
     .metal = Hex(0x54358A),
     .pavement = Hex(0xE3C9AC),
     .plaza = Hex(0xD8BFD8),
     .plazaPattern = Hex(0xC3A2CE),
     .quay = Hex(0xD98F5F)},
    {.style = CityStyle::MiamiVisity,
     .walls = Palette::kMiamiVisityWalls,
     .accents = {Hex(0x1FBFC4), Hex(0xFF6FA5), Hex(0xFF9F5A), Hex(0x9B82F0)},
     .trim = Hex(0xFFFDF7),
     .roof = Hex(0xC5DDE6),
     .metal = Hex(0x3FAFB5),
     .pavement = Hex(0xE9D3CC),
     .plaza = Hex(0xEFE8DC),
     .plazaPattern = Hex(0xBFE2DC),
     .quay = Hex(0xEBD5B3)},
};

}  // namespace

// `style` must be one of the four with a row, as the index is not checked. The reference is to
// static data and may be kept.
const CityTheme& ThemeOf(CityStyle style) { return kThemes[size_t(style)]; }

}  // namespace Quillo::Content
