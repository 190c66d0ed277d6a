/*
 * Simulated fingers drive buttons, scroll lists, sliders and toggles here, and the tests check
 * which control reacts and how. Each button made by AddButton appends letters to one shared story
 * string, so a single comparison covers both which events fired and in what order. StoryOfTap
 * empties that string first, whereas tests that use Finger directly clear it themselves or build
 * on what is there. List tests let time run after the finger lifts, because the content goes on
 * moving until it rests.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_list.h"
#include "engine/canvas/slider.h"
#include "support/canvas_test.h"

namespace Quillo {
namespace {

class CanvasPointer : public CanvasTest {
protected:
    /// It writes its name to the story for a tap, and `v` and `^` for down and up.
    Button& AddButton(Object& node, char name)
    {
        auto& button = node.Add<Button>();
        button.onPressed.Add(this, [this] { m_story += 'v'; });
        button.onReleased.Add(this, [this] { m_story += '^'; });
        button.onTapped.Add(this, [this, name] { m_story += name; });
        return button;
    }

    std::string StoryOfTap(Vec2 position)
    {
        m_story.clear();
        Tap(position);
        return m_story;
    }

    // Listeners of all buttons in a test write here, so a stray event on the wrong button shows up
    // in the comparison too.
    std::string m_story;
};

TEST_F(CanvasPointer, GoesToTheTopmostHit)
{
    // The buttons cover x from 0 to 200 and from 100 to 300, so 150 lies on both and the later one
    // wins, while 400 lies on neither.
    Object& lower = Node({0, 0}, {200, 200});
    AddButton(lower, 'a');
    AddButton(Node({100, 0}, {200, 200}), 'b');
    EXPECT_EQ(StoryOfTap({50, 50}), "v^a");
    EXPECT_EQ(StoryOfTap({150, 50}), "v^b");
    EXPECT_EQ(StoryOfTap({400, 50}), "");

    // A canvas with a higher sort order lifts the earlier node above its later sibling. Scaling it
    // to 0 then leaves it no area to hit, and the tap falls to the other button.
    lower.Add<Canvas>().m_sortOrder = 1;
    EXPECT_EQ(StoryOfTap({150, 50}), "v^a");
    lower.SetLocalScale(0);
    EXPECT_EQ(StoryOfTap({150, 50}), "v^b");
}

TEST_F(CanvasPointer, GroupsAndMasksGateItButAlphaDoesNot)
{
    AddButton(Node({0, 0}, {200, 200}), 'a');
    Object& window = Node({0, 0}, {100, 200});
    auto& group = window.Add<CanvasGroup>();
    window.Add<RectMask>();
    AddButton(Node({0, 0}, {200, 200}, &window), 'b');

    // Alpha has no say in hits: the invisible button still takes the tap at 50. The tap at 150 is
    // beyond the mask's width of 100, so it goes to the button behind although the masked one is
    // 200 wide.
    group.m_alpha = 0;
    EXPECT_EQ(StoryOfTap({50, 50}), "v^b");
    EXPECT_EQ(StoryOfTap({150, 50}), "v^a");
    EXPECT_EQ(Canvases::VisibleControls().size(), 1u);
    // A group that isn't interactable still swallows the tap: there is no press and no click, only
    // the release, and the button behind hears nothing. Only when it stops blocking the pointer
    // does the tap reach that button.
    group.m_isInteractable = false;
    EXPECT_EQ(StoryOfTap({50, 50}), "^");
    group.m_blocksPointer = false;
    EXPECT_EQ(StoryOfTap({50, 50}), "v^a");
}

TEST_F(CanvasPointer, ThereIsNoClickAfterSlidingOffCancellingOrDestruction)
{
    Button& button = AddButton(Node({0, 0}, {200, 200}), 'a');
    Finger(TouchPhase::Began, {50, 50});
    Finger(TouchPhase::Ended, {500, 50});
    Finger(TouchPhase::Began, {50, 50});
    Finger(TouchPhase::Canceled, {50, 50});
    EXPECT_EQ(m_story, "v^v^");

    // This is a second press listener next to the one that writes 'v'. The button is gone before
    // the finger lifts, so neither '^' nor 'a' may follow.
    button.onPressed.Add(this, [&] { button.GetObject().Destroy(); });
    EXPECT_EQ(StoryOfTap({50, 50}), "v");
}

TEST_F(CanvasPointer, AListTakesATravellingFingerFromItsButtonAndComesToRestAtItsEnd)
{
    auto& list = Node({0, 0}, {400, 600}).Add<ScrollList>();
    list.m_content = list.GetObject().AddChild("Content").Add<RectTransform>();
    list.m_content->Place(Anchor::kTop, Anchor::kTop, {}, {400, 1000});
    AddButton(Node({0, 0}, {400, 1000}, &list.m_content->GetObject()), 'a');
    EXPECT_EQ(StoryOfTap({50, 50}), "v^a");

    m_story.clear();
    // The content follows the finger's whole travel, 200 - 50 = 150, including the part before the
    // list took over. The button gets its release at that point but no tap. After the lift the
    // content runs on to 1000 - 600 = 400, the furthest it can go.
    Finger(TouchPhase::Began, {50, 50});
    for (const float y : {100.0f, 150.0f, 200.0f})
        Finger(TouchPhase::Moved, {50, y});
    EXPECT_FLOAT_EQ(list.m_content->AnchoredPosition().y, 150);
    Finger(TouchPhase::Ended, {50, 250});
    RunFor(3);
    EXPECT_EQ(m_story, "v^");
    EXPECT_NEAR(list.m_content->AnchoredPosition().y, 400, 0.01f);
}

TEST_F(CanvasPointer, AListOfWholeRowsHidesTheCutRowAndComesToRestOnARowsEdge)
{
    // Rows of 100 with gaps of 20 in a window of 300: two rows show whole, and the third is left out.
    Object& window = Node({0, 0}, {400, 300});
    // Two rows and their gap take 220 of the 300, so the mask must cut the remaining 80 at the
    // bottom.
    auto& mask = window.Add<RectMask>();
    auto& list = window.Add<ScrollList>();
    list.m_showsWholeRows = true;
    list.m_content = window.AddChild("Content").Add<RectTransform>();
    list.m_content->Place(Anchor::kTop, Anchor::kTop, {}, {400, 700});
    for (int i = 0; i < 6; ++i)
        Node({0, 600.0f - 120 * i}, {400, 100}, &list.m_content->GetObject());
    Frames(1);
    EXPECT_FLOAT_EQ(mask.m_insets.bottom, 80);

    // Rows repeat every 120. The furthest rest is 700 - 220 = 480, which is four rows up, and the
    // drag of 1000 must end there and not beyond.
    for (const float drag : {50.0f, 170.0f, 1000.0f}) {
        Finger(TouchPhase::Began, {50, 100});
        Finger(TouchPhase::Moved, {50, 100 + drag / 2});
        Finger(TouchPhase::Moved, {50, 100 + drag});
        Finger(TouchPhase::Ended, {50, 100 + drag});
        RunFor(3);
        const float offset = list.m_content->AnchoredPosition().y;
        // The remainder is taken to the nearest multiple, so an offset of 119.8 gives -0.2 and not
        // 119.8, and a rest just short of an edge passes.
        EXPECT_NEAR(std::remainder(offset, 120.0f), 0, 0.5f) << drag;
        EXPECT_LE(offset, 480.5f) << drag;
    }
    EXPECT_NEAR(list.m_content->AnchoredPosition().y, 480, 0.5f);
}

TEST_F(CanvasPointer, ASliderFollowsTheFingerWithinItsRangeAndAToggleFlips)
{
    auto& slider = Node({100, 0}, {400, 100}).Add<Slider>();
    slider.m_max = 10;
    slider.m_fill = slider.GetObject().Add<Image>();
    std::vector<float> values;
    slider.onValueChanged.Add(this, [&](float value) { values.push_back(value); });
    // The slider starts at x = 100 and is 400 wide, so 200 is a quarter of the way: fill 0.25 and
    // value 2.5 of 10.
    Finger(TouchPhase::Began, {200, 50});
    EXPECT_FLOAT_EQ(slider.m_fill->m_fill, 0.25f);
    // The finger has left the slider both sideways and upwards, yet still drives it, held to the
    // maximum. Lifting at 950 changes nothing, so 10 is reported once.
    Finger(TouchPhase::Moved, {900, 500});
    Finger(TouchPhase::Ended, {950, 500});
    EXPECT_EQ(values, (std::vector{2.5f, 10.0f}));

    auto& toggle = Node({0, 500}, {100, 100}).Add<Toggle>();
    Tap({50, 550});
    EXPECT_TRUE(toggle.IsOn());
}

}  // namespace
}  // namespace Quillo
