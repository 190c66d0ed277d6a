#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/template.h"

namespace Quillo {
class AnimationEventCallback;
class CharacterAnimation;
class CharacterAttack;
class CharacterSkin;
class SphereCollider;
}  // namespace Quillo

/// What lets a body fight: a volume in which it notices its enemies, and a fist and a gun.
namespace Quillo::Content {

struct Arms {
    /// How each weapon strikes; the rest is the same for everyone.
    struct Weapon {
        int damages = 1;
        float firingRate = 1;  ///< Blows a second.
        float range = 1.3f;    ///< Units.
        float chanceToHit = 100;
    };
    Weapon fist;
    Weapon gun{.firingRate = 0.8f, .range = 6, .chanceToHit = 70};
    float sight = 8;  ///< Units: the radius of the volume.
};

/// Gives the attack a child volume on the sensor layer, and its two weapons on `root`, whose clips' blows land through
/// `events`.
template <class Attack>
Attack& AddArms(Object& root, const Arms& arms, CharacterAnimation& animation, AnimationEventCallback& events,
                LayerMask enemies);

/// The attack's sensing volume, for whoever needs to resize it.
SphereCollider& SensorOf(const CharacterAttack& attack);

}  // namespace Quillo::Content
