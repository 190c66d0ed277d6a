/*
 * Queues fed touches and keys and turns them into one steady picture per frame. Whoever asks first
 * in a frame, or the input phase, makes Current call Advance; later callers in that frame see the
 * same state. Keys last one frame, while touch events may stay queued for several.
 */
#include "engine/platform/input.h"

#include "engine/base/containers.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

class InputState : public System {
public:
    /// Brings the state up to the running frame, so that it does not matter which system asks first.
    InputState& Current()
    {
        // The exchange stores the running frame and compares the old one, so Advance runs once per
        // frame at most.
        if (std::exchange(m_frame, Time::Frame()) != Time::Frame())
            Advance();
        return *this;
    }

    std::vector<Touch> touches;
    std::vector<Touch> fedTouches;
    std::vector<Key> keys;
    std::vector<Key> fedKeys;
    bool areLettersEnabled = false;

private:
    static constexpr size_t kMaxTouches = 2;

    void Run(Phase phase) override
    {
        if (phase == Phase::Input)
            Current();
    }

    void Advance()
    {
        keys.swap(fedKeys);
        fedKeys.clear();

        // An ended touch was visible for the last frame and goes now; the others rest until an
        // event moves them.
        std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        auto next = fedTouches.begin();
        // Stops at the first event that must wait. Those behind it wait too, even of other
        // fingers, which keeps their order.
        while (next != fedTouches.end() && TryApply(*next))
            ++next;
        fedTouches.erase(fedTouches.begin(), next);
    }

    /// False when the event must wait a frame, because it would hide its finger's beginning or end.
    bool TryApply(const Touch& event)
    {
        // A tap fed within one frame shows Began in the next; its Ended is refused there and
        // applied a frame later.
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        if (touch == touches.end()) {
            // A finger beyond the second is swallowed, and so are its later events, as its id is
            // not found.
            if (event.phase == TouchPhase::Began && touches.size() < kMaxTouches)
                touches.push_back(event);
            return true;
        }
        if (touch->phase == TouchPhase::Began || IsOver(touch->phase))
            return false;
        // Adds up over the events of a frame: from 10 to 14 to 19 gives 4 + 5 = 9.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = IsOver(event.phase) ? event.phase : TouchPhase::Moved;
        return true;
    }

    uint64_t m_frame = Time::Frame();
};

InputState& State() { return GetSystem<InputState>().Current(); }

}  // namespace

std::span<const Touch> Input::Touches() { return State().touches; }
bool Input::WasPressed(Key key) { return Contains(State().keys, key); }

bool Input::WasAnyKeyPressed() { return !State().keys.empty(); }
void Input::EnableLetterKeys(bool enabled) { State().areLettersEnabled = enabled; }
void Input::FeedTouch(int id, TouchPhase phase, Vec2 position) { State().fedTouches.push_back({id, phase, position}); }

void Input::FeedKey(Key key)
{
    if (key == Key::Back || State().areLettersEnabled)
        State().fedKeys.push_back(key);
}

}  // namespace Quillo
