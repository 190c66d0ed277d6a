#pragma once

#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/platform/services/haptic_type.h"
#include "engine/scene/layer.h"
#include "game/core/config/build_infos.h"
#include "game/minigames/minigame.h"
#include "game/world/currency/currency.h"
#include "game/world/currency/currency_animation.h"
#include "game/world/tasks/tool_type.h"
#include "game/world/tiles/tilemap_config.h"

namespace Quillo {

/// Every tuning value of the game. The defaults here are those of a new file; assets/data/config.json holds ours.
struct GameConfig {
    struct ApplicationConfig {
        std::string version = "1.0";
        int targetFrameRate = 60;  ///< Frames a second; the physics step is its inverse.
        int splashScreenDuration = 0;
        bool enableBaseMusic = true;  ///< Whether the music is on at the first launch.
        bool enableBaseSound = true;  ///< Likewise the effects.
        bool enableRemoteSettings = false;
        bool enableAds = false;  ///< The master switch of rewarded videos.
        bool enableOfflineEarning = false;
        bool showFullLevelName = false;
        std::string notificationChannelID = "MainNotificationChannel";
        float vibrationOnUpdateTick = 0.5f;     ///< Seconds between repeated vibrations.
        float vibrationOnUpdateResetTimer = 1;  ///< Seconds.
        int cohortGameplayVersion = 0;
        bool cheatMode = false;  ///< Test buttons and letter keys.
        std::string privacyUrl;
        std::string tosUrl;

        BuildInfos buildInfos;
        int levelArrayUse = 0;  ///< Set by Initialize().
    };

    struct AdsSettings {
        int tilesBeforeFirstInterstitial = 8;        ///< Tiles of the first world before offers appear.
        bool reviewMode = false;                     ///< A build for store review: no rating prompt.
        bool useAdOfferFreeRV = true;                ///< The first street offer is free.
        bool useBuyerFreeRV = true;                  ///< The first sell-all and collect-all are free.
        LayerMask RVEventAvoidLayer;                 ///< What a spawned offer or quest object must not overlap.
        float randomOfferTimeInterval = 180;         ///< Least seconds between street offers.
        float randomClickableAdsTimeInterval = 180;  ///< Least seconds between screen bubbles.
        bool useClickableUIAds = true;
        bool useClickableBuffAds = true;
        std::string rewardedVideoAdUnitID;
    };

    struct RateBoxSettings {
        bool useRatebox = false;
        int delayFirstShow = 0;    ///< Minutes after the install.
        int delayAfterLaunch = 0;  ///< Minutes.
        int minEventCount = 0;
        int intervalBetweenShow = 0;  ///< Hours.
    };

    struct GameSettings {
        LayerMask terrainCollisionLayer;
        LayerMask charactersLayer;
        LayerMask vehicleLayer;
        LayerMask taskLayer;
        LayerMask waterLayer;
        bool useTutorial = true;  ///< When the objective chain is off.
        bool showFirstSellCinematic = true;
        float maxPlayerSpeed = 5;   ///< Units a second.
        float maxVehicleSpeed = 9;  ///< Units a second.
        float timeBeforeAfkInSeconds = 10;
        float hapticMinInterval = 0.2f;  ///< Seconds.
        HapticType hapticOnCurrencyWorldSpawn = HapticType::None;
    };

    struct CurrencyConfig {
        std::string name;
        Currency::Type type = Currency::Type::Soft;
        uint64_t currencyBaseValue = 0;  ///< Cash for one piece.
        uint64_t currencyUpgradeValueByLevel = 0;
        uint64_t currencyFirstUpgradePrice = 0;
        uint64_t currencyUpgradePrice = 0;
        uint64_t workerUnlockPrice = 0;
        uint64_t workerUpgradePrice = 0;
    };

    struct ToolConfig {
        std::string name;
        ToolType type = ToolType::Crowbar;
        uint64_t toolFirstUpgradePrice = 0;
        uint64_t toolUpgradePrice = 0;
    };

    struct RollMeConfig {
        int maxTime = 0;  ///< Seconds between two spins of the wheel.
    };

    struct BasketBallMinigameConfig {
        std::string name = "BasketBall Minigame";
        Minigame::Type type = Minigame::Type::BasketBall;
        int maxTime = 30;     ///< Seconds.
        float timerTuto = 5;  ///< Seconds without a touch before the hint shows, once the player has won.
        int baseGoalAmount = 5;
        int goalIncrementPerGame = 4;
        int maxGoalCap = 99;
    };

    struct LowriderMinigameConfig {
        std::string name = "Lowrider Minigame";
        Minigame::Type type = Minigame::Type::Lowrider;
        Vec2 changeCamWindowMinMax;           ///< Seconds between camera cuts.
        float toleranceWindowPerfect = 0.2f;  ///< Seconds off the note.
        float toleranceWindowGood = 0.5f;
        float toleranceWindowBad = 0.6f;
        bool judgementShowCombo = true;
        Vec2 missFallJudgementOffset;           ///< Canvas pixels.
        Vec3 missFallJudgementRot;              ///< Degrees.
        Vec2 wheelSuspensionMinMax;             ///< Units.
        float wheelSuspensionAnimDuration = 0;  ///< Seconds.
        Curve wheelSuspensionCurve;
        std::vector<float> gaugeFillStepArray;  ///< Rising, in 0..1.
        std::vector<uint64_t> gaugeRewardStepArray;
        float gaugeFillOnPerfectMultiplier = 2;
        float gaugeFillOnGoodMultiplier = 1;
        float gaugeFillOnMissMultiplier = 0.8f;
    };

    struct IdleArcade {
        using CurrencyConfigDictionary = Dictionary<Currency::Type, CurrencyConfig>;
        using ToolConfigDictionary = Dictionary<ToolType, ToolConfig>;

        TilemapConfig tilemapConfig;

        CurrencyAnimation tradeCurrencyAnimation = CurrencyAnimation::WorldAndUI;
        CurrencyAnimation rvTradeCurrencyAnimation = CurrencyAnimation::WorldAndUI;
        CurrencyAnimation taskCurrencyAnimation = CurrencyAnimation::WorldAndUI;
        CurrencyAnimation unlockTileCurrencyAnimation = CurrencyAnimation::WorldAndUI;
        CurrencyAnimation newTileCurrencyAnimation = CurrencyAnimation::WorldAndUI;
        CurrencyAnimation warehouseCurrencyAnimation = CurrencyAnimation::WorldAndUI;
        CurrencyAnimation collectAllWarehousesAnimation = CurrencyAnimation::WorldAndUI;

        bool useStackingForPlayer = true;
        bool useStackingForWorkers = true;
        bool useCurrencyFeedbacks = true;   ///< Floating numbers over robbed loot.
        bool useUIScreen = true;            ///< The game panel is drawn.
        bool useUIPopup = true;             ///< Popups are drawn and take input.
        bool useDiegeticSign = true;        ///< Signs, markers, vision cones and flying pieces in the world.
        bool useRVEvent = true;             ///< The offer spawner runs.
        bool useProgressiveReward = true;   ///< Stations pay as the robbery goes on.
        bool useObjectiveSystemAB = false;  ///< The objective chain in place of the tutorial.

        int maxUpgradeLevel = 4;
        float timeToOpenUpgradePopup = 0.5f;  ///< Seconds in an upgrade zone.
        std::vector<CurrencyConfig> currencyConfigList;
        std::vector<ToolConfig> toolConfigList;

        std::vector<float> taskFullTimeArray;         ///< Seconds, by task size.
        std::vector<float> taskCooldownTimeArray;     ///< Seconds, by task size.
        std::vector<uint64_t> taskRewardAmountArray;  ///< Pieces, by task size.
        float baseSpeed = 100;                        ///< Percent of real time, at tool level 0.
        float speedUpgrade = 10;                      ///< Percent more for each tool level.
        float timeBeforeTaskStarts = 0.1f;            ///< Seconds.
        int baseWarehouseCapacity = 20;               ///< Pieces, at worker level 0.
        int warehouseCapacityByLevel = 5;

        float maxAiSpeed = 5;                     ///< Units a second.
        float maxCopPatrolSpeed = 4;              ///< Units a second.
        float maxCopChaseSpeed = 5;               ///< Units a second.
        Vec2 copPatrolWaitingTime{1, 3};          ///< Least and most seconds.
        float copGiveupTime = 15;                 ///< Seconds.
        float guardTimeBeforeChangingTarget = 6;  ///< Seconds.
        float guardChangeTargetDuration = 0.8f;   ///< Seconds.
        float guardLookForwardDuration = 0.5f;    ///< Seconds.

        float offlineEarningsMultiplier = 1;
        float tileUnlockOffset = 0.5f;  ///< The weight of a pad in the camera's target while it is paid, 0..1.
        float buoyancyAmount = 3;
        float waterSinkDrag = 10;
        float waterFloatDrag = 2;

        float choiceDuration = 10;   ///< Seconds.
        float minigameEndDelay = 4;  ///< Seconds.
        BasketBallMinigameConfig basketBallMinigameConfig;
        LowriderMinigameConfig lowriderMinigameConfig;
        RollMeConfig rollMeConfig;

        int buffBaseTime = 120;  ///< Seconds that a buff bubble adds.
        int vehicleBaseTime = 120;
        int vehicleRefuelTimeAmount = 180;
        int vehicleAnimationsCount = 3;                  ///< Riding poses.
        std::vector<int> coffeeDuration{120, 300, 600};  ///< Seconds, by cup size.
        int taskSpeedBaseTime = 120;                     ///< Seconds.
        float taskSpeedDurationMultiplier = 3;           ///< How much faster a robbery goes under the task buff.
        float taskSpeedCooldownMultiplier = 2;           ///< Likewise a cooldown.
        float cooldownBeetweenQuest = 10;                ///< Seconds.
        float lastTilePercentRewardFactor = 0.5f;        ///< A quest's reward, as a share of the highest tile price.

        int nbrFightingAIPerTile = 2;
        int cooldownBeforeRespawningAI = 30;
        float lastTilePercentRewardFactorOnKill = 0.04f;  ///< A fighter's bounty, as a share of the highest tile price.
        int meleeWeaponForceAddedOnDeath = 350;
        int rangedWeaponForceAddedOnDeath = 200;
        int carForceAddedOnDeath = 500;
        int requiredNbrOfTilesUnlockBeforeSpawningAis = 12;
        int selectedlevelList = 0;

        // Set by Initialize().
        bool useObjectiveSystem = false;
        CurrencyConfigDictionary currencyConfigDictionary;
        ToolConfigDictionary toolConfigDictionary;
    };

    struct UISettings {
        float fadeTransitionDelay = 0.5f;     ///< Seconds from a world's load to its reveal.
        float fadeTransitionDuration = 0.5f;  ///< Seconds.
        float fadeScaleRatio = 6;             ///< The open logo window, in screen heights.
        int firstChestItemTypeIndex = -1;
        int firstChestItemIndex = -1;
    };

    struct ProgressionSettings {
        int softGainPerCollectible = 1;
    };

    struct ThemeSettings {
        int selectedTheme = -1;  ///< -1 chooses by progress.
        int levelCountBeforeNewTheme = 1;
    };

    /// Builds the dictionaries and, the first time, settles the switches and raises `onInitialized`.
    /// `storedVersion` is the version of the application that last ran, as far as it is known by then.
    void Initialize(std::string_view storedVersion);
    void OnRemoteConfigLoadingSucceeded(const Dictionary<std::string, std::string>& values,
                                        std::string_view storedVersion);

    /// Calls back now if the configuration is initialised, and else when it is.
    void WhenInitialized(Callback<> callback);

    /// Stores `fallback` when the text is not a number. For int, float and uint64_t.
    template <class Number>
    static bool TryParseDefaultValue(std::string_view text, Number& value, Number fallback);

    ApplicationConfig application;
    AdsSettings ads;
    RateBoxSettings ratebox;
    GameSettings game;
    IdleArcade idleArcade;
    UISettings ui;
    ProgressionSettings meta;
    ThemeSettings theme;

    bool isInitialized = false;
    Event<> onInitialized;

private:
    void SettleOnce(std::string_view storedVersion);
};

void FromData(const Data& data, GameConfig& into);

}  // namespace Quillo
