/*
 * Plays a layer as a stack of playbacks, the current state last and the ones it is fading over
 * before it. Advance() takes at most one transition, moves the clocks, collects events and drops
 * what a finished fade has covered; Sample() then only reads that state, so it can be called for
 * any number of bones. The stack is never empty after construction, which the calls to back() rely
 * on, and its first entry is fully faded in. The player points into the controller's layer, so the
 * controller must outlive it.
 */
#include "engine/animation/layer_player.h"

#include "engine/animation/script.h"

namespace Quillo {

namespace {

constexpr size_t kMostPlaybacks = 4;
/// A long loop is wound back to this many laps, before a float loses the precision for its phase.
constexpr float kMostLaps = 64;

}  // namespace

LayerPlayer::LayerPlayer(const AnimationController::Layer& layer, std::span<const float> parameters)
    : weight(layer.weight), m_layer(&layer)
{
    m_playing.reserve(kMostPlaybacks);
    Enter(layer.startState, 0, 0, parameters);
}

void LayerPlayer::Advance(float seconds, const AnimationController& controller, std::span<float> parameters,
                          std::vector<const ClipEvent*>& events)
{
    // Only the first transition that applies is taken, and only its triggers are cleared; a
    // trigger that none has used stays set for a later frame.
    for (const AnimationController::Transition& transition : m_layer->transitions) {
        if (!Applies(transition, controller, parameters))
            continue;
        for (const AnimationController::Condition& condition : transition.conditions)
            if (controller.parameters[condition.parameter].isTrigger)
                parameters[condition.parameter] = 0;
        Enter(transition.to, transition.fade, 0, parameters);
        break;
    }

    for (Playback& playback : m_playing) {
        // Takes off one whole lap, so 65.25 becomes 64.25 and the phase is kept. It is done to the
        // starting value so that AddEvents() compares both ends on the same scale.
        const float before = playback.plays - (playback.plays > kMostLaps + 1 ? 1 : 0);
        // This must come before PlaysPerSecond(), which uses the motion and the share chosen here.
        playback.ChooseMotions(parameters);
        playback.plays = before + playback.PlaysPerSecond(parameters) * seconds;
        playback.fadeIn = Clamp01(playback.fadeIn + playback.fadeRate * seconds);
        if (&playback == &m_playing.back() && weight > 0)
            playback.AddEvents(before, events);
    }
    // At 1 the newest playback hides those before it in Sample(), so they can go. The clamp lands
    // on exactly 1, which makes the comparison sound.
    if (m_playing.back().fadeIn == 1)
        m_playing.erase(m_playing.begin(), m_playing.end() - 1);
}

bool LayerPlayer::Applies(const AnimationController::Transition& transition, const AnimationController& controller,
                          std::span<const float> parameters) const
{
    const bool fromAny = transition.from == AnimationController::kAnyState;
    // The count of plays is that of the current state, also for a transition from any state.
    if ((!fromAny && transition.from != m_state) || m_playing.back().plays < transition.after)
        return false;
    bool triggered = false;
    for (const auto& [parameter, above, threshold] : transition.conditions) {
        // Both comparisons are strict, so a value equal to the threshold meets neither. With no
        // conditions the loop passes, and "after" alone decides.
        if (!(above ? parameters[parameter] > threshold : parameters[parameter] < threshold))
            return false;
        triggered |= controller.parameters[parameter].isTrigger;
    }
    // A trigger may restart the state that is playing. A flag would do so every frame.
    return triggered || !fromAny || transition.to != m_state;
}

bool LayerPlayer::Play(std::string_view state, float fadeSeconds, float phase, std::span<const float> parameters)
{
    const int index = IndexOfName(m_layer->states, state);
    if (index >= 0)
        Enter(index, fadeSeconds, phase, parameters);
    return index >= 0;
}

void LayerPlayer::Enter(int state, float fadeSeconds, float phase, std::span<const float> parameters)
{
    // Without a fade this is a cut: the old playbacks go and the new one starts fully in.
    if (fadeSeconds <= 0)
        m_playing.clear();
    // Makes room by dropping the oldest. The next one becomes the bottom of the stack and must
    // cover fully, or Sample() would mix it with an empty pose.
    if (m_playing.size() == kMostPlaybacks) {
        m_playing.erase(m_playing.begin());
        m_playing.front().fadeIn = 1;
    }
    m_state = state;
    m_playing.push_back({.state = &m_layer->states[state],
                         .plays = phase,
                         .fadeIn = fadeSeconds > 0 ? 0.0f : 1.0f,
                         .fadeRate = fadeSeconds > 0 ? 1 / fadeSeconds : 0});
    // Chosen at once, so that a Sample() before the next Advance() already has the right blend.
    m_playing.back().ChooseMotions(parameters);
}

BonePose LayerPlayer::Sample(int bone, const BonePose& below) const
{
    BonePose pose;
    for (const Playback& playback : m_playing) {
        // A state without motions stands for the pose below, so fading to it fades the layer out
        // smoothly.
        const BonePose own = playback.state->motions.empty() ? below : playback.Sample(bone);
        pose = playback.fadeIn < 1 ? Mix(pose, own, glm::smoothstep(0.0f, 1.0f, playback.fadeIn)) : own;
    }
    return weight < 1 ? Mix(below, pose, weight) : pose;
}

void LayerPlayer::Playback::ChooseMotions(std::span<const float> parameters)
{
    // A state with fewer than two motions may have no blend parameter, and -1 must not be used as
    // an index.
    if (state->motions.size() < 2)
        return;
    const float value = parameters[state->blendParameter];
    const auto& motions = state->motions;
    // With thresholds 0, 2 and 5 and a value of 3 this stops at motion 1, and the next motion's
    // share is a third. From 5 upwards the last one plays alone.
    for (motion = 0; motion + 1 < motions.size() && motions[motion + 1].threshold <= value;)
        ++motion;
    towardsNext =
        motion + 1 < motions.size() ? InverseLerp(motions[motion].threshold, motions[motion + 1].threshold, value) : 0;
}

// Blended clips share one clock, so their rates are blended too: clips of 1 s and 0.5 s, mixed
// half and half, run at 1.5 plays per second. Without motions a play lasts one second. A negative
// speed parameter stops the clock instead of turning it back.
float LayerPlayer::Playback::PlaysPerSecond(std::span<const float> parameters) const
{
    if (state->motions.empty())
        return 1;
    const auto rateOf = [this](size_t i) { return state->motions[i].speed / state->motions[i].clip->length; };
    const float rate = towardsNext > 0 ? Lerp(rateOf(motion), rateOf(motion + 1), towardsNext) : rateOf(motion);
    return std::max(0.0f, rate * (state->speedParameter < 0 ? 1 : parameters[state->speedParameter]));
}

void LayerPlayer::Playback::AddEvents(float from, std::vector<const ClipEvent*>& events) const
{
    if (state->motions.empty())
        return;
    // Of a blend only the stronger clip speaks, or every footstep would come twice.
    const Clip& clip = *state->motions[motion + (towardsNext > 0.5f)].clip;
    // Limits the laps searched after one very long step.
    const int lastLap = clip.loops ? int(std::min(plays, from + kMostLaps)) : 0;
    // Starts a lap early because an event at phase 1 falls on the start of the next lap: from 2.0,
    // lap 1 puts it at 2.0. The range includes its start but not its end, so consecutive steps do
    // not report an event twice.
    for (int lap = clip.loops ? std::max(int(from) - 1, 0) : 0; lap <= lastLap; ++lap)
        for (const ClipEvent& event : clip.events)
            if (const float at = float(lap) + event.phase; from <= at && at < plays)
                events.push_back(&event);
}

BonePose LayerPlayer::Playback::Sample(int bone) const
{
    const auto sampleOf = [&](size_t i) {
        const Clip& clip = *state->motions[i].clip;
        // Only a looping clip is wrapped, 2.25 to 0.25; any other gets the raw count, which can
        // pass 1.
        return clip.Sample(bone, clip.loops ? plays - std::floor(plays) : plays);
    };
    return towardsNext > 0 ? Mix(sampleOf(motion), sampleOf(motion + 1), towardsNext) : sampleOf(motion);
}

}  // namespace Quillo
