#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "game/world/tasks/tool_type.h"

#include <string>

namespace Quillo {

enum class AnimationTiming { OnStart, OnEnd };
inline constexpr std::array<std::string_view, 2> kAnimationTimingNames{"OnStart", "OnEnd"};
constexpr const auto& NamesOf(AnimationTiming) { return kAnimationTimingNames; }

/// One thing that the guide does. Times are seconds, rotations Euler angles.
struct TutorialStep {
    float stepTime = 1;  ///< The wait at its end.
    Vec3 basePos;
    Vec3 baseRot;

    bool shouldTalk = true;
    std::string text;
    float talkTime = 1;  ///< For typing the text out.
    float talkDelay = 0;

    bool shouldAnimate = false;
    AnimationTiming animTiming = AnimationTiming::OnStart;
    std::string animTriggerName;

    bool shouldMove = false;
    Vec3 targetPos;
    Vec3 targetRot;
};

/// One thing that the player is taught.
struct TutorialChapter {
    /// What completes it.
    enum class Type { UnlockTile, Task, UpgradeTrade, Sell, UpgradeWarehouse, UnlockTool, UpgradeTool };
    static constexpr std::array<std::string_view, 7> kTypeNames{
        "UnlockTile", "Task", "UpgradeTrade", "Sell", "UpgradeWarehouse", "UnlockTool", "UpgradeTool"};

    std::vector<TutorialStep> tutorialStepArray;
    Type type = Type::UnlockTile;
    ToolType toolTypeToUnlock = ToolType::Crowbar;
    Int2 tileCoords;
    bool useArrowIndicator = false;
};

constexpr const auto& NamesOf(TutorialChapter::Type) { return TutorialChapter::kTypeNames; }

}  // namespace Quillo
