/*
 * Runs a zone that sells tool upgrades. The lines are built once the game data is ready and
 * checked again whenever the player enters. Entering restarts the popup's wait, staying counts it
 * down through TryShowPopup, and leaving closes the popup and rearms the wait for the next visit.
 */
#include "game/world/upgrades/tool_upgrade_behaviour.h"

#include "game/core/save/game_datas.h"
#include "game/world/upgrades/tool_upgradable.h"

namespace Quillo {

void ToolUpgradeBehaviour::OnCreate()
{
    GameDatas::WhenInitialized({this, [this] { InitUpgradableList(); }});
}

void ToolUpgradeBehaviour::InitUpgradableList()
{
    // Rebuilding destroys the old lines, and with them any that a popup is showing.
    if (ListsEveryTool())
        return;
    UpgradableElement::InitUpgradableList();
    for (const ToolType tool : m_toolList)
        m_upgradableList.push_back(std::make_unique<ToolUpgradable>(tool));
}

bool ToolUpgradeBehaviour::ListsEveryTool() const
{
    // Length and order count too: lines for two tools do not match the same two swapped.
    return std::ranges::equal(m_upgradableList, m_toolList, [](const auto& line, ToolType tool) {
        const auto* toolLine = dynamic_cast<const ToolUpgradable*>(line.get());
        return toolLine && toolLine->toolType == tool;
    });
}

void ToolUpgradeBehaviour::Upgrade(IUpgradable& upgradable)
{
    // The purchase comes first, so that listeners to the zone's events find the new count.
    UpgradableElement::Upgrade(upgradable);
    const Int2 tile = TilePosition();
    onPlayerToolUpgrade.Raise(tile);
    if (const auto* line = dynamic_cast<const ToolUpgradable*>(&upgradable))
        onPlayerToolTypeUpgrade.Raise(tile, line->toolType);
}

void ToolUpgradeBehaviour::OnTriggerEnter(Collider& other)
{
    if (!IsPlayer(other))
        return;
    InitUpgradableList();
    ResetPopupTimer();
}

void ToolUpgradeBehaviour::OnTriggerStay(Collider& other)
{
    if (!IsPlayer(other))
        return;
    m_isTriggered = true;
    TryShowPopup();
}

void ToolUpgradeBehaviour::OnTriggerExit(Collider& other)
{
    if (!IsPlayer(other))
        return;
    HidePopup();
    ResetPopupTimer();
    m_isTriggered = false;
}

}  // namespace Quillo
