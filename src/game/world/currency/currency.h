#pragma once

#include "engine/base/enum_names.h"

#include <array>
#include <cstdint>

namespace Quillo {

/// An amount of something: a reward, a price, what a flying piece carries.
struct Currency {
    /// Cash, the premium currency, the count of unlocked tiles, then the loot. The numbers are saved.
    enum class Type {
        Soft,
        Hard,
        Tile,
        CreditCard,
        Wallet,
        Tire,
        Wheel,
        HotDog,
        Can,
        Phone,
        AirPod,
        GoldIngot,
        Jewelry,
        RedToken,
        BlackToken,
        GoldenCreditCard,
        GoldenPhone,
        Laptop,
        Tv,
        Burger,
        Champagne,
        Versacce,
        Gucci,
        GoldenNecklace,
        DiamondRing
    };

    Type type = Type::Soft;
    uint64_t amount = 0;

    bool operator==(const Currency&) const = default;
};

inline constexpr std::array<std::string_view, 25> kCurrencyNames{
    "Soft",        "Hard",   "Tile",   "CreditCard", "Wallet",    "Tire",     "Wheel",      "HotDog",
    "Can",         "Phone",  "AirPod", "GoldIngot",  "Jewelry",   "RedToken", "BlackToken", "GoldenCreditCard",
    "GoldenPhone", "Laptop", "Tv",     "Burger",     "Champagne", "Versacce", "Gucci",      "GoldenNecklace",
    "DiamondRing"};
constexpr const auto& NamesOf(Currency::Type) { return kCurrencyNames; }

constexpr bool IsLoot(Currency::Type type)
{
    return type != Currency::Type::Soft && type != Currency::Type::Hard && type != Currency::Type::Tile;
}

/// What the player hears and feels of a change of currency.
enum class FeedbackFlags { None = 0, Haptic = 1, Sound = 16, All = Haptic | Sound };

constexpr bool HasFlag(FeedbackFlags flags, FeedbackFlags flag) { return (int(flags) & int(flag)) != 0; }

}  // namespace Quillo
