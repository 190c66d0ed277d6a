/*
 * Builds the card shown for an unlocked item: a ribbon, a picture, a description and one button
 * that closes it. AddItemUnlockPopup makes the frame first, because AddTitles hangs its labels on
 * the frame's ribbon and AddIcons its picture on the frame's body. Those two fill the popup's
 * arrays of titles and icon groups in the same order of kinds, so one index picks a matching pair.
 * Texts and pictures that depend on the item are only created here, and the popup keeps handles to
 * them.
 */
#include "content/screens/item_unlock_popup.h"

#include "content/kit/ui.h"
#include "game/ui/main_scene/item_unlock_popup.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

using Type = ItemUnlockPopup::UnlockedItemType;

constexpr Vec2 kCardSize{860, 1000};
constexpr Vec2 kPictureSize{400, 400};
constexpr float kPictureTop = 30;

/// The ribbon's words, by UnlockedItemType.
constexpr const char* kTitles[] = {"BIG WIN!", "UNLOCKED!", "NEW TOOL!", "FOUND ONE!"};

void AddTitles(ItemUnlockPopup& popup, Label& ribbonText)
{
    // The ribbon is reached through its label, so the titles added below become siblings of that
    // label.
    Object& ribbon = *ribbonText.GetObject().Parent();
    popup.m_titleRectTransform = ribbon.Get<RectTransform>();
    // Takes over the size that the frame chose for its own title, so a change in the frame's style
    // carries over to these titles.
    const Ui::Type type = Ui::kTitle.Sized(ribbonText.m_style.size);
    for (const char* title : kTitles) {
        Label& label = Ui::AddText(ribbon, title, type, Ui::Filling({36, 16, 36, 0}));
        popup.m_titleGOArray.emplace_back(label.GetObject());
    }
    // The frame's own label has served for its parent and its size, and would otherwise stand
    // under the chosen title.
    ribbonText.GetObject().SetActive(false);
}

// The order of the calls fixes each group's index, and must stay that of kTitles: cash 0, content
// 1, tool 2, collectible 3.
Object& AddIconGroup(ItemUnlockPopup& popup, Object& stage, std::string name)
{
    Object& group = Ui::AddNode(stage, std::move(name));
    popup.m_iconContainerGOArray.emplace_back(group);
    return group;
}

void AddIcons(ItemUnlockPopup& popup, Object& body)
{
    Object& stage = Ui::AddNode(body, "Picture", Ui::TopBand(kPictureTop, kPictureSize.y));
    popup.m_toolRectTransform = stage.Get<RectTransform>();
    // At 1.3 times 400 the glow is 520 pixels across, 60 more than the picture on each side.
    Ui::AddGlow(stage, Ui::kGold.WithAlpha(0.55f), Ui::Centered(kPictureSize * 1.3f));

    // Cash: a pile of notes and, across its foot, what was won.
    Object& cash = AddIconGroup(popup, stage, "Cash");
    Ui::AddOutlinedIcon(cash, "cash_pile", Ui::Centered(kPictureSize * 0.85f, {0, 40}));
    // The band runs from 20 pixels under the picture's foot to 110 over it. The notes, 340 high
    // and raised by 40, start at 70, so the sum covers their lowest 40 pixels.
    popup.m_moneyText = Ui::AddText(cash, "", Ui::kDisplay.Colored(Ui::kGreen), Ui::BottomBand(-20, 130));

    Object& content = AddIconGroup(popup, stage, "Content");
    Ui::AddOutlinedIcon(content, "gift", Ui::Centered(kPictureSize));

    Object& tool = AddIconGroup(popup, stage, "Tool");
    const Ui::OutlinedIcon toolPicture = Ui::AddOutlinedIcon(tool, {}, Ui::Centered(kPictureSize));
    popup.m_toolIcon = toolPicture.icon;
    popup.m_toolOutlineIcon = toolPicture.outline;

    Object& collectible = AddIconGroup(popup, stage, "Collectible");
    const Ui::OutlinedIcon collectiblePicture = Ui::AddOutlinedIcon(collectible, {}, Ui::Centered(kPictureSize));
    popup.m_collectibleIcon = collectiblePicture.icon;
    popup.m_collectibleOutlineIcon = collectiblePicture.outline;
}

}  // namespace

ItemUnlockPopup& AddItemUnlockPopup(Object& layer)
{
    Object& root = Ui::AddNode(layer, "ItemUnlockPopup");
    auto& popup = root.Add<ItemUnlockPopup>();
    popup.m_showDuration = 0.45f;
    popup.m_hideDuration = 0.3f;
    // Its own button closes it: the card has no cross.
    const Ui::PopupFrame frame =
        Ui::AddPopupFrame(static_cast<Quillo::UI::AUIPopup&>(popup), "", Ui::kGold, Ui::Centered(kCardSize));
    popup.m_canvasGroup = frame.group;
    // The card is transparent until something raises this alpha.
    popup.m_canvasGroup->m_alpha = 0;
    AddTitles(popup, frame.title);
    AddIcons(popup, frame.body);
    // Starts 30 + 400 + 40 = 470 pixels under the body's top, just below the picture, and ends at
    // 640.
    popup.m_descriptionText = Ui::AddText(
        frame.body, "", Ui::kBody, Ui::Pinned(Anchor::kTop, {0, -kPictureTop - kPictureSize.y - 40}, {720, 170}));
    popup.m_closeButton = Ui::AddButton(frame.body, "RewardCardBtn", Ui::kGreen, "GOT IT!",
                                        Ui::Pinned(Anchor::kBottom, {0, 20}, Ui::kButtonSize));
    popup.m_closeBtnRectTransform = popup.m_closeButton->GetObject().Get<RectTransform>();
    return popup;
}

}  // namespace Quillo::Content
