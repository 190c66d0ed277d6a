#pragma once

#include "engine/scene/runtime.h"

namespace Quillo {

class CameraBlender;
class VirtualCamera;

/// Finds the foremost virtual camera each frame and has the blenders show it.
class CameraRig final : public System {
public:
    /// The live ones. The last camera wins a tie.
    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBlender*> blenders;

    void Run(Phase phase) override;

private:
    VirtualCamera* Foremost() const;
};

}  // namespace Quillo
