#pragma once

#include "engine/scene/component.h"

namespace Quillo {

class Image;

/// Covers the main scene until its first world is there, and starts the reveal after every world's load.
class LaunchGameFade final : public Component {
public:
    Handle<Image> m_img;

private:
    void OnCreate() override;
    void OnLevelLoaded();
    void Init();
};

}  // namespace Quillo
