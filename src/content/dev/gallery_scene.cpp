// A slab in the water, through the game's camera and under the interface kit.

#include "content/dev/dev_scene.h"
#include "content/dev/gallery_interface.h"
#include "content/scenery/outdoors.h"
#include "content/scenery/slab.h"
#include "engine/scene/object.h"

namespace Quillo::Content {
namespace {

void BuildGallery(Object& root)
{
    UseDaylight();
    AddGameCamera(root);
    AddSea(root);
    AddSlab(root, {0, 0, 0}, Palette::kPavement);
    AddSlab(root, {0, 0, kSlabSize}, Palette::kAsphalt);
    AddGalleryInterface(root);
}

const DevScene kGallery("gallery", BuildGallery);

}  // namespace
}  // namespace Quillo::Content
