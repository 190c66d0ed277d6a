#pragma once

#include "engine/base/enum_names.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

#include <array>

namespace Quillo {

/// Also the position of the type in the catalogue and in the save.
enum class UnlockableContentType { CHARACTER_SKIN, VEHICLE_SKIN, HAIRCUT, ACCESSORIES };

enum class UnlockableContentInstantiationType { ON_CHARACTER, FREE_ITEM, FX };
enum class Rarity { Common, Rare, Epic, Legendary };
enum class UnlockFromCity { Brokelin, NewVork, LasVagos, MiamiVicity };

/// How an item is obtained.
enum class ClaimType {
    Shop,     ///< For cash.
    RV,       ///< For a number of videos.
    Mission,  ///< By playing.
    Granted,  ///< Owned from its first claim, whatever its price.
    Starter,  ///< Likewise.
    COUNT,
};

inline constexpr std::array<std::string_view, 4> kContentTypeNames{"CHARACTER_SKIN", "VEHICLE_SKIN", "HAIRCUT",
                                                                   "ACCESSORIES"};
constexpr const auto& NamesOf(UnlockableContentType) { return kContentTypeNames; }

inline constexpr std::array<std::string_view, 4> kRarityNames{"Common", "Rare", "Epic", "Legendary"};
constexpr const auto& NamesOf(Rarity) { return kRarityNames; }

inline constexpr std::array<std::string_view, 4> kUnlockCityNames{"Brokelin", "NewVork", "LasVagos", "MiamiVicity"};
constexpr const auto& NamesOf(UnlockFromCity) { return kUnlockCityNames; }

inline constexpr std::array<std::string_view, 5> kClaimTypeNames{"Shop", "RV", "Mission", "Granted", "Starter"};
constexpr const auto& NamesOf(ClaimType) { return kClaimTypeNames; }

/// One cosmetic item of the catalogue. Items are told apart by their address.
struct UnlockableContent {
    std::string displayName;
    UnlockableContentType unlockableContentType{};  ///< Taken from its table at start-up.
    Rarity rarity = Rarity::Common;
    ClaimType claimType = ClaimType::Shop;
    UnlockFromCity unlockFromCity = UnlockFromCity::Brokelin;
    int itemRVCountPrice = 0;  ///< Claims needed.
    uint64_t price = 0;        ///< Cash.
    Sprite icon;
    Template<> contentToLoad;
    Sprite iconOutline;
};

/// The items of one type. An item's position here is its index in the save.
struct UnlockableContentInfo {
    UnlockableContentType unlockableContentType{};
    UnlockableContentInstantiationType unlockableContentInstantiationType{};
    Sprite tabIcon;
    std::vector<UnlockableContent> unlockableContentArray;
};

}  // namespace Quillo
