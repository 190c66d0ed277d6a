#pragma once

#include "engine/base/event.h"
#include "engine/motion/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/ui/ui_panel.h"

namespace Quillo {

class CanvasGroup;
class Image;
class Label;
class Minimap;
class RectTransform;
class Tile;
struct MapIcon;

namespace UI {
class PushButton;
}

/// A mark on the map: a picture over its outline.
class MapIconView final : public Component {
public:
    Handle<Image> icon;
    Handle<Image> outline;
};

}  // namespace Quillo

namespace Quillo::Scene::MainScene::UI {

/// The world map: the picture of a world's grid, with the stations of its open tiles, the pads that the player can
/// afford, and where he stands. One finger drags it and two zoom it; arrows page through the worlds, and a world
/// already visited can be flown to.
class MapPanel final : public Quillo::UI::AUIPanel {
public:
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 2;
    static constexpr float kIconsMinScale = 0.7f;  ///< At this scale or below the marks are hidden.
    static constexpr float kTouchReach = 500;      ///< Canvas pixels from the screen's centre, on either axis.

    Handle<CanvasGroup> m_canvasGroup;
    Handle<Image> m_waterMask;  ///< Behind the map, in the world's sea colour.
    Handle<Image> m_mapImage;   ///< What moves and scales.
    Handle<Image> m_tileEdges;  ///< Over the picture, in its units: the edges of the world's tiles.
    Sprite m_toUnlockSprite;    ///< Over a pad that the player can pay.
    Template<MapIconView> m_iconTemplate;
    Handle<Object> m_smallImgContainer;           ///< The marks, laid out in the picture's units.
    Handle<RectTransform> m_playerIconTransform;  ///< Likewise.
    Handle<Label> m_previewName;
    Handle<Quillo::UI::PushButton> m_previewNextWorldBtn;
    Handle<Quillo::UI::PushButton> m_previewPreviousWorldBtn;
    Handle<Quillo::UI::PushButton> m_fastTravelBtn;
    Handle<Quillo::UI::PushButton> m_achievementBtn;
    Handle<Quillo::UI::PushButton> m_closeButton;

    static inline StaticEvent<> onMapPanelOpened;
    static inline StaticEvent<> onMapPanelClosed;

    void Init();
    void LoadMinimap(int index);
    void RefreshPreviewBtnAvailability();
    /// Empty for a world that has no name on the map.
    static std::string GetMinimapName(int index);
    void UnlockTileToCurrentTilemap(Tile& tile);
    void ShowAchievementNotification();
    void HideAchievementNotification();
    /// Paints every world from the saved state; the pictures are kept for the run.
    void SetupMinimap();

    int PreviewIndex() const { return m_previewIndex; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    Routine ShowPanelCR(float delay, bool instant) override;
    Routine HidePanelCR(float delay, bool instant) override;
    void OnHideFinished() override;
    /// Both ways: the sound, the delay, then the fade, waited for unless instant.
    Routine FadeCR(bool shows, float delay, bool instant);

    static Minimap* MinimapAt(int index);
    void ClearIcons();
    void PlaceIcons(const Minimap& minimap);
    void PlaceLiveIcons(const Minimap& minimap);
    void AddIcon(const Minimap& minimap, Int2 tile, const MapIcon& mark);
    void AddPadIcon(const Minimap& minimap, Tile& tile);
    void ShowPlayer(const Minimap& minimap);

    void LoadNextMiniMap();
    void LoadPreviousMiniMap();
    void FastTravel();
    void OnClickAchievementBtn();
    void OnClose();

    void Drag();
    void Zoom();
    void Clamp();

    std::vector<Handle<MapIconView>> m_smallImageList;
    std::vector<Tween> m_iconSequenceList;
    Tween m_fadeTween;
    Vec3 m_touchStartPos;
    Vec3 m_mapStartPos;
    float m_startZoomLength = 0;
    int m_previewIndex = 0;
};

}  // namespace Quillo::Scene::MainScene::UI
