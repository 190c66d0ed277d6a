#pragma once

#include "engine/render/material.h"

namespace Quillo {

/// The sky and the fog.
struct ThemeProfile {
    /// Gives them to the environment.
    void Apply() const;

    Material skybox;
    bool enableFog = false;
    Color fogColor = kBlack;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
};

}  // namespace Quillo
