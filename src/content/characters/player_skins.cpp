/*
 * Describes what the player can wear as plain data, without building a mesh. A figure from
 * `PlayerLooks` can be handed to `PlayerSkinDesign`, which adds the disguise slot to it and
 * returns a design of the kind that `SkinTemplate` builds from.
 */
#include "content/characters/player_skins.h"

#include "content/kit/palette.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kRed = Color::Hex(0xF03A47);
constexpr Color kDenim = Color::Hex(0x2F4C8F);

}  // namespace

// clang-format off
Dictionary<std::string, Figure> PlayerLooks()
{
    using namespace SkinTone;
    return {
        {"rookie", {.skin = kTan, .mood = Mood::Cocky, .hair = {Hair::Short, HairColor::kBlack}, .beard = Beard::Goatee,
                    .hat = {Hat::BackwardsCap, kRed, kWhite}, .mask = {Mask::Shades}, .top = {Top::Varsity, kRed, kWhite},
                    .bottom = {Bottom::Baggy, kDenim}, .shoes = {Shoes::Trainers, kWhite, kRed},
                    .extras = {{Extra::Medallion, kGold}, {Extra::Watch, kGold}}}},
    };
}
// clang-format on

SkinDesign PlayerSkinDesign(Figure figure)
{
    // A slot's first accessory is the one that a new skin wears, so the bare face has to stay
    // ahead of the masks.
    const SlotDesign disguise{"Disguise",
                              {{"Undisguised", Worn<Mask>{}},
                               {"Kerchief", Worn<Mask>{Mask::Kerchief, kRed}},
                               {"ClownNose", Worn<Mask>{Mask::ClownNose, kRed}}}};
    return {.figure = std::move(figure), .slots = {disguise}};
}

}  // namespace Quillo::Content
