#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Quillo {

class PlayerTrigger;
class WorldText;

/// The gang's headquarters, which is locked: whoever walks up to it is told so by a floating message.
class HQBehaviour final : public Component {
public:
    std::string m_lockText;
    Handle<PlayerTrigger> m_playerTrigger;
    Handle<WorldText> m_worldText;  ///< The name over the door, dimmer while the building is enabled.

private:
    void OnCreate() override;
    void OnEnable() override { SetTextOpacity(0.5f); }
    void OnDisable() override { SetTextOpacity(1); }
    void SetTextOpacity(float opacity);
    void ShowLock();
};

}  // namespace Quillo
