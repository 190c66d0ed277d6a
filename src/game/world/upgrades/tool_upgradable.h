/*
 * Declares the popup line that sells faster work with one tool, and the picture that shows it. The
 * line's only state is its tool, the key to the stored count, the prices and the assets.
 */
#pragma once

#include "engine/base/event.h"
#include "game/world/tasks/tool_type.h"
#include "game/world/upgrades/upgradable.h"
#include "game/world/upgrades/upgradable_display.h"

namespace Quillo {

/// The speed of the robberies that are done with one tool.
class ToolUpgradable final : public IUpgradable {
public:
    explicit ToolUpgradable(ToolType tool) : toolType(tool) {}

    // Also what ToolUpgradeBehaviour compares with its tool list to decide whether its lines can
    // stay.
    const ToolType toolType;

    static inline StaticEvent<ToolType> onToolUpgradeDone;

    const Sprite& GetSprite() const;
    const Sprite& OutlineSprite() const;
    const std::string& Name() const;

    void Upgrade() override;
    std::string GetUpgradeName() const override { return "TASK SPEED"; }
    int GetUpgradeValueByLevel() const override;
    int GetUpgradeTotalValueFromProgress(int progress) const override;
    int GetUpgradeProgress() const override;
    uint64_t GetUpgradablePrice() const override;
};

class ToolUpgradableDisplay final : public ANamedUpgradableDisplay {
public:
    void Init(IUpgradable& upgradable, int index) override;
};

}  // namespace Quillo
