/*
 * Runs the game, builds trigger zones in its scene and checks what the interaction popup does as
 * the player comes and goes. A zone hands the popup an event whose answers the test sets, and the
 * zones' static callbacks are counted by the fixture. Zones stand relative to where the player was
 * at launch, so a test first moves the player away, adds a zone, sets its event and only then
 * walks in. Buttons are tapped by name, and the results are read from the popup, the event's
 * effect count and the saved free uses. The last test needs no zone: it builds a cancel button
 * alone and follows its timer.
 */
#include "content/kit/ui.h"
#include "engine/canvas/image.h"
#include "engine/physics/collider.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/activities/interactions/interact_ui.h"
#include "game/activities/interactions/world_interact_behaviour.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/game_manager.h"
#include "game/core/layers.h"
#include "game/core/save/game_datas.h"
#include "game/ui/main_scene/interact_popup.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::InteractPopup;
using Scene::MainScene::UI::MainSceneUIManager;

/// A content that remembers what it was given.
class NoteContent final : public InteractUI {
public:
    IInteractEvent* Event() const { return m_interactEvent.get(); }
    InteractPopup* Popup() const { return m_popup.Get(); }
};

/// An event whose answers a test sets, and that counts its effects.
struct TestEvent final : IInteractEvent {
    bool NeedsRewardedToInteract() const override { return rewarded; }
    bool AutoValidFreeRewarded() const override { return autoValid; }
    std::string GetInteractBtnEventName() const override { return name; }
    Sprite GetSpriteIcon() const override { return {}; }
    Sprite GetSpriteIconOutline() const override { return {}; }
    void InteractBehaviour() override
    {
        ++effects;
        // Calling an empty std::function throws, so the hook runs only if a test set one. It sees
        // the count with this effect already in it.
        if (onEffect)
            onEffect();
    }
    bool CloseOnInteract() const override { return closes; }
    bool IsClosable() const override { return closable; }
    bool UseCustomUI() const override { return customUI; }
    bool UseInteractDefaultBtn() const override { return defaultButtons; }
    bool UseFreeRVSystem() const override { return freeUse; }
    Template<InteractUI> GetInteractCustomUI() const override { return content; }

    // The key under which a spent free use is saved. Events that keep this default share one free
    // use, even across zones.
    std::string name = "RV_TestInteractEvent";
    // With these defaults the popup offers the free button first, and the video button once the
    // name is in the save.
    bool rewarded = true;
    bool autoValid = true;
    bool closes = true;
    bool closable = false;
    bool customUI = false;
    bool defaultButtons = true;
    bool freeUse = true;
    Template<InteractUI> content;
    int effects = 0;
    std::function<void()> onEffect;
};

/// A zone that opens whenever its gate is up, and reports every exit.
class TestZone : public AInteractBehaviour {
public:
    bool open = true;
    int inits = 0;
    // The cast is unchecked and holds only because Init makes the event as a TestEvent.
    TestEvent& Event() const { return static_cast<TestEvent&>(*m_interactEvent); }

protected:
    void Init() override
    {
        ++inits;
        MakeInteractEvent<TestEvent>();
    }
    void OnInteractTriggered() override
    {
        // Only the enter is gated. The exit handler is left as inherited, which is why a refused
        // visit still counts as an exit.
        if (open)
            AInteractBehaviour::OnInteractTriggered();
    }
};

/// The same, latched: once per stay, and an exit only after an enter.
class LatchedTestZone final : public ALatchedInteractBehaviour {
public:
    bool open = true;
    TestEvent& Event() const { return static_cast<TestEvent&>(*m_interactEvent); }

protected:
    void Init() override { MakeInteractEvent<TestEvent>(); }
    // The gate can only narrow the inherited answer: with `open` true, the latch still decides.
    bool CanOpen() const override { return open && ALatchedInteractBehaviour::CanOpen(); }
};

class InteractPopupTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    // Separate from SetUp so that a derived fixture can start the game once with its own options.
    void Launch(std::string_view options = {})
    {
        // Doubled braces are fmt's escape for literal ones. With "--videos fail" the line becomes
        // --save {"haveCompleteTutorial":true} --videos fail.
        Start(fmt::format(R"(--save {{"haveCompleteTutorial":true}} {})", options));
        // The callbacks are static, so both counters add up over every zone in the scene.
        AInteractBehaviour::onInteractEventTriggered.Add(this, [this](const auto&) { ++m_enters; });
        AInteractBehaviour::onInteractEventTriggerExit.Add(this, [this](const auto&) { ++m_exits; });
        m_home = Player().GetTransform().Position();
    }

    static PlayerCharacter& Player() { return *GameManager::Player(); }
    InteractPopup& Popup() const { return FindInScene<MainSceneUIManager>()->GetPopup<InteractPopup>(); }
    bool PopupShows() const { return Popup().GetObject().IsActive(); }
    static bool Shows(const Handle<UI::PushButton>& button) { return button->GetObject().IsActive(); }

    /// A zone of 3 units, `offset` from where the player stood at the start.
    template <class Zone>
    Zone& AddZone(Vec3 offset = {})
    {
        Object& root = Object::Build("TestZone", nullptr, [&](Object& zone) {
            zone.SetLayer(Layers::kPlayerTrigger);
            zone.SetPosition(m_home + offset);
            zone.Add<BoxCollider>(Vec3(3)).m_isTrigger = true;
            // The right side of an assignment is evaluated first, so the PlayerTrigger is added
            // before the Zone that refers to it.
            zone.Add<Zone>().m_interactPlayerTrigger = zone.Add<PlayerTrigger>();
        });
        return root.Get<Zone>();
    }

    // Jumps there without crossing what lies between, then lets half a second run so that triggers
    // fire and the popup finishes opening or closing.
    void GoTo(Vec3 offset)
    {
        Player().Movement().Teleport(m_home + offset, false);
        Do("wait 0.5");
    }
    void WalkIn() { GoTo({}); }
    void WalkOut() { GoTo(kAway); }

    // Far outside every zone used here: one at home reaches 1.5 units out, and the farthest,
    // centred at 5, ends at 6.5.
    static constexpr Vec3 kAway{0, 0, 12};
    Vec3 m_home;
    int m_enters = 0;
    int m_exits = 0;
};

TEST_F(InteractPopupTest, AZoneBuildsItsEventOnceAndOpensThePopupOnItUntilThePlayerLeaves)
{
    GoTo(kAway);
    auto& zone = AddZone<TestZone>();
    Do("wait 0.1");
    // The event exists before the player has come anywhere near the zone.
    EXPECT_EQ(zone.inits, 1);
    ASSERT_NE(zone.InteractEvent(), nullptr);
    EXPECT_EQ(zone.InteractEvent()->Owner(), &zone);
    EXPECT_FALSE(PopupShows());

    WalkIn();
    EXPECT_EQ(m_enters, 1);
    EXPECT_TRUE(PopupShows());
    EXPECT_EQ(Popup().InteractEvent(), zone.InteractEvent().get());
    WalkOut();
    EXPECT_EQ(m_exits, 1);
    EXPECT_FALSE(PopupShows());
    // A whole visit has not rebuilt the event, so fields set on it by a test last from one visit
    // to the next.
    EXPECT_EQ(zone.inits, 1);

    // Refused, it shows nothing, but it still reports the exit.
    zone.open = false;
    WalkIn();
    WalkOut();
    EXPECT_EQ(m_enters, 1);
    EXPECT_EQ(m_exits, 2);
}

TEST_F(InteractPopupTest, ALatchedZoneReportsAnExitOnlyAfterAnEnter)
{
    GoTo(kAway);
    auto& zone = AddZone<LatchedTestZone>();
    zone.open = false;
    WalkIn();
    WalkOut();
    // Neither counter has gone down, so a sum of 0 means that both are 0.
    EXPECT_EQ(m_enters + m_exits, 0);

    zone.open = true;
    WalkIn();
    // Each collider of the player enters: the latch lets one through.
    EXPECT_EQ(m_enters, 1);
    WalkOut();
    EXPECT_EQ(m_exits, 1);
}

TEST_F(InteractPopupTest, AnotherEnterBeforeTheExitOpensAHelicopterAgainButNotALatchedZone)
{
    GoTo(kAway);
    // How many more enters the zone raises when another of the player's colliders comes in.
    const auto reopens = [&](AInteractBehaviour& zone) {
        // The second zone measured would otherwise start with the first one's exit. Enters need no
        // reset, since only their difference is used.
        m_exits = 0;
        WalkIn();
        const int enters = m_enters;
        // Raised by hand while the player is still inside, as a second collider would do. A
        // latched zone leaves m_enters as it was, giving 0; an unlatched one adds 1.
        zone.m_interactPlayerTrigger->onTriggerEnter.Raise();
        const int more = m_enters - enters;
        WalkOut();
        EXPECT_EQ(m_exits, 1);
        // Both zones are built at the same spot, so the first must go before the next one is
        // walked into.
        zone.GetObject().Destroy();
        return more;
    };
    EXPECT_EQ(reopens(AddZone<LatchedTestZone>()), 0);
    // Bound for the first world, the pilot never refuses.
    EXPECT_EQ(reopens(AddZone<WorldInteractBehaviour>()), 1);
}

TEST_F(InteractPopupTest, TheEventAndTheSpentFreeUsesChooseOneButton)
{
    GoTo(kAway);
    auto& zone = AddZone<TestZone>();
    Do("wait 0.1");
    TestEvent& event = zone.Event();
    struct Case {
        bool rewarded, freeUse, spent, defaultButtons;
        bool normal, free, video;
    };
    // Default buttons switched off hide all three. Otherwise an unrewarded event gets the normal
    // button whatever its free use, and a rewarded one gets the free button only if free use is
    // allowed and unspent, else the video.
    const Case cases[] = {
        {false, true, false, true, true, false, false},  {true, true, false, true, false, true, false},
        {true, true, true, true, false, false, true},    {true, false, false, true, false, false, true},
        {true, true, false, false, false, false, false}, {false, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The event is reused from row to row, so each answer is set again while the player is
        // outside and the popup is closed.
        event.rewarded = c.rewarded;
        event.freeUse = c.freeUse;
        event.defaultButtons = c.defaultButtons;
        // A row that spent the free use would otherwise leave it spent for the rows after it.
        Datas().freeRVSaves.Clear();
        if (c.spent)
            Datas().freeRVSaves.Add(event.name);
        WalkIn();
        const InteractPopup& popup = Popup();
        // The four inputs identify the failing row. Google Test prints a bool as a word, so the
        // second row reads truetruefalsetrue.
        EXPECT_EQ(Shows(popup.m_normalBtn), c.normal) << c.rewarded << c.freeUse << c.spent << c.defaultButtons;
        EXPECT_EQ(Shows(popup.m_fakeRvBtn), c.free) << c.rewarded << c.freeUse << c.spent << c.defaultButtons;
        EXPECT_EQ(Shows(popup.m_rewardedBtn), c.video) << c.rewarded << c.freeUse << c.spent << c.defaultButtons;
        WalkOut();
    }
}

TEST_F(InteractPopupTest, TheFirstUseIsFreeOnceAndThenAVideoPaysForIt)
{
    GoTo(kAway);
    auto& zone = AddZone<TestZone>();
    std::vector<Int2> interactions;
    // At the first use both sides are 0, at the second both are 1. If the effect ran before the
    // callback, the effect count would be one ahead.
    InteractPopup::onInteract.Add(this, [&](Int2 tile) {
        // Before the effect.
        EXPECT_EQ(zone.Event().effects, int(interactions.size()));
        interactions.push_back(tile);
    });
    WalkIn();
    Do("tap InteractFreeBtn");
    EXPECT_EQ(zone.Event().effects, 1);
    EXPECT_EQ(Datas().freeRVSaves.Count(), 1);
    // Must stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(interactions.size(), 1u);
    EXPECT_EQ(interactions.front(), TilemapUtilities::WorldPosToTilePos(m_home));
    Do("wait 0.5");
    EXPECT_FALSE(PopupShows());

    // To use it again the player walks out and in.
    WalkOut();
    WalkIn();
    EXPECT_TRUE(Shows(Popup().m_rewardedBtn));
    Do("tap InteractVideoBtn");
    // The free button had its effect as soon as it was tapped; here the video has to run to its
    // end first.
    Do("wait 4");
    EXPECT_EQ(zone.Event().effects, 2);
    EXPECT_EQ(interactions.size(), 2u);
    // Paying with a video adds no second entry for the same name.
    EXPECT_EQ(Datas().freeRVSaves.Count(), 1);
    EXPECT_FALSE(PopupShows());
}

class FailingVideos : public InteractPopupTest {
protected:
    void SetUp() override { Launch("--videos fail"); }
};

TEST_F(FailingVideos, AFailedVideoGivesNothingAndTheButtonAnswersAgain)
{
    // Must equal TestEvent::name, or the popup would offer the free button and there would be no
    // video to fail.
    Datas().freeRVSaves.Add("RV_TestInteractEvent");
    GoTo(kAway);
    auto& zone = AddZone<TestZone>();
    WalkIn();
    Do("tap InteractVideoBtn");
    Do("wait 4");
    EXPECT_EQ(zone.Event().effects, 0);
    // The event closes on interaction by default, but a failed video is no interaction, so the
    // popup stays for another try.
    EXPECT_TRUE(PopupShows());
    EXPECT_TRUE(Popup().CanClick());
}

TEST_F(InteractPopupTest, AnEventThatStaysOpenOffersTheVideoOnceItsFreeUseIsSpent)
{
    GoTo(kAway);
    auto& zone = AddZone<TestZone>();
    Do("wait 0.1");
    zone.Event().closes = false;
    zone.Event().closable = true;
    WalkIn();
    EXPECT_TRUE(Shows(Popup().m_closeButton));
    Do("tap InteractFreeBtn");
    Do("wait 0.5");
    EXPECT_TRUE(PopupShows());
    EXPECT_TRUE(Popup().CanClick());
    // The button changes while the popup stays open, without the player walking out and in.
    EXPECT_TRUE(Shows(Popup().m_rewardedBtn));
    EXPECT_FALSE(Shows(Popup().m_fakeRvBtn));
    Do("tap InteractCloseBtn");
    Do("wait 0.5");
    EXPECT_FALSE(PopupShows());
    // Still the one effect of the free tap: closing by the button triggers none.
    EXPECT_EQ(zone.Event().effects, 1);
}

TEST_F(InteractPopupTest, AnotherZoneTakesTheOpenPopupAndLeavingEitherClosesIt)
{
    const Template<InteractUI> content{"Note", [](Object& root) { root.Add<NoteContent>(); }};
    GoTo(kAway);
    auto& first = AddZone<TestZone>();
    // The first zone ends at 1.5 and this one begins at 1.0, so they overlap and the player can
    // touch both.
    auto& second = AddZone<TestZone>({0, 0, 2.5f});
    Do("wait 0.1");
    first.Event().customUI = true;
    first.Event().content = content;
    second.Event().customUI = true;

    WalkIn();
    auto* note = dynamic_cast<NoteContent*>(Popup().CustomContent());
    // The cast gives null if there is no content or it has another type, and the checks below
    // dereference it.
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Event(), first.InteractEvent().get());
    EXPECT_EQ(note->Popup(), &Popup());
    EXPECT_EQ(&note->GetTransform().Parent()->GetObject(), &Popup().m_interactUIContainer->GetObject());
    // Unlike the raw pointer, a handle can still be tested after the content is destroyed.
    const Handle<NoteContent> shown = note;

    // The same event again changes nothing, the click state included.
    Popup().SetCanClick(false);
    Popup().Refresh(first.InteractEvent());
    EXPECT_EQ(Popup().CustomContent(), note);
    EXPECT_FALSE(Popup().CanClick());

    // Into the second zone, still in the first: its event, without content since it has none.
    GoTo({0, 0, 1.8f});
    EXPECT_TRUE(PopupShows());
    EXPECT_EQ(Popup().InteractEvent(), second.InteractEvent().get());
    EXPECT_TRUE(Popup().CanClick());
    EXPECT_EQ(Popup().CustomContent(), nullptr);
    Do("wait 0.1");
    EXPECT_FALSE(shown);

    // Out of the first only: the popup closes all the same.
    GoTo({0, 0, 4});
    EXPECT_FALSE(PopupShows());
}

TEST_F(InteractPopupTest, EnteringAZoneAsThePopupFadesOutShowsItAgain)
{
    GoTo(kAway);
    auto& first = AddZone<TestZone>();
    auto& second = AddZone<TestZone>({0, 0, 5});
    WalkIn();
    // Straight from one zone into the other, so the exit that starts the fade and the new enter
    // come close together.
    Player().Movement().Teleport(m_home + Vec3(0, 0, 5), false);
    // Longer than the half second in which the popup closes elsewhere, so a fade that still ran to
    // its end would be noticed.
    Do("wait 0.8");
    EXPECT_TRUE(PopupShows());
    EXPECT_EQ(Popup().InteractEvent(), second.InteractEvent().get());
    EXPECT_NE(first.InteractEvent(), second.InteractEvent());
}

TEST_F(InteractPopupTest, ThePopupClosesWhenTheZoneOfItsEventIsDestroyed)
{
    GoTo(kAway);
    auto& zone = AddZone<TestZone>();
    // This shared pointer keeps the event alive after its zone, so that its owner can be read at
    // the end.
    const std::shared_ptr<IInteractEvent> event = zone.InteractEvent();
    WalkIn();
    ASSERT_TRUE(PopupShows());
    // The player never leaves, so the closing can only come from the destruction.
    zone.GetObject().Destroy();
    Do("wait 0.5");
    EXPECT_FALSE(PopupShows());
    EXPECT_EQ(event->Owner(), nullptr);
}

TEST_F(InteractPopupTest, TheCancelButtonAnswersOnlyOnceItsMaskHasFilledAfterEachShowing)
{
    Object& root = Object::Build("Cancel", nullptr, [](Object& node) {
        auto& cancel = node.Add<InteractCancelBtn>();
        cancel.m_pushButton =
            &Content::Ui::AddButton(node, "CancelBtn", Content::Ui::kRed, "NO", Content::Ui::Filling());
        cancel.m_cancelMaskImg = Content::Ui::AddGauge(node, "Mask", Content::Ui::kBlue, Content::Ui::Filling());
    });
    auto& cancel = root.Get<InteractCancelBtn>();
    int clicks = 0;
    cancel.onClick.Add(this, [&] { ++clicks; });
    const auto answers = [&] { return cancel.m_pushButton->IsInteractable(); };

    RunFor(1.2);
    EXPECT_FALSE(answers());
    // The fill grows linearly with time. The checks around this line place the full duration
    // between 1.2 and 1.4 seconds.
    EXPECT_NEAR(cancel.m_cancelMaskImg->m_fill, 1.2f / InteractCancelBtn::kPreparationDuration, 0.02f);
    RunFor(0.2);
    EXPECT_TRUE(answers());
    cancel.m_pushButton->onClick.Raise();
    EXPECT_EQ(clicks, 1);

    // Hidden before it has filled, it stays shut until it is shown again, and then fills from nothing.
    root.SetActive(false);
    root.SetActive(true);
    RunFor(0.5);
    root.SetActive(false);
    // More than the time that was left, so a timer that went on while hidden would have opened the
    // button.
    RunFor(2);
    EXPECT_FALSE(answers());
    root.SetActive(true);
    // No time has run since the showing, so the reset belongs to the activation itself and not to
    // a later update.
    EXPECT_EQ(cancel.m_cancelMaskImg->m_fill, 0);
    RunFor(1.4);
    EXPECT_TRUE(answers());
}

}  // namespace
}  // namespace Quillo
