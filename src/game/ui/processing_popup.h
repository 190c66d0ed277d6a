#pragma once

#include "engine/canvas/label.h"

namespace Quillo::UI {

/// The overlay that blocks the screen while something loads.
class ProcessingPopup final : public Component {
public:
    Handle<Label> m_message;
    Handle<Object> m_processIndicator;  ///< Animates by itself.

    void SetMessage(std::string_view message) { m_message->SetText(message); }
};

}  // namespace Quillo::UI
