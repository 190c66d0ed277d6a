#pragma once

#include "engine/scene/layer.h"

#include <vector>

namespace Quillo {
class Body;
class Ragdoll;
class Collider;
class Object;
}  // namespace Quillo

namespace Quillo::Content {

/// The thirteen parts of a ragdoll, 75 kilograms in all, each on its bone's object. In order: "Hips", "Spine", "Head",
/// then for the left and the right "Thigh", "Shin", "Foot", "Arm" and "ForeArm".
struct RagdollRig {
    std::vector<Body*> bodies;
    std::vector<Collider*> colliders;
};

/// For a body that AddPerson() has just made. It starts stiff, with kinematic bodies and disabled colliders; to let it
/// fall, disable the animator and then reverse those two.
RagdollRig AddRagdollRig(Object& person, Layer layer = 0);
/// The same rig, with a Ragdoll beside the animator that switches it and names its parts.
Ragdoll& AddRagdoll(Object& person, Layer layer = 0);

}  // namespace Quillo::Content
