#pragma once

#include "engine/base/color.h"

#include <vector>

namespace Quillo::Content {

// clang-format off
enum class Build { Regular, Slim, Curvy, Heavy, Brawny };

enum class Mood { Cheerful, Cocky, Stern, Angry, Worried };

enum class Hair {
    Bald, Buzz, Short, Quiff, Slick, Spiky, Mohawk, FlatTop, Afro, Curls, Dreadlocks, Balding,
    Bob, Long, Ponytail, Bun, Pigtails, Count
};

enum class Beard { None, Stubble, Moustache, Handlebar, Goatee, Full, Count };

enum class Hat {
    None, Cap, BackwardsCap, Beanie, Bandana, Headband, Hood, FlatCap, Fedora, TopHat, Cowboy, Bucket, SunHat, Beret,
    Police, Captain, HardHat, Helmet, Chef, Crown, Pirate, Viking, Santa, Wizard, Headphones, BunnyEars, Count
};

/// What is worn over the face.
enum class Mask { None, Glasses, Shades, Visor, EyePatch, Bandit, Kerchief, Balaclava, Hockey, ClownNose, Count };

/// The trim is the second colour: stripes, sleeves, the shirt under a jacket.
enum class Top {
    Bare, TShirt, Tank, Jersey, Shirt, Floral, Sweater, Striped, Hoodie, Tracksuit, Varsity, Jacket, Puffer, Suit,
    Waistcoat, Coat, FurCoat, Uniform, HiVis, Count
};

enum class Bottom { Trousers, Baggy, Track, Shorts, Skirt, Gown, Dungarees, Count };

enum class Shoes { Trainers, Smart, Boots, Barefoot, Count };

enum class Extra {
    Chain, Medallion, Tie, BowTie, Scarf, Belt, Badge, Braces, Apron, Backpack, Satchel, Cape, ShoulderPads, Gloves,
    Watch, Earrings, Cigar, Lipstick, Count
};
// clang-format on

/// One thing of the wardrobe, in its colours.
template <class Style>
struct Worn {
    Style style{};
    Color color = Color::Hex(0x2B2D42);
    Color trim = Color::Hex(0xF7F4EE);
};

namespace SkinTone {
inline constexpr Color kPale = Color::Hex(0xFFD9BE);
inline constexpr Color kFair = Color::Hex(0xF9C29B);
inline constexpr Color kTan = Color::Hex(0xE5A371);
inline constexpr Color kBrown = Color::Hex(0xBD7B4F);
inline constexpr Color kDark = Color::Hex(0x8D5A3C);
}  // namespace SkinTone

namespace HairColor {
inline constexpr Color kBlack = Color::Hex(0x2C2638);
inline constexpr Color kBrown = Color::Hex(0x66402A);
inline constexpr Color kGinger = Color::Hex(0xD9622B);
inline constexpr Color kBlond = Color::Hex(0xF5C95C);
inline constexpr Color kGrey = Color::Hex(0xD5D7E0);
}  // namespace HairColor

/// What a person looks like.
struct Figure {
    Build build = Build::Regular;
    Color skin = SkinTone::kFair;
    Mood mood = Mood::Cheerful;
    Worn<Hair> hair{Hair::Short, HairColor::kBrown};  ///< Brows and beard take its colour.
    Beard beard = Beard::None;
    Worn<Hat> hat;
    Worn<Mask> mask;
    Worn<Top> top{Top::TShirt};
    Worn<Bottom> bottom;
    Worn<Shoes> shoes;
    std::vector<Worn<Extra>> extras;

    /// Null when it is not worn.
    const Worn<Extra>* Find(Extra style) const;
};

}  // namespace Quillo::Content
