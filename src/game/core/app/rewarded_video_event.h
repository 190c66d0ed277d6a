#pragma once

namespace Quillo {

/// How a rewarded video went. Callers only ever get Rewarded or Failed.
enum class RewardedVideoEvent { Opened, Closed, Rewarded, Failed };

}  // namespace Quillo
