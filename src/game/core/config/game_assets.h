#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "game/activities/achievements/achievement_set_info.h"
#include "game/activities/buffs/buff.h"
#include "game/activities/objectives/objective_info.h"
#include "game/activities/tutorial/tutorial_chapter.h"
#include "game/core/config/theme_profile.h"
#include "game/core/config/unlockable_content.h"
#include "game/world/world_plan.h"

namespace Quillo {

class CityBossInteractBehavior;
class CurrencyModel;
class CurrencyTileUnlocker;
class FloatingNumber;
class Level;
class Minimap;
class ObjectiveManager;
class TutorialManager;
class UnlockConditionDisplay;
class WorkerCharacter;
struct GameConfig;

struct GangInfo {
    std::string gangName;
    Color gangColor;
    Sprite gangIcon;
};

struct ShopConfig {
    struct ShopInfos {
        std::string category;
    };

    int categoryCount = 0;
    std::vector<ShopInfos> shopInfos;
};

/// A world: how to create it, and what can be known of it without doing so.
struct LevelAsset {
    Template<Level> root;
    WorldPlan plan;
};

/// What stands for the game's enumerations: pictures, texts and templates. The content fills it.
struct GameAssets {
    struct LevelList {
        std::vector<LevelAsset> levels;
    };

    struct CurrencyAsset {
        std::string name;
        Currency::Type type{};
        Sprite sprite;
        Sprite outlineSprite;
        Color groupColor;                     ///< On the map and at traders.
        bool animationUseStackModel = false;  ///< Flying pieces show the stack's model and not the icon.
        std::string workerName;
        Sprite workerSprite;
        Sprite workerOutlineSprite;
        Template<WorkerCharacter> workerPrefab;
        bool stackable = false;
        Template<CurrencyModel> stackPrefab;
        bool stackPrefabIs2DItem = false;
    };

    struct ToolAsset {
        std::string name;
        ToolType type{};
        Sprite sprite;
        Sprite outlineSprite;
        std::string toolUseDescription;
    };

    struct BuffAsset {
        BuffType type{};
        std::string name;
        Sprite sprite;
        Sprite outlineSprite;
    };

    struct CollectibleAchievementAsset {
        CollectibleType type{};
        Template<> collectible;
        Icon icon;
        std::string description;
    };

    /// Builds the dictionaries from the lists; of two entries for one type the first is used.
    void Initialize(const GameConfig& config);

    /// The worlds of the list that the configuration selects.
    std::span<const LevelAsset> Levels() const;
    /// Null when there is none.
    const ThemeProfile* Theme(int totalLevelDoneCount) const;

    std::vector<LevelList> gameLevels;
    std::vector<LevelAsset> captureLevels;
    std::vector<std::shared_ptr<Minimap>> minimaps;  ///< By world; the map panel paints them.
    std::vector<Color> minimapWaterColorArray;       ///< By world.
    std::vector<ThemeProfile> themes;

    Template<FloatingNumber> feedbackPlus;
    Template<FloatingNumber> feedbackLose;
    Template<FloatingNumber> feedbackWin;
    Template<FloatingNumber> feedbackLock;
    Template<FloatingNumber> feedbackCurrency;

    // By Rarity.
    std::vector<Color> rarityPrimaryColorArray;
    std::vector<Color> raritySecondaryColorArray;
    std::vector<Color> rarityLightColorArray;
    std::vector<UnlockableContentInfo> unlockableContentInfoArray;  ///< By UnlockableContentType.

    std::vector<CurrencyAsset> currencyAssetList;
    std::vector<ToolAsset> toolAssetList;
    std::vector<BuffAsset> buffAssetList;
    std::vector<CollectibleAchievementAsset> collectibleAchievementAssetList;
    Dictionary<Currency::Type, CurrencyAsset> currencyAssetDictionary;
    Dictionary<ToolType, ToolAsset> toolAssetDictionary;
    Dictionary<BuffType, BuffAsset> buffAssetDictionary;
    Dictionary<CollectibleType, CollectibleAchievementAsset> collectibleAchievementAssetDictionary;

    Template<CurrencyTileUnlocker> softCurrencyTileUnlockerPrefab;
    Template<UnlockConditionDisplay> unlockConditionDisplayPrefab;

    AchievementSetInfo achievementSetInfo;
    Template<ObjectiveManager> objectiveManagerPrefab;
    ObjectiveScriptable objectiveScriptable;
    Template<TutorialManager> tutorialManagerPrefab;
    std::vector<TutorialChapter> tutorialChapterList;
    TutorialStep tutorialEndStep;
    Template<> btnUpgradeTutoGO;
    std::vector<std::string> possibleQuests;

    std::vector<GangInfo> gangInfoArray;  ///< The player's gang first.
    std::vector<Template<>> AIFighters;
    std::vector<Material> AIFightersMats;
    Template<CityBossInteractBehavior> bossPrefab;

private:
    const GameConfig* m_config = nullptr;
};

}  // namespace Quillo
