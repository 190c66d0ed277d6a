#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

#include <array>
#include <memory>
#include <string>

namespace Quillo {

/// How a condition is joined to the next of its chain. The numbers are saved.
enum class NextCondition { AND, OR };

/// The classes of condition. Their names are saved.
enum class ConditionClass {
    ClaimedPreviousCity,
    ComingSoon,
    ObjectiveChapter,
    Price,
    TutorialChapter,
    UnlockedTileAmount,
    UnlockedTile
};

inline constexpr auto kConditionClassNames = std::to_array<std::string_view>(
    {"ClaimedPreviousCityCondition", "ComingSoonCondition", "ObjectiveChapterCondition", "PriceCondition",
     "TutorialChapterCondition", "UnlockedTileAmountCondition", "UnlockedTileCondition"});
constexpr const auto& NamesOf(ConditionClass) { return kConditionClassNames; }

/// Where a price comes from. The numbers are saved.
enum class PriceConditionType { UseZonePrice, UseCustomPrice, UseAutomaticPrice };

/// What is saved of a condition. Three classes of condition have a record of their own.
struct UnlockConditionSave {
    virtual ~UnlockConditionSave() = default;

    /// A blank record of the class that such a condition writes.
    static std::unique_ptr<UnlockConditionSave> For(ConditionClass condition);

    ConditionClass savedType{};
    NextCondition nextCondition = NextCondition::AND;
};

struct PriceConditionSave final : UnlockConditionSave {
    uint64_t paid = 0;
    PriceConditionType unlockType = PriceConditionType::UseZonePrice;
    uint64_t price = 0;
};

struct UnlockedTileAmountConditionSave final : UnlockConditionSave {
    uint64_t tilesNeeded = 0;
};

struct UnlockedTileConditionSave final : UnlockConditionSave {
    Int2 tilePosition;
};

/// An entry of a tile's record, with the record's class under "$type".
std::string ToJson(const UnlockConditionSave& record);
/// Null for a text that is malformed, lacks a member, names an unknown class, or a record that does not fit its
/// condition. What it gives is always of the class that For() makes for its `savedType`.
std::unique_ptr<UnlockConditionSave> ConditionSaveFromJson(std::string_view json);

}  // namespace Quillo
