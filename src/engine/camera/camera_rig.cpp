#include "engine/camera/camera_rig.h"

#include "engine/camera/camera_blender.h"
#include "engine/scene/time.h"

namespace Quillo {

void CameraRig::Run(Phase phase)
{
    if (phase != Phase::Cameras)
        return;
    // By index, since a listener of the activation may switch cameras and blenders on and off.
    for (size_t i = 0; i < blenders.size(); ++i) {
        if (VirtualCamera* foremost = Foremost())
            blenders[i]->Direct(*foremost, Time::Delta());
    }
}

VirtualCamera* CameraRig::Foremost() const
{
    const auto found = std::ranges::max_element(cameras.rbegin(), cameras.rend(), {}, &VirtualCamera::Priority);
    return found == cameras.rend() ? nullptr : *found;
}

}  // namespace Quillo
