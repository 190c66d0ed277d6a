#pragma once

#include "content/kit/ui_type.h"
#include "engine/canvas/board.h"
#include "engine/canvas/image.h"

namespace Quillo::Content::Ui {

// What a colour means on a button, and the ribbons' colours.
inline constexpr Color kGreen = Palette::kCash;  ///< Pays or accepts.
inline constexpr Color kGold = Palette::kGold;   ///< A video.
inline constexpr Color kRed = Palette::kDanger;  ///< Closes.
inline constexpr Color kBlue = Palette::kRare;   ///< Neutral.
inline constexpr Color kPurple = Palette::kEpic;

inline constexpr float kRound = 10000;  ///< A radius that makes a pill or a disc.
inline constexpr float kInkLine = 6;

/// The toy look of buttons and tags: a light top, a darker lip and an ink outline.
constexpr BoxStyle Chunky(float radius, float lip = 14)
{
    return {.radius = radius,
            .outline = kInkLine,
            .outlineColor = Palette::kInk,
            .lip = lip,
            .gradient = 0.28f,
            .gloss = 0.55f};
}

/// One colour inside an ink line.
constexpr BoxStyle Inked(float radius, float line = kInkLine)
{
    return {.radius = radius, .outline = line, .outlineColor = Palette::kInk};
}

Image& AddBox(Object& parent, std::string name, Color color, const BoxStyle& style, const Spot& spot = Filling());
Image& AddPicture(Object& parent, const Sprite& sprite, const Spot& spot = Filling());
/// An empty name leaves the sprite for the game to set.
Image& AddIcon(Object& parent, std::string_view icon, const Spot& spot = Filling());

struct OutlinedIcon {
    Image& icon;
    Image& outline;
};

/// An icon on its white silhouette, like a sticker.
OutlinedIcon AddOutlinedIcon(Object& parent, std::string_view icon, const Spot& spot);

/// A soft shadow under the parent's rectangle; add it before what casts it.
Image& AddShadow(Object& parent, float radius, float drop = 14);
/// A soft disc of light, behind a large picture.
Image& AddGlow(Object& parent, Color color, const Spot& spot);

/// Makes the element a board of the screen or a popup: the world's boards keep clear of it, and the driver lists it.
Board& MarkBoard(Object& element, Board::Layer layer = Board::Layer::Screen);

/// A raised cream card that stops a pointer; a board of the screen. Add its contents to the object that is returned.
Object& AddCard(Object& parent, std::string name, const Spot& spot, Color color = Palette::kCard);
/// A sunken area on a card: for a picture, or a row of a list.
Object& AddWell(Object& parent, std::string name, const Spot& spot, Color color = Palette::kCardShade);
/// A small speech-bubble card with a tail at the bottom, for what floats over the world.
Object& AddBubble(Object& parent, std::string name, const Spot& spot, Color color = Palette::kCard);

/// A banner with folded ends, which reach some 50 pixels beyond the spot.
Label& AddRibbon(Object& parent, std::string_view title, Color color, const Spot& spot);

struct Pill {
    Object& root;
    Image& icon;
    Label& label;
};

inline constexpr Vec2 kPillSize{280, 84};

/// A counter, and a board of the screen: dark and translucent, with the icon overlapping its left end.
Pill AddPill(Object& parent, std::string name, std::string_view icon, std::string_view text, const Spot& spot);

/// Darkens what is behind it and stops the pointer.
Image& AddDimmer(Object& parent);
/// Stops the pointer, unseen.
Object& AddBlocker(Object& parent);

}  // namespace Quillo::Content::Ui
