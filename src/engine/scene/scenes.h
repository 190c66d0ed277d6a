#pragma once

#include "engine/base/event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillo {

class Object;

/// Scenes by name. Loading one destroys every object that is not kept across scenes.
namespace Scenes {

/// Adds part of a scene below its root, which stays dormant until the last step has run.
using Step = std::function<void(Object& root)>;

void Register(std::string name, std::vector<Step> steps);

/// Builds the whole scene and changes to it before it returns. For the first scene: not from inside a frame.
void Open(std::string_view name);

/// Builds the scene at one step a frame, then changes to it at the end of a frame. Replaces a load in progress.
void Load(std::string_view name);

/// While held, a finished load waits for its change of scene.
void HoldActivation(bool hold);

/// After each change of scene, once the creation hooks of the new one have run.
Event<>& OnLoaded();

bool IsLoading();
/// The share of the steps that the latest load has run, in 0..1.
float Progress();
/// The name of the scene that is open; empty before the first.
const std::string& Current();

}  // namespace Scenes
}  // namespace Quillo
