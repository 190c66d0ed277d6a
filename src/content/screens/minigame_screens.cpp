/*
 * Builds the panel that lies over a running minigame, and the template of the basketball screen.
 * The panel holds what does not depend on the game: a backdrop that fades by itself, an empty node
 * for a screen, two result banners and the quit button. The basketball screen is made apart from
 * it, by a build function that fills whatever parent it is given and hands its labels to
 * BasketBallMinigameUI.
 */
#include "content/screens/minigame_screens.h"

#include "content/kit/ui.h"
#include "content/screens/fading_screen.h"
#include "game/minigames/basketball/basketball_minigame_ui.h"
#include "game/ui/main_scene/minigame_panel.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Content {
namespace {

using Scene::MainScene::UI::MinigamePanel;

constexpr Vec2 kBannerSize{760, 150};
constexpr float kBannerTop = 480;  ///< Below the game's counters and gauge; the offer's card comes below it.
constexpr Vec2 kCounterSize{300, 150};

// The banners for winning and losing take the same place, so both start hidden and one at a time
// is meant to be switched on.
Object& AddBanner(Object& parent, std::string name, std::string_view text, Color color)
{
    Object& banner = Ui::AddNode(parent, std::move(name), Ui::Pinned(Anchor::kTop, {0, -kBannerTop}, kBannerSize));
    Ui::MarkBoard(banner);
    Ui::AddRibbon(banner, text, color, Ui::Filling());
    Ui::AddBounce(banner, 0.12f);
    banner.SetActive(false);
    return banner;
}

/// A dark pill with a caption over its number.
Label& AddCounter(Object& parent, std::string name, std::string_view caption, Vec2 anchor, Vec2 offset)
{
    Object& pill = Ui::AddBox(parent, std::move(name), Palette::kInk.WithAlpha(0.75f), Ui::Inked(36, 4),
                              Ui::Pinned(anchor, offset, kCounterSize))
                       .GetObject();
    Ui::MarkBoard(pill);
    Ui::AddText(pill, caption, Ui::kCaption.Sized(36).Colored(Palette::kGold), Ui::TopBand(10, 44));
    // Only the number's label is returned, since the caption never changes. The inset of 50 at the
    // top keeps the number under the caption, whose band ends at 54, and leaves it 90 of the
    // pill's 150 pixels.
    return Ui::AddText(pill, "00", Ui::kTitle.Sized(76), Ui::Filling({10, 10, 10, 50}));
}

void BuildBasketballScreen(Object& root)
{
    Ui::Place(root, Ui::Filling());
    auto& screen = root.Add<BasketBallMinigameUI>();
    const float top = -Ui::kSafeTop - 20;
    screen.m_playerScoreText = AddCounter(root, "Score", "SCORE", Anchor::kTopLeft, {Ui::kSafeSide + 10, top});
    screen.m_timerText = AddCounter(root, "Clock", "TIME", Anchor::kTop, {0, top});
    // Replaces the counter's plain "00", so that the clock has its minutes and seconds from the
    // start.
    screen.m_timerText->SetText("00:30");
    // One row lower than the other two: 170 is the counter's height of 150 and a gap of 20. The
    // corner above it belongs to the panel's quit button.
    screen.m_scoreToReachText = AddCounter(root, "Goal", "GOAL", Anchor::kTopRight, {-Ui::kSafeSide - 10, top - 170});

    Object& hint = Ui::AddNode(root, "SwipeHint", Ui::Pinned(Anchor::kBottom, {0, 330}, {700, 330}));
    Ui::MarkBoard(hint);
    screen.m_tutoCanvas = hint.Add<CanvasGroup>();
    screen.m_tutoCanvas->m_alpha = 0;
    // The hint lies where the player swipes, so it must let the touch through. Its alpha of 0
    // alone only hides it.
    screen.m_tutoCanvas->m_blocksPointer = false;
    Object& hand = Ui::AddIcon(hint, "hand", Ui::Pinned(Anchor::kTop, {0, 0}, {170, 170})).GetObject();
    Ui::AddBounce(hand, 0.15f);
    Ui::AddIcon(hint, "arrow_up", Ui::Pinned(Anchor::kTop, {120, -10}, {90, 90}));
    Ui::AddText(hint, "SWIPE UP TO SHOOT!", Ui::kHeading.Sized(64), Ui::BottomBand(0, 110));
}

}  // namespace

MinigamePanel& AddMinigamePanel(Object& layer)
{
    auto& panel = AddFadingScreen<MinigamePanel>(layer, "MinigamePanel", 0.3f);
    Object& root = panel.GetObject();

    Object& backdrop = Ui::AddNode(root, "Backdrop");
    // A group of its own lets the dimmer fade in apart from the banners and the button. Until then
    // it is transparent and lets touches through to the game.
    panel.m_modalCanvasGroup = backdrop.Add<CanvasGroup>();
    panel.m_modalCanvasGroup->m_alpha = 0;
    panel.m_modalCanvasGroup->m_blocksPointer = false;
    Ui::AddDimmer(backdrop);

    Object& container = Ui::AddContainer(panel, "Container");
    // Nothing is put into this node here. It is created before the banners and the quit button,
    // which are its siblings and so outlast any change of its content.
    panel.m_containerRectTransform = Ui::AddNode(container, "Screen").Get<RectTransform>();
    panel.m_winBanner = AddBanner(container, "WinBanner", "YOU WIN!", Ui::kGreen);
    panel.m_loseBanner = AddBanner(container, "LoseBanner", "YOU LOSE!", Ui::kRed);
    // Astride sets the button's centre, 60 pixels in from the safe margins on both sides.
    panel.m_quitMinigameBtn = Ui::AddCloseButton(
        container, "QuitMinigameBtn",
        Ui::Astride(Anchor::kTopRight, {-Ui::kSafeSide - 60, -Ui::kSafeTop - 60}, Vec2(Ui::kTouchSize)));
    return panel;
}

// Pairs a name with the build function. The objects come into being when the template is used, not
// in this call.
Template<BasketBallMinigameUI> BasketballScreen() { return {"BasketballScreen", BuildBasketballScreen}; }

}  // namespace Quillo::Content
