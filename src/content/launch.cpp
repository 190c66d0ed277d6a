#include "content/launch.h"

#include "content/dev/dev_scene.h"

namespace Quillo::Content {

void LaunchGame(std::span<const ConfigOverride> /*overrides*/) { LaunchDevScene("gallery"); }

void LaunchDevScene(std::string_view name) { DevScene::Open(name); }

}  // namespace Quillo::Content
