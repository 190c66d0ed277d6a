#pragma once

#include "engine/animation/clip.h"

#include <optional>

namespace Quillo {

/// Which clips play when: states, and the transitions between them that parameters set off. It never changes once
/// read, and any number of animators share it. docs/animation.md describes its file.
struct AnimationController {
    static constexpr int kAnyState = -1;

    struct Parameter {
        std::string name;
        bool isTrigger = false;  ///< Cleared by the transition that it sets off.
        float initial = 0;
    };

    struct Motion {
        const Clip* clip = nullptr;
        float threshold = 0;  ///< The value of the blend parameter at which this one plays alone.
        float speed = 1;
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;  ///< By rising threshold. With none, the layers below show through.
        int blendParameter = -1;
        int speedParameter = -1;
    };

    struct Condition {
        int parameter = 0;
        bool above = true;  ///< Else below.
        float threshold = 0.5f;
    };

    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        float after = 0;     ///< How many times the state must have played through.
        float fade = 0.15f;  ///< Seconds.
    };

    struct Layer {
        std::string name;
        int maskBone = -1;  ///< The layer moves this bone and what hangs from it; -1 for all.
        float weight = 1;
        int startState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;  ///< The first that applies is taken.
    };

    /// assets/clips/<name>.controller, read on first use and kept.
    static const AnimationController& Load(std::string_view name);
    static AnimationController Parse(AnimationScript script);

    const Skeleton* skeleton = nullptr;
    std::vector<const Clip*> clips;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

/// assets/clips/<name>.skeleton, read on first use and kept.
const Skeleton& LoadSkeleton(std::string_view name);

}  // namespace Quillo
