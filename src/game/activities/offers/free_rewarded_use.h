#pragma once

#include <string>

/// The first time the player meets a named rewarded offer or interaction, claiming it needs no video. The saved
/// state remembers the names whose free use is spent.
namespace Quillo::FreeRewardedUse {

bool IsAvailable(const std::string& name);
/// Reports the free claim and records the name, once however often it is spent.
void Spend(const std::string& name);

}  // namespace Quillo::FreeRewardedUse
