#include "driver/core/driver.h"
#include "engine/base/random.h"
#include "engine/canvas/canvases.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"

namespace Quillo::Drive {
namespace {

/// A player with no plan. It has a generator of its own, so that it draws no numbers away from the game.
class Monkey {
public:
    Monkey(Phone& phone, uint64_t seed) : m_phone(phone), m_random(seed) {}

    void Act()
    {
        const int roll = m_random.Range(0, 100);
        if (roll < 35)
            Swipe({SomeControl()}, 0);
        else if (roll < 50)
            Swipe({Anywhere()}, 0);
        else if (roll < 80)
            Swipe({Anywhere()}, kLongestDrag);
        else if (roll < 88)
            Swipe({SomeControl(), Anywhere()}, kLongestDrag);
        else if (roll < 96)
            m_phone.Press(Key::Back);
        else
            m_phone.Away(std::pow(10, m_random.Range(0.0f, 5.0f)));
        Idle(m_random.Range(0, kLongestRest));
    }

private:
    static constexpr int kLongestDrag = 60;      ///< Frames.
    static constexpr int kLongestRest = 20;      ///< Frames.
    static constexpr float kFastestFinger = 25;  ///< Canvas pixels a frame.
    static constexpr int kFirstFinger = 200;     ///< Clear of a script's own.

    struct Finger {
        Vec2 position;
        Vec2 velocity;
    };

    Vec2 Anywhere() { return Vec2{m_random.Value(), m_random.Value()} * Screen::Size(); }

    Vec2 SomeControl()
    {
        const std::vector<Canvases::VisibleControl> controls = Canvases::VisibleControls();
        return controls.empty() ? Anywhere() : m_random.Pick(controls).rect.Center();
    }

    /// Puts fingers down, draws each along a line of its own for up to that many frames, and lifts them.
    void Swipe(const std::vector<Vec2>& places, int longest)
    {
        std::vector<Finger> fingers;
        fingers.reserve(places.size());
        for (const Vec2& place : places)
            fingers.push_back({place, m_random.InUnitCircle() * kFastestFinger});
        Feed(fingers, TouchPhase::Began);
        for (int frames = m_random.Range(0, longest); frames > 0; --frames) {
            for (Finger& finger : fingers)
                finger.position = glm::clamp(finger.position + finger.velocity, Vec2(0), Screen::Size());
            Feed(fingers, TouchPhase::Moved);
        }
        Feed(fingers, TouchPhase::Ended);
    }

    void Feed(const std::vector<Finger>& fingers, TouchPhase phase)
    {
        for (size_t i = 0; i < fingers.size() && m_phone.IsRunning(); ++i)
            m_phone.Host().FeedTouch(kFirstFinger + int(i), phase, fingers[i].position);
        Idle(1);
    }

    void Idle(int frames)
    {
        if (m_phone.IsRunning())
            m_phone.Step(frames);
    }

    Phone& m_phone;
    RandomGenerator m_random;
};

Json RunMonkey(Driver& driver, Arguments& arguments)
{
    Phone& phone = driver.GetPhone();
    phone.Host();
    // The frame number keeps a second monkey of one script from repeating the first.
    Monkey monkey(phone, RandomGenerator(phone.m_options.seed).Next() + Time::Frame());
    int relaunches = 0;
    for (int64_t count = arguments.Integer(); count > 0; --count) {
        monkey.Act();
        if (phone.HasEnded()) {
            phone.Launch();
            ++relaunches;
        }
    }
    return {{"relaunches", relaunches}};
}

const Command kMonkey("monkey COUNT", RunMonkey);

}  // namespace
}  // namespace Quillo::Drive
