#include "content/screens/item_unlock_popup.h"

#include "content/kit/ui.h"
#include "game/ui/main_scene/item_unlock_popup.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

constexpr Vec2 kCardSize{860, 940};
constexpr Vec2 kPictureSize{400, 400};

}  // namespace

ItemUnlockPopup& AddItemUnlockPopup(Object& layer)
{
    Object& root = Ui::AddNode(layer, "ItemUnlockPopup");
    auto& popup = root.Add<ItemUnlockPopup>();
    popup.m_showDuration = popup.m_hideDuration = 0.3f;
    // Its own button closes it: the card has no cross.
    const Ui::PopupFrame frame =
        Ui::AddPopupFrame(static_cast<Quillo::UI::AUIPopup&>(popup), "NEW TOOL!", Ui::kGold, Ui::Centered(kCardSize));
    popup.m_canvasGroup = frame.group;
    popup.m_canvasGroup->m_alpha = 0;

    Object& stage = Ui::AddNode(frame.body, "Picture", Ui::TopBand(30, kPictureSize.y));
    Ui::AddGlow(stage, Ui::kGold.WithAlpha(0.55f), Ui::Centered(kPictureSize * 1.3f));
    const Ui::OutlinedIcon picture = Ui::AddOutlinedIcon(stage, {}, Ui::Centered(kPictureSize));
    popup.m_toolIcon = picture.icon;
    popup.m_toolOutlineIcon = picture.outline;
    popup.m_descriptionText =
        Ui::AddText(frame.body, "", Ui::kBody, Ui::Pinned(Anchor::kTop, {0, -kPictureSize.y - 70}, {700, 140}));
    popup.m_closeButton = Ui::AddButton(frame.body, "GotItBtn", Ui::kGreen, "GOT IT!",
                                        Ui::Pinned(Anchor::kBottom, {0, 20}, Ui::kButtonSize));
    return popup;
}

}  // namespace Quillo::Content
