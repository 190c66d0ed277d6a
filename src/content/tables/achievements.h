#pragma once

#include "game/activities/achievements/achievement_set_info.h"

namespace Quillo::Content {

/// From assets/data/achievements.json.
AchievementSetInfo LoadAchievements();

}  // namespace Quillo::Content
