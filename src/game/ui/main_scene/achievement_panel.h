#pragma once

#include "engine/scene/template.h"
#include "game/activities/achievements/achievement_display_ui.h"
#include "game/ui/ui_panel.h"

namespace Quillo {
class CanvasGroup;
}

namespace Quillo::Scene::MainScene::UI {

/// The list of achievements, laid over the game panel or the map.
class AchievementPanel final : public Quillo::UI::AUIPanel {
public:
    Handle<CanvasGroup> m_canvasGroup;
    Template<AchievementDisplayUI> m_rowTemplate;
    Template<> m_headerTemplate;  ///< Its first child carries the label.
    Handle<Object> achievementDisplayContainer;
    Handle<Quillo::UI::PushButton> m_closeBtn;

    static inline StaticEvent<> onAchievementPanelOpened;
    static inline StaticEvent<> onAchievementPanelClosed;

    /// Shows the achievements of that world, and those of every world.
    void Init(int worldIndex);
    void OnClickCloseBtn();

private:
    using AchievementType = AchievementDisplayUI::AchievementType;

    struct AchievementsDisplayLink {
        const Achievements* key;
        Handle<AchievementDisplayUI> value;
        int index;
        AchievementType section;
    };

    void OnCreate() override;
    void OnDisable() override;
    void SetupAchievements();
    void SetSplitAndColors();
    void AddHeader(std::string_view title, const Object& firstRow);

    std::vector<AchievementsDisplayLink> m_links;  ///< Section by section.
    std::vector<Handle<Object>> m_splitGOList;
};

}  // namespace Quillo::Scene::MainScene::UI
