#include "content/launch.h"

#include "content/dev/dev_scene.h"
#include "content/phone/phone_overlays.h"

namespace Quillo::Content {

void LaunchGame(std::span<const ConfigOverride> /*overrides*/) { LaunchDevScene("interface"); }

void LaunchDevScene(std::string_view name)
{
    CreatePhoneOverlays();
    DevScene::Open(name);
}

}  // namespace Quillo::Content
