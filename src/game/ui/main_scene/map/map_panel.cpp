/*
 * Shows one world's minimap at a time, with its marks, and lets the player browse worlds and
 * travel to them. SetupMinimap builds one picture per level once the saves are ready, and
 * LoadMinimap puts the picture at m_previewIndex on screen. The world being played takes its marks
 * from the live tilemap, the others from their plan and saves. Level index ties together pictures,
 * saves, names and water colours. Whoever changes the preview must call
 * RefreshPreviewBtnAvailability afterwards, as the buttons are what keeps the index in range.
 */
#include "game/ui/main_scene/map/map_panel.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/activities/achievements/achievement_display_ui.h"
#include "game/activities/achievements/achievement_stats.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/color/extended_color.h"
#include "game/ui/main_scene/achievement_panel.h"
#include "game/ui/main_scene/game_panel.h"
#include "game/ui/main_scene/map/minimap.h"
#include "game/ui/top_bar/money_top_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/tiles/pad/currency_tile_unlocker.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "game/world/world_plan.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

constexpr float kBlinkTime = 0.6f;  ///< Seconds to green, and as many back.
constexpr float kGamePanelDelay = 0.3f;
constexpr std::array<std::string_view, 2> kWorldNames{"Brokelin\nNew Vork", "Las Vagos\nMiami Visity"};

// Init switches the column off and OnHideFinished switches it on again, so the two calls belong
// together. Without a top bar there is nothing to do.
void AllowLootColumn(bool allowed)
{
    if (MoneyTopCanvas* topBar = MoneyTopCanvas::Instance())
        topBar->SetAllowLootVisible(allowed);
}

// Gives null when the saves hold no entry at that index, which callers must test for.
const TilesSaves* SavesOf(int index) { return TryAt(ApplicationManager::Datas().GetSavedDatas().tileSaves, index); }

// Without a tilemap no world counts as current, even at the right index; LoadMinimap then falls
// back to plan and saves, and ShowPlayer hides the marker.
bool IsCurrentWorld(int index)
{
    const GameManager* game = GameManager::Instance();
    return game && game->CurrentLevelIndex() == index && GameManager::CurrentTilemap();
}

/// A tile whose plan shows nothing may still hold an interaction that asks to be on the map.
std::optional<MapIcon> InteractionMarkOf(const Tile& tile)
{
    for (const AInteractBehaviour* interaction : tile.m_linkedInteractBehaviours) {
        if (!interaction)
            continue;
        // The first interaction that is set decides for the whole tile: if it stays off the map or
        // has no sprite, those after it are not asked.
        if (!interaction->displayOnMinimap || !interaction->sprite)
            return std::nullopt;
        return MapIcon{.name = interaction->GetObject().Name(), .icon = {interaction->sprite, interaction->outline()}};
    }
    return std::nullopt;
}

}  // namespace

void MapPanel::OnCreate()
{
    AUIPanel::OnCreate();
    m_previewNextWorldBtn->onClick.Add(this, &MapPanel::LoadNextMiniMap);
    m_previewPreviousWorldBtn->onClick.Add(this, &MapPanel::LoadPreviousMiniMap);
    m_fastTravelBtn->onClick.Add(this, &MapPanel::FastTravel);
    m_achievementBtn->onClick.Add(this, &MapPanel::OnClickAchievementBtn);
    m_closeButton->onClick.Add(this, &MapPanel::OnClose);

    Tilemap::onTileUnlock.Add(this, &MapPanel::UnlockTileToCurrentTilemap);
    AchievementStats::onRewardClaimable.Add(this, &MapPanel::ShowAchievementNotification);
    AchievementDisplayUI::onRewardClaim.Add(this, &MapPanel::HideAchievementNotification);
    // When the saves were ready before this panel was created, their event has already passed and
    // waiting for it would leave the map without pictures.
    if (GameDatas::isInitialized)
        SetupMinimap();
    else
        GameDatas::onDatasInitialized.Add(this, &MapPanel::SetupMinimap);
}

void MapPanel::OnDestroy()
{
    // The subscriptions end with the panel; the blinks are tweens of the marks, which go with it.
    ClearIcons();
}

void MapPanel::OnEnable()
{
    onMapPanelOpened.Raise();
    // Brings the badge in line with the saves at each opening; the two reward events keep it
    // current in between.
    if (ApplicationManager::Datas().achievementStats().HasRewardToClaim())
        ShowAchievementNotification();
    else
        HideAchievementNotification();
}

void MapPanel::OnDisable() { onMapPanelClosed.Raise(); }

void MapPanel::SetupMinimap()
{
    // The pictures are built once per panel, so a later raise of the event must not build them
    // again.
    GameDatas::onDatasInitialized.Remove(this, &MapPanel::SetupMinimap);
    GameAssets& assets = ApplicationManager::Assets();
    const std::span<const LevelAsset> levels = assets.Levels();
    // The list belongs to the shared assets and may hold pictures from an earlier panel; appending
    // to them would break the match between position and level index.
    assets.minimaps.clear();
    for (size_t index = 0; index < levels.size(); ++index) {
        assets.minimaps.push_back(std::make_shared<Minimap>(int(index), &levels[index].plan, SavesOf(int(index))));
    }
}

Minimap* MapPanel::MinimapAt(int index)
{
    const std::shared_ptr<Minimap>* minimap = TryAt(ApplicationManager::Assets().minimaps, index);
    return minimap ? minimap->get() : nullptr;
}

// Opens on the world being played, whichever one was previewed last. The game manager must exist
// by now, as it is used without a test.
void MapPanel::Init()
{
    SetCanClick(true);
    AllowLootColumn(false);
    LoadMinimap(GameManager::Instance()->CurrentLevelIndex());
    RefreshPreviewBtnAvailability();
}

std::string MapPanel::GetMinimapName(int index)
{
    return HasIndex(kWorldNames, index) ? std::string(kWorldNames[size_t(index)]) : std::string();
}

// An index without a picture still becomes the preview, with map and player marker hidden and no
// marks left over.
void MapPanel::LoadMinimap(int index)
{
    m_previewIndex = index;
    m_previewName->SetText(GetMinimapName(index));
    ClearIcons();
    const Minimap* minimap = MinimapAt(index);
    if (!minimap) {
        m_mapImage->GetObject().SetActive(false);
        m_playerIconTransform->GetObject().SetActive(false);
        return;
    }

    m_mapImage->GetObject().SetActive(true);
    m_mapImage->GetObject().Get<RectTransform>().SetSize(minimap->pixelSize);
    m_mapImage->m_sprite = minimap->AsSprite();
    m_tileEdges->m_sprite = minimap->EdgesAsSprite();
    const std::vector<Color>& water = ApplicationManager::Assets().minimapWaterColorArray;
    // An index without a colour of its own leaves the mask as it was.
    if (const Color* color = TryAt(water, index))
        m_waterMask->m_color = *color;

    if (IsCurrentWorld(index))
        PlaceLiveIcons(*minimap);
    else
        PlaceIcons(*minimap);
    ShowPlayer(*minimap);
}

// The endless blinks are stopped before the images they tint are destroyed. Both lists are
// emptied, so the next world starts without marks, and a mark that is already gone is skipped.
void MapPanel::ClearIcons()
{
    for (const Tween& blink : m_iconSequenceList)
        blink.Kill();
    for (const Handle<MapIconView>& icon : m_smallImageList) {
        if (icon)
            icon->GetObject().Destroy();
    }
    m_iconSequenceList.clear();
    m_smallImageList.clear();
}

// For worlds that are not loaded: the saves tell which tiles are unlocked and the plan tells what
// each one shows. A tile missing from the plan, still locked or without a mark is passed over.
void MapPanel::PlaceIcons(const Minimap& minimap)
{
    const TilesSaves* saves = SavesOf(minimap.index);
    if (!saves || !minimap.plan)
        return;
    for (const auto& [position, save] : *saves) {
        const WorldPlan::PlannedTile* tile = minimap.plan->tiles.Find(position);
        if (!tile || !save.unlocked || !tile->mapIcon)
            continue;
        if (const std::optional<MapIcon> mark = tile->mapIcon())
            AddIcon(minimap, position, *mark);
    }
}

void MapPanel::PlaceLiveIcons(const Minimap& minimap)
{
    const TilesSaves* saves = SavesOf(minimap.index);
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    if (!saves || !tilemap)
        return;
    for (const auto& [position, save] : *saves) {
        Tile* tile = tilemap->FindTile(position);
        if (!tile)
            continue;
        // A locked tile shows at most the price mark of its pad, even if its plan has an icon for
        // later.
        if (!tile->IsUnlocked()) {
            AddPadIcon(minimap, *tile);
            continue;
        }
        const WorldPlan::PlannedTile* planned = minimap.plan ? minimap.plan->tiles.Find(position) : nullptr;
        std::optional<MapIcon> mark = planned && planned->mapIcon ? planned->mapIcon() : std::nullopt;
        // The plan's mark comes first; the tile's interactions are asked only when it gives none.
        if (!mark)
            mark = InteractionMarkOf(*tile);
        if (mark)
            AddIcon(minimap, position, *mark);
    }
}

void MapPanel::AddIcon(const Minimap& minimap, Int2 tile, const MapIcon& mark)
{
    // A mark needs both a name and a sprite to be placed; an outline is optional and its image is
    // disabled without one.
    if (mark.name.empty() || !mark.icon.sprite)
        return;
    MapIconView& view = m_iconTemplate.Instantiate(m_smallImgContainer);
    view.GetObject().SetName(mark.name);
    view.GetObject().Get<RectTransform>().SetAnchoredPosition(minimap.PlaceOf(tile));
    view.icon->m_sprite = mark.icon.sprite;
    view.icon->m_color = mark.iconColor;
    view.outline->m_sprite = mark.icon.outline;
    view.outline->m_color = mark.outlineColor;
    view.outline->SetEnabled(bool(mark.icon.outline));
    m_smallImageList.emplace_back(view);
}

void MapPanel::AddPadIcon(const Minimap& minimap, Tile& tile)
{
    const CurrencyTileUnlocker* pad = tile.GetCurrencyTileUnlocker();
    // Locked tiles whose pad is not of the Pay type get no mark at all.
    if (!pad || pad->GetCurrencyUnlockerType() != CurrencyUnlockerType::Pay)
        return;
    MapIconView& view = m_iconTemplate.Instantiate(m_smallImgContainer);
    view.GetObject().SetName("NotUnlocked");
    view.GetObject().Get<RectTransform>().SetAnchoredPosition(minimap.PlaceOf(tile.position));
    view.icon->m_sprite = m_toUnlockSprite;
    view.icon->m_color = kWhite;
    view.outline->SetEnabled(false);
    m_smallImageList.emplace_back(view);

    Tween blink;
    // Blinks when the player can afford the pad: with 500 in hand a pad at 500 blinks and one at
    // 501 stays white. This is judged when the mark is placed, so a balance that changes while the
    // map is open shows only after the next load.
    if (ApplicationManager::GetCurrency(Currency::Type::Soft) >= pad->CurrentAmount()) {
        // Each loop takes 1.2 seconds, 0.6 to green and 0.6 back, and repeats until ClearIcons
        // kills it.
        blink = Tweens::Sequence(view.icon)
                    .Append(Tweens::Tint(view.icon, ExtendedColor::LawnGreen, kBlinkTime).SetEase(Ease::InQuint))
                    .Append(Tweens::Tint(view.icon, kWhite, kBlinkTime).SetEase(Ease::InQuint))
                    .SetLoops(-1);
    }
    // Pads that do not blink add an empty tween, so this list has one entry per pad mark.
    m_iconSequenceList.push_back(blink);
}

void MapPanel::ShowPlayer(const Minimap& minimap)
{
    Transform& map = m_mapImage->GetTransform();
    const PlayerCharacter* player = GameManager::Player();
    // A world the player is not in is shown whole from its centre at the smallest scale, without a
    // marker.
    if (!IsCurrentWorld(minimap.index) || !player) {
        m_playerIconTransform->GetObject().SetActive(false);
        map.SetLocalPosition({});
        map.SetLocalScale(kMinScale);
        return;
    }
    const Int2 tile = TilemapUtilities::WorldPosToTilePos(player->GetTransform().Position());
    const Vec2 marker = minimap.PlaceOf(tile);
    m_playerIconTransform->GetObject().SetActive(true);
    m_playerIconTransform->SetAnchoredPosition(marker);
    // Moves the map so that the player's tile lands in the middle of the view. On a picture of 200
    // by 200 with the marker at (150, 50), the shift is (100 - 150, 100 - 50) = (-50, 50), less
    // half a tile on each axis.
    map.SetLocalPosition(Vec3(minimap.pixelSize * 0.5f - marker - Minimap::kTileSize / 2, 0));
    map.SetLocalScale(1);
}

void MapPanel::RefreshPreviewBtnAvailability()
{
    const int pictures = int(ApplicationManager::Assets().minimaps.size());
    // With two pictures, index 0 offers only the next button and index 1 only the previous one.
    m_previewNextWorldBtn->GetObject().SetActive(m_previewIndex + 1 < pictures);
    m_previewPreviousWorldBtn->GetObject().SetActive(m_previewIndex - 1 >= 0);
    const TilesSaves* saves = SavesOf(m_previewIndex);
    // Only a save entry that exists and is empty marks a world as not yet visited.
    const bool visited = !saves || !saves->empty();
    m_fastTravelBtn->GetObject().SetActive(!IsCurrentWorld(m_previewIndex) && visited);
}

// Paints the tile into the picture of the world being played, even while another is previewed, so
// the picture need not be rebuilt. Nothing happens before the pictures exist.
void MapPanel::UnlockTileToCurrentTilemap(Tile& tile)
{
    const GameManager* game = GameManager::Instance();
    Minimap* minimap = game ? MinimapAt(game->CurrentLevelIndex()) : nullptr;
    if (minimap)
        minimap->mapTexture->SetPixel(minimap->PixelOf(tile.position), tile.m_tileColor);
}

void MapPanel::ShowAchievementNotification() { m_achievementBtn->ShowNotification(); }
void MapPanel::HideAchievementNotification() { m_achievementBtn->HideNotification(); }

void MapPanel::LoadNextMiniMap()
{
    LoadMinimap(m_previewIndex + 1);
    RefreshPreviewBtnAvailability();
}

void MapPanel::LoadPreviousMiniMap()
{
    LoadMinimap(m_previewIndex - 1);
    RefreshPreviewBtnAvailability();
}

void MapPanel::FastTravel()
{
    // The preview index is also the level index, so the player goes to the world on show.
    GameManager::Instance()->GoToWorld(m_previewIndex, true);
    UIManager().OpenPanel<GamePanel>({.showDelay = kGamePanelDelay});
}

void MapPanel::OnClickAchievementBtn()
{
    UIManager().CloseActivePopup();
    // Opens on the world saved as current, not on the one being previewed.
    UIManager().OpenPanel<AchievementPanel>({.additive = true}).Init(ApplicationManager::Datas().currentWorldIndex());
}

void MapPanel::OnClose() { UIManager().Back(); }

Routine MapPanel::ShowPanelCR(float delay, bool instant)
{
    co_await FadeCR(true, delay, instant);
    AUIPanel::OnShowFinished();
}

Routine MapPanel::HidePanelCR(float delay, bool instant)
{
    co_await FadeCR(false, delay, instant);
    OnHideFinished();
}

Routine MapPanel::FadeCR(bool shows, float delay, bool instant)
{
    SetCanClick(false);
    // Plays at once, even when a delay holds the fade back.
    SoundManager::Instance()->PlaySound(shows ? SoundKeys::UI::SwooshOpen : SoundKeys::UI::SwooshClose);
    if (delay != 0)
        co_await Seconds(delay);
    const float duration = shows ? m_showDuration : m_hideDuration;
    // Closing during the opening fade would otherwise leave two tweens working on the same alpha.
    m_fadeTween.Kill();
    // Switched as the fade begins, so a closing map lets touches through while it is still
    // visible.
    m_canvasGroup->m_blocksPointer = shows;
    m_fadeTween = Tweens::Fade(m_canvasGroup, shows ? 1 : 0, duration).SetEase(Ease::OutQuart);
    // Instant skips the fade but not the delay above.
    if (instant)
        m_fadeTween.Complete();
    else
        co_await Seconds(duration);
}

void MapPanel::OnHideFinished()
{
    AUIPanel::OnHideFinished();
    // Comes only after the fade, so the loot column does not reappear over a map that is still
    // visible.
    AllowLootColumn(true);
}

}  // namespace Quillo::Scene::MainScene::UI
