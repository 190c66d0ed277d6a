#pragma once

#include "game/ui/main_scene/fading_popup.h"
#include "game/world/tasks/tool_type.h"

namespace Quillo {
class Image;
class Label;
}  // namespace Quillo

namespace Quillo::Scene::MainScene::UI {

/// The card of a new tool: its picture and what it is good for. It records the tool; whoever asked for the card acts
/// when it closes.
class ItemUnlockPopup final : public AFadingPopup {
public:
    Handle<Image> m_toolIcon;
    Handle<Image> m_toolOutlineIcon;
    Handle<Label> m_descriptionText;

    static inline StaticEvent<> onItemUnlockPopupOpened;
    static inline StaticEvent<> onItemUnlockPopupClosed;

    bool IsClosable() const override { return true; }

    void Init(ToolType tool);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowPopupCR(float delay, bool instant) override;
    Routine HidePopupCR(float delay, bool instant) override;
};

}  // namespace Quillo::Scene::MainScene::UI
