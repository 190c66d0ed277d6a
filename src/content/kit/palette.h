/*
 * Holds named colours as compile-time constants, with no state and no code of its own. Being
 * inline, each is one object however many sources include it, and a change here reaches every user
 * once rebuilt.
 */
#pragma once

#include "engine/base/color.h"

/// The colours that every model and screen shares. The ground is quiet so that what matters can be loud.
namespace Quillo::Content::Palette {

// The highest and lowest bytes of these four differ by 17 to 35, against 178 for kDanger, which
// keeps them greyish.
inline constexpr Color kAsphalt = Color::Hex(0x5B6378);
inline constexpr Color kPavement = Color::Hex(0xCFC8BE);
inline constexpr Color kKerb = Color::Hex(0xEDE7DC);
inline constexpr Color kMarking = Color::Hex(0xFFF6DC);

inline constexpr Color kGrass = Color::Hex(0x8FD16A);
inline constexpr Color kLeaves = Color::Hex(0x4FAE5B);
inline constexpr Color kSand = Color::Hex(0xF6DFA4);

inline constexpr Color kWater = Color::Hex(0x3EC5E8);
// Lower than kWater in all three bytes, so it stays the darker; kCardShade and kDarkWood relate to
// kCard and kWood likewise.
inline constexpr Color kDeepWater = Color::Hex(0x2596D1);
inline constexpr Color kFoam = Color::Hex(0xE9FBFF);

inline constexpr Color kCash = Color::Hex(0x47D15B);
inline constexpr Color kGold = Color::Hex(0xFFC933);
inline constexpr Color kDanger = Color::Hex(0xFF4D5A);
inline constexpr Color kPolice = Color::Hex(0x2F6BFF);

inline constexpr Color kInk = Color::Hex(0x1F2240);
inline constexpr Color kCard = Color::Hex(0xFFF8EC);
inline constexpr Color kCardShade = Color::Hex(0xE8DCC6);

inline constexpr Color kCommon = Color::Hex(0x9FB0C3);
inline constexpr Color kRare = Color::Hex(0x3AA0FF);
inline constexpr Color kEpic = Color::Hex(0xA85CFF);
inline constexpr Color kLegendary = Color::Hex(0xFFB020);

inline constexpr Color kWood = Color::Hex(0xC08A55);
inline constexpr Color kDarkWood = Color::Hex(0x7D5238);
inline constexpr Color kSteel = Color::Hex(0xB4BFD0);
inline constexpr Color kIron = Color::Hex(0x454C66);
inline constexpr Color kRubber = Color::Hex(0x2D3047);
inline constexpr Color kGlass = Color::Hex(0x9ADCF5);
inline constexpr Color kLamplight = Color::Hex(0xFFE9A8);

// The length of each list comes from its entries, so code that picks by number should take the
// bound from the array.
inline constexpr Color kBrokelinWalls[] = {Color::Hex(0xC8664B), Color::Hex(0xE0955E), Color::Hex(0x8C5A4A)};
inline constexpr Color kNewVorkWalls[] = {Color::Hex(0x7FA3C7), Color::Hex(0xD9DEE8), Color::Hex(0x4E6A94)};
inline constexpr Color kLasVagosWalls[] = {Color::Hex(0x8E4FD1), Color::Hex(0xFF5FA2), Color::Hex(0xFFD24A)};
inline constexpr Color kMiamiVisityWalls[] = {Color::Hex(0xFF9EC4), Color::Hex(0x7FE3D6), Color::Hex(0xFFF1B8)};

}  // namespace Quillo::Content::Palette
