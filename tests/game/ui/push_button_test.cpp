/*
 * Drives a button with a simulated finger and checks its clicks, its scale and its reports. The
 * fixture gives the button an animated child and a veil, and counts onClick in m_clicks. Time
 * passes only through RunFor and Frames, so holds and animations can be examined partway. Haptics
 * and analytics are read from the twins, which record what they receive.
 */
#include "engine/platform/twins/twin_platform.h"
#include "game/ui/widgets/push_button.h"
#include "support/canvas_test.h"

namespace Quillo::UI {
namespace {

class PushButtonTest : public CanvasTest {
protected:
    static constexpr Vec2 kSpot{50, 50};

    void SetUp() override
    {
        m_twins.designAnalytics.Initialize();
        m_button.GetObject().SetName("BuyBtn");
        // The part that sinks and bounces is a child, so Scale() reads the child and not the
        // button's own transform.
        m_button.m_animationTransform = Node({}, {100, 100}, &m_button.GetObject()).Get<RectTransform>();
        m_button.m_veil = m_button.GetObject().AddChild("Veil");
        m_button.m_bounceOnClick = true;
        m_button.onClick.Add(this, [this] { ++m_clicks; });
    }

    float Scale() const { return m_button.m_animationTransform->GetTransform().LocalScale().x; }

    MemoryFiles m_files;
    TwinClock m_clock;
    TwinPlatform m_twins{m_files, m_clock};
    PushButton& m_button = Node({}, {100, 100}).Add<PushButton>();
    int m_clicks = 0;
};

TEST_F(PushButtonTest, ATapSinksOvershootsAndIsReported)
{
    // Held down, the button shrinks to 0.85. On release it springs past its size, to about 1.1
    // after three frames, and has settled at 1 another 0.2 seconds later.
    Finger(TouchPhase::Began, kSpot);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(Scale(), 0.85f);
    Finger(TouchPhase::Ended, kSpot);
    Frames(3);
    EXPECT_NEAR(Scale(), 1.1f, 0.02f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1);

    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_twins.haptics.m_felt, std::vector{HapticType::Selection});
    EXPECT_EQ(m_twins.designAnalytics.m_events.at(0).name, "button_clicked");
}

TEST_F(PushButtonTest, AHeldButtonRepeatsUntilItIsSwitchedOffOrTheGameIsPaused)
{
    m_button.m_repeatOnHold = true;
    // The first repeat comes after 0.5 seconds and the next ones 0.19 apart: 0.5, 0.69 and 0.88.
    // That gives no click at 0.45 and three at 0.95.
    m_button.m_holdDelay = 0.5f;
    m_button.m_holdFrequency = 0.19f;
    // Both interruptions are undone at once, so the button is usable again while the finger still
    // rests on it. The hold must not pick up again all the same.
    const std::function<void()> interruptions[] = {
        [&] { m_button.SetInteractable(false), m_button.SetInteractable(true); },
        [&] { m_runtime->SetPaused(true), m_runtime->SetPaused(false); }};
    for (const std::function<void()>& interrupt : interruptions) {
        m_clicks = 0;
        Finger(TouchPhase::Began, kSpot);
        RunFor(0.45);
        EXPECT_EQ(m_clicks, 0);
        RunFor(0.5);
        EXPECT_EQ(m_clicks, 3);
        interrupt();
        // Time enough for several more repeats if the hold had survived; the count may rise by
        // one, for the release.
        RunFor(1);
        Finger(TouchPhase::Ended, kSpot);
        EXPECT_EQ(m_clicks, 4) << "only the release clicks once more";
    }
}

TEST_F(PushButtonTest, SwitchedOffItIsVeiledDeafAndSaysSoOnce)
{
    std::vector<bool> changes;
    m_button.onInteractableChange.Add(this, [&](bool interactable) { changes.push_back(interactable); });
    m_button.SetInteractable(false);
    // Nothing changes the second time, so listeners hear nothing: the list at the end has a single
    // false.
    m_button.SetInteractable(false);
    Tap(kSpot);
    EXPECT_EQ(m_clicks, 0);
    EXPECT_TRUE(m_button.m_veil->IsActive());

    m_button.SetInteractable(true);
    EXPECT_FALSE(m_button.m_veil->IsActive());
    EXPECT_EQ(changes, (std::vector{false, true}));
}

TEST_F(PushButtonTest, HiddenUnderTheFingerItDoesNotStaySunk)
{
    Finger(TouchPhase::Began, kSpot);
    RunFor(0.1);
    // The release comes when the button is already hidden and does not count as a click. Its scale
    // must still return to 1, or it would look pressed when shown again.
    m_button.GetObject().SetActive(false);
    Finger(TouchPhase::Ended, kSpot);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(PushButtonTest, MissingPartsReadAsEmptyAndAreSkipped)
{
    // The fixture sets no label, icon, outline or notification. These calls have to pass over what
    // is absent, and the text reads back empty although one was set.
    m_button.SetText("Buy");
    m_button.SetSelected(true);
    m_button.ShowNotification("1");
    m_button.Fade(0, 0);
    EXPECT_EQ(m_button.Text(), "");
    EXPECT_FALSE(m_button.Icon() || m_button.OutlineIcon());
}

}  // namespace
}  // namespace Quillo::UI
