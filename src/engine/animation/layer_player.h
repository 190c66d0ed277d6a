#pragma once

#include "engine/animation/controller.h"

namespace Quillo {

/// Runs one layer of a controller. Advancing it only moves clocks; a pose is worked out when somebody asks for one.
class LayerPlayer {
public:
    LayerPlayer(const AnimationController::Layer& layer, std::span<const float> parameters);

    /// Takes a transition if one applies, clearing its triggers, then moves on and adds the events that it passes.
    void Advance(float seconds, const AnimationController& controller, std::span<float> parameters,
                 std::vector<const ClipEvent*>& events);
    /// Fades to the state of that name; false when this layer has none.
    bool Play(std::string_view state, float fadeSeconds, float phase, std::span<const float> parameters);

    /// `below` with this layer over it.
    BonePose Sample(int bone, const BonePose& below) const;

    const std::string& StateName() const { return m_playing.back().state->name; }

    float weight = 1;  ///< 0..1. At 0 the layer runs on, unseen and without events.

private:
    struct Playback {
        const AnimationController::State* state = nullptr;
        float plays = 0;     ///< The whole part counts laps, and the rest is the phase.
        float fadeIn = 1;    ///< 0..1: how far it covers the playbacks before it.
        float fadeRate = 0;  ///< Per second.
        size_t motion = 0;
        float towardsNext = 0;  ///< 0..1: the share of the next motion in a blend.

        void ChooseMotions(std::span<const float> parameters);
        float PlaysPerSecond(std::span<const float> parameters) const;
        void AddEvents(float from, std::vector<const ClipEvent*>& events) const;
        BonePose Sample(int bone) const;
    };

    bool Applies(const AnimationController::Transition& transition, const AnimationController& controller,
                 std::span<const float> parameters) const;
    void Enter(int state, float fadeSeconds, float phase, std::span<const float> parameters);

    const AnimationController::Layer* m_layer;
    std::vector<Playback> m_playing;  ///< The current state last, after those that it is still fading over.
    int m_state = 0;
};

}  // namespace Quillo
