/*
 * Drives the callbacks that animations call, checking the clip on the character's one source and
 * the functions bound to keys. Footsteps are limited in rate, while a punch takes over the source
 * at once.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/presentation/sound/animation_event_callback.h"
#include "game/presentation/sound_fixture.h"

namespace Quillo {
namespace {

class AnimationEventTest : public SoundFixture {
protected:
    // The comma operator makes Launch() run before Spawn, which needs the runtime already in the
    // initialiser list.
    AnimationEventTest() : m_events((Launch(), Spawn<AnimationEventCallback>()))
    {
        m_events.m_characterAudioSource = m_source;
        Frames(1);
    }

    /// The clip that his one source plays now, or nothing.
    std::string Playing() const { return m_source.IsPlaying() ? m_source.m_clip->Name() : ""; }

    AnimationEventCallback& m_events;  ///< In the runtime that Launch() makes.
    // Must stay declared below m_events, since members are initialised in that order and this one
    // is added to its object.
    AudioSource& m_source = m_events.GetObject().Add<AudioSource>();
};

TEST_F(AnimationEventTest, StepsComeNoCloserThanAFifthOfASecondAndABlowCutsThemOff)
{
    m_events.PlayFootStepEffects();
    EXPECT_TRUE(Playing().starts_with("footstep")) << Playing();
    m_source.Stop();
    // At 0.15 s the step is refused; 0.1 s later, 0.25 s have passed since the first.
    RunFor(0.15);
    m_events.PlayFootStepEffects();
    EXPECT_EQ(Playing(), "");
    RunFor(0.1);
    EXPECT_TRUE(m_events.CanPlayFootstep());
    m_events.PlayFootStepEffects();
    EXPECT_TRUE(Playing().starts_with("footstep"));

    m_events.PlayPunchSFX();
    EXPECT_TRUE(Playing().starts_with("punch")) << "on the same source, in place of the step";
}

TEST_F(AnimationEventTest, AKeyedEventRunsItsOwnCallbackAndNoOther)
{
    std::vector<std::string> heard;
    m_events.On("MeleeHit", {this, [&] { heard.emplace_back("hit"); }});
    m_events.On("Shoot", {this, [&] { heard.emplace_back("shot"); }});
    m_events.callbackKeys.emplace_back("Unbound");  // A key that lacks its callback.

    // The calls run in a different order from the bindings, so heard shows the order of events.
    for (const char* key : {"Shoot", "Missing", "Unbound", "MeleeHit"})
        m_events.OnEvent(key);
    EXPECT_EQ(heard, (std::vector<std::string>{"shot", "hit"}));
}

}  // namespace
}  // namespace Quillo
