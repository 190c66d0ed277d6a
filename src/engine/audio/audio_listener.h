#pragma once

#include "engine/scene/component.h"

namespace Quillo {

/// The ears of the scene: positional sounds are heard from the listener that was enabled last. Without one, they
/// sound flat.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillo
