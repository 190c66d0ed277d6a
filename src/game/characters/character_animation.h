#pragma once

#include "game/characters/character_behaviour.h"
#include "game/world/tasks/tool_type.h"

namespace Quillo {

class Animator;

/// A character's poses, and the tool in his hand. A tool that he lacks is logged and otherwise ignored.
class CharacterAnimation final : public CharacterBehaviour {
public:
    std::vector<Handle<Object>> m_toolList;  ///< By ToolType.

    Handle<Animator> animator;  ///< Of the skin he wears now.

    bool IsToolActive(ToolType tool) const;
    /// Puts every other tool away.
    void ShowTool(ToolType tool);
    void HideTool(ToolType tool);
    void HideAllTool();

    void CaughtByCop();
    void CaughtSomeone();
    void ReleaseCaughtMode();
    /// The player takes the pose that suits his vehicle.
    void Ride(bool ride);

private:
    Object* FindTool(ToolType tool) const;
};

}  // namespace Quillo
