// An entry of a tile's saved unlock conditions, as a launch reads it back.

#include "fuzz_target.h"
#include "game/world/tiles/conditions/unlock_condition_save.h"

namespace Quillo::Fuzz {

// Input that yields no record is a valid outcome. Otherwise the two written texts are compared
// with each other, not with the input, whose layout may differ from what ToJson writes.
void Read(std::string_view bytes)
{
    const std::unique_ptr<UnlockConditionSave> record = ConditionSaveFromJson(bytes);
    if (!record)
        return;
    const UnlockConditionSave& read = *record;
    const std::unique_ptr<UnlockConditionSave> blank = UnlockConditionSave::For(read.savedType);
    const UnlockConditionSave& expected = *blank;
    // Both operands are references, so typeid compares the classes of the objects behind them.
    Require(typeid(read) == typeid(expected), "a record is of the class that its condition writes");
    const std::string written = ToJson(*record);
    const std::unique_ptr<UnlockConditionSave> again = ConditionSaveFromJson(written);
    Require(again != nullptr, "an entry that was read is written so that it reads again");
    Require(ToJson(*again) == written, "an entry reads back as it was written");
}

}  // namespace Quillo::Fuzz
