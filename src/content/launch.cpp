#include "content/launch.h"

#include "content/dev/dev_scene.h"
#include "content/phone/phone_overlays.h"
#include "content/presentation/sound_manager_object.h"
#include "engine/scene/object.h"

namespace Quillo::Content {

void LaunchGame(std::span<const ConfigOverride> /*overrides*/) { LaunchDevScene("interface"); }

void LaunchDevScene(std::string_view name)
{
    CreatePhoneOverlays();
    AddSoundManager(Object::Create("Services"));
    DevScene::Open(name);
}

}  // namespace Quillo::Content
