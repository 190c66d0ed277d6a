/*
 * Builds small screens from the UI kit inside a running game and checks how ad buttons and popups
 * respond, then looks at the main scene's own frame counter and layers. BuildScreen makes a root
 * with a canvas and lets a callback fill it, and MakeVideoButton uses that for a single ad button.
 * Each test launches the game first, and the state changes are given game time to take effect
 * before they are read.
 */
#include "content/kit/ui.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "support/game_test.h"

namespace Quillo::Content {
namespace {

using Scene::MainScene::UI::MainSceneUIManager;

class InterfaceKit : public GameTest {
protected:
    static Object& BuildScreen(const std::function<void(Object& canvas)>& fill)
    {
        return Object::Build("Screen", nullptr, [&](Object& root) { fill(Ui::AddCanvas(root, "Canvas", 10)); });
    }

    static UI::PushButton& MakeVideoButton()
    {
        const auto fill = [](Object& canvas) {
            Ui::AddVideoButton(canvas, "FreeBtn", "Free", Ui::Centered(Ui::kButtonSize));
        };
        // Inactive objects are searched as well, because with ads turned off the button is there
        // but hidden.
        return *BuildScreen(fill).FindInChildren<UI::PushButton>(Search::IncludeInactive);
    }
};

TEST_F(InterfaceKit, AdButtonsFollowTheVideoAlsoWhenTheyBecomeOneLater)
{
    Start();
    RunFor(2);
    const UI::PushButton& authored = MakeVideoButton();
    UI::PushButton& converted =
        Ui::AddButton(*authored.GetObject().Parent(), "SkinBtn", Ui::kBlue, "Get", Ui::Centered({300, 130}));
    converted.SetAdButton(true);
    // Both updates are called by hand so that the check below does not have to wait for time to
    // pass.
    converted.UpdateIsAdAvailable();
    converted.UpdateInteractableState();
    EXPECT_TRUE(authored.IsInteractable() && converted.IsInteractable());

    // Unreachable comes first, so the second pass also shows that both buttons recover.
    for (const bool isReachable : {false, true}) {
        Twins().device.m_networkReachable = isReachable;
        RunFor(12);
        EXPECT_EQ(authored.IsInteractable(), isReachable);
        EXPECT_EQ(converted.IsInteractable(), isReachable);
        EXPECT_EQ(authored.m_veil->IsActive(), !isReachable);
    }
}

TEST_F(InterfaceKit, WithoutAdsAVideoButtonIsHidden)
{
    Start("--set application.enableAds=false");
    EXPECT_FALSE(MakeVideoButton().GetObject().IsActive());
}

TEST_F(InterfaceKit, APopupFrameBlocksWhileItOpensAndItsCloseButtonClosesIt)
{
    Start();
    Handle<UI::AClosablePopup> popup;
    BuildScreen([&](Object& canvas) {
        popup = canvas.AddChild("Popup").Add<UI::AClosablePopup>();
        Ui::AddPopupFrame(*popup, "Offer", Ui::kPurple, Ui::Centered({900, 900}));
    });
    popup->ShowPopup(0, false);
    // No time has passed since the popup began to open, so the tap must be refused. The same tap
    // succeeds half a second later.
    EXPECT_ANY_THROW(Do("tap CloseBtn"));
    RunFor(0.5);
    Do("tap CloseBtn");
    RunFor(0.5);
    EXPECT_FALSE(popup->GetObject().IsActive());
}

TEST_F(InterfaceKit, TheMainSceneCountsFramesAndFadesItsLayers)
{
    Start("--set idleArcade.useUIPopup=false");
    MainSceneUIManager& ui = *FindInScene<MainSceneUIManager>();
    EXPECT_EQ(ui.m_popUpCanvasGroup->m_alpha, 0);
    EXPECT_FALSE(ui.m_popUpCanvasGroup->m_blocksPointer);

    Datas().isFPSCounterVisible.Set(true);
    // Setting the same value again must not disturb the count, which still has to read 60 or 61.
    Datas().isFPSCounterVisible.Set(true);
    RunFor(2.5);
    EXPECT_TRUE(ui.m_fpsLabel->Text() == "60fps" || ui.m_fpsLabel->Text() == "61fps") << ui.m_fpsLabel->Text();
    Datas().isFPSCounterVisible.Set(false);
    ui.HideGameUI();
    RunFor(2);
    EXPECT_EQ(ui.m_fpsLabel->Text(), "");
    EXPECT_FALSE(ui.m_fpsLabel->IsLive());
    // Neither alpha goes below zero, so a sum of 0 means that both layers have faded out.
    EXPECT_EQ(ui.m_panelCanvasGroup->m_alpha + ui.m_topUiCanvasGroup->m_alpha, 0);
}

}  // namespace
}  // namespace Quillo::Content
