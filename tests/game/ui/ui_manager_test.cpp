/*
 * Checks how the UI manager keeps its panels, its popups and the processing overlay in order.
 * Panels form a history above a root panel, and popups show one at a time while others wait in a
 * queue. The back key goes to the topmost of these layers. Showing and hiding take time, so many
 * tests act in the middle of an animation, where a late ending could undo a newer request.
 */
#include "game/ui/processing_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel.h"
#include "game/ui/ui_popup.h"
#include "support/canvas_test.h"

namespace Quillo::UI {
namespace {

struct Manager : AUIManager {};
struct Home : AUIPanel {
    bool OnBackAction() override { return false; }
};
struct Map : AUIPanel {};
struct Unlisted : AUIPanel {};
struct Offer : AClosablePopup {};
struct Reward : AClosablePopup {};
// Derives from AUIPopup directly and not from AClosablePopup, so the back key leaves it open.
struct Question : AUIPopup {};

class UIManagerTest : public CanvasTest {
protected:
    template <class T>
    static T& AddScreen(Object& root)
    {
        auto& screen = root.AddChild("Screen").Add<T>();
        screen.m_blockClickGO = screen.GetObject().AddChild("Blocker");
        return screen;
    }

    static void Author(Manager& manager)
    {
        Object& root = manager.GetObject();
        // The empty slot in the middle has to be skipped when panels are looked up; Map comes
        // after it.
        manager.m_panels = {AddScreen<Home>(root), nullptr, AddScreen<Map>(root)};
        manager.m_popups = {AddScreen<Offer>(root), AddScreen<Reward>(root), AddScreen<Question>(root)};
        manager.m_processingPopup = root.AddChild("Processing").Add<ProcessingPopup>();
        manager.m_processingPopup->m_message = root.Add<Label>();
        // The overlay starts out hidden, so that it does not take the first back key of a test.
        manager.CloseProcessingPopup();
    }

    static bool IsUp(const Component& screen) { return screen.GetObject().IsActive(); }

    void PressBack()
    {
        Input::FeedKey(Key::Back);
        // A second is long enough for the hide, and for a show that follows it, to finish.
        RunFor(1);
    }

    // Must stay first: the members after it are looked up through the manager as they are
    // initialised.
    Manager& m_ui = Spawn<Manager>(Author);
    Home& m_home = m_ui.OpenPanel<Home>({.showInstant = true});
    Map& m_map = m_ui.GetPanel<Map>();
    Offer& m_offer = m_ui.GetPopup<Offer>();
    Reward& m_reward = m_ui.GetPopup<Reward>();
};

TEST_F(UIManagerTest, TheBackKeyClosesTheOverlayThenThePopupThenThePanelButNeverTheRoot)
{
    m_ui.OpenPanel<Map>();
    m_ui.OpenPopup<Offer>();
    m_ui.OpenProcessingPopup("Loading ad");
    const auto screensUp = [&] {
        return std::vector{IsUp(*m_ui.m_processingPopup), IsUp(m_offer), IsUp(m_map), IsUp(m_home)};
    };
    // The columns are overlay, Offer, Map and Home. Home is down while Map covers it and comes
    // back when Map closes; the fourth press finds Home alone and changes nothing.
    for (const auto& expected : {std::vector{false, true, true, false}, std::vector{false, false, true, false},
                                 std::vector{false, false, false, true}, std::vector{false, false, false, true}}) {
        PressBack();
        EXPECT_EQ(screensUp(), expected);
    }

    const Question& question = m_ui.OpenPopup<Question>();
    PressBack();
    EXPECT_TRUE(IsUp(question));
    m_ui.CloseActivePopup(true);
    RunFor(1);
    EXPECT_FALSE(IsUp(question));
}

TEST_F(UIManagerTest, APanelCanLieOverAnotherOrWaitForItsHide)
{
    // An additive panel leaves the one below shown and clickable, whereas an ordinary one hides
    // it.
    m_ui.OpenPanel<Map>({.additive = true});
    RunFor(1);
    EXPECT_TRUE(IsUp(m_home) && m_home.CanClick());
    PressBack();

    // Map waits until Home is gone. At 0.3 seconds Home is still hiding and takes no clicks while
    // Map is not up yet; at 0.5 they have changed places.
    m_ui.OpenPanel<Map>({.closeAndOpenSimultaneous = false});
    RunFor(0.3);
    EXPECT_FALSE(IsUp(m_map) || m_home.CanClick());
    RunFor(0.2);
    EXPECT_TRUE(IsUp(m_map) && !IsUp(m_home));
    EXPECT_EQ(m_ui.CurrentPanel(), &m_map);
    EXPECT_EQ(m_ui.RootPanel(), &m_home);
}

TEST_F(UIManagerTest, GoingBackWhileThePreviousPanelStillHidesShowsItAgain)
{
    m_ui.OpenPanel<Map>();
    // Home is only partway through its hide. Going back has to cancel that, or its end would
    // switch off the panel that has just returned.
    RunFor(0.1);
    PressBack();
    EXPECT_TRUE(IsUp(m_home) && m_home.CanClick());
    EXPECT_FALSE(IsUp(m_map));
}

TEST_F(UIManagerTest, AHistoryThatHoldsOnlyTheCurrentPanelKeepsIt)
{
    // Home is already the current panel, so opening it again must not give Back an earlier entry
    // to return to.
    m_ui.OpenPanel<Home>();
    m_ui.Back(true);
    RunFor(1);
    EXPECT_TRUE(IsUp(m_home));
    EXPECT_EQ(m_ui.CurrentPanel(), &m_home);
}

TEST_F(UIManagerTest, MistakesAreNamed)
{
    m_ui.ClosePanel(typeid(Home));
    EXPECT_EQ(TakeLog(Log::Level::Warning).at(0), "Manager - You attempting to close manually the root panel");
    try {
        m_ui.OpenPanel<Unlisted>();
        // Reached if the call does not throw, so a missing exception fails the test.
        ADD_FAILURE();
    } catch (const CheckFailure& failure) {
        EXPECT_STREQ(failure.what(), "Manager - Do not have panel [Unlisted].");
    }
}

TEST_F(UIManagerTest, AQueuedPopupIsShownWhenTheActiveOneHasClosed)
{
    int closings = 0;
    m_ui.OpenPopup<Offer>().onClosed.Add(this, [&] { ++closings; });
    // While Offer is active, Reward is returned to the caller but waits in the queue unseen.
    EXPECT_FALSE(IsUp(m_ui.OpenPopup<Reward>()));
    PressBack();
    EXPECT_EQ(m_ui.ActivePopup(), &m_reward);
    EXPECT_TRUE(m_reward.CanClick());

    // Offer is opened and closed once more, yet the count stays at 1: a listener added to onClosed
    // serves a single closing and is then dropped.
    m_ui.OpenPopup<Offer>();
    PressBack();
    PressBack();
    EXPECT_EQ(closings, 1);
}

TEST_F(UIManagerTest, APopupLeavesTheQueueWhenItIsClosedOrShownDirectly)
{
    m_ui.OpenPopup<Offer>();
    m_ui.OpenPopup<Reward>();
    // Closing a popup that still waits takes it out of the queue, so nothing follows when Offer
    // closes.
    m_ui.ClosePopup<Reward>();
    PressBack();
    EXPECT_EQ(m_ui.ActivePopup(), nullptr);

    m_ui.OpenPopup<Offer>();
    m_ui.OpenPopup<Reward>();
    // Asking again for a waiting popup shows it at once. One press of back then leaves nothing up,
    // so Reward has not kept its place in the queue as well.
    m_ui.OpenPopup<Reward>();
    EXPECT_EQ(m_ui.ActivePopup(), &m_reward);
    PressBack();
    EXPECT_FALSE(IsUp(m_offer) || IsUp(m_reward));
}

TEST_F(UIManagerTest, APopupReopenedWhileItHidesIsTheActiveOne)
{
    m_ui.OpenPopup<Offer>();
    m_ui.ClosePopup<Offer>();
    RunFor(0.1);
    // The hide begun 0.1 seconds ago is still running. Its end must not clear the active popup,
    // which is Offer again.
    m_ui.OpenPopup<Offer>();
    RunFor(1);
    EXPECT_EQ(m_ui.ActivePopup(), &m_offer);
}

TEST_F(UIManagerTest, TheSceneCanEndWithPopupsWaiting)
{
    m_ui.OpenPopup<Offer>();
    m_ui.OpenPopup<Reward>();
    const Handle<Reward> reward = m_reward;
    // Offer is active and Reward still queued when the manager goes. After one more frame the
    // handle is empty, so the queue has not kept the popup alive.
    m_ui.GetObject().Destroy();
    Frames(1);
    EXPECT_FALSE(reward);
}

}  // namespace
}  // namespace Quillo::UI
