/*
 * Turns a condition's record into one JSON object and back. Writing takes both class names from
 * `savedType` and the extra members from the record's dynamic class. Reading goes the other way
 * round: it settles the class from the two names, has For() make a blank record, then fills it.
 * The member names stand once in the writer and once in the reader, so a change to one needs the
 * same change in the other.
 */
#include "game/world/tiles/conditions/unlock_condition_save.h"

#include "engine/base/data.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

// "PriceCondition" becomes "Quillo.PriceCondition, Quillo". Reading compares the whole text, so
// another format here would make existing records unreadable.
std::string Qualified(std::string_view className) { return fmt::format("Quillo.{}, Quillo", className); }

// Has to pair the same classes as For(): ToJson() takes the name from here but the members from
// the object that For() made.
std::string_view RecordNameOf(ConditionClass condition)
{
    switch (condition) {
    case ConditionClass::Price: return "PriceConditionSave";
    case ConditionClass::UnlockedTileAmount: return "UnlockedTileAmountConditionSave";
    case ConditionClass::UnlockedTile: return "UnlockedTileConditionSave";
    default: return "UnlockConditionSave";
    }
}

// Each text begins with its own comma because it follows "nextCondition" directly. A plain record
// adds nothing, so no stray comma is left.
std::string OwnMembersOf(const UnlockConditionSave& record)
{
    if (const auto* price = dynamic_cast<const PriceConditionSave*>(&record)) {
        return fmt::format(R"(,"paid":{},"unlockType":{},"price":{})", price->paid, int(price->unlockType),
                           price->price);
    }
    if (const auto* amount = dynamic_cast<const UnlockedTileAmountConditionSave*>(&record))
        return fmt::format(R"(,"tilesNeeded":{})", amount->tilesNeeded);
    if (const auto* tile = dynamic_cast<const UnlockedTileConditionSave*>(&record))
        return fmt::format(R"(,"tilePosition":{{"x":{},"y":{}}})", tile->tilePosition.x, tile->tilePosition.y);
    return {};
}

// Works only for an enum that counts up from 0 without gaps, with `last` as its highest value: for
// NextCondition::OR it takes 0 and 1 and rejects 2.
template <class Enum>
Enum ReadNumbered(const Data& data, Enum last)
{
    const int number = data.As<int>();
    if (number < 0 || number > int(last))
        data.Reject("a known number");
    return Enum(number);
}

ConditionClass ReadClass(const Data& entry)
{
    const auto savedType = entry["savedType"].As<std::string>();
    const auto recordType = entry["$type"].As<std::string>();
    // Both names must belong to the same class. A PriceCondition paired with the plain record's
    // name is rejected here, before its members are looked for.
    for (const ConditionClass each : ValuesOf<ConditionClass>()) {
        if (savedType == Qualified(NameOf(each)) && recordType == Qualified(RecordNameOf(each)))
            return each;
    }
    entry.Reject("a class of condition with its own class of record");
}

void ReadOwnMembers(const Data& entry, UnlockConditionSave& record)
{
    if (auto* price = dynamic_cast<PriceConditionSave*>(&record)) {
        price->paid = entry["paid"].As<uint64_t>();
        price->unlockType = ReadNumbered(entry["unlockType"], PriceConditionType::UseAutomaticPrice);
        price->price = entry["price"].As<uint64_t>();
    } else if (auto* amount = dynamic_cast<UnlockedTileAmountConditionSave*>(&record)) {
        amount->tilesNeeded = entry["tilesNeeded"].As<uint64_t>();
    } else if (auto* tile = dynamic_cast<UnlockedTileConditionSave*>(&record)) {
        tile->tilePosition = {entry["tilePosition"]["x"].As<int>(), entry["tilePosition"]["y"].As<int>()};
    }
}

}  // namespace

std::unique_ptr<UnlockConditionSave> UnlockConditionSave::For(ConditionClass condition)
{
    std::unique_ptr<UnlockConditionSave> record;
    switch (condition) {
    case ConditionClass::Price: record = std::make_unique<PriceConditionSave>(); break;
    case ConditionClass::UnlockedTileAmount: record = std::make_unique<UnlockedTileAmountConditionSave>(); break;
    case ConditionClass::UnlockedTile: record = std::make_unique<UnlockedTileConditionSave>(); break;
    default: record = std::make_unique<UnlockConditionSave>();
    }
    // A blank record would otherwise claim to be the first class of the enum, and ToJson() would
    // write that name.
    record->savedType = condition;
    return record;
}

std::string ToJson(const UnlockConditionSave& record)
{
    // Doubled braces stand for literal ones. A ComingSoon record joined by AND gives
    // {"$type":"Quillo.UnlockConditionSave, Quillo","savedType":"Quillo.ComingSoonCondition,
    // Quillo","nextCondition":0}.
    return fmt::format(R"({{"$type":"{}","savedType":"{}","nextCondition":{}{}}})",
                       Qualified(RecordNameOf(record.savedType)), Qualified(NameOf(record.savedType)),
                       int(record.nextCondition), OwnMembersOf(record));
}

std::unique_ptr<UnlockConditionSave> ConditionSaveFromJson(std::string_view json)
{
    // A record that fails halfway is dropped with the exception, so the caller gets a complete one
    // or null.
    try {
        const Data entry = Data::Parse(json, "a saved unlock condition");
        std::unique_ptr<UnlockConditionSave> record = UnlockConditionSave::For(ReadClass(entry));
        record->nextCondition = ReadNumbered(entry["nextCondition"], NextCondition::OR);
        ReadOwnMembers(entry, *record);
        return record;
    } catch (const FatalError&) {
        // Fatal in an asset; a saved game has the authored condition to fall back on.
        return nullptr;
    }
}

}  // namespace Quillo
