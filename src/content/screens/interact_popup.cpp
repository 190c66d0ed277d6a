#include "content/screens/interact_popup.h"

#include "content/kit/ui.h"
#include "content/screens/fading_screen.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

constexpr Vec2 kButtonSize{600, 180};
/// Where the buttons' bottom edge stands, as a share of the screen's height: over the joystick, and under the player,
/// who stands a little below the centre on a short screen as on a tall one.
constexpr Vec2 kButtonsBottom{0.5f, 0.28f};
/// The room of an event's own content, over the buttons.
constexpr Vec2 kContentSize{1016, 980};

void AddButtons(InteractPopup& popup, Object& root)
{
    // It leaves the world in sight, and so is weighed as the screen's.
    Object& buttons = Ui::AddNode(root, "Buttons", Ui::Astride(kButtonsBottom, {0, kButtonSize.y / 2}, kButtonSize));
    Ui::MarkBoard(buttons);
    const Ui::Spot spot = Ui::Filling();
    // The icon names only keep a place on the face: the event's own icon takes it.
    popup.m_normalBtn = Ui::AddButton(buttons, "InteractBtn", Ui::kGreen, "GO!", spot, "cash");
    popup.m_fakeRvBtn = Ui::AddButton(buttons, "InteractFreeBtn", Ui::kGreen, "FREE", spot, "gift");
    popup.m_rewardedBtn = Ui::AddVideoButton(buttons, "InteractVideoBtn", "GET IT", spot, "cash");
    popup.m_closeButton = Ui::AddCloseButton(buttons, "InteractCloseBtn");
    popup.m_blockClickGO = Ui::AddBlocker(buttons);
}

}  // namespace

InteractPopup& AddInteractPopup(Object& layer)
{
    auto& popup = AddFadingScreen<InteractPopup>(layer, "InteractPopup", 0.25f);
    Object& root = popup.GetObject();

    const Ui::Spot content = Ui::Astride(kButtonsBottom, {0, kButtonSize.y + kContentSize.y / 2}, kContentSize);
    popup.m_interactUIContainer = Ui::AddNode(root, "Content", content).Get<RectTransform>();
    AddButtons(popup, root);
    return popup;
}

}  // namespace Quillo::Content
