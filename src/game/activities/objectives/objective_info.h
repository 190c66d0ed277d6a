#pragma once

#include "engine/base/enum_names.h"
#include "engine/render/texture.h"
#include "game/characters/health_type.h"
#include "game/world/currency/currency.h"
#include "game/world/tasks/tool_type.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillo {

struct ObjectiveReward {
    enum class Type { Currency, Tool };

    static constexpr std::array<std::string_view, 2> kTypeNames{"Currency", "Tool"};

    Type rewardType = Type::Currency;
    Currency::Type currencyTypeRewarded{};
    uint64_t currencyAmountRewarded = 0;
    ToolType toolTypeRewarded{};
};

/// One goal of the chain. Its type decides which of the fields are read.
struct ObjectiveInfo {
    enum class Type {
        CollectCurrency,
        UpgradeTrade,
        UpgradeTool,
        Interact,
        Task,
        UnlockTile,
        UpgradeWarehouse,
        Sell,
        HitPeople,
        CollectWarehouse,
        ClaimCity
    };
    static constexpr std::array<std::string_view, 11> kTypeNames{
        "CollectCurrency",  "UpgradeTrade", "UpgradeTool", "Interact",         "Task",     "UnlockTile",
        "UpgradeWarehouse", "Sell",         "HitPeople",   "CollectWarehouse", "ClaimCity"};

    Type objectiveType = Type::CollectCurrency;

    Currency::Type currencyTypeToCollect{};
    uint64_t currencyAmountToCollect = 0;
    Currency::Type warehouseCurrencyTypeToCollect{};
    uint64_t warehouseCurrencyAmountToCollect = 0;

    int worldIndex = 0;
    Int2 tilePosition;
    bool useArrowIndicator = false;

    Currency::Type tradeTypeToUpgrade{};
    ToolType toolTypeToUpgrade{};

    Sprite taskSprite;
    Sprite taskOutlineSprite;
    std::string taskText;

    std::string interactText;
    bool isBike = false;  ///< The goal is the motorbike, and not the tile's interaction point.

    Currency::Type warehouseCurrencyTypeToUpgrade{};

    Sprite sellerSprite;
    Sprite sellerOutlineSprite;

    uint64_t peopleAmountToHit = 0;
    HealthType peopleType = HealthType::PLAYER;
    int peopleToHitGangIndex = -1;  ///< The city whose gang they are; -1 for none.
    Sprite peopleSprite;
    Sprite peopleOutlineSprite;

    int gangIndex = 0;  ///< The city to claim.
    Sprite gangSprite;

    bool useReward = true;
    std::optional<ObjectiveReward> reward;

    /// The target: the amount to collect or hit, else 1.
    uint64_t GetMaxProgress() const;
    /// What the game state already grants at the set-up.
    uint64_t GetObjectiveBaseProgress() const;
    /// Empty for a type that there is not.
    std::string GetDesc() const;
    /// Empty, with an error, for a type that there is not; and empty where the tables have nothing.
    Sprite GetSprite() const;
    Sprite GetOutlineSprite() const;
};

constexpr const auto& NamesOf(ObjectiveReward::Type) { return ObjectiveReward::kTypeNames; }
constexpr const auto& NamesOf(ObjectiveInfo::Type) { return ObjectiveInfo::kTypeNames; }

struct ObjectiveScriptable {
    std::vector<ObjectiveInfo> objectiveList;
};

}  // namespace Quillo
