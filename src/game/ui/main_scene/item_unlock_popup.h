#pragma once

#include "engine/motion/tween.h"
#include "game/activities/achievements/collectible_type.h"
#include "game/ui/main_scene/fading_popup.h"
#include "game/world/tasks/tool_type.h"

#include <string>
#include <vector>

namespace Quillo {
class Image;
class Label;
class RectTransform;
}  // namespace Quillo

namespace Quillo::Scene::MainScene::UI {

/// The card of a reward worth a moment: a win of cash, a new tool or a collectible found in the city. It grants
/// nothing but the tool's record; whoever asked for the card acts when it closes.
class ItemUnlockPopup final : public AFadingPopup {
public:
    /// Which title and which icon group show, by index. The game shows all but UNLOCKABLECONTENT.
    enum class UnlockedItemType { SOFT, UNLOCKABLECONTENT, TOOL, ACHIEVEMENT_COLLECTIBLE };

    Handle<RectTransform> m_titleRectTransform;  ///< Grows in with the card.
    Handle<RectTransform> m_toolRectTransform;   ///< The icon area, which grows in too.
    std::vector<Handle<Object>> m_titleGOArray;  ///< One title by UnlockedItemType.
    Handle<Label> m_descriptionText;
    Handle<Label> m_moneyText;
    Handle<Image> m_toolIcon;
    Handle<Image> m_toolOutlineIcon;
    Handle<Image> m_collectibleIcon;
    Handle<Image> m_collectibleOutlineIcon;
    std::vector<Handle<Object>> m_iconContainerGOArray;  ///< One icon group by UnlockedItemType; as long as the titles.
    Handle<RectTransform> m_closeBtnRectTransform;       ///< Grows in last.

    static inline StaticEvent<> onItemUnlockPopupOpened;
    static inline StaticEvent<> onItemUnlockPopupClosed;

    bool IsClosable() const override { return true; }

    /// A win of cash, "+" and the amount.
    void Init(uint64_t softAmount);
    /// A new tool, recorded as obtained at once.
    void Init(ToolType tool);
    /// A collectible of the Achievement kind, found.
    void Init(CollectibleType collectible);

    UnlockedItemType ShownType() const { return m_unlockedItemType; }
    const std::string& Description() const { return m_descriptionTextString; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowPopupCR(float delay, bool instant) override;
    Routine HidePopupCR(float delay, bool instant) override;

    /// Shows the title and the icon group of that type alone, and the description.
    void ShowForm(UnlockedItemType type, std::string description, std::string_view closeText);

    UnlockedItemType m_unlockedItemType = UnlockedItemType::SOFT;
    std::string m_descriptionTextString;
    Tween m_tweenSequence;
};

}  // namespace Quillo::Scene::MainScene::UI
