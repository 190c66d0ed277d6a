#pragma once

/// The game's canvases from back to front. What the phone itself draws lies above them all.
namespace Quillo::Content::SortOrder {

enum : int { kJoystick = -20, kWorldDisplays = -10, kInterface = 0, kFlyingIcons = 10, kFades = 20, kLoading = 30 };

}  // namespace Quillo::Content::SortOrder

/// Of two boards over the city that meet, the one with the lower rank gives way: a bar or a badge to a sign, a sign to
/// someone who speaks.
namespace Quillo::Content::BoardRank {

enum : int { kGauge = 0, kSign = 1, kChallenge = 2, kSpeech = 3 };

}  // namespace Quillo::Content::BoardRank
