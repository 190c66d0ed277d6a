#pragma once

#include "content/kit/ui_frames.h"
#include "game/ui/main_scene/achievement_panel.h"
#include "game/ui/main_scene/collection/collection_panel.h"
#include "game/ui/main_scene/map/map_panel.h"
#include "game/ui/main_scene/settings/settings_panel.h"

namespace Quillo::Content {

Scene::MainScene::UI::SettingsPanel& AddSettingsPanel(Object& layer);
Scene::MainScene::UI::AchievementPanel& AddAchievementPanel(Object& layer);
/// The world map over the whole screen, with the pager at the bottom and its buttons at the top right.
Scene::MainScene::UI::MapPanel& AddMapPanel(Object& layer);
/// The store of the collection points, over the lower part of the screen.
Scene::MainScene::UI::CollectionPanel& AddCollectionPanel(Object& layer);

/// Canvas pixels from the top to an overlay card's top edge: the main counters stay in sight above the card, and its
/// ribbon, which rises some 65 pixels over that edge, stays clear of them.
inline constexpr float kUnderTopBar = 510;

/// Dresses a panel that is laid over another: a dimmer, and a card that rises under the top bar.
Ui::Dialog AddOverlayCard(UI::AUIPanel& panel, std::string_view title, Color ribbon, const Ui::Spot& spot);

}  // namespace Quillo::Content
