/*
 * Builds an object with a SoundManager under the given scene, fills in its library from
 * data/sounds.json and its settings, with warnings and automatic saving on, and returns the
 * component.
 */
#include "content/presentation/sound_manager_object.h"

#include "engine/base/data.h"
#include "engine/scene/object.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo::Content {

SoundManager& AddSoundManager(Object& scene)
{
    const auto fill = [](Object& object) {
        auto& manager = object.Add<SoundManager>();
        manager.m_logWarnings = true;
        manager.soundLibrary = Data::Load("data/sounds.json").As<SoundLibrairyInfo>();
        manager.settingsInfo = SoundManagerSettingsInfo{.Settings = {.AutoSave = true}};
    };
    return Object::Build("SoundManager", &scene, fill).Get<SoundManager>();
}

}  // namespace Quillo::Content
