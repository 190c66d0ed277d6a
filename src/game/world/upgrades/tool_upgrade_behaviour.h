#pragma once

#include "engine/physics/contact.h"
#include "game/world/tasks/tool_type.h"
#include "game/world/upgrades/upgradable_element.h"

namespace Quillo {

/// A place on a tile where the player buys faster robberies for the tools that it lists.
class ToolUpgradeBehaviour final : public UpgradableElement, public TriggerListener {
public:
    std::vector<ToolType> m_toolList;  ///< The lines offered, in order; three at most.

    // With the zone's tile.
    static inline StaticEvent<Int2> onPlayerToolUpgrade;
    static inline StaticEvent<Int2, ToolType> onPlayerToolTypeUpgrade;

    bool IsTriggered() const { return m_isTriggered; }

    /// Keeps the lines that it has while they match the tools, so that an open popup never holds a stale one.
    void InitUpgradableList() override;
    void Upgrade(IUpgradable& upgradable) override;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool ListsEveryTool() const;

    bool m_isTriggered = false;
};

}  // namespace Quillo
